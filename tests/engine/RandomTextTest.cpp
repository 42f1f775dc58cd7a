// Random texts over the language's alphabet: whatever the text, Evaluate ends
// (no hang, no stray exception, no out-of-range access under the sanitizers),
// its outcome is consistent with what it reported, and the exact and the
// compiled path give the same outcome (TestHost::Run compares them).
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <random>
#include <string>

#include "EngineTestHost.h"

namespace {

using engine_test::Outcome;
using engine_test::TestHost;

std::string RandomText(std::mt19937& random)
{
    static const std::string pieces[] = {
        "0", "1", "2", "9", ".", "5.5", "1E", "E", "e3", "+", "-", "*", "/", "^", "(", ")",
        "(", ")", " ", "!", "x", "X", "y", "MOD", "SIN", "sqrt", "ln", "EXP", "Asin", "round",
        "#", ",", "_", "1E4000", "0", "-", "(",
    };
    std::uniform_int_distribution<std::size_t> length(0, 24);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    std::string text;
    for (std::size_t i = length(random); i > 0; --i) text += pieces[piece(random)];
    return text;
}

// Random expressions that follow the grammar (mostly: deep nesting may still
// overflow the stack), so that the compiled path gets its share of texts.
std::string RandomExpression(std::mt19937& random, int depth);

std::string RandomAtom(std::mt19937& random, int depth)
{
    static const char* const atoms[] = {"X", "x", "Y", "2", "0", "0.5", "3", "1E4000", "1E-4000", "7"};
    static const char* const functions[] = {"SIN", "cos", "TAN", "ATAN", "ACOS", "ASIN", "EXP",
                                            "LN", "LOG", "SQRT", "SQR", "ABS", "ROUND", "TRUNC"};
    const int pick = static_cast<int>(random() % 10);
    std::string sign = random() % 5 == 0 ? "-" : "";
    if (depth <= 0 || pick < 6) return sign + atoms[random() % std::size(atoms)];
    if (pick < 8) return sign + "(" + RandomExpression(random, depth - 1) + ")";
    return sign + functions[random() % std::size(functions)] + "(" + RandomExpression(random, depth - 1) + ")";
}

std::string RandomExpression(std::mt19937& random, int depth)
{
    static const char* const operators[] = {"+", "-", "*", "/", "^", " MOD "};
    std::string text = RandomAtom(random, depth);
    for (int n = static_cast<int>(random() % 4); n > 0; --n)
        text += operators[random() % std::size(operators)] + RandomAtom(random, depth);
    return text;
}

TEST(RandomTextTest, EveryTextEndsConsistentlyOnBothPaths)
{
    // Values that reach every corner of the rules: zero (divisions, powers,
    // logarithms), negatives (fractional powers), huge (overflow faults), NaN.
    const long double xs[] = {1.5L, 0.0L, -2.0L, 1E4000L, 0.5L, -0.0L, 3.0L,
                              std::numeric_limits<long double>::quiet_NaN()};
    std::mt19937 random(20240607);
    TMathParser parser;
    int compiledRuns = 0;
    for (int round = 0; round < 20000; ++round) {
        TestHost host(parser);
        host.Bind("X", xs[round % std::size(xs)]);
        if (round % 2 == 1) host.Bind("Y", -0.25L);
        const std::string text = round % 2 == 0 ? RandomText(random) : RandomExpression(random, 3);
        const Outcome first = host.Run(text, static_cast<std::uint16_t>(round % 3));
        if (HasFailure()) {
            ADD_FAILURE() << "round " << round << ": \"" << text << '"';
            return;
        }
        if (host.lastRunCompiled) ++compiledRuns;
        ASSERT_LE(first.parseErrors.size(), 1u) << text;
        if (first.fault) continue;
        if (!first.parseErrors.empty()) {
            ASSERT_TRUE(first.failed) << text;
            ASSERT_GE(first.parseErrors.front(), 1) << text;
            ASSERT_LE(first.parseErrors.front(), 7) << text;
            ASSERT_NE(first.parseErrors.front(), 2) << text;
            ASSERT_EQ(first.value, 0.0L) << text;
        }
        ASSERT_GE(first.position, 1) << text;
        ASSERT_LE(first.position, text.size() + 1) << text;
        if (!first.failed) {
            ASSERT_EQ(first.position, text.size() + 1) << text;
        }
    }
    // Random texts are mostly malformed; enough of them must be well formed
    // for the compiled path to have been compared at all.
    EXPECT_GT(compiledRuns, 5000);
}

// Texts longer than Position can count: the scanner stops reading at character
// 65534 and whatever stands beyond is a bad token there.
TEST(LongTextTest, StopsReadingBeforePositionWrapsRound)
{
    std::string sum;
    for (int i = 0; i < 32766; ++i) sum += "1+";
    const struct {
        std::string text;
        bool failed;
        long double value;
        int position;
    } table[] = {
        {sum + "1", false, 32767.0L, 65534},
        {sum + "11", false, 32777.0L, 65535},
        {sum + "1+1", true, 0.0L, 65535},
        {std::string(100000, ' '), true, 0.0L, 65535},
    };
    TMathParser parser;
    TestHost host(parser);
    for (const auto& row : table) {
        const Outcome outcome = host.Run(row.text);
        EXPECT_EQ(outcome.failed, row.failed) << row.text.size();
        EXPECT_EQ(outcome.value, row.value) << row.text.size();
        EXPECT_EQ(outcome.position, row.position) << row.text.size();
        EXPECT_EQ(outcome.parseErrors.size(), row.failed ? 1u : 0u) << row.text.size();
    }
}

}  // namespace
