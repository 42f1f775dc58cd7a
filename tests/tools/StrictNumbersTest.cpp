// The integral's bounds take only a number: "pi", "abc" or nothing was read as
// 0, silently, and a wrong area shown.
#include <QLineEdit>
#include <QPushButton>

#include "ToolWindowTestSupport.h"

namespace {

struct BoundCase {
    const char* name;
    const char* low;
    const char* high;
    const char* refused;
};

class IntegralBounds : public ToolWindowTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(IntegralBounds, ThatAreNotNumbersAreReportedAndTheResultStays)
{
    const BoundCase& c = GetParam();
    Tintegrateur window(forms);
    window.Equation->setText(QStringLiteral("1"));
    window.PointBas->setText(QStringLiteral("0"));
    window.PointHaut->setText(QStringLiteral("2"));
    window.BitBtn1->click();
    const QString before = window.Resultat->text();
    ASSERT_TRUE(before.startsWith('2')) << before.toStdString();
    window.PointBas->setText(QString::fromUtf8(c.low));
    window.PointHaut->setText(QString::fromUtf8(c.high));
    window.BitBtn1->click();
    EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport),
              QStringList{QStringLiteral("'%1' n'est pas une valeur flottante correcte.").arg(QString::fromUtf8(c.refused))});
    EXPECT_EQ(window.Resultat->text(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, IntegralBounds,
                         ::testing::Values(BoundCase{"LowPi", "pi", "1", "pi"},
                                           BoundCase{"HighLetters", "0", "abc", "abc"},
                                           BoundCase{"HighTrailingLetters", "0", "3x", "3x"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolWindowTest, IntegralBoundsTakeThePointTheCommaAndBlanks)
{
    Tintegrateur window(forms);
    window.Equation->setText(QStringLiteral("1"));
    window.PointBas->setText(QStringLiteral(" 0,5 "));
    window.PointHaut->setText(QStringLiteral("2.5"));
    window.BitBtn1->click();
    EXPECT_TRUE(window.Resultat->text().startsWith('2')) << window.Resultat->text().toStdString();
    EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
