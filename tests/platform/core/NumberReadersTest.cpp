// The plain reader (never complains, reads what it can) and the locale-aware
// readers (refuse anything that is not a whole number text).
#include <cfloat>
#include <clocale>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "platform/NumberReaders.h"

namespace {

// Tables of texts run through four number readers, which differ in how much they forgive.
// ReadPlainNumber takes the longest valid beginning and falls back to 0. ReadLocaleFloat,
// ReadWholeNumber and ReadLocaleInteger must consume the whole text apart from surrounding blanks,
// or throw a ConversionError that quotes it. The accepting suites compare values exactly, and the
// refusing ones compare the full message.
struct PlainCase {
    const char* text;
    long double expected;
};

// The quotes make empty and blank texts visible in a failure report.
std::ostream& operator<<(std::ostream& out, const PlainCase& c) { return out << '"' << c.text << '"'; }

class ReadPlainNumberTest : public ::testing::TestWithParam<PlainCase> {};

// The comparison has no tolerance: "0.1" must give the very long double that the compiler makes of
// 0.1L, so a reader that went through double would fail.
TEST_P(ReadPlainNumberTest, ReadsTheValue)
{
    const PlainCase& c = GetParam();
    EXPECT_EQ(ReadPlainNumber(c.text), c.expected);
}

INSTANTIATE_TEST_SUITE_P(CompleteNumbers, ReadPlainNumberTest, ::testing::Values(
    PlainCase{"12", 12.0L},
    PlainCase{"-3.5", -3.5L},
    PlainCase{"+2", 2.0L},
    PlainCase{"0.1", 0.1L},
    PlainCase{"1.5e3", 1500.0L},
    PlainCase{"1.5E-2", 0.015L},
    PlainCase{"2E+3", 2000.0L},
    PlainCase{".5", 0.5L},
    PlainCase{"5.", 5.0L},
    PlainCase{"   -7.25", -7.25L},
    PlainCase{"\t8", 8.0L},
    PlainCase{"3.14159265358979323846", 3.14159265358979323846L}));

// Comma and point are equal here, and the first one met is the decimal mark. A second one of
// either kind ends the number, so "1,5,3" and "1.5,3" both stop at 1.5.
INSTANTIATE_TEST_SUITE_P(CommaAsPoint, ReadPlainNumberTest, ::testing::Values(
    PlainCase{"1,5", 1.5L},
    PlainCase{"-0,25", -0.25L},
    PlainCase{"1,5e2", 150.0L},
    PlainCase{"1,5,3", 1.5L},
    PlainCase{"1.5,3", 1.5L}));

// An exponent counts only once it has a digit: "1e+" falls back to 1, while "2E+3x" keeps its
// exponent and gives 2000. With no digit at all, as in "-" or "--1", the result is 0.
INSTANTIATE_TEST_SUITE_P(LongestValidBeginning, ReadPlainNumberTest, ::testing::Values(
    PlainCase{"", 0.0L},
    PlainCase{"   ", 0.0L},
    PlainCase{"-", 0.0L},
    PlainCase{"+", 0.0L},
    PlainCase{".", 0.0L},
    PlainCase{"abc", 0.0L},
    PlainCase{"12abc", 12.0L},
    PlainCase{"1e", 1.0L},
    PlainCase{"1e+", 1.0L},
    PlainCase{"1e-x", 1.0L},
    PlainCase{"2E+3x", 2000.0L},
    PlainCase{"1.5.3", 1.5L},
    PlainCase{"1 2", 1.0L},
    PlainCase{"4-", 4.0L},
    PlainCase{"--1", 0.0L}));

// Too large a number is held at the largest finite value with its sign, never infinity; too small
// a one becomes 0.
INSTANTIATE_TEST_SUITE_P(BeyondTheRange, ReadPlainNumberTest, ::testing::Values(
    PlainCase{"1e5000", LDBL_MAX},
    PlainCase{"-1e5000", -LDBL_MAX},
    PlainCase{"1e-5000", 0.0L}));

TEST(ReadPlainNumber, IgnoresTheProcessLocale)
{
    // A French locale, when the machine has one, must not change the point.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // When the locale is not installed, setlocale returns null and changes nothing, so the test
    // still runs, under the previous locale.
    const bool french = std::setlocale(LC_ALL, "fr_FR.UTF-8") != nullptr;
    const long double value = ReadPlainNumber("2.75");
    // Restored before the expectation, so that the locale change does not reach other tests. The
    // name was copied into a std::string because a later setlocale call may overwrite the text it
    // returned.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(value, 2.75L) << (french ? "under fr_FR" : "no French locale installed");
}

struct LocaleFloatCase {
    const char* text;
    char separator;
    long double expected;
};

std::ostream& operator<<(std::ostream& out, const LocaleFloatCase& c)
{
    return out << '"' << c.text << "\" sep '" << c.separator << "'";
}

class ReadLocaleFloatAccepts : public ::testing::TestWithParam<LocaleFloatCase> {};

TEST_P(ReadLocaleFloatAccepts, ReadsTheValue)
{
    const LocaleFloatCase& c = GetParam();
    EXPECT_EQ(ReadLocaleFloat(c.text, c.separator), c.expected);
}

// The separator is the one passed in, and blanks are allowed on both sides. Digits may be absent
// before or after the separator, but not both. Underflow is accepted as 0, although overflow is
// refused in the suite below.
INSTANTIATE_TEST_SUITE_P(Numbers, ReadLocaleFloatAccepts, ::testing::Values(
    LocaleFloatCase{"1,5", ',', 1.5L},
    LocaleFloatCase{"1.5", '.', 1.5L},
    LocaleFloatCase{"-2,5E2", ',', -250.0L},
    LocaleFloatCase{"+4", ',', 4.0L},
    LocaleFloatCase{"  3,25  ", ',', 3.25L},
    LocaleFloatCase{",5", ',', 0.5L},
    LocaleFloatCase{"5,", ',', 5.0L},
    LocaleFloatCase{"1e-3", '.', 0.001L},
    LocaleFloatCase{"0,1", ',', 0.1L},
    LocaleFloatCase{"1e-5000", '.', 0.0L}));

struct RefusedCase {
    const char* text;
    char separator;
};

std::ostream& operator<<(std::ostream& out, const RefusedCase& c)
{
    return out << '"' << c.text << "\" sep '" << c.separator << "'";
}

class ReadLocaleFloatRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ReadLocaleFloatRefuses, WithTheFrenchMessageNamingTheText)
{
    const RefusedCase& c = GetParam();
    try {
        ReadLocaleFloat(c.text, c.separator);
        // Records a failure without throwing, so a text that was wrongly accepted does not reach
        // the message check.
        ADD_FAILURE() << "accepted";
    } catch (const ConversionError& error) {
        // The message repeats the text as given, blanks included: for "   " the three blanks stand
        // between the quotes.
        EXPECT_EQ(std::string(error.what()), "'" + std::string(c.text) + "' n'est pas une valeur flottante correcte");
    }
}

