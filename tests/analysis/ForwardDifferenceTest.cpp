// The forward difference the derivative and tangent windows show, on plain
// C++ functions.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "analysis/ForwardDifference.h"

namespace {

using Function = std::function<long double(long double)>;

Sampler Of(Function f)
{
    return [f](long double x) -> std::optional<long double> { return f(x); };
}

struct DerivativeCase {
    std::string name;
    Function f;
    long double x0;
    long double derivative;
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
                const bool fail = calls++ == 0 ? c.failFirst : c.failSecond;
                if (fail)
                    return std::nullopt;
                return 7.0L;
            });
        EXPECT_EQ(calls, 2);
        EXPECT_EQ(result.firstFailed, c.failFirst);
        EXPECT_EQ(result.secondFailed, c.failSecond);
        EXPECT_EQ(result.Failed(), c.failFirst || c.failSecond);
        EXPECT_EQ(result.first, c.failFirst ? 0.0L : 7.0L);
    }
}

}  // namespace
