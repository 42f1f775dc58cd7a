// Boxes where the student types a number take only a number: a text that is
// not wholly one was read as 0 or as its first digits, silently.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "algebra/HexDecimalWindow.h"
#include "algebra/TwoEquationSystemWindow.h"
#include "algebra/BinaryDecimalWindow.h"
#include "algebra/BinaryHexWindow.h"
#include "algebra/ThreeEquationSystemWindow.h"
#include "algebra/FourEquationSystemWindow.h"
#include "platform/Locale.h"
#include "support/RecordingDialogs.h"

namespace {

// Types text into the number boxes of converter and equation-system windows and checks where the
// refusal appears and what stays on screen. Each case carries a callable that builds its own
// window, types into it and hands the label texts back through reference parameters, so one test
// body serves several window classes. The fixture fixes the decimal separator and records dialogs
// around each test. Converter cases expect the refusal in the result label and no dialog, while
// system cases expect one error report and unchanged results. The expected messages are built here
// from the text exactly as typed.
QString FloatRefusal(const char* text)
{
    return QStringLiteral("'%1' n'est pas une valeur flottante correcte").arg(QString::fromUtf8(text));
}

// Which of the two messages a case expects tells which check refused the text: "-" is not a number
// at all, while "2,5" is a number but not a whole one.
QString IntegerRefusal(const char* text)
{
    return QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(QString::fromUtf8(text));
}

// The separator is shared by the whole program, so each test sets the comma for itself and puts
// the earlier value back.
class StrictNumbers : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Read before the next line overwrites it, otherwise the earlier separator would be lost.
        previous_ = DecimalSeparator();
        SetDecimalSeparator(',');
    }
    // Runs even when an assertion has ended the test body early, so a failure does not pass the
    // comma on to later tests.
    void TearDown() override { SetDecimalSeparator(previous_); }
    RecordingDialogs dialogs;
    // Declared after the recorder it refers to, so it is constructed after it and destroyed before
    // it.
    ScopedDialogs scoped{dialogs};

private:
    char previous_ = '.';
};

// The converters convert at every keystroke: no box over the typing, the
// message where the result goes, and the result as soon as the text is valid.
struct ConverterCase {
    const char* name;
    std::function<void(const char*, QString& shown)> type;  // types the text, gives the result label
    const char* typed;
    QString shown;
};

// Pointers to members choose the box and the label, so the same code covers both directions of a
// converter. Window is deduced from them, and both must belong to the same class.
template <class Window>
std::function<void(const char*, QString&)> Typing(QLineEdit* Window::*box, QLabel* Window::*result)
{
    return [box, result](const char* text, QString& shown) {
        // Built when the case runs, not when the case list is evaluated, because a widget needs a
        // running QApplication. The "1" typed first matters for the emptied box: setText signals a
        // change only if the text differs, and the expected empty label then means that an earlier
        // result was cleared.
        Window window;
        (window.*box)->setText(QStringLiteral("1"));
        (window.*box)->setText(QString::fromUtf8(text));
        shown = (window.*result)->text();
    };
}

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ConverterRefusals : public StrictNumbers, public ::testing::WithParamInterface<ConverterCase> {};

TEST_P(ConverterRefusals, ShowTheMessageInPlaceOfTheResult)
{
    const ConverterCase& c = GetParam();
    QString shown;
    c.type(c.typed, shown);
    EXPECT_EQ(shown, c.shown);
    EXPECT_TRUE(dialogs.shown.empty());
}

// Valid texts sit beside the refused ones: "fF" is 15 × 16 + 15 = 255, "10101" is 16 + 4 + 1 = 21.
// "5.9" gives 101, which is 5: the fraction is dropped, since rounding to 6 would give 110. The
// names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConverterRefusals,
    ::testing::Values(
        ConverterCase{"HexadecimalLetterG", Typing(&HexDecimalWindow::hexBox, &HexDecimalWindow::decimalResultLabel), "G1", IntegerRefusal("G1")},
        ConverterCase{"HexadecimalBlanksAround", Typing(&HexDecimalWindow::hexBox, &HexDecimalWindow::decimalResultLabel), " fF ", "255"},
        ConverterCase{"DecimalToHexHalfTyped", Typing(&HexDecimalWindow::decimalBox, &HexDecimalWindow::hexResultLabel), "-", FloatRefusal("-")},
        ConverterCase{"DecimalToHexFraction", Typing(&HexDecimalWindow::decimalBox, &HexDecimalWindow::hexResultLabel), "2,5", IntegerRefusal("2,5")},
        ConverterCase{"DecimalToHexEmptied", Typing(&HexDecimalWindow::decimalBox, &HexDecimalWindow::hexResultLabel), "", ""},
        ConverterCase{"BinaryDigitTwo", Typing(&BinaryDecimalWindow::binaryBox, &BinaryDecimalWindow::decimalResultLabel), "10201", IntegerRefusal("10201")},
        ConverterCase{"BinaryValid", Typing(&BinaryDecimalWindow::binaryBox, &BinaryDecimalWindow::decimalResultLabel), "10101", "21"},
        ConverterCase{"DecimalToBinaryLetters", Typing(&BinaryDecimalWindow::decimalBox, &BinaryDecimalWindow::binaryResultLabel), "12abc", FloatRefusal("12abc")},
        ConverterCase{"DecimalToBinaryPoint", Typing(&BinaryDecimalWindow::decimalBox, &BinaryDecimalWindow::binaryResultLabel), "5.9", "101"},
        ConverterCase{"BinaryToHexLetterZ", Typing(&BinaryHexWindow::binaryBox, &BinaryHexWindow::hexResultLabel), "1Z", IntegerRefusal("1Z")},
        ConverterCase{"HexToBinaryLetterX", Typing(&BinaryHexWindow::hexBox, &BinaryHexWindow::binaryResultLabel), "0x1F",
                      IntegerRefusal("0x1F")},
        ConverterCase{"HexToBinaryValid", Typing(&BinaryHexWindow::hexBox, &BinaryHexWindow::binaryResultLabel), "1F", "11111"}),
    [](const auto& info) { return std::string(info.param.name); });

