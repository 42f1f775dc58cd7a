// Machine code for texts whose words are all bound: made for every kind of
// step, it agrees with the exact path for every kind of operand (where it gives
// up, the replay finds the same outcome), and it is made, kept and dropped at
// the right moments: after a few replays, again after a change of angle unit,
// never while a word is asked of the host, dropped when the bindings change.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "EngineTestHost.h"
#include "TMathParserProbe.h"
#include "engine/MachineCode.h"

namespace {

using engine_test::SameBits;
using engine_test::TestHost;

const long double kValues[] = {
    2.5L, -3.0L, 0.0L, -0.0L, 0.5L, 1E4000L, -1E-4000L, 7E9L, 1E18L, 30.0L,
    std::numeric_limits<long double>::infinity(), std::numeric_limits<long double>::quiet_NaN(),
};

// Every step the generator writes, each with operands that pass and fail.
const char* const kTexts[] = {
    "X", "-X", "2", "X*X+1", "X+Y", "X-Y", "X*Y", "X/Y", "Y/X", "1/X", "X/3", "X/0", "X-2.5",
    "(X+1)*(Y-2)", "(X-1)*(X+2)*(X-3)/(X*X+1)", "2-(X)*Y", "3*-X", "(1+X)/(2-Y)", "2/(X-Y)",
    "X^Y", "X^2", "X^0.5", "2^-X", "X MOD Y", "X MOD 3", "(X*Y) MOD (Y+1)", "ABS(X)-ABS(-Y)",
    "SQRT(X)", "SQRT(ABS(X))+EXP(-X*X)", "SIN(X)*X^2+3*X-1", "LN(X*X+1)*COS(X)", "EXP(X)",
    "LN(X)", "SIN(X)", "COS(Y)", "TAN(X)+ATAN(Y)", "ASIN(Y)-ACOS(X)", "LOG(X)*ROUND(Y)",
    "TRUNC(X)+SQR(Y)", "X*1E4000*Y", "((((((X+1)*2+1)*2+1)*2+1)*2+1)*2+1)",
    "1+(2+(3+(4+(5+(6+(7+(8+X)))))))", "SIN(COS(SIN(X)))", "(X)+(((Y)))",
};

TEST(MachineCodeTest, EveryStepAgreesWithTheExactPath)
{
    for (long double x : kValues) {
        for (long double y : {2.0L, 0.0L, -0.5L, 1E4000L}) {
            TMathParser parser;
            TestHost host(parser);  // compares the generated path with the others
            host.Bind("X", x);
            host.Bind("Y", y);
            for (const char* text : kTexts) {
                for (std::uint16_t angles : {0, 1, 2, 7}) {
                    SCOPED_TRACE(testing::Message() << text << " X=" << static_cast<double>(x)
                                                    << " Y=" << static_cast<double>(y)
                                                    << " angles=" << angles);
                    host.Run(text, angles);
                    // Every text the replay takes gets machine code.
                    EXPECT_EQ(host.lastRunGenerated,
                              host.lastRunCompiled && engine::MachineCode::Available());
                }
            }
        }
    }
}

// The x87 unit's stack as the code leaves it: the position of its top and
// which registers are in use.
struct X87Stack {
    unsigned top = 0;
    unsigned tags = 0;
    bool operator==(const X87Stack&) const = default;
};

X87Stack ReadX87Stack()
{
    std::uint32_t environment[7] = {};
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("fnstenv %0\n\tfldcw %0" : "=m"(environment));  // fnstenv masks; put back
#endif
    return X87Stack{(environment[1] >> 11) & 7u, environment[2] & 0xFFFFu};
}

// The code itself, without the replay behind it: it completes with the exact
// path's value wherever the replay would complete without a calculation error
// (a curve's ordinary points must not fall back to the replay), and gives up,
// leaving the result as it was, wherever the replay faults or fails.
TEST(MachineCodeTest, CompletesOnOrdinaryPointsAndGivesUpOnTheOthers)
{
    if (!engine::MachineCode::Available()) GTEST_SKIP() << "built without machine code";
    constexpr long double kInf = std::numeric_limits<long double>::infinity();
    constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
    struct Case {
        const char* text;
        std::vector<long double> completes;  // values of X
        std::vector<long double> givesUp;
    };
    const Case cases[] = {
        {"X*X+1", {-10.0L, 0.0L, -0.0L, 3.5L, 1E300L, -1E-4000L}, {1E3000L}},
        {"1/X", {-10.0L, 1E-300L, 7.0L}, {0.0L, -0.0L, kNaN, 1E-4940L}},
        {"(X-1)*(X+2)*(X-3)/(X*X+1)", {-9.5L, 0.0L, 2.0L, 1E100L, -1E300L}, {1E2000L, kNaN, -kInf}},
        {"X*X*X*X*X*X*X*X*X*X*X*X*X*X*X*X*X", {2.0L, -1E200L}, {1E1000L, 1E300L, -1E300L}},
        {"X/1E-4000*X*X*X", {1E100L, -1E-4000L}, {1E300L}},
        {"(X*X*X*X*X*X*X*X*X*X*X*X*X*X*X*X*X)*0", {1E200L}, {1E300L}},
        {"(X+1)/(X-1)+(X*2)/(X+1)-X/3", {0.0L, 5.0L, -7.25L}, {1.0L, -1.0L, kInf}},
        {"X/1E-4000*X", {1E-500L, 0.0L, 1E300L}, {1E1000L}},
        {"SIN(X)*X^2+3*X-1", {-10.0L, 0.0L, 0.5L, 9.99L}, {kNaN, 1E19L}},
        {"SQRT(ABS(X))+EXP(-X*X)", {-10.0L, 0.0L, 3.0L}, {kNaN, kInf}},
        {"LN(X*X+1)*COS(X)", {-10.0L, 0.0L, 4.0L}, {kNaN, 1E3000L}},
        {"SQRT(X)-LN(X)", {1.0L, 100.0L}, {0.0L, -1.0L}},
    };
    for (const Case& c : cases) {
        for (const bool ordinary : {true, false}) {
            for (long double value : ordinary ? c.completes : c.givesUp) {
                SCOPED_TRACE(testing::Message() << c.text << " X=" << value);
                long double x = value;
                TMathParser exact;
                exact.BindVariable("X", &x);
                exact.ParseString = c.text;
                TMathParserProbe::ForgetCompiledTexts(exact);
                bool faulted = false;
                try {
                    exact.Evaluate();
                } catch (const ArithmeticFault&) {
                    faulted = true;
                }
                EXPECT_EQ(!ordinary, faulted || exact.Failed);

                TMathParser parser;
                parser.BindVariable("X", &x);
                parser.ParseString = c.text;
                ASSERT_TRUE(TMathParserProbe::GenerateMachineCode(parser));
                long double result = 123.0L;
                parser.Position = 77;
                parser.Failed = true;
                const X87Stack before = ReadX87Stack();
                const int outcome = TMathParserProbe::RunMachineCodeAlone(parser, result);
                EXPECT_TRUE(ReadX87Stack() == before) << "the code left the x87 stack unbalanced";
                if (ordinary) {
                    EXPECT_EQ(outcome, 0);
                    EXPECT_TRUE(SameBits(result, exact.ResultValue));
                    EXPECT_EQ(parser.Position, exact.Position);
                    EXPECT_FALSE(parser.Failed);
                } else {
                    EXPECT_EQ(outcome, 1);
                    EXPECT_TRUE(SameBits(result, 123.0L));
                    EXPECT_EQ(parser.Position, 77);
                    EXPECT_TRUE(parser.Failed);
                }
            }
        }
    }
}

// A host's X moving from point to point, as the curve tracer moves it: after
// the first few evaluations the text runs as machine code, and every value is
// the one a fresh parser computes.
TEST(MachineCodeTest, TakesOverAfterAFewReplaysAndGivesTheSameValues)
{
    if (!engine::MachineCode::Available()) GTEST_SKIP() << "built without machine code";
    TMathParser parser;
    long double x = 0.0L;
    parser.BindVariable("x", &x);
    parser.ParseString = "SIN(X)*X^2+3*X-1";
    int generated = 0;
    for (int i = 0; i < 200; ++i) {
        x = -10.0L + 0.1L * i;
        if (i == 100) parser.Angles = 1;  // the code is made again for degrees
        const bool runsCode = TMathParserProbe::RunsMachineCode(parser);
        generated += runsCode;
        if (i < 4 || (i >= 100 && i < 104)) EXPECT_FALSE(runsCode) << i;
        parser.Evaluate();
        TMathParser fresh;
        fresh.BindVariable("X", &x);
        fresh.ParseString = parser.ParseString;
        fresh.Angles = parser.Angles;
        fresh.Evaluate();
        EXPECT_EQ(parser.Failed, fresh.Failed) << i;
        EXPECT_TRUE(SameBits(parser.ResultValue, fresh.ResultValue)) << i;
        EXPECT_EQ(parser.Position, fresh.Position) << i;
    }
    EXPECT_EQ(generated, 200 - 8);
}

// The code reads the storage it was made with: a binding moved elsewhere drops
// it at once, and a word left to the host keeps the text on the replay.
TEST(MachineCodeTest, DroppedWhenTheBindingsChange)
{
    if (!engine::MachineCode::Available()) GTEST_SKIP() << "built without machine code";
    TMathParser parser;
    long double a = 2.0L;
    long double b = 5.0L;
    parser.OnGetVar = [](TMathParser&, const std::string&, long double& value, bool& found) {
        value = 7.0L;
        found = true;
    };
    parser.BindVariable("X", &a);
    parser.ParseString = "X*X+1";
    ASSERT_TRUE(TMathParserProbe::GenerateMachineCode(parser));
    parser.Evaluate();
    EXPECT_TRUE(SameBits(parser.ResultValue, 5.0L));

    parser.BindVariable("X", &b);
    EXPECT_FALSE(TMathParserProbe::RunsMachineCode(parser));
    for (int i = 0; i < 5; ++i) parser.Evaluate();
    EXPECT_TRUE(SameBits(parser.ResultValue, 26.0L));
    EXPECT_TRUE(TMathParserProbe::RunsMachineCode(parser));

    parser.BindVariable("X", nullptr);  // asked of the host from now on
    for (int i = 0; i < 5; ++i) parser.Evaluate();
    EXPECT_TRUE(SameBits(parser.ResultValue, 50.0L));
    EXPECT_FALSE(TMathParserProbe::RunsMachineCode(parser));
    EXPECT_FALSE(TMathParserProbe::GenerateMachineCode(parser));
}

// A fault met in machine code: the replay raises it, Position where the rule
// faulted, the previous outcome kept; the next point runs the code again.
TEST(MachineCodeTest, AFaultLeavesThePreviousOutcome)
{
    if (!engine::MachineCode::Available()) GTEST_SKIP() << "built without machine code";
    TMathParser parser;
    long double x = 3.0L;
    parser.BindVariable("X", &x);
    parser.ParseString = "X*X*X+1";
    ASSERT_TRUE(TMathParserProbe::GenerateMachineCode(parser));
    parser.Evaluate();
    EXPECT_TRUE(SameBits(parser.ResultValue, 28.0L));
    x = 1E2000L;
    EXPECT_THROW(parser.Evaluate(), ArithmeticFault);
    EXPECT_FALSE(parser.Failed);
    EXPECT_TRUE(SameBits(parser.ResultValue, 28.0L));
    TMathParser fresh;  // the exact path's Position for the same fault
    fresh.BindVariable("X", &x);
    fresh.ParseString = parser.ParseString;
    EXPECT_THROW(fresh.Evaluate(), ArithmeticFault);
    EXPECT_EQ(parser.Position, fresh.Position);
    x = 0.0L;
    parser.ParseString = "1/X";
    ASSERT_TRUE(TMathParserProbe::GenerateMachineCode(parser));
    parser.Evaluate();
    EXPECT_TRUE(parser.Failed);
    EXPECT_TRUE(SameBits(parser.ResultValue, 0.0L));
    EXPECT_TRUE(TMathParserProbe::RunsMachineCode(parser));
}

}  // namespace

