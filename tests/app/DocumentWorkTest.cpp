// The student's work as one document, in the whole program: typed in the
// bars, changed in the "Objets" panel, saved as a document or an equation
// file, opened again, and taken back after a run that did not end cleanly.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include "WholeProgram.h"
#include "app/Startup.h"
#include "document/qt/DocumentFile.h"
#include "platform/ProcessState.h"
#include "support/RecordingDialogs.h"
#include "tools/SolverWindow.h"
#include "platform/Locale.h"
#include "workspace/CurveEvaluator.h"
#include "workspace/CurveLists.h"
#include "workspace/GraphWindow.h"
#include "workspace/MainWindow.h"
#include "workspace/ObjectsPanel.h"
#include "workspace/SettingsPanel.h"
#include "workspace/Tracing.h"
#include "workspace/Viewport.h"

namespace {

QByteArray ReadBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cannot read>");
}

void WriteBytes(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

int PixelsOf(const GraphImage& image, std::uint32_t colour)
{
    int count = 0;
    for (int r = 0; r < image.Height(); ++r)
        for (int c = 0; c < image.Width(); ++c)
            count += image.Pixel(c, r) == colour ? 1 : 0;
    return count;
}

// A document that opens: its parameter range runs forwards.
document::Document ValidDocument()
{
    document::Document document;
    document.view.tEnd = 6.0L;
    document.view.tStep = 0.1L;
    return document;
}

class CurrentDirectory {
public:
    CurrentDirectory() : previous_(QDir::currentPath()) {}
    ~CurrentDirectory() { QDir::setCurrent(previous_); }

private:
    QString previous_;
};

const QString kDocumentFilter = QStringLiteral("Document Courbix (*.courbix)");
const QString kEquationFilter = QStringLiteral("Fichier Courbix les équations (*.CBX)");

class DocumentWork : public WholeProgram {
protected:
    const GraphImage& Image() { return forms().graph->Image; }
    QString Path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    void ClickUnit(int unit)
    {
        QAbstractButton* item = forms().settingsPanel->angleUnitButtons->button(unit);
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
    }
    // Where the style puts a part of a row of the "Objets" list.
    QPoint RowPart(int row, QStyle::SubElement element)
    {
        QListWidget& list = *main().objectsPanel->objectList;
        QStyleOptionViewItem option;
        option.initFrom(&list);
        option.widget = &list;
        option.rect = list.visualItemRect(list.item(row));
        option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration |
                          QStyleOptionViewItem::HasDisplay;
        option.decorationSize = list.iconSize();
        option.decorationPosition = QStyleOptionViewItem::Left;
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.text = list.item(row)->text();
        return list.style()->subElementRect(element, &option, &list).center();
    }
    void ClickRowPart(int row, QStyle::SubElement element)
    {
        QTest::mouseClick(main().objectsPanel->objectList->viewport(), Qt::LeftButton, {}, RowPart(row, element));
    }
    // Keys to the "Objets" list with row `row` current.
    void KeyOnRow(int row, Qt::Key key)
    {
        QListWidget* list = main().objectsPanel->objectList;
        FocusOn(list);
        list->setCurrentRow(row);
        QTest::keyClick(QApplication::focusWidget(), key);
        Settle();
    }
    QStringList Equations() { return Items(*main().equationList); }
    QStringList Xs() { return Items(*main().xList); }

    CurrentDirectory keepDirectory;
    QTemporaryDir folder;
};

// Everything the student set comes back from the document: the lists, the
// view, the unit, the grid, a hidden curve and a colour; and the graph is the
// same picture, pixel for pixel.
TEST_F(DocumentWork, ADocumentSavedAndOpenedGivesBackTheSameWorkAndPicture)
{
    TypeEquation("X^2-5");
    TypeEquation("SIN(X)");
    TypeEquation("X/2");
    TypePair("COS(T)*3", "SIN(T)*2");
    main().zoomInAction->trigger();
    const ViewportState view = Viewport;
    ASSERT_NE(view.XMin, -10.0L);
    ClickUnit(1);
    main().gridAction->trigger();
    ASSERT_EQ(Equations(), (QStringList{"X^2-5", "SIN(X)", "X/2"}));
    ASSERT_EQ(Xs(), QStringList{"COS(T)*3"});
    // The second curve hidden and the third in a colour of the student's.
    ClickRowPart(1, QStyle::SE_ItemViewItemCheckIndicator);
    dialogs.colourAnswers.push_back(0x00A5FF);
    ClickRowPart(2, QStyle::SE_ItemViewItemDecoration);
    ASSERT_EQ(dialogs.colourRequests, 1);
    ASSERT_FALSE(main().documentModel.Current().objects[1].visible);
    const QImage picture = Image().Image().copy();
    EXPECT_GT(PixelsOf(Image(), 0x00A5FF), 0);
    EXPECT_EQ(PixelsOf(Image(), CurveColour(1)), 0) << "the hidden curve is not drawn";

    dialogs.saveAnswers.push_back(Path("cours1"));
    main().saveFileAsAction->trigger();
    const QString saved = Path("cours1.courbix");
    ASSERT_TRUE(QFileInfo::exists(saved)) << "a document typed without extension gets .courbix";
    const document::ReadOutcome read = document::ReadDocument(ReadBytes(saved));
    ASSERT_TRUE(read.document.has_value()) << read.error.toStdString();
    EXPECT_EQ(read.document->objects.size(), 4u);

    // Everything changed, then the document opened again.
    dialogs.confirmAnswers.push_back(DialogAnswer::No);
    main().newFileAction->trigger();
    TypeEquation("X+1");
    main().zoomOutAction->trigger();
    main().zoomOutAction->trigger();
    ASSERT_NE(Viewport.XMin, view.XMin);
    ClickUnit(0);
    main().gridAction->trigger();
    dialogs.confirmAnswers.push_back(DialogAnswer::No);
    dialogs.openAnswers.push_back(saved);
    main().openFileAction->trigger();

    EXPECT_EQ(Equations(), (QStringList{"X^2-5", "SIN(X)", "X/2"}));
    EXPECT_EQ(Xs(), QStringList{"COS(T)*3"});
    EXPECT_EQ(Items(*main().yList), QStringList{"SIN(T)*2"});
    EXPECT_EQ(Viewport.XMin, view.XMin);
    EXPECT_EQ(Viewport.XMax, view.XMax);
    EXPECT_EQ(Viewport.YMin, view.YMin);
    EXPECT_EQ(Viewport.YMax, view.YMax);
    EXPECT_EQ(Viewport.TStep, view.TStep);
    EXPECT_EQ(forms().settingsPanel->xMinBox->text(), QStringLiteral("-5"));
    EXPECT_EQ(forms().settingsPanel->AngleUnitIndex(), 1);
    EXPECT_EQ(forms().curveEvaluator->curveParser.Angles, 1);
    EXPECT_TRUE(main().gridAction->isChecked());
    EXPECT_EQ(main().documentModel.Current().objects, read.document->objects);
    EXPECT_EQ(Image().Image(), picture);
    // Hidden curves are not offered to the tools.
    EXPECT_EQ(main().EquationTexts(), (QStringList{"X^2-5", "X/2"}));
    EXPECT_EQ(main().EquationColour(1), 0x00A5FFu);
    EXPECT_FALSE(main().EquationsChanged());
    EXPECT_TRUE(dialogs.Texts(ShownDialog::Error).isEmpty());
}

// The equation file is written exactly as before; when the work holds more
// than it can keep, the student is asked first.
TEST_F(DocumentWork, SavingAsAnEquationFileAsksBeforeDroppingWhatItCannotHold)
{
    TypeEquation("X^2");
    dialogs.saveAnswers.push_back(Path("seul.CBX"));
    dialogs.saveFilters.push_back(kEquationFilter);
    main().saveFileAsAction->trigger();
    EXPECT_EQ(ReadBytes(Path("seul.CBX")), QByteArray("X^2\r\n"));
    EXPECT_TRUE(dialogs.Texts(ShownDialog::Confirm).isEmpty()) << "equations only: nothing to ask";

    TypePair("COS(T)", "SIN(T)");
    // No: nothing written, the work stays as it is.
    dialogs.saveAnswers.push_back(Path("paire.CBX"));
    dialogs.confirmAnswers.push_back(DialogAnswer::No);
    main().saveFileAsAction->trigger();
    ASSERT_EQ(dialogs.Texts(ShownDialog::Confirm).size(), 1);
    EXPECT_TRUE(dialogs.Texts(ShownDialog::Confirm)[0].startsWith(
        QStringLiteral("Seules les équations y = f(x) seront enregistrées")));
    EXPECT_FALSE(QFileInfo::exists(Path("paire.CBX")));
    // Yes: the equations, byte for byte as an equation file always held them.
    dialogs.saveAnswers.push_back(Path("paire"));
    dialogs.saveFilters.push_back(kEquationFilter);
    dialogs.confirmAnswers.push_back(DialogAnswer::Yes);
    main().saveFileAsAction->trigger();
    EXPECT_EQ(ReadBytes(Path("paire")), QByteArray("X^2\r\n")) << "an equation file's name is kept as typed";
    EXPECT_EQ(Xs(), QStringList{"COS(T)"});
    // Enregistrer writes that same file again, as an equation file.
    TypeEquation("X+1");
    main().saveFileAction->trigger();
    EXPECT_EQ(ReadBytes(Path("paire")), QByteArray("X^2\r\nX+1\r\n"));
}

// A file that is not a sound document is refused with a message naming it,
// and nothing of the current work changes.
TEST_F(DocumentWork, ABadDocumentIsRefusedByNameAndTheWorkStays)
{
    TypeEquation("X^3");
    const QByteArray good = document::WriteDocument(ValidDocument());
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* says;
    };
    QByteArray huge(static_cast<qsizetype>(document::kLargestDocumentBytes) + 10, ' ');
    huge[0] = '{';
    QByteArray badView = good;
    badView.replace("\"xMin\": \"-10\"", "\"xMin\": \"20\"");
    ASSERT_NE(badView, good);
    const Case cases[] = {
        {"vide.courbix", QByteArray(), ""},
        {"coupe.courbix", good.left(good.size() / 2), "tronqué"},
        {"enorme.courbix", huge, "trop grand"},
        {"fenetre.courbix", badView, "X minimum"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Path(c.name), c.bytes);
        dialogs.shown.clear();
        dialogs.confirmAnswers.push_back(DialogAnswer::No);  // the typed equation need not be saved
        dialogs.openAnswers.push_back(Path(c.name));
        main().openFileAction->trigger();
        const QStringList errors = dialogs.Texts(ShownDialog::Error);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].contains(QString::fromUtf8(c.name))) << errors[0].toStdString();
        EXPECT_TRUE(errors[0].contains(QString::fromUtf8(c.says))) << errors[0].toStdString();
        EXPECT_EQ(Equations(), QStringList{"X^3"});
    }
}

