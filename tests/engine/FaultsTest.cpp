// The faults the old floating-point unit trapped: they leave Evaluate at once
// through ArithmeticFault, report no syntax error, and leave the outcome of the
// previous evaluation readable.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "EngineTestHost.h"

namespace {

using engine_test::Outcome;
using engine_test::TestHost;

constexpr const char* kOverflow = "Débordement flottant";
constexpr const char* kZeroDivide = "Division flottante par zéro";
constexpr const char* kInvalid = "Opération flottante incorrecte";

struct FaultCase {
    const char* text;
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const FaultCase& c)
{
    return out << '"' << c.text << "\" -> " << c.message;
}

class FaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultTest, ThrowsAndKeepsThePreviousOutcome)
{
    const FaultCase& c = GetParam();
    // Once after a success and once after a failure: both outcomes must survive.
    for (const char* previous : {"2+5", "1/0"}) {
        TMathParser parser;
        TestHost host(parser);
        const Outcome before = host.Run(previous);
        const Outcome outcome = host.Run(c.text);
        ASSERT_TRUE(outcome.fault.has_value()) << "after " << previous;
        EXPECT_EQ(*outcome.fault, c.message);
        EXPECT_TRUE(outcome.parseErrors.empty());
        EXPECT_EQ(outcome.failed, before.failed) << "after " << previous;
        EXPECT_EQ(outcome.value, before.value) << "after " << previous;
    }
}

INSTANTIATE_TEST_SUITE_P(LogarithmOfZero, FaultTest, ::testing::Values(
    FaultCase{"0^0", kZeroDivide},
    FaultCase{"0^-1", kZeroDivide},
    FaultCase{"(-0)^-2", kZeroDivide},
    // A failed rule passes on the value computed just before it: the right
    // operand of the division, the argument of the function.
    FaultCase{"(1/0)^0", kZeroDivide},
    FaultCase{"(2/0)^-1", kZeroDivide},
    FaultCase{"(7 MOD 0)^0", kZeroDivide},
    FaultCase{"LN(0)^-1", kZeroDivide},
    FaultCase{"(1/0+0)^0", kZeroDivide}));

INSTANTIATE_TEST_SUITE_P(Overflow, FaultTest, ::testing::Values(
    FaultCase{"1E4000*1E4000", kOverflow},
    FaultCase{"1E4000*1E4000*LN(0)", kOverflow},
    FaultCase{"1E4000/1E-4000", kOverflow},
    FaultCase{"1E4932+1E4932", kOverflow},
    FaultCase{"-1E4932-1E4932", kOverflow},
    FaultCase{"SQR(1E2466)*10", kOverflow},
    FaultCase{"10^4900*10^100", kOverflow},
    // The power rule's own range check multiplies ln|x| by y first.
    FaultCase{"1E4000^1E4930", kOverflow},
    // Unlike a calculation error, a fault stops even a text with a later
    // syntax error: nothing is reported.
    FaultCase{"1E4000*1E4000 + (", kOverflow}));

INSTANTIATE_TEST_SUITE_P(OutOfRangeRemainder, FaultTest, ::testing::Values(
    FaultCase{"1E10 MOD 3", kInvalid},
    FaultCase{"3 MOD 1E10", kInvalid},
    FaultCase{"2147483647.5 MOD 2", kInvalid},
    FaultCase{"2147483648 MOD 2", kInvalid},
    FaultCase{"-2147483648.6 MOD 2", kInvalid},
    FaultCase{"5 MOD -2147483649", kInvalid}));

// Values from the host that are not finite: arithmetic on them goes quietly as
// it did on the old unit, but comparing a NaN or making one out of infinities
// trapped.
struct HostValueCase {
    const char* text;
    long double x;
    const char* message;  // nullptr: no fault
};

std::ostream& operator<<(std::ostream& out, const HostValueCase& c)
{
    return out << '"' << c.text << "\" X=" << static_cast<double>(c.x);
}

class NonFiniteHostValueTest : public ::testing::TestWithParam<HostValueCase> {};

TEST_P(NonFiniteHostValueTest, FaultsOnlyWhereTheOldUnitTrapped)
{
    const HostValueCase& c = GetParam();
    TMathParser parser;
    TestHost host(parser);
    host.Bind("X", c.x);
    const Outcome outcome = host.Run(c.text);
    if (c.message == nullptr) {
        EXPECT_FALSE(outcome.fault.has_value()) << *outcome.fault;
    } else {
        ASSERT_TRUE(outcome.fault.has_value());
        EXPECT_EQ(*outcome.fault, c.message);
    }
}

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(HostValues, NonFiniteHostValueTest, ::testing::Values(
    HostValueCase{"X+1", kInfinity, nullptr},
    HostValueCase{"1/X", kInfinity, nullptr},
    HostValueCase{"X-X", kInfinity, kInvalid},
    HostValueCase{"X*0", kInfinity, kInvalid},
    HostValueCase{"X+1", kNaN, nullptr},
    HostValueCase{"X/2", kNaN, nullptr},
    HostValueCase{"2/X", kNaN, kInvalid},
    HostValueCase{"SQRT(X)", kNaN, kInvalid},
    HostValueCase{"X^2", kNaN, kInvalid},
    HostValueCase{"X MOD 2", kNaN, kInvalid},
    HostValueCase{"ABS(X)", kNaN, nullptr}));

TEST(FaultTest, ParserIsUsableAfterAFault)
{
    TMathParser parser;
    TestHost host(parser);
    EXPECT_TRUE(host.Run("0^0").fault.has_value());
    const Outcome outcome = host.Run("6*7");
    EXPECT_FALSE(outcome.fault.has_value());
    EXPECT_FALSE(outcome.failed);
    EXPECT_EQ(outcome.value, 42.0L);
}

TEST(FaultTest, IsARuntimeErrorWithTheFrenchMessage)
{
    TMathParser parser;
    parser.ParseString = "1E4000*1E4000";
    try {
        parser.Evaluate();
        FAIL() << "no fault";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), kOverflow);
    }
}

}  // namespace
