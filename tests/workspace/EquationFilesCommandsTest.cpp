// New, Open, Save and Save As, and the equation file read and written byte
// for byte.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "MainTestWindows.h"
#include "support/RecordingDialogs.h"
#include "workspace/CurveLists.h"
#include "workspace/Tracing.h"

namespace {

// Runs the New, Open and Save commands of a main window on real files in a temporary folder, and
// checks the equation list, the bytes on disk and the graph image. The answers to the file and
// confirmation dialogs are queued in RecordingDialogs before the command runs; a file dialog with
// no answer queued counts as cancelled. Many tests call the command's method directly, while those
// that expect an ErrorReport go through the action's trigger(). EquationFiles and AxisDrawCount
// are shared by the whole process, so tests compare against values read just before a command or
// set up by earlier steps.
QByteArray ReadBytes(const QString& fileName)
{
    QFile file(fileName);
    // The marker keeps a missing file apart from an empty one, which would also read as an empty
    // array.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<cannot read>");
    return file.readAll();
}

// The file is opened without the Text flag, so "\r\n" and lone "\r" reach the disk unchanged on
// any platform. It is closed on return, before a command reads it. A failed ASSERT leaves this
// helper but not the test that called it.
void WriteBytes(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Counts exact matches of the colour, so a blended or neighbouring shade does not count.
int PixelsOf(const GraphImage& image, std::uint32_t colour)
{
    int count = 0;
    for (int r = 0; r < image.Height(); ++r)
        for (int c = 0; c < image.Width(); ++c)
            count += image.Pixel(c, r) == colour ? 1 : 0;
    return count;
}

// Opening a file moves the current directory of the whole process, so it is noted at construction
// and put back at destruction; otherwise later tests would start in a folder that is gone.
class CurrentDirectory {
public:
    CurrentDirectory() : previous_(QDir::currentPath()) {}
    ~CurrentDirectory() { QDir::setCurrent(previous_); }

private:
    QString previous_;
};

class EquationFileCommands : public ::testing::Test {
protected:
    CurrentDirectory keepDirectory;
    QTemporaryDir folder;
    MainTestWindows windows;
    RecordingDialogs dialogs;
    ScopedDialogs scope{dialogs};
    // A reference into windows, so it has to be declared after it.
    MainWindow& main = windows.main;

    QString Path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    // Puts the text in the box and hands the Return character, 13, straight to the key handler, so
    // the window needs neither focus nor to be shown. What reaches the list is the program's own
    // form: "x" becomes "X".
    void Type(const char* text)
    {
        SetBoxText(*main.equationList, QString::fromUtf8(text));
        char key = 13;
        main.onEquationListKeyPress(key);
    }

    // The image with the axes only, as New leaves it when the axis counter
    // stood at countBefore (ticks come only once it has reached 5).
    QImage AxesOnly(std::uint8_t countBefore)
    {
        // Same size as the graph's image, because QImage equality compares dimensions as well as
        // pixels.
        GraphImage fresh(windows.graph->Image.Width(), windows.graph->Image.Height());
        // The counter is saved and put back around the drawing, so building the expected image
        // leaves the program's state as the command left it.
        const std::uint8_t count = AxisDrawCount;
        AxisDrawCount = countBefore;
        DrawAxes(fresh);
        AxisDrawCount = count;
        return fresh.Image();
    }
};

// Lines are taken as they are (spaces, lower case, repeats) and a file in the
// program's own form comes back byte for byte.
TEST_F(EquationFileCommands, OpenThenSaveAsGivesTheSameBytes)
{
    const QByteArray bytes("sin( x )\r\nSIN(X)\r\n2*X+1\r\nSIN(X)\r\n");
    WriteBytes(Path("aller.CBX"), bytes);
    dialogs.openAnswers.push_back(Path("aller.CBX"));
    main.openFile();
    // The repeated "SIN(X)" stays in its place: opening neither merges duplicates nor rewrites
    // "sin( x )".
    EXPECT_EQ(Items(*main.equationList), (QStringList{"sin( x )", "SIN(X)", "2*X+1", "SIN(X)"}));
    dialogs.saveAnswers.push_back(Path("retour.CBX"));
    main.saveFileAs();
    EXPECT_EQ(ReadBytes(Path("retour.CBX")), bytes);
}

TEST_F(EquationFileCommands, TypedEquationsAreSavedAsTheListHoldsThem)
{
    Type("sin (x)");
    Type("2 * x + 1");
    Type("x ^ 2");
    dialogs.saveAnswers.push_back(Path("trois.CBX"));
    main.saveFileAs();
    // Unlike opened lines, typed ones lose their spaces and become capitals: "2 * x + 1" is saved
    // as "2*X+1". The last line gets its "\r\n" too.
    EXPECT_EQ(ReadBytes(Path("trois.CBX")), QByteArray("SIN(X)\r\n2*X+1\r\nX^2\r\n"));
}

// ---------------------------------------------------------------------------
TEST_F(EquationFileCommands, OpenReadsEveryKindOfLineEnd)
{
    // A lone "\r" ends "X", a lone "\n" ends "-X", the second "\n" makes an empty line, "\r\n"
    // counts as one end, and "X/2" ends with the file. That is five lines, of which the empty one
    // is dropped.
    WriteBytes(Path("fins.CBX"), "X\r-X\n\n2*X\r\nX/2");
    dialogs.openAnswers.push_back(Path("fins.CBX"));
    main.openFile();
    // The empty line is read too, then fails at the redraw and leaves.
    EXPECT_EQ(Items(*main.equationList), (QStringList{"X", "-X", "2*X", "X/2"}));
    EXPECT_EQ(dialogs.Texts(ShownDialog::Error).size(), 1);
}

TEST_F(EquationFileCommands, OpenAsksWithBothFiltersAndRedrawsTheCurves)
{
    WriteBytes(Path("courbes.CBX"), "X\r\n-X\r\n");
    dialogs.openAnswers.push_back(Path("courbes.CBX"));
    main.openFile();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].filters,
              (QStringList{"fichiers graphiques (*.CBX *.courbix)", "Tous les fichiers (*.*)"}));
    // The colour follows the position in the list: "X" is drawn in colour 0 and "-X" in colour 1.
    EXPECT_GT(PixelsOf(windows.graph->Image, CurveColour(0)), 0);
    EXPECT_GT(PixelsOf(windows.graph->Image, CurveColour(1)), 0);
}