// A document of a later version opens for what this version knows, and
// Enregistrer asks for another name rather than overwrite it.
TEST_F(DocumentWork, ANewerDocumentOpensButIsNotOverwritten)
{
    QByteArray newer = document::WriteDocument(ValidDocument());
    newer.replace("\"version\": 1", "\"version\": 7");
    ASSERT_TRUE(newer.contains("\"version\": 7"));
    WriteBytes(Path("futur.courbix"), newer);
    dialogs.openAnswers.push_back(Path("futur.courbix"));
    main().openFileAction->trigger();
    ASSERT_EQ(dialogs.Texts(ShownDialog::Warning).size(), 1);
    EXPECT_TRUE(dialogs.Texts(ShownDialog::Warning)[0].contains(QStringLiteral("version plus récente")));
    TypeEquation("X");
    const int asked = dialogs.Texts(ShownDialog::Save).size();
    main().saveFileAction->trigger();  // cancelled
    EXPECT_EQ(dialogs.Texts(ShownDialog::Save).size(), asked + 1);
    EXPECT_EQ(ReadBytes(Path("futur.courbix")), newer);
}

// The "Objets" panel changes the graph and the tools, each change one undo
// step, and the dock is an item of "Affichage".
TEST_F(DocumentWork, ThePanelHidesAndDeletesCurvesAndUndoBringsThemBack)
{
    TypeEquation("X");
    TypeEquation("X*X-3");
    ASSERT_TRUE(main().objectsDock->isVisible()) << "shown at first start";
    ASSERT_EQ(main().objectsPanel->objectList->count(), 2);
    const int redBefore = PixelsOf(Image(), CurveColour(1));
    ASSERT_GT(redBefore, 0);

    KeyOnRow(1, Qt::Key_Space);
    EXPECT_EQ(PixelsOf(Image(), CurveColour(1)), 0);
    EXPECT_EQ(main().EquationTexts(), QStringList{"X"});
    EXPECT_EQ(Equations(), (QStringList{"X", "X*X-3"})) << "a hidden curve stays in the list";
    main().undoAction->trigger();
    EXPECT_EQ(PixelsOf(Image(), CurveColour(1)), redBefore);
    EXPECT_EQ(main().EquationTexts(), (QStringList{"X", "X*X-3"}));

    KeyOnRow(0, Qt::Key_Delete);
    EXPECT_EQ(Equations(), QStringList{"X*X-3"});
    EXPECT_EQ(main().objectsPanel->objectList->count(), 1);
    main().undoAction->trigger();
    EXPECT_EQ(Equations(), (QStringList{"X", "X*X-3"}));
    EXPECT_EQ(main().objectsPanel->objectList->count(), 2);

    // Edited in place: the same normalisation as the bar.
    KeyOnRow(1, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor, main().objectsPanel->objectList) << "F2 opens an editor";
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("x * x - 4"));
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();  // the editor hands its text over once the key is handled
    EXPECT_EQ(Equations(), (QStringList{"X", "X*X-4"}));
    // One that does not parse gets the bar's message and keeps its text.
    KeyOnRow(1, Qt::Key_F2);
    editor = QApplication::focusWidget();
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("X*(("));
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();
    EXPECT_EQ(dialogs.Texts(ShownDialog::Error).size(), 1);
    EXPECT_EQ(Equations(), (QStringList{"X", "X*X-4"}));

    // A wider line (asked from the row's menu, whose clicks the panel's own
    // tests make): the curve takes about three times the pixels, until undone.
    const int thin = PixelsOf(Image(), CurveColour(1));
    emit main().objectsPanel->widthChangeRequested(1, 3);
    EXPECT_EQ(main().documentModel.Current().objects[1].lineWidth, 3);
    EXPECT_GT(PixelsOf(Image(), CurveColour(1)), 2 * thin);
    main().undoAction->trigger();
    EXPECT_EQ(PixelsOf(Image(), CurveColour(1)), thin);

    main().objectsPanelAction->trigger();
    EXPECT_FALSE(main().objectsDock->isVisible());
    main().objectsPanelAction->trigger();
    EXPECT_TRUE(main().objectsDock->isVisible());
}