// The systems are solved on "calcul": a coefficient that is not a number is
// reported and the results shown before stay.
struct SystemCase {
    const char* name;
    // Solves once with valid coefficients to fill before, then puts garbage in one box and solves
    // again to fill after.
    std::function<void(const char* garbage, QStringList& before, QStringList& after)> solve;
};

class SystemRefusals : public StrictNumbers, public ::testing::WithParamInterface<SystemCase> {};

TEST_P(SystemRefusals, ReportTheCoefficientAndKeepTheResults)
{
    for (const char* garbage : {"abc", "1,2,3", "2x", "pi"}) {
        // SetUp runs once for the whole loop, so the report of the previous text has to be removed
        // here.
        dialogs.shown.clear();
        QStringList before;
        QStringList after;
        GetParam().solve(garbage, before, after);
        // Comparing whole lists requires exactly one error report, so one raised by the first,
        // valid solve would fail too. The dialog text ends with a full stop, which the converters'
        // labels do not have.
        EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport), QStringList{FloatRefusal(garbage) + '.'}) << garbage;
        EXPECT_EQ(after, before) << garbage;
        // Without this, labels that stayed empty through both solves would pass the comparison
        // above.
        EXPECT_FALSE(before.join(QString()).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SystemRefusals,
    ::testing::Values(SystemCase{"TwoEquations",
                                 [](const char* garbage, QStringList& before, QStringList& after) {
                                     TwoEquationSystemWindow w;
                                     // Only the first element names std::pair; its type, a box
                                     // pointer and a const char*, is the one the other braces are
                                     // converted to. The system is x + y = 3 and x - y = 1, so x =
                                     // 2 and y = 1.
                                     for (auto [box, text] : {std::pair{w.a1Box, "1"}, {w.b1Box, "1"}, {w.c1Box, "3"},
                                                              {w.a2Box, "1"}, {w.b2Box, "-1"}, {w.c2Box, "1"}})
                                         box->setText(QString::fromUtf8(text));
                                     w.solveButton->click();
                                     before = {w.xLabel->text(), w.yLabel->text()};
                                     w.b2Box->setText(QString::fromUtf8(garbage));
                                     w.solveButton->click();
                                     after = {w.xLabel->text(), w.yLabel->text()};
                                 }},
                      SystemCase{"ThreeEquations",
                                 [](const char* garbage, QStringList& before, QStringList& after) {
                                     ThreeEquationSystemWindow w;
                                     for (QLineEdit* box : {w.a1Box, w.b2Box, w.c3Box})
                                         box->setText(QStringLiteral("1"));
                                     for (QLineEdit* box : {w.d1Box, w.d2Box, w.d3Box})
                                         box->setText(QStringLiteral("2"));
                                     w.solveButton->click();
                                     before = {w.xLabel->text(), w.yLabel->text(), w.zLabel->text()};
                                     // The bad text goes in a right-hand side here, and in a
                                     // coefficient in the other two systems.
                                     w.d3Box->setText(QString::fromUtf8(garbage));
                                     w.solveButton->click();
                                     after = {w.xLabel->text(), w.yLabel->text(), w.zLabel->text()};
                                 }},
                      SystemCase{"FourEquations",
                                 [](const char* garbage, QStringList& before, QStringList& after) {
                                     FourEquationSystemWindow w;
                                     // The fourth unknown's coefficient is in e4, because the d
                                     // boxes hold the right-hand sides.
                                     for (QLineEdit* box : {w.a1Box, w.b2Box, w.c3Box, w.e4Box})
                                         box->setText(QStringLiteral("1"));
                                     for (QLineEdit* box : {w.d1Box, w.d2Box, w.d3Box, w.d4Box})
                                         box->setText(QStringLiteral("3"));
                                     w.solveButton->click();
                                     before = {w.xLabel->text(), w.yLabel->text(), w.zLabel->text(),
                                               w.tLabel->text()};
                                     w.a1Box->setText(QString::fromUtf8(garbage));
                                     w.solveButton->click();
                                     after = {w.xLabel->text(), w.yLabel->text(), w.zLabel->text(),
                                              w.tLabel->text()};
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
