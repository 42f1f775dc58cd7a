// Every box of every window that reacts to a key, reached the way a student
// reaches it: the window up, the box clicked into, the text typed and Enter
// pressed (the main Enter and the keypad one) on whatever widget holds the
// focus then. A handler that watches the wrong widget passes a test that calls
// it directly and fails here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "algebra/QuadraticStudyWindow.h"
#include "algebra/HexDecimalWindow.h"
#include "algebra/TwoEquationSystemWindow.h"
#include "algebra/BinaryDecimalWindow.h"
#include "algebra/BinaryHexWindow.h"
#include "algebra/ThreeEquationSystemWindow.h"
#include "algebra/FourEquationSystemWindow.h"
#include "algebra/CalculationZoneWindow.h"
#include "app/Startup.h"
#include "platform/Locale.h"
#include "support/RecordingDialogs.h"
#include "tools/RootWindow.h"
#include "tools/StringGrid.h"
#include "tools/IntegralWindow.h"
#include "tools/IntersectionWindow.h"
#include "tools/DerivativeWindow.h"
#include "tools/TableOfValuesWindow.h"
#include "tools/TangentWindow.h"
#include "workspace/CurveLists.h"
#include "workspace/MainWindow.h"
#include "workspace/SettingsPanel.h"
#include "workspace/Viewport.h"
#include "workspace/GraphWindow.h"
#include "workspace/DeletionDialog.h"
#include "workspace/AboutDialog.h"

