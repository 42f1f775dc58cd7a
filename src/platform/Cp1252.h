#pragma once
// Code page 1252: the 8-bit encoding of expression texts and equation files.
#include <string>
#include <string_view>

// UTF-8 text to code page 1252, one byte per character; a character the code
// page has no place for becomes '?', and so does each byte of a malformed
// UTF-8 sequence.
std::string Utf8ToCp1252(std::string_view utf8);
// Code page 1252 bytes to UTF-8. The five unassigned bytes 0x81, 0x8D, 0x8F,
// 0x90 and 0x9D become U+0081, U+008D, U+008F, U+0090 and U+009D (and back),
// so every byte of a file survives a round trip.
std::string Cp1252ToUtf8(std::string_view cp1252);