TEST_F(EquationFileCommands, OpenMovesTheCurrentDirectoryToTheFilesFolder)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("ailleurs"));
    WriteBytes(Path("ailleurs/f.CBX"), "X\r\n");
    dialogs.openAnswers.push_back(Path("ailleurs/f.CBX"));
    main.openFile();
    // Both sides are made canonical, since the temporary folder may be reached through a symbolic
    // link and the two spellings would then differ.
    EXPECT_EQ(QFileInfo(QDir::currentPath()).canonicalFilePath(),
              QFileInfo(Path("ailleurs")).canonicalFilePath());
}

TEST_F(EquationFileCommands, OpenLeavesTheBoxTextsAndThePairsAlone)
{
    // The text being typed is held apart from the list's items, so replacing the items must not
    // touch it.
    SetBoxText(*main.equationList, QStringLiteral("en cours"));
    SetItems(*main.xList, {"T"});
    SetItems(*main.yList, {"T*T"});
    WriteBytes(Path("f.CBX"), "X\r\n");
    dialogs.openAnswers.push_back(Path("f.CBX"));
    main.openFile();
    EXPECT_EQ(BoxText(*main.equationList), QStringLiteral("en cours"));
    EXPECT_EQ(Items(*main.xList), QStringList{"T"});
    EXPECT_EQ(Items(*main.yList), QStringList{"T*T"});
}

TEST_F(EquationFileCommands, OpenCancelledChangesNothing)
{
    Type("x");
    // No answer is queued, which stands for a cancelled dialog.
    main.openFile();
    EXPECT_EQ(Items(*main.equationList), QStringList{"X"});
}

TEST_F(EquationFileCommands, AFileThatCannotBeOpenedIsReportedAndTheListStays)
{
    Type("x");
    // Taken after the typing, so it holds the curve of "X"; an Open that cleared or redrew
    // differently before failing would show.
    const QImage before = windows.graph->Image.Image();
    const QString missing = Path("absent.CBX");
    dialogs.openAnswers.push_back(missing);
    // The typed equation is left without saving.
    dialogs.confirmAnswers.push_back(DialogAnswer::No);
    // Through the command's connection, as a click would run it.
    main.openFileAction->trigger();
    // Fatal on purpose: the next line calls back(), which is undefined on an empty record.
    ASSERT_EQ(dialogs.Texts(ShownDialog::ErrorReport), QStringList{QStringLiteral("Ne peut ouvrir le fichier %1.").arg(missing)});
    EXPECT_EQ(dialogs.shown.back().caption, QStringLiteral("Courbix"));
    EXPECT_EQ(Items(*main.equationList), QStringList{"X"});
    EXPECT_EQ(windows.graph->Image.Image(), before);
}

