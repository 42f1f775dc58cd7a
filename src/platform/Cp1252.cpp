/*
 * Converts text between UTF-8 and code page 1252 one character at a time, with a code point as the
 * middle step. Towards the code page, DecodeUtf8 feeds ByteOf; the other way, CodePointOf feeds
 * AppendUtf8. Both directions share one table and keep no state between calls.
 */
#include "platform/Cp1252.h"

#include <array>
#include <cstdint>
#include <optional>

namespace {

// Bytes 0x80 to 0x9F; the others stand for the code point of the same value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t CodePointOf(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : char32_t{byte};
}

// The table is searched backwards: U+20AC sits at index 0 and gives 0x80. U+0080 itself is not in
// the table, so it gives nothing.
std::optional<unsigned char> ByteOf(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<unsigned char>(codePoint);
    for (size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == codePoint)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

// For U+20AC the last branch writes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Every code point of the table lies below U+10000.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[pos]; on a malformed one, consumes a
// single byte and gives nothing.
std::optional<char32_t> DecodeUtf8(std::string_view text, size_t& pos)
{
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80)
        return lead;
    int continuation = 0;
    char32_t c = 0;
    // The least value that needs this length; a smaller result is an overlong form, refused below.
    char32_t smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuation = 1;
        c = lead & 0x1F;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuation = 2;
        c = lead & 0x0F;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuation = 3;
        c = lead & 0x07;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // pos already stands past the lead byte, so a sequence cut off by the end of the text costs
    // that one byte.
    if (pos + continuation > text.size())
        return std::nullopt;
    for (int i = 0; i < continuation; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    // E0 80 80 decodes to 0, below 0x800, and is refused; so are the surrogates.
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    // Moved only on success: after a failure the following bytes are each decoded afresh.
    pos += continuation;
    return c;
}

} // namespace

std::string Utf8ToCp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        const std::optional<char32_t> c = DecodeUtf8(utf8, pos);
        const std::optional<unsigned char> byte = c ? ByteOf(*c) : std::nullopt;
        out += byte ? static_cast<char>(*byte) : '?';
    }
    return out;
}

std::string Cp1252ToUtf8(std::string_view cp1252)
{
    std::string out;
    // Just a first guess: the euro sign takes three bytes, and the string grows if need be.
    out.reserve(cp1252.size() * 2);
    for (char byte : cp1252)
        AppendUtf8(out, CodePointOf(static_cast<unsigned char>(byte)));
    return out;
}
