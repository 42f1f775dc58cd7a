// Random texts over the language's alphabet: whatever the text, Evaluate ends
// (no hang, no stray exception, no out-of-range access under the sanitizers),
// its outcome is consistent with what it reported, and evaluating the same
// text twice gives the same outcome.
#include <gtest/gtest.h>

#include <cmath>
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

bool SameOutcome(const Outcome& a, const Outcome& b)
{
    const bool sameValue = a.value == b.value || (std::isnan(a.value) && std::isnan(b.value));
    return a.failed == b.failed && sameValue && a.position == b.position &&
           a.parseErrors == b.parseErrors && a.fault == b.fault;
}

TEST(RandomTextTest, EveryTextEndsConsistently)
{
    std::mt19937 random(20240607);
    TMathParser parser;
    TestHost host(parser);
    host.Bind("X", 1.5L);
    for (int round = 0; round < 20000; ++round) {
        const std::string text = RandomText(random);
        const Outcome first = host.Run(text, static_cast<std::uint16_t>(round % 3));
        const Outcome second = host.Run(text, static_cast<std::uint16_t>(round % 3));
        ASSERT_TRUE(SameOutcome(first, second)) << text;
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