TEST_F(EquationFileCommands, AFileLineThatDoesNotParseIsRemovedAtTheRedrawAndTheOthersStay)
{
    WriteBytes(Path("f.CBX"), "X\r\nY+\r\n-X\r\n");
    dialogs.openAnswers.push_back(Path("f.CBX"));
    main.openFile();
    EXPECT_EQ(Items(*main.equationList), (QStringList{"X", "-X"}));
    // "Y+" gives one Error, the kind used for a bad equation, and not the ErrorReport of a file
    // that cannot be read.
    EXPECT_EQ(dialogs.Texts(ShownDialog::Error).size(), 1);
}

// ---------------------------------------------------------------------------
TEST_F(EquationFileCommands, SaveAsUsesTheEquationFilterAndAsksBeforeOverwriting)
{
    dialogs.saveAnswers.push_back(Path("a.CBX"));
    main.saveFileAs();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    // The document first, as the kind a save makes unless told otherwise.
    EXPECT_EQ(dialogs.fileRequests[0].filters,
              (QStringList{"Document Courbix (*.courbix)", "Fichier Courbix les équations (*.CBX)"}));
    // The question about overwriting is left to the file dialog, so the request itself has to ask
    // for it.
    EXPECT_TRUE(dialogs.fileRequests[0].confirmOverwrite);
}

TEST_F(EquationFileCommands, SaveAskForANameUntilASaveAsHasCompleted)
{
    Type("x");
    main.saveFile();  // cancelled
    // Showing the dialog is not enough: the name counts once the file has been written.
    EXPECT_FALSE(EquationFiles.HasFileName);
    EXPECT_EQ(dialogs.Texts(ShownDialog::Save).size(), 1);

    dialogs.saveAnswers.push_back(Path("premier.CBX"));
    main.saveFile();
    EXPECT_TRUE(EquationFiles.HasFileName);
    EXPECT_EQ(ReadBytes(Path("premier.CBX")), QByteArray("X\r\n"));

    // From now on Save writes there without asking, even after an Open.
    WriteBytes(Path("autre.CBX"), "X*X\r\n");
    dialogs.openAnswers.push_back(Path("autre.CBX"));
    main.openFile();
    Type("x+1");
    // Counted here and not written as a number, because the cancelled and the completed Save have
    // each shown the dialog already.
    const auto asked = dialogs.Texts(ShownDialog::Save).size();
    main.saveFile();
    EXPECT_EQ(dialogs.Texts(ShownDialog::Save).size(), asked);
    // The list now holds the opened "X*X" and the typed "X+1"; both go to the file named by the
    // Save, while the opened file keeps its single line.
    EXPECT_EQ(ReadBytes(Path("premier.CBX")), QByteArray("X*X\r\nX+1\r\n"));
    EXPECT_EQ(ReadBytes(Path("autre.CBX")), QByteArray("X*X\r\n"));
}

TEST_F(EquationFileCommands, SaveDialogProposesTheLastNameChosen)
{
    dialogs.saveAnswers.push_back(Path("nom.CBX"));
    main.saveFileAs();
    main.saveFileAs();  // cancelled
    ASSERT_EQ(dialogs.fileRequests.size(), 2u);
    // The first request has no earlier name to propose; the second gets the full path chosen
    // before.
    EXPECT_EQ(dialogs.fileRequests[0].fileName, QString());
    EXPECT_EQ(dialogs.fileRequests[1].fileName, Path("nom.CBX"));
}

TEST_F(EquationFileCommands, SaveAsCancelledWritesNothingAndKeepsHasFileName)
{
    Type("x");
    main.saveFileAs();
    EXPECT_FALSE(EquationFiles.HasFileName);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(EquationFileCommands, AFailedSaveIsReportedAndLeavesTheExistingFileUntouched)
{
    // The replacement is written beside the file first; a name at the limit
    // of the file system leaves no room for that, whoever runs the test.
    const QString name = folder.filePath(QString(250, u'e') + QStringLiteral(".CBX"));
    QFile existing(name);
    if (!existing.open(QIODevice::WriteOnly))
        GTEST_SKIP() << "the file system refuses long names";
    existing.write("ANCIEN\r\n");
    // Closed so that the old bytes are on disk before the save tries to replace them.
    existing.close();

    Type("x");
    dialogs.saveAnswers.push_back(name);
    main.saveFileAsAction->trigger();
    // Whether the replacement fails to be made or to take the old file's
    // place depends on the system; either way it is one of the two reports.
    const QStringList reports = dialogs.Texts(ShownDialog::ErrorReport);
    // Must hold before reports[0] is read below.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0] == QStringLiteral("Ne peut créer le fichier %1.").arg(name) ||
                reports[0] == QStringLiteral("Erreur d'écriture dans le flux."))
        << reports[0].toStdString();
    EXPECT_EQ(ReadBytes(name), QByteArray("ANCIEN\r\n"));
    EXPECT_FALSE(EquationFiles.HasFileName);
}

