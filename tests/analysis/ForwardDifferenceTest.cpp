// The forward difference the derivative and tangent windows show, on plain
// C++ functions.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/ForwardDifference.h"

namespace {

using Function = std::function<long double(long double)>;

// The sampler holds its own copy of f, so a lambda passed as a temporary stays callable. It has a
// value for every x, so a failure in a test built on it cannot come from the sampler.
Sampler Of(Function f)
{
    return [f](long double x) -> std::optional<long double> { return f(x); };
}

struct DerivativeCase {
    std::string name;
    Function f;
    long double x0;
    long double derivative;
    // Multiplied by |derivative|, but by at least 1: 5e-6 allows an error of 0.01 on a derivative
    // of 2000, and 1e-8 allows 1e-8 on a derivative of 1.
    double relativeTolerance;
};

class ForwardDifferenceKeepsItsDigits : public ::testing::TestWithParam<DerivativeCase> {};

TEST_P(ForwardDifferenceKeepsItsDigits, AgainstTheExactDerivative)
{
    const DerivativeCase& c = GetParam();
    const ForwardDifferenceResult result = ForwardDifference(c.x0, Of(c.f));
    ASSERT_FALSE(result.Failed());
    EXPECT_EQ(result.first, c.f(c.x0));
    EXPECT_NEAR(double(result.Quotient()), double(c.derivative),
                c.relativeTolerance * std::max(1.0, std::fabs(double(c.derivative))));
}

// Nine digits near 1; at 1000 the step itself is off by about 1E-6 of its
// size in extended precision, where double would lose four digits.
INSTANTIATE_TEST_SUITE_P(
    Points, ForwardDifferenceKeepsItsDigits,
    ::testing::Values(
        DerivativeCase{"SquareAtOne", [](long double x) { return x * x; }, 1.0L, 2.0L, 1e-8},
        DerivativeCase{"CubeAtTwo", [](long double x) { return x * x * x; }, 2.0L, 12.0L, 1e-8},
        DerivativeCase{"SineAtZero", [](long double x) { return std::sin(x); }, 0.0L, 1.0L, 1e-8},
        DerivativeCase{"LineAtMinusThree", [](long double x) { return 5.0L * x - 2.0L; }, -3.0L,
                       5.0L, 1e-8},
        DerivativeCase{"SquareAtAThousand", [](long double x) { return x * x; }, 1000.0L, 2000.0L,
                       5e-6}),
    [](const auto& info) { return info.param.name; });

TEST(ForwardDifference, APointTooLargeForTheStepGivesZero)
{
    // From 2^31 on, adding 1E-10 no longer changes the point.
    const ForwardDifferenceResult result =
        ForwardDifference(2147483648.0L, Of([](long double x) { return x * x; }));
    // In an 80-bit long double the next number after 2^31 is 2^-32, about 2.3E-10, away. 1E-10 is
    // less than half of that, so x0 + step rounds back to x0, both samples are equal and the
    // quotient comes out as 0.
    EXPECT_EQ(result.Quotient(), 0.0L);
}

TEST(ForwardDifference, BothEvaluationsRunAndEachFailureIsMarked)
{
    struct Case {
        bool failFirst;
        bool failSecond;
    };
    for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}, Case{false, false}}) {
        int calls = 0;
        const ForwardDifferenceResult result =
            ForwardDifference(1.0L, [&](long double) -> std::optional<long double> {
                // The sampler goes by the order of the calls, not by x, so the first call has to
                // be the one that fills first and firstFailed.
                const bool fail = calls++ == 0 ? c.failFirst : c.failSecond;
                if (fail)
                    return std::nullopt;
                // Not 0, so that a value that was sampled differs from the 0 expected in first
                // after a failure.
                return 7.0L;
            });
        // Two calls also when the first one failed: the second sample must not be skipped.
        EXPECT_EQ(calls, 2);
        EXPECT_EQ(result.firstFailed, c.failFirst);
        EXPECT_EQ(result.secondFailed, c.failSecond);
        EXPECT_EQ(result.Failed(), c.failFirst || c.failSecond);
        EXPECT_EQ(result.first, c.failFirst ? 0.0L : 7.0L);
    }
}

struct ChordCase {
    std::string name;
    Sampler f;
    long double x0;
    bool derivable;
};

class ChordsBesideThePoint : public ::testing::TestWithParam<ChordCase> {};

// The forward difference alone called |x| at 0 derivative 1 and sqrt(x) at
// 0 derivative 100000: the chord on the other side must agree with it.
TEST_P(ChordsBesideThePoint, AgreeExactlyWhereTheFunctionIsDerivable)
{
    const ChordCase& c = GetParam();
    const ForwardDifferenceResult forward = ForwardDifference(c.x0, c.f);
    // HasDerivative gives false for a failed forward difference too, so without this a case
    // expecting false could pass for the wrong reason.
    ASSERT_FALSE(forward.Failed());
    EXPECT_EQ(HasDerivative(c.x0, forward, c.f), c.derivable);
}

