// The compiled path where it must give way: a host that changes its answers
// between or during evaluations, a text or angle unit changed between
// evaluations, a failed rule whose carried value meets a later fault. Each case
// is run once on the exact path and once on the compiled path with the same
// scripted host, and everything a host can see must be the same.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "EngineTestHost.h"
#include "TMathParserProbe.h"

namespace {

using engine_test::kBothPaths;
using engine_test::Outcome;
using engine_test::Path;
using engine_test::PathName;
using engine_test::PrepareFor;
using engine_test::SameBits;
using engine_test::SameOutcome;
using engine_test::TestHost;

// What the host does at its n-th question of an evaluation.
struct Answer {
    bool found = true;
    long double value = 2.0L;
    bool setsValue = true;         // false: claims the word, leaves Value alone
    std::uint16_t moveTo = 0;      // non-zero: moves Position there
    const char* rewrite = nullptr; // non-null: replaces ParseString
    bool throws = false;
};

struct ScriptCase {
    const char* name;
    const char* text;
    std::vector<Answer> script;  // questions past the end: found, value 2
};

std::ostream& operator<<(std::ostream& out, const ScriptCase& c) { return out << c.name; }

struct Seen {
    Outcome outcome;
    std::vector<std::string> asked;
    std::vector<long double> valuesOnEntry;
    std::vector<std::uint16_t> positionsOnEntry;
    std::vector<bool> failedOnEntry;
    std::string textAfter;
    bool threw = false;
};

Seen RunScripted(const ScriptCase& c, Path path)
{
    TMathParser parser;
    Seen seen;
    parser.OnGetVar = [&](TMathParser& sender, const std::string& name, long double& value,
                          bool& found) {
        const std::size_t n = seen.asked.size();
        seen.asked.push_back(name);
        seen.valuesOnEntry.push_back(value);
        seen.positionsOnEntry.push_back(sender.Position);
        seen.failedOnEntry.push_back(sender.Failed);
        const Answer answer = n < c.script.size() ? c.script[n] : Answer{};
        if (answer.throws) throw std::runtime_error("host");
        found = answer.found;
        if (answer.setsValue) value = answer.value;
        if (answer.moveTo != 0) sender.Position = answer.moveTo;
        if (answer.rewrite != nullptr) sender.ParseString = answer.rewrite;
    };
    parser.OnParseError = [&](TMathParser& sender, int error) {
        seen.outcome.parseErrors.push_back(error);
        seen.positionsOnEntry.push_back(sender.Position);
    };
    // A previous outcome for a fault to leave in place.
    parser.Failed = true;
    parser.ResultValue = 99.0L;
    parser.ParseString = c.text;
    PrepareFor(parser, path);
    try {
        parser.Evaluate();
    } catch (const ArithmeticFault& fault) {
        seen.outcome.fault = fault.what();
    } catch (const std::runtime_error&) {
        seen.threw = true;
    }
    seen.outcome.failed = parser.Failed;
    seen.outcome.value = parser.ResultValue;
    seen.outcome.position = parser.Position;
    seen.textAfter = parser.ParseString;
    return seen;
}

class ScriptedHostTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptedHostTest, BothPathsShowTheHostTheSameEvaluation)
{
    const ScriptCase& c = GetParam();
    {
        TMathParser parser;
        parser.ParseString = c.text;
        ASSERT_TRUE(TMathParserProbe::RunsCompiledForm(parser) ||
                    (TMathParserProbe::CompileParseString(parser),
                     TMathParserProbe::RunsCompiledForm(parser)))
            << "the text must be one the compiled path takes";
    }
    const Seen exact = RunScripted(c, Path::Exact);
    const Seen compiled = RunScripted(c, Path::Compiled);
    EXPECT_TRUE(SameOutcome(exact.outcome, compiled.outcome))
        << "exact: failed " << exact.outcome.failed << " value " << static_cast<double>(exact.outcome.value)
        << " position " << exact.outcome.position << "; compiled: failed " << compiled.outcome.failed
        << " value " << static_cast<double>(compiled.outcome.value) << " position "
        << compiled.outcome.position;
    EXPECT_EQ(exact.asked, compiled.asked);
    ASSERT_EQ(exact.valuesOnEntry.size(), compiled.valuesOnEntry.size());
    for (std::size_t i = 0; i < exact.valuesOnEntry.size(); ++i)
        EXPECT_TRUE(SameBits(exact.valuesOnEntry[i], compiled.valuesOnEntry[i])) << "question " << i;
    EXPECT_EQ(exact.positionsOnEntry, compiled.positionsOnEntry);
    EXPECT_EQ(exact.failedOnEntry, compiled.failedOnEntry);
    EXPECT_EQ(exact.textAfter, compiled.textAfter);
    EXPECT_EQ(exact.threw, compiled.threw);
}