TEST_F(EquationFileCommands, SaveIntoAMissingFolderIsReported)
{
    // The folders "pas/de" are never made, so creating the file fails and, unlike the test above,
    // a single message is possible.
    const QString name = Path("pas/de/dossier.CBX");
    dialogs.saveAnswers.push_back(name);
    main.saveFileAsAction->trigger();
    EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport),
              QStringList{QStringLiteral("Ne peut créer le fichier %1.").arg(name)});
    EXPECT_FALSE(EquationFiles.HasFileName);
}

// ---------------------------------------------------------------------------
// New, for each answer to "Voulez-vous enregistrer ces fonctions".
TEST_F(EquationFileCommands, NewAnsweredNoClearsTheEquationsButNotThePairs)
{
    Type("x");
    Type("x*x");
    SetBoxText(*main.equationList, QStringLiteral("tapé"));
    SetItems(*main.xList, {"T"});
    SetItems(*main.yList, {"-T"});
    dialogs.confirmAnswers.push_back(DialogAnswer::No);
    // Read before New, whose own drawing of the axes may move the counter; AxesOnly needs the
    // value New started from to paint the same ticks.
    const std::uint8_t countBefore = AxisDrawCount;
    main.newFile();
    EXPECT_EQ(dialogs.Texts(ShownDialog::Confirm), QStringList{"Voulez-vous enregistrer ces fonctions"});
    EXPECT_EQ(main.equationList->count(), 0);
    EXPECT_EQ(BoxText(*main.equationList), QString());
    EXPECT_EQ(Items(*main.xList), QStringList{"T"});
    EXPECT_EQ(Items(*main.yList), QStringList{"-T"});
    EXPECT_EQ(windows.graph->Image.Image(), AxesOnly(countBefore));
    EXPECT_TRUE(dialogs.Texts(ShownDialog::Save).isEmpty());
}

TEST_F(EquationFileCommands, NewAnsweredCancelChangesNothing)
{
    Type("x");
    const QImage before = windows.graph->Image.Image();
    dialogs.confirmAnswers.push_back(DialogAnswer::Cancel);
    main.newFile();
    EXPECT_EQ(Items(*main.equationList), QStringList{"X"});
    // The box shows "X" and not the "x" typed, since Return had already put it in the program's
    // form.
    EXPECT_EQ(BoxText(*main.equationList), QStringLiteral("X"));
    EXPECT_EQ(windows.graph->Image.Image(), before);
}

TEST_F(EquationFileCommands, NewAnsweredYesSavesThenClears)
{
    Type("x");
    // The two answers wait in separate queues: Yes goes to the question, the path to the Save
    // dialog it leads to.
    dialogs.confirmAnswers.push_back(DialogAnswer::Yes);
    dialogs.saveAnswers.push_back(Path("garde.CBX"));
    const std::uint8_t countBefore = AxisDrawCount;
    main.newFile();
    // The file holds "X" though the list is now empty, which shows the save ran before the
    // clearing.
    EXPECT_EQ(ReadBytes(Path("garde.CBX")), QByteArray("X\r\n"));
    EXPECT_TRUE(EquationFiles.HasFileName);
    EXPECT_EQ(main.equationList->count(), 0);
    EXPECT_EQ(windows.graph->Image.Image(), AxesOnly(countBefore));
}

TEST_F(EquationFileCommands, NewAnsweredYesWithTheSaveCancelledKeepsTheEquations)
{
    Type("x");
    const QImage before = windows.graph->Image.Image();
    dialogs.confirmAnswers.push_back(DialogAnswer::Yes);
    // Yes with no save answer queued: the cancelled Save has to stop New before it clears
    // anything.
    main.newFile();
    EXPECT_EQ(dialogs.Texts(ShownDialog::Save).size(), 1);
    EXPECT_EQ(Items(*main.equationList), QStringList{"X"});
    EXPECT_EQ(windows.graph->Image.Image(), before);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(EquationFileCommands, NewAnsweredYesWithAFailedSaveKeepsTheEquations)
{
    Type("x");
    dialogs.confirmAnswers.push_back(DialogAnswer::Yes);
    // The folder does not exist, so the save fails after a name was given; New must stop here as
    // it does for a cancelled one.
    dialogs.saveAnswers.push_back(Path("pas/de/dossier.CBX"));
    main.newFileAction->trigger();
    EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport).size(), 1);
    EXPECT_EQ(Items(*main.equationList), QStringList{"X"});
}

TEST_F(EquationFileCommands, NewDoesNothingWhenTheGraphWindowIsNotTheGraph)
{
    Type("x");
    // Changing the title is enough to make New give up, before it even asks about saving.
    windows.graph->setWindowTitle(QStringLiteral("Autre"));
    main.newFile();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(main.equationList->count(), 1);
}

}  // namespace
