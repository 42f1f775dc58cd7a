// The derivative and integral windows, driven through their boxes and buttons.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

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

// ---- As the student types: keys to the widget that has the focus ----

// The window up and active, a box clicked into: where the keys then go.
QWidget* OpenAndClickInto(QDialog& window, QLineEdit* box)
{
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::mouseClick(box, Qt::LeftButton);
    return QApplication::focusWidget();
}

// Replaces the text of the focused box: everything selected, then typed over.
void TypeOver(const char* text)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focus, QString::fromUtf8(text));
}

void Press(Qt::Key key)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key);
}

const QString kNotDerivable = QStringLiteral("La fonction n'est pas dérivable en ce point");
const QString kNotBounded =
    QStringLiteral("L'intégrale n'existe pas sur cet intervalle : la fonction n'y est pas bornée");

struct NoDerivativeCase {
    const char* name;
    const char* expression;
    const char* point;        // where there is no derivative
    const char* smoothPoint;  // where there is one, on the same curve
    const char* slope;        // worked out from the forward difference there
};

void PrintTo(const NoDerivativeCase& c, std::ostream* os)
{
    *os << c.expression << " at " << c.point;
}

// A sentence shown in a result box reads from its first word to its last:
// the box (and its window) grew to hold it.
void ExpectTheWholeSentenceShows(QLineEdit* box)
{
    QCoreApplication::processEvents();
    EXPECT_EQ(box->cursorPosition(), 0);
    EXPECT_LT(box->fontMetrics().horizontalAdvance(box->text()), box->width()) << box->text().toStdString();
}

class DerivativeWhereThereIsNone : public ToolWindowTest, public ::testing::WithParamInterface<NoDerivativeCase> {};

// ABS(X) at 0 gave 1 and SQRT(X) at 0 gave 100000: a corner, a jump or an
// end of the domain is said so, and the same curve elsewhere keeps its number.
TEST_P(DerivativeWhereThereIsNone, IsSaidSoAndTheSmoothPointsKeepTheirNumber)
{
    const NoDerivativeCase& c = GetParam();
    DerivativeWindow window(forms);
    ASSERT_EQ(OpenAndClickInto(window, window.equationBox), window.equationBox);
    TypeOver(c.expression);
    Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window.pointBox);
    TypeOver(c.point);
    Press(Qt::Key_Return);
    EXPECT_EQ(window.resultBox->text(), kNotDerivable);
    ExpectTheWholeSentenceShows(window.resultBox);
    TypeOver(c.smoothPoint);
    Press(Qt::Key_Return);
    EXPECT_EQ(window.resultBox->text(), QString::fromUtf8(c.slope));
    EXPECT_TRUE(dialogs.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DerivativeWhereThereIsNone,
    ::testing::Values(NoDerivativeCase{"Corner", "ABS(X)", "0", "-2", "-1"},
                      // The chord on the left has no value: a vertical tangent at an end.
                      NoDerivativeCase{"EndOfTheDomain", "SQRT(X)", "0", "0.000001", "499.988"},
                      // The chord on the right has no value: it gave #Error.
                      NoDerivativeCase{"EndOfTheDomainOnTheRight", "SQRT(-X)", "0", "-4", "-0.25"},
                      NoDerivativeCase{"CornerOfAParabola", "ABS(X^2-4)", "2", "3", "6"},
                      NoDerivativeCase{"SteepCorner", "ABS(X^3-1000000)", "100", "200", "120000"},
                      NoDerivativeCase{"CornerUnderAnExponential", "EXP(ABS(X))", "0", "10", "22026.5"},
                      // It gave 0, the slope on the right of the jump.
                      NoDerivativeCase{"Jump", "TRUNC(X)", "1", "1.5", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnboundedIntegralCase {
    const char* name;
    const char* expression;
    const char* low;
    const char* high;
};

void PrintTo(const UnboundedIntegralCase& c, std::ostream* os)
{
    *os << c.expression << " from " << c.low << " to " << c.high;
}

class IntegralOfAnUnboundedFunction : public ToolWindowTest,
                                      public ::testing::WithParamInterface<UnboundedIntegralCase> {};

// 1/X from -1 to 2 gave 1.4177E13, the height of the sample nearest to the pole.
TEST_P(IntegralOfAnUnboundedFunction, SaysTheIntegralDoesNotExist)
{
    const UnboundedIntegralCase& c = GetParam();
    IntegralWindow window(forms);
    ASSERT_EQ(OpenAndClickInto(window, window.equationBox), window.equationBox);
    TypeOver(c.expression);
    Press(Qt::Key_Tab);
    TypeOver(c.low);
    Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window.highBox);
    TypeOver(c.high);
    Press(Qt::Key_Return);
    EXPECT_EQ(window.resultBox->text(), kNotBounded);
    ExpectTheWholeSentenceShows(window.resultBox);
    EXPECT_TRUE(dialogs.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, IntegralOfAnUnboundedFunction,
                         ::testing::Values(UnboundedIntegralCase{"Reciprocal", "1/X", "-1", "2"},
                                           UnboundedIntegralCase{"ReciprocalOfTheSquare", "1/X^2", "-1", "1"},
                                           UnboundedIntegralCase{"ReciprocalOfTheSquareRoot", "1/SQRT(ABS(X))", "-1", "1"},
                                           // The pole is the first sample: it gave #Error.
                                           UnboundedIntegralCase{"FromThePole", "1/X", "0", "1"},
                                           UnboundedIntegralCase{"Tangent", "TAN(X)", "0", "3"},
                                           UnboundedIntegralCase{"PoleOnASteepLine", "1/(X-1.00001)+1000000*X", "0", "10"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolWindowTest, IntegralAfterAPoleStillSumsBoundedFunctions)
{
    IntegralWindow window(forms);
    ASSERT_EQ(OpenAndClickInto(window, window.equationBox), window.equationBox);
    TypeOver("1/X");
    Press(Qt::Key_Tab);
    TypeOver("-1");
    Press(Qt::Key_Tab);
    TypeOver("2");
    Press(Qt::Key_Return);
    EXPECT_EQ(window.resultBox->text(), kNotBounded);
    // A peak of height 1E6 at 0, bounded: 2000 atan(1000) = 3139.59...
    QTest::mouseClick(window.equationBox, Qt::LeftButton);
    TypeOver("1/(X^2+1E-6)");
    Press(Qt::Key_Tab);
    TypeOver("-1");
    Press(Qt::Key_Tab);
    TypeOver("1");
    Press(Qt::Key_Return);
    EXPECT_EQ(window.resultBox->text(), QStringLiteral("3139.600"));
    // No value left of 0, and no pole either: the error it always was.
    QTest::mouseClick(window.equationBox, Qt::LeftButton);
    TypeOver("SQRT(X)");
    Press(Qt::Key_Return);
    EXPECT_EQ(window.resultBox->text(), QStringLiteral("#Error"));
    EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
