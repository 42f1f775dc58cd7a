// Values of well-formed expressions: precedence and grouping, unary minus, MOD,
// powers, the functions and the angle units. Each expected value follows from
// the grammar and the arithmetic rules by hand; "exact" cases involve only
// operations that are exact in extended precision, "rounded" ones go through a
// logarithm, an exponential or a trigonometric function and are compared with
// the true value to about ten units in the last place. A power is computed as
// e^(y ln x), so an error of a unit in the last place of y ln x becomes a
// relative error of |ln result| units in the result: "power" cases allow that.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <numbers>
#include <sstream>

#include "EngineTestHost.h"

namespace {

using engine_test::Near;
using engine_test::Outcome;
using engine_test::TestHost;

// Radians are the base of the expected angles; fractions such as kPi / 3 are computed in long
// double, so a row's own rounding stays far below the Rounded tolerance.
constexpr long double kPi = std::numbers::pi_v<long double>;

// How strictly a row is compared: Exact uses ==, Rounded a fixed 1E-18, and Power that same figure
// scaled up by the size of the result's logarithm.
enum class Match { Exact, Rounded, Power };

// An aggregate filled by position: a row giving only text and value is compared exactly in angle
// unit 0, and a row that sets the unit has to spell out its Match first.
struct ValueCase {
    const char* text;
    // Values outside double's range need the L suffix, as in 1E4932L.
    long double expected;
    Match match = Match::Exact;
    // As the AngleUnits rows show, 0 is radians, 1 degrees (ASIN(1) is 90) and 2 a right angle of
    // 100; under 7 the trigonometric functions hand back their argument.
    std::uint16_t angles = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in ValueCase's namespace;
// without it a failing row would be printed as raw bytes.
std::ostream& operator<<(std::ostream& out, const ValueCase& c)
{
    return out << '"' << c.text << "\" Angles=" << c.angles;
}

class ValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ValueTest, EvaluatesToTheExpectedValue)
{
    const ValueCase& c = GetParam();
    // Each row gets its own parser, so no text recorded by an earlier row can influence it.
    TMathParser parser;
    TestHost host(parser);
    // X is 3 in every row, which is where X*X+1 = 10 comes from; x*X = 9 also needs names to match
    // whatever their case.
    host.Bind("X", 3.0L);
    const Outcome outcome = host.Run(c.text, c.angles);
    // The order matters: a fault or a parse error is reported with its detail before the bare
    // failed flag or the value is looked at. The streamed text is evaluated only on failure, when
    // the optional and the vector do hold something.
    ASSERT_FALSE(outcome.fault.has_value()) << *outcome.fault;
    ASSERT_TRUE(outcome.parseErrors.empty()) << "error " << outcome.parseErrors.front();
    ASSERT_FALSE(outcome.failed);
    std::ostringstream shown;
    // 21 significant digits are enough to tell apart any two extended-precision values, so a
    // last-place difference shows in the message.
    shown << std::setprecision(21) << outcome.value << " instead of " << c.expected;
    switch (c.match) {
    case Match::Exact: EXPECT_EQ(outcome.value, c.expected) << shown.str(); break;
    case Match::Rounded: EXPECT_TRUE(Near(outcome.value, c.expected, 1E-18L)) << shown.str(); break;
    case Match::Power: {
        // For 10^4000, |ln| is about 9210, giving a tolerance near 9.2E-15; for 2^-1 it is 0.69
        // and fmax keeps the plain 1E-18. The inner fabs admits negative results such as -8. An
        // expected 0 would make the tolerance infinite, so such rows must be Exact.
        const long double magnitude = std::fabs(std::log(std::fabs(c.expected)));
        EXPECT_TRUE(Near(outcome.value, c.expected, 1E-18L * std::fmax(1.0L, magnitude)))
            << shown.str();
        break;
    }
    }
}

// Equal operators group from the left (10-4-3 is 3, not 9), except ^, which groups from the right:
// 2^3^2 is 2^9 = 512, not 8^2 = 64.
INSTANTIATE_TEST_SUITE_P(PrecedenceAndGrouping, ValueTest, ::testing::Values(
    ValueCase{"2+3*4", 14},
    ValueCase{"(2+3)*4", 20},
    ValueCase{"2*3+4*5", 26},
    ValueCase{"10-4-3", 3},
    ValueCase{"100/10/5", 2},
    ValueCase{"8/4*2", 4},
    ValueCase{"1-2+3", 2},
    ValueCase{"  2 +  3 ", 5},
    ValueCase{"((((((((((((7))))))))))))", 7},
    ValueCase{"2^3^2", 512, Match::Power},
    ValueCase{"2^3*2", 16, Match::Power},
    ValueCase{"X*X+1", 10},
    ValueCase{"x*X", 9}));

// A leading minus binds tighter than ^, so -2^2 is (-2)^2 = 4, while the binary minus in 0-2^2
// gives -4.
INSTANTIATE_TEST_SUITE_P(UnaryMinus, ValueTest, ::testing::Values(
    ValueCase{"-2^2", 4, Match::Power},
    ValueCase{"-(2^2)", -4, Match::Power},
    ValueCase{"0-2^2", -4, Match::Power},
    ValueCase{"2*-3", -6},
    ValueCase{"2^-1", 0.5L, Match::Power},
    ValueCase{"2--3", 5},
    ValueCase{"-X", -3},
    ValueCase{"-(1+2)*2", -6},
    ValueCase{"-SQRT(4)", -2},
    ValueCase{"(-3)", -3},
    ValueCase{"4/-2", -2}));

// MOD rounds both operands to integers, ties to even, and the remainder takes the dividend's sign:
// 7.6 MOD 2.5 is 8 MOD 2 = 0. It ranks with * and groups from the left: 19 MOD 7 MOD 3 is 5 MOD 3
// = 2. The last rows sit at the 32-bit limits; for -2147483648 MOD -1 the quotient itself does not
// fit in 32 bits.
INSTANTIATE_TEST_SUITE_P(Remainder, ValueTest, ::testing::Values(
    ValueCase{"7 MOD 3", 1},
    ValueCase{"7 mod 3", 1},
    ValueCase{"7 MOD 3 * 2", 2},
    ValueCase{"2+7 MOD 3", 3},
    ValueCase{"(2*7) MOD 3", 2},
    ValueCase{"2^7 MOD 3", 2},
    ValueCase{"7 MOD 2^3", 7},
    ValueCase{"19 MOD 7 MOD 3", 2},
    ValueCase{"-7 MOD 3", -1},
    ValueCase{"7 MOD -3", 1},
    ValueCase{"-7 MOD -3", -1},
    ValueCase{"7.6 MOD 2.5", 0},
    ValueCase{"2.5 MOD 10", 2},
    ValueCase{"3.5 MOD 10", 4},
    ValueCase{"10 MOD 2.5", 0},
    ValueCase{"10 MOD 3.5", 2},
    ValueCase{"2147483647 MOD 10", 7},
    ValueCase{"2147483647.4 MOD 2", 1},
    ValueCase{"-2147483648 MOD 10", -8},
    ValueCase{"-2147483648.5 MOD 3", -2},
    ValueCase{"-2147483648 MOD -1", 0}));

// A negative base takes an integer exponent, whose parity sets the sign: (-2)^3 is -8, (-2)^2 is
// 4. Rows expecting 0 or 1 are compared exactly.
INSTANTIATE_TEST_SUITE_P(Power, ValueTest, ::testing::Values(
    ValueCase{"0^2", 0},
    ValueCase{"0^0.5", 0},
    ValueCase{"(-2)^3", -8, Match::Power},
    ValueCase{"(-2)^2", 4, Match::Power},
    ValueCase{"(-2)^-2", 0.25L, Match::Power},
    ValueCase{"(-3)^3", -27, Match::Power},
    ValueCase{"-2^3", -8, Match::Power},
    ValueCase{"(-2)^-3", -0.125L, Match::Power},
    ValueCase{"2^10", 1024, Match::Power},
    ValueCase{"4^0.5", 2, Match::Power},
    ValueCase{"0.5^-2", 4, Match::Power},
    ValueCase{"5^0", 1},
    ValueCase{"(-5)^0", 1},
    ValueCase{"1^1000000", 1},
    ValueCase{"10^4000", 1E4000L, Match::Power},
    ValueCase{"X^2", 9, Match::Power}));

// ROUND sends ties to even (2.5 to 2, 3.5 to 4) and TRUNC drops the fraction towards zero.
// SQR(1E2466) and EXP(11356) land just under the largest extended value, about 1.19E4932, so
// slightly bigger arguments would overflow.
INSTANTIATE_TEST_SUITE_P(Functions, ValueTest, ::testing::Values(
    ValueCase{"ABS(-3.5)", 3.5L},
    ValueCase{"ABS(2)", 2},
    ValueCase{"SQRT(2)", std::numbers::sqrt2_v<long double>},
    ValueCase{"SQRT(0)", 0},
    ValueCase{"SQR(-3)", 9},
    ValueCase{"SQR(1E2466)", 1E4932L, Match::Rounded},
    ValueCase{"LN(1)", 0},
    ValueCase{"LN(2)", std::numbers::ln2_v<long double>, Match::Rounded},
    ValueCase{"LOG(1000)", 3, Match::Rounded},
    ValueCase{"LOG(0.01)", -2, Match::Rounded},
    ValueCase{"EXP(0)", 1},
    ValueCase{"EXP(1)", std::numbers::e_v<long double>, Match::Rounded},
    ValueCase{"LN(EXP(11356))", 11356, Match::Rounded},
    ValueCase{"LN(EXP(-11000))", -11000, Match::Rounded},
    ValueCase{"ROUND(2.5)", 2},
    ValueCase{"ROUND(3.5)", 4},
    ValueCase{"ROUND(-2.5)", -2},
    ValueCase{"ROUND(2.6)", 3},
    ValueCase{"ROUND(-2.4)", -2},
    ValueCase{"ROUND(1E9)", 1E9L},
    ValueCase{"TRUNC(-2.7)", -2},
    ValueCase{"TRUNC(2.7)", 2},
    ValueCase{"TRUNC(-1E9)", -1E9L},
    ValueCase{"ATAN(1)", kPi / 4, Match::Rounded},
    ValueCase{"SIN(0)+COS(0)+TAN(0)", 1},
    ValueCase{"sin(0)+Cos(0)", 1},
    ValueCase{"ASIN(0.5)", kPi / 6, Match::Rounded}));

// ASIN at 1 and -1 and ACOS at 0 and 1 must be exact in every unit listed, while other angles may
// round. The two SQRT(4)+EXP(0) rows check that the unit leaves non-trigonometric functions alone.
INSTANTIATE_TEST_SUITE_P(AngleUnits, ValueTest, ::testing::Values(
    ValueCase{"ACOS(-1)", kPi, Match::Rounded, 0},
    ValueCase{"ACOS(0.5)", kPi / 3, Match::Rounded, 0},
    ValueCase{"ASIN(-1)", -kPi / 2, Match::Exact, 0},
    ValueCase{"ASIN(1)", kPi / 2, Match::Exact, 0},
    ValueCase{"ACOS(0)", kPi / 2, Match::Exact, 0},
    ValueCase{"ACOS(1)", 0, Match::Exact, 0},
    ValueCase{"SIN(0.5)*SIN(0.5)+COS(0.5)*COS(0.5)", 1, Match::Rounded, 0},
    ValueCase{"ASIN(1)", 90, Match::Exact, 1},
    ValueCase{"ACOS(0)", 90, Match::Exact, 1},
    ValueCase{"SIN(90)", 1, Match::Rounded, 1},
    ValueCase{"SIN(30)", 0.5L, Match::Rounded, 1},
    ValueCase{"COS(180)", -1, Match::Rounded, 1},
    ValueCase{"TAN(45)", 1, Match::Rounded, 1},
    ValueCase{"ACOS(-1)", 180, Match::Rounded, 1},
    ValueCase{"ACOS(0.5)", 60, Match::Rounded, 1},
    ValueCase{"ATAN(1)", 45, Match::Rounded, 1},
    ValueCase{"ASIN(-0.5)", -30, Match::Rounded, 1},
    ValueCase{"ASIN(1)", 100, Match::Exact, 2},
    ValueCase{"ASIN(-1)", -100, Match::Exact, 2},
    ValueCase{"ACOS(0)", 100, Match::Exact, 2},
    ValueCase{"COS(200)", -1, Match::Rounded, 2},
    ValueCase{"SIN(100)", 1, Match::Rounded, 2},
    ValueCase{"ATAN(1)", 50, Match::Rounded, 2},
    ValueCase{"SIN(5)", 5, Match::Exact, 7},
    ValueCase{"COS(5)", 5, Match::Exact, 7},
    ValueCase{"TAN(5)", 5, Match::Exact, 7},
    ValueCase{"ATAN(3)", 3, Match::Exact, 7},
    ValueCase{"ASIN(0.5)", 0.5L, Match::Exact, 7},
    ValueCase{"ACOS(0)", 0, Match::Exact, 7},
    ValueCase{"ASIN(1)", 1, Match::Exact, 7},
    ValueCase{"SQRT(4)+EXP(0)", 3, Match::Exact, 7},
    ValueCase{"SQRT(4)+EXP(0)", 3, Match::Exact, 1}));

}  // namespace
