// Number literals: their syntax, the exponent's four digits, the 80-character
// limit, and a conversion correct to the last place. Expected values are the
// compiler's own conversion of the same decimal text.
#include <gtest/gtest.h>

#include <string>

#include "EngineTestHost.h"

namespace {

using engine_test::Outcome;
using engine_test::TestHost;

struct LiteralCase {
    std::string text;
    long double expected;
};

std::ostream& operator<<(std::ostream& out, const LiteralCase& c) { return out << '"' << c.text << '"'; }

class LiteralTest : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(LiteralTest, ReadsTheNearestExtendedValue)
{
    const LiteralCase& c = GetParam();
    TMathParser parser;
    TestHost host(parser);
    const Outcome outcome = host.Run(c.text);
    ASSERT_TRUE(outcome.parseErrors.empty()) << "error " << outcome.parseErrors.front();
    ASSERT_FALSE(outcome.failed);
    EXPECT_EQ(outcome.value, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Forms, LiteralTest, ::testing::Values(
    LiteralCase{".5", 0.5L},
    LiteralCase{"5.", 5.0L},
    LiteralCase{"2+.5*2", 3.0L},
    LiteralCase{"1.5e3", 1500.0L},
    LiteralCase{"1.5E+3", 1500.0L},
    LiteralCase{"1500", 1500.0L},
    LiteralCase{"1e-3", 1E-3L},
    LiteralCase{"5.E1", 50.0L},
    LiteralCase{".5e1", 5.0L},
    LiteralCase{"007", 7.0L},
    LiteralCase{"0.1", 0.1L},
    LiteralCase{"0.3", 0.3L},
    LiteralCase{"3.14159265358979323846264338327950288", 3.14159265358979323846264338327950288L},
    LiteralCase{"123456789012345678901234567890", 123456789012345678901234567890.0L},
    LiteralCase{"1E4932", 1E4932L},
    LiteralCase{"1.18973149535723176502E4932", 1.18973149535723176502E4932L},
    LiteralCase{"1E-4930", 1E-4930L},
    LiteralCase{"1E0001", 10.0L},
    // Underflow gives zero quietly.
    LiteralCase{"1E-5000", 0.0L},
    LiteralCase{"1E-9999*5", 0.0L}));

// The first 80 characters make the literal; the 81st starts the next token.
INSTANTIATE_TEST_SUITE_P(LongLiterals, LiteralTest, ::testing::Values(
    LiteralCase{"1" + std::string(79, '0'), 1E79L},
    LiteralCase{"0." + std::string(77, '0') + "1", 1E-78L},
    LiteralCase{"." + std::string(78, '0') + "1", 1E-79L},
    LiteralCase{std::string(75, '0') + "1E+12", 1E12L}));

TEST(LongLiteralTest, EndsAtItsEightiethCharacter)
{
    const struct {
        std::string text;
        int position;
    } table[] = {
        {"1" + std::string(80, '0'), 81},         // 1E79 then the number 0
        {std::string(78, '0') + "1E5", 81},       // 79 digits and the E: the 5 is cut off
        {std::string(77, '0') + "1E+5", 81},      // sign kept, digit cut off
    };
    TMathParser parser;
    TestHost host(parser);
    const Outcome first = host.Run(table[0].text);
    EXPECT_EQ(first.parseErrors, std::vector<int>{4});
    EXPECT_EQ(first.position, table[0].position);
    for (int row = 1; row < 3; ++row) {
        const Outcome outcome = host.Run(table[row].text);
        EXPECT_EQ(outcome.parseErrors, std::vector<int>{7}) << row;
        EXPECT_EQ(outcome.position, table[row].position) << row;
    }
}

// Only four exponent digits are taken; the fifth starts a new number.
TEST(ExponentTest, TakesAtMostFourDigits)
{
    TMathParser parser;
    TestHost host(parser);
    host.Bind("X", 0.0L);
    const Outcome outcome = host.Run("1E00012");
    EXPECT_EQ(outcome.parseErrors, std::vector<int>{4});
    EXPECT_EQ(outcome.position, 7);
    const Outcome fits = host.Run("1E0012");
    EXPECT_FALSE(fits.failed);
    EXPECT_EQ(fits.value, 1E12L);
}

}  // namespace
