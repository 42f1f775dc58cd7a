// The integral's bounds take only a number: "pi", "abc" or nothing was read as
// 0, silently, and a wrong area shown.
#include <QLineEdit>
#include <QPushButton>

#include "ToolWindowTestSupport.h"

namespace {

// Checks which texts the integral window takes as bounds, driving it through its boxes and button.
// Each refused case first integrates the constant 1 from 0 to 2, then recalculates with one bad
// bound and expects an error report and an untouched result. A separate test covers accepted
// spellings.
struct BoundCase {
    // Ends the generated test's name, so it must be unique and hold no blanks or punctuation.
    const char* name;
    const char* low;
    const char* high;
    const char* refused;
};

class IntegralBounds : public ToolWindowTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(IntegralBounds, ThatAreNotNumbersAreReportedAndTheResultStays)
{
    const BoundCase& c = GetParam();
    IntegralWindow window(forms);
    window.equationBox->setText(QStringLiteral("1"));
    window.lowBox->setText(QStringLiteral("0"));
    window.highBox->setText(QStringLiteral("2"));
    window.calculateButton->click();
    const QString before = window.resultBox->text();
    // The area is 1 * (2 - 0) = 2; without a real result here, the last comparison could pass on
    // an empty box.
    ASSERT_TRUE(before.startsWith('2')) << before.toStdString();
    window.lowBox->setText(QString::fromUtf8(c.low));
    window.highBox->setText(QString::fromUtf8(c.high));
    window.calculateButton->click();
    // Comparing the whole list also requires exactly one report.
    EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport),
              QStringList{QStringLiteral("'%1' n'est pas une valeur flottante correcte.").arg(QString::fromUtf8(c.refused))});
    EXPECT_EQ(window.resultBox->text(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, IntegralBounds,
                         ::testing::Values(BoundCase{"LowPi", "pi", "1", "pi"},
                                           BoundCase{"HighLetters", "0", "abc", "abc"},
                                           BoundCase{"HighTrailingLetters", "0", "3x", "3x"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolWindowTest, IntegralBoundsTakeThePointTheCommaAndBlanks)
{
    IntegralWindow window(forms);
    window.equationBox->setText(QStringLiteral("1"));
    // The bounds mix both decimal marks in one calculation: 2.5 - 0.5 = 2.
    window.lowBox->setText(QStringLiteral(" 0,5 "));
    window.highBox->setText(QStringLiteral("2.5"));
    window.calculateButton->click();
    EXPECT_TRUE(window.resultBox->text().startsWith('2')) << window.resultBox->text().toStdString();
    EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
