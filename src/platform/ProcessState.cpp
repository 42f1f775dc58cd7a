#include "platform/ProcessState.h"

#include <vector>

namespace {

// Built on first use: the registrations run during static initialisation of
// other files, in an order the language does not fix.
std::vector<void (*)()>& Resets()
{
    static std::vector<void (*)()> resets;
    return resets;
}

} // namespace

void ResetProcessState()
{
    for (void (*reset)() : Resets())
        reset();
}

ProcessStateReset::ProcessStateReset(void (*reset)())
{
    Resets().push_back(reset);
}
