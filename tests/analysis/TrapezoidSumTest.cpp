// The trapezoid sum and its strip bands, without a window.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "analysis/TrapezoidSum.h"
#include "engine/ArithmeticFault.h"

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

// What the engine does with a division by zero: a calculation error, no value.
std::optional<long double> Quotient(long double numerator, long double denominator)
{
    if (denominator == 0.0L)
        return std::nullopt;
    return numerator / denominator;
}

struct UnboundedCase {
    std::string name;
    Sampler f;
    long double low;
    long double high;
};

class IntegralOfAnUnboundedFunction : public ::testing::TestWithParam<UnboundedCase> {};

// Summed across a pole, the trapezoids give the height of whichever sample
// fell nearest to it: 1/X from -1 to 2 gave 1.4177E13.
TEST_P(IntegralOfAnUnboundedFunction, IsReportedInsteadOfSummed)
{
    const UnboundedCase& c = GetParam();
    EXPECT_EQ(DefiniteIntegral(c.low, c.high, c.f).end, IntegralEnd::Unbounded);
}

INSTANTIATE_TEST_SUITE_P(
    Poles, IntegralOfAnUnboundedFunction,
    ::testing::Values(
        UnboundedCase{"ReciprocalAcrossZero", [](long double x) { return Quotient(1.0L, x); }, -1.0L, 2.0L},
        UnboundedCase{"ReciprocalAcrossZeroReversed", [](long double x) { return Quotient(1.0L, x); }, 2.0L, -1.0L},
        UnboundedCase{"ReciprocalOfTheSquare", [](long double x) { return Quotient(1.0L, x * x); }, -1.0L, 1.0L},
        // Its improper integral is 4, but the function is not bounded there.
        UnboundedCase{"ReciprocalOfTheSquareRoot",
                      [](long double x) { return Quotient(1.0L, std::sqrt(std::fabs(x))); }, -1.0L, 1.0L},
        // The first sample is the pole: the sum fails there, and |f| grows towards it.
        UnboundedCase{"ReciprocalFromItsPole", [](long double x) { return Quotient(1.0L, x); }, 0.0L, 1.0L},
        UnboundedCase{"ShiftedPole", [](long double x) { return Quotient(1.0L, x - 1.0L); }, 0.0L, 2.0L},
        UnboundedCase{"Tangent", [](long double x) { return std::optional<long double>(std::tan(x)); }, 0.0L, 3.0L},
        // Beside a bounded part far larger than the samples near the pole.
        UnboundedCase{"PoleOnASteepLine",
                      [](long double x) {
                          const std::optional<long double> pole = Quotient(1.0L, x - 1.00001L);
                          return pole ? std::optional<long double>(*pole + 1e6L * x) : std::nullopt;
                      },
                      0.0L, 10.0L},
        UnboundedCase{"PoleBesideAnExponential",
                      [](long double x) {
                          const std::optional<long double> pole = Quotient(1.0L, x - 1.00001L);
                          return pole ? std::optional<long double>(*pole + std::exp(x)) : std::nullopt;
                      },
                      0.0L, 20.0L}),
    [](const auto& info) { return info.param.name; });

struct BoundedCase {
    std::string name;
    Function f;
    Function primitive;  // of f, for the integral up to where the sum really ended
    long double low;
    long double high;
    double relativeTolerance;
};

class IntegralOfABoundedFunction : public ::testing::TestWithParam<BoundedCase> {};

// Steep or narrow, a bounded function keeps its sum to the last bit.
TEST_P(IntegralOfABoundedFunction, IsTheTrapezoidSum)
{
    const BoundedCase& c = GetParam();
    RecordingSampler sampler{c.f};
    const IntegralResult plain = TrapezoidSum(c.low, c.high, sampler.Get());
    const long double end = sampler.lastX;
    const IntegralResult result = DefiniteIntegral(c.low, c.high, sampler.Get());
    ASSERT_EQ(result.end, IntegralEnd::Done);
    EXPECT_EQ(result.sum, plain.sum);
    const long double exact = c.primitive(end) - c.primitive(c.low);
    EXPECT_NEAR(double(result.sum / exact), 1.0, c.relativeTolerance) << double(result.sum);
}

