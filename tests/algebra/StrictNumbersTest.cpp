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

QString FloatRefusal(const char* text)
{
    return QStringLiteral("'%1' n'est pas une valeur flottante correcte").arg(QString::fromUtf8(text));
}

QString IntegerRefusal(const char* text)
{
    return QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(QString::fromUtf8(text));
}

class StrictNumbers : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = DecimalSeparator();
        SetDecimalSeparator(',');
    }
    void TearDown() override { SetDecimalSeparator(previous_); }
    RecordingDialogs dialogs;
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

template <class Window>
std::function<void(const char*, QString&)> Typing(QLineEdit* Window::*box, QLabel* Window::*result)
{
    return [box, result](const char* text, QString& shown) {
        Window window;
        (window.*box)->setText(QStringLiteral("1"));
        (window.*box)->setText(QString::fromUtf8(text));
        shown = (window.*result)->text();
    };
}

class ConverterRefusals : public StrictNumbers, public ::testing::WithParamInterface<ConverterCase> {};

TEST_P(ConverterRefusals, ShowTheMessageInPlaceOfTheResult)
{
    const ConverterCase& c = GetParam();
    QString shown;
    c.type(c.typed, shown);
    EXPECT_EQ(shown, c.shown);
    EXPECT_TRUE(dialogs.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConverterRefusals,
    ::testing::Values(
        ConverterCase{"HexadecimalLetterG", Typing(&Thexa::hexa, &Thexa::Label8), "G1", IntegerRefusal("G1")},
        ConverterCase{"HexadecimalBlanksAround", Typing(&Thexa::hexa, &Thexa::Label8), " fF ", "255"},
        ConverterCase{"DecimalToHexHalfTyped", Typing(&Thexa::decimal, &Thexa::Label4), "-", FloatRefusal("-")},
        ConverterCase{"DecimalToHexFraction", Typing(&Thexa::decimal, &Thexa::Label4), "2,5", IntegerRefusal("2,5")},
        ConverterCase{"DecimalToHexEmptied", Typing(&Thexa::decimal, &Thexa::Label4), "", ""},
        ConverterCase{"BinaryDigitTwo", Typing(&Tbin::binaire, &Tbin::Label8), "10201", IntegerRefusal("10201")},
        ConverterCase{"BinaryValid", Typing(&Tbin::binaire, &Tbin::Label8), "10101", "21"},
        ConverterCase{"DecimalToBinaryLetters", Typing(&Tbin::decimal, &Tbin::Label4), "12abc", FloatRefusal("12abc")},
        ConverterCase{"DecimalToBinaryPoint", Typing(&Tbin::decimal, &Tbin::Label4), "5.9", "101"},
        ConverterCase{"BinaryToHexLetterZ", Typing(&Tbinhex::binaire, &Tbinhex::Label8), "1Z", IntegerRefusal("1Z")},
        ConverterCase{"HexToBinaryLetterX", Typing(&Tbinhex::hexadecimal, &Tbinhex::Label4), "0x1F",
                      IntegerRefusal("0x1F")},
        ConverterCase{"HexToBinaryValid", Typing(&Tbinhex::hexadecimal, &Tbinhex::Label4), "1F", "11111"}),
    [](const auto& info) { return std::string(info.param.name); });

// The systems are solved on "calcul": a coefficient that is not a number is
// reported and the results shown before stay.
struct SystemCase {
    const char* name;
    std::function<void(const char* garbage, QStringList& before, QStringList& after)> solve;
};

class SystemRefusals : public StrictNumbers, public ::testing::WithParamInterface<SystemCase> {};

TEST_P(SystemRefusals, ReportTheCoefficientAndKeepTheResults)
{
    for (const char* garbage : {"abc", "1,2,3", "2x", "pi"}) {
        dialogs.shown.clear();
        QStringList before;
        QStringList after;
        GetParam().solve(garbage, before, after);
        EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport), QStringList{FloatRefusal(garbage) + '.'}) << garbage;
        EXPECT_EQ(after, before) << garbage;
        EXPECT_FALSE(before.join(QString()).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SystemRefusals,
    ::testing::Values(SystemCase{"TwoEquations",
                                 [](const char* garbage, QStringList& before, QStringList& after) {
                                     TSys1 w;
                                     for (auto [box, text] : {std::pair{w.A_1, "1"}, {w.B_1, "1"}, {w.C_1, "3"},
                                                              {w.A_2, "1"}, {w.B_2, "-1"}, {w.C_2, "1"}})
                                         box->setText(QString::fromUtf8(text));
                                     w.calcul->click();
                                     before = {w.Label10->text(), w.Label11->text()};
                                     w.B_2->setText(QString::fromUtf8(garbage));
                                     w.calcul->click();
                                     after = {w.Label10->text(), w.Label11->text()};
                                 }},
                      SystemCase{"ThreeEquations",
                                 [](const char* garbage, QStringList& before, QStringList& after) {
                                     Tsys3 w;
                                     for (QLineEdit* box : {w.A_1, w.B_2, w.C_3})
                                         box->setText(QStringLiteral("1"));
                                     for (QLineEdit* box : {w.D_1, w.D_2, w.D_3})
                                         box->setText(QStringLiteral("2"));
                                     w.calcul->click();
                                     before = {w.Label10->text(), w.Label11->text(), w.Label15->text()};
                                     w.D_3->setText(QString::fromUtf8(garbage));
                                     w.calcul->click();
                                     after = {w.Label10->text(), w.Label11->text(), w.Label15->text()};
                                 }},
                      SystemCase{"FourEquations",
                                 [](const char* garbage, QStringList& before, QStringList& after) {
                                     TSys4 w;
                                     for (QLineEdit* box : {w.A_1, w.B_2, w.C_3, w.E_4})
                                         box->setText(QStringLiteral("1"));
                                     for (QLineEdit* box : {w.D_1, w.D_2, w.D_3, w.D_4})
                                         box->setText(QStringLiteral("3"));
                                     w.calcul->click();
                                     before = {w.Label10->text(), w.Label11->text(), w.Label15->text(),
                                               w.Label24->text()};
                                     w.A_1->setText(QString::fromUtf8(garbage));
                                     w.calcul->click();
                                     after = {w.Label10->text(), w.Label11->text(), w.Label15->text(),
                                              w.Label24->text()};
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
