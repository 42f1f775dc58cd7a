/*
 * Turns digit texts into numbers and back for the converter windows. Reading goes from the last
 * character to the first, counting places from 0 and adding each digit times its place value,
 * which comes from a rounded exponential. RequireDigits and ReachesBeyond32BitPlaces are meant to
 * run before the readers: the first refuses foreign characters by exception, the second finds
 * digits that would make PlaceValue fault.
 */
#include "algebra/BaseDigits.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/ArithmeticFault.h"
#include "platform/FloatFaults.h"
#include "platform/NumberReaders.h"

namespace {

int HexDigitValue(char character)
{
    if (character >= '0' && character <= '9')
        return character - '0';
    if (character >= 'a' && character <= 'f')
        return character - 'a' + 10;
    if (character >= 'A' && character <= 'F')
        return character - 'A' + 10;
    return 0;
}

// The exponential of a logarithm is only close to the whole power, so both users round the result.
long double UnroundedPlaceValue(int place, int base)
{
    return std::exp(static_cast<long double>(place) * std::log(static_cast<long double>(base)));
}

}  // namespace

std::int32_t PlaceValue(int place, int base)
{
    return RoundToInt32(UnroundedPlaceValue(place, base));
}

std::string RequireDigits(const std::string& text, int base)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    const auto last = text.find_last_not_of(" \t");
    std::string digits = text.substr(first, last - first + 1);
    for (const char c : digits) {
        // The cast matters: isxdigit is undefined for negative values, which accented characters
        // have where char is signed.
        const bool digit = base == 2 ? (c == '0' || c == '1') : std::isxdigit(static_cast<unsigned char>(c)) != 0;
        if (!digit)
            throw ConversionError("'" + text + "' n'est pas une valeur entière correcte");
    }
    return digits;
}

bool ReachesBeyond32BitPlaces(const std::string& digits, int base)
{
    const std::size_t firstTooFar = base == 2 ? 31 : 8;
    if (digits.size() <= firstTooFar)
        return false;
    // Keeps only the digits left of the last 31 or 8; zeros there do no harm. Hexadecimal
    // 100000000 leaves "1" and is too far, 000000001 leaves "0" and is not.
    const std::string tooFar = digits.substr(0, digits.size() - firstTooFar);
    return base == 2 ? tooFar.find('1') != std::string::npos : tooFar.find_first_not_of('0') != std::string::npos;
}

std::int32_t ReadHexadecimal(const std::string& text)
{
    // Unsigned, because its overflow wraps by definition; ffffffff sums to 4294967295 and is
    // returned as -1.
    std::uint32_t sum = 0;
    int place = 0;
    for (auto character = text.rbegin(); character != text.rend(); ++character, ++place) {
        // A '0' adds nothing, so it needs no place value: leading zeros never
        // push a number past the 32-bit places.
        if (*character == '0')
            continue;
        const auto worth = static_cast<std::uint32_t>(PlaceValue(place, 16));
        sum += static_cast<std::uint32_t>(HexDigitValue(*character)) * worth;
    }
    return static_cast<std::int32_t>(sum);
}

std::int32_t ReadBinary(const std::string& text)
{
    std::uint32_t sum = 0;
    int place = 0;
    for (auto character = text.rbegin(); character != text.rend(); ++character, ++place)
        if (*character == '1')
            sum += static_cast<std::uint32_t>(PlaceValue(place, 2));
    return static_cast<std::int32_t>(sum);
}

long double ReadBinaryUnbounded(const std::string& text)
{
    long double sum = 0.0L;
    int place = 0;
    for (auto character = text.rbegin(); character != text.rend(); ++character, ++place)
        if (*character == '1')
            sum += std::nearbyint(UnroundedPlaceValue(place, 2));
    return sum;
}

std::string WriteBinary(double value)
{
    // Halving infinity gives infinity again, so the loop below would never end.
    if (std::isinf(value))
        ThrowOverflowFault();
    if (value == 0.0)
        return "0";
    std::string digits;
    double v = value;
    while (v > 1.0) {
        // Halving a whole number leaves a fraction exactly when it was odd, and that gives the
        // digit. For 6: 3 gives 0, 1.5 gives 1, 0.5 gives 1, which reversed is 110.
        v = std::trunc(v) * 0.5;
        digits += v != std::trunc(v) ? '1' : '0';
    }
    // Powers of two halve down to exactly 1 and stop before their leading digit is written: 4 has
    // given 0, 0 and still needs its 1.
    if (v == 1.0)
        digits += '1';
    std::reverse(digits.begin(), digits.end());
    return digits;
}

std::string WriteHexadecimal(std::int32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%06X", static_cast<unsigned>(static_cast<std::uint32_t>(value)));
    return buffer;
}

std::string WriteDecimal(std::int32_t value)
{
    return std::to_string(value);
}
