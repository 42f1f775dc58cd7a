// The editable boxes that list equations keep what the student types: typing
// the start of an item already listed, then Entrée, adds what was typed and
// never fills it out to the listed item.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <vector>

#include "MainTestWindows.h"
#include "app/Startup.h"
#include "platform/ProcessState.h"
#include "support/RecordingDialogs.h"
#include "tools/TableOfValuesWindow.h"
#include "workspace/CurveLists.h"

namespace {

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// The box clicked into, its text selected and typed over, all to the widget
// that has the focus.
void TypeOver(QWidget* box, const char* text)
{
    box->setFocus(Qt::MouseFocusReason);
    Settle();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    ASSERT_TRUE(focus == box || box->isAncestorOf(focus)) << focus->metaObject()->className();
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focus, QString::fromUtf8(text));
}

class MainWindowBoxes : public ::testing::Test {
protected:
    void SetUp() override
    {
        windows.main.show();
        windows.main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.main));
    }
    void TearDown() override
    {
        windows.main.hide();
        ResetProcessState();
    }

    void EnterEquation(const char* text)
    {
        TypeOver(windows.main.equationList, text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    void AddPair(const char* x, const char* y)
    {
        TypeOver(windows.main.xList, x);
        TypeOver(windows.main.yList, y);
        QTest::mouseClick(windows.main.addPairButton, Qt::LeftButton);
    }

    MainTestWindows windows{201, 161};
    RecordingDialogs dialogs;
    ScopedDialogs scoped{dialogs};
};

TEST_F(MainWindowBoxes, TheFunctionBoxAddsTheStartTypedOfAListedEquation)
{
    EnterEquation("X^2-5");
    EnterEquation("X");
    EXPECT_EQ(Items(*windows.main.equationList), QStringList({"X^2-5", "X"}));
    EXPECT_EQ(BoxText(*windows.main.equationList), QStringLiteral("X"));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(MainWindowBoxes, TheParametricBoxesAddTheStartsTypedOfAListedPair)
{
    QTest::mouseClick(windows.main.barSwapButton, Qt::LeftButton);
    ASSERT_TRUE(windows.main.xList->isVisible());
    AddPair("T^2-5", "T*3");
    // Filled out, "T" and "T" would be the listed pair again, and nothing
    // would be added.
    AddPair("T", "T");
    EXPECT_EQ(Items(*windows.main.xList), QStringList({"T^2-5", "T"}));
    EXPECT_EQ(Items(*windows.main.yList), QStringList({"T*3", "T"}));
    EXPECT_TRUE(dialogs.shown.empty());
}

// Every editable combo box the program builds, in every window, the ones
// not yet shown included: what the keys put in its edit field is what it
// reads, whatever its list holds.
TEST(EditableComboBoxes, NoneFillsOutWhatIsTypedToAListedItem)
{
    ResetProcessState();
    RecordingDialogs dialogs;
    ScopedDialogs scoped{dialogs};
    std::unique_ptr<Application> app = CreateApplication(StartupOptions{false});
    Settle();

    std::vector<QComboBox*> boxes;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* box = qobject_cast<QComboBox*>(widget); box != nullptr && box->isEditable())
            boxes.push_back(box);
    // The sweep reaches the boxes the student types equations into.
    const Forms& f = app->forms;
    for (QComboBox* known : {f.mainWindow->equationList, f.mainWindow->xList, f.mainWindow->yList,
                             f.tableOfValues->equationList})
        ASSERT_NE(std::find(boxes.begin(), boxes.end(), known), boxes.end());

    for (QComboBox* box : boxes) {
        SCOPED_TRACE(box->window()->windowTitle().toStdString() + " / " + box->objectName().toStdString());
        box->addItem(QStringLiteral("X^2-5"));
        QLineEdit* edit = box->lineEdit();
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("X"));
        EXPECT_EQ(edit->text(), QStringLiteral("X"));
        EXPECT_EQ(box->currentText(), QStringLiteral("X"));
    }
    app.reset();
    ResetProcessState();
}

}  // namespace