// The title names the file and marks changes not saved; the file commands
// answer their usual keys, shown in the menu.
TEST_F(DocumentWork, TheTitleFollowsTheFileAndItsChangesAndTheKeysSaveIt)
{
    // The document area adds " - [Graphique]" while the graph is maximised in it.
    const auto Title = [this] {
        QString title = main().windowTitle();
        title.remove(QStringLiteral(" - [Graphique]"));
        return title;
    };
    EXPECT_EQ(Title(), QStringLiteral("Courbix 1.0"));
    TypeEquation("X^2");
    EXPECT_EQ(Title(), QStringLiteral("Sans titre* — Courbix 1.0"));

    dialogs.saveAnswers.push_back(Path("cours1"));
    QWidget* box = FocusOn(main().equationList);
    QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(dialogs.Texts(ShownDialog::Save).size(), 1) << "Ctrl+Maj+S is Enregistrer sous";
    EXPECT_EQ(Title(), QStringLiteral("cours1.courbix — Courbix 1.0"));

    TypeEquation("X+1");
    EXPECT_EQ(Title(), QStringLiteral("cours1.courbix* — Courbix 1.0"));
    box = FocusOn(main().equationList);
    QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs.Texts(ShownDialog::Save).size(), 1) << "Ctrl+S writes the named file without asking";
    EXPECT_EQ(Title(), QStringLiteral("cours1.courbix — Courbix 1.0"));
    const document::ReadOutcome saved = document::ReadDocument(ReadBytes(Path("cours1.courbix")));
    ASSERT_TRUE(saved.document.has_value());
    EXPECT_EQ(document::TextsOf(*saved.document, document::ObjectKind::Equation),
              (std::vector<std::string>{"X^2", "X+1"}));

    // An equation file opened by its name; Nouveau gives the bare title back.
    WriteBytes(Path("f.CBX"), "X\r\n");
    dialogs.openAnswers.push_back(Path("f.CBX"));
    box = FocusOn(main().equationList);
    QTest::keyClick(box, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Title(), QStringLiteral("f.CBX — Courbix 1.0"));
    dialogs.confirmAnswers.push_back(DialogAnswer::No);  // Nouveau always asks
    box = FocusOn(main().equationList);
    QTest::keyClick(box, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Title(), QStringLiteral("Courbix 1.0"));

    const std::pair<QAction*, QKeySequence> keys[] = {
        {main().newFileAction, QKeySequence(QStringLiteral("Ctrl+N"))},
        {main().openFileAction, QKeySequence(QStringLiteral("Ctrl+O"))},
        {main().saveFileAction, QKeySequence(QStringLiteral("Ctrl+S"))},
        {main().saveFileAsAction, QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
        {main().printGraphAction, QKeySequence(QStringLiteral("Ctrl+P"))},
        {main().exitAction, QKeySequence(QStringLiteral("Ctrl+Q"))},
    };
    for (const auto& [action, key] : keys)
        EXPECT_EQ(action->shortcut(), key) << action->objectName().toStdString();
}