INSTANTIATE_TEST_SUITE_P(HostStopsKnowingAName, ScriptedHostTest, ::testing::Values(
    ScriptCase{"First", "2*X+1", {{.found = false}}},
    ScriptCase{"Second", "X+Y*X", {{}, {.found = false}}},
    ScriptCase{"InsideAFunction", "3-SIN(2*(X+Y))", {{}, {.found = false}}},
    ScriptCase{"UnderPendingOperators", "((X+1)*(2+X))^2 MOD 3", {{}, {.found = false}}},
    ScriptCase{"AfterUnaryMinus", "2^-X", {{.found = false}}},
    ScriptCase{"AfterACalculationError", "1/0+X", {{.found = false}}},
    ScriptCase{"RightOfALiteral", "1/X+2", {{.found = false}}}));

INSTANTIATE_TEST_SUITE_P(HostMovesTheScanner, ScriptedHostTest, ::testing::Values(
    ScriptCase{"BackToTheStart", "X*3+Y", {{.moveTo = 1}}},
    ScriptCase{"PastTheEnd", "X*3+Y", {{.moveTo = 50}}},
    ScriptCase{"ToAnOperator", "(X+4)*5", {{.moveTo = 6}}},
    ScriptCase{"AndRefuses", "1+X", {{.found = false, .moveTo = 1}}}));

INSTANTIATE_TEST_SUITE_P(HostRewritesTheText, ScriptedHostTest, ::testing::Values(
    ScriptCase{"SameLength", "X+1", {{.rewrite = "X+2"}}},
    ScriptCase{"Longer", "X*Y", {{.rewrite = "X*Y*Y+SQRT(Y)"}}},
    ScriptCase{"Shorter", "X*Y+1", {{.rewrite = "X"}}},
    ScriptCase{"IntoAnError", "X+1", {{.rewrite = "X+("}}},
    // The exact parser carries on and faults: Position is where it faulted.
    ScriptCase{"IntoAFault", "X+1", {{.rewrite = "X*1E4000*1E4000"}}},
    // Only what the scanner has already read changes: the rest reads the same.
    ScriptCase{"BehindTheScanner", "X+Y*2", {{.rewrite = "Q+Y*2"}}},
    ScriptCase{"BehindTheScannerThenAhead", "X+Y*2", {{.rewrite = "Q+Y*2"}, {.rewrite = "Q+Y*3"}}},
    ScriptCase{"JustAfterTheWord", "X+Y*2", {{.rewrite = "X-Y*2"}}}));

// A host that claims a word without giving a value: the word reads the value
// the parser held at that moment, the last literal or rule computed.
INSTANTIATE_TEST_SUITE_P(HostGivesNoValue, ScriptedHostTest, ::testing::Values(
    ScriptCase{"AtTheStart", "Q+1", {{.setsValue = false}}},
    ScriptCase{"AtTheStartUnderAMinus", "-Q*2", {{.setsValue = false}}},
    ScriptCase{"AtTheStartInAFunction", "SIN(Q)", {{.setsValue = false}}},
    ScriptCase{"RightOfALiteral", "1/Q", {{.setsValue = false}}},
    ScriptCase{"AfterALiteral", "2*Q", {{.setsValue = false}}},
    ScriptCase{"AfterAReduction", "(3+4)*Q", {{.setsValue = false}}},
    ScriptCase{"AfterAFunction", "EXP(1)-Q", {{.setsValue = false}}},
    ScriptCase{"AfterAVariable", "X*(Q+1)", {{.value = 5.0L}, {.setsValue = false}}},
    ScriptCase{"AfterAFailedRule", "1/0+Q", {{.setsValue = false}}},
    ScriptCase{"AfterUnaryMinus", "-X*Q", {{.value = 1.5L}, {.setsValue = false}}}));

// A failed rule carries the value the parser held (its right operand, or the
// function's argument) into the rules above it, where it may fault.
INSTANTIATE_TEST_SUITE_P(CarriedValues, ScriptedHostTest, ::testing::Values(
    ScriptCase{"DivisionThenPower", "(1/X)^0", {{.value = 0.0L}}},
    ScriptCase{"LiteralDivisionThenPower", "(2/0)^X", {{.value = -1.0L}}},
    ScriptCase{"RemainderThenPower", "(X MOD 0)^-1", {{.value = 5.0L}}},
    ScriptCase{"LogarithmThenPower", "LN(X)^-1", {{.value = 0.0L}}},
    ScriptCase{"PowerThenRemainder", "-(1E-4000)^(X/-1E-4000) MOD 7", {{.value = 1.0L}}},
    ScriptCase{"SquareRootThenOverflow", "SQRT(X)*1E4000*1E4000", {{.value = -1E4000L}}},
    ScriptCase{"QuietToTheEnd", "(1/X)^2+X", {{.value = 0.0L}, {.value = 3.0L}}}));

