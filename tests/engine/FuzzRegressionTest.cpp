// The expression engine's fuzzing oracle as an ordinary test: texts of the
// kinds the fuzzer grows (and a few it cannot reach, longer than its inputs)
// must end with a value, a failure or a fault the engine declares, and a second
// evaluation of the same text, which may take the compiled path, must give
// exactly the same outcome.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Parser.h"

namespace {

// Evaluates each text twice in a row on one parser, with nothing changed in between, and compares
// the two outcomes field by field. The host supplies variable values, gathers reported syntax
// errors and turns the two expected exception kinds into text, so a fault compares like any other
// result. Three angle settings times three values of X give nine hosts and eighteen evaluations
// per text. The first outcome is also checked on its own, since two equal outcomes could both be
// wrong.
struct Outcome {
    bool failed = false;
    long double value = 0.0L;
    std::uint16_t position = 0;
    int parseError = 0;
    int parseErrorCount = 0;
    std::optional<std::string> fault;
};

// NaN never equals itself, so two NaN values are matched explicitly; otherwise identical outcomes
// would count as different.
bool operator==(const Outcome& a, const Outcome& b)
{
    const bool sameValue = (std::isnan(a.value) && std::isnan(b.value)) || a.value == b.value;
    return a.failed == b.failed && sameValue && a.position == b.position &&
           a.parseError == b.parseError && a.parseErrorCount == b.parseErrorCount && a.fault == b.fault;
}

// The value is narrowed to double for printing, so long double values that differ only in their
// last bits can print alike.
void PrintTo(const Outcome& o, std::ostream* os)
{
    *os << "failed " << o.failed << " value " << static_cast<double>(o.value) << " position "
        << o.position << " error " << o.parseError << " x" << o.parseErrorCount << " fault "
        << o.fault.value_or("none");
}

// Both handlers capture this, so a Host has to stay where it was built: a copy's handlers would
// still write to the original.
class Host {
public:
    explicit Host(long double x) : x_(x)
    {
        parser.OnGetVar = [this](TMathParser&, const std::string& name, long double& value, bool& found) {
            // Any word other than X or T, in either case, is declined, so a text such as a long
            // run of A ends in a failure.
            found = name == "X" || name == "x" || name == "T" || name == "t";
            if (found)
                value = (name == "X" || name == "x") ? x_ : 2.25L;
        };
        parser.OnParseError = [this](TMathParser&, int error) {
            outcome_.parseError = error;
            ++outcome_.parseErrorCount;
        };
    }

    Outcome Run()
    {
        // Without this reset the error count would carry over, and a text with one syntax error
        // would show 1, then 2.
        outcome_ = Outcome{};
        try {
            parser.Evaluate();
        } catch (const ArithmeticFault& fault) {
            // An exception of a type not caught here leaves Run and fails the test.
            outcome_.fault = fault.what();
        } catch (const std::logic_error& refusal) {
            outcome_.fault = refusal.what();
        }
        // Read after a fault too, so what the parser holds at that point is part of the
        // comparison.
        outcome_.failed = parser.Failed;
        outcome_.value = parser.ResultValue;
        outcome_.position = parser.Position;
        return outcome_;
    }

    TMathParser parser;

private:
    long double x_;
    Outcome outcome_;
};

struct FuzzCase {
    const char* name;
    // A std::string keeps its own length, so a text may contain a zero byte.
    std::string text;
};

// Prints the name alone, because a text can run to 70000 characters.
void PrintTo(const FuzzCase& c, std::ostream* os) { *os << c.name; }

std::string Repeat(const std::string& piece, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

class FuzzRegression : public testing::TestWithParam<FuzzCase> {};

TEST_P(FuzzRegression, EndsTheSameWayOnBothPaths)
{
    const std::string& text = GetParam().text;
    for (std::uint16_t angles = 0; angles <= 2; ++angles) {
        for (const long double x : {0.0L, 0.5L, -3.0L}) {
            SCOPED_TRACE(testing::Message() << "angles " << angles << " x " << static_cast<double>(x));
            Host host(x);
            host.parser.ParseString = text;
            host.parser.Angles = angles;
            const Outcome first = host.Run();
            const Outcome second = host.Run();
            EXPECT_EQ(first, second);
            EXPECT_LE(first.parseErrorCount, 1) << "a syntax error is told once";
            if (first.parseErrorCount > 0) {
                EXPECT_GE(first.parseError, 1);
                EXPECT_LE(first.parseError, 7);
                EXPECT_TRUE(first.failed);
                // One past the end is the furthest position, 4 for a text of three characters,
                // capped at the largest 16-bit value for longer texts.
                EXPECT_LE(first.position, std::min<std::size_t>(text.size() + 1, 65535));
            }
            if (first.failed) {
                EXPECT_EQ(first.value, 0.0L) << "a failed evaluation leaves 0";
            }
            // After a fault the value is not this evaluation's result, so only completed ones are
            // checked.
            if (!first.failed && !first.fault) {
                EXPECT_FALSE(std::isnan(first.value));
            }
        }
    }
}

// The last argument makes each case's name part of its test name, so names must be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Texts, FuzzRegression,
    testing::Values(
        FuzzCase{"Empty", ""},
        FuzzCase{"ZeroByte", std::string("X\0+1", 4)},
        FuzzCase{"HighBytes", "\x80\xE9\xFF"},
        FuzzCase{"ErrorMarkInside", "2+!"},
        FuzzCase{"ErrorMarkAfterNumber", "2!"},
        FuzzCase{"ExponentWithoutDigits", "2EXP(1)"},
        FuzzCase{"ExponentTooLong", "1E12345"},
        FuzzCase{"BeyondExtended", "1E4933*X"},
        FuzzCase{"BelowExtended", "1E-4951+X"},
        FuzzCase{"PowerOverflow", "10^5000"},
        FuzzCase{"ExponentialOverflow", "EXP(X+20000)"},
        FuzzCase{"RemainderOutOfRange", "1E20 MOD 3"},
        FuzzCase{"RemainderByZero", "X MOD 0"},
        FuzzCase{"StackDepth", Repeat("(", 40) + "X" + Repeat(")", 40)},
        FuzzCase{"NestedFunctions", Repeat("SIN(", 30) + "X" + Repeat(")", 30)},
        FuzzCase{"LongLiteral", std::string(300, '9')},
        FuzzCase{"LongWord", std::string(300, 'X')},
        FuzzCase{"LongSum", "1" + Repeat("+X", 4000)},
        // Past the 16-bit positions: where the text can no longer be
        // counted, it must still end.
        FuzzCase{"SumPastPositions", "1" + Repeat("+1", 35000)},
        FuzzCase{"SpacesPastPositions", std::string(70000, ' ') + "2"},
        FuzzCase{"WordPastPositions", std::string(70000, 'A')},
        FuzzCase{"DigitsPastPositions", std::string(70000, '7')}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