namespace {

// What a host has given the parser: bindings, angle unit and text. A fresh
// parser set up from it gives the outcome any evaluation must give.
struct Scene {
    long double x = 1.5L;
    long double y = -2.0L;
    long double other = 7.0L;
    const long double* boundX = &x;
    const long double* boundY = &y;
    std::uint16_t angles = 0;
    std::string text = "SIN(X)*Y+X/Y";

    static void Answer(TMathParser&, const std::string& name, long double& value, bool& found)
    {
        // Words the host is asked for once they are no longer bound.
        found = name == "X" || name == "x" || name == "Y";
        value = name == "Y" ? 200.0L : 100.0L;
    }

    void SetUp(TMathParser& parser) const
    {
        parser.OnGetVar = Answer;
        parser.BindVariable("X", boundX);
        parser.BindVariable("Y", boundY);
        parser.Angles = angles;
        parser.ParseString = text;
    }
};

struct Seen {
    bool failed = false;
    long double value = 0.0L;
    std::uint16_t position = 0;
    bool faulted = false;
};

Seen EvaluateOnce(TMathParser& parser)
{
    Seen seen;
    try {
        parser.Evaluate();
    } catch (const ArithmeticFault&) {
        seen.faulted = true;
    }
    seen.failed = parser.Failed;
    seen.value = parser.ResultValue;
    seen.position = parser.Position;
    return seen;
}

}  // namespace