// Only the given separator is a decimal mark, so "1.5" is refused with ',' and "1,5" with '.'.
// Unlike the plain reader, this one refuses an unfinished exponent such as "1e" and an overflow
// such as "1e5000", rather than shortening or limiting them.
INSTANTIATE_TEST_SUITE_P(NotNumbers, ReadLocaleFloatRefuses, ::testing::Values(
    RefusedCase{"", ','},
    RefusedCase{"   ", ','},
    RefusedCase{"abc", ','},
    RefusedCase{"1.5", ','},
    RefusedCase{"1,5", '.'},
    RefusedCase{"1,5x", ','},
    RefusedCase{"1e", '.'},
    RefusedCase{"1e+", '.'},
    RefusedCase{"-", '.'},
    RefusedCase{",", ','},
    RefusedCase{"1 2", '.'},
    RefusedCase{"inf", '.'},
    RefusedCase{"nan", '.'},
    RefusedCase{"1e5000", '.'},
    RefusedCase{"-1e5000", '.'},
    RefusedCase{"é", '.'}));

// The boxes where the student types a number: wholly a number, point or
// comma, blanks around; an empty box is 0; anything else is refused by name.
struct WholeCase {
    const char* text;
    long double expected;
};

std::ostream& operator<<(std::ostream& out, const WholeCase& c) { return out << '"' << c.text << '"'; }

