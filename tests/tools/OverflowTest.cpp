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

const QString kOverflowReport = QStringLiteral("Débordement flottant.");
const QString kEarlierResult = QStringLiteral("résultat précédent");

struct OverflowCase {
    const char* name;
    // Fills the boxes, presses the button and returns the result box's text.
    std::function<QString(Forms&)> run;
};

class ToolsReportOverflow : public ToolWindowTest, public ::testing::WithParamInterface<OverflowCase> {};

TEST_P(ToolsReportOverflow, WithTheFaultAndTheResultLeftAsItWas)
{
    const QString shown = GetParam().run(forms);
    EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport), QStringList{kOverflowReport});
    EXPECT_EQ(shown, kEarlierResult);
}

QString Derivative(Forms& forms, const char* expression, const char* x)
{
    TNb_dev window(forms);
    window.enter->setText(QString::fromUtf8(expression));
    window.pointx->setText(QString::fromUtf8(x));
    window.Result->setText(kEarlierResult);
    window.calcule->click();
    return window.Result->text();
}

QString Tangent(Forms& forms, const char* expression, const char* x)
{
    Ttangente window(forms);
    window.equation->setText(QString::fromUtf8(expression));
    window.pointx->setText(QString::fromUtf8(x));
    window.result->setText(kEarlierResult);
    window.Button2->click();
    return window.result->text();
}

QString Intersection(Forms& forms, const char* first, const char* second, const char* low, const char* high)
{
    TIntersection window(forms);
    window.courbe1->setText(QString::fromUtf8(first));
    window.courbe2->setText(QString::fromUtf8(second));
    window.vxmini->setText(QString::fromUtf8(low));
    window.vxmaxi->setText(QString::fromUtf8(high));
    window.Label9->setText(kEarlierResult);
    window.Button1->click();
    return window.Label9->text();
}

QString Integral(Forms& forms, const char* expression, const char* low, const char* high)
{
    Tintegrateur window(forms);
    window.Equation->setText(QString::fromUtf8(expression));
    window.PointBas->setText(QString::fromUtf8(low));
    window.PointHaut->setText(QString::fromUtf8(high));
    window.Resultat->setText(kEarlierResult);
    window.BitBtn1->click();
    return window.Resultat->text();
}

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
    Ttab_val window(forms);
    // The step last: the table is computed only once the step is above zero.
    window.Edit1->setText(QString::fromUtf8(c.start));
    window.Edit3->setText(QString::fromUtf8(c.end));
    window.Edit4->setText(QString::fromUtf8(c.step));
    EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport), QStringList{kOverflowReport});
    QStringList rows;
    for (int row = 1; row < window.StringGrid1->RowCount(); ++row)
        rows << window.StringGrid1->Cells(0, row);
    EXPECT_EQ(rows, c.rowsKept);
}

INSTANTIATE_TEST_SUITE_P(Cases, TableReportsOverflow,
                         ::testing::Values(TableOverflowCase{"EndPlusStep", "0", "1e4932", "1e4932", {"0"}},
                                           TableOverflowCase{"StartPlusStep", "1e4932", "5", "1e4932", {"1E4932"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A fault in a cell ends the table there: the rows before it stay, with
// their values, and so does the row of the faulty cell, with its x.
TEST_F(ToolWindowTest, TableKeepsTheRowsUpToAFaultyCell)
{
    Ttab_val window(forms);
    window.FormActivate();
    window.liste_equa->addItem(QStringLiteral("X"));
    window.liste_equa->addItem(QStringLiteral("1E4931*X"));
    window.Edit3->setText(QStringLiteral("30"));
    EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport), QStringList{kOverflowReport});
    // 1E4931 times 12 passes the largest extended value.
    ASSERT_EQ(window.StringGrid1->RowCount(), 14);
    EXPECT_EQ(window.StringGrid1->Cells(0, 13), QStringLiteral("12"));
    EXPECT_EQ(window.StringGrid1->Cells(1, 13), QStringLiteral("12"));
    EXPECT_EQ(window.StringGrid1->Cells(2, 12), QStringLiteral("1.1E4932"));
    EXPECT_TRUE(window.StringGrid1->Cells(2, 13).isEmpty());
}

}  // namespace
