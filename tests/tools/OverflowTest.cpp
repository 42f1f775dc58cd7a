// Near the largest extended value: what overflows is reported as the old
// floating-point unit reported it, and no infinity is ever written as a result.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "ToolWindowTestSupport.h"
#include "tools/StringGrid.h"

namespace {

// Both suites and the last test compare the recorded error reports with a list holding just this
// text, so a second report fails a test as surely as a wrong wording.
const QString kOverflowReport = QStringLiteral("Débordement flottant.");
// Written into the result before the click: a box that was cleared, or given an infinity, can then
// be told from one left alone.
const QString kEarlierResult = QStringLiteral("résultat précédent");

struct OverflowCase {
    // Becomes the end of the test's name through the lambda given at the instantiation, so it must
    // be unique and hold only letters, digits or underscores.
    const char* name;
    // Fills the boxes, presses the button and returns the result box's text.
    std::function<QString(Forms&)> run;
};

class ToolsReportOverflow : public ToolWindowTest, public ::testing::WithParamInterface<OverflowCase> {};

TEST_P(ToolsReportOverflow, WithTheFaultAndTheResultLeftAsItWas)
{
    // The window is already destroyed when run returns; the text comes back as a QString, and the
    // reports are kept by the fixture's dialogs, so both can still be checked.
    const QString shown = GetParam().run(forms);
    EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport), QStringList{kOverflowReport});
    EXPECT_EQ(shown, kEarlierResult);
}

// Like the three helpers after it, builds a window for this one call, fills it, marks the result,
// clicks, and returns what the result then shows.
QString Derivative(Forms& forms, const char* expression, const char* x)
{
    DerivativeWindow window(forms);
    window.equationBox->setText(QString::fromUtf8(expression));
    window.pointBox->setText(QString::fromUtf8(x));
    window.resultBox->setText(kEarlierResult);
    window.calculateButton->click();
    return window.resultBox->text();
}

QString Tangent(Forms& forms, const char* expression, const char* x)
{
    TangentWindow window(forms);
    window.equationBox->setText(QString::fromUtf8(expression));
    window.pointBox->setText(QString::fromUtf8(x));
    window.resultBox->setText(kEarlierResult);
    window.calculateButton->click();
    return window.resultBox->text();
}

// The result is a label here, not a box, but it is marked and read back in the same way.
QString Intersection(Forms& forms, const char* first, const char* second, const char* low, const char* high)
{
    IntersectionWindow window(forms);
    window.firstCurveBox->setText(QString::fromUtf8(first));
    window.secondCurveBox->setText(QString::fromUtf8(second));
    window.lowBox->setText(QString::fromUtf8(low));
    window.highBox->setText(QString::fromUtf8(high));
    window.resultLabel->setText(kEarlierResult);
    window.calculateButton->click();
    return window.resultLabel->text();
}

QString Integral(Forms& forms, const char* expression, const char* low, const char* high)
{
    IntegralWindow window(forms);
    window.equationBox->setText(QString::fromUtf8(expression));
    window.lowBox->setText(QString::fromUtf8(low));
    window.highBox->setText(QString::fromUtf8(high));
    window.resultBox->setText(kEarlierResult);
    window.calculateButton->click();
    return window.resultBox->text();
}

// 1E4932 fits under the largest extended value, about 1.1897E4932, but twice that does not. The
// opposite giants are therefore each readable, while their difference, 2E4932, overflows. In the
// intercept case X/1000 is 0.5 at X = 500, on a step of ROUND, and the intercept brings in the
// slope times 500. In the integral case the curve is 0 throughout, so the fault can come only from
// working with the bounds.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToolsReportOverflow,
    ::testing::Values(
        OverflowCase{"DerivativeOfAStepTooHigh",
                     [](Forms& f) { return Derivative(f, "1E4932*ROUND(X)", "0.5"); }},
        OverflowCase{"TangentOfAStepTooHigh", [](Forms& f) { return Tangent(f, "1E4932*ROUND(X)", "0.5"); }},
        OverflowCase{"TangentWhoseInterceptOverflows",
                     [](Forms& f) { return Tangent(f, "1E4921*ROUND(X/1000)", "500"); }},
        OverflowCase{"IntersectionOfOppositeGiants",
                     [](Forms& f) { return Intersection(f, "1E4932", "-1E4932", "0", "1"); }},
        OverflowCase{"IntegralUpToTheLargestValue",
                     [](Forms& f) { return Integral(f, "0", "0", "1.18973149e4932"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Start, end and step are kept as text because they go through the boxes as typed; reading them is
// part of what is tested.
struct TableOverflowCase {
    const char* name;
    const char* start;
    const char* end;
    const char* step;
    QStringList rowsKept;  // column 0 of the rows written before the fault
};

class TableReportsOverflow : public ToolWindowTest,
                             public ::testing::WithParamInterface<TableOverflowCase> {};

TEST_P(TableReportsOverflow, AfterTheRowsWrittenBeforeIt)
{
    const TableOverflowCase& c = GetParam();
    TableOfValuesWindow window(forms);
    // The step last: the table is computed only once the step is above zero.
    window.startBox->setText(QString::fromUtf8(c.start));
    window.endBox->setText(QString::fromUtf8(c.end));
    // No button is pressed: setting this text is what fills the table, and so what raises the
    // fault.
    window.stepBox->setText(QString::fromUtf8(c.step));
    EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport), QStringList{kOverflowReport});
    QStringList rows;
    // Row 0 is the heading; the values begin at row 1.
    for (int row = 1; row < window.tableGrid->RowCount(); ++row)
        rows << window.tableGrid->Cells(0, row);
    // The whole list is compared, so a row added after the fault fails the test just as a lost one
    // does.
    EXPECT_EQ(rows, c.rowsKept);
}

// In both cases the sum is 1e4932 + 1e4932 = 2E4932, too large. In the second the start is already
// above the end, 5, and its row is still expected, written as 1E4932.
INSTANTIATE_TEST_SUITE_P(Cases, TableReportsOverflow,
                         ::testing::Values(TableOverflowCase{"EndPlusStep", "0", "1e4932", "1e4932", {"0"}},
                                           TableOverflowCase{"StartPlusStep", "1e4932", "5", "1e4932", {"1E4932"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A fault in a cell ends the table there: the rows before it stay, with
// their values, and so does the row of the faulty cell, with its x.
TEST_F(ToolWindowTest, TableKeepsTheRowsUpToAFaultyCell)
{
    TableOfValuesWindow window(forms);
    window.onActivated();
    window.equationList->addItem(QStringLiteral("X"));
    window.equationList->addItem(QStringLiteral("1E4931*X"));
    // Start and step keep their initial values, which give x = 0, 1, 2 and so on from row 1. The
    // fault at x = 12 is thus in row 13, and the heading makes 14 rows.
    window.endBox->setText(QStringLiteral("30"));
    EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport), QStringList{kOverflowReport});
    // 1E4931 times 12 passes the largest extended value.
    ASSERT_EQ(window.tableGrid->RowCount(), 14);
    EXPECT_EQ(window.tableGrid->Cells(0, 13), QStringLiteral("12"));
    EXPECT_EQ(window.tableGrid->Cells(1, 13), QStringLiteral("12"));
    // Row 12 is x = 11: 11 times 1E4931 is 1.1E4932, still under the limit. The next product,
    // 1.2E4932, is over it, so its cell stays empty.
    EXPECT_EQ(window.tableGrid->Cells(2, 12), QStringLiteral("1.1E4932"));
    EXPECT_TRUE(window.tableGrid->Cells(2, 13).isEmpty());
}

}  // namespace
