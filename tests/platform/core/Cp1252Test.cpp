// Code page 1252 against UTF-8: every byte survives the round trip, the
// characters French texts use land on their code-page bytes, and broken or
// foreign input becomes '?' instead of crashing.
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string>

#include "platform/Cp1252.h"

namespace {

TEST(Cp1252, EveryByteSurvivesARoundTripThroughUtf8)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
}

TEST(Cp1252, EveryByteGetsItsOwnCharacter)
{
    std::set<std::string> seen;
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        const std::string utf8 = Cp1252ToUtf8(one);
        EXPECT_TRUE(seen.insert(utf8).second) << "byte " << b;
        EXPECT_EQ(Utf8ToCp1252(utf8), one) << "byte " << b;
    }
}

struct Mapping {
    unsigned char byte;
    const char* utf8;
};

std::ostream& operator<<(std::ostream& out, const Mapping& m) { return out << "byte " << int(m.byte); }

class Cp1252Mapping : public ::testing::TestWithParam<Mapping> {};

TEST_P(Cp1252Mapping, BothWays)
{
    const std::string byte(1, static_cast<char>(GetParam().byte));
    EXPECT_EQ(Cp1252ToUtf8(byte), GetParam().utf8);
    EXPECT_EQ(Utf8ToCp1252(GetParam().utf8), byte);
}

INSTANTIATE_TEST_SUITE_P(KnownCharacters, Cp1252Mapping, ::testing::Values(
    Mapping{'A', "A"},
    Mapping{0x80, "\u20AC"},   // euro sign
    Mapping{0x8C, "\u0152"},   // OE ligature
    Mapping{0x9C, "\u0153"},   // oe ligature
    Mapping{0x92, "\u2019"},   // right single quote
    Mapping{0x96, "\u2013"},   // en dash
    Mapping{0x9F, "\u0178"},   // Y with diaeresis
    Mapping{0xA0, "\u00A0"},
    Mapping{0xB2, "\u00B2"},   // superscript two
    Mapping{0xE9, "\u00E9"},   // e acute
    Mapping{0xC9, "\u00C9"},
    Mapping{0xE7, "\u00E7"},
    Mapping{0xFF, "\u00FF"},
    // Unassigned bytes keep a code point of their own.
    Mapping{0x81, "\xC2\x81"},
    Mapping{0x8D, "\xC2\x8D"},
    Mapping{0x8F, "\xC2\x8F"},
    Mapping{0x90, "\xC2\x90"},
    Mapping{0x9D, "\xC2\x9D"}));

struct Foreign {
    const char* utf8;
    const char* expected;
};

std::ostream& operator<<(std::ostream& out, const Foreign& f) { return out << "expected " << f.expected; }

class Utf8ToCp1252Replaces : public ::testing::TestWithParam<Foreign> {};

TEST_P(Utf8ToCp1252Replaces, WithQuestionMarks)
{
    EXPECT_EQ(Utf8ToCp1252(GetParam().utf8), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(ForeignAndBroken, Utf8ToCp1252Replaces, ::testing::Values(
    Foreign{"x\u4E2Dy", "x?y"},          // no place in the code page
    Foreign{"\U0001F600", "?"},           // four-byte sequence
    Foreign{"\u0080", "?"},               // a C1 control the code page uses for the euro
    Foreign{"\xFF", "?"},
    Foreign{"\xC3", "?"},                 // cut short at the end
    Foreign{"a\xE2\x82", "a??"},
    Foreign{"\xC3(", "?("},               // continuation byte missing
    Foreign{"\xC0\xAF", "??"},            // overlong
    Foreign{"\xED\xA0\x80", "???"},       // surrogate
    Foreign{"\x80z", "?z"}));             // stray continuation byte

} // namespace