INSTANTIATE_TEST_SUITE_P(Faults, ScriptedHostTest, ::testing::Values(
    ScriptCase{"OverflowBeforeAWord", "X*X+Y", {{.value = 1E4000L}, {.value = 1E4000L}}},
    ScriptCase{"ZeroDivideAtTheEnd", "X^Y", {{.value = 0.0L}, {.value = -2.0L}}},
    ScriptCase{"InvalidRemainder", "3+X MOD 2", {{.value = 1E10L}}},
    ScriptCase{"HostThrows", "1+X*Y", {{}, {.throws = true}}}));

// Between evaluations: the host stops knowing X, then knows it again.
TEST(CompiledPathTest, AHostThatStopsKnowingAName)
{
    TMathParser parser;
    TestHost host(parser);
    host.Bind("X", 3.0L);
    const Outcome known = host.Run("X*X+1");
    EXPECT_TRUE(host.lastRunCompiled);
    EXPECT_FALSE(known.failed);

    TMathParser forgetful;
    TestHost unbound(forgetful);
    forgetful.ParseString = "X*X+1";
    TMathParserProbe::CompileParseString(forgetful);  // compiled while X was a word like any
    const Outcome unknown = unbound.Run("X*X+1");
    EXPECT_TRUE(unbound.lastRunCompiled);
    EXPECT_EQ(unknown.parseErrors, std::vector<int>{3});
    EXPECT_EQ(unknown.position, 2);
    EXPECT_TRUE(unknown.failed);
}

// One parser, several texts in turn, more than it keeps compiled: each
// evaluation agrees with a fresh parser taking the exact path.
TEST(CompiledPathTest, TextsChangedBetweenEvaluations)
{
    const char* const texts[] = {"X*X+1", "SIN(X)", "1/X", "X*X+1", "SIN(X)", "LN(X)*2",
                                 "X-1", "(X+2)^2", "2+", "X*X+1", "1/X", "2+", "SIN(X)"};
    TMathParser parser;
    TestHost host(parser);
    host.Bind("X", 0.75L);
    for (const char* text : texts) {
        parser.ParseString = text;
        parser.Evaluate();  // second sight of most texts: the compiled path
        TMathParser fresh;
        TestHost reference(fresh);
        reference.Bind("X", 0.75L);
        fresh.ParseString = text;
        fresh.Evaluate();
        EXPECT_EQ(parser.Failed, fresh.Failed) << text;
        EXPECT_TRUE(SameBits(parser.ResultValue, fresh.ResultValue)) << text;
        EXPECT_EQ(parser.Position, fresh.Position) << text;
    }
}

// The angle unit is read at every evaluation, not when the text was compiled.
TEST(CompiledPathTest, AnglesChangedBetweenEvaluations)
{
    TMathParser parser;
    TestHost host(parser);
    host.Bind("X", 30.0L);
    parser.ParseString = "SIN(X)+ACOS(0.5)";
    TMathParserProbe::CompileParseString(parser);
    for (std::uint16_t angles : {0, 1, 2, 7, 1, 0}) {
        parser.Angles = angles;
        parser.Evaluate();
        TMathParser fresh;
        TestHost reference(fresh);
        reference.Bind("X", 30.0L);
        fresh.ParseString = parser.ParseString;
        fresh.Angles = angles;
        fresh.Evaluate();
        EXPECT_TRUE(SameBits(parser.ResultValue, fresh.ResultValue)) << angles;
    }
}

// A fault met before a syntax error: the text is never replayed, and both
// evaluations fault without reporting the error.
TEST(CompiledPathTest, AFaultBeforeASyntaxError)
{
    TMathParser parser;
    TestHost host(parser);
    host.Bind("X", 1E4000L);
    const Outcome outcome = host.Run("X*X + (");
    EXPECT_FALSE(host.lastRunCompiled);
    ASSERT_TRUE(outcome.fault.has_value());
    EXPECT_TRUE(outcome.parseErrors.empty());
}

// Texts that the compiled path takes, and texts it leaves to the exact path.
TEST(CompiledPathTest, WhichTextsAreCompiled)
{
    const struct {
        const char* text;
        bool compiled;
    } table[] = {
        {"X*X+1", true}, {"SIN(X)*X^2+3*X-1", true}, {"unknownword+1", true},
        {"2/0", true},   {"2+", false},             {"2+!", false},
        {"1E", false},   {"x x", false},            {"((((((((((((((1))))))))))))))", false},
    };
    for (const auto& row : table) {
        TMathParser parser;
        parser.ParseString = row.text;
        TMathParserProbe::CompileParseString(parser);
        EXPECT_EQ(TMathParserProbe::RunsCompiledForm(parser), row.compiled) << row.text;
    }
}

}  // namespace
