// The three base converter windows and their six routines.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <optional>
#include <string>

#include "algebra/HexDecimalWindow.h"
#include "algebra/BinaryDecimalWindow.h"
#include "algebra/BinaryHexWindow.h"
#include "engine/ArithmeticFault.h"
#include "platform/Locale.h"
#include "platform/NumberReaders.h"
#include "support/RecordingDialogs.h"

namespace {

// Exercises the conversions between decimal, hexadecimal and binary at two levels: the routines
// called directly, then the windows, where setting the text of an input box stands for typing and
// the result label is read back at once. A routine answers with text, with an empty optional, or
// by throwing ConversionError or ArithmeticFault, and the first half fixes which input leads to
// which. The second half shows what the windows make of those outcomes: a message in the label in
// place of the result, and no dialog. The window fixture sets the comma as decimal separator
// before a window is opened, because some expected texts depend on it.
const QString kTooLarge = QStringLiteral("Ce nombre est trop grand ");

// ---- Free routines ----

struct DecimalToHexCase {
    const char* text;
    std::optional<std::string> hex;  // nothing: refused as too large
};

class DecimalToHexRoutine : public testing::TestWithParam<DecimalToHexCase> {};

// Compares the optional as a whole, so a refusal and a converted zero stay distinct: nullopt
// equals nullopt but not "000000".
TEST_P(DecimalToHexRoutine, ConvertsOrRefuses)
{
    // The separator is an argument here, so these cases do not depend on SetDecimalSeparator
    // having been called.
    EXPECT_EQ(DecimalToHex(GetParam().text, ','), GetParam().hex) << GetParam().text;
}

// Results have at least six digits and grow when needed: 255 = 15*16 + 15 gives 0000FF, while
// 16777216 = 16^6 takes a seventh digit. Negative values appear as 32-bit two's complement, so -1
// is FFFFFFFF. The upper limit is 2^31 - 1. "2147483647,5" is past it without being whole, and it
// is refused as too large, not with the whole-number error that "1,5" gets: range is judged before
// wholeness.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalToHexRoutine,
    testing::Values(DecimalToHexCase{"0", "000000"}, DecimalToHexCase{"255", "0000FF"},
                    DecimalToHexCase{"16777216", "1000000"}, DecimalToHexCase{"-1", "FFFFFFFF"},
                    DecimalToHexCase{"2147483647", "7FFFFFFF"}, DecimalToHexCase{"-2147483648", "80000000"},
                    DecimalToHexCase{"2147483648", std::nullopt}, DecimalToHexCase{"1e12", std::nullopt},
                    DecimalToHexCase{"2147483647,5", std::nullopt}));

struct RefusedTextCase {
    const char* text;
    const char* message;
};

class DecimalToHexRefusals : public testing::TestWithParam<RefusedTextCase> {};