INSTANTIATE_TEST_SUITE_P(
    SteepButBounded, IntegralOfABoundedFunction,
    ::testing::Values(
        // A peak of height 1E6 and width 1E-3 at 0.
        BoundedCase{"NarrowPeak", [](long double x) { return 1.0L / (x * x + 1e-6L); },
                    [](long double x) { return 1000.0L * std::atan(1000.0L * x); }, -1.0L, 1.0L, 1e-9},
        // Up to 1E4777: the strip is 0.1375, so the rule overestimates by about h^2/12.
        BoundedCase{"ExponentialOverAWideRange", [](long double x) { return std::exp(x); },
                    [](long double x) { return std::exp(x); }, 0.0L, 11000.0L, 2e-3},
        BoundedCase{"ReciprocalAwayFromItsPole", [](long double x) { return 1.0L / x; },
                    [](long double x) { return std::log(x); }, 1.0L, 2.0L, 1e-8},
        BoundedCase{"SquareRootOfTheDistanceToZero", [](long double x) { return std::sqrt(std::fabs(x)); },
                    [](long double x) { return std::copysign(2.0L / 3.0L * std::pow(std::fabs(x), 1.5L), x); },
                    -1.0L, 1.0L, 1e-5},
        BoundedCase{"SteepLine", [](long double x) { return 1e9L * x; },
                    [](long double x) { return 0.5e9L * x * x; }, 0.0L, 10.0L, 1e-12}),
    [](const auto& info) { return info.param.name; });

TEST(DefiniteIntegral, RoundingNoiseIsNoPole)
{
    // cos^2 + sin^2 - 1 is 0 up to the last bits of each value: the samples
    // jump about at random, as near a pole, but grow towards nothing.
    RecordingSampler sampler{[](long double x) {
        const long double c = std::cos(x), s = std::sin(x);
        return c * c + s * s - 1.0L;
    }};
    const IntegralResult result = DefiniteIntegral(0.0L, 10.0L, sampler.Get());
    EXPECT_EQ(result.end, IntegralEnd::Done);
    EXPECT_LT(std::fabs(double(result.sum)), 1e-15);
}

TEST(DefiniteIntegral, AFailureThatIsNoPoleStaysAFailure)
{
    struct Case {
        const char* name;
        Sampler f;
        long double low;
        long double high;
    };
    const Case cases[] = {
        // Outside the domain on the left of 0.
        {"SquareRoot", [](long double x) { return x < 0.0L ? std::nullopt : std::optional<long double>(std::sqrt(x)); },
         -1.0L, 1.0L},
        // No value at 0, but bounded: sin(x)/x tends to 1.
        {"SineOverX", [](long double x) { return Quotient(std::sin(x), x); }, 0.0L, 1.0L},
        // |ln x| grows too slowly towards 0 to be told from a bounded function.
        {"Logarithm", [](long double x) { return x <= 0.0L ? std::nullopt : std::optional<long double>(std::log(x)); },
         0.0L, 1.0L},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefiniteIntegral(c.low, c.high, c.f).end, IntegralEnd::Failed) << c.name;
}

TEST(DefiniteIntegral, AFaultWhileLookingCloserIsAValueBeyondTheRange)
{
    // As the engine overflows: here past 1E20, which the samples never reach
    // but the closer look towards the pole does.
    const Sampler f = [](long double x) -> std::optional<long double> {
        if (std::fabs(x) < 1e-20L)
            ThrowOverflowFault();
        return 1.0L / x;
    };
    const IntegralResult sum = TrapezoidSum(-1.0L, 1.0L, f);
    ASSERT_EQ(sum.end, IntegralEnd::Done);
    EXPECT_EQ(DefiniteIntegral(-1.0L, 1.0L, f).end, IntegralEnd::Unbounded);
}

TEST(DefiniteIntegral, EndsOtherThanASumOrAFailureAreLeftAsTheyAre)
{
    int calls = 0;
    const Sampler f = [&calls](long double) {
        ++calls;
        return std::optional<long double>(1.0L);
    };
    const IntegralResult result = DefiniteIntegral(0.0L, 1.0L, f, 100);
    EXPECT_EQ(result.end, IntegralEnd::StripLimit);
    EXPECT_EQ(calls, 101);
}

}  // namespace
