// The table of values window, driven through its boxes and handlers, and
// on screen with the student's keys and clicks.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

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

}  // namespace
