// The derivative and integral windows, driven through their boxes and buttons.
#include <QLineEdit>
#include <QPushButton>

#include "ToolWindowTestSupport.h"

namespace {

struct DerivativeWindowCase {
    const char* expression;
    const char* point;
    const char* result;
    int errorBoxes;
};

class DerivativeWindowTest : public ToolWindowTest,
                         public ::testing::WithParamInterface<DerivativeWindowCase> {};

TEST_P(DerivativeWindowTest, ShowsTheDerivativeNumber)
{
    const DerivativeWindowCase& c = GetParam();
    DerivativeWindow window(forms);
    window.equationBox->setText(QString::fromUtf8(c.expression));
    window.pointBox->setText(QString::fromUtf8(c.point));
    window.calculateButton->click();
    EXPECT_EQ(window.resultBox->text(), QString::fromUtf8(c.result));
    EXPECT_EQ(Errors().size(), c.errorBoxes);
    // Pressing again gives the same: the point does not move.
    window.calculateButton->click();
    EXPECT_EQ(window.resultBox->text(), QString::fromUtf8(c.result));
}

INSTANTIATE_TEST_SUITE_P(Cases, DerivativeWindowTest,
                         ::testing::Values(DerivativeWindowCase{"x*x", "1", "2", 0},
                                           DerivativeWindowCase{"x^3", "2", "12", 0},
                                           DerivativeWindowCase{"X*X+3*X", "", "3", 0},
                                           DerivativeWindowCase{"x*x", "0.5", "1", 0},
                                           DerivativeWindowCase{"LN(X)", "0", "#Error", 0},
                                           DerivativeWindowCase{"x*x", "2147483648", "0", 0}));

TEST_F(ToolWindowTest, DerivativeOfAnEmptyExpressionReportsTwiceWithItsPosition)
{
    DerivativeWindow window(forms);
    window.pointBox->setText(QStringLiteral("1"));
    window.calculateButton->click();
    EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport), QStringList());
    const QString expected = QStringLiteral("Expected expression. Position in string: 1");
    EXPECT_EQ(Errors(), QStringList({expected, expected}));
    EXPECT_EQ(window.resultBox->text(), QStringLiteral("#Error"));
}

TEST_F(ToolWindowTest, DerivativeParseErrorMovesTheCaretBeforeTheFault)
{
    DerivativeWindow window(forms);
    window.equationBox->setText(QStringLiteral("2+*3"));
    window.resultBox->setText(QStringLiteral("old"));
    window.resultBox->selectAll();
    window.calculateButton->click();
    ASSERT_EQ(Errors().size(), 2);
    EXPECT_TRUE(Errors().at(0).endsWith(QStringLiteral(" Position in string: 3"))) << Errors().at(0).toStdString();
    EXPECT_EQ(window.equationBox->cursorPosition(), 2);
    EXPECT_EQ(window.resultBox->text(), QStringLiteral("#Error"));
    EXPECT_FALSE(window.resultBox->hasSelectedText());
}

TEST_F(ToolWindowTest, DerivativeEvaluatesInTheAngleUnitTheSettingsGive)
{
    DerivativeWindow window(forms);
    window.equationBox->setText(QStringLiteral("SIN(X)"));
    window.pointBox->setText(QStringLiteral("0"));
    window.calculateButton->click();
    EXPECT_EQ(window.resultBox->text(), QStringLiteral("1"));
    window.parser.Angles = 1;  // degrees: d/dx sin(x deg) = pi/180 at 0
    window.calculateButton->click();
    EXPECT_EQ(window.resultBox->text(), QStringLiteral("0.0174533"));
}

struct IntegralWindowCase {
    const char* expression;
    const char* low;
    const char* high;
    char separator;
    const char* result;
};

class IntegralWindowTest : public ToolWindowTest,
                       public ::testing::WithParamInterface<IntegralWindowCase> {};

TEST_P(IntegralWindowTest, ShowsTheRoundedSum)
{
    const IntegralWindowCase& c = GetParam();
    SetDecimalSeparator(c.separator);
    IntegralWindow window(forms);
    window.equationBox->setText(QString::fromUtf8(c.expression));
    window.lowBox->setText(QString::fromUtf8(c.low));
    window.highBox->setText(QString::fromUtf8(c.high));
    window.calculateButton->click();
    EXPECT_EQ(window.resultBox->text(), QString::fromUtf8(c.result));
    EXPECT_TRUE(Errors().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IntegralWindowTest,
    ::testing::Values(IntegralWindowCase{"x*x", "0", "1", '.', "0.333"},
                      IntegralWindowCase{"x*x", "0", "1", ',', "0,333"},
                      IntegralWindowCase{"x", "0", "10", '.', "50.000"},
                      IntegralWindowCase{"x", "0", "1000", '.', "5E5"},
                      IntegralWindowCase{"x", "", "", '.', "0.000"},
                      // The points are read with "." whatever the locale.
                      IntegralWindowCase{"2", "0", "1.5", ',', "3,000"},
                      // Reversed points: minus the integral the other way round.
                      IntegralWindowCase{"x", "10", "0", '.', "-50.000"},
                      IntegralWindowCase{"LN(X)", "0", "1", '.', "#Error"}));

TEST_F(ToolWindowTest, IntegralOfAnEmptyExpressionReportsOnceThenShowsError)
{
    IntegralWindow window(forms);
    window.highBox->setText(QStringLiteral("1"));
    window.calculateButton->click();
    EXPECT_EQ(Errors(), QStringList({QStringLiteral("Expected expression. Position in string: 1")}));
    EXPECT_EQ(window.resultBox->text(), QStringLiteral("#Error"));
}

TEST_F(ToolWindowTest, IntegralStripWidthFollowsTheBandsOfTheTypedPoints)
{
    IntegralWindow window(forms);
    struct Case {
        const char* high;
        long double strips;
    };
    for (const Case& c : {Case{"19.5", 12000}, Case{"20", 30000}, Case{"20.5", 30000},
                          Case{"300", 80000}, Case{"300.5", 80000}}) {
        window.lowBox->setText(QStringLiteral("0"));
        window.highBox->setText(QString::fromLatin1(c.high));
        window.computeStripWidth();
        const long double width = IntegralState.IntegralHigh - IntegralState.IntegralLow;
        EXPECT_NEAR(double(IntegralState.IntegralStep * c.strips / width), 1.0, 1e-15) << c.high;
    }
}

TEST_F(ToolWindowTest, IntegralSaysSoWhenThePointsAreTooLargeForTheStep)
{
    IntegralWindow window(forms);
    window.equationBox->setText(QStringLiteral("1"));
    window.lowBox->setText(QStringLiteral("1E20"));
    window.highBox->setText(QStringLiteral("100000000000000100000"));
    window.calculateButton->click();
    EXPECT_EQ(window.resultBox->text(), QStringLiteral("Calcul interrompu : X n'avance plus"));
}

TEST_F(ToolWindowTest, IntegralAFaultKeepsThePreviousResult)
{
    IntegralWindow window(forms);
    window.equationBox->setText(QStringLiteral("x"));
    window.highBox->setText(QStringLiteral("10"));
    window.calculateButton->click();
    ASSERT_EQ(window.resultBox->text(), QStringLiteral("50.000"));
    // A product beyond the extended range is a fault for the top-level report.
    window.equationBox->setText(QStringLiteral("1E4900*1E4900*X"));
    window.calculateButton->click();
    EXPECT_EQ(window.resultBox->text(), QStringLiteral("50.000"));
    EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport).size(), 1);
}

}  // namespace