// The code compares ParseString with its own text at every call, by length
// and then by reads of one to eight bytes that depend on the length: one byte
// changed in place, anywhere in a text of any of those lengths, sends the
// evaluation to the parser, which finds what the changed text gives.
TEST(MachineCodeTest, AnyByteChangedInPlaceIsSeen)
{
    for (std::size_t length = 1; length <= 20; ++length) {
        const std::string text = "X" + std::string(length - 1, ' ');  // 2.5, or an error once changed
        for (std::size_t at = 0; at < length; ++at) {
            SCOPED_TRACE(testing::Message() << "length " << length << ", byte " << at);
            long double x = 2.5L;
            TMathParser parser;
            parser.BindVariable("X", &x);
            parser.ParseString = text;
            for (int i = 0; i < 6; ++i) parser.Evaluate();
            ASSERT_EQ(TMathParserProbe::RunsMachineCode(parser), engine::MachineCode::Available());
            parser.ParseString[at] = at == 0 ? '7' : '1';
            parser.Position = 0;
            parser.Evaluate();

            TMathParser fresh;
            fresh.BindVariable("X", &x);
            fresh.ParseString = parser.ParseString;
            TMathParserProbe::ForgetCompiledTexts(fresh);
            fresh.Evaluate();
            EXPECT_EQ(parser.Failed, fresh.Failed);
            EXPECT_TRUE(SameBits(parser.ResultValue, fresh.ResultValue));
            EXPECT_EQ(parser.Position, fresh.Position);
        }
    }
}

