#include "engine/NumberLiteral.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <stdlib.h>

namespace engine {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// strtold follows the process locale (a comma in French); the "C" locale object
// is made once and kept for the life of the process.
locale_t ClassicLocale()
{
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return classic;
}

// Where the exponent, if any, lacks its digits; npos when the text is whole.
std::size_t FindMissingExponentDigit(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (IsDigit(text[i]) || text[i] == '.')) ++i;
    if (i == text.size()) return std::string_view::npos;
    ++i;  // the exponent mark
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i < text.size() && IsDigit(text[i])) return std::string_view::npos;
    return i;
}

}  // namespace

LiteralConversion ConvertNumberText(std::string_view text)
{
    LiteralConversion result;
    const std::size_t missing = FindMissingExponentDigit(text);
    if (missing != std::string_view::npos) {
        result.FailIndex = missing;
        return result;
    }
    // A leading '.' gets a '0' in front; the literal is at most 80 characters.
    char buffer[96];
    std::size_t length = 0;
    if (!text.empty() && text.front() == '.') buffer[length++] = '0';
    for (char c : text.substr(0, sizeof buffer - 2)) buffer[length++] = c;
    buffer[length] = '\0';

    char* end = nullptr;
    const long double value = strtold_l(buffer, &end, ClassicLocale());
    if (end != buffer + length || std::isinf(value)) {
        result.FailIndex = 0;
        return result;
    }
    result.Ok = true;
    result.Value = value;
    return result;
}

}  // namespace engine