// The catch block is needed because the wording matters as well as the exception type. If nothing
// is thrown, ADD_FAILURE marks the test as failed; an exception of another type escapes and is
// reported by the framework.
TEST_P(DecimalToHexRefusals, RaiseTheConversionError)
{
    try {
        DecimalToHex(GetParam().text, ',');
        ADD_FAILURE() << GetParam().text << " was converted";
    } catch (const ConversionError& error) {
        // EXPECT_STREQ compares characters; EXPECT_EQ on two C strings would compare their
        // addresses.
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

// Two messages separate two stages. Text that is no number at all gets "valeur flottante"; a
// number that is not written as a 32-bit integer gets "valeur entière". "1e3" equals 1000 and
// still fails the second stage. The limits are not symmetric: -2147483649 raises this error,
// whereas 2147483648 returns an empty optional.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalToHexRefusals,
    testing::Values(RefusedTextCase{"", "'' n'est pas une valeur flottante correcte"},
                    RefusedTextCase{"abc", "'abc' n'est pas une valeur flottante correcte"},
                    // a point is not the separator of a comma locale
                    RefusedTextCase{"1.5", "'1.5' n'est pas une valeur flottante correcte"},
                    // numbers, but not whole numbers of 32 bits
                    RefusedTextCase{"1,5", "'1,5' n'est pas une valeur entière correcte"},
                    RefusedTextCase{"1e3", "'1e3' n'est pas une valeur entière correcte"},
                    RefusedTextCase{"-2147483649", "'-2147483649' n'est pas une valeur entière correcte"}));

struct TextCase {
    // Held as std::string rather than const char* because some rows build their text, such as 31
    // ones in a row.
    std::string text;
    std::string result;
};

class HexToDecimalRoutine : public testing::TestWithParam<TextCase> {};
TEST_P(HexToDecimalRoutine, WritesTheSigned32BitSum)
{
    EXPECT_EQ(HexToDecimal(GetParam().text), GetParam().result) << GetParam().text;
}
// The sum is kept in 32 bits and read as signed: 80000000 is 8 * 16^7 = 2^31, which becomes
// -2147483648. The nine characters of "000000001" still fit because leading zeros take up no room,
// and empty text counts as 0.
INSTANTIATE_TEST_SUITE_P(Cases, HexToDecimalRoutine,
                         testing::Values(TextCase{"ff", "255"}, TextCase{"FF", "255"},
                                         TextCase{"7fffffff", "2147483647"}, TextCase{"80000000", "-2147483648"},
                                         TextCase{"ffffffff", "-1"}, TextCase{"000000001", "1"},
                                         TextCase{"", "0"}));

class DecimalToBinaryRoutine : public testing::TestWithParam<TextCase> {};
TEST_P(DecimalToBinaryRoutine, WritesTheIntegerPart)
{
    EXPECT_EQ(DecimalToBinary(GetParam().text), GetParam().result) << GetParam().text;
}
// The fraction is dropped, not rounded: 2.9 gives 10, binary for 2. Zero and empty text give "0",
// but a negative number or one between 0 and 1 gives empty text. There is no 32-bit limit here:
// 2^32 is written as a one and 32 zeros. Unlike DecimalToHex, this routine accepts "1e3" and reads
// a point.
INSTANTIATE_TEST_SUITE_P(Cases, DecimalToBinaryRoutine,
                         testing::Values(TextCase{"6", "110"}, TextCase{"1", "1"}, TextCase{"0", "0"},
                                         TextCase{"", "0"}, TextCase{"-3", ""}, TextCase{"0.5", ""},
                                         TextCase{"2.9", "10"}, TextCase{"1e3", "1111101000"},
                                         TextCase{"  12", "1100"},
                                         TextCase{"4294967296", "1" + std::string(32, '0')}));

TEST(DecimalToBinaryHalfTyped, RefusesAnIncompleteNumberByName)
{
    // These were read as their first digits, or 0; the window puts the
    // message where the result goes.
    for (const char* text : {"-", "+", "1e", "1e+", "abc", ".", "12abc"}) {
        // A valid beginning is not enough: "12abc" must be refused as a whole, just like a lone
        // sign or an exponent without digits.
        try {
            DecimalToBinary(text);
            ADD_FAILURE() << text << " was converted";
        } catch (const ConversionError& error) {
            // Both sides are std::string so that contents are compared, and the expected message
            // is built from the input to prove that the refused text is quoted in full.
            EXPECT_EQ(std::string(error.what()), "'" + std::string(text) + "' n'est pas une valeur flottante correcte");
        }
    }
}

class BinaryToDecimalRoutine : public testing::TestWithParam<TextCase> {};
TEST_P(BinaryToDecimalRoutine, WritesTheSum)
{
    EXPECT_EQ(BinaryToDecimal(GetParam().text), GetParam().result) << GetParam().text;
}
// Blanks around the digits are ignored. Thirty-one ones make 2^31 - 1, the largest value this
// routine returns; a one in the next place is tested in BaseFaults.
INSTANTIATE_TEST_SUITE_P(Cases, BinaryToDecimalRoutine,
                         testing::Values(TextCase{"101", "5"}, TextCase{" 101 ", "5"}, TextCase{"", "0"},
                                         TextCase{std::string(31, '1'), "2147483647"}));

// A character that is no digit of the base was counted as 0 (or, for
// letters past F, as a place): "G1" gave 1, "10201" 17, "1Z" 10000.
struct DigitRefusalCase {
    // Becomes the suffix of the test name, where the framework accepts letters, digits and
    // underscores. Raw inputs such as "f f" or "-1" could not serve, and two rows must not share a
    // name.
    const char* name;
    // A plain function pointer lets one test body cover several routines. A lambda fits as well,
    // provided it captures nothing.
    std::string (*convert)(const std::string&);
    const char* text;
};

class DigitRefusals : public testing::TestWithParam<DigitRefusalCase> {};
TEST_P(DigitRefusals, NameTheTextAsNoWholeNumber)
{
    const DigitRefusalCase& c = GetParam();
    try {
        // Kept in a variable so that a wrongly accepted text is reported along with what it was
        // converted to.
        const std::string shown = c.convert(c.text);
        ADD_FAILURE() << c.text << " was converted to " << shown;
    } catch (const ConversionError& error) {
        EXPECT_EQ(std::string(error.what()), "'" + std::string(c.text) + "' n'est pas une valeur entière correcte");
    }
}
// A blank inside the digits is refused, although blanks around a binary number are accepted. The
// "0x" prefix fails on its x. BinaryToHex returns an optional, so its row wraps it to match the
// pointer type; the "too large" fallback would show up in the failure report if the text were not
// refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, DigitRefusals,
    testing::Values(DigitRefusalCase{"HexLetterG", HexToDecimal, "G1"},
                    DigitRefusalCase{"HexSign", HexToDecimal, "-1"},
                    DigitRefusalCase{"HexInnerBlank", HexToDecimal, "f f"},
                    DigitRefusalCase{"BinaryTwo", BinaryToDecimal, "10201"},
                    DigitRefusalCase{"BinaryLetter", BinaryToDecimal, "1x1"},
                    DigitRefusalCase{"HexToBinaryPrefix", HexToBinary, "0x1F"},
                    DigitRefusalCase{"BinaryToHexLetterZ",
                                     [](const std::string& t) { return BinaryToHex(t).value_or("too large"); }, "1Z"}),
    [](const auto& info) { return std::string(info.param.name); });

