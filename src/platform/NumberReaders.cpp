#include "platform/NumberReaders.h"

#include <algorithm>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The students' texts are read the same way whatever locale the process runs
// in: the number is rewritten with '.' and handed to strtold in the C locale.
long double ReadCNumber(const std::string& normalized)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return strtold_l(normalized.c_str(), nullptr, cLocale);
}

// Scans sign, digits, fraction and exponent from text[pos]; appends the part
// that forms a valid number to `normalized` (with '.' as the point) and
// returns the position after it. A fraction separator is accepted when it is
// one of `separators`.
struct Scan {
    std::string normalized;
    size_t end = 0;
    int mantissaDigits = 0;
};

Scan ScanNumber(const std::string& text, size_t pos, const std::string& separators)
{
    Scan scan;
    size_t i = pos;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        scan.normalized += text[i++];
    for (; i < text.size() && IsDigit(text[i]); ++i, ++scan.mantissaDigits)
        scan.normalized += text[i];
    if (i < text.size() && separators.find(text[i]) != std::string::npos) {
        ++i;
        scan.normalized += '.';
        for (; i < text.size() && IsDigit(text[i]); ++i, ++scan.mantissaDigits)
            scan.normalized += text[i];
    }
    scan.end = i;
    if (scan.mantissaDigits == 0)
        return scan;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            exponent += text[j++];
        const size_t digitsStart = j;
        for (; j < text.size() && IsDigit(text[j]); ++j)
            exponent += text[j];
        if (j > digitsStart) {
            scan.normalized += exponent;
            scan.end = j;
        }
    }
    return scan;
}

size_t SkipBlanks(const std::string& text, size_t pos)
{
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    return pos;
}

std::string Quoted(const std::string& text, const char* what)
{
    return "'" + text + "' " + what;
}

[[noreturn]] void RefuseFloat(const std::string& text)
{
    throw ConversionError(Quoted(text, "n'est pas une valeur flottante correcte"));
}

[[noreturn]] void RefuseInteger(const std::string& text)
{
    throw ConversionError(Quoted(text, "n'est pas une valeur entière correcte"));
}

} // namespace

long double ReadPlainNumber(const std::string& text)
{
    const Scan scan = ScanNumber(text, SkipBlanks(text, 0), ".,");
    if (scan.mantissaDigits == 0)
        return 0.0L;
    const long double value = ReadCNumber(scan.normalized);
    // A number beyond the extended range must not bring an infinity into the
    // program: it reads as the largest value of its sign.
    if (std::isinf(value))
        return std::copysign(LDBL_MAX, value);
    return value;
}

long double ReadWholeNumber(const std::string& text)
{
    const size_t start = SkipBlanks(text, 0);
    if (start == text.size())
        return 0.0L;
    const Scan scan = ScanNumber(text, start, ".,");
    if (scan.mantissaDigits == 0 || SkipBlanks(text, scan.end) != text.size())
        RefuseFloat(text);
    const long double value = ReadCNumber(scan.normalized);
    if (std::isinf(value))
        RefuseFloat(text);
    return value;
}

long double ReadLocaleFloat(const std::string& text, char decimalSeparator)
{
    const size_t start = SkipBlanks(text, 0);
    const Scan scan = ScanNumber(text, start, std::string(1, decimalSeparator));
    if (scan.mantissaDigits == 0 || SkipBlanks(text, scan.end) != text.size())
        RefuseFloat(text);
    const long double value = ReadCNumber(scan.normalized);
    if (std::isinf(value))
        RefuseFloat(text);
    return value;
}

std::int32_t ReadLocaleInteger(const std::string& text)
{
    size_t i = SkipBlanks(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const size_t digitsStart = i;
    // Accumulated as a magnitude with a ceiling just past the 32-bit range, so
    // a long run of digits cannot overflow the accumulator.
    constexpr std::int64_t kCeiling = std::int64_t{1} << 32;
    std::int64_t magnitude = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i)
        magnitude = std::min(kCeiling, magnitude * 10 + (text[i] - '0'));
    if (i == digitsStart || SkipBlanks(text, i) != text.size())
        RefuseInteger(text);
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        RefuseInteger(text);
    return static_cast<std::int32_t>(value);
}
