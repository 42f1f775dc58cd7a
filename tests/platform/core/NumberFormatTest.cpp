// The two number formats. Every expected text is worked out by hand from the
// rounding rules (a 5 rounds away from zero) and the notation rules; values are
// chosen exactly representable in binary when a tie is meant, so the tie is real.
#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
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

// The formats print only a few digits beyond the last one kept, and print
// again exactly when those look like a tie. Compared here, digit for digit,
// with the exact decimal value rounded by hand (a 5 away from zero), on
// values built to sit on, or a hair off, a tie at every precision, and on
// values spread over the whole range.
struct Digits {
    std::string digits;  // significant, no trailing zeros; empty for zero
    int exponent = 0;
};

// The exact value's digits, rounded at `keep` significant digits: 600 digits
// are exact for every value here (none below 2^-800).
Digits ExactlyRounded(long double magnitude, int keep)
{
    std::vector<char> buffer(700);
    std::snprintf(buffer.data(), buffer.size(), "%.600Le", magnitude);
    std::string all;
    const char* p = buffer.data();
    for (; *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            all += *p;
    Digits d{all.substr(0, std::size_t(keep)), std::atoi(p + 1)};
    if (all[std::size_t(keep)] >= '5') {
        int i = keep - 1;
        while (i >= 0 && d.digits[std::size_t(i)] == '9')
            d.digits[std::size_t(i--)] = '0';
        if (i >= 0) {
            ++d.digits[std::size_t(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// The digits a general-format text shows, read back.
Digits Shown(const std::string& text)
{
    std::string mantissa = text;
    int exponent = 0;
    if (const auto e = text.find('E'); e != std::string::npos) {
        mantissa = text.substr(0, e);
        exponent = std::stoi(text.substr(e + 1));
    }
    if (!mantissa.empty() && mantissa[0] == '-')
        mantissa.erase(0, 1);
    const auto point = mantissa.find('.');
    const int integerDigits = int(point == std::string::npos ? mantissa.size() : point);
    std::string digits;
    for (char c : mantissa)
        if (c != '.')
            digits += c;
    int leadingZeros = 0;
    while (leadingZeros < int(digits.size()) && digits[std::size_t(leadingZeros)] == '0')
        ++leadingZeros;
    Digits d{digits.substr(std::size_t(leadingZeros)), exponent + integerDigits - 1 - leadingZeros};
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.exponent = 0;
    return d;
}

TEST(FormatGeneralDigits, AreTheExactValueRoundedAtEveryPrecision)
{
    std::vector<long double> values;
    // Ties and near-ties: k + 1/2 at a scale of a power of ten, exact in
    // binary for small k, and the neighbours one unit of the last place away.
    for (int scale = -6; scale <= 17; ++scale)
        for (long double k : {0.5L, 1.5L, 12.5L, 999.5L, 123456.5L, 2.25L, 0.125L, 9.9999995L}) {
            const long double v = k * std::pow(10.0L, static_cast<long double>(scale));
            values.push_back(v);
            values.push_back(std::nextafter(v, 0.0L));
            values.push_back(std::nextafter(v, LDBL_MAX));
        }
    // Integers, as the x column of a table shows them, and their halves.
    for (long double n = 1; n < 5e18L; n = n * 3 + 1) {
        values.push_back(n);
        values.push_back(n + 0.5L);
    }
    // A spread over the range: mantissas from a fixed generator.
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < 4000; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        const long double mantissa = 1.0L + static_cast<long double>(state >> 11) / 9007199254740992.0L;
        values.push_back(std::ldexp(mantissa, int(state % 400) - 200));
        values.push_back(std::sin(static_cast<long double>(i)));
        values.push_back(1.0L / (i + 1));
    }
    int compared = 0;
    for (const long double v : values)
        for (int precision : {1, 6, 10, 15, 18}) {
            const Digits shown = Shown(FormatGeneral(v, precision, '.'));
            const Digits exact = ExactlyRounded(std::fabs(v), precision);
            ASSERT_EQ(shown.digits, exact.digits) << FormatGeneral(v, 18, '.') << " P=" << precision;
            ASSERT_EQ(shown.exponent, exact.exponent) << FormatGeneral(v, 18, '.') << " P=" << precision;
            ++compared;
        }
    EXPECT_GT(compared, 50000);
}

} // namespace