namespace {

// Gives posted events five passes to run, since a key or a show can post events whose handling
// posts more. It handles what is pending and waits for nothing else.
void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// One row of the table below, used in this order: window is shown, prepare runs, box takes the
// focus, typed and key are sent, check judges. Functions stand in for widget pointers because the
// table is built before any application exists.
struct KeyCase {
    const char* name;
    std::function<QWidget*(Forms&)> window;
    std::function<QWidget*(Forms&)> box;
    std::function<void(Forms&)> prepare;  // other boxes the case needs filled
    // An empty text means that only the key is sent; the box is then not selected or typed into.
    const char* typed;
    // What must hold once the key is in; the window's own visibility is
    // checked apart (stillOpen).
    std::function<void(Forms&, const RecordingDialogs&)> check;
    // False for the cases where the key is expected to close the window, such as Escape in the
    // quadratic study.
    bool stillOpen = true;
    // A case left at Return is run twice by AllRuns, once for each Enter; a case with another key
    // is run once.
    Qt::Key key = Qt::Key_Return;  // Return also means: and the keypad's Enter
};

// Serves both as a whole check in the table and as a step inside longer checks. The streamed text
// is evaluated only when the expectation fails, so front() is not called on an empty list.
void NoMessage(Forms&, const RecordingDialogs& dialogs)
{
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.front().text.toStdString();
}

// What a window showed before the student typed a text that is not a number:
// the refusal must leave it as it was.
QStringList gShownBefore;
// The table's lambdas capture nothing, so prepare hands its readings to check through these two
// globals. A case that reads one must write it in its own prepare, or it would see what an earlier
// test left.
long double gXMinimumBefore = 0.0L;

// Returns a list so that it can be compared with all the error reports at once: exactly one report
// must have been shown, with this text. The sentence ends with a full stop here, unlike the ones
// written in labels.
QStringList FloatRefusalReport(const char* typed)
{
    return {QStringLiteral("'%1' n'est pas une valeur flottante correcte.").arg(QString::fromUtf8(typed))};
}

// The text a converter puts in its result label. It has no final full stop, so it cannot be
// swapped with the report text above.
QString IntegerRefusal(const char* typed)
{
    return QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(QString::fromUtf8(typed));
}

// Reads both result labels together, so one comparison shows whether either of them changed.
QStringList TwoEquationsResults(Forms& f) { return {f.twoEquationSystem->xLabel->text(), f.twoEquationSystem->yLabel->text()}; }

// Each name becomes part of a test name, so it must be unique and hold only letters, digits or
// underscores. A null prepare or check is skipped, and fields left out at the end of a row keep
// the defaults of KeyCase.
const KeyCase kCases[] = {
    {"MainEquationBox", [](Forms& f) -> QWidget* { return f.mainWindow; },
     [](Forms& f) -> QWidget* { return f.mainWindow->equationList; }, nullptr, "x^2",
     [](Forms& f, const RecordingDialogs&) {
         // A failed ASSERT leaves only this lambda, which is enough to keep the next line from
         // reading an item that is not there. The test still goes on to its visibility check.
         ASSERT_EQ(f.mainWindow->equationList->count(), 1);
         // The main window stores the typed x^2 in capitals; the table of values, in the next
         // case, keeps the letters as typed.
         EXPECT_EQ(f.mainWindow->equationList->itemText(0), QStringLiteral("X^2"));
     }},
    {"TableEquationBox", [](Forms& f) -> QWidget* { return f.tableOfValues; },
     [](Forms& f) -> QWidget* { return f.tableOfValues->equationList; }, nullptr, "x^2-3",
     [](Forms& f, const RecordingDialogs&) {
         ASSERT_EQ(f.tableOfValues->equationList->count(), 1);
         EXPECT_EQ(f.tableOfValues->equationList->itemText(0), QStringLiteral("x^2-3"));
         // Cells takes the column, then the row. Row 1 is x = 0, giving 0 - 3 = -3, and row 3 is x
         // = 2, giving 4 - 3 = 1.
         EXPECT_EQ(f.tableOfValues->tableGrid->Cells(1, 1), QStringLiteral("-3"));
         EXPECT_EQ(f.tableOfValues->tableGrid->Cells(1, 3), QStringLiteral("1"));
     }},
    {"TableStepBox", [](Forms& f) -> QWidget* { return f.tableOfValues; },
     [](Forms& f) -> QWidget* { return f.tableOfValues->stepBox; }, nullptr, "0",
     [](Forms& f, const RecordingDialogs& dialogs) {
         // Comparing the whole list also proves that the warning came only once, although the text
         // was typed and then confirmed with Enter.
         EXPECT_EQ(dialogs.Texts(ShownDialog::Warning),
                   QStringList{QStringLiteral("Ce nombre doit être supérieur à zéro.")});
         EXPECT_TRUE(f.tableOfValues->stepBox->text().isEmpty());
     }},
    {"PanelXMinimum", [](Forms& f) -> QWidget* { return f.settingsPanel; },
     [](Forms& f) -> QWidget* { return f.settingsPanel->xMinBox; }, nullptr, "-5",
     [](Forms&, const RecordingDialogs&) { EXPECT_EQ(Viewport.XMin, -5.0L); }},
    {"PanelXMaximum", [](Forms& f) -> QWidget* { return f.settingsPanel; },
     [](Forms& f) -> QWidget* { return f.settingsPanel->xMaxBox; }, nullptr, "7",
     [](Forms&, const RecordingDialogs&) { EXPECT_EQ(Viewport.XMax, 7.0L); }},
    {"PanelXGraduation", [](Forms& f) -> QWidget* { return f.settingsPanel; },
     [](Forms& f) -> QWidget* { return f.settingsPanel->xGraduationBox; }, nullptr, "2",
     [](Forms&, const RecordingDialogs&) { EXPECT_EQ(Viewport.XGraduation, 2.0); }},
    {"PanelYMinimum", [](Forms& f) -> QWidget* { return f.settingsPanel; },
     [](Forms& f) -> QWidget* { return f.settingsPanel->yMinBox; }, nullptr, "-3",
     [](Forms&, const RecordingDialogs&) { EXPECT_EQ(Viewport.YMin, -3.0L); }},
    {"PanelYMaximum", [](Forms& f) -> QWidget* { return f.settingsPanel; },
     [](Forms& f) -> QWidget* { return f.settingsPanel->yMaxBox; }, nullptr, "4",
     [](Forms&, const RecordingDialogs&) { EXPECT_EQ(Viewport.YMax, 4.0L); }},
    {"PanelYGraduation", [](Forms& f) -> QWidget* { return f.settingsPanel; },
     [](Forms& f) -> QWidget* { return f.settingsPanel->yGraduationBox; }, nullptr, "0.5",
     [](Forms&, const RecordingDialogs&) { EXPECT_EQ(Viewport.YGraduation, 0.5); }},
    {"PanelTStart", [](Forms& f) -> QWidget* { return f.settingsPanel; },
     [](Forms& f) -> QWidget* { return f.settingsPanel->tStartBox; }, nullptr, "1",
     [](Forms&, const RecordingDialogs&) { EXPECT_EQ(Viewport.TStart, 1.0L); }},
    {"PanelTEnd", [](Forms& f) -> QWidget* { return f.settingsPanel; },
     [](Forms& f) -> QWidget* { return f.settingsPanel->tEndBox; }, nullptr, "3",
     [](Forms&, const RecordingDialogs&) { EXPECT_EQ(Viewport.TEnd, 3.0L); }},
    {"PanelStepTakesNoEnter", [](Forms& f) -> QWidget* { return f.settingsPanel; },
     [](Forms& f) -> QWidget* { return f.settingsPanel->tStepBox; }, nullptr, "0.5",
     [](Forms&, const RecordingDialogs&) { EXPECT_NE(Viewport.TStep, 0.5L); }},
    {"DerivativeEnterPressesCalculer", [](Forms& f) -> QWidget* { return f.derivative; },
     [](Forms& f) -> QWidget* { return f.derivative->pointBox; },
     [](Forms& f) { f.derivative->equationBox->setText(QStringLiteral("x^2")); }, "3",
     [](Forms& f, const RecordingDialogs&) { EXPECT_EQ(f.derivative->resultBox->text(), QStringLiteral("6")); }},
    {"IntegralEnterPressesCalcule", [](Forms& f) -> QWidget* { return f.integral; },
     [](Forms& f) -> QWidget* { return f.integral->highBox; },
     [](Forms& f) {
         // The integral of the constant 2 from 0 to 3 is 2 x 3 = 6. Only the first character is
         // compared, so decimals after it do not matter.
         f.integral->equationBox->setText(QStringLiteral("2"));
         f.integral->lowBox->setText(QStringLiteral("0"));
     },
     "3", [](Forms& f, const RecordingDialogs&) { EXPECT_TRUE(f.integral->resultBox->text().startsWith('6')); }},
    {"TangentEnterDoesNothing", [](Forms& f) -> QWidget* { return f.tangent; },
     [](Forms& f) -> QWidget* { return f.tangent->pointBox; },
     [](Forms& f) { f.tangent->equationBox->setText(QStringLiteral("X^2")); }, "1",
     [](Forms& f, const RecordingDialogs&) { EXPECT_TRUE(f.tangent->resultBox->text().isEmpty()); }},
    {"IntersectionEnterDoesNothing", [](Forms& f) -> QWidget* { return f.intersection; },
     [](Forms& f) -> QWidget* { return f.intersection->highBox; }, nullptr, "1", NoMessage},
    {"RootEnterDoesNothing", [](Forms& f) -> QWidget* { return f.root; },
     [](Forms& f) -> QWidget* { return f.root->highBox; }, nullptr, "1", NoMessage},
    {"QuadraticEnterKeepsTheStudyOpen", [](Forms& f) -> QWidget* { return f.quadraticStudy; },
     [](Forms& f) -> QWidget* { return f.quadraticStudy->aBox; }, nullptr, "1", NoMessage},
    {"TwoEquationsEnterDoesNotSolve", [](Forms& f) -> QWidget* { return f.twoEquationSystem; },
     [](Forms& f) -> QWidget* { return f.twoEquationSystem->a1Box; }, nullptr, "1",
     [](Forms& f, const RecordingDialogs&) { EXPECT_TRUE(f.twoEquationSystem->xLabel->text().isEmpty()); }},
    {"ThreeEquationsEnterDoesNotSolve", [](Forms& f) -> QWidget* { return f.threeEquationSystem; },
     [](Forms& f) -> QWidget* { return f.threeEquationSystem->a1Box; }, nullptr, "1",
     [](Forms& f, const RecordingDialogs&) { EXPECT_TRUE(f.threeEquationSystem->xLabel->text().isEmpty()); }},
    {"FourEquationsEnterDoesNotSolve", [](Forms& f) -> QWidget* { return f.fourEquationSystem; },
     [](Forms& f) -> QWidget* { return f.fourEquationSystem->a1Box; }, nullptr, "1",
     [](Forms& f, const RecordingDialogs&) { EXPECT_TRUE(f.fourEquationSystem->xLabel->text().isEmpty()); }},
    {"DecimalToHexadecimalConvertsAsTyped", [](Forms& f) -> QWidget* { return f.hexDecimal; },
     [](Forms& f) -> QWidget* { return f.hexDecimal->decimalBox; }, nullptr, "255",
     [](Forms& f, const RecordingDialogs& dialogs) {
         // 255 is FF in hexadecimal, padded with zeros to six digits.
         EXPECT_EQ(f.hexDecimal->hexResultLabel->text(), QStringLiteral("0000FF"));
         NoMessage(f, dialogs);
     }},
    {"DecimalToBinaryConvertsAsTyped", [](Forms& f) -> QWidget* { return f.binaryDecimal; },
     [](Forms& f) -> QWidget* { return f.binaryDecimal->decimalBox; }, nullptr, "5",
     [](Forms& f, const RecordingDialogs& dialogs) {
         // 5 is 4 + 1, so 101; unlike the hexadecimal results, the binary one is expected without
         // leading zeros.
         EXPECT_EQ(f.binaryDecimal->binaryResultLabel->text(), QStringLiteral("101"));
         NoMessage(f, dialogs);
     }},
    {"BinaryToHexadecimalConvertsAsTyped", [](Forms& f) -> QWidget* { return f.binaryHex; },
     [](Forms& f) -> QWidget* { return f.binaryHex->binaryBox; }, nullptr, "1111",
     [](Forms& f, const RecordingDialogs& dialogs) {
         // Four ones make 8 + 4 + 2 + 1 = 15, the digit F, again padded to six places.
         EXPECT_EQ(f.binaryHex->hexResultLabel->text(), QStringLiteral("00000F"));
         NoMessage(f, dialogs);
     }},
    {"CalculationZoneEnterDoesNotCalculate", [](Forms& f) -> QWidget* { return f.calculationZone; },
     [](Forms& f) -> QWidget* { return f.calculationZone->expressionBox; }, nullptr, "1+2",
     [](Forms& f, const RecordingDialogs&) { EXPECT_TRUE(f.calculationZone->resultBox->text().isEmpty()); }},
    // A text that is not wholly a number is named in the conversion message
    // and changes nothing; the converters put it where the result goes.
    {"PanelXMinimumRefusesLetters", [](Forms& f) -> QWidget* { return f.settingsPanel; },
     [](Forms& f) -> QWidget* { return f.settingsPanel->xMinBox; },
     [](Forms&) { gXMinimumBefore = Viewport.XMin; }, "abc",
     [](Forms&, const RecordingDialogs& dialogs) {
         EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport), FloatRefusalReport("abc"));
         // Exact equality is right for these floating-point values, because the old value must be
         // left untouched, not computed again.
         EXPECT_EQ(Viewport.XMin, gXMinimumBefore);
     }},
    {"PanelXMinimumRefusesTrailingLetters", [](Forms& f) -> QWidget* { return f.settingsPanel; },
     [](Forms& f) -> QWidget* { return f.settingsPanel->xMinBox; },
     [](Forms&) { gXMinimumBefore = Viewport.XMin; }, "-4x",
     [](Forms&, const RecordingDialogs& dialogs) {
         // The text begins with a valid number. A reader that stopped at the first bad character
         // would accept -4, so this case holds the box to reading the whole text.
         EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport), FloatRefusalReport("-4x"));
         EXPECT_EQ(Viewport.XMin, gXMinimumBefore);
     }},
    {"IntegralBoundRefusesPi", [](Forms& f) -> QWidget* { return f.integral; },
     [](Forms& f) -> QWidget* { return f.integral->highBox; },
     [](Forms& f) {
         // A valid calculation is made first, so that the refusal has a visible result to leave
         // alone. The later typing selects the 3 in the upper bound and replaces it.
         f.integral->equationBox->setText(QStringLiteral("2"));
         f.integral->lowBox->setText(QStringLiteral("0"));
         f.integral->highBox->setText(QStringLiteral("3"));
         QTest::mouseClick(f.integral->calculateButton, Qt::LeftButton);
         // Stored as a list of one, because the same global also holds the two labels of the
         // equation system.
         gShownBefore = {f.integral->resultBox->text()};
     },
     "pi",
     [](Forms& f, const RecordingDialogs& dialogs) {
         // Confirms that prepare really produced 2 x 3 = 6. Without it, a result box that stayed
         // empty throughout would pass the comparison below.
         ASSERT_TRUE(gShownBefore.front().startsWith('6'));
         EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport), FloatRefusalReport("pi"));
         EXPECT_EQ(f.integral->resultBox->text(), gShownBefore.front());
     }},
    {"TwoEquationsCoefficientRefusesLetters", [](Forms& f) -> QWidget* { return f.twoEquationSystem; },
     [](Forms& f) -> QWidget* { return f.twoEquationSystem->b2Box; },
     [](Forms& f) {
         // The first pair is spelled out because the braces after it have no type of their own;
         // the compiler takes the element type from that one. These texts give a complete system
         // to solve before the bad coefficient is typed.
         for (auto [box, text] : {std::pair{f.twoEquationSystem->a1Box, "1"}, {f.twoEquationSystem->b1Box, "1"}, {f.twoEquationSystem->c1Box, "3"},
                                  {f.twoEquationSystem->a2Box, "1"}, {f.twoEquationSystem->b2Box, "-1"}, {f.twoEquationSystem->c2Box, "1"}})
             box->setText(QString::fromUtf8(text));
         // The system must be solved by its button here, since Enter in a coefficient box does not
         // do it.
         QTest::mouseClick(f.twoEquationSystem->solveButton, Qt::LeftButton);
         gShownBefore = TwoEquationsResults(f);
     },
     "abc",
     [](Forms& f, const RecordingDialogs& dialogs) {
         // Makes sure that the first solve showed something; two empty labels would otherwise
         // count as unchanged.
         ASSERT_FALSE(gShownBefore.join(QString()).isEmpty());
         EXPECT_TRUE(dialogs.shown.empty());  // Enter does not solve
         // The bad text is in the box by now, so this click is what brings the single report,
         // while both labels keep the earlier solution.
         QTest::mouseClick(f.twoEquationSystem->solveButton, Qt::LeftButton);
         EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport), FloatRefusalReport("abc"));
         EXPECT_EQ(TwoEquationsResults(f), gShownBefore);
     }},
    {"HexadecimalRefusesTheLetterG", [](Forms& f) -> QWidget* { return f.hexDecimal; },
     [](Forms& f) -> QWidget* { return f.hexDecimal->hexBox; }, nullptr, "G1",
     [](Forms& f, const RecordingDialogs& dialogs) {
         // G is the first letter past the hexadecimal digits. The refusal takes the place of the
         // result and no dialog is shown.
         EXPECT_EQ(f.hexDecimal->decimalResultLabel->text(), IntegerRefusal("G1"));
         NoMessage(f, dialogs);
     }},
    {"BinaryRefusesTheDigitTwo", [](Forms& f) -> QWidget* { return f.binaryDecimal; },
     [](Forms& f) -> QWidget* { return f.binaryDecimal->binaryBox; }, nullptr, "10201",
     [](Forms& f, const RecordingDialogs& dialogs) {
         // Every character but the 2 is a binary digit, so one bad digit in the middle must refuse
         // the whole text.
         EXPECT_EQ(f.binaryDecimal->decimalResultLabel->text(), IntegerRefusal("10201"));
         NoMessage(f, dialogs);
     }},
    {"BinaryToHexadecimalRefusesTheLetterZ", [](Forms& f) -> QWidget* { return f.binaryHex; },
     [](Forms& f) -> QWidget* { return f.binaryHex->binaryBox; }, nullptr, "1Z",
     [](Forms& f, const RecordingDialogs& dialogs) {
         EXPECT_EQ(f.binaryHex->hexResultLabel->text(), IntegerRefusal("1Z"));
         NoMessage(f, dialogs);
     }},
    // The table's start, end and step recompute at every keystroke: a text
    // not (yet) a number changes nothing and is named on the line under the
    // boxes, with no box; the line empties once the text is a number again.
    {"TableStartRefusesLettersOnTheMessageLine", [](Forms& f) -> QWidget* { return f.tableOfValues; },
     [](Forms& f) -> QWidget* { return f.tableOfValues->startBox; }, nullptr, "2x",
     [](Forms& f, const RecordingDialogs& dialogs) {
         NoMessage(f, dialogs);
         EXPECT_EQ(f.tableOfValues->messageLabel->text(), QStringLiteral("'2x' n'est pas une valeur flottante correcte"));
         // "2" was a number on the way: the table starts there.
         EXPECT_EQ(f.tableOfValues->tableGrid->RowCount(), 5);
         EXPECT_EQ(f.tableOfValues->tableGrid->Cells(0, 1), QStringLiteral("2"));
         // Removes the x and leaves "2", a number again. The key goes to the widget that has the
         // focus, as the typed text did.
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
         EXPECT_TRUE(f.tableOfValues->messageLabel->text().isEmpty());
         // The table already started at 2, so clearing the message must not change its size.
         EXPECT_EQ(f.tableOfValues->tableGrid->RowCount(), 5);
     }},
    {"TableStepRefusesHalfANumber", [](Forms& f) -> QWidget* { return f.tableOfValues; },
     [](Forms& f) -> QWidget* { return f.tableOfValues->stepBox; }, nullptr, "0.5e",
     [](Forms& f, const RecordingDialogs& dialogs) {
         // The typing passes through "0", which must not bring a dialog by itself; the
         // TableStepBox case expects its warning after "0" and Enter.
         NoMessage(f, dialogs);
         EXPECT_EQ(f.tableOfValues->messageLabel->text(), QStringLiteral("'0.5e' n'est pas une valeur flottante correcte"));
         // From 0 to 5 by 0.5 there are eleven values, and the heading row makes twelve. The step
         // is still the 0.5 that was read before the e was typed.
         EXPECT_EQ(f.tableOfValues->tableGrid->RowCount(), 12);  // 0 to 5 by 0.5
         EXPECT_EQ(f.tableOfValues->stepBox->text(), QStringLiteral("0.5e"));
     }},
    {"DerivativePointRefusedWhenEnterCalculates", [](Forms& f) -> QWidget* { return f.derivative; },
     [](Forms& f) -> QWidget* { return f.derivative->pointBox; },
     [](Forms& f) { f.derivative->equationBox->setText(QStringLiteral("x^2")); }, "1/2",
     [](Forms& f, const RecordingDialogs& dialogs) {
         // A fraction is not worked out in this box: "1/2" is refused as a whole. The count on the
         // next line also rules out a second dialog of another kind.
         EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport), FloatRefusalReport("1/2"));
         EXPECT_EQ(dialogs.shown.size(), 1u);
         EXPECT_TRUE(f.derivative->resultBox->text().isEmpty());
     }},
    {"CalculationZoneXRefusedByCalculer", [](Forms& f) -> QWidget* { return f.calculationZone; },
     [](Forms& f) -> QWidget* { return f.calculationZone->xBox; },
     [](Forms& f) { f.calculationZone->expressionBox->setText(QStringLiteral("X+1")); }, "pi",
     [](Forms& f, const RecordingDialogs& dialogs) {
         NoMessage(f, dialogs);  // typing shows nothing
         QTest::mouseClick(f.calculationZone->calculateButton, Qt::LeftButton);
         EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport), FloatRefusalReport("pi"));
         EXPECT_TRUE(f.calculationZone->resultBox->text().isEmpty());
     }},
    // Too large for the converter: said where the result goes, the typing kept.
    {"HexadecimalNinePlacesAreTooLarge", [](Forms& f) -> QWidget* { return f.hexDecimal; },
     [](Forms& f) -> QWidget* { return f.hexDecimal->hexBox; }, nullptr, "100000000",
     [](Forms& f, const RecordingDialogs& dialogs) {
         // Hexadecimal 100000000 is 16 to the power 8, or 4294967296, one more than 32 bits can
         // hold. The space at the end belongs to the expected text.
         EXPECT_EQ(f.hexDecimal->decimalResultLabel->text(), QStringLiteral("Ce nombre est trop grand "));
         NoMessage(f, dialogs);
     }},
    {"DecimalToHexadecimalTooLargeKeepsTheTyping", [](Forms& f) -> QWidget* { return f.hexDecimal; },
     [](Forms& f) -> QWidget* { return f.hexDecimal->decimalBox; }, nullptr, "2147483648",
     [](Forms& f, const RecordingDialogs& dialogs) {
         // 2147483648 is 2 to the power 31, one more than the largest signed 32-bit integer.
         EXPECT_EQ(f.hexDecimal->hexResultLabel->text(), QStringLiteral("Ce nombre est trop grand "));
         EXPECT_EQ(f.hexDecimal->decimalBox->text(), QStringLiteral("2147483648"));
         NoMessage(f, dialogs);
     }},
    {"DeletionEnterDeletesNothing", [](Forms& f) -> QWidget* { return f.deletion; },
     [](Forms& f) -> QWidget* { return f.deletion; },
     [](Forms& f) {
         // The test has already shown the window when prepare runs, so it is closed and shown
         // again once the list holds an item.
         f.mainWindow->equationList->addItem(QStringLiteral("X"));
         f.deletion->close();
         f.deletion->show();
     },
     "", [](Forms& f, const RecordingDialogs&) { EXPECT_EQ(f.mainWindow->equationList->count(), 1); }},
    {"AboutBoxEnterPressesOk", [](Forms& f) -> QWidget* { return f.about; },
     [](Forms& f) -> QWidget* { return f.about; }, nullptr, "", nullptr, false},
    {"QuadraticEscapeCancels", [](Forms& f) -> QWidget* { return f.quadraticStudy; },
     [](Forms& f) -> QWidget* { return f.quadraticStudy->aBox; }, nullptr, "1", nullptr, false, Qt::Key_Escape},
    {"FourEquationsEscapeCancels", [](Forms& f) -> QWidget* { return f.fourEquationSystem; },
     [](Forms& f) -> QWidget* { return f.fourEquationSystem->a1Box; }, nullptr, "1", nullptr, false, Qt::Key_Escape},
    {"GraphEscapeRestoresTheWindow", [](Forms& f) -> QWidget* { return f.mainWindow; },
     [](Forms& f) -> QWidget* { return f.graph; }, nullptr, "",
     [](Forms& f, const RecordingDialogs&) {
         // The graph's parent is expected to be its MDI frame, which carries the maximized state.
         // The cast gives null for any other parent, and the assertion then stops before the
         // pointer is used.
         auto* document = qobject_cast<QMdiSubWindow*>(f.graph->parentWidget());
         ASSERT_NE(document, nullptr);
         EXPECT_FALSE(document->isMaximized());
     },
     true, Qt::Key_Escape},
};