class HexToBinaryRoutine : public testing::TestWithParam<TextCase> {};
TEST_P(HexToBinaryRoutine, WritesTheSumInBinary)
{
    EXPECT_EQ(HexToBinary(GetParam().text), GetParam().result) << GetParam().text;
}
// Traced for 1a: 1*16 + 10 = 26 = 16 + 8 + 2, hence 11010. With the top bit set, as in 80000000,
// the 32-bit sum turns negative and the result is empty text, without an exception.
INSTANTIATE_TEST_SUITE_P(Cases, HexToBinaryRoutine,
                         testing::Values(TextCase{"1a", "11010"}, TextCase{"1A", "11010"},
                                         TextCase{"ff", "11111111"}, TextCase{"0", "0"},
                                         TextCase{"7fffffff", std::string(31, '1')},
                                         // negative sums are not written
                                         TextCase{"80000000", ""}, TextCase{"ffffffff", ""}));

struct BinaryToHexCase {
    std::string text;
    std::optional<std::string> hex;
};
class BinaryToHexRoutine : public testing::TestWithParam<BinaryToHexCase> {};
TEST_P(BinaryToHexRoutine, ConvertsOrRefuses)
{
    EXPECT_EQ(BinaryToHex(GetParam().text), GetParam().hex) << GetParam().text;
}
// Here the limit is 31 significant places. A one followed by 31 zeros is 2^31, which a signed
// 32-bit value cannot hold, so it is refused instead of wrapping to a negative number as
// HexToDecimal does. Much longer input, 61 places, also gives nullopt rather than a fault.
INSTANTIATE_TEST_SUITE_P(
    Cases, BinaryToHexRoutine,
    testing::Values(BinaryToHexCase{"11111111", "0000FF"}, BinaryToHexCase{"", "000000"},
                    BinaryToHexCase{"101", "000005"}, BinaryToHexCase{std::string(31, '1'), "7FFFFFFF"},
                    BinaryToHexCase{"1" + std::string(31, '0'), std::nullopt},
                    BinaryToHexCase{std::string(32, '1'), std::nullopt},
                    BinaryToHexCase{"1" + std::string(60, '0'), std::nullopt}));

