#pragma once
// The two ways a typed number is read back.
#include <cstdint>
#include <stdexcept>
#include <string>

// Raised by the locale-aware readers for a text that is not a number; what()
// is the French message of the top-level error report.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The plain reader: "." as decimal point whatever the locale; never throws.
// A comma where the point would stand counts as the point ("1,5" is 1.5);
// any other malformed text gives the value of its longest valid beginning.
long double ReadPlainNumber(const std::string& text);

// The strict reading of a box where the student types a number: the point or
// the comma as decimal separator, blanks around allowed, an empty text (or
// blanks alone) is 0; anything else that is not wholly a number throws the
// float conversion error naming the text, as does a number beyond the range.
long double ReadWholeNumber(const std::string& text);

// The locale-aware readers: throw ConversionError on anything not a number.
long double ReadLocaleFloat(const std::string& text, char decimalSeparator);
std::int32_t ReadLocaleInteger(const std::string& text);
