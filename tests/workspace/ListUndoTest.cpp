// Undo and redo of the curve lists: every kind of change the student can
// make, undone step by step back to the empty lists and redone again, each
// state restored exactly; the keys, the greyed commands, and "Supprimer".
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <functional>

#include "MainTestWindows.h"
#include "platform/ProcessState.h"
#include "support/RecordingDialogs.h"
#include "workspace/CurveLists.h"
#include "workspace/ListHistory.h"
#include "workspace/DeletionDialog.h"

namespace {

// Changes the curve lists through the handlers, actions and dialog buttons of the program, then
// checks that undo and redo bring back the same lists. The ListUndo fixture holds the windows, the
// deletion dialog and the recorded dialogs, and its helpers each perform one student action. The
// table-driven test takes a snapshot after each change that makes a step and walks these snapshots
// backwards and forwards; the others look at redrawing, depth, the saved state, keys and greyed
// commands. CurrentDirectory restores the working directory after a test. A last test, outside the
// fixture, covers the page setup command.
class CurrentDirectory {
public:
    CurrentDirectory() : previous_(QDir::currentPath()) {}
    ~CurrentDirectory() { QDir::setCurrent(previous_); }

private:
    QString previous_;
};

class ListUndo : public ::testing::Test {
public:  // the table of changes below acts through the fixture
    CurrentDirectory keepDirectory;
    QTemporaryDir folder;
    MainTestWindows windows;
    // Built from windows.forms, so it has to be declared after windows.
    DeletionDialog deletion{windows.forms};
    RecordingDialogs dialogs;
    ScopedDialogs scope{dialogs};
    MainWindow& main = windows.main;

    ListUndo()
    {
        // Registers the dialog with the shared forms; the test of the delete command expects this
        // very object to open.
        windows.forms.deletion = &deletion;
    }
    // The tests write process-wide values such as CurveDeletion.PairIndex. This body runs before
    // the members are destroyed, so the windows still exist during the reset.
    ~ListUndo() override { ResetProcessState(); }

