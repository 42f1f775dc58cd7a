// The intersection and root windows, driven through their boxes and buttons.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cstdint>

#include "ToolWindowTestSupport.h"
#include "engine/Parser.h"

namespace {

// One search as typed: two curves and an interval. The windows' own reading of the texts is
// therefore tested along with the search.
struct IntersectionCase {
    const char* first;
    const char* second;
    const char* low;
    const char* high;
    // The label's whole text, either a number or a message, so crossings, empty searches and
    // refused intervals all go through the same check.
    const char* shown;
    // Left at 0 the angles are radians: SIN(X) meets 0.5 at 0.5235987756, a sixth of pi.
    std::uint16_t angles = 0;  // as the settings panel sets it: 1 degrees, 2 grades
};

class IntersectionWindowTest : public ToolWindowTest,
                           public ::testing::WithParamInterface<IntersectionCase> {};

TEST_P(IntersectionWindowTest, ShowsTheFirstCrossingFromTheLeft)
{
    const IntersectionCase& c = GetParam();
    IntersectionWindow window(forms);
    // Set straight on the window's parser, and before the click, because the search runs during
    // the click.
    window.parser.Angles = c.angles;
    window.firstCurveBox->setText(QString::fromUtf8(c.first));
    window.secondCurveBox->setText(QString::fromUtf8(c.second));
    window.lowBox->setText(QString::fromUtf8(c.low));
    window.highBox->setText(QString::fromUtf8(c.high));
    window.calculateButton->click();
    EXPECT_EQ(window.resultLabel->text(), QString::fromUtf8(c.shown));
    // Finding nothing, or an interval the wrong way round, is told in the label alone; no dialog
    // may open for it.
    EXPECT_TRUE(dialogs.shown.empty());
}

// Where there are several crossings the leftmost one counts: X cubed meets 4X at -2, 0 and 2, and
// -2 is shown. An interval of one point, 1 to 1, is accepted, while 2 to 1 is refused. 1/X meets X
// at 1 once the pole at 0 is passed. In degrees TAN(X) is 1 at 45 and 225; starting from 60 leaves
// 225.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntersectionWindowTest,
    ::testing::Values(IntersectionCase{"X*X", "2", "0", "2", "1.414213562"},
                      IntersectionCase{"X", "2-X", "0", "3", "1"},
                      IntersectionCase{"X", "-2-X", "-3", "0", "-1"},
                      IntersectionCase{"X", "0", "-1", "1", "0"},
                      IntersectionCase{"X", "X+1", "0", "5", "Il n'y a pas de solution"},
                      IntersectionCase{"X", "0", "2", "1", "erreur d'interval"},
                      IntersectionCase{"X-1", "0", "1", "1", "1"},
                      IntersectionCase{"x*x*x", "4*x", "-3", "3", "-2"},
                      IntersectionCase{"SIN(X)", "0.5", "0", "3", "0.5235987756"},
                      IntersectionCase{"X", "0.25", "0.2", "0.9", "0.25"},
                      IntersectionCase{"1/X", "0", "-1", "1", "Il n'y a pas de solution"},
                      IntersectionCase{"1/X", "X", "-0.5", "2", "1"},
                      // TAN is a finite 1E19 or so at 90 degrees (100 grades), where
                      // the scan may land: a pole all the same, passed over.
                      IntersectionCase{"TAN(X)", "0", "1", "360", "180", 1},
                      IntersectionCase{"TAN(X)", "1", "60", "360", "225", 1},
                      IntersectionCase{"TAN(X)", "0", "50", "150", "Il n'y a pas de solution", 2}));

// As IntersectionCase, with one expression whose zero is sought.
struct RootCase {
    const char* expression;
    const char* low;
    const char* high;
    const char* shown;
    std::uint16_t angles = 0;  // as the settings panel sets it: 1 degrees, 2 grades
};

class RootWindowTest : public ToolWindowTest, public ::testing::WithParamInterface<RootCase> {};

TEST_P(RootWindowTest, ShowsTheFirstZeroFromTheLeft)
{
    const RootCase& c = GetParam();
    RootWindow window(forms);
    window.parser.Angles = c.angles;
    window.curveBox->setText(QString::fromUtf8(c.expression));
    window.lowBox->setText(QString::fromUtf8(c.low));
    window.highBox->setText(QString::fromUtf8(c.high));
    window.calculateButton->click();
    EXPECT_EQ(window.resultLabel->text(), QString::fromUtf8(c.shown));
    // Holds for the messages too: they belong in the label, not in a dialog.
    EXPECT_TRUE(dialogs.shown.empty());
}

