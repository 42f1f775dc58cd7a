// The two number formats. Every expected text is worked out by hand from the
// rounding rules (a 5 rounds away from zero) and the notation rules; values are
// chosen exactly representable in binary when a tie is meant, so the tie is real.
#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>

#include "platform/NumberFormat.h"

namespace {

struct GeneralCase {
    long double value;
    int precision;
    char separator;
    const char* expected;
};

std::ostream& operator<<(std::ostream& out, const GeneralCase& c)
{
    return out << "value " << static_cast<double>(c.value) << " P=" << c.precision << " -> " << c.expected;
}

class FormatGeneralTest : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(FormatGeneralTest, WritesTheExpectedText)
{
    const GeneralCase& c = GetParam();
    EXPECT_EQ(FormatGeneral(c.value, c.precision, c.separator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(ZeroAndSign, FormatGeneralTest, ::testing::Values(
    GeneralCase{0.0L, 15, '.', "0"},
    GeneralCase{-0.0L, 15, '.', "0"},
    GeneralCase{1.0L, 15, '.', "1"},
    GeneralCase{-1.0L, 15, '.', "-1"},
    GeneralCase{-10.0L, 8, '.', "-10"},
    GeneralCase{100.0L, 15, '.', "100"}));

INSTANTIATE_TEST_SUITE_P(TrailingZerosAndRepeatingFractions, FormatGeneralTest, ::testing::Values(
    GeneralCase{0.5L, 15, '.', "0.5"},
    GeneralCase{0.1L, 15, '.', "0.1"},
    GeneralCase{0.1L, 18, '.', "0.1"},
    GeneralCase{1.0L / 3, 15, '.', "0.333333333333333"},
    GeneralCase{2.0L / 3, 15, '.', "0.666666666666667"},
    GeneralCase{-2.0L / 3, 4, '.', "-0.6667"},
    GeneralCase{1.0L / 3, 18, '.', "0.333333333333333333"},
    // Precision is capped at 18 digits.
    GeneralCase{1.0L / 3, 30, '.', "0.333333333333333333"},
    GeneralCase{2 * 3.14159265358979323846L, 8, '.', "6.2831853"},
    GeneralCase{3.14159265358979323846L / 100, 8, '.', "0.031415927"}));

INSTANTIATE_TEST_SUITE_P(TiesRoundAwayFromZero, FormatGeneralTest, ::testing::Values(
    GeneralCase{2.5L, 1, '.', "3"},
    GeneralCase{-2.5L, 1, '.', "-3"},
    GeneralCase{0.25L, 1, '.', "0.3"},
    GeneralCase{0.125L, 2, '.', "0.13"},
    GeneralCase{-0.125L, 2, '.', "-0.13"},
    GeneralCase{1.0625L, 4, '.', "1.063"},
    GeneralCase{12344.5L, 5, '.', "12345"},
    // 2^-20 = 9.5367431640625E-7 has 14 digits; at 13 the last 5 is a tie.
    GeneralCase{0x1p-20L, 13, '.', "9.536743164063E-7"},
    // 18 digits kept of a 19-digit tie (exact in a 64-bit mantissa).
    GeneralCase{100000000000000000.5L, 18, '.', "100000000000000001"},
    // Just under a tie stays down.
    GeneralCase{2.4375L, 2, '.', "2.4"}));

INSTANTIATE_TEST_SUITE_P(PlainOrExponentBoundaries, FormatGeneralTest, ::testing::Values(
    GeneralCase{0.0001L, 15, '.', "0.0001"},
    GeneralCase{-0.0001L, 15, '.', "-0.0001"},
    GeneralCase{0.00012345L, 15, '.', "0.00012345"},
    GeneralCase{0.00001L, 15, '.', "1E-5"},
    GeneralCase{0.000099L, 15, '.', "9.9E-5"},
    // Rounds up to 0.0001 and is then written plainly.
    GeneralCase{0.000099999L, 4, '.', "0.0001"},
    GeneralCase{0.00009999L, 4, '.', "9.999E-5"},
    GeneralCase{123456.0L, 6, '.', "123456"},
    GeneralCase{999999.4L, 6, '.', "999999"},
    // Gains a seventh digit by rounding, so it no longer fits plainly.
    GeneralCase{999999.5L, 6, '.', "1E6"},
    GeneralCase{1234567.0L, 6, '.', "1.23457E6"},
    GeneralCase{123456789012345678.0L, 18, '.', "123456789012345678"},
    GeneralCase{1234567890123456789.0L, 18, '.', "1.23456789012345679E18"},
    GeneralCase{1e15L, 15, '.', "1E15"},
    GeneralCase{1e14L, 15, '.', "100000000000000"}));

INSTANTIATE_TEST_SUITE_P(ExponentForm, FormatGeneralTest, ::testing::Values(
    GeneralCase{1e20L, 15, '.', "1E20"},
    GeneralCase{1.5e20L, 15, '.', "1.5E20"},
    GeneralCase{-1.5e-7L, 15, '.', "-1.5E-7"},
    GeneralCase{9.999e25L, 3, '.', "1E26"},
    GeneralCase{1e100L, 15, '.', "1E100"},
    GeneralCase{1e-300L, 15, '.', "1E-300"},
    GeneralCase{LDBL_MAX, 5, '.', "1.1897E4932"},
    GeneralCase{-LDBL_MAX, 5, '.', "-1.1897E4932"},
    // The smallest subnormal, 2^-16445 = 3.6451995...E-4951.
    GeneralCase{std::numeric_limits<long double>::denorm_min(), 5, '.', "3.6452E-4951"}));

INSTANTIATE_TEST_SUITE_P(DecimalSeparator, FormatGeneralTest, ::testing::Values(
    GeneralCase{1.5L, 15, ',', "1,5"},
    GeneralCase{-0.25L, 15, ',', "-0,25"},
    GeneralCase{1.5e-7L, 15, ',', "1,5E-7"},
    GeneralCase{42.0L, 15, ',', "42"}));

INSTANTIATE_TEST_SUITE_P(NotFinite, FormatGeneralTest, ::testing::Values(
    GeneralCase{std::numeric_limits<long double>::quiet_NaN(), 15, '.', "NAN"},
    GeneralCase{std::numeric_limits<long double>::infinity(), 15, '.', "INF"},
    GeneralCase{-std::numeric_limits<long double>::infinity(), 15, '.', "-INF"}));

struct FixedCase {
    long double value;
    int precision;
    int decimals;
    char separator;
    const char* expected;
};

std::ostream& operator<<(std::ostream& out, const FixedCase& c)
{
    return out << "value " << static_cast<double>(c.value) << " P=" << c.precision << " D=" << c.decimals
               << " -> " << c.expected;
}

class FormatFixedTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixedTest, WritesTheExpectedText)
{
    const FixedCase& c = GetParam();
    EXPECT_EQ(FormatFixed(c.value, c.precision, c.decimals, c.separator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(PaddedDecimals, FormatFixedTest, ::testing::Values(
    FixedCase{1.0L / 3, 15, 3, '.', "0.333"},
    FixedCase{50.0L, 15, 3, '.', "50.000"},
    FixedCase{0.0L, 15, 2, '.', "0.00"},
    FixedCase{-0.0L, 15, 2, '.', "0.00"},
    FixedCase{1.5L, 15, 2, ',', "1,50"},
    FixedCase{-2.0L / 3, 15, 4, '.', "-0.6667"},
    FixedCase{0.05L, 15, 3, '.', "0.050"},
    FixedCase{7.0L, 15, 0, '.', "7"}));

INSTANTIATE_TEST_SUITE_P(RoundingAtTheLastDecimal, FormatFixedTest, ::testing::Values(
    FixedCase{0.125L, 15, 2, '.', "0.13"},
    FixedCase{-0.125L, 15, 2, '.', "-0.13"},
    FixedCase{2.5L, 15, 0, '.', "3"},
    FixedCase{0.5L, 15, 0, '.', "1"},
    FixedCase{-0.5L, 15, 0, '.', "-1"},
    FixedCase{0.006L, 15, 2, '.', "0.01"},
    FixedCase{9.996L, 15, 2, '.', "10.00"},
    // Values that round to zero lose their minus sign.
    FixedCase{-0.4L, 15, 0, '.', "0"},
    FixedCase{-0.001L, 15, 2, '.', "0.00"},
    FixedCase{0.000123L, 15, 2, '.', "0.00"}));

INSTANTIATE_TEST_SUITE_P(SignificantDigitLimit, FormatFixedTest, ::testing::Values(
    FixedCase{123.456L, 4, 3, '.', "123.500"},
    FixedCase{1234.5L, 4, 2, '.', "1235.00"},
    FixedCase{0.0123456L, 2, 6, '.', "0.012000"},
    // More integer digits than P: the general format takes over.
    FixedCase{12345.6L, 4, 2, '.', "1.235E4"},
    FixedCase{-12345.6L, 4, 2, ',', "-1,235E4"},
    // 9999.7 rounds to 10000, five digits for P = 4.
    FixedCase{9999.7L, 4, 1, '.', "1E4"},
    FixedCase{1e20L, 15, 3, '.', "1E20"}));

} // namespace