// A copy left by a run that did not end cleanly is offered at start-up: Oui
// brings the work back as changed work, and the old copy is set aside.
TEST(DocumentRecovery, WorkLeftByAnUncleanRunIsOfferedAndComesBack)
{
    CurrentDirectory keepDirectory;
    QTemporaryDir recovery;
    document::Document left;
    document::Object equation;
    equation.texts = {"X^2-1"};
    document::Object pair;
    pair.kind = document::ObjectKind::ParametricPair;
    pair.texts = {"COS(T)", "SIN(T)"};
    left.objects = {equation, pair};
    left.view = ValidDocument().view;
    for (DialogAnswer answer : {DialogAnswer::No, DialogAnswer::Yes}) {
        SCOPED_TRACE(answer == DialogAnswer::Yes ? "Oui" : "Non");
        // A copy without a lock: its program is gone.
        const QString leftover = recovery.filePath(QStringLiteral("recovery-1-0.courbix"));
        WriteBytes(leftover, document::WriteDocument(left));
        RecordingDialogs dialogs;
        ScopedDialogs scoped{dialogs};
        dialogs.confirmAnswers.push_back(answer);
        ResetProcessState();
        std::unique_ptr<Application> app =
            CreateApplication(StartupOptions{.waitForSplash = false, .recoveryFolder = recovery.path()});
        MainWindow& main = *app->forms.mainWindow;
        EXPECT_EQ(dialogs.Texts(ShownDialog::Confirm),
                  QStringList{QStringLiteral("Récupérer le travail non enregistré ?")});
        if (answer == DialogAnswer::Yes) {
            EXPECT_EQ(Items(*main.equationList), QStringList{"X^2-1"});
            EXPECT_EQ(Items(*main.xList), QStringList{"COS(T)"});
            EXPECT_TRUE(main.EquationsChanged()) << "recovered work is not saved work";
        } else {
            EXPECT_TRUE(Items(*main.equationList).isEmpty());
        }
        EXPECT_FALSE(QFileInfo::exists(leftover));
        EXPECT_TRUE(QDir(recovery.path()).entryList({QStringLiteral("*.aside")}).size() >= 1)
            << "set aside, not deleted";
        app.reset();
        // Nothing offered again: the copy was set aside.
        RecordingDialogs again;
        ScopedDialogs scopedAgain{again};
        app = CreateApplication(StartupOptions{.waitForSplash = false, .recoveryFolder = recovery.path()});
        EXPECT_TRUE(again.Texts(ShownDialog::Confirm).isEmpty());
        app.reset();
        for (const QString& name : QDir(recovery.path()).entryList(QDir::Files))
            QFile::remove(recovery.filePath(name));
    }
    ResetProcessState();
}

