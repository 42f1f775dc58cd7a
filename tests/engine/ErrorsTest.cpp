// Syntax errors with their numbers and positions, and calculation errors:
// each is worked out by following the scanner and the action table by hand.
#include <gtest/gtest.h>

#include <string>

#include "EngineTestHost.h"

namespace {

using engine_test::Outcome;
using engine_test::TestHost;

struct SyntaxCase {
    std::string text;
    int error;
    int position;
};

std::ostream& operator<<(std::ostream& out, const SyntaxCase& c)
{
    return out << '"' << c.text << "\" -> error " << c.error << " at " << c.position;
}

class SyntaxErrorTest : public ::testing::TestWithParam<SyntaxCase> {};

// X and MOD3 are known to the host; every other word is unknown.
TEST_P(SyntaxErrorTest, ReportsTheNumberOnceAndThePosition)
{
    const SyntaxCase& c = GetParam();
    TMathParser parser;
    TestHost host(parser);
    host.Bind("X", 2.0L);
    host.Bind("MOD3", 4.0L);
    host.Run("1+1");  // a previous success, so the failure has something to overwrite
    const Outcome outcome = host.Run(c.text);
    ASSERT_FALSE(outcome.fault.has_value()) << *outcome.fault;
    ASSERT_EQ(outcome.parseErrors.size(), 1u);
    EXPECT_EQ(outcome.parseErrors.front(), c.error);
    EXPECT_EQ(outcome.position, c.position);
    EXPECT_EQ(host.positionsInHandler.front(), c.position);
    EXPECT_TRUE(outcome.failed);
    EXPECT_EQ(outcome.value, 0.0L);
}

INSTANTIATE_TEST_SUITE_P(ExpectedExpression, SyntaxErrorTest, ::testing::Values(
    SyntaxCase{"", 3, 1},
    SyntaxCase{"   ", 3, 4},
    SyntaxCase{"--2", 3, 2},
    SyntaxCase{"+2", 3, 1},
    SyntaxCase{"2 +   ", 3, 7},
    SyntaxCase{"2+*3", 3, 3},
    SyntaxCase{"MOD 2", 3, 1},
    SyntaxCase{"2 MOD", 3, 6},
    SyntaxCase{"()", 3, 2},
    SyntaxCase{"sin()", 3, 5},
    SyntaxCase{"2^", 3, 3},
    SyntaxCase{"(", 3, 2},
    SyntaxCase{"y", 3, 2},
    SyntaxCase{"SINX", 3, 5},
    SyntaxCase{"2+#", 3, 3},
    SyntaxCase{"#", 3, 1},
    SyntaxCase{"\xE9", 3, 1},
    SyntaxCase{"_a", 3, 1},
    SyntaxCase{".", 3, 1},
    SyntaxCase{"2+.", 3, 3},
    SyntaxCase{"-!", 3, 2},
    SyntaxCase{"-+2", 3, 2},
    SyntaxCase{"2*(3+unknown)", 3, 13}));

INSTANTIATE_TEST_SUITE_P(ExpectedOperator, SyntaxErrorTest, ::testing::Values(
    SyntaxCase{"2*7 MOD 3", 4, 5},
    SyntaxCase{"2)", 4, 2},
    SyntaxCase{"x x", 4, 3},
    SyntaxCase{"2!", 4, 2},
    SyntaxCase{"2(3)", 4, 2},
    SyntaxCase{"2x", 4, 2},
    SyntaxCase{"(2)(3)", 4, 4},
    SyntaxCase{"2 3", 4, 3},
    SyntaxCase{"2 # 3", 4, 3},
    SyntaxCase{"2\t+3", 4, 2},
    SyntaxCase{"1,5", 4, 2},
    SyntaxCase{"1.2.3", 4, 4},
    SyntaxCase{"7mod3", 4, 2},
    SyntaxCase{"7modd", 4, 6},
    SyntaxCase{"1E12345", 4, 7},
    SyntaxCase{"2+3 )", 4, 5},
    SyntaxCase{"2 SIN(1)", 4, 3}));

INSTANTIATE_TEST_SUITE_P(ExpectedOpeningParenthesis, SyntaxErrorTest, ::testing::Values(
    SyntaxCase{"sin 2", 5, 5},
    SyntaxCase{"SIN", 5, 4},
    SyntaxCase{"2*LN X", 5, 6},
    SyntaxCase{"ABS-1", 5, 4}));

INSTANTIATE_TEST_SUITE_P(ExpectedOperatorOrClosingParenthesis, SyntaxErrorTest, ::testing::Values(
    SyntaxCase{"(2", 6, 3},
    SyntaxCase{"sin(2", 6, 6},
    SyntaxCase{"sin(2 3", 6, 7},
    SyntaxCase{"(2*7 MOD 3)", 6, 6},
    SyntaxCase{"(1 #)", 6, 4}));

INSTANTIATE_TEST_SUITE_P(InvalidNumber, SyntaxErrorTest, ::testing::Values(
    SyntaxCase{"1E", 7, 3},
    SyntaxCase{"2EXP(1)", 7, 3},
    SyntaxCase{"1E+", 7, 4},
    SyntaxCase{"1e-", 7, 4},
    SyntaxCase{"3+1E+X", 7, 6},
    SyntaxCase{".5E", 7, 4},
    // A literal beyond the extended range is refused as a malformed number,
    // the position at its first character.
    SyntaxCase{"1E5000", 7, 1},
    SyntaxCase{"2*1E4933", 7, 3},
    SyntaxCase{"1E9999", 7, 1}));

// Each pending "1+(" holds three stack entries, the start entry one: the fifth
// '(' (character 15) does not fit, and the scanner has read the '1' after it.
INSTANTIATE_TEST_SUITE_P(StackOverflow, SyntaxErrorTest, ::testing::Values(
    SyntaxCase{"1+(1+(1+(1+(1+(1+1)))))", 1, 17},
    SyntaxCase{std::string(13, '(') + "1" + std::string(13, ')'), 1, 17},
    SyntaxCase{std::string(13, '(') + "-1" + std::string(13, ')'), 1, 17},
    SyntaxCase{std::string(14, '(') + "1" + std::string(14, ')'), 1, 17}));

TEST(StackDepthTest, TwelveNestedParenthesesAreAccepted)
{
    for (const char* inner : {"1", "-1"}) {
        TMathParser parser;
        TestHost host(parser);
        const std::string text = std::string(12, '(') + inner + std::string(12, ')');
        const Outcome outcome = host.Run(text);
        EXPECT_TRUE(outcome.parseErrors.empty()) << text;
        EXPECT_FALSE(outcome.failed) << text;
        EXPECT_EQ(outcome.value, inner[0] == '-' ? -1.0L : 1.0L) << text;
    }
}

// A calculation error marks the evaluation failed, reports nothing, and lets
// the parse run on to the end of the text.
class CalculationErrorTest : public ::testing::TestWithParam<const char*> {};

TEST_P(CalculationErrorTest, FailsQuietly)
{
    TMathParser parser;
    TestHost host(parser);
    host.Bind("X", 0.0L);
    host.Run("1+1");
    const Outcome outcome = host.Run(GetParam());
    ASSERT_FALSE(outcome.fault.has_value()) << *outcome.fault;
    EXPECT_TRUE(outcome.parseErrors.empty());
    EXPECT_TRUE(outcome.failed);
    EXPECT_EQ(outcome.value, 0.0L);
}

INSTANTIATE_TEST_SUITE_P(Division, CalculationErrorTest, ::testing::Values(
    "2/0", "1/X", "2/0+3", "0/0", "1/(1-1)", "2/(0*5)"));

INSTANTIATE_TEST_SUITE_P(Remainder, CalculationErrorTest, ::testing::Values(
    "5 MOD 0", "5 MOD 0.3", "5 MOD -0.5", "1E10 MOD 0"));

INSTANTIATE_TEST_SUITE_P(Power, CalculationErrorTest, ::testing::Values(
    "(-8)^(1/3)", "(-2)^0.5", "10^5000", "10^-5000", "(-2)^1E20", "2^20000",
    "SQRT(-4)^-1"));

INSTANTIATE_TEST_SUITE_P(FunctionDomains, CalculationErrorTest, ::testing::Values(
    "SQRT(-1)", "LN(0)", "LN(-1)", "LOG(0)", "LOG(-5)", "EXP(11357)", "EXP(-11357)",
    "ASIN(1.0000001)", "ASIN(-2)", "ACOS(-2)", "ACOS(1.5)",
    "SIN(9.1E18)", "COS(-9.1E18)", "TAN(1E19)", "ROUND(1000000000.5)", "ROUND(-2E9)",
    "TRUNC(1E10)", "SQR(1.1E2466)", "SQR(-1E2467)",
    "LN(0)*1E4000*1E4000", "SQRT(LN(0))"));

INSTANTIATE_TEST_SUITE_P(ErrorMark, CalculationErrorTest, ::testing::Values(
    "!", "2+!", "(!", "SIN(!", "2*!)))", "! 5 5"));

// With the unit outside the three known, the trigonometric functions still
// check their argument.
TEST(CalculationErrorTest, ChecksStayWithAnUnknownAngleUnit)
{
    TMathParser parser;
    TestHost host(parser);
    for (const char* text : {"ASIN(2)", "ACOS(-1.5)", "SIN(1E19)", "TAN(-1E19)"}) {
        const Outcome outcome = host.Run(text, 7);
        EXPECT_TRUE(outcome.failed) << text;
        EXPECT_TRUE(outcome.parseErrors.empty()) << text;
    }
}

// Parsing continues after a calculation error, so a later syntax error is still
// reported, with its own position.
TEST(CalculationErrorTest, LaterSyntaxErrorIsStillReported)
{
    TMathParser parser;
    TestHost host(parser);
    const Outcome outcome = host.Run("2/0 + (3");
    ASSERT_EQ(outcome.parseErrors.size(), 1u);
    EXPECT_EQ(outcome.parseErrors.front(), 6);
    EXPECT_EQ(outcome.position, 9);
    EXPECT_TRUE(outcome.failed);
}

// The domain limits themselves are accepted.
TEST(CalculationErrorTest, ClosedDomainLimitsAreAccepted)
{
    TMathParser parser;
    TestHost host(parser);
    for (const char* text : {"SIN(9E18)", "COS(-9E18)", "TAN(9E18)", "EXP(11356)", "EXP(-11356)",
                             "ROUND(-1E9)", "TRUNC(1E9)", "SQR(-1E2466)", "ASIN(-1)", "ACOS(1)"}) {
        const Outcome outcome = host.Run(text);
        EXPECT_FALSE(outcome.failed) << text;
        EXPECT_FALSE(outcome.fault.has_value()) << text;
    }
}

TEST(ParseErrorMessageTest, GivesTheTextOfEachNumber)
{
    const struct {
        int number;
        const char* text;
    } table[] = {
        {1, "Parser stack overflow."},
        {2, "Bad cell range."},
        {3, "Expected expression."},
        {4, "Expected operator."},
        {5, "Expected opening parenthesis."},
        {6, "Expected operator or closing parenthesis."},
        {7, "Invalidad numeric expression."},
        {0, ""},
        {8, ""},
        {-1, ""},
    };
    for (const auto& row : table) EXPECT_EQ(ParseErrorMessage(row.number), row.text) << row.number;
}

}  // namespace
