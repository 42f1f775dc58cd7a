// The table of values window, driven through its boxes and handlers.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "ToolWindowTestSupport.h"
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

TEST_F(TableWindow, AnEmptyEquationLeavesSilentlyWithAnErrorCell)
{
    window.onActivated();
    Type(QStringLiteral("X"));
    Type(QString());
    EXPECT_EQ(window.equationList->count(), 1);
    EXPECT_TRUE(Errors().isEmpty());
    EXPECT_EQ(window.tableGrid->Cells(2, 1), QStringLiteral("#Error"));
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

TEST_F(TableWindow, ASyntaxErrorShowsOneMessagePerRow)
{
    window.onActivated();
    // An unclosed parenthesis is not error 3, so the equation stays and reports.
    Type(QStringLiteral("(X+1"));
    ASSERT_EQ(Errors().size(), 6);
    for (const QString& text : Errors()) {
        EXPECT_TRUE(text.contains(QStringLiteral(" Position in string: "))) << text.toStdString();
        EXPECT_FALSE(text.startsWith(QStringLiteral("Expected expression.")));
    }
    EXPECT_EQ(Column(1), QStringList({"#Error", "#Error", "#Error", "#Error", "#Error", "#Error"}));
    EXPECT_EQ(window.equationList->count(), 1);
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
    EXPECT_EQ(Column(2), QStringList({"0", "1", "4"}));
    EXPECT_EQ(Column(3), QStringList({"0", "3", "6"}));
}

TEST_F(TableWindow, ShrinkingHidesCellsAndGrowingShowsThemAgain)
{
    window.onActivated();
    Type(QStringLiteral("X*X"));
    window.endBox->setText(QStringLiteral("1"));
    EXPECT_EQ(window.tableGrid->RowCount(), 3);
    // The hidden rows keep the texts of the first, longer table; no equation overwrites them.
    window.clearButton->click();
    window.endBox->setText(QStringLiteral("5"));
    EXPECT_EQ(Column(1), QStringList({"0", "1", "4", "9", "16", "25"}));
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

}  // namespace
