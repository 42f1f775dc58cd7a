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

class DerivativeWindow : public ToolWindowTest,
                         public ::testing::WithParamInterface<DerivativeWindowCase> {};

TEST_P(DerivativeWindow, ShowsTheDerivativeNumber)
{
    const DerivativeWindowCase& c = GetParam();
    TNb_dev window(forms);
    window.enter->setText(QString::fromUtf8(c.expression));
    window.pointx->setText(QString::fromUtf8(c.point));
    window.calcule->click();
    EXPECT_EQ(window.Result->text(), QString::fromUtf8(c.result));
    EXPECT_EQ(Errors().size(), c.errorBoxes);
    // Pressing again gives the same: the point does not move.
    window.calcule->click();
    EXPECT_EQ(window.Result->text(), QString::fromUtf8(c.result));
}

INSTANTIATE_TEST_SUITE_P(Cases, DerivativeWindow,
                         ::testing::Values(DerivativeWindowCase{"x*x", "1", "2", 0},
                                           DerivativeWindowCase{"x^3", "2", "12", 0},
                                           DerivativeWindowCase{"X*X+3*X", "", "3", 0},
                                           DerivativeWindowCase{"x*x", "0.5", "1", 0},
                                           DerivativeWindowCase{"LN(X)", "0", "#Error", 0},
                                           DerivativeWindowCase{"x*x", "2147483648", "0", 0}));

TEST_F(ToolWindowTest, DerivativeOfAnEmptyExpressionReportsTwiceWithItsPosition)
{
    TNb_dev window(forms);
    window.pointx->setText(QStringLiteral("1"));
    window.calcule->click();
    EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport), QStringList());
    const QString expected = QStringLiteral("Expected expression. Position in string: 1");
    EXPECT_EQ(Errors(), QStringList({expected, expected}));
    EXPECT_EQ(window.Result->text(), QStringLiteral("#Error"));
}

TEST_F(ToolWindowTest, DerivativeParseErrorMovesTheCaretBeforeTheFault)
{
    TNb_dev window(forms);
    window.enter->setText(QStringLiteral("2+*3"));
    window.Result->setText(QStringLiteral("old"));
    window.Result->selectAll();
    window.calcule->click();
    ASSERT_EQ(Errors().size(), 2);
    EXPECT_TRUE(Errors().at(0).endsWith(QStringLiteral(" Position in string: 3"))) << Errors().at(0).toStdString();
    EXPECT_EQ(window.enter->cursorPosition(), 2);
    EXPECT_EQ(window.Result->text(), QStringLiteral("#Error"));
    EXPECT_FALSE(window.Result->hasSelectedText());
}

TEST_F(ToolWindowTest, DerivativeEvaluatesInTheAngleUnitTheSettingsGive)
{
    TNb_dev window(forms);
    window.enter->setText(QStringLiteral("SIN(X)"));
    window.pointx->setText(QStringLiteral("0"));
    window.calcule->click();
    EXPECT_EQ(window.Result->text(), QStringLiteral("1"));
    window.calculateur.Angles = 1;  // degrees: d/dx sin(x deg) = pi/180 at 0
    window.calcule->click();
    EXPECT_EQ(window.Result->text(), QStringLiteral("0.0174533"));
}

struct IntegralWindowCase {
    const char* expression;
    const char* low;
    const char* high;
    char separator;
    const char* result;
};

class IntegralWindow : public ToolWindowTest,
                       public ::testing::WithParamInterface<IntegralWindowCase> {};

TEST_P(IntegralWindow, ShowsTheRoundedSum)
{
    const IntegralWindowCase& c = GetParam();
    SetDecimalSeparator(c.separator);
    Tintegrateur window(forms);
    window.Equation->setText(QString::fromUtf8(c.expression));
    window.PointBas->setText(QString::fromUtf8(c.low));
    window.PointHaut->setText(QString::fromUtf8(c.high));
    window.BitBtn1->click();
    EXPECT_EQ(window.Resultat->text(), QString::fromUtf8(c.result));
    EXPECT_TRUE(Errors().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IntegralWindow,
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
    Tintegrateur window(forms);
    window.PointHaut->setText(QStringLiteral("1"));
    window.BitBtn1->click();
    EXPECT_EQ(Errors(), QStringList({QStringLiteral("Expected expression. Position in string: 1")}));
    EXPECT_EQ(window.Resultat->text(), QStringLiteral("#Error"));
}

TEST_F(ToolWindowTest, IntegralStripWidthFollowsTheBandsOfTheTypedPoints)
{
    Tintegrateur window(forms);
    struct Case {
        const char* high;
        long double strips;
    };
    for (const Case& c : {Case{"19.5", 12000}, Case{"20", 30000}, Case{"20.5", 30000},
                          Case{"300", 80000}, Case{"300.5", 80000}}) {
        window.PointBas->setText(QStringLiteral("0"));
        window.PointHaut->setText(QString::fromLatin1(c.high));
        window.Button1Click();
        const long double width = IntegralState.IntegralHigh - IntegralState.IntegralLow;
        EXPECT_NEAR(double(IntegralState.IntegralStep * c.strips / width), 1.0, 1e-15) << c.high;
    }
}

TEST_F(ToolWindowTest, IntegralSaysSoWhenThePointsAreTooLargeForTheStep)
{
    Tintegrateur window(forms);
    window.Equation->setText(QStringLiteral("1"));
    window.PointBas->setText(QStringLiteral("1E20"));
    window.PointHaut->setText(QStringLiteral("100000000000000100000"));
    window.BitBtn1->click();
    EXPECT_EQ(window.Resultat->text(), QStringLiteral("Calcul interrompu : X n'avance plus"));
}

TEST_F(ToolWindowTest, IntegralAFaultKeepsThePreviousResult)
{
    Tintegrateur window(forms);
    window.Equation->setText(QStringLiteral("x"));
    window.PointHaut->setText(QStringLiteral("10"));
    window.BitBtn1->click();
    ASSERT_EQ(window.Resultat->text(), QStringLiteral("50.000"));
    // A product beyond the extended range is a fault for the top-level report.
    window.Equation->setText(QStringLiteral("1E4900*1E4900*X"));
    window.BitBtn1->click();
    EXPECT_EQ(window.Resultat->text(), QStringLiteral("50.000"));
    EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport).size(), 1);
}

}  // namespace
