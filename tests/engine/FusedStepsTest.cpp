// The compiled path does some rules in one step: a rule whose right operand is
// a word or a literal, a power with a literal exponent, ABS, SQRT, SIN, COS,
// EXP and LN in the loop itself. Each such text runs on both paths over values
// that reach every branch of the rule (success, a refused operand, a fault),
// under every angle unit and one that is none, and must agree bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "EngineTestHost.h"
#include "TMathParserProbe.h"
#include "engine/Program.h"

namespace {

using engine::OpCode;
using engine_test::TestHost;

struct FusedCase {
    const char* text;
    OpCode step;  // the one-step rule the text must be compiled with
};

std::ostream& operator<<(std::ostream& out, const FusedCase& c) { return out << c.text; }

class FusedStepTest : public ::testing::TestWithParam<FusedCase> {};

// Values for X and Y: ordinary, zero of both signs, negative with and without
// a fraction, huge enough to overflow a product, beyond the 32-bit range of
// MOD, infinite and not a number.
const long double kValues[] = {
    2.5L, -3.0L, 0.0L, -0.0L, -2.5L, 1E4000L, -1E4000L, 7E9L, 1E-4000L,
    std::numeric_limits<long double>::infinity(), std::numeric_limits<long double>::quiet_NaN(),
};

TEST_P(FusedStepTest, AgreesWithTheExactPathForEveryKindOfOperand)
{
    const FusedCase& c = GetParam();
    {
        TMathParser parser;
        parser.ParseString = c.text;
        TMathParserProbe::CompileParseString(parser);
        const std::vector<OpCode> steps = TMathParserProbe::CompiledSteps(parser);
        ASSERT_NE(std::find(steps.begin(), steps.end(), c.step), steps.end())
            << c.text << " is not compiled with the step under test";
    }
    for (long double x : kValues) {
        for (long double y : kValues) {
            TMathParser parser;
            TestHost host(parser);
            host.Bind("X", x);
            host.Bind("Y", y);
            for (std::uint16_t angles : {0, 1, 2, 7}) {
                SCOPED_TRACE(testing::Message() << c.text << " X=" << static_cast<double>(x)
                                                << " Y=" << static_cast<double>(y)
                                                << " angles=" << angles);
                host.Run(c.text, angles);  // compares both paths itself
                EXPECT_TRUE(host.lastRunCompiled);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WordOnTheRight, FusedStepTest, ::testing::Values(
    FusedCase{"X+Y", OpCode::AddVariable},
    FusedCase{"X-Y", OpCode::SubtractVariable},
    FusedCase{"X*Y", OpCode::MultiplyVariable},
    FusedCase{"X/Y", OpCode::DivideVariable},
    FusedCase{"(1/Y)/X+Y", OpCode::DivideVariable},
    FusedCase{"2-(X)*Y", OpCode::MultiplyVariable},
    FusedCase{"SQRT(X)*Y", OpCode::MultiplyVariable},
    FusedCase{"X^Y", OpCode::PushVariable},
    FusedCase{"X MOD Y", OpCode::PushVariable},
    FusedCase{"3*-X", OpCode::PushVariable}));

INSTANTIATE_TEST_SUITE_P(LiteralOnTheRight, FusedStepTest, ::testing::Values(
    FusedCase{"X+1", OpCode::AddConstant},
    FusedCase{"X-1E4000", OpCode::SubtractConstant},
    FusedCase{"Y*1E4000", OpCode::MultiplyConstant},
    FusedCase{"X/0", OpCode::DivideConstant},
    FusedCase{"X/-4", OpCode::DivideConstant},
    FusedCase{"X MOD 3", OpCode::RemainderConstant},
    FusedCase{"X MOD 0.2", OpCode::RemainderConstant},
    FusedCase{"(1/Y) MOD 3", OpCode::RemainderConstant}));

// A literal exponent: positive, negative, zero, even, odd, with a fraction,
// large enough to leave the range.
INSTANTIATE_TEST_SUITE_P(LiteralExponent, FusedStepTest, ::testing::Values(
    FusedCase{"X^2", OpCode::PowerConstant},
    FusedCase{"X^3", OpCode::PowerConstant},
    FusedCase{"X^-1", OpCode::PowerConstant},
    FusedCase{"X^-2", OpCode::PowerConstant},
    FusedCase{"X^0", OpCode::PowerConstant},
    FusedCase{"X^0.5", OpCode::PowerConstant},
    FusedCase{"X^-2.5", OpCode::PowerConstant},
    FusedCase{"X^1E5", OpCode::PowerConstant},
    FusedCase{"Y^4E3000", OpCode::PowerConstant},
    FusedCase{"(X/Y)^2", OpCode::PowerConstant}));

INSTANTIATE_TEST_SUITE_P(FunctionsWithoutACall, FusedStepTest, ::testing::Values(
    FusedCase{"ABS(X)", OpCode::AbsoluteValue},
    FusedCase{"-ABS(X-Y)", OpCode::AbsoluteValue},
    FusedCase{"SQRT(X)", OpCode::SquareRoot},
    FusedCase{"SQRT(ABS(X))+Y", OpCode::SquareRoot},
    FusedCase{"SQRT(X)^Y", OpCode::SquareRoot},
    FusedCase{"SIN(X)*Y", OpCode::Sine},
    FusedCase{"COS(X/Y)", OpCode::Cosine},
    FusedCase{"EXP(X)-EXP(-Y)", OpCode::Exponential},
    FusedCase{"LN(X)+LN(Y)", OpCode::NaturalLogarithm},
    FusedCase{"TAN(X)*LOG(Y)", OpCode::Function}));

// The text check after each answer compares in words of several sizes: every
// length, every byte that can differ, and texts in distinct buffers.
TEST(SameTextTest, FindsADifferenceAtAnyPlaceOfAnyLength)
{
    for (std::size_t length = 0; length <= 40; ++length) {
        const std::string text(length, 'a');
        const std::string copy(text.begin(), text.end());
        EXPECT_TRUE(engine::SameText(text, copy)) << length;
        EXPECT_FALSE(engine::SameText(text, text + "a")) << length;
        EXPECT_FALSE(engine::SameText(text + "a", text)) << length;
        for (std::size_t at = 0; at < length; ++at) {
            std::string changed = text;
            changed[at] = 'b';
            EXPECT_FALSE(engine::SameText(changed, text)) << length << " at " << at;
            EXPECT_FALSE(engine::SameText(text, changed)) << length << " at " << at;
        }
    }
}

// After an answer only the text from the scanner on is compared: a change
// behind it is not one, a change at or after it, or of the length, is.
TEST(SameTextTest, TheRestOfTheTextFromTheScanner)
{
    const std::string compiled = "(X-1)*(X+2)*(X-3)/(X*X+1)";
    for (std::size_t from = 0; from <= compiled.size(); ++from) {
        EXPECT_TRUE(engine::SameRest(compiled, compiled, from)) << from;
        EXPECT_FALSE(engine::SameRest(compiled + " ", compiled, from)) << from;
        EXPECT_FALSE(engine::SameRest(compiled.substr(1), compiled, from)) << from;
        for (std::size_t at = 0; at < compiled.size(); ++at) {
            std::string changed = compiled;
            changed[at] = '#';
            EXPECT_EQ(engine::SameRest(changed, compiled, from), at < from)
                << "from " << from << " at " << at;
        }
    }
}

// A word answered under a one-step rule, refused or moved by the host: the
// exact parser takes over with the left operand still pending.
TEST(FusedStepRefusalTest, HandsOverWithTheLeftOperandPending)
{
    TMathParser parser;
    TestHost host(parser);
    host.Bind("X", 4.0L);
    const engine_test::Outcome unknownRight = host.Run("X*Y+1");
    EXPECT_TRUE(host.lastRunCompiled);
    EXPECT_TRUE(unknownRight.failed);
    EXPECT_EQ(unknownRight.parseErrors.size(), 1u);
    EXPECT_EQ(host.asked, (std::vector<std::string>{"X", "Y"}));

    host.Bind("Y", 0.5L);
    const engine_test::Outcome known = host.Run("X*Y+1");
    EXPECT_FALSE(known.failed);
    EXPECT_EQ(known.value, 3.0L);  // 4 * 0.5 + 1, all exact
}

}  // namespace
