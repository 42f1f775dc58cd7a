// The table of values window, driven through its boxes and handlers, and
// on screen with the student's keys and clicks.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ToolWindowTestSupport.h"
#include "support/HostileTexts.h"
#include "tools/StringGrid.h"

namespace {

class TableWindow : public ToolWindowTest {
protected:
    void Type(const QString& equation)
    {
        window.equationList->setEditText(equation);
        char key = 13;
        window.onEquationListKeyPress(key);
    }

    QStringList Column(int column) const
    {
        QStringList texts;
        for (int row = 1; row < window.tableGrid->RowCount(); ++row)
            texts << window.tableGrid->Cells(column, row);
        return texts;
    }

    QStringList Equations() const
    {
        QStringList texts;
        for (int i = 0; i < window.equationList->count(); ++i)
            texts << window.equationList->itemText(i);
        return texts;
    }

    QStringList Headers() const
    {
        QStringList texts;
        for (int column = 0; column < window.tableGrid->ColCount(); ++column)
            texts << window.tableGrid->Cells(column, 0);
        return texts;
    }

    // The header cell as the view gets it, and its tooltip.
    QString HeaderShown(int column) const { return HeaderData(column, Qt::DisplayRole).toString(); }
    QVariant HeaderTip(int column) const { return HeaderData(column, Qt::ToolTipRole); }
    QVariant HeaderData(int column, int role) const
    {
        const QAbstractItemModel* model = window.tableGrid->model();
        return model->data(model->index(0, column), role);
    }