// 1/X+X*X*X equals (1+X^4)/X, which has no zero: its sign changes only at the pole.
// (X-0.7)/(X-1/3) has its pole at 1/3, left of the root, so the search must go on past it to 0.7.
// The 1E15 case has enormous values close to its root, so size alone cannot be the sign of a pole.
// TAN(X) from 1 to 4 radians passes the pole near 1.571 and reaches pi.
INSTANTIATE_TEST_SUITE_P(Cases, RootWindowTest,
                         ::testing::Values(RootCase{"X*X-2", "0", "2", "1.414213562"},
                                           RootCase{"0.5-X", "0", "1", "0.5"},
                                           RootCase{"X*X*X-X", "-2", "2", "-1"},
                                           RootCase{"X*X+1", "0", "5", "Il n'y a pas de solution"},
                                           RootCase{"X", "1", "-1", "erreur d'interval"},
                                           // A pole changes the sign too; it is passed over.
                                           RootCase{"TAN(X)", "1", "2", "Il n'y a pas de solution"},
                                           RootCase{"1/X", "-1", "1", "Il n'y a pas de solution"},
                                           RootCase{"TAN(X)", "1", "4", "3.141592654"},
                                           RootCase{"1/X+X*X*X", "-1", "2", "Il n'y a pas de solution"},
                                           RootCase{"(X-0.7)/(X-1/3)", "0", "1", "0.7"},
                                           // Steep but continuous: still a root.
                                           RootCase{"1E15*(X-1.23456)", "0", "2", "1.23456"},
                                           // Poles where the scan may land exactly, as at 90 from 90.
                                           RootCase{"TAN(X)", "1", "360", "180", 1},
                                           RootCase{"TAN(X)", "90", "270", "180", 1},
                                           RootCase{"TAN(X)", "80", "100", "Il n'y a pas de solution", 1},
                                           RootCase{"TAN(X)", "1", "400", "200", 2},
                                           RootCase{"TAN(X)", "50", "150", "Il n'y a pas de solution", 2}));

TEST_F(ToolWindowTest, RootOfXNearZeroIsShownAsItIsNotAsZero)
{
    RootWindow window(forms);
    window.curveBox->setText(QStringLiteral("X"));
    window.lowBox->setText(QStringLiteral("-1"));
    window.highBox->setText(QStringLiteral("1"));
    window.calculateButton->click();
    const QString shown = window.resultLabel->text();
    // An exponent in the label means the small value was written out; the intersection of X and 0
    // over the same interval is expected to show a plain 0.
    EXPECT_TRUE(shown.contains(QStringLiteral("E-"))) << shown.toStdString();
    // The state holds the unrounded value, so these two checks bound it without depending on how
    // the label is formatted.
    EXPECT_LT(std::fabs(RootState.RootX), 1e-11L);
    EXPECT_NE(RootState.RootX, 0.0L);
}

TEST_F(ToolWindowTest, RootAndIntersectionReportTheOppositeEndsOfTheLastBracket)
{
    // The same crossing: the root shows the first sample past it, the
    // intersection the last one before it.
    IntersectionWindow intersection(forms);
    intersection.firstCurveBox->setText(QStringLiteral("X*X"));
    intersection.secondCurveBox->setText(QStringLiteral("3"));
    RootWindow root(forms);
    root.curveBox->setText(QStringLiteral("X*X-3"));
    // Both windows need the same interval, or the widths of their brackets could not be compared
    // below.
    for (QLineEdit* box : {intersection.lowBox, root.lowBox})
        box->setText(QStringLiteral("0"));
    for (QLineEdit* box : {intersection.highBox, root.highBox})
        box->setText(QStringLiteral("3"));
    intersection.calculateButton->click();
    root.calculateButton->click();
    const long double sqrt3 = std::sqrt(3.0L);
    // The true crossing must lie inside the intersection's last bracket, whichever end is
    // reported.
    EXPECT_LE(IntersectionState.IntersectionLow, sqrt3);
    EXPECT_GE(IntersectionState.IntersectionHigh, sqrt3);
    // Exact equality, with no tolerance: from the same interval both searches must narrow in the
    // same way. A change to the stepping of one has to be made in the other.
    EXPECT_EQ(RootState.RootHigh - RootState.RootLow,
              IntersectionState.IntersectionHigh - IntersectionState.IntersectionLow);
    // The two ends differ too little to show at ten significant digits, so both labels read the
    // same.
    EXPECT_EQ(intersection.resultLabel->text(), QStringLiteral("1.732050808"));
    EXPECT_EQ(root.resultLabel->text(), QStringLiteral("1.732050808"));
}

// The flag chooses the window: true for the root one, false for the intersection one, where the
// expression goes in the first box.
struct SearchFailureCase {
    bool root;
    const char* expression;
};

class SearchWindowsOnSyntaxErrors : public ToolWindowTest,
                                    public ::testing::WithParamInterface<SearchFailureCase> {};