// A parser running a text's code, then one change between two evaluations:
// every evaluation after it gives what a parser that never saw the earlier
// state gives, on the exact path. Each change is one the short path of
// Evaluate must notice (or must not be fooled by).
TEST(MachineCodeTest, ChangesBetweenEvaluationsAreSeen)
{
    struct Change {
        const char* what;
        void (*apply)(Scene& scene, TMathParser& parser);
    };
    const Change changes[] = {
        {"X's value", [](Scene& s, TMathParser&) { s.x = 2.75L; }},
        {"X's value making a fault", [](Scene& s, TMathParser&) { s.y = 0.0L; }},
        {"X bound elsewhere",
         [](Scene& s, TMathParser& p) { s.boundX = &s.other; p.BindVariable("x", &s.other); }},
        {"X unbound", [](Scene& s, TMathParser& p) { s.boundX = nullptr; p.BindVariable("X", nullptr); }},
        {"X bound again", [](Scene& s, TMathParser& p) { s.boundX = &s.x; p.BindVariable("X", &s.x); }},
        {"the same binding again", [](Scene& s, TMathParser& p) { p.BindVariable("y", s.boundY); }},
        {"degrees", [](Scene& s, TMathParser& p) { s.angles = p.Angles = 1; }},
        {"grades", [](Scene& s, TMathParser& p) { s.angles = p.Angles = 2; }},
        {"no unit", [](Scene& s, TMathParser& p) { s.angles = p.Angles = 9; }},
        {"radians", [](Scene& s, TMathParser& p) { s.angles = p.Angles = 0; }},
        {"another text", [](Scene& s, TMathParser& p) { s.text = p.ParseString = "Y*X-1"; }},
        {"the first text again",
         [](Scene& s, TMathParser& p) { s.text = p.ParseString = "SIN(X)*Y+X/Y"; }},
        {"one character changed in place",
         [](Scene& s, TMathParser& p) { s.text[8] = p.ParseString[8] = '-'; }},
        {"changed back in place", [](Scene& s, TMathParser& p) { s.text[8] = p.ParseString[8] = '+'; }},
        {"the same text in another string",
         [](Scene& s, TMathParser& p) { p.ParseString = std::string(s.text.c_str()); }},
        {"a text made longer", [](Scene& s, TMathParser& p) { s.text = p.ParseString += "+0"; }},
        {"five other texts, then this one",
         [](Scene& s, TMathParser& p) {
             for (const char* other : {"X", "X+1", "X+2", "X+3", "X+4"}) {
                 p.ParseString = other;
                 for (int i = 0; i < 5; ++i) p.Evaluate();
             }
             p.ParseString = s.text;
         }},
        {"the parser copied and the copy assigned to it",
         [](Scene&, TMathParser& p) {
             const TMathParser copy(p);
             p = copy;
         }},
        {"Y's value", [](Scene& s, TMathParser&) { s.y = 1E-4000L; }},
        {"Y unbound", [](Scene& s, TMathParser& p) { s.boundY = nullptr; p.BindVariable("Y", nullptr); }},
    };

    // The changes one after the other on one parser, which runs machine code
    // (where the text has it) when each change comes.
    Scene scene;
    TMathParser parser;
    scene.SetUp(parser);
    for (int i = 0; i < 6; ++i) EvaluateOnce(parser);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        if (scene.boundX != nullptr && scene.boundY != nullptr) {
            EXPECT_EQ(TMathParserProbe::RunsMachineCode(parser), engine::MachineCode::Available());
        }
        change.apply(scene, parser);
        for (int i = 0; i < 6; ++i) {
            const Seen seen = EvaluateOnce(parser);
            TMathParser fresh;
            scene.SetUp(fresh);
            TMathParserProbe::ForgetCompiledTexts(fresh);
            const Seen expected = EvaluateOnce(fresh);
            EXPECT_EQ(seen.faulted, expected.faulted) << i;
            if (seen.faulted) continue;  // the previous outcome kept, as tested elsewhere
            EXPECT_EQ(seen.failed, expected.failed) << i;
            EXPECT_TRUE(SameBits(seen.value, expected.value)) << i;
            EXPECT_EQ(seen.position, expected.position) << i;
        }
    }
}
