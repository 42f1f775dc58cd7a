// The forward difference of the derivative and tangent tools, and the
// tangent's text, without a window.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "tools/nb_deviree.h"
#include "tools/tangent.h"

namespace {

using Function = std::function<long double(long double)>;

// Each call of the sampler yields a value, so a test built on it can only see a failure that the
// tool itself produces.
Sampler Of(Function f)
{
    // f is captured by value because the parameter is gone once Of returns; a reference would
    // dangle when the sampler is called.
    return [f](long double x) -> std::optional<long double> { return f(x); };
}

struct DerivativeCase {
    std::string name;
    Function f;
    long double x0;
    long double derivative;
    // Scaled by max(1, |derivative|), so it acts as an absolute tolerance for small slopes: 1e-8
    // allows 1.2e-7 on a slope of 12, and 5e-6 allows 0.01 on 2000.
    double relativeTolerance;
};

class ForwardDifferenceKeepsItsDigits : public ::testing::TestWithParam<DerivativeCase> {};

TEST_P(ForwardDifferenceKeepsItsDigits, AgainstTheExactDerivative)
{
    const DerivativeCase& c = GetParam();
    const ForwardDifferenceResult result = ForwardDifference(c.x0, Of(c.f));
    ASSERT_FALSE(result.Failed());
    // Exact equality is right here: the first value is f at x0 itself, with no step added.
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
    // From 2^31 on, neighbouring extended values are 2^-32 apart, about 2.3E-10. The step is less
    // than half of that and rounds away, so both values of f are the same and their difference is
    // exactly 0.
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
                // The post-increment both counts the call and tells the first from the second; the
                // x passed in plays no part.
                const bool fail = calls++ == 0 ? c.failFirst : c.failSecond;
                if (fail)
                    return std::nullopt;
                return 7.0L;
            });
        // Two calls are required even when the first fails: stopping early would leave 1 here and
        // the second mark unset.
        EXPECT_EQ(calls, 2);
        EXPECT_EQ(result.firstFailed, c.failFirst);
        EXPECT_EQ(result.secondFailed, c.failSecond);
        EXPECT_EQ(result.Failed(), c.failFirst || c.failSecond);
        // A failed first evaluation must leave 0 in its place, not an indeterminate value.
        EXPECT_EQ(result.first, c.failFirst ? 0.0L : 7.0L);
    }
}

struct TangentTextCase {
    long double slope;
    long double intercept;
    char separator;
    // Points are expected whichever separator is given. A negative intercept becomes a minus and
    // its size, and a zero intercept drops its term along with the spaces around the star.
    std::string text;
};

class TangentTexts : public ::testing::TestWithParam<TangentTextCase> {};

TEST_P(TangentTexts, AreExpressionsWithPoints)
{
    const TangentTextCase& c = GetParam();
    EXPECT_EQ(TangentText(TangentLine{c.slope, c.intercept}, c.separator), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TangentTexts,
    ::testing::Values(TangentTextCase{2.0L, -1.0L, '.', "2.000000 * x - 1.000000"},
                      TangentTextCase{2.0L, -1.0L, ',', "2.000000 * x - 1.000000"},
                      TangentTextCase{2.0L, 0.0L, '.', "2.000000*x"},
                      TangentTextCase{0.5L, 3.25L, ',', "0.500000 * x + 3.250000"},
                      TangentTextCase{-1.5L, 2.0L, '.', "-1.500000 * x + 2.000000"},
                      TangentTextCase{0.0L, 4.0L, '.', "0.000000 * x + 4.000000"},
                      TangentTextCase{1.0L / 3.0L, -2.0L / 3.0L, ',', "0.333333 * x - 0.666667"}));

TEST(TangentThrough, LineThroughThePointWithTheDifferenceSlope)
{
    struct Case {
        long double x0, y0, y1, slope, intercept;
    };
    // y1 - y0 = slope * 1E-10 exactly in these cases, so the results are exact.
    for (const Case& c : {Case{1.0L, 1.0L, 1.0L + 2e-10L, 2.0L, -1.0L},
                         Case{0.0L, 0.0L, 2e-10L, 2.0L, 0.0L},
                         Case{-2.0L, 3.0L, 3.0L, 0.0L, 3.0L}}) {
        const TangentLine line = TangentThrough(c.x0, c.y0, c.y1);
        // The tolerance leaves room for rounding in y1: near 1 half a last place is about 5E-20,
        // which becomes 5E-10 once divided by the step of 1E-10.
        EXPECT_NEAR(double(line.slope), double(c.slope), 1e-9);
        EXPECT_NEAR(double(line.intercept), double(c.intercept), 1e-9);
        // Checks the two results together: the intercept must come from the same slope, as in 1 -
        // 2 * 1 = -1.
        EXPECT_NEAR(double(line.slope * c.x0 + line.intercept), double(c.y0), 1e-9);
    }
}

}  // namespace
