// A value registered beside its reset is put back by the one reset, in a
// program that links nothing above the platform layer.
#include <gtest/gtest.h>

#include "platform/ProcessState.h"

namespace {

int counter = 0;
long double level = 0.0L;
int resetsOfCounter = 0;

void ResetCounter()
{
    counter = 0;
    ++resetsOfCounter;
}
void ResetLevel() { level = 0.0L; }

const ProcessStateReset registeredCounter{ResetCounter};
const ProcessStateReset registeredLevel{ResetLevel};

TEST(ProcessState, EveryRegisteredResetRunsOncePerReset)
{
    counter = 3;
    level = 2.5L;
    const int before = resetsOfCounter;
    ResetProcessState();
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(level, 0.0L);
    EXPECT_EQ(resetsOfCounter, before + 1);
}

} // namespace