class ReadWholeNumberAccepts : public ::testing::TestWithParam<WholeCase> {};

TEST_P(ReadWholeNumberAccepts, ReadsTheValue) { EXPECT_EQ(ReadWholeNumber(GetParam().text), GetParam().expected); }

// Empty and blank texts give 0 here, where ReadLocaleFloat refuses them. 1E4932 is just under
// LDBL_MAX, about 1.19E4932, so it tests that large finite values still pass.
INSTANTIATE_TEST_SUITE_P(Numbers, ReadWholeNumberAccepts, ::testing::Values(
    WholeCase{"", 0.0L},
    WholeCase{" \t ", 0.0L},
    WholeCase{"-4,5", -4.5L},
    WholeCase{"  2.25\t", 2.25L},
    WholeCase{"+1e3", 1000.0L},
    WholeCase{",5", 0.5L},
    WholeCase{"7.", 7.0L},
    WholeCase{"1E4932", 1E4932L}));

class ReadWholeNumberRefuses : public ::testing::TestWithParam<const char*> {};

TEST_P(ReadWholeNumberRefuses, WithTheFrenchMessageNamingTheText)
{
    try {
        ReadWholeNumber(GetParam());
        ADD_FAILURE() << "accepted";
    } catch (const ConversionError& error) {
        EXPECT_EQ(std::string(error.what()), "'" + std::string(GetParam()) + "' n'est pas une valeur flottante correcte");
    }
}

// Several of these have a valid beginning that ReadPlainNumber would take, such as 12 in "12abc"
// or 1.5 in "1,5,5"; here the remainder makes the whole text refused.
INSTANTIATE_TEST_SUITE_P(NotNumbers, ReadWholeNumberRefuses,
                         ::testing::Values("abc", "12abc", "pi", "-", "+", ",", "1e", "1e+", "1.2.3", "1,5,5",
                                           "1 5", "2x", "inf", "nan", "1e5000", "-1e5000"));

struct IntegerCase {
    const char* text;
    std::int32_t expected;
};

std::ostream& operator<<(std::ostream& out, const IntegerCase& c) { return out << '"' << c.text << '"'; }

class ReadLocaleIntegerAccepts : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ReadLocaleIntegerAccepts, ReadsTheValue)
{
    EXPECT_EQ(ReadLocaleInteger(GetParam().text), GetParam().expected);
}

// Leading zeros do not change the base: "007" is 7. Both ends of the 32-bit range are accepted,
// the lower one written as a subtraction to stay within int.
INSTANTIATE_TEST_SUITE_P(Integers, ReadLocaleIntegerAccepts, ::testing::Values(
    IntegerCase{"42", 42},
    IntegerCase{" -7 ", -7},
    IntegerCase{"+3", 3},
    IntegerCase{"007", 7},
    IntegerCase{"2147483647", 2147483647},
    IntegerCase{"-2147483648", -2147483647 - 1},
    IntegerCase{"-0", 0}));

class ReadLocaleIntegerRefuses : public ::testing::TestWithParam<const char*> {};

TEST_P(ReadLocaleIntegerRefuses, WithTheFrenchMessageNamingTheText)
{
    // One std::string serves both the call and the expected message, so the two cannot differ.
    const std::string text = GetParam();
    try {
        ReadLocaleInteger(text);
        ADD_FAILURE() << "accepted";
    } catch (const ConversionError& error) {
        EXPECT_EQ(std::string(error.what()), "'" + text + "' n'est pas une valeur entière correcte");
    }
}

// A whole value is not enough: "1e3" and "0x10" are refused for their notation. "2147483648" and
// "-2147483649" are each one step outside the range, and the long run of nines would overflow even
// a 64-bit intermediate.
INSTANTIATE_TEST_SUITE_P(NotIntegers, ReadLocaleIntegerRefuses, ::testing::Values(
    "", " ", "-", "1.5", "1,5", "1e3", "0x10", "12a", "2147483648", "-2147483649",
    "99999999999999999999999", "1 2"));

} // namespace