// Pairs a table row with the Enter to press. When keypad is true the row's own key is not used, so
// AllRuns sets it only for rows that use Return.
struct KeyRun {
    const KeyCase* keyCase;
    bool keypad;
};

class EveryKeyHandler : public ::testing::TestWithParam<KeyRun> {
protected:
    void SetUp() override
    {
        // The separator is shared by the whole process, so the old one is saved before it is
        // changed and put back at the end of TearDown. The point has to be set because the table
        // types texts such as "0.5".
        previousSeparator_ = DecimalSeparator();
        SetDecimalSeparator('.');
        PrepareApplication(*qApp);
        app = CreateApplication(StartupOptions{.waitForSplash = false});
        Settle();
    }
    void TearDown() override
    {
        // The application is destroyed while the recording dialogs still exist and before the
        // separator changes back.
        app.reset();
        Settle();
        SetDecimalSeparator(previousSeparator_);
    }

    std::unique_ptr<Application> app;
    RecordingDialogs dialogs;
    // Must stay below dialogs, which it is constructed from; members are built in the order they
    // are declared and destroyed in reverse.
    ScopedDialogs scoped{dialogs};

private:
    char previousSeparator_ = '.';
};

TEST_P(EveryKeyHandler, TypedTextAndKeyReachTheHandler)
{
    const KeyCase& c = *GetParam().keyCase;
    Forms& forms = app->forms;
    QWidget* window = c.window(forms);
    // Modal windows are shown without their own event loop, so the test goes on.
    window->show();
    Settle();
    // Runs before the window is activated, because a prepare may close the window and show it
    // again. Calling an empty std::function would throw, hence the test.
    if (c.prepare)
        c.prepare(forms);
    window->activateWindow();
    // Without an active window the application has no focus widget, and the keys below would have
    // no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget* box = c.box(forms);
    box->setFocus(Qt::MouseFocusReason);
    Settle();
    // The widget that really holds the focus may be a part of the box, such as the line edit
    // inside an editable combo box. Keys are sent to it, as the system would send them.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // Accepts the box itself, a widget inside it or one that contains it. Anything else means that
    // the focus went elsewhere, and the message names the class that got it.
    ASSERT_TRUE(focus == box || box->isAncestorOf(focus) || focus->isAncestorOf(box))
        << focus->metaObject()->className();
    // Messages from opening the window or from prepare are dropped, so that check sees only those
    // caused by the typing and the key.
    dialogs.shown.clear();

    if (c.typed[0] != '\0') {
        // Selects what the box already holds, so that the text replaces it. Without this, typing
        // -5 over an existing value would add to it.
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        // Sends one key at a time, so handlers that react to each change also see the unfinished
        // texts: "2", then "2x".
        QTest::keyClicks(focus, QString::fromUtf8(c.typed));
    }
    if (GetParam().keypad)
        QTest::keyClick(focus, Qt::Key_Enter, Qt::KeypadModifier);
    else
        QTest::keyClick(focus, c.key);
    Settle();

    // A row without a check is judged by the visibility of its window alone.
    if (c.check)
        c.check(forms, dialogs);
    EXPECT_EQ(window->isVisible(), c.stillOpen);
}

std::vector<KeyRun> AllRuns()
{
    std::vector<KeyRun> runs;
    // Taken by reference, because the runs keep pointers into kCases, which lives as long as the
    // program.
    for (const KeyCase& c : kCases) {
        runs.push_back({&c, false});
        // The keypad's Enter is the counterpart of Return only. An Escape row gets no second run,
        // which would press Enter in place of Escape.
        if (c.key == Qt::Key_Return)
            runs.push_back({&c, true});
    }
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryKeyHandler, ::testing::ValuesIn(AllRuns()),
                         [](const ::testing::TestParamInfo<KeyRun>& info) {
                             // The suffix keeps the two runs of a row apart, as in
                             // MainEquationBox_Main and MainEquationBox_Keypad; test names must
                             // not repeat.
                             return std::string(info.param.keyCase->name) +
                                    (info.param.keypad ? "_Keypad" : "_Main");
                         });

}  // namespace
