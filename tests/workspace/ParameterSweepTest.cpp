// The animation's sweep, driven by a clock the test holds: the value at each
// moment of a pass, back and forth or looping, on the step, and never stuck
// or unbounded whatever the range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/NumberReaders.h"
#include "workspace/ParameterRow.h"

namespace {

bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

TEST(ParameterSweep, WhereTheClockSaysOnTheStep)
{
    using Mode = ParameterSweep::Mode;
    const ParameterSettings slider{"A", -5, -5, 5, 0.1L};
    struct Case {
        Mode mode;
        std::int64_t at;       // ms after the start, a pass taking 4000
        const char* expected;  // as typed
    };
    // Each case starts a sweep afresh and reads it once: a quarter of a pass
    // is a quarter of the 10 units from -5.
    const Case cases[] = {
        {Mode::BackAndForth, 0, "-5"},      {Mode::BackAndForth, 1000, "-2.5"},
        {Mode::BackAndForth, 1010, "-2.5"}, {Mode::BackAndForth, 1020, "-2.4"},
        {Mode::BackAndForth, 4000, "5"},    {Mode::BackAndForth, 5000, "2.5"},
        {Mode::BackAndForth, 8000, "-5"},   {Mode::BackAndForth, 9000, "-2.5"},
        {Mode::Loop, 3000, "2.5"},          {Mode::Loop, 4400, "-4"},
        {Mode::Loop, 41000, "-2.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at << " ms, " << c.expected);
        ParameterSweep sweep;
        sweep.Start(slider, c.mode, ParameterSweep::kNormalPass, 100);
        const long double value = sweep.ValueAt(100 + c.at);
        EXPECT_TRUE(SameBits(value, ReadPlainNumber(c.expected))) << static_cast<double>(value);
    }

    // Read frame after frame, the same moments give the same values, and a
    // clock that goes back changes nothing.
    ParameterSweep frames;
    frames.Start(slider, Mode::BackAndForth, ParameterSweep::kNormalPass, 0);
    EXPECT_TRUE(SameBits(frames.ValueAt(1000), ReadPlainNumber("-2.5")));
    EXPECT_TRUE(SameBits(frames.ValueAt(900), ReadPlainNumber("-2.5")));
    EXPECT_TRUE(SameBits(frames.ValueAt(4000), ReadPlainNumber("5")));
    EXPECT_TRUE(SameBits(frames.ValueAt(6000), ReadPlainNumber("0")));
}

TEST(ParameterSweep, StartsFromTheValueAndCrossesAnyRange)
{
    using Mode = ParameterSweep::Mode;
    // From the middle, going up.
    ParameterSweep middle;
    middle.Start({"A", 0, -5, 5, 0.1L}, Mode::BackAndForth, ParameterSweep::kSlowPass, 0);
    EXPECT_TRUE(SameBits(middle.ValueAt(2000), ReadPlainNumber("2.5")));
    // From the top: a loop starts again from the bottom.
    ParameterSweep top;
    top.Start({"A", 5, -5, 5, 0.1L}, Mode::Loop, ParameterSweep::kFastPass, 0);
    EXPECT_TRUE(SameBits(top.ValueAt(500), ReadPlainNumber("-2.5")));

    // A range of 1E4000 is crossed in a pass like any other, and each value
    // is finite and inside it.
    ParameterSweep huge;
    huge.Start({"A", 0, 0, 1E4000L, 1}, Mode::BackAndForth, ParameterSweep::kNormalPass, 0);
    const long double half = huge.ValueAt(2000);
    EXPECT_TRUE(std::isfinite(half));
    EXPECT_NEAR(static_cast<double>(half / 1E4000L), 0.5, 1e-12);
    EXPECT_EQ(huge.ValueAt(4000), 1E4000L);

    // A step of 0 (never accepted from the student, but read from anywhere)
    // still moves.
    ParameterSweep flat;
    flat.Start({"A", 0, 0, 1, 0}, Mode::Loop, ParameterSweep::kNormalPass, 0);
    EXPECT_EQ(flat.ValueAt(1000), 0.25L);
    EXPECT_EQ(flat.ValueAt(2000), 0.5L);
}

}  // namespace
