// Quitting, opening another file or the session ending over a changed
// equation list: the student is asked as New asks, and whatever the answers
// and whatever happens to the save, neither the list nor a file is lost.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

#include "MainTestWindows.h"
#include "support/RecordingDialogs.h"
#include "workspace/CurveLists.h"

namespace {

// Drives a main window through several ways of abandoning an equation list and checks what becomes
// of the list, the files and the dialogs. The parameterised test opens a file, types one more
// equation, queues the dialog answers and only then runs the leaving command, since the command
// takes its answers while it runs. The later tests cover lists that match their last reference
// point and the two modes of SessionMayEnd. ReadBytes returns "<absent>" for a file it cannot
// open, so a missing file is compared like any other content.
QByteArray ReadBytes(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<absent>");
    return file.readAll();
}

void WriteBytes(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    // ASSERT macros need a function returning void; a failure here ends this helper, not the test
    // that called it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Takes the working directory when built and puts it back when destroyed, so a change made during
// a test does not carry over to the next one. As the fixture's first member it is built before the
// windows and destroyed after them.
class CurrentDirectory {
public:
    CurrentDirectory() : previous_(QDir::currentPath()) {}
    ~CurrentDirectory() { QDir::setCurrent(previous_); }

private:
    QString previous_;
};

enum class Leave { QuitItem, ExitButton, CloseBox, Session, Open };
// How the save dialog ends. None means it must not appear; Cancelled means it appears and finds no
// queued answer; Done and Fails queue a file name that can or cannot be written.
enum class Save { None, Done, Cancelled, Fails };

struct LeaveCase {
    const char* name;
    Leave how;
    DialogAnswer answer;
    Save save;
    bool leaves;  // the window closes, or the other file replaces the list
};

// GoogleTest finds this by its name and signature and uses it to print the parameter, so a failure
// shows the case name instead of raw bytes.
void PrintTo(const LeaveCase& c, std::ostream* out) { *out << c.name; }

class LeavingChangedList : public ::testing::TestWithParam<LeaveCase> {
protected:
    CurrentDirectory keepDirectory;
    QTemporaryDir folder;
    MainTestWindows windows;
    RecordingDialogs dialogs;
    ScopedDialogs scope{dialogs};
    // Refers into windows, so it has to stay declared after it.
    MainWindow& main = windows.main;

    QString Path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    // Enters an equation by filling the box and passing a carriage return (13) to the key handler.
    // The list holds it in capitals: "x*x" is expected back as "X*X".
    void Type(const char* text)
    {
        SetBoxText(*main.equationList, QString::fromUtf8(text));
        char key = 13;
        main.onEquationListKeyPress(key);
    }

    void OpenFile(const QString& fileName)
    {
        // Queued before the trigger, because the command asks for the file name before trigger()
        // returns.
        dialogs.openAnswers.push_back(fileName);
        main.openFileAction->trigger();
    }

    // Runs the leaving command; true when the program let the list go.
    bool Run(Leave how)
    {
        // The quit commands return nothing, so their result is read from the window's visibility;
        // this needs main.show() beforehand, or a window that was never shown would count as
        // closed. close() and SessionMayEnd() report their own result. Open counts as leaving once
        // the list is exactly the content of autre.CBX.
        switch (how) {
        case Leave::QuitItem:
            main.exitAction->trigger();
            return !main.isVisible();
        case Leave::ExitButton:
            main.exitButton->click();
            return !main.isVisible();
        case Leave::CloseBox:
            return main.close();
        case Leave::Session:
            return main.SessionMayEnd(true);
        case Leave::Open:
            OpenFile(Path("autre.CBX"));
            return Items(*main.equationList) == QStringList{"-X"};
        }
        return false;
    }
};

TEST_P(LeavingChangedList, AsksAndNeverLosesTheListOrTheFile)
{
    const LeaveCase& c = GetParam();
    WriteBytes(Path("cours.CBX"), "X\r\n");
    WriteBytes(Path("autre.CBX"), "-X\r\n");
    main.show();
    OpenFile(Path("cours.CBX"));
    Type("x*x");
    ASSERT_TRUE(main.EquationsChanged());
    const QStringList typed{"X", "X*X"};

    dialogs.confirmAnswers.push_back(c.answer);
    // For Cancelled nothing is queued, and the empty queue stands for a dismissed dialog.
    if (c.save == Save::Done)
        dialogs.saveAnswers.push_back(Path("garde.CBX"));
    // The folder pas/de does not exist, so the file cannot be created and the save fails after a
    // name was chosen.
    if (c.save == Save::Fails)
        dialogs.saveAnswers.push_back(Path("pas/de/dossier.CBX"));
    // Drops the Open dialog recorded while loading cours.CBX; otherwise the count of Open dialogs
    // below would be 1 even when the list was kept.
    dialogs.shown.clear();
    const bool left = Run(c.how);

    EXPECT_EQ(dialogs.Texts(ShownDialog::Confirm), QStringList{"Voulez-vous enregistrer ces fonctions"});
    // A dialog that was cancelled or whose save failed still counts as shown. Open_YesFails, for
    // instance, expects one question, one save dialog, one error report, and the list still X,
    // X*X.
    EXPECT_EQ(dialogs.Texts(ShownDialog::Save).size(), c.save == Save::None ? 0 : 1);
    EXPECT_EQ(left, c.leaves);
    EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport).size(), c.save == Save::Fails ? 1 : 0);
    // The opened file is never written behind the student's back.
    EXPECT_EQ(ReadBytes(Path("cours.CBX")), QByteArray("X\r\n"));
    EXPECT_EQ(ReadBytes(Path("garde.CBX")), c.save == Save::Done ? QByteArray("X\r\nX*X\r\n") : QByteArray("<absent>"));
    if (!c.leaves) {
        EXPECT_TRUE(main.isVisible());
        EXPECT_EQ(Items(*main.equationList), typed);
        // Nothing was opened in place of the list.
        EXPECT_EQ(dialogs.Texts(ShownDialog::Open).size(), 0);
    }
}

