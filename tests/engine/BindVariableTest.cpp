// Variables bound to the host's storage against the same variables answered
// through OnGetVar: for every kind of value and text, on both paths, a host
// sees the same values, failures, positions, errors and faults. Then the
// storage and the bindings changing between (and during) evaluations.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "EngineTestHost.h"
#include "TMathParserProbe.h"

namespace {

using engine_test::kAllPaths;
using engine_test::Outcome;
using engine_test::Path;
using engine_test::PathName;
using engine_test::PrepareFor;
using engine_test::SameBits;
using engine_test::SameOutcome;
using engine_test::TestHost;

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();
const long double kNaN = std::numeric_limits<long double>::quiet_NaN();

const long double kValues[] = {
    0.0L, -0.0L, 2.5L, -3.0L, 1E4000L, -1E4000L, 1E-4000L, 7E9L,
    kInfinity, -kInfinity, kNaN, std::numeric_limits<long double>::denorm_min(),
};

// Texts over every step that reads a word (alone, pushed, with each rule on
// its right), words in any case, next to unknown words, functions, powers,
// remainders, errors and faults.
const char* const kTexts[] = {
    "X", "-x", "X*X+1", "x+Y", "X-Y", "X*y", "X/Y", "Y/X", "X^Y", "X MOD Y", "2^-X",
    "SIN(X)*X^2+3*X-1", "SQRT(ABS(X))+EXP(-X*X)", "1/X", "(X-1)*(X+2)*(X-3)/(X*X+1)",
    "LN(X*X+1)*COS(X)", "X*1E4000*Y", "(1/X)^0", "LN(X)^-1", "X+Z", "Z*X", "X+(", "X Y",
    "TAN(Y)/ATAN(X)+ROUND(X)-TRUNC(Y)+SQR(X)+LOG(Y)+ASIN(X)-ACOS(Y)", "X+!", "1/0+X",
};

TEST(BindVariableTest, BoundAndAskedAgreeForEveryValue)
{
    for (long double x : kValues) {
        for (long double y : {2.0L, 0.0L, -0.0L, kNaN, 1E4000L}) {
            TMathParser parser;
            TestHost host(parser);  // runs each text asked and bound, on both paths
            host.Bind("X", x);
            host.Bind("y", y);
            for (const char* text : kTexts) {
                for (std::uint16_t angles : {0, 1, 7}) {
                    SCOPED_TRACE(testing::Message() << text << " X=" << static_cast<double>(x)
                                                    << " Y=" << static_cast<double>(y));
                    host.Run(text, angles);
                }
            }
        }
    }
}

// What the host sees of one evaluation with X and Y bound.
struct Seen {
    Outcome outcome;
    std::vector<std::string> asked;
};

Seen Evaluate(TMathParser& parser, std::vector<std::string>& asked,
              std::vector<int>& errors)
{
    asked.clear();
    errors.clear();
    Seen seen;
    try {
        parser.Evaluate();
    } catch (const ArithmeticFault& fault) {
        seen.outcome.fault = fault.what();
    }
    seen.outcome.failed = parser.Failed;
    seen.outcome.value = parser.ResultValue;
    seen.outcome.position = parser.Position;
    seen.outcome.parseErrors = errors;
    seen.asked = asked;
    return seen;
}

// A host whose OnGetVar knows only Z (as 5) and counts its questions.
struct AskingHost {
    std::vector<std::string> asked;
    std::vector<int> errors;
    explicit AskingHost(TMathParser& parser)
    {
        parser.OnGetVar = [this](TMathParser&, const std::string& name, long double& value,
                                 bool& found) {
            asked.push_back(name);
            found = name == "Z" || name == "z";
            if (found) value = 5.0L;
        };
        parser.OnParseError = [this](TMathParser&, int error) { errors.push_back(error); };
    }
};

// The storage changes between evaluations: each evaluation reads it afresh,
// the compiled one as well as the first.
TEST(BindVariableTest, ValueChangedBetweenEvaluations)
{
    for (Path path : kAllPaths) {
        TMathParser parser;
        AskingHost host(parser);
        long double x = 2.0L;
        parser.BindVariable("x", &x);
        parser.ParseString = "X*X+1";
        PrepareFor(parser, path);
        const long double values[] = {2.0L, -0.0L, 1E4000L, 3.0L, kNaN, 0.5L};
        for (long double value : values) {
            x = value;
            TMathParser reference;
            // A fault leaves the previous outcome: the same one on both.
            reference.Failed = parser.Failed;
            reference.ResultValue = parser.ResultValue;
            reference.Position = parser.Position;
            const Seen seen = Evaluate(parser, host.asked, host.errors);
            AskingHost referenceHost(reference);
            reference.OnGetVar = [value](TMathParser&, const std::string&, long double& v,
                                         bool& found) {
                v = value;
                found = true;
            };
            reference.ParseString = "X*X+1";
            const Seen expected = Evaluate(reference, referenceHost.asked, referenceHost.errors);
            EXPECT_TRUE(SameOutcome(seen.outcome, expected.outcome))
                << PathName(path) << " X=" << static_cast<double>(value);
            EXPECT_TRUE(seen.asked.empty());
        }
        EXPECT_EQ(host.asked.size(), 0u);
    }
}

// Bindings changed between evaluations of one compiled text: removed (the
// host is asked again, and may not know the word), moved to other storage,
// added for a word the host was asked for.
TEST(BindVariableTest, BindingRemovedOrChangedBetweenEvaluations)
{
    for (Path path : kAllPaths) {
        SCOPED_TRACE(PathName(path));
        TMathParser parser;
        AskingHost host(parser);
        long double a = 3.0L;
        long double b = -4.0L;
        parser.ParseString = "X*z-X/2";
        PrepareFor(parser, path);

        // Unbound and unknown to the host: a syntax error where X stands.
        Seen seen = Evaluate(parser, host.asked, host.errors);
        EXPECT_TRUE(seen.outcome.failed);
        EXPECT_EQ(seen.outcome.parseErrors, std::vector<int>{3});
        EXPECT_EQ(seen.outcome.position, 2);
        EXPECT_EQ(seen.asked, std::vector<std::string>{"X"});

        parser.BindVariable("X", &a);
        seen = Evaluate(parser, host.asked, host.errors);
        EXPECT_FALSE(seen.outcome.failed);
        EXPECT_TRUE(SameBits(seen.outcome.value, 3.0L * 5.0L - 3.0L / 2.0L));
        EXPECT_EQ(seen.asked, std::vector<std::string>{"z"});

        parser.BindVariable("x", &b);  // the same name in another case: moved
        seen = Evaluate(parser, host.asked, host.errors);
        EXPECT_TRUE(SameBits(seen.outcome.value, -4.0L * 5.0L - -4.0L / 2.0L));

        parser.BindVariable("Z", &a);  // the host's own word, now bound
        seen = Evaluate(parser, host.asked, host.errors);
        EXPECT_TRUE(SameBits(seen.outcome.value, -4.0L * 3.0L - -4.0L / 2.0L));
        EXPECT_TRUE(seen.asked.empty());

        parser.BindVariable("X", nullptr);  // removed: asked again, and refused
        seen = Evaluate(parser, host.asked, host.errors);
        EXPECT_TRUE(seen.outcome.failed);
        EXPECT_EQ(seen.outcome.parseErrors, std::vector<int>{3});
        EXPECT_EQ(seen.asked, std::vector<std::string>{"X"});

        parser.BindVariable("Z", nullptr);
        parser.BindVariable("Q", nullptr);  // never bound: nothing changes
        parser.BindVariable("X", &a);
        seen = Evaluate(parser, host.asked, host.errors);
        EXPECT_TRUE(SameBits(seen.outcome.value, 3.0L * 5.0L - 3.0L / 2.0L));
        EXPECT_EQ(seen.asked, std::vector<std::string>{"z"});
    }
}

// A handler that binds or unbinds a word, or changes a bound value, while the
// evaluation runs: the words after it read what the scanner would read then.
TEST(BindVariableTest, BindingChangedFromInsideTheHandler)
{
    enum class Change { BindX, UnbindX, WriteX, MoveX };
    for (Change change : {Change::BindX, Change::UnbindX, Change::WriteX, Change::MoveX}) {
        Outcome outcomes[3];
        std::vector<std::string> asks[3];
        for (Path path : kAllPaths) {
            TMathParser parser;
            long double x = 2.0L;
            long double other = 7.0L;
            std::vector<std::string>& asked = asks[static_cast<int>(path)];
            parser.OnGetVar = [&](TMathParser& sender, const std::string& name, long double& value,
                                  bool& found) {
                asked.push_back(name);
                found = true;
                value = name == "X" ? 11.0L : 5.0L;
                if (name != "Z") return;
                switch (change) {
                case Change::BindX: sender.BindVariable("X", &x); break;
                case Change::UnbindX: sender.BindVariable("X", nullptr); break;
                case Change::WriteX: x = -1.5L; break;
                case Change::MoveX: sender.BindVariable("X", &other); break;
                }
            };
            if (change != Change::BindX) parser.BindVariable("X", &x);
            parser.ParseString = "X*Z-X/2+X";
            for (int round = 0; round < 2; ++round) {
                // Each round starts from the same bindings and storage.
                x = 2.0L;
                if (change == Change::BindX) parser.BindVariable("X", nullptr);
                if (change != Change::BindX) parser.BindVariable("X", &x);
                asked.clear();
                if (round == 1) PrepareFor(parser, path);
                parser.Evaluate();
            }
            outcomes[static_cast<int>(path)] =
                Outcome{parser.Failed, parser.ResultValue, parser.Position, {}, {}};
        }
        for (int path : {1, 2}) {
            EXPECT_TRUE(SameOutcome(outcomes[0], outcomes[path])) << static_cast<int>(change);
            EXPECT_EQ(asks[0], asks[path]) << static_cast<int>(change);
        }
    }
}

// Words are compared ignoring ASCII case only, and only variable words read a
// binding: a function name or MOD stays what it is.
TEST(BindVariableTest, WhichWordsABindingReads)
{
    const long double seven = 7.0L;
    const struct {
        const char* bound;
        const char* text;
        bool failed;
        long double value;
    } table[] = {
        {"Abc_1", "aBC_1*2", false, 14.0L},
        {"X", "XX", true, 0.0L},
        {"XX", "X", true, 0.0L},
        {"SIN", "SIN", true, 0.0L},
        {"MOD", "1 MOD 1", false, 0.0L},
        {"\xC9T\xC9", "\xE9t\xE9", true, 0.0L},  // not ASCII letters: never words
    };
    for (const auto& row : table) {
        for (Path path : kAllPaths) {
            TMathParser parser;
            parser.BindVariable(row.bound, &seven);
            parser.ParseString = row.text;
            PrepareFor(parser, path);
            parser.Evaluate();
            EXPECT_EQ(parser.Failed, row.failed) << row.text << ' ' << PathName(path);
            EXPECT_TRUE(SameBits(parser.ResultValue, row.value)) << row.text;
        }
    }
}

}  // namespace
