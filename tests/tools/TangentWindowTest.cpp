// The tangent window, alone and beside the main window it draws through.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "ToolWindowTestSupport.h"
#include "app/Startup.h"
#include "workspace/MainWindow.h"

namespace {

struct TangentCase {
    const char* expression;
    const char* point;
    char separator;
    const char* result;
    int errorBoxes;
};

class TangentWindow : public ToolWindowTest, public ::testing::WithParamInterface<TangentCase> {};

TEST_P(TangentWindow, ShowsTheTangentAsAnExpression)
{
    const TangentCase& c = GetParam();
    SetDecimalSeparator(c.separator);
    Ttangente window(forms);
    window.equation->setText(QString::fromUtf8(c.expression));
    window.pointx->setText(QString::fromUtf8(c.point));
    window.Button2->click();
    EXPECT_EQ(window.result->text(), QString::fromUtf8(c.result));
    EXPECT_EQ(Errors().size(), c.errorBoxes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TangentWindow,
    ::testing::Values(TangentCase{"X^2", "1", '.', "2.000000 * x - 1.000000", 0},
                      TangentCase{"X^2", "1", ',', "2.000000 * x - 1.000000", 0},
                      TangentCase{"2*X", "0", '.', "2.000000*x", 0},
                      TangentCase{"X^2", "-1,5", ',', "-3.000000 * x - 2.250000", 0},
                      // The window keeps radians whatever the curves use.
                      TangentCase{"SIN(X)", "0", '.', "1.000000*x", 0},
                      TangentCase{"LN(X)", "0", '.', "Error", 0},
                      TangentCase{"X+", "1", '.', "Error", 2}));

TEST_F(ToolWindowTest, TangentSyntaxErrorShowsItsPositionAndMovesTheCaret)
{
    Ttangente window(forms);
    window.equation->setText(QStringLiteral("2+*3"));
    window.pointx->setText(QStringLiteral("1"));
    window.Button2->click();
    ASSERT_EQ(Errors().size(), 2);
    EXPECT_TRUE(Errors().at(1).endsWith(QStringLiteral(" Position in string: 3")));
    EXPECT_EQ(window.equation->cursorPosition(), 2);
    EXPECT_EQ(window.Edit1->text(), QStringLiteral("#Error"));
    EXPECT_EQ(window.Edit2->text(), QStringLiteral("#Error"));

    // A failure once does not spoil the next computation.
    window.equation->setText(QStringLiteral("X^2"));
    window.Button2->click();
    EXPECT_EQ(window.result->text(), QStringLiteral("2.000000 * x - 1.000000"));
    EXPECT_TRUE(window.Edit1->text().isEmpty());
    EXPECT_TRUE(window.Edit2->text().isEmpty());
}

TEST_F(ToolWindowTest, TangentRefusesAPointTheLocaleReaderRejects)
{
    for (const char* point : {"1,5", ""}) {
        dialogs.shown.clear();
        Ttangente window(forms);
        window.equation->setText(QStringLiteral("X^2"));
        window.result->setText(QStringLiteral("avant"));
        window.pointx->setText(QString::fromUtf8(point));
        window.Button2->click();
        EXPECT_EQ(window.result->text(), QStringLiteral("avant"));
        EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport),
                  QStringList({QStringLiteral("'%1' n'est pas une valeur flottante correcte.")
                                   .arg(QString::fromUtf8(point))}));
    }
}

class TangentBesideTheMainWindow : public ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        app = CreateApplication(StartupOptions{false});
        main = app->forms.MainForm;
        tangent = app->forms.tangente;
        ASSERT_NE(main, nullptr);
        ASSERT_NE(tangent, nullptr);
    }

    void Enter(const QString& equation)
    {
        main->Liste_equation->setEditText(equation);
        char key = 13;
        main->Liste_equationKeyPress(key);
    }

    QStringList Curves() const
    {
        QStringList items;
        for (int i = 0; i < main->Liste_equation->count(); ++i)
            items << main->Liste_equation->itemText(i);
        return items;
    }

    std::unique_ptr<Application> app;
    TMainForm* main = nullptr;
    Ttangente* tangent = nullptr;
};

TEST_F(TangentBesideTheMainWindow, TracerAddsTheTangentAsACurve)
{
    Enter(QStringLiteral("X^2"));
    tangent->FormShow();
    ASSERT_EQ(tangent->ListBox1->count(), 1);
    tangent->ListBox1->setCurrentRow(0);
    EXPECT_EQ(tangent->equation->text(), QStringLiteral("X^2"));
    tangent->pointx->setText(QStringLiteral("1"));
    tangent->Button1->click();
    const QStringList curves = Curves();
    ASSERT_EQ(curves.size(), 2);
    // The main window's entry normalises the text as it would a typed one.
    EXPECT_EQ(curves.at(1), QStringLiteral("2.000000*X-1.000000"));
    // The tangent's own list catches up only at its next showing.
    EXPECT_EQ(tangent->ListBox1->count(), 1);
    tangent->FormShow();
    EXPECT_EQ(tangent->ListBox1->count(), 2);

    // Drawing the same tangent again adds nothing.
    tangent->Button1->click();
    EXPECT_EQ(Curves().size(), 2);
}

TEST_F(TangentBesideTheMainWindow, TracerWithARejectedPointAddsNothing)
{
    Enter(QStringLiteral("X^2"));
    tangent->equation->setText(QStringLiteral("X^2"));
    tangent->pointx->setText(QStringLiteral("abc"));
    tangent->Button1->click();
    EXPECT_EQ(Curves(), QStringList({QStringLiteral("X^2")}));
    EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport).size(), 1);
}

}  // namespace
