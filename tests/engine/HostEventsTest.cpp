// The two events as a host sees them: which words reach OnGetVar and in which
// order, what happens without a handler, and OnParseError's single call.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "EngineTestHost.h"

namespace {

using engine_test::kBothPaths;
using engine_test::Outcome;
using engine_test::PathName;
using engine_test::PrepareFor;
using engine_test::TestHost;
using Names = std::vector<std::string>;

struct AskCase {
    const char* text;
    Names asked;
};

std::ostream& operator<<(std::ostream& out, const AskCase& c) { return out << '"' << c.text << '"'; }

class OnGetVarTest : public ::testing::TestWithParam<AskCase> {};

// Every word that is not a function name or MOD is asked for once, as typed,
// in the order of the text; the host knows A, B, X, SINX, C1_X and MOD3.
TEST_P(OnGetVarTest, AsksForEachVariableWordInOrder)
{
    const AskCase& c = GetParam();
    TMathParser parser;
    TestHost host(parser);
    for (const char* name : {"A", "B", "X", "SINX", "C1_X", "MOD3"}) host.Bind(name, 1.0L);
    host.Run(c.text);
    EXPECT_EQ(host.asked, c.asked);
}

INSTANTIATE_TEST_SUITE_P(Words, OnGetVarTest, ::testing::Values(
    AskCase{"B+a*B+c1_x", {"B", "a", "B", "c1_x"}},
    AskCase{"x+X", {"x", "X"}},
    AskCase{"SIN(x) MOD b", {"x", "b"}},
    AskCase{"Sin(SinX)", {"SinX"}},
    AskCase{"sin2+1", {"sin2"}},
    AskCase{"7mod3", {"mod3"}},
    AskCase{"abs(x)+ln(a)+Trunc(b)+round(x)", {"x", "a", "b", "x"}},
    AskCase{"3x", {"x"}},
    AskCase{"2+3", {}},
    AskCase{"x_1", {"x_1"}},
    // The scanner stops at the first syntax error: later words are never asked.
    AskCase{"a b x", {"a", "b"}},
    AskCase{"(a+#)+b", {"a"}}));

TEST(OnGetVarTest, TheHostsValueIsUsed)
{
    TMathParser parser;
    TestHost host(parser);
    host.Bind("X", 2.5L);
    host.Bind("Y", -4.0L);
    const Outcome outcome = host.Run("x*Y+X");
    EXPECT_FALSE(outcome.failed);
    EXPECT_EQ(outcome.value, -7.5L);
}

TEST(OnGetVarTest, SenderIsTheEvaluatingParser)
{
    TMathParser parser;
    const TMathParser* sender = nullptr;
    parser.OnGetVar = [&](TMathParser& s, const std::string&, long double& value, bool& found) {
        sender = &s;
        value = 1.0L;
        found = true;
    };
    parser.ParseString = "v";
    parser.Evaluate();
    EXPECT_EQ(sender, &parser);
    EXPECT_EQ(parser.ResultValue, 1.0L);
}

// Found starts false, so a handler that says nothing declines the word.
TEST(OnGetVarTest, FoundStartsFalse)
{
    TMathParser parser;
    std::vector<bool> foundOnEntry;
    parser.OnGetVar = [&](TMathParser&, const std::string&, long double&, bool& found) {
        foundOnEntry.push_back(found);
    };
    parser.ParseString = "q";
    parser.Evaluate();
    EXPECT_EQ(foundOnEntry, std::vector<bool>{false});
    EXPECT_TRUE(parser.Failed);
}

// A handler that claims the word without giving a value: the token reads 0, not
// whatever an earlier evaluation left behind.
TEST(OnGetVarTest, FoundWithoutValueReadsZero)
{
    for (const auto path : kBothPaths) {
        TMathParser parser;
        parser.ParseString = "12345";
        parser.Evaluate();
        parser.OnGetVar = [](TMathParser&, const std::string&, long double&, bool& found) {
            found = true;
        };
        parser.ParseString = "q+1";
        PrepareFor(parser, path);
        parser.Evaluate();
        EXPECT_FALSE(parser.Failed) << PathName(path);
        EXPECT_EQ(parser.ResultValue, 1.0L) << PathName(path);
    }
}

struct NoHandlerCase {
    const char* text;
    int error;  // 0: evaluates
    int position;
};

std::ostream& operator<<(std::ostream& out, const NoHandlerCase& c) { return out << '"' << c.text << '"'; }

class NoGetVarHandlerTest : public ::testing::TestWithParam<NoHandlerCase> {};

TEST_P(NoGetVarHandlerTest, OnlyVariableFreeTextsEvaluate)
{
    const NoHandlerCase& c = GetParam();
    for (const auto path : kBothPaths) {
        TMathParser parser;
        std::vector<int> errors;
        parser.OnParseError = [&](TMathParser&, int error) { errors.push_back(error); };
        parser.ParseString = c.text;
        PrepareFor(parser, path);
        parser.Evaluate();
        if (c.error == 0) {
            EXPECT_TRUE(errors.empty()) << PathName(path);
            EXPECT_FALSE(parser.Failed) << PathName(path);
        } else {
            EXPECT_EQ(errors, std::vector<int>{c.error}) << PathName(path);
            EXPECT_EQ(parser.Position, c.position) << PathName(path);
            EXPECT_TRUE(parser.Failed) << PathName(path);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Words, NoGetVarHandlerTest, ::testing::Values(
    NoHandlerCase{"SQRT(16) MOD 3", 0, 0},
    NoHandlerCase{"x", 3, 2},
    NoHandlerCase{"2 pi", 4, 5},
    NoHandlerCase{"(2 pi)", 6, 6}));

// With no handler for either event, errors are still found and reported
// through Failed alone.
TEST(NoHandlersTest, SyntaxErrorOnlyFails)
{
    TMathParser parser;
    parser.ParseString = "2+";
    parser.Evaluate();
    EXPECT_TRUE(parser.Failed);
    EXPECT_EQ(parser.ResultValue, 0.0L);
    EXPECT_EQ(parser.Position, 3);
}

TEST(OnParseErrorTest, CalledOnceAfterTheParseWithTheResultsNotYetSet)
{
    TMathParser parser;
    parser.ParseString = "6*7";
    parser.Evaluate();
    ASSERT_EQ(parser.ResultValue, 42.0L);

    int calls = 0;
    std::uint16_t positionInside = 0;
    long double resultInside = 0.0L;
    parser.OnParseError = [&](TMathParser& sender, int error) {
        ++calls;
        EXPECT_EQ(&sender, &parser);
        EXPECT_EQ(error, 3);
        positionInside = sender.Position;
        resultInside = sender.ResultValue;
    };
    parser.ParseString = "2+*3";
    parser.Evaluate();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(positionInside, 3);
    EXPECT_EQ(resultInside, 42.0L);
    EXPECT_EQ(parser.ResultValue, 0.0L);
    EXPECT_TRUE(parser.Failed);
}

TEST(OnParseErrorTest, NotCalledForSuccessOrCalculationErrors)
{
    TMathParser parser;
    int calls = 0;
    parser.OnParseError = [&](TMathParser&, int) { ++calls; };
    for (const char* text : {"1+2", "1/0", "SQRT(-1)", "2+!"}) {
        parser.ParseString = text;
        parser.Evaluate();
    }
    EXPECT_EQ(calls, 0);
}

TEST(PositionTest, IsOnePastTheEndAfterSuccess)
{
    const struct {
        const char* text;
        int position;
    } table[] = {{"2+3", 4}, {"2+3  ", 6}, {"  7", 4}, {"SIN(0)", 7}, {"1.5E+3", 7}};
    TMathParser parser;
    for (const auto path : kBothPaths) {
        for (const auto& row : table) {
            parser.ParseString = row.text;
            PrepareFor(parser, path);
            parser.Evaluate();
            EXPECT_FALSE(parser.Failed) << row.text << ' ' << PathName(path);
            EXPECT_EQ(parser.Position, row.position) << row.text << ' ' << PathName(path);
        }
    }
}

// An evaluation started from inside an event would pull the stack from under
// the one in progress; it is refused, and the parser stays usable.
TEST(ReentrancyTest, EvaluateFromAnEventIsRefused)
{
    TMathParser parser;
    parser.OnGetVar = [](TMathParser& sender, const std::string&, long double& value, bool& found) {
        value = 1.0L;
        found = true;
        sender.Evaluate();
    };
    for (const auto path : kBothPaths) {
        parser.ParseString = "x+1";
        PrepareFor(parser, path);
        EXPECT_THROW(parser.Evaluate(), std::logic_error) << PathName(path);
    }

    parser.OnGetVar = nullptr;
    parser.ParseString = "2+2";
    parser.Evaluate();
    EXPECT_FALSE(parser.Failed);
    EXPECT_EQ(parser.ResultValue, 4.0L);
}

}  // namespace