std::optional<long double> SquareRoot(long double x)
{
    // std::sqrt would return NaN here; returning no value makes it a failed sample. At 0 the point
    // one step back falls here, while from 1e-6 a step of 1E-10 stays inside the domain.
    if (x < 0.0L)
        return std::nullopt;
    return std::sqrt(x);
}

// For SlightCorner the chords differ by 0.1, about a tenth of the slope, which has to count as a
// corner. ReciprocalVeryNearItsPole has slope -1E12 and chords about 2E8 apart, only 0.02 percent
// of it, and has to pass. At the bottom of a parabola the slope is 0 and the chords have opposite
// signs, 1E-10 and -1E-10 for x * x, so a limit purely relative to the slope would refuse it.
INSTANTIATE_TEST_SUITE_P(
    Points, ChordsBesideThePoint,
    ::testing::Values(
        // Smooth, some of them steep or sharply bent: the chords differ by
        // about 1E-10 |f''|, far below a hundredth of the slope.
        ChordCase{"CubeAtAHundred", [](long double x) { return std::optional<long double>(x * x * x); }, 100.0L, true},
        ChordCase{"ExponentialAtTen", [](long double x) { return std::optional<long double>(std::exp(x)); }, 10.0L,
                  true},
        ChordCase{"SineOverXNearZero", [](long double x) { return std::optional<long double>(std::sin(x) / x); },
                  1e-6L, true},
        ChordCase{"ReciprocalNearItsPole", [](long double x) { return std::optional<long double>(1.0L / x); }, 0.01L,
                  true},
        ChordCase{"ReciprocalVeryNearItsPole", [](long double x) { return std::optional<long double>(1.0L / x); },
                  1e-6L, true},
        ChordCase{"SquareRootNearItsEnd", SquareRoot, 1e-6L, true},
        ChordCase{"SquareAtItsBottom", [](long double x) { return std::optional<long double>(x * x); }, 0.0L, true},
        ChordCase{"SteepParabolaAtItsBottom", [](long double x) { return std::optional<long double>(1e6L * x * x); },
                  0.0L, true},
        ChordCase{"CosineAtItsTop", [](long double x) { return std::optional<long double>(std::cos(x)); }, 0.0L, true},
        // Far out, x0 + step and x0 - step round to different distances.
        ChordCase{"SineInDegreesFarOut",
                  [](long double x) { return std::optional<long double>(std::sin(x * 3.14159265358979323846L / 180.0L)); },
                  1e6L, true},
        // From 2^31 on the step no longer moves the point: there is no chord to compare.
        ChordCase{"SquareBeyondTheStep", [](long double x) { return std::optional<long double>(x * x); },
                  2147483648.0L, true},
        // Corners, jumps, an end of the domain.
        ChordCase{"AbsoluteValueAtZero", [](long double x) { return std::optional<long double>(std::fabs(x)); }, 0.0L,
                  false},
        ChordCase{"SquareRootAtZero", SquareRoot, 0.0L, false},
        ChordCase{"CornerOfAParabola", [](long double x) { return std::optional<long double>(std::fabs(x * x - 4.0L)); },
                  2.0L, false},
        ChordCase{"CornerFarOut", [](long double x) { return std::optional<long double>(std::fabs(x - 1e6L)); }, 1e6L,
                  false},
        // Slopes 1.05 and 0.95.
        ChordCase{"SlightCorner", [](long double x) { return std::optional<long double>(x + std::fabs(x) / 20.0L); },
                  0.0L, false},
        ChordCase{"Step", [](long double x) { return std::optional<long double>(std::trunc(x)); }, 1.0L, false}),
    [](const auto& info) { return info.param.name; });

TEST(HasDerivative, LooksOnlyOneStepBackAndOnlyWhenBothForwardValuesExist)
{
    std::vector<long double> asked;
    const Sampler f = [&asked](long double x) {
        asked.push_back(x);
        return std::optional<long double>(3.0L * x);
    };
    // Filled by hand for f(x) = 3x at 2, so that each x in asked comes from HasDerivative and none
    // from a forward difference.
    ForwardDifferenceResult forward;
    forward.first = 6.0L;
    forward.second = 3.0L * (2.0L + kDifferenceStep);
    EXPECT_TRUE(HasDerivative(2.0L, forward, f));
    EXPECT_EQ(asked, std::vector<long double>{2.0L - kDifferenceStep});
    asked.clear();
    for (const bool firstFailed : {false, true}) {
        forward.firstFailed = firstFailed;
        // Exactly one flag is set in each round, while the two values stay good, so only the flag
        // can turn the answer to false.
        forward.secondFailed = !firstFailed;
        EXPECT_FALSE(HasDerivative(2.0L, forward, f)) << firstFailed;
    }
    EXPECT_TRUE(asked.empty());
}

}  // namespace
