#include "platform/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// The old formats never wrote more than 18 significant digits of an extended.
constexpr int kMaxPrecision = 18;
constexpr int kMaxDecimals = 18;
// Digits printed on a first look beyond the last one kept. Printing rounds
// to nearest on a finer grid than the one the format rounds on, so it keeps
// a value on its side of every midpoint of that grid, or lands on the
// midpoint: the digits then look like a tie ("5" and zeros after the last
// kept digit) and the value is printed again exactly. Two more digits are
// enough; a table of values formats some forty thousand numbers at a time,
// and the printing of each digit is most of their cost.
constexpr int kFirstLookExtraDigits = 2;
constexpr int kFirstLookDigits = kMaxPrecision + kFirstLookExtraDigits;
// The fewest digits of an exact printing: a comfortable margin over the 20
// that a 64-bit mantissa times a small power of two needs.
constexpr int kLeastExactDigits = 72;

// A non-negative value as significant digits d1 d2 ... times 10^exponent, with
// the decimal point after d1. Empty digits mean zero.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// How many digits the exact decimal expansion of a long double can have: a
// 64-bit mantissa times 2^k has about 0.302 k digits when k is large, and
// m * 5^n digits (about 20 + 0.699 n) when it is divided by 2^n.
int ExactDigitCount(long double magnitude)
{
    const int k = std::ilogb(magnitude);
    const double count = k >= 63 ? k * 0.30103 + 4 : 22 + (63 - k) * 0.69898;
    return std::clamp(static_cast<int>(count), kLeastExactDigits, 11800);
}

// glibc prints the exact binary value's digits, rounding only at the last one
// printed; the radix character follows the C locale, so it is skipped rather
// than expected.
Decimal Expand(long double magnitude, int digitCount)
{
    std::vector<char> buffer(static_cast<size_t>(digitCount) + 32);
    std::snprintf(buffer.data(), buffer.size(), "%.*Le", digitCount, magnitude);
    Decimal result;
    const char* p = buffer.data();
    for (; *p != '\0' && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            result.digits += *p;
    if (*p == 'e')
        result.exponent = std::atoi(p + 1);
    return result;
}

bool LooksLikeTie(const Decimal& d, int keep)
{
    if (keep < 0 || keep >= static_cast<int>(d.digits.size()) || d.digits[keep] != '5')
        return false;
    return std::all_of(d.digits.begin() + keep + 1, d.digits.end(), [](char c) { return c == '0'; });
}

void StripTrailingZeros(Decimal& d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

// Keeps `keep` significant digits (zero or fewer: rounds at a place before the
// first digit), a 5 rounding away from zero.
Decimal RoundToDigits(Decimal d, int keep)
{
    if (keep >= static_cast<int>(d.digits.size())) {
        StripTrailingZeros(d);
        return d;
    }
    if (keep < 0)
        return {};
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    StripTrailingZeros(d);
    return d;
}

// The magnitude rounded where keepFor(exponent) says, from digits that are
// exact wherever the rounding decision depends on them.
template <class KeepFor>
Decimal RoundedMagnitude(long double magnitude, KeepFor keepFor)
{
    if (magnitude == 0)
        return {};
    Decimal d = Expand(magnitude, kFirstLookDigits);
    if (LooksLikeTie(d, keepFor(d.exponent)))
        d = Expand(magnitude, ExactDigitCount(magnitude));
    return RoundToDigits(d, keepFor(d.exponent));
}

std::string NonFinite(long double value)
{
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// Digit i of the rounded value, zero beyond the kept ones.
char DigitAt(const Decimal& d, int i)
{
    return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
}

std::string PlainDigits(const Decimal& d, char separator)
{
    std::string text;
    if (d.exponent < 0) {
        text = "0";
        text += separator;
        text.append(static_cast<size_t>(-d.exponent - 1), '0');
        text += d.digits;
        return text;
    }
    for (int i = 0; i <= d.exponent; ++i)
        text += DigitAt(d, i);
    if (static_cast<int>(d.digits.size()) > d.exponent + 1) {
        text += separator;
        text.append(d.digits, static_cast<size_t>(d.exponent) + 1);
    }
    return text;
}

std::string ExponentDigits(const Decimal& d, char separator)
{
    std::string text(1, d.digits[0]);
    if (d.digits.size() > 1) {
        text += separator;
        text.append(d.digits, 1);
    }
    text += 'E';
    text += std::to_string(d.exponent);
    return text;
}

} // namespace

std::string FormatGeneral(long double value, int precision, char decimalSeparator)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    const int p = std::clamp(precision, 1, kMaxPrecision);
    const Decimal d = RoundedMagnitude(std::fabs(value), [p](int) { return p; });
    if (d.digits.empty())
        return "0";
    // Judged on the rounded value: 0.000099996 at P = 4 is written 0.0001.
    const bool plain = d.exponent >= -4 && d.exponent < p;
    const std::string body = plain ? PlainDigits(d, decimalSeparator) : ExponentDigits(d, decimalSeparator);
    return value < 0 ? "-" + body : body;
}

std::string FormatFixed(long double value, int precision, int decimals, char decimalSeparator)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    const int p = std::clamp(precision, 1, kMaxPrecision);
    const int places = std::clamp(decimals, 0, kMaxDecimals);
    // Rounded at whichever comes first: the P-th significant digit or the
    // last decimal.
    const Decimal d = RoundedMagnitude(std::fabs(value),
        [p, places](int exponent) { return std::min(p, exponent + 1 + places); });
    if (!d.digits.empty() && d.exponent >= p)
        return FormatGeneral(value, p, decimalSeparator);

    std::string text;
    if (d.digits.empty() || d.exponent < 0) {
        text = "0";
    } else {
        for (int i = 0; i <= d.exponent; ++i)
            text += DigitAt(d, i);
    }
    if (places > 0) {
        text += decimalSeparator;
        const int first = d.digits.empty() ? 0 : d.exponent + 1;
        for (int i = 0; i < places; ++i)
            text += d.digits.empty() ? '0' : DigitAt(d, first + i);
    }
    const bool roundsToZero = d.digits.empty();
    return value < 0 && !roundsToZero ? "-" + text : text;
}