// The first place that does not fit is 16^8 = 2^32 in hexadecimal and 2^31 in binary. These
// routines have no optional to return, so they throw, and the windows have to turn the fault into
// a message.
TEST(BaseFaults, NinePlacesOfHexOrTheThirtySecondBinaryPlaceAreReported)
{
    EXPECT_THROW(HexToDecimal("100000000"), ArithmeticFault);
    EXPECT_THROW(HexToBinary("100000000"), ArithmeticFault);
    EXPECT_THROW(BinaryToDecimal("1" + std::string(31, '0')), ArithmeticFault);
}

// ---- Windows ----

class ConverterWindow : public testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator(','); }
    // Must be declared before scope, which is constructed from it: members are built in this order
    // and destroyed in reverse, so the recorder outlives the object that uses it.
    RecordingDialogs dialogs;
    ScopedDialogs scope{dialogs};
};

TEST_F(ConverterWindow, CaptionsOfTheThreeWindows)
{
    HexDecimalWindow hexa;
    BinaryDecimalWindow bin;
    BinaryHexWindow binaryHex;
    EXPECT_EQ(hexa.windowTitle(), QStringLiteral("Héxadécimal"));
    EXPECT_EQ(bin.windowTitle(), QStringLiteral("binaire"));
    EXPECT_EQ(binaryHex.windowTitle(), QStringLiteral("binaire et héxadécimal"));
    EXPECT_EQ(hexa.hexToDecimalHeadingLabel->text(), QStringLiteral("Convertion du nombre héxadécimal en nombre decimal :"));
    EXPECT_EQ(binaryHex.hexToBinaryHeadingLabel->text(), QStringLiteral("Convertion du nombre héxadécimal en nombre binaire :"));
    // The windows are never shown in this test, so isVisible() would be false even for an ordinary
    // button. isVisibleTo() asks whether the button would appear if its window did, which does
    // detect a hidden one.
    EXPECT_FALSE(hexa.toHexButton->isVisibleTo(&hexa));
    EXPECT_FALSE(bin.toDecimalButton->isVisibleTo(&bin));
}