// clang-format off
const LeaveCase kLeaveCases[] = {
    {"QuitItem_No",             Leave::QuitItem,   DialogAnswer::No,     Save::None,      true},
    {"QuitItem_Cancel",         Leave::QuitItem,   DialogAnswer::Cancel, Save::None,      false},
    {"QuitItem_YesSaved",       Leave::QuitItem,   DialogAnswer::Yes,    Save::Done,      true},
    {"QuitItem_YesCancelled",   Leave::QuitItem,   DialogAnswer::Yes,    Save::Cancelled, false},
    {"QuitItem_YesFails",       Leave::QuitItem,   DialogAnswer::Yes,    Save::Fails,     false},
    {"ExitButton_Cancel",       Leave::ExitButton, DialogAnswer::Cancel, Save::None,      false},
    {"ExitButton_YesSaved",     Leave::ExitButton, DialogAnswer::Yes,    Save::Done,      true},
    {"CloseBox_No",             Leave::CloseBox,   DialogAnswer::No,     Save::None,      true},
    {"CloseBox_Cancel",         Leave::CloseBox,   DialogAnswer::Cancel, Save::None,      false},
    {"CloseBox_YesCancelled",   Leave::CloseBox,   DialogAnswer::Yes,    Save::Cancelled, false},
    {"CloseBox_YesFails",       Leave::CloseBox,   DialogAnswer::Yes,    Save::Fails,     false},
    {"Session_No",              Leave::Session,    DialogAnswer::No,     Save::None,      true},
    {"Session_Cancel",          Leave::Session,    DialogAnswer::Cancel, Save::None,      false},
    {"Session_YesSaved",        Leave::Session,    DialogAnswer::Yes,    Save::Done,      true},
    {"Session_YesFails",        Leave::Session,    DialogAnswer::Yes,    Save::Fails,     false},
    {"Open_No",                 Leave::Open,       DialogAnswer::No,     Save::None,      true},
    {"Open_Cancel",             Leave::Open,       DialogAnswer::Cancel, Save::None,      false},
    {"Open_YesSaved",           Leave::Open,       DialogAnswer::Yes,    Save::Done,      true},
    {"Open_YesCancelled",       Leave::Open,       DialogAnswer::Yes,    Save::Cancelled, false},
    {"Open_YesFails",           Leave::Open,       DialogAnswer::Yes,    Save::Fails,     false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Answers, LeavingChangedList, ::testing::ValuesIn(kLeaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
class LeavingUnchangedList : public LeavingChangedList {};

// Run as TEST_F although the base fixture is parameterised, so no LeaveCase is set and code
// reached from here must not call GetParam().
TEST_F(LeavingUnchangedList, AListAsOpenedSavedOrNewlyEmptiedLeavesWithoutAQuestion)
{
    WriteBytes(Path("cours.CBX"), "X\r\n");
    WriteBytes(Path("autre.CBX"), "-X\r\n");
    main.show();

    // At start-up: nothing to ask about.
    EXPECT_TRUE(main.SessionMayEnd(false));
    OpenFile(Path("cours.CBX"));
    // Opened, then changed and changed back: the list is the file's again.
    Type("x*x");
    // Puts the content back without undo or save: the answer must follow from what the list holds,
    // not from the fact that it was edited.
    SetItems(*main.equationList, {"X"});
    EXPECT_FALSE(main.EquationsChanged());
    EXPECT_TRUE(Run(Leave::Open));

    Type("2*x");
    dialogs.saveAnswers.push_back(Path("sauve.CBX"));
    main.saveFileAs();
    // Saving under a new name makes the saved content, here -X and 2*X, the new point of
    // comparison.
    EXPECT_FALSE(main.EquationsChanged());

    Type("3*x");
    dialogs.confirmAnswers.push_back(DialogAnswer::No);
    main.newFile();
    EXPECT_FALSE(main.EquationsChanged());

    EXPECT_TRUE(Run(Leave::QuitItem));
    // The record is not cleared in this test, so the count covers the session check, Open, Save
    // and Quit as well.
    EXPECT_TRUE(dialogs.Texts(ShownDialog::Confirm).size() == 1) << "only New asked";
}

TEST_F(LeavingUnchangedList, ASessionThatMayNotAskKeepsAChangedListAndOneAgreedToDoesNotAskTwice)
{
    main.show();
    Type("x");
    // With false no question may be put, so a changed list makes the answer a refusal.
    EXPECT_FALSE(main.SessionMayEnd(false));
    EXPECT_TRUE(dialogs.shown.empty());

    dialogs.confirmAnswers.push_back(DialogAnswer::No);
    EXPECT_TRUE(main.SessionMayEnd(true));
    // The windows closing at the end of the session do not ask again.
    EXPECT_TRUE(main.close());
    // One question in total: the answer given to SessionMayEnd(true) also covers the close() after
    // it.
    EXPECT_EQ(dialogs.Texts(ShownDialog::Confirm).size(), 1);
}

}  // namespace
