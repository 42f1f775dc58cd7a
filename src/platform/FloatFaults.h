#pragma once
// Checked extended arithmetic for the places where the old program relied on
// the floating-point unit's traps (viewport scales, pixel mapping, tools).
// Each throws ArithmeticFault with the platform's French message.
#include <cstdint>

#include "engine/ArithmeticFault.h"

// a / b: b = 0 gives "Division flottante par zéro", or "Opération flottante
// incorrecte" when a is 0 too (or NaN); an infinite quotient "Débordement flottant".
long double CheckedDivide(long double a, long double b);
// a * b, a + b, a - b: an infinite result from finite operands is an overflow;
// a NaN result an invalid operation.
long double CheckedMultiply(long double a, long double b);
long double CheckedAdd(long double a, long double b);
long double CheckedSubtract(long double a, long double b);
// The nearest 32-bit integer, ties to the even neighbour; NaN or out of the
// 32-bit range is "Opération flottante incorrecte".
std::int32_t RoundToInt32(long double value);
