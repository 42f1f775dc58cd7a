// The trapezoid sum and its strip bands, without a window.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "analysis/TrapezoidSum.h"

namespace {

using Function = std::function<long double(long double)>;

// Samples f and remembers the last x, where the sum really ended.
struct RecordingSampler {
    Function f;
    long double lastX = 0.0L;
    int calls = 0;

    Sampler Get()
    {
        return [this](long double x) -> std::optional<long double> {
            lastX = x;
            ++calls;
            return f(x);
        };
    }
};

struct BandCase {
    long double width;
    long double strips;  // strips over the width for its band
};

class StripBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(StripBands, TheWidthIsCutIntoItsBandsStripCount)
{
    const BandCase& c = GetParam();
    for (const long double low : {0.0L, -7.5L}) {
        const long double step = StripWidth(low, low + c.width);
        EXPECT_NEAR(double(step * c.strips / c.width), 1.0, 1e-15) << double(c.width);
        // Whichever way round the points are, a strip has the same width.
        EXPECT_EQ(StripWidth(low + c.width, low), step);
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, StripBands,
                         ::testing::Values(BandCase{1.0L, 12000}, BandCase{19.5L, 12000},
                                           BandCase{19.999L, 12000}, BandCase{20.0L, 30000},
                                           BandCase{20.5L, 30000}, BandCase{299.5L, 30000},
                                           BandCase{300.0L, 80000}, BandCase{300.5L, 80000},
                                           BandCase{2000.0L, 80000}));

TEST(StripWidth, IsNeverZeroForANonZeroWidth)
{
    for (const long double width : {1e-12L, 1e-300L, 20.0L, 300.0L})
        EXPECT_GT(StripWidth(0.0L, width), 0.0L) << double(width);
    EXPECT_EQ(StripWidth(3.0L, 3.0L), 0.0L);
}

struct LineCase {
    long double low;
    long double high;
    long double slope;
    long double intercept;
};

class TrapezoidOnALine : public ::testing::TestWithParam<LineCase> {};

// The trapezoid rule is exact on a straight line, so the sum is the integral
// from low to where x really stopped, which lies less than one strip past high.
TEST_P(TrapezoidOnALine, IsExactUpToTheLastSample)
{
    const LineCase& c = GetParam();
    RecordingSampler sampler{[&c](long double x) { return c.slope * x + c.intercept; }};
    const IntegralResult result = TrapezoidSum(c.low, c.high, sampler.Get());
    ASSERT_EQ(result.end, IntegralEnd::Done);
    const long double end = sampler.lastX;
    EXPECT_GE(end, c.high);
    EXPECT_LT(end - c.high, result.step);
    const auto primitive = [&c](long double x) { return c.slope * x * x / 2.0L + c.intercept * x; };
    const long double exact = primitive(end) - primitive(c.low);
    EXPECT_NEAR(double(result.sum), double(exact), 1e-12 * std::max(1.0, std::fabs(double(exact))));
    EXPECT_EQ(sampler.calls, result.strips + 1);
}

INSTANTIATE_TEST_SUITE_P(Lines, TrapezoidOnALine,
                         ::testing::Values(LineCase{0.0L, 10.0L, 1.0L, 0.0L},
                                           LineCase{0.0L, 1.0L, 3.0L, 1.0L},
                                           LineCase{-5.0L, 5.0L, -2.0L, 0.5L},
                                           LineCase{0.0L, 150.0L, 1.0L, -3.0L},
                                           LineCase{-1000.0L, 1000.0L, 0.25L, 2.0L}));

TEST(TrapezoidSum, SquareOnUnitIntervalHasTheKnownError)
{
    // For x^2 the composite rule overestimates by (width) * h^2 / 6 exactly.
    RecordingSampler sampler{[](long double x) { return x * x; }};
    const IntegralResult result = TrapezoidSum(0.0L, 1.0L, sampler.Get());
    ASSERT_EQ(result.end, IntegralEnd::Done);
    const long double end = sampler.lastX;
    const long double h = result.step;
    EXPECT_NEAR(double(result.sum), double(end * end * end / 3.0L + end * h * h / 6.0L), 1e-14);
    // From 0 to 1 the accumulated x passes 1 only after 12001 strips.
    EXPECT_EQ(result.strips, 12001);
    EXPECT_NEAR(double(end), 1.0 + 1.0 / 12000.0, 1e-12);
}

TEST(TrapezoidSum, TenUnitsTakeExactlyTwelveThousandStrips)
{
    RecordingSampler sampler{[](long double x) { return x; }};
    EXPECT_EQ(TrapezoidSum(0.0L, 10.0L, sampler.Get()).strips, 12000);
}

TEST(TrapezoidSum, ReversedPointsGiveTheOppositeSum)
{
    const Sampler f = [](long double x) { return std::optional<long double>(x * x + 1.0L); };
    const IntegralResult forward = TrapezoidSum(-1.0L, 2.0L, f);
    const IntegralResult backward = TrapezoidSum(2.0L, -1.0L, f);
    ASSERT_EQ(backward.end, IntegralEnd::Done);
    EXPECT_EQ(backward.sum, -forward.sum);
    EXPECT_GT(forward.sum, 5.9L);
}

TEST(TrapezoidSum, EqualPointsSumOneStripOfWidthZero)
{
    RecordingSampler sampler{[](long double x) { return x + 4.0L; }};
    const IntegralResult result = TrapezoidSum(2.0L, 2.0L, sampler.Get());
    EXPECT_EQ(result.end, IntegralEnd::Done);
    EXPECT_EQ(result.strips, 1);
    EXPECT_EQ(result.sum, 0.0L);
}

TEST(TrapezoidSum, AFailedSampleGivesNoSum)
{
    for (const long double failAbove : {-1.0L, 0.5L}) {
        const IntegralResult result = TrapezoidSum(0.0L, 1.0L, [failAbove](long double x) {
            return x > failAbove ? std::nullopt : std::optional<long double>(1.0L);
        });
        EXPECT_EQ(result.end, IntegralEnd::Failed) << double(failAbove);
    }
}

TEST(TrapezoidSum, StopsWhenXNoLongerMoves)
{
    // Around 1E20 one unit in the last place is 8, above twice the step of 1.25.
    const IntegralResult result =
        TrapezoidSum(1e20L, 1e20L + 1e5L, [](long double) { return std::optional<long double>(1.0L); });
    EXPECT_EQ(result.end, IntegralEnd::XStuck);
    EXPECT_LE(result.strips, 1);
}

TEST(TrapezoidSum, StopsAtItsStripBound)
{
    const IntegralResult result =
        TrapezoidSum(0.0L, 1.0L, [](long double) { return std::optional<long double>(1.0L); }, 100);
    EXPECT_EQ(result.end, IntegralEnd::StripLimit);
    EXPECT_EQ(result.strips, 100);
}

}  // namespace