    QString File(const char* name, const QByteArray& bytes)
    {
        QFile file(folder.filePath(QString::fromUtf8(name)));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        // The QFile closes as it goes out of scope here, so the bytes are on disk before the
        // caller opens the returned path.
        return file.fileName();
    }
    void Type(const char* text)
    {
        SetBoxText(*main.equationList, QString::fromUtf8(text));
        char key = 13;
        main.onEquationListKeyPress(key);
    }
    void Pair(const char* x, const char* y)
    {
        SetBoxText(*main.xList, QString::fromUtf8(x));
        SetBoxText(*main.yList, QString::fromUtf8(y));
        main.addTypedPair();
    }
    // The deletion dialog as the student uses it: open, choose, click.
    void DeleteEquation(int row)
    {
        // Called by hand because the dialog is not shown here. It comes before the selection,
        // since item(row) is null for a row the list does not hold.
        deletion.onActivated();
        deletion.equationList->item(row)->setSelected(true);
        deletion.deleteEquationButton->click();
    }
    void DeletePair(int index)
    {
        // The pair is chosen through this shared index rather than a widget, and it is set before
        // activation.
        CurveDeletion.PairIndex = index;
        deletion.onActivated();
        deletion.deletePairButton->click();
    }
};

struct Change {
    const char* name;
    // Whether the change must add exactly one entry to the undo stack; false for input that is
    // refused or already listed.
    bool makesAStep;
    std::function<void(ListUndo&)> run;
};

TEST_F(ListUndo, EveryChangeIsUndoneAndRedoneToTheExactLists)
{
    const QString cours = File("cours.CBX", "SIN(X)\r\nY+\r\nX/2\r\n");
    const QString autre = File("autre.CBX", "1\r\n");
    const std::vector<Change> changes = {
        {"equation typed", true, [](ListUndo& t) { t.Type("x"); }},
        {"second equation", true, [](ListUndo& t) { t.Type("x*x"); }},
        {"equation that does not parse", false, [](ListUndo& t) { t.Type("y+"); }},
        {"same equation again", false, [](ListUndo& t) { t.Type("X"); }},
        {"pair added", true, [](ListUndo& t) { t.Pair("t", "t*t"); }},
        {"second pair", true, [](ListUndo& t) { t.Pair("cos(t)", "sin(t)"); }},
        {"pair that does not parse", false, [](ListUndo& t) { t.Pair("t+", "t"); }},
        {"equation deleted in the dialog", true, [](ListUndo& t) { t.DeleteEquation(0); }},
        {"pair deleted in the dialog", true, [](ListUndo& t) { t.DeletePair(0); }},
        {"Open, a line removed at its redraw", true,
         [cours](ListUndo& t) {
             // The list was typed and not saved, so Open first asks about it; No lets it go on to
             // the file dialog.
             t.dialogs.confirmAnswers.push_back(DialogAnswer::No);
             t.dialogs.openAnswers.push_back(cours);
             t.main.openFileAction->trigger();
         }},
        {"equation typed after Open", true, [](ListUndo& t) { t.Type("-x"); }},
        {"New", true,
         [](ListUndo& t) {
             t.dialogs.confirmAnswers.push_back(DialogAnswer::No);
             t.main.newFileAction->trigger();
         }},
        {"Open after New", true,
         [autre](ListUndo& t) {
             // No confirmation is queued, because the list New left behind is empty and unchanged.
             t.dialogs.openAnswers.push_back(autre);
             t.main.openFileAction->trigger();
         }},
    };

    // Starts with the empty lists as state 0. Ten of the thirteen changes make a step, so the
    // vector ends with eleven states, and Open is state 7.
    std::vector<CurveListsState> states{CurrentCurveLists(main)};
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const int before = main.undoStack->count();
        change.run(*this);
        // Open also loses the line "Y+" at its redraw, yet both effects must form one step; two
        // would leave an undo halfway.
        EXPECT_EQ(main.undoStack->count() - before, change.makesAStep ? 1 : 0);
        if (change.makesAStep)
            states.push_back(CurrentCurveLists(main));
    }
    // The file line that does not parse left at the redraw of Open.
    ASSERT_EQ(states[7].equations, (QStringList{"SIN(X)", "X/2"}));
    EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport), QStringList());

    // The last snapshot is the present state, so the walk starts one before it: with eleven
    // states, from 9 down to 0. The index is signed so that the loop can end below zero.
    for (int i = static_cast<int>(states.size()) - 2; i >= 0; --i) {
        SCOPED_TRACE(i);
        // Triggering a disabled action does nothing, so this tells a greyed command apart from a
        // wrong restore.
        ASSERT_TRUE(main.undoAction->isEnabled());
        main.undoAction->trigger();
        EXPECT_EQ(CurrentCurveLists(main), states[i]);
    }
    EXPECT_FALSE(main.undoAction->isEnabled());
    for (std::size_t i = 1; i < states.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(main.redoAction->isEnabled());
        main.redoAction->trigger();
        EXPECT_EQ(CurrentCurveLists(main), states[i]);
    }
    EXPECT_FALSE(main.redoAction->isEnabled());
}

TEST_F(ListUndo, AnUndoneCurveIsDrawnAgainAndANewChangeDropsTheRedo)
{
    Type("x");
    const QImage drawn = windows.graph->Image.Image();
    DeleteEquation(0);
    main.undoAction->trigger();
    EXPECT_EQ(Items(*main.equationList), QStringList{"X"});
    EXPECT_EQ(windows.graph->Image.Image(), drawn);

    // The first undo took back the deletion; this one takes back the typing, leaving an empty list
    // and two steps to redo.
    main.undoAction->trigger();
    EXPECT_TRUE(main.redoAction->isEnabled());
    Type("2*x");
    EXPECT_FALSE(main.redoAction->isEnabled());
    EXPECT_EQ(Items(*main.equationList), QStringList{"2*X"});
}

