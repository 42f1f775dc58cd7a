#pragma once
// The window registry lives with the platform, where every layer may reach it.
#include "platform/Forms.h"
