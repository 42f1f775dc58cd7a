#pragma once
// Conversion of a number literal's text to extended precision, with '.' as the
// decimal point whatever the user's locale.
#include <cstddef>
#include <string_view>

namespace engine {

struct LiteralConversion {
    bool Ok = false;
    long double Value = 0.0L;
    // When !Ok: index (0-based, in the text given) of the character where the
    // conversion failed.
    std::size_t FailIndex = 0;
};

// text: digits with at most one '.', optionally followed by 'E', a sign and
// digits. An exponent mark without a digit fails just after the mark (or its
// sign). A value beyond the extended range fails at index 0: the caller reports
// it like any other malformed literal rather than letting an infinity loose in
// the arithmetic. A value below the range underflows quietly towards zero.
LiteralConversion ConvertNumberText(std::string_view text);

}  // namespace engine
