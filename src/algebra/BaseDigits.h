#pragma once
// The pieces the three base converters share: reading hexadecimal and binary
// texts, and writing hexadecimal, binary and decimal notation.
#include <cstdint>
#include <string>

// The worth of a digit at place (0 = the last character) in base 16 or 2, as
// the nearest 32-bit integer. A place worth 2^31 or more does not fit and
// raises the invalid-operation fault.
std::int32_t PlaceValue(int place, int base);

// Hexadecimal text (code page 1252, one byte per character): 0-9, a-f and A-F
// are digits, any other character counts 0 but still takes its place. The sum
// wraps around in 32 bits, so 80000000 to ffffffff read as negative values.
std::int32_t ReadHexadecimal(const std::string& text);

// Binary text: each '1' adds its place value, any other character nothing.
// The sum wraps around in 32 bits; a '1' at place 31 or further left raises
// the invalid-operation fault.
std::int32_t ReadBinary(const std::string& text);

// Binary text without the 32-bit limit on places (a '1' far to the left makes
// a large value, never a fault), for the converter that refuses values above
// 2147483647 with a warning.
long double ReadBinaryUnbounded(const std::string& text);

// Binary notation of the integer part of value for value >= 1, "0" for zero,
// and an empty text for negative values and fractions below 1. An infinite
// value raises the overflow fault.
std::string WriteBinary(double value);

// Upper-case hexadecimal, at least 6 digits; a negative value as the 8 digits
// of its 32-bit two's complement.
std::string WriteHexadecimal(std::int32_t value);

// Signed decimal notation.
std::string WriteDecimal(std::int32_t value);

// The text with the blanks around it taken off, when everything else is a
// digit of base (16 or 2); otherwise the whole-number conversion error naming
// the text. An empty text stays empty.
std::string RequireDigits(const std::string& text, int base);

// Whether digits of base (as RequireDigits gives them) reach a place the
// 32-bit place values cannot hold: a digit other than 0 at the ninth
// hexadecimal place or further left, a 1 at the 32nd binary place or further
// left. Reading such digits raises the invalid-operation fault.
bool ReachesBeyond32BitPlaces(const std::string& digits, int base);

// The largest value the hexadecimal writing accepts from the user.
inline constexpr std::int32_t kLargestConvertible = 2147483647;
inline constexpr const char* kNumberTooLargeWarning = "Ce nombre est trop grand ";
