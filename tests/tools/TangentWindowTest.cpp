// The tangent window, alone and beside the main window it draws through.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "ToolWindowTestSupport.h"
#include "app/Startup.h"
#include "workspace/MainWindow.h"

namespace {

// Drives the tangent window through its boxes and buttons, first alone with a table of
// expressions, then inside a whole application where it shares the curve list with the main
// window. Results, error values and recorded dialogs are read straight after each click. The later
// tests follow a curve from the main window to the tangent's list, and a drawn tangent back the
// other way.
struct TangentCase {
    const char* expression;
    const char* point;
    char separator;
    const char* result;
    // A syntax error counts twice, once for each of the two values the slope needs. A calculation
    // error such as LN at 0 puts "Error" in the result without a box.
    int errorBoxes;
};

class TangentWindowTest : public ToolWindowTest, public ::testing::WithParamInterface<TangentCase> {};

TEST_P(TangentWindowTest, ShowsTheTangentAsAnExpression)
{
    const TangentCase& c = GetParam();
    // Replaces the point set by SetUp, since the point box is read with the current separator:
    // "-1,5" is a number only under ','. TearDown puts the former one back.
    SetDecimalSeparator(c.separator);
    TangentWindow window(forms);
    window.equationBox->setText(QString::fromUtf8(c.expression));
    window.pointBox->setText(QString::fromUtf8(c.point));
    window.calculateButton->click();
    EXPECT_EQ(window.resultBox->text(), QString::fromUtf8(c.result));
    EXPECT_EQ(Errors().size(), c.errorBoxes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TangentWindowTest,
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
    TangentWindow window(forms);
    window.equationBox->setText(QStringLiteral("2+*3"));
    window.pointBox->setText(QStringLiteral("1"));
    window.calculateButton->click();
    // Must stop the test here, because at(1) below needs a second message.
    ASSERT_EQ(Errors().size(), 2);
    // The message counts from 1 and the caret from 0, so 3 and 2 both mean the '*' of "2+*3", with
    // the caret just before it.
    EXPECT_TRUE(Errors().at(1).endsWith(QStringLiteral(" Position in string: 3")));
    EXPECT_EQ(window.equationBox->cursorPosition(), 2);
    EXPECT_EQ(window.firstValueBox->text(), QStringLiteral("#Error"));
    EXPECT_EQ(window.secondValueBox->text(), QStringLiteral("#Error"));

    // A failure once does not spoil the next computation.
    window.equationBox->setText(QStringLiteral("X^2"));
    // The point box still holds "1", so only the equation was mended.
    window.calculateButton->click();
    EXPECT_EQ(window.resultBox->text(), QStringLiteral("2.000000 * x - 1.000000"));
    // The "#Error" marks must go once a computation succeeds.
    EXPECT_TRUE(window.firstValueBox->text().isEmpty());
    EXPECT_TRUE(window.secondValueBox->text().isEmpty());
}

TEST_F(ToolWindowTest, TangentRefusesAPointTheLocaleReaderRejects)
{
    for (const char* point : {"1,5", ""}) {
        // The recorder belongs to the fixture and outlives each window, so reports of the previous
        // pass would otherwise be counted again.
        dialogs.shown.clear();
        TangentWindow window(forms);
        window.equationBox->setText(QStringLiteral("X^2"));
        // A marker text: it must survive, as a refused point ends the computation before the
        // result is written.
        window.resultBox->setText(QStringLiteral("avant"));
        window.pointBox->setText(QString::fromUtf8(point));
        window.calculateButton->click();
        EXPECT_EQ(window.resultBox->text(), QStringLiteral("avant"));
        // An unreadable number arrives as an ErrorReport, not as the Error kind that Errors()
        // collects for syntax mistakes.
        EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport),
                  QStringList({QStringLiteral("'%1' n'est pas une valeur flottante correcte.")
                                   .arg(QString::fromUtf8(point))}));
    }
}

// Runs on the forms inside the application, not on the empty ones inherited from the base fixture.
class TangentBesideTheMainWindow : public ToolWindowTest {
protected:
    void SetUp() override
    {
        // Sets the '.' separator before the application and its windows are created.
        ToolWindowTest::SetUp();
        app = CreateApplication(StartupOptions{false});
        main = app->forms.mainWindow;
        tangent = app->forms.tangent;
        ASSERT_NE(main, nullptr);
        ASSERT_NE(tangent, nullptr);
    }

    void Enter(const QString& equation)
    {
        main->equationList->setEditText(equation);
        // 13 is the carriage return. Calling the handler directly enters the equation without a
        // shown or focused window.
        char key = 13;
        main->onEquationListKeyPress(key);
    }

    QStringList Curves() const
    {
        QStringList items;
        for (int i = 0; i < main->equationList->count(); ++i)
            items << main->equationList->itemText(i);
        return items;
    }

    // Owns both windows below, whose pointers are borrowed. As a member of the derived class it is
    // destroyed before the base's dialog recorder, so closing windows still find it.
    std::unique_ptr<Application> app;
    MainWindow* main = nullptr;
    TangentWindow* tangent = nullptr;
};

