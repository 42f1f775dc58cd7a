// The decimal separator and the conversions between Qt texts and byte strings.
#include <QLocale>
#include <gtest/gtest.h>
#include <ostream>

#include "platform/Locale.h"

namespace {

// Compares the decimal separator with the system locale, sets it by hand, and converts texts
// between QString and bytes in UTF-8 or code page 1252. The separator outlives a single test, so
// the one that changes it puts the earlier value back.
TEST(DecimalSeparator, IsOneAsciiCharacterOfTheSystemLocale)
{
    const QString system = QLocale::system().decimalPoint();
    const char separator = DecimalSeparator();
    // The separator is a single char, so a locale whose decimal point is longer or not ASCII must
    // fall back to '.'.
    if (system.size() == 1 && system.at(0).unicode() < 0x80)
        EXPECT_EQ(QString(QLatin1Char(separator)), system);
    else
        EXPECT_EQ(separator, '.');
}

TEST(DecimalSeparator, TestsCanSetIt)
{
    const char previous = DecimalSeparator();
    SetDecimalSeparator(',');
    EXPECT_EQ(DecimalSeparator(), ',');
    SetDecimalSeparator('.');
    EXPECT_EQ(DecimalSeparator(), '.');
    SetDecimalSeparator(previous);
}

struct TextCase {
    const char* utf8;
    const char* cp1252;
};

// GoogleTest prints this text when a case fails, instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const TextCase& c) { return out << c.utf8; }

class QtTextConversion : public ::testing::TestWithParam<TextCase> {};

TEST_P(QtTextConversion, BetweenQStringAndBytes)
{
    const QString text = QString::fromUtf8(GetParam().utf8);
    EXPECT_EQ(ToCp1252(text), GetParam().cp1252);
    EXPECT_EQ(FromCp1252(GetParam().cp1252), text);
    EXPECT_EQ(ToUtf8(text), GetParam().utf8);
    EXPECT_EQ(FromUtf8(GetParam().utf8), text);
}

INSTANTIATE_TEST_SUITE_P(Texts, QtTextConversion, ::testing::Values(
    TextCase{"", ""},
    TextCase{"Y=SIN(X)", "Y=SIN(X)"},
    TextCase{"Degrés", "Degr\xE9s"},
    TextCase{"Pôlynome", "P\xF4lynome"},
    TextCase{"x² € œ", "x\xB2 \x80 \x9C"}));

TEST(QtTextConversion, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    // One question mark per character: pi takes two bytes in UTF-8.
    EXPECT_EQ(ToCp1252(QString::fromUtf8("a\u03C0b")), "a?b");
}

} // namespace