    TableOfValuesWindow window{forms};
};

TEST_F(TableWindow, FirstShowingListsZeroToFiveWithTheHeaders)
{
    window.onActivated();
    EXPECT_EQ(window.tableGrid->RowCount(), 7);
    EXPECT_EQ(Column(0), QStringList({"0", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(Headers(), QStringList({"X", "Y1", "Y2", "Y3", "Y4", "Y5", "Y6", "Y7"}));
    EXPECT_EQ(Column(1), QStringList({"", "", "", "", "", ""}));
    EXPECT_EQ(window.startBox->text(), QStringLiteral("0"));
    EXPECT_EQ(window.endBox->text(), QStringLiteral("5"));
    EXPECT_EQ(window.stepBox->text(), QStringLiteral("1"));
}

struct RangeCase {
    const char* start;
    const char* end;
    const char* step;
    QStringList xs;
};

class TableRanges : public TableWindow, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(TableRanges, RowsFollowTheTypedRange)
{
    const RangeCase& c = GetParam();
    window.onActivated();
    Type(QStringLiteral("X*2"));
    window.stepBox->setText(QString::fromUtf8(c.step));
    window.endBox->setText(QString::fromUtf8(c.end));
    window.startBox->setText(QString::fromUtf8(c.start));
    EXPECT_EQ(Column(0), c.xs);
    QStringList doubled;
    for (const QString& x : c.xs)
        doubled << QString::number(x.toDouble() * 2);
    EXPECT_EQ(Column(1), doubled);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, TableRanges,
    ::testing::Values(RangeCase{"0", "5", "2", {"0", "2", "4", "6"}},
                      RangeCase{"0", "5", "10", {"0", "10"}},
                      RangeCase{"3", "-1", "1", {"3"}},
                      RangeCase{"0", "1", "0.25", {"0", "0.25", "0.5", "0.75", "1"}},
                      RangeCase{"-1", "1", "0.5", {"-1", "-0.5", "0", "0.5", "1"}}));

TEST_F(TableWindow, EachEquationFillsItsOwnColumn)
{
    window.onActivated();
    Type(QStringLiteral("X*X"));
    Type(QStringLiteral("1/X"));
    Type(QStringLiteral("x+0.5"));
    EXPECT_EQ(Column(1), QStringList({"0", "1", "4", "9", "16", "25"}));
    EXPECT_EQ(Column(2), QStringList({"#Error", "1", "0.5", "0.333333333333333", "0.25", "0.2"}));
    EXPECT_EQ(Column(3), QStringList({"0.5", "1.5", "2.5", "3.5", "4.5", "5.5"}));
    EXPECT_EQ(window.equationList->count(), 3);
    // The typed text stays in the box after Enter.
    EXPECT_EQ(window.equationList->currentText(), QStringLiteral("x+0.5"));
    EXPECT_TRUE(Errors().isEmpty());
}

TEST_F(TableWindow, TheEighthEquationBringsColumnY8)
{
    window.onActivated();
    for (int n = 1; n <= 8; ++n)
        Type(QStringLiteral("X+%1").arg(n));
    ASSERT_EQ(window.tableGrid->ColCount(), 9);
    EXPECT_EQ(window.tableGrid->Cells(8, 0), QStringLiteral("Y8"));
    EXPECT_EQ(HeaderShown(8), QStringLiteral("Y8 = X+8"));
    EXPECT_EQ(Column(8), QStringList({"8", "9", "10", "11", "12", "13"}));
    Type(QStringLiteral("X+9"));
    EXPECT_EQ(window.tableGrid->ColCount(), 10);
    EXPECT_EQ(window.tableGrid->Cells(9, 0), QStringLiteral("Y9"));
    // Activation rewrites only X to Y7; the added headers keep theirs.
    window.onActivated();
    EXPECT_EQ(Headers().mid(7), QStringList({"Y7", "Y8", "Y9"}));
}

TEST_F(TableWindow, AnEmptyEquationLeavesSilentlyAndItsColumnStaysEmpty)
{
    window.onActivated();
    Type(QStringLiteral("X"));
    Type(QString());
    EXPECT_EQ(window.equationList->count(), 1);
    EXPECT_TRUE(Errors().isEmpty());
    // No equation is left for column 2: it shows nothing, not even an error.
    EXPECT_EQ(Column(2), QStringList({"", "", "", "", "", ""}));
    EXPECT_EQ(Column(1), QStringList({"0", "1", "2", "3", "4", "5"}));
}

TEST_F(TableWindow, AnEquationRemovedMidRowDoesNotSkipTheNextOne)
{
    window.onActivated();
    Type(QStringLiteral("X"));
    // Items added straight to the list, as the key handler would, then one recomputation.
    window.equationList->addItem(QString());
    window.equationList->addItem(QStringLiteral("X*10"));
    window.recomputeTable();
    EXPECT_EQ(window.equationList->count(), 2);
    EXPECT_EQ(Column(2), QStringList({"0", "10", "20", "30", "40", "50"}));
}

TEST_F(TableWindow, ASyntaxErrorIsNamedOnceAndTheEquationStaysOutOfTheList)
{
    window.onActivated();
    // An unclosed parenthesis is not error 3: it is named, once, with its position.
    Type(QStringLiteral("(X+1"));
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(Errors().at(0).contains(QStringLiteral(" Position in string: "))) << Errors().at(0).toStdString();
    EXPECT_FALSE(Errors().at(0).startsWith(QStringLiteral("Expected expression.")));
    EXPECT_EQ(window.equationList->count(), 0);
    EXPECT_EQ(window.equationList->currentText(), QStringLiteral("(X+1"));
    EXPECT_EQ(Column(1), QStringList({"", "", "", "", "", ""}));
    // Nor is it named again by the next tables.
    window.endBox->setText(QStringLiteral("3"));
    window.stepBox->setText(QStringLiteral("0.5"));
    EXPECT_EQ(Errors().size(), 1);
}

// Equations put straight into the list pass by the check made at Enter: one
// that does not parse still gives one message, at its first evaluation, and
// leaves; the one after it takes its column.
TEST_F(TableWindow, AnEquationInTheListThatDoesNotParseLeavesWithOneMessage)
{
    window.onActivated();
    window.equationList->addItem(QStringLiteral("X"));
    window.equationList->addItem(QStringLiteral("X*2SIN(X)"));
    window.equationList->addItem(QStringLiteral("X*10"));
    window.endBox->setText(QStringLiteral("4"));
    window.endBox->setText(QStringLiteral("5"));
    EXPECT_EQ(Errors().size(), 1);
    EXPECT_EQ(window.equationList->count(), 2);
    EXPECT_EQ(Column(1), QStringList({"0", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(Column(2), QStringList({"0", "10", "20", "30", "40", "50"}));
    EXPECT_EQ(Column(3), QStringList({"", "", "", "", "", ""}));
    // The headers move with the equations.
    EXPECT_EQ(HeaderShown(2), QStringLiteral("Y2 = X*10"));
    EXPECT_EQ(HeaderShown(3), QStringLiteral("Y3"));
    EXPECT_FALSE(HeaderTip(3).isValid());
}

TEST_F(TableWindow, AStepOfZeroFreezesTheTableAndEnterWarns)
{
    window.onActivated();
    Type(QStringLiteral("X"));
    window.stepBox->setText(QStringLiteral("0"));
    window.startBox->setText(QStringLiteral("2"));
    EXPECT_EQ(Column(0), QStringList({"0", "1", "2", "3", "4", "5"}));
    char key = 13;
    window.onStepBoxKeyPress(key);
    EXPECT_EQ(dialogs.Texts(ShownDialog::Warning),
              QStringList({QStringLiteral("Ce nombre doit être supérieur à zéro.")}));
    EXPECT_TRUE(window.stepBox->text().isEmpty());
    EXPECT_EQ(TableState.TableStep, 0.0L);

    // Enter with a valid step warns about nothing.
    window.stepBox->setText(QStringLiteral("1"));
    window.onStepBoxKeyPress(key);
    EXPECT_EQ(dialogs.Texts(ShownDialog::Warning).size(), 1);
    EXPECT_EQ(Column(0), QStringList({"2", "3", "4", "5"}));
}

TEST_F(TableWindow, ClearButtonRemovesTheEquationsAndKeepsTheirColumns)
{
    window.onActivated();
    Type(QStringLiteral("X"));
    Type(QStringLiteral("X*X"));
    Type(QStringLiteral("X*3"));
    window.endBox->setText(QStringLiteral("2"));
    window.clearButton->click();
    EXPECT_EQ(window.equationList->count(), 0);
    EXPECT_EQ(Column(0), QStringList({"0", "1", "2"}));
    // The columns stay, with their headers, and show nothing: no equation is left.
    EXPECT_EQ(Headers(), QStringList({"X", "Y1", "Y2", "Y3", "Y4", "Y5", "Y6", "Y7"}));
    for (int column = 1; column <= 3; ++column)
        EXPECT_EQ(Column(column), QStringList({"", "", ""})) << column;
}

TEST_F(TableWindow, ClearingThenGrowingShowsNoValueOfTheHiddenRows)
{
    window.onActivated();
    Type(QStringLiteral("X*X"));
    window.endBox->setText(QStringLiteral("1"));
    EXPECT_EQ(window.tableGrid->RowCount(), 3);
    // With its equation, a column grows with the values of its new rows.
    window.endBox->setText(QStringLiteral("5"));
    EXPECT_EQ(Column(1), QStringList({"0", "1", "4", "9", "16", "25"}));
    window.endBox->setText(QStringLiteral("1"));
    // Without it, the rows the grid kept hidden come back empty.
    window.clearButton->click();
    window.endBox->setText(QStringLiteral("5"));
    EXPECT_EQ(Column(1), QStringList({"", "", "", "", "", ""}));
}

TEST_F(TableWindow, InsertButtonAddsARowWithTheTextAsTyped)
{
    window.onActivated();
    Type(QStringLiteral("X+1"));
    struct Case {
        const char* typed;
        const char* value;
    };
    for (const Case& c : {Case{"2.5", "3.5"}, Case{"-4", "-3"}, Case{" 1,5 ", "2.5"}, Case{"", "1"}}) {
        const int rows = window.tableGrid->RowCount();
        window.insertXBox->setText(QString::fromUtf8(c.typed));
        window.insertButton->click();
        ASSERT_EQ(window.tableGrid->RowCount(), rows + 1);
        EXPECT_EQ(window.tableGrid->Cells(0, rows), QString::fromUtf8(c.typed));
        EXPECT_EQ(window.tableGrid->Cells(1, rows), QString::fromUtf8(c.value));
    }
    EXPECT_TRUE(dialogs.shown.empty());
    // A text that is not a number was a row at x = 0; it is named, and no row is added.
    for (const char* typed : {"abc", "2x", "-"}) {
        dialogs.shown.clear();
        const int rows = window.tableGrid->RowCount();
        window.insertXBox->setText(QString::fromUtf8(typed));
        window.insertButton->click();
        EXPECT_EQ(window.tableGrid->RowCount(), rows) << typed;
        EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport),
                  QStringList{QStringLiteral("'%1' n'est pas une valeur flottante correcte.").arg(QString::fromUtf8(typed))});
    }
    // The next recomputation drops the extra rows again.
    window.endBox->setText(QStringLiteral("4"));
    EXPECT_EQ(window.tableGrid->RowCount(), 6);
}

TEST_F(TableWindow, AHugeRangeStopsAtTheRowBoundAndSaysSo)
{
    window.onActivated();
    window.endBox->setText(QStringLiteral("1E9"));
    EXPECT_EQ(window.tableGrid->RowCount(), kMaxTableRows + 1);
    EXPECT_EQ(dialogs.Texts(ShownDialog::Warning).size(), 1);
    EXPECT_TRUE(dialogs.Texts(ShownDialog::Warning).at(0).contains(QStringLiteral("10000")));
}

TEST_F(TableWindow, AStepTooSmallForTheStartStopsAndSaysSo)
{
    window.onActivated();
    window.endBox->setText(QStringLiteral("2E30"));
    window.startBox->setText(QStringLiteral("1E30"));
    EXPECT_EQ(window.tableGrid->RowCount(), 2);
    EXPECT_FALSE(dialogs.Texts(ShownDialog::Warning).isEmpty());
}

// ---- On screen, with the student's keys and clicks ----

class TableWindowOnScreen : public TableWindow {
protected:
    void SetUp() override
    {
        TableWindow::SetUp();
        // Modal, but shown without its own event loop so that the test goes on.
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        Settle();  // activation fills the boxes: 0 to 5 by 1
        ASSERT_EQ(Column(0), QStringList({"0", "1", "2", "3", "4", "5"}));
    }
    void TearDown() override
    {
        window.hide();
        TableWindow::TearDown();
    }

    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // The box clicked into, its text selected and typed over, all to the
    // widget that has the focus; Enter adds Entrée.
    static void TypeOver(QWidget* box, const QString& text)
    {
        box->setFocus(Qt::MouseFocusReason);
        Settle();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        ASSERT_TRUE(focus == box || box->isAncestorOf(focus)) << focus->metaObject()->className();
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focus, text);
    }
    static void Enter(QWidget* box, const QString& text)
    {
        TypeOver(box, text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    void EnterEquation(const QString& text) { Enter(window.equationList, text); }

    void Insert(const QString& x)
    {
        TypeOver(window.insertXBox, x);
        QTest::mouseClick(window.insertButton, Qt::LeftButton);
    }
};

TEST_F(TableWindowOnScreen, AfterNettoyerANewStartShowsNoValueOfTheClearedEquation)
{
    EnterEquation(QStringLiteral("X^2-5"));
    ASSERT_EQ(Column(1), QStringList({"-5", "-4", "-1", "4", "11", "20"}));
    QTest::mouseClick(window.clearButton, Qt::LeftButton);
    Enter(window.startBox, QStringLiteral("1"));
    EXPECT_EQ(Column(0), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Column(1), QStringList({"", "", "", "", ""}));
    // An equation entered again fills the column at the x beside each value.
    EnterEquation(QStringLiteral("X*10"));
    EXPECT_EQ(Column(1), QStringList({"10", "20", "30", "40", "50"}));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(TableWindowOnScreen, AfterNettoyerNeitherAnInsertedRowNorALongerTableShowsAnOldValue)
{
    EnterEquation(QStringLiteral("X^2-5"));
    Enter(window.endBox, QStringLiteral("9"));
    ASSERT_EQ(window.tableGrid->RowCount(), 11);
    Enter(window.endBox, QStringLiteral("2"));
    ASSERT_EQ(window.tableGrid->RowCount(), 4);
    QTest::mouseClick(window.clearButton, Qt::LeftButton);
    // The row added below 0, 1, 2 is the grid's row of x = 3 in the table to 9.
    Insert(QStringLiteral("7"));
    ASSERT_EQ(window.tableGrid->RowCount(), 5);
    EXPECT_EQ(window.tableGrid->Cells(0, 4), QStringLiteral("7"));
    EXPECT_EQ(window.tableGrid->Cells(1, 4), QString());
    Enter(window.endBox, QStringLiteral("9"));
    EXPECT_EQ(Column(1), QStringList(10, QString()));
    // With the equation back, the inserted row has its own value: 7² − 5.
    EnterEquation(QStringLiteral("X^2-5"));
    Insert(QStringLiteral("7"));
    EXPECT_EQ(window.tableGrid->Cells(1, window.tableGrid->RowCount() - 1), QStringLiteral("44"));
    EXPECT_TRUE(dialogs.shown.empty());
}

// 1E4931·x passes the largest extended value (about 1.19E4932) from x = 12.
// A first table from −11 to 11 fills row 13 with x = 1; the table from 0 to
// 30 stops on a fault in that row, at x = 12: neither its faulty cell nor
// the cell after it may keep what the first table wrote there.
TEST_F(TableWindowOnScreen, ARowStoppedByAFaultShowsNoValueOfAnEarlierTable)
{
    EnterEquation(QStringLiteral("1E4931*X"));
    EnterEquation(QStringLiteral("X"));
    Enter(window.startBox, QStringLiteral("-11"));
    Enter(window.endBox, QStringLiteral("11"));
    ASSERT_EQ(window.tableGrid->RowCount(), 24);
    ASSERT_EQ(window.tableGrid->Cells(0, 13), QStringLiteral("1"));
    ASSERT_EQ(window.tableGrid->Cells(2, 13), QStringLiteral("1"));
    ASSERT_TRUE(dialogs.shown.empty());
    Enter(window.startBox, QStringLiteral("0"));
    Enter(window.endBox, QStringLiteral("30"));
    EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport).size(), 1);
    ASSERT_EQ(window.tableGrid->RowCount(), 14);
    EXPECT_EQ(window.tableGrid->Cells(0, 13), QStringLiteral("12"));
    EXPECT_EQ(window.tableGrid->Cells(1, 13), QString());
    EXPECT_EQ(window.tableGrid->Cells(2, 13), QString());
    EXPECT_EQ(window.tableGrid->Cells(1, 12), QStringLiteral("1.1E4932"));
    EXPECT_EQ(window.tableGrid->Cells(2, 12), QStringLiteral("11"));
}

struct CompletionCase {
    const char* listed;  // entered first
    const char* typed;   // the start of it, entered next
    QStringList values;  // the typed equation's at x = 0 to 5
};

class TableTypingAStart : public TableWindowOnScreen, public ::testing::WithParamInterface<CompletionCase> {};

// Typing the start of an equation already listed adds what was typed: the box
// does not fill it out to the listed one.
TEST_P(TableTypingAStart, AddsWhatWasTyped)
{
    const CompletionCase& c = GetParam();
    EnterEquation(QString::fromUtf8(c.listed));
    EnterEquation(QString::fromUtf8(c.typed));
    EXPECT_EQ(window.equationList->currentText(), QString::fromUtf8(c.typed));
    ASSERT_EQ(window.equationList->count(), 2);
    EXPECT_EQ(window.equationList->itemText(1), QString::fromUtf8(c.typed));
    EXPECT_EQ(Column(2), c.values);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableTypingAStart,
    ::testing::Values(CompletionCase{"X^2-5", "X", {"0", "1", "2", "3", "4", "5"}},
                      CompletionCase{"X*X+1", "X*X", {"0", "1", "4", "9", "16", "25"}},
                      CompletionCase{"x*3", "X", {"0", "1", "2", "3", "4", "5"}}));

class TableRefusingAText : public TableWindowOnScreen, public ::testing::WithParamInterface<const char*> {};

// A text that does not parse is named once, as Entrée is pressed, never by
// the rows of this table or of the next ones; it stays in the box with the
// caret at the fault, out of the list, and its column shows nothing.
TEST_P(TableRefusingAText, NamesItOnceAsItIsEntered)
{
    const QString text = QString::fromUtf8(GetParam());
    const hostile::Verdict verdict = hostile::Judge(text, 0.0L);
    ASSERT_NE(verdict.parseError, 0);
    ASSERT_NE(verdict.parseError, 3);  // "Expected expression" leaves silently
    const QStringList expected = {hostile::ParseMessages().value(verdict.parseError - 1) +
                                  QStringLiteral(" Position in string: ") + QString::number(verdict.position)};

    EnterEquation(QStringLiteral("X"));
    EnterEquation(text);
    EXPECT_EQ(Errors(), expected);
    EXPECT_EQ(Equations(), QStringList{QStringLiteral("X")});
    EXPECT_EQ(window.equationList->currentText(), text);
    EXPECT_EQ(window.equationList->lineEdit()->cursorPosition(), verdict.position - 1);
    EXPECT_EQ(Column(2), QStringList(6, QString()));

    Enter(window.startBox, QStringLiteral("1"));
    Enter(window.endBox, QStringLiteral("9"));
    Enter(window.stepBox, QStringLiteral("2"));
    Insert(QStringLiteral("7"));
    EXPECT_EQ(Errors(), expected);
    EXPECT_EQ(Column(0), QStringList({"1", "3", "5", "7", "9", "7"}));
    EXPECT_EQ(Column(1), QStringList({"1", "3", "5", "7", "9", "7"}));
    EXPECT_EQ(Column(2), QStringList(6, QString()));
}

INSTANTIATE_TEST_SUITE_P(Texts, TableRefusingAText,
                         ::testing::Values("X*2SIN(X)", "(X+1", "SIN X", "2X"));

// ---- Headers, "Copier le tableau" and the width of the columns ----

// The room the style leaves for a cell's text: the cell as the view draws
// it, less the style's margin on each side. A text wider than this is cut
// with "…" when drawn.
int TextRoom(const StringGrid& grid, int column, int row)
{
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    return grid.visualRect(grid.model()->index(row, column)).width() - 2 * margin;
}

TEST_F(TableWindowOnScreen, EachHeaderNamesItsEquationWholeOrCutWithTheWholeInItsTooltip)
{
    const QString longEquation = QStringLiteral("X") + QStringLiteral("+SIN(X)*COS(X)").repeated(12);
    EnterEquation(QStringLiteral("X^2-5"));
    EnterEquation(longEquation);
    ASSERT_EQ(Equations(), QStringList({QStringLiteral("X^2-5"), longEquation}));
    const StringGrid& grid = *window.tableGrid;
    const QFontMetrics metrics = grid.fontMetrics();

    // The cells keep their names; the header adds the equation as typed.
    EXPECT_EQ(Headers().mid(0, 4), QStringList({"X", "Y1", "Y2", "Y3"}));
    EXPECT_EQ(HeaderShown(0), QStringLiteral("X"));
    EXPECT_FALSE(HeaderTip(0).isValid());
    EXPECT_EQ(HeaderShown(1), QStringLiteral("Y1 = X^2-5"));
    EXPECT_EQ(HeaderTip(1).toString(), QStringLiteral("X^2-5"));
    // A short one is shown whole.
    EXPECT_EQ(metrics.elidedText(HeaderShown(1), Qt::ElideRight, TextRoom(grid, 1, 0)), HeaderShown(1));

    // A long one does not make its column as wide as itself: the header
    // shows its start, the tooltip all of it.
    EXPECT_EQ(HeaderShown(2), QStringLiteral("Y2 = ") + longEquation);
    EXPECT_EQ(HeaderTip(2).toString(), longEquation);
    const int longColumn = grid.columnWidth(2);
    EXPECT_LT(longColumn, metrics.horizontalAdvance(QString(30, QLatin1Char('0'))));
    const QString cut = metrics.elidedText(HeaderShown(2), Qt::ElideRight, TextRoom(grid, 2, 0));
    EXPECT_NE(cut, HeaderShown(2));
    EXPECT_TRUE(cut.startsWith(QStringLiteral("Y2 = X+SIN"))) << cut.toStdString();

    EXPECT_EQ(HeaderShown(3), QStringLiteral("Y3"));
    EXPECT_FALSE(HeaderTip(3).isValid());

    // "Nettoyer": the names alone again, and the column of the long
    // equation is no wider than one of plain digits.
    QTest::mouseClick(window.clearButton, Qt::LeftButton);
    for (int column = 1; column <= 3; ++column) {
        EXPECT_EQ(HeaderShown(column), QStringLiteral("Y%1").arg(column));
        EXPECT_FALSE(HeaderTip(column).isValid()) << column;
    }
    EXPECT_LT(grid.columnWidth(2), longColumn);
    EXPECT_TRUE(dialogs.shown.empty());
}

// The clipboard's text cut into lines, and the lines into cells. It must
// end with a line break, which closes the last line.
std::vector<QStringList> ClipboardCells()
{
    const QString text = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(text.endsWith(QLatin1Char('\n'))) << text.toStdString();
    QStringList lines = text.split(QLatin1Char('\n'));
    lines.removeLast();
    std::vector<QStringList> cells;
    for (const QString& line : lines)
        cells.push_back(line.split(QLatin1Char('\t')));
    return cells;
}

long double ReadLong(const QString& text)
{
    const std::string bytes = text.toStdString();
    char* end = nullptr;
    const long double value = std::strtold(bytes.c_str(), &end);
    EXPECT_TRUE(!bytes.empty() && end == bytes.c_str() + bytes.size()) << bytes;
    return value;
}

class TableCopy : public TableWindowOnScreen, public ::testing::WithParamInterface<char> {};

// x from -1 to 3, then 1.5 inserted, typed with the other mark and blanks
// around; 1/X has no value at 0.
TEST_P(TableCopy, PutsTheWholeTableOnTheClipboardByTheButtonAndByCtrlC)
{
    const char separator = GetParam();
    const char other = separator == '.' ? ',' : '.';
    SetDecimalSeparator(separator);
    EnterEquation(QStringLiteral("X^2-5"));
    EnterEquation(QStringLiteral("1/X"));
    EnterEquation(QStringLiteral("X/3"));
    Enter(window.startBox, QStringLiteral("-1"));
    Enter(window.endBox, QStringLiteral("3"));
    Insert(QStringLiteral(" 1") + QLatin1Char(other) + QStringLiteral("5 "));
    const StringGrid& grid = *window.tableGrid;
    ASSERT_EQ(grid.RowCount(), 7);

    QGuiApplication::clipboard()->setText(QStringLiteral("rien"));
    QTest::mouseClick(window.copyButton, Qt::LeftButton);
    const QString copied = QGuiApplication::clipboard()->text();
    const std::vector<QStringList> cells = ClipboardCells();
    ASSERT_EQ(cells.size(), 7u);
    EXPECT_EQ(cells[0], QStringList({"X", "X^2-5", "1/X", "X/3"}));

    const long double xs[] = {-1.0L, 0.0L, 1.0L, 2.0L, 3.0L, 1.5L};
    const std::function<std::optional<long double>(long double)> values[] = {
        [](long double x) { return std::optional<long double>(x); },
        [](long double x) { return std::optional<long double>(x * x - 5.0L); },
        [](long double x) { return x == 0.0L ? std::nullopt : std::optional<long double>(1.0L / x); },
        [](long double x) { return std::optional<long double>(x / 3.0L); },
    };
    for (int row = 1; row <= 6; ++row) {
        const long double x = xs[row - 1];
        ASSERT_EQ(cells[std::size_t(row)].size(), 4) << row;
        for (int column = 0; column < 4; ++column) {
            SCOPED_TRACE(testing::Message() << "row " << row << ", column " << column);
            const QString cell = cells[std::size_t(row)][column];
            const std::optional<long double> expected = values[column](x);
            if (!expected) {
                EXPECT_EQ(cell, QString());
                EXPECT_EQ(grid.Cells(column, row), QStringLiteral("#Error"));
                continue;
            }
            EXPECT_FALSE(cell.contains(QLatin1Char(other))) << cell.toStdString();
            QString plain = cell;
            plain.replace(QLatin1Char(separator), QLatin1Char('.'));
            const long double read = ReadLong(plain);
            EXPECT_LE(std::fabs(read - *expected), 1e-14L * std::max(1.0L, std::fabs(*expected)))
                << cell.toStdString();
            // As the grid shows it, but for the typed x, which is written as a number.
            if (row < 6 || column > 0) {
                EXPECT_EQ(cell, grid.Cells(column, row));
            }
        }
    }
    // The typed x, and a third in full even if its column were narrow.
    EXPECT_EQ(cells[6][0], QStringLiteral("1") + QLatin1Char(separator) + QStringLiteral("5"));
    EXPECT_EQ(cells[3][3], QStringLiteral("0") + QLatin1Char(separator) + QStringLiteral("333333333333333"));

    // A click on a cell, then Ctrl+C: the whole table again, not that cell.
    QGuiApplication::clipboard()->setText(QStringLiteral("rien"));
    QTest::mouseClick(window.tableGrid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid.visualRect(grid.model()->index(2, 1)).center());
    Settle();
    ASSERT_EQ(QApplication::focusWidget(), window.tableGrid);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), copied);

    // In the equation box, Ctrl+C still copies the text selected there.
    TypeOver(window.equationList, QStringLiteral("X+7"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("X+7"));
    EXPECT_TRUE(dialogs.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Separators, TableCopy, ::testing::Values('.', ','),
                         [](const auto& info) { return std::string(info.param == '.' ? "Point" : "Virgule"); });

// A number as a cell shows it: its value, and half a unit of its last
// digit, the most it may be off by; its significant digits.
struct Reading {
    long double value = 0.0L;
    long double halfUnit = 0.0L;
    int digits = 0;
};

Reading ReadShown(const QString& shown)
{
    Reading reading;
    reading.value = ReadLong(shown);
    const qsizetype e = shown.indexOf(QLatin1Char('E'));
    const QString mantissa = e < 0 ? shown : shown.left(e);
    const int exponent = e < 0 ? 0 : shown.mid(e + 1).toInt();
    const qsizetype point = mantissa.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : int(mantissa.size() - point - 1);
    reading.halfUnit = 0.5L * std::pow(10.0L, (long double)(exponent - decimals));
    QString digits = mantissa;
    digits.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    reading.digits = int(digits.size());
    return reading;
}

struct WideColumn {
    const char* equation;
    long double (*value)(long double x);
    bool shownWhole;  // 15 digits in plain notation from x = 1 to 300: the column takes them all
};

// Numbers that a column of fixed width cut short ("0.33333333333…"): each
// cell shows a text that fits its column and stands for its value to the
// digits shown, all the way down a long table and on an inserted x of many
// digits.
TEST_F(TableWindowOnScreen, NoNumberIsCutShortAndEachReadsAsItsValue)
{
    const WideColumn columns[] = {
        {"X/3", [](long double x) { return x / 3.0L; }, true},
        {"123456789.123*X", [](long double x) { return 123456789.123L * x; }, true},
        {"X*1E-7/3", [](long double x) { return x * 1e-7L / 3.0L; }, false},
        {"-X/7*1E-100", [](long double x) { return -x / 7.0L * 1e-100L; }, false},
        {"1E300*X/3", [](long double x) { return 1e300L * x / 3.0L; }, false},
    };
    for (const WideColumn& column : columns)
        EnterEquation(QString::fromLatin1(column.equation));
    Enter(window.startBox, QStringLiteral("1"));
    Enter(window.endBox, QStringLiteral("300"));
    const QString typedX = QStringLiteral("0.000000000000000000123456789123456789");
    Insert(typedX);
    StringGrid& grid = *window.tableGrid;
    ASSERT_EQ(grid.RowCount(), 302);
    ASSERT_TRUE(dialogs.shown.empty());
    // The student scrolls down to the last rows.
    grid.scrollToBottom();
    Settle();

    const QFontMetrics metrics = grid.fontMetrics();
    for (int row = 1; row < grid.RowCount(); ++row) {
        const long double x = row <= 300 ? (long double)row : 1.23456789123456789e-19L;
        for (int column = 0; column <= 5; ++column) {
            SCOPED_TRACE(testing::Message() << "row " << row << ", column " << column);
            const QString shown = grid.ShownText(column, row);
            const int room = TextRoom(grid, column, row);
            ASSERT_LE(metrics.horizontalAdvance(shown), room) << shown.toStdString();
            EXPECT_EQ(metrics.elidedText(shown, Qt::ElideRight, room), shown);
            const long double expected = column == 0 ? x : columns[column - 1].value(x);
            const Reading reading = ReadShown(shown);
            EXPECT_LE(std::fabs(reading.value - expected),
                      reading.halfUnit * (1.0L + 1e-12L) + std::fabs(expected) * 1e-18L)
                << shown.toStdString();
            // Digits are dropped only as far as the column needs.
            const Reading whole = ReadShown(column == 0 && row > 300 ? typedX : grid.Cells(column, row));
            EXPECT_GE(reading.digits, std::min(whole.digits, 10)) << shown.toStdString();
            if (column > 0 && columns[column - 1].shownWhole && row <= 300) {
                EXPECT_EQ(shown, grid.Cells(column, row));
            }
        }
    }
}

}  // namespace