TEST_F(ListUndo, KeepsAtLeastFiftySteps)
{
    for (int i = 1; i <= 60; ++i) {
        // The equations differ, from 1*X to 60*X, because entering one that is already listed
        // makes no step.
        SetBoxText(*main.equationList, QStringLiteral("%1*X").arg(i));
        char key = 13;
        main.onEquationListKeyPress(key);
    }
    int undone = 0;
    while (main.undoAction->isEnabled()) {
        main.undoAction->trigger();
        ++undone;
    }
    EXPECT_GE(undone, 50);
    // Each undo takes back one equation: 50 undone steps would leave 10 listed, and 60 would leave
    // none.
    EXPECT_EQ(main.equationList->count(), 60 - undone);
}

TEST_F(ListUndo, UndoingBackToTheSavedListLeavesItUnchanged)
{
    Type("x");
    dialogs.saveAnswers.push_back(folder.filePath("s.CBX"));
    main.saveFileAs();
    Type("x*x");
    EXPECT_TRUE(main.EquationsChanged());
    // The list is X again, as it was saved, so it must count as unchanged although a step can
    // still be redone.
    main.undoAction->trigger();
    EXPECT_FALSE(main.EquationsChanged());
}

// The keys as the student presses them, in the equation box that keeps the
// focus after Enter: the box's own text undo first, the lists' once the box
// has nothing left to undo.
TEST_F(ListUndo, ControlZAndControlYInTheEquationBox)
{
    main.show();
    main.activateWindow();
    // Keys and focus depend on the window being active, which the window system grants after a
    // delay; without this wait the checks below could fail for no fault of the undo.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QLineEdit* box = main.equationList->lineEdit();
    box->setFocus();
    QTest::keyClicks(box, "x+1");
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(Items(*main.equationList), QStringList{"X+1"});
    // If the box still had text to undo, it would take Ctrl+Z itself and the list would not
    // change.
    ASSERT_FALSE(box->isUndoAvailable());
    ASSERT_TRUE(box->hasFocus());
    ASSERT_EQ(QApplication::activeWindow(), &main);

    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(main.equationList->count(), 0);

    QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Items(*main.equationList), QStringList{"X+1"});

    // Typing again: Ctrl+Z now takes back the typing, not the list.
    QTest::keyClicks(box, "2");
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Items(*main.equationList), QStringList{"X+1"});
}

TEST_F(ListUndo, GreyedWhenTheyCannotActAndEditionSupprimerOpensTheDeletionDialog)
{
    EXPECT_FALSE(main.undoAction->isEnabled());
    EXPECT_FALSE(main.redoAction->isEnabled());
    // Greyed while both lists are empty; a single pair, with no equation, is enough to enable it.
    EXPECT_FALSE(main.deleteCurvesAction->isEnabled());
    Pair("t", "t");
    EXPECT_TRUE(main.deleteCurvesAction->isEnabled());
    EXPECT_TRUE(main.undoAction->isEnabled());

    bool shown = false;
    // Queued before the trigger, because trigger() does not return until the dialog is closed. The
    // timer fires in the dialog's own event loop, notes that it is visible and closes it.
    QTimer::singleShot(0, &deletion, [&] {
        shown = deletion.isVisible();
        deletion.close();
    });
    main.deleteCurvesAction->trigger();
    EXPECT_TRUE(shown);

    EXPECT_EQ(main.undoAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(main.redoAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
}

TEST(PageSetup, MiseEnPageOpensThePrinterPageSetUp)
{
    MainTestWindows windows;
    RecordingDialogs dialogs;
    ScopedDialogs scope{dialogs};
    windows.main.pageSetupAction->trigger();
    // Fatal on a mismatch, since the next line reads element 0.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, ShownDialog::PrinterSetup);
}

}  // namespace