TEST_F(TangentBesideTheMainWindow, DrawButtonAddsTheTangentAsACurve)
{
    Enter(QStringLiteral("X^2"));
    // Fills the list from the main window's curves without showing the window.
    tangent->onShown();
    ASSERT_EQ(tangent->curveList->count(), 1);
    // Selecting a row copies its equation into the box checked next.
    tangent->curveList->setCurrentRow(0);
    EXPECT_EQ(tangent->equationBox->text(), QStringLiteral("X^2"));
    tangent->pointBox->setText(QStringLiteral("1"));
    // Drawing works out the tangent itself; Calculate is not clicked first.
    tangent->drawButton->click();
    const QStringList curves = Curves();
    ASSERT_EQ(curves.size(), 2);
    // The main window's entry normalises the text as it would a typed one.
    EXPECT_EQ(curves.at(1), QStringLiteral("2.000000*X-1.000000"));
    // The tangent's own list follows the curve list at once.
    EXPECT_EQ(tangent->curveList->count(), 2);

    // Drawing the same tangent again adds nothing.
    tangent->drawButton->click();
    EXPECT_EQ(Curves().size(), 2);
}

// Same shape as Curves(), so the two lists can be compared in content and order.
QStringList ListItems(const QListWidget& list)
{
    QStringList items;
    for (int row = 0; row < list.count(); ++row)
        items << list.item(row)->text();
    return items;
}

// Left open beside the graph, the window lists the curves as they are now:
// the ones typed in the main window since it opened, none after "Nouveau".
TEST_F(TangentBesideTheMainWindow, OpenListFollowsTheCurveList)
{
    main->show();
    QTest::mouseClick(main->tangentButton, Qt::LeftButton);
    ASSERT_TRUE(tangent->isVisible());
    ASSERT_EQ(tangent->curveList->count(), 0);

    main->activateWindow();
    // Without an active window focusWidget() may be null, and the keys below would have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    main->equationList->setFocus(Qt::OtherFocusReason);
    // Keys go to whichever widget really has the focus, so this test covers the typing path that
    // Enter() skips.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClicks(focus, QStringLiteral("x^2"));
    QTest::keyClick(focus, Qt::Key_Return);
    ASSERT_EQ(Curves(), QStringList({QStringLiteral("X^2")}));
    EXPECT_EQ(ListItems(*tangent->curveList), Curves());

    // The curve chosen in the tangent window stays chosen as others come.
    QListWidgetItem* first = tangent->curveList->item(0);
    ASSERT_NE(first, nullptr);
    // A list receives mouse events on its viewport, and visualItemRect gives its rectangle in
    // those same coordinates.
    QTest::mouseClick(tangent->curveList->viewport(), Qt::LeftButton, Qt::NoModifier,
                      tangent->curveList->visualItemRect(first).center());
    ASSERT_EQ(tangent->equationBox->text(), QStringLiteral("X^2"));
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    main->equationList->setFocus(Qt::OtherFocusReason);
    focus = QApplication::focusWidget();
    // Selects whatever the box still holds, so that the new equation replaces it instead of being
    // added to it.
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focus, QStringLiteral("2*x+1"));
    QTest::keyClick(focus, Qt::Key_Return);
    ASSERT_EQ(Curves(), QStringList({QStringLiteral("X^2"), QStringLiteral("2*X+1")}));
    EXPECT_EQ(ListItems(*tangent->curveList), Curves());
    // Updating the list must neither lose the current row nor overwrite the equation box.
    ASSERT_NE(tangent->curveList->currentItem(), nullptr);
    EXPECT_EQ(tangent->curveList->currentItem()->text(), QStringLiteral("X^2"));
    EXPECT_EQ(tangent->equationBox->text(), QStringLiteral("X^2"));

    // "Nouveau", the equations not saved.
    dialogs.confirmAnswers.push_back(DialogAnswer::No);
    // The answer is queued beforehand because the question is asked while the action runs.
    main->newFileAction->trigger();
    ASSERT_EQ(dialogs.Texts(ShownDialog::Confirm),
              QStringList({QStringLiteral("Voulez-vous enregistrer ces fonctions")}));
    ASSERT_TRUE(Curves().isEmpty());
    EXPECT_EQ(tangent->curveList->count(), 0);
    EXPECT_TRUE(tangent->isVisible());
}

TEST_F(TangentBesideTheMainWindow, DrawButtonWithARejectedPointAddsNothing)
{
    Enter(QStringLiteral("X^2"));
    // Filled by hand, since onShown() was not called to list the curves.
    tangent->equationBox->setText(QStringLiteral("X^2"));
    tangent->pointBox->setText(QStringLiteral("abc"));
    tangent->drawButton->click();
    // Only the curve entered above remains: the refused point stops the drawing before anything
    // reaches the main window.
    EXPECT_EQ(Curves(), QStringList({QStringLiteral("X^2")}));
    EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport).size(), 1);
}

}  // namespace