TEST_F(ConverterWindow, HexDecimalConvertsBothHalvesAsTheUserTypes)
{
    HexDecimalWindow w;
    // A row holds two independent conversions, one for each half of the window: decimal to
    // hexResult, and hexText to decimalResult.
    const struct {
        const char* decimal;
        const char* hexResult;
        const char* hexText;
        const char* decimalResult;
    } cases[] = {{"255", "0000FF", "ff", "255"},
                 {"-1", "FFFFFFFF", "FF", "255"},
                 {"2147483647", "7FFFFFFF", "80000000", "-2147483648"},
                 {"16777216", "1000000", "000000001", "1"}};
    for (const auto& c : cases) {
        // Both boxes are filled before either label is read, so a half that overwrote the other
        // half's result would be caught. The window is reused from row to row, which also checks
        // that old results are replaced.
        w.decimalBox->setText(QString::fromUtf8(c.decimal));
        w.hexBox->setText(QString::fromUtf8(c.hexText));
        EXPECT_EQ(w.hexResultLabel->text(), QString::fromUtf8(c.hexResult)) << c.decimal;
        EXPECT_EQ(w.decimalResultLabel->text(), QString::fromUtf8(c.decimalResult)) << c.hexText;
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

// The converter follows the typing: a text that is not a whole number opens
// no box over it; the message stands in place of the result until the text
// is a number again, and an emptied box empties the result.
TEST_F(ConverterWindow, HexaRefusedTextIsShownInPlaceOfTheResult)
{
    HexDecimalWindow w;
    // Puts a valid result in the label first, so that the refusal below has something to replace.
    w.decimalBox->setText(QStringLiteral("255"));
    w.decimalBox->setText(QStringLiteral("2,5"));
    EXPECT_EQ(w.hexResultLabel->text(), QStringLiteral("'2,5' n'est pas une valeur entière correcte"));
    // A lone minus is what the box holds on the way to typing -2. The message changes kind because
    // this text is not a number yet, while 2,5 was one.
    w.decimalBox->setText(QStringLiteral("-"));
    EXPECT_EQ(w.hexResultLabel->text(), QStringLiteral("'-' n'est pas une valeur flottante correcte"));
    // Recovery needs nothing but a valid text: -2 is 2^32 - 2 as an unsigned pattern, hence
    // FFFFFFFE.
    w.decimalBox->setText(QStringLiteral("-2"));
    EXPECT_EQ(w.hexResultLabel->text(), QStringLiteral("FFFFFFFE"));

    // The window treats an empty box separately: calling DecimalToHex with empty text throws, yet
    // no message may appear here.
    w.decimalBox->setText(QString());
    EXPECT_TRUE(w.hexResultLabel->text().isEmpty());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ConverterWindow, BinaryDecimalConvertsBothHalves)
{
    BinaryDecimalWindow w;
    // An empty binary box shows "0", unlike the emptied decimal box of the hexadecimal window,
    // whose result is cleared. The point in 2.9 is read even though the fixture has set the comma.
    const struct {
        const char* decimal;
        const char* binaryResult;
        const char* binaryText;
        const char* decimalResult;
    } cases[] = {{"6", "110", "101", "5"}, {"0", "0", " 101 ", "5"}, {"-3", "", "11111111", "255"},
                 {"2.9", "10", "", "0"}, {"1e3", "1111101000", "1", "1"}};
    for (const auto& c : cases) {
        w.decimalBox->setText(QString::fromUtf8(c.decimal));
        w.binaryBox->setText(QString::fromUtf8(c.binaryText));
        EXPECT_EQ(w.binaryResultLabel->text(), QString::fromUtf8(c.binaryResult)) << c.decimal;
        EXPECT_EQ(w.decimalResultLabel->text(), QString::fromUtf8(c.decimalResult)) << c.binaryText;
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ConverterWindow, BinaryHexConvertsBothHalves)
{
    BinaryHexWindow w;
    // Empty binary text gives the padded zero 000000. In the same row, 80000000 gives an empty
    // label because its 32-bit sum is negative.
    const struct {
        const char* hexadecimal;
        const char* binaryResult;
        const char* binaryText;
        const char* hexResult;
    } cases[] = {{"1a", "11010", "11111111", "0000FF"},
                 {"1A", "11010", "1010", "00000A"},
                 {"80000000", "", "", "000000"}};
    for (const auto& c : cases) {
        w.hexBox->setText(QString::fromUtf8(c.hexadecimal));
        w.binaryBox->setText(QString::fromUtf8(c.binaryText));
        EXPECT_EQ(w.binaryResultLabel->text(), QString::fromUtf8(c.binaryResult)) << c.hexadecimal;
        EXPECT_EQ(w.hexResultLabel->text(), QString::fromUtf8(c.hexResult)) << c.binaryText;
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

// A number too large for the converter was a warning box, or the
// invalid-operation fault's report, at the keystroke that made it so (and
// the decimal box was put back to 0 under the student's fingers). It is
// said where the result goes; the box keeps the typing, and the result
// comes back as soon as the text fits again.
struct TooLargeCase {
    const char* name;
    // Creates the window behind its base type, so that one test body can drive different window
    // classes.
    std::unique_ptr<QDialog> (*open)();
    QLineEdit* (*box)(QDialog&);
    QLabel* (*result)(QDialog&);
    std::string largest;   // the largest text converted
    std::string converted;  // what it shows
    std::string tooLarge;  // one more place, or one more unit
};

template <class Window>
std::unique_ptr<QDialog> Open() { return std::make_unique<Window>(); }
// Taking the member pointer as a template argument makes each box its own plain function, which
// fits the pointer in TooLargeCase. The static_cast is unchecked, so a row must name the same
// window class in Open, BoxOf and ResultOf.
template <class Window, QLineEdit* Window::*Box>
QLineEdit* BoxOf(QDialog& w) { return static_cast<Window&>(w).*Box; }
template <class Window, QLabel* Window::*Result>
QLabel* ResultOf(QDialog& w) { return static_cast<Window&>(w).*Result; }

// Adds the parameter through WithParamInterface because ConverterWindow already derives from
// testing::Test; TestWithParam would bring in a second Test base.
class TooLargeNumbers : public ConverterWindow, public testing::WithParamInterface<TooLargeCase> {};

// Goes from a fitting text to one that is too large and back, in the same window. The return step
// proves that the message leaves no lasting state behind.
TEST_P(TooLargeNumbers, AreSaidInPlaceOfTheResultWithNoBox)
{
    const TooLargeCase& c = GetParam();
    const std::unique_ptr<QDialog> window = c.open();
    QLineEdit* box = c.box(*window);
    QLabel* result = c.result(*window);
    box->setText(QString::fromStdString(c.largest));
    EXPECT_EQ(result->text(), QString::fromStdString(c.converted));
    box->setText(QString::fromStdString(c.tooLarge));
    // The comparison is exact, including the blank at the end of the constant.
    EXPECT_EQ(result->text(), kTooLarge);
    EXPECT_EQ(box->text(), QString::fromStdString(c.tooLarge));
    box->setText(QString::fromStdString(c.largest));
    EXPECT_EQ(result->text(), QString::fromStdString(c.converted));
    // The streamed part is evaluated only if the check fails, that is, when the list has an
    // element, so front() is not called on an empty list.
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.front().text.toStdString();
}

// The six rows cover both halves of the three windows, plus leading zeros. Some limits are by
// place, not by value: ffffffff still converts, to -1, and one more place is too much. The binary
// row starts with a zero, so its 32 characters hold just 31 significant places.
INSTANTIATE_TEST_SUITE_P(
    Cases, TooLargeNumbers,
    testing::Values(
        TooLargeCase{"HexaDecimalToHex", Open<HexDecimalWindow>, BoxOf<HexDecimalWindow, &HexDecimalWindow::decimalBox>, ResultOf<HexDecimalWindow, &HexDecimalWindow::hexResultLabel>,
                     "2147483647", "7FFFFFFF", "2147483648"},
        TooLargeCase{"HexaHexToDecimal", Open<HexDecimalWindow>, BoxOf<HexDecimalWindow, &HexDecimalWindow::hexBox>, ResultOf<HexDecimalWindow, &HexDecimalWindow::decimalResultLabel>,
                     "ffffffff", "-1", "100000000"},
        // zeros to the left take no place: ten places, still 1
        TooLargeCase{"HexaLeadingZeros", Open<HexDecimalWindow>, BoxOf<HexDecimalWindow, &HexDecimalWindow::hexBox>, ResultOf<HexDecimalWindow, &HexDecimalWindow::decimalResultLabel>,
                     "0000000001", "1", "1000000001"},
        TooLargeCase{"BinBinaryToDecimal", Open<BinaryDecimalWindow>, BoxOf<BinaryDecimalWindow, &BinaryDecimalWindow::binaryBox>, ResultOf<BinaryDecimalWindow, &BinaryDecimalWindow::decimalResultLabel>,
                     "0" + std::string(31, '1'), "2147483647", "1" + std::string(31, '0')},
        TooLargeCase{"BinaryHexHexToBinary", Open<BinaryHexWindow>, BoxOf<BinaryHexWindow, &BinaryHexWindow::hexBox>,
                     ResultOf<BinaryHexWindow, &BinaryHexWindow::binaryResultLabel>, "7fffffff", std::string(31, '1'), "f00000000"},
        TooLargeCase{"BinaryHexBinaryToHex", Open<BinaryHexWindow>, BoxOf<BinaryHexWindow, &BinaryHexWindow::binaryBox>,
                     ResultOf<BinaryHexWindow, &BinaryHexWindow::hexResultLabel>, std::string(31, '1'), "7FFFFFFF",
                     "1" + std::string(31, '0')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConverterWindow, HiddenButtonsRunTheSameRoutines)
{
    BinaryDecimalWindow w;
    // With its signals blocked, the box takes the text without telling the window, so no
    // conversion runs. Without this the label would already show 101 and the click would prove
    // nothing.
    w.decimalBox->blockSignals(true);
    w.decimalBox->setText(QStringLiteral("5"));
    w.decimalBox->blockSignals(false);
    EXPECT_EQ(w.binaryResultLabel->text(), QString());
    // click() works on a button that is not visible, provided it is enabled.
    w.toBinaryButton->click();
    EXPECT_EQ(w.binaryResultLabel->text(), QStringLiteral("101"));
}

}  // namespace