// The copy follows the work: a change is on disk within two seconds, an
// opened document needs none, and a save removes it.
TEST(DocumentRecovery, TheCopyIsWrittenAtEachChangeAndRemovedWhenTheWorkIsInAFile)
{
    CurrentDirectory keepDirectory;
    QTemporaryDir recovery;
    QTemporaryDir files;
    RecordingDialogs dialogs;
    ScopedDialogs scoped{dialogs};
    ResetProcessState();
    std::unique_ptr<Application> app =
        CreateApplication(StartupOptions{.waitForSplash = false, .recoveryFolder = recovery.path()});
    MainWindow& main = *app->forms.mainWindow;
    const auto copies = [&recovery] {
        return QDir(recovery.path()).entryList({QStringLiteral("recovery-*.courbix")}, QDir::Files);
    };
    const auto copyHolds = [&recovery, &copies](const std::vector<std::string>& equations) {
        const QStringList names = copies();
        if (names.size() != 1)
            return false;
        const document::ReadOutcome read = document::ReadDocument(ReadBytes(recovery.filePath(names[0])));
        return read.document && document::TextsOf(*read.document, document::ObjectKind::Equation) == equations;
    };
    QTest::qWait(1500);
    EXPECT_TRUE(copies().isEmpty()) << "nothing typed, nothing to keep";

    SetBoxText(*main.equationList, QStringLiteral("X^2"));
    char enter = 13;
    main.onEquationListKeyPress(enter);
    EXPECT_TRUE(QTest::qWaitFor([&] { return copyHolds({"X^2"}); }, 2500));

    dialogs.saveAnswers.push_back(files.filePath(QStringLiteral("cours")));
    main.saveFileAsAction->trigger();
    EXPECT_TRUE(copies().isEmpty()) << "saved: the copy is removed";

    QFile document(files.filePath(QStringLiteral("autre.courbix")));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document::Document other = ValidDocument();
    document::Object equation;
    equation.texts = {"X+1"};
    other.objects = {equation};
    document.write(document::WriteDocument(other));
    document.close();
    dialogs.openAnswers.push_back(document.fileName());
    main.openFileAction->trigger();
    ASSERT_EQ(Items(*main.equationList), QStringList{"X+1"});
    QTest::qWait(1500);
    EXPECT_TRUE(copies().isEmpty()) << "a document just opened is in its file";
    app.reset();
    ResetProcessState();
}

} // namespace