TEST_P(SearchWindowsOnSyntaxErrors, OnePlainMessageThenError)
{
    const SearchFailureCase& c = GetParam();
    IntersectionWindow intersection(forms);
    RootWindow root(forms);
    // Both windows are built and filled for every case; only the chosen one is clicked and read.
    QLabel* shown = c.root ? root.resultLabel : intersection.resultLabel;
    QLineEdit* curve = c.root ? root.curveBox : intersection.firstCurveBox;
    curve->setText(QString::fromUtf8(c.expression));
    // setText leaves the cursor at the end. Putting it at 0 lets the last check see whether the
    // error moved it.
    curve->setCursorPosition(0);
    // A valid second curve, so that the message can come only from the expression under test.
    intersection.secondCurveBox->setText(QStringLiteral("1"));
    for (QLineEdit* box : {intersection.lowBox, root.lowBox})
        box->setText(QStringLiteral("0"));
    for (QLineEdit* box : {intersection.highBox, root.highBox})
        box->setText(QStringLiteral("1"));
    (c.root ? root.calculateButton : intersection.calculateButton)->click();
    EXPECT_EQ(shown->text(), QStringLiteral("Error"));
    // ASSERT, because the checks below read the first message and need it to exist.
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_FALSE(Errors().at(0).contains(QStringLiteral("Position")));
    bool known = false;
    // The message must be one of the parser's own texts for errors 1 to 7, word for word; which
    // one is left open.
    for (int error = 1; error <= 7; ++error)
        known = known || Errors().at(0) == QString::fromStdString(ParseErrorMessage(error));
    EXPECT_TRUE(known) << Errors().at(0).toStdString();
    EXPECT_EQ(curve->cursorPosition(), 0);
}

// An empty box counts as a syntax error like the others, and gets a message of its own rather than
// being read as 0.
INSTANTIATE_TEST_SUITE_P(Cases, SearchWindowsOnSyntaxErrors,
                         ::testing::Values(SearchFailureCase{false, "2+*3"},
                                           SearchFailureCase{true, "2+*3"},
                                           SearchFailureCase{false, ""},
                                           SearchFailureCase{true, "X+"}));

// LN(X-0.5) is well written but has no value below 0.5, and the interval starts at 0. The label
// says Error as for a syntax error, but here no message goes with it.
TEST_F(ToolWindowTest, SearchAFailedValueEndsWithErrorAndNoMessage)
{
    RootWindow root(forms);
    root.curveBox->setText(QStringLiteral("LN(X-0.5)"));
    root.lowBox->setText(QStringLiteral("0"));
    root.highBox->setText(QStringLiteral("1"));
    root.calculateButton->click();
    EXPECT_EQ(root.resultLabel->text(), QStringLiteral("Error"));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ToolWindowTest, SearchRefusesAnIntervalTheLocaleReaderRejects)
{
    struct Case {
        const char* low;
        const char* high;
        const char* report;
    };
    // One case for each box: first the low end is bad, then the low end is good and the high one
    // is bad. The comma is refused although the messages are in French; the point is the decimal
    // sign.
    for (const Case& c : {Case{"", "1", "'' n'est pas une valeur flottante correcte."},
                          Case{"0", "1,5", "'1,5' n'est pas une valeur flottante correcte."}}) {
        // The fixture's record lasts for the whole test; without this the second case would also
        // see the first one's report.
        dialogs.shown.clear();
        IntersectionWindow intersection(forms);
        // A marker: a refused interval must leave the result as it was, not replace it with Error.
        intersection.resultLabel->setText(QStringLiteral("avant"));
        intersection.firstCurveBox->setText(QStringLiteral("X"));
        intersection.secondCurveBox->setText(QStringLiteral("0"));
        intersection.lowBox->setText(QString::fromUtf8(c.low));
        intersection.highBox->setText(QString::fromUtf8(c.high));
        intersection.calculateButton->click();
        EXPECT_EQ(intersection.resultLabel->text(), QStringLiteral("avant"));
        EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport), QStringList({QString::fromUtf8(c.report)}));
    }
}

// Near 1E30 neighbouring extended values are 2^36 apart, about 6.9E10. Adding a much smaller step
// leaves x where it was, so a scan that relied on x moving forward would not end. The curve is the
// constant 1, so no crossing can stop the search early.
TEST_F(ToolWindowTest, SearchOverAHugeIntervalEndsAndSaysSo)
{
    RootWindow root(forms);
    root.curveBox->setText(QStringLiteral("1"));
    root.lowBox->setText(QStringLiteral("1E30"));
    root.highBox->setText(QStringLiteral("2E30"));
    root.calculateButton->click();
    EXPECT_EQ(root.resultLabel->text(), QStringLiteral("Valeurs trop grandes : recherche interrompue"));
}

TEST_F(ToolWindowTest, ListsCopyTheMainCurveListOnEveryShowing)
{
    // No main window: the lists are empty rather than a crash.
    IntersectionWindow intersection(forms);
    RootWindow root(forms);
    // Called directly, as the windows are not put on the screen in this test.
    intersection.onShown();
    root.onShown();
    EXPECT_EQ(intersection.firstCurveList->count(), 0);
    EXPECT_EQ(root.curveList->count(), 0);
    // Nothing is selected in an empty list; the click must cope with that and leave the box empty.
    intersection.onFirstCurveListClicked();
    EXPECT_TRUE(intersection.firstCurveBox->text().isEmpty());
}

}  // namespace
