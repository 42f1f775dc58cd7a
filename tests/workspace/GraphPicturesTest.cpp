// The graph out of the program: the clipboard, the export to PNG / SVG / PDF
// with its safe write, the printed page with the equations, the edit commands
// in the equation box, and the display choices remembered between runs.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QXmlStreamReader>
#include <functional>
#include <map>

#include "MainTestWindows.h"
#include "support/RecordingDialogs.h"
#include "workspace/CurveLists.h"
#include "workspace/GraphExport.h"
#include "workspace/Printing.h"
#include "workspace/Tracing.h"
#include "workspace/Viewport.h"

namespace {

// A file that cannot be opened gives a marker text, not empty bytes, so a failed comparison shows
// which of the two happened.
QByteArray ReadBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cannot read>");
}

// The file is closed, and its buffer written out, when the local QFile goes out of scope; the
// content is on disk once this returns.
void WriteBytes(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Pixel for pixel, whatever format each image is stored in.
bool SamePixels(const QImage& a, const QImage& b)
{
    // A null first image is refused outright, because two null images would otherwise count as
    // equal and an empty clipboard could pass for a copy. The common format also leaves alpha out
    // of the comparison.
    return !a.isNull() && a.size() == b.size() &&
           a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// A key pressed and released where the focus is, as a student types it.
void Type(int key, Qt::KeyboardModifiers modifiers, const QString& text = QString())
{
    // Looked up once, so the release goes to the widget that got the press even if the press moved
    // the focus.
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// Starts each test from two functions and one parametric pair, drawn on a small picture, with an
// empty temporary folder for the files. The folder and its content are removed with the fixture.
class GraphPictures : public ::testing::Test {
protected:
    // The width and height of the picture in pixels, which the SVG test finds again in its
    // viewBox.
    MainTestWindows w{61, 47};
    RecordingDialogs dialogs;
    ScopedDialogs scoped{dialogs};
    QTemporaryDir folder;

    void SetUp() override
    {
        AppendItem(*w.main.equationList, QStringLiteral("X"));
        AppendItem(*w.main.equationList, QStringLiteral("X^2/4-5"));
        AppendItem(*w.main.xList, QStringLiteral("COS(T)*5"));
        AppendItem(*w.main.yList, QStringLiteral("SIN(T)*5"));
        RedrawGraph(w.forms);
        // Drawn a second time because the ticks come with the second drawing; the tests then
        // compare with a complete picture.
        RedrawGraph(w.forms);
        // The clipboard is shared by the whole process, so what an earlier test copied is removed.
        QGuiApplication::clipboard()->clear();
    }

    // The main window on screen and active, the focus on widget.
    void FocusOn(QWidget* widget)
    {
        // A widget gets the keyboard focus only in an active window, so the window is shown and
        // activated before setFocus. An editable combo box keeps the focus itself and passes the
        // keys on to its line edit, which is why the check compares with the widget given.
        w.main.show();
        QApplication::setActiveWindow(&w.main);
        widget->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), widget);
    }

    QString Path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    // Queues the file name that the save dialog will answer, then runs the menu command. The
    // answer must be there first, as the command asks for it while it runs.
    void Export(const QString& fileName)
    {
        dialogs.saveAnswers = {fileName};
        w.main.exportPictureAction->trigger();
    }
};

// --- The clipboard ----------------------------------------------------------

TEST_F(GraphPictures, CopyPutsTheGraphsExactPixelsOnTheClipboard)
{
    // Four ways to the same picture. The last keeps the focus in a text box, where copying could
    // also mean text; with nothing selected there, the graph has to be taken.
    const std::pair<const char*, std::function<void()>> routes[] = {
        {"menu", [&] { w.main.copyAction->trigger(); }},
        {"toolbar", [&] { w.main.copyButton->click(); }},
        {"Ctrl+C over the graph", [&] { FocusOn(w.graph); Type(Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03")); }},
        // The equation box has the focus but nothing is selected in it.
        {"menu, nothing selected", [&] { FocusOn(w.main.equationList); w.main.copyAction->trigger(); }},
    };
    for (const auto& [name, copy] : routes) {
        SCOPED_TRACE(name);
        // Emptied before each route, so that the picture left by the previous one cannot make this
        // one pass.
        QGuiApplication::clipboard()->clear();
        copy();
        EXPECT_TRUE(SamePixels(QGuiApplication::clipboard()->image(), w.graph->Image.Image()));
    }
    // The curves are on the picture, not only the axes.
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    // The comparison above would also hold for two blank pictures, so the second curve's colour is
    // looked for as well. CurveColour has red and blue in the opposite order to QImage, hence the
    // conversion.
    int curvePixels = 0;
    for (int r = 0; r < copied.height(); ++r)
        for (int c = 0; c < copied.width(); ++c)
            curvePixels += RgbToBgr(copied.pixel(c, r)) == CurveColour(1) ? 1 : 0;
    EXPECT_GT(curvePixels, 0);
}

// Ctrl+C typed in a box of the bars copies as "Copier" does: the text
// selected in the box, or else the graph's picture, right after Enter too.
TEST_F(GraphPictures, CtrlCInABoxCopiesTheSelectedTextOrElseTheGraph)
{
    // The bars are swapped once, for the x(t) box, and stay swapped for the y(t) box after it.
    // Enter turns x^3 into X^3, while the two other boxes, left without Enter, keep the small t.
    const struct {
        const char* name;
        QComboBox* MainWindow::*box;
        bool swapBarsFirst;
        const char* typed;
        bool enter;
        const char* selected;  // the whole box once Ctrl+A has selected it
    } boxes[] = {
        {"equation box after Enter", &MainWindow::equationList, false, "x^3", true, "X^3"},
        {"x(t) box", &MainWindow::xList, true, "2*t", false, "2*t"},
        {"y(t) box", &MainWindow::yList, false, "t*t", false, "t*t"},
    };
    for (const auto& c : boxes) {
        SCOPED_TRACE(c.name);
        QComboBox* box = w.main.*c.box;
        if (c.swapBarsFirst)
            QTest::mouseClick(w.main.barSwapButton, Qt::LeftButton);
        FocusOn(box);
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClicks(focus, QString::fromUtf8(c.typed));
        if (c.enter)
            QTest::keyClick(focus, Qt::Key_Return);
        // A precondition for the first Ctrl+C: with text selected, that text would be copied and
        // not the picture.
        ASSERT_FALSE(box->lineEdit()->hasSelectedText());

        QGuiApplication::clipboard()->clear();
        QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
        EXPECT_TRUE(SamePixels(QGuiApplication::clipboard()->image(), w.graph->Image.Image()));

        // The same key now finds a selection, so the text must replace the picture on the
        // clipboard and not join it; the null image checks that.
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(c.selected));
        EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
    }
    // X^3 is there because of the one Return. Typing and copying must enter nothing more.
    EXPECT_EQ(Items(*w.main.equationList), (QStringList{"X", "X^2/4-5", "X^3"}));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(GraphPictures, InTheEquationBoxTheEditCommandsWorkOnItsText)
{
    QLineEdit* box = w.main.equationList->lineEdit();
    FocusOn(w.main.equationList);
    const QStringList itemsBefore = Items(*w.main.equationList);

    box->setText(QStringLiteral("X^3"));
    box->selectAll();
    w.main.copyAction->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("X^3"));
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());

    // Copy went through the menu and cut goes through the toolbar, so both routes are shown to
    // reach the text. The clipboard already held X^3, so the emptied box is what proves the cut.
    w.main.cutButton->click();
    EXPECT_EQ(box->text(), QString());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("X^3"));

    // Pasted once by each route, and each inserts at the cursor, so the box ends with the text
    // twice. The list of equations stays as it was, since nothing was confirmed with Enter.
    w.main.pasteAction->trigger();
    w.main.pasteButton->click();
    EXPECT_EQ(box->text(), QStringLiteral("X^3X^3"));
    EXPECT_EQ(Items(*w.main.equationList), itemsBefore);
}

TEST_F(GraphPictures, OverTheGraphCutAndPasteDoNothing)
{
    FocusOn(w.graph);
    QGuiApplication::clipboard()->setText(QStringLiteral("SIN(X)"));
    // A deep copy, so that later drawing on the graph cannot change the picture it is compared
    // with.
    const QImage before = w.graph->Image.Image().copy();
    const QString boxBefore = BoxText(*w.main.equationList);
    const QStringList itemsBefore = Items(*w.main.equationList);
    // The list type is spelt out because each lambda has a type of its own, from which no common
    // element type can be deduced.
    for (const std::function<void()>& command : std::initializer_list<std::function<void()>>{
             [&] { w.main.cutAction->trigger(); }, [&] { w.main.cutButton->click(); },
             [&] { w.main.pasteAction->trigger(); }, [&] { w.main.pasteButton->click(); }}) {
        command();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("SIN(X)"));
        EXPECT_TRUE(SamePixels(w.graph->Image.Image(), before));
        EXPECT_EQ(BoxText(*w.main.equationList), boxBefore);
        EXPECT_EQ(Items(*w.main.equationList), itemsBefore);
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

// --- Export -----------------------------------------------------------------

TEST_F(GraphPictures, TheExportDialogOffersPngSvgAndPdf)
{
    w.main.exportPictureAction->trigger();  // cancelled
    // Fatal, because the next line takes the first request from the list.
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileDialogRequest& request = dialogs.fileRequests.front();
    EXPECT_EQ(request.filters, (QStringList{QStringLiteral("Image PNG (*.png)"),
                                            QStringLiteral("Dessin vectoriel SVG (*.svg)"),
                                            QStringLiteral("Document PDF (*.pdf)")}));
    EXPECT_EQ(request.caption, QStringLiteral("Exporter l'image"));
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_TRUE(request.suffixFromFilter);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());

    // The menu item follows "En&registrer sous..." in "&Fichier".
    const QList<QAction*> items = w.main.fileMenu->actions();
    const qsizetype saveAs = items.indexOf(w.main.saveFileAsAction);
    // indexOf gives -1 for a missing item, and -1 + 1 would then quietly check the first item of
    // the menu.
    ASSERT_GE(saveAs, 0);
    // value() gives a null pointer past the end of the list, so a missing item is a plain failure
    // and not a crash.
    EXPECT_EQ(items.value(saveAs + 1), w.main.exportPictureAction);
    EXPECT_EQ(w.main.exportPictureAction->text(), QStringLiteral("E&xporter l'image..."));
}

TEST_F(GraphPictures, PngReadsBackAsTheScreensPixels)
{
    // The second name has its suffix in capitals, which must choose the format just as well.
    for (const char* name : {"graphe.png", "GRAPHE2.PNG"}) {
        SCOPED_TRACE(name);
        Export(Path(name));
        QImage back;
        // The format is named, so the content has to be a real PNG whatever the file is called.
        ASSERT_TRUE(back.load(Path(name), "PNG"));
        EXPECT_TRUE(SamePixels(back, w.graph->Image.Image()));
        EXPECT_EQ(w.main.exportDialogFileName, Path(name));
    }
    EXPECT_TRUE(dialogs.Texts(ShownDialog::Error).isEmpty());
}

TEST_F(GraphPictures, PdfExportIsOnePage)
{
    Export(Path("graphe.pdf"));
    const QByteArray pdf = ReadBytes(Path("graphe.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // The line end is part of the search text, so that the page tree's "/Type /Pages" is not
    // counted as a page.
    EXPECT_EQ(pdf.count("/Type /Page\n"), 1);
}

TEST_F(GraphPictures, SvgExportIsAnSvgDrawingOfTheWindowsSize)
{
    Export(Path("graphe.svg"));
    QXmlStreamReader xml(ReadBytes(Path("graphe.svg")));
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), QStringLiteral("svg"));
    EXPECT_EQ(xml.attributes().value(QStringLiteral("viewBox")), QStringLiteral("0 0 61 47"));
    // Reads on to the end, since the reader reports an error only when it reaches it; a good root
    // element says nothing about the rest.
    while (!xml.atEnd())
        xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

// What an SVG file holds as a browser or Inkscape reads it: the polylines with
// the stroke colour they are drawn in, and the texts.
struct SvgContents {
    // The key is the stroke as the file writes it, such as #0000ff, whether set on the polyline
    // itself or on an element around it.
    std::map<QString, int> polylinesByStroke;
    QStringList texts;
    bool wellFormed = false;
};

// Keeps a stack with the stroke in force at each depth, because SVG elements inherit it from their
// parents: a polyline without a stroke inside a group with #0000ff counts as blue. The bottom
// entry, "none", is SVG's default and stays on the stack, so last() has something to return.
SvgContents ReadSvg(const QByteArray& bytes)
{
    SvgContents contents;
    QXmlStreamReader xml(bytes);
    QStringList strokes{QStringLiteral("none")};
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString stroke = xml.attributes().hasAttribute(QStringLiteral("stroke"))
                                       ? xml.attributes().value(QStringLiteral("stroke")).toString()
                                       : strokes.last();
            strokes << stroke;
            if (xml.name() == QStringLiteral("polyline"))
                ++contents.polylinesByStroke[stroke];
            if (xml.name() == QStringLiteral("text")) {
                contents.texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
                // readElementText has already consumed the closing tag, so the branch for end
                // elements will not see it. Without this removal the stack would stay one too deep
                // and later elements would inherit the wrong stroke.
                strokes.removeLast();
            }
        } else if (xml.isEndElement()) {
            strokes.removeLast();
        }
    }
    // The loop also ends on an error, so reaching this point does not yet mean the file was sound.
    contents.wellFormed = !xml.hasError();
    return contents;
}

TEST(GraphSvg, APolylinePerCurvePieceInItsColourAndTheTickNumbers)
{
    QTemporaryDir folder;
    RecordingDialogs dialogs;
    ScopedDialogs scoped{dialogs};
    MainTestWindows w(402, 302);
    Viewport.TEnd = 7.0L;  // a whole circle
    AppendItem(*w.main.equationList, QStringLiteral("X"));        // blue, one piece
    AppendItem(*w.main.equationList, QStringLiteral("X^2/4-5"));  // red, leaves the top at both ends
    AppendItem(*w.main.equationList, QStringLiteral("1/X"));      // green, two branches
    AppendItem(*w.main.xList, QStringLiteral("COS(T)*5"));         // blue, one loop
    AppendItem(*w.main.yList, QStringLiteral("SIN(T)*5"));
    RedrawGraph(w.forms);
    w.main.numberedTicksAction->trigger();
    const QString fileName = folder.filePath(QStringLiteral("graphe.svg"));
    dialogs.saveAnswers = {fileName};
    w.main.exportPictureAction->trigger();

    const SvgContents svg = ReadSvg(ReadBytes(fileName));
    ASSERT_TRUE(svg.wellFormed);
    // Looks the colour up without inserting it, and counts a colour that does not occur as 0.
    const auto count = [&](const char* stroke) {
        const auto found = svg.polylinesByStroke.find(QString::fromLatin1(stroke));
        return found == svg.polylinesByStroke.end() ? 0 : found->second;
    };
    // The line and the parametric loop both have the first colour, so one piece of each makes 2.
    // The parabola is one piece, as its visible part is unbroken, and 1/X is two because it breaks
    // at x = 0.
    EXPECT_EQ(count("#0000ff"), 2);
    EXPECT_EQ(count("#ff0000"), 1);
    EXPECT_EQ(count("#008000"), 2);
    // The axes and their ticks in black.
    EXPECT_GT(count("#000000"), 2);
    for (const char* number : {"-5", "5", "-2", "2"})
        EXPECT_TRUE(svg.texts.contains(QString::fromLatin1(number))) << number << " in " << svg.texts.join(u' ').toStdString();
}

TEST_F(GraphPictures, AFileThatCannotBeWrittenGivesTheMessageAndKeepsWhatWasThere)
{
    WriteBytes(Path("ancien.png"), "the student's old picture");
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("dossier.svg")));
    // Three different obstacles: a file where a folder is needed, a folder that does not exist,
    // and a folder that already has the wanted name.
    const char* const paths[] = {"ancien.png/graphe.png", "absent/graphe.pdf", "dossier.svg"};
    for (const char* relative : paths) {
        SCOPED_TRACE(relative);
        dialogs.shown.clear();
        Export(Path(relative));
        const QStringList errors = dialogs.Texts(ShownDialog::Error);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(errors.front(), QStringLiteral("L'image n'a pas pu être enregistrée dans le fichier %1 : vérifiez "
                                                 "que le dossier existe et que vous avez le droit d'y écrire.")
                                      .arg(Path(relative)));
        // Checked after each failure, not just at the end, so the attempt that damaged the old
        // picture would be named by the trace.
        EXPECT_EQ(ReadBytes(Path("ancien.png")), QByteArray("the student's old picture"));
        EXPECT_TRUE(QFileInfo(Path("dossier.svg")).isDir());
    }
    // The whole folder is listed and must match exactly, which also catches a half-written or
    // temporary file left behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("ancien.png"), QStringLiteral("dossier.svg")}));
}

TEST_F(GraphPictures, ANameOfAnotherFormatIsRefusedByName)
{
    Export(Path("graphe.jpg"));
    EXPECT_EQ(dialogs.Texts(ShownDialog::Error),
              QStringList{QStringLiteral("L'image n'a pas été enregistrée : le nom du fichier %1 doit finir par "
                                         ".png, .svg ou .pdf.")
                              .arg(Path("graphe.jpg"))});
    // The refusal must come before anything is created, not after an empty file has been made.
    EXPECT_FALSE(QFile::exists(Path("graphe.jpg")));
}

// --- Printing with the equations -------------------------------------------

TEST(EquationPage, TheListTakesTheBottomAndTheGraphFitsAboveIt)
{
    struct Case {
        QSize graph;
        QSize printable;
        int equations;
    };
    // The long lists force smaller lines. At 22 high, 50 equations and the gap would take 51 * 22
    // = 1122 of a page of 1000; to leave the graph its half, a line may be 9 at most, since 51 * 9
    // = 459. The larger page tests the same rules at a printer's resolution.
    const Case cases[] = {
        {{400, 300}, {800, 1000}, 0}, {{400, 300}, {800, 1000}, 2}, {{300, 400}, {800, 1000}, 5},
        {{400, 300}, {800, 1000}, 50}, {{804, 585}, {9583, 13699}, 3}, {{804, 585}, {9583, 13699}, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equations);
        const EquationPageLayout layout = LayOutEquationPage(c.graph, c.printable, c.equations);
        // A height of zero would satisfy the limits below while the text could not be read.
        ASSERT_GT(layout.lineHeight, 0);
        const int listEnd = layout.firstLineTop + c.equations * layout.lineHeight;
        if (c.equations > 0) {
            EXPECT_LE(listEnd, c.printable.height());
            EXPECT_GE(layout.firstLineTop, layout.graph.height());
            // The graph keeps at least half the page.
            EXPECT_GE(c.printable.height() - (c.equations + 1) * layout.lineHeight, c.printable.height() / 2);
        }
        // The graph gets the page less the list and one line of gap, or the whole page when there
        // is no equation and so no gap.
        EXPECT_EQ(layout.graph, PrintedSize(c.graph, {c.printable.width(),
                                                      c.printable.height() - (c.equations == 0 ? 0 : (c.equations + 1) * layout.lineHeight)}));
    }
    // Worked by hand: lines 1000 / 45 = 22 high, the list takes 3 of them,
    // the graph 800 x 600 in the 800 x 934 left, the first line a line below it.
    const EquationPageLayout two = LayOutEquationPage({400, 300}, {800, 1000}, 2);
    EXPECT_EQ(two.lineHeight, 22);
    EXPECT_EQ(two.graph, QSize(800, 600));
    // The graph's 600 and one line of 22. The two lines then end at 622 + 2 * 22 = 666, well
    // within the page.
    EXPECT_EQ(two.firstLineTop, 622);
}

TEST(EquationPage, EachFunctionAndPairWithItsCurvesColour)
{
    const std::vector<PrintedEquation> equations = EquationsForPage(
        {QStringLiteral("X"), QStringLiteral("SIN(X)")}, {QStringLiteral("COS(T)")}, {QStringLiteral("SIN(T)")});
    ASSERT_EQ(equations.size(), 3u);
    EXPECT_EQ(equations[0].text, QStringLiteral("y = X"));
    EXPECT_EQ(equations[1].text, QStringLiteral("y = SIN(X)"));
    EXPECT_EQ(equations[2].text, QStringLiteral("x = COS(T) ; y = SIN(T)"));
    EXPECT_EQ(equations[0].colour, CurveColour(0));
    EXPECT_EQ(equations[1].colour, CurveColour(1));
    // The pair takes the first colour again: pairs are numbered from 0 on their own and do not
    // continue the functions' numbers.
    EXPECT_EQ(equations[2].colour, CurveColour(0));

    // The student's own colours, and no line for a curve hidden.
    const std::vector<PrintedEquation> shown = EquationsForPage(
        {QStringLiteral("X"), QStringLiteral("SIN(X)")}, {QStringLiteral("COS(T)")}, {QStringLiteral("SIN(T)")},
        [](document::ObjectKind kind, int index) -> std::optional<std::uint32_t> {
            // No colour means a hidden curve. Leaving out X must not shift the others: SIN(X) is
            // still asked for by its own index, and the three lines become two.
            if (kind == document::ObjectKind::Equation && index == 0)
                return std::nullopt;
            return kind == document::ObjectKind::Equation ? 0x123456u : 0x654321u;
        });
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, QStringLiteral("y = SIN(X)"));
    EXPECT_EQ(shown[0].colour, 0x123456u);
    EXPECT_EQ(shown[1].colour, 0x654321u);
}

// Has pdftotext write to its standard output, the last argument. If it cannot start or takes over
// 30 seconds, a marker comes back, which contains none of the expected equations and is shown in
// the failure.
QString PdfText(const QString& fileName)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fileName, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000))
        return QStringLiteral("<pdftotext did not finish>");
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

TEST_F(GraphPictures, PrintWithTheEquationsPrintsOnePageWithTheirTexts)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QString fileName = Path("page.pdf");
    // Stands for the choices made in the print dialog: the page goes to a PDF file and needs no
    // printer. It refers to fileName, which outlives the command.
    dialogs.printerChoice = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fileName);
    };
    dialogs.printAnswers = {true};
    w.main.printWithEquationsAction->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown.front().kind, ShownDialog::Print);
    const QByteArray pdf = ReadBytes(fileName);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdf.count("/Type /Page\n"), 1);
    const QString text = PdfText(fileName);
    // Found as text and not just seen as ink, so the equations must have been printed as
    // characters.
    for (const char* expected : {"y = X", "y = X^2/4-5", "x = COS(T)*5 ; y = SIN(T)*5"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << " in:\n" << text.toStdString();
}

// --- "Affichage" ------------------------------------------------------------

// The suite keeps its settings in a folder of its own; each first run here
// starts from cleared settings (MainTestWindows), each restart keeps them.
class DisplayChoices : public ::testing::Test {};

TEST_F(DisplayChoices, OffAtFirstStartAndRememberedBetweenRuns)
{
    {
        // Lives inside its own block, so this first program is gone before the next one starts and
        // what is remembered has to come from the settings.
        MainTestWindows first;
        EXPECT_TRUE(first.main.numberedTicksAction->isCheckable());
        EXPECT_TRUE(first.main.gridAction->isCheckable());
        EXPECT_FALSE(first.main.numberedTicksAction->isChecked());
        EXPECT_FALSE(first.main.gridAction->isChecked());
        EXPECT_EQ(first.main.numberedTicksAction->text(), QStringLiteral("Graduations numérotées"));
        EXPECT_EQ(first.main.gridAction->text(), QStringLiteral("Quadrillage"));
        EXPECT_TRUE(first.main.viewMenu->actions().contains(first.main.gridAction));
        EXPECT_FALSE(AxisDecorations.Grid);
        EXPECT_FALSE(AxisDecorations.NumberedTicks);
        first.main.gridAction->trigger();
        // The switch the drawing uses must follow the menu item at once, and the other choice must
        // not move with it.
        EXPECT_TRUE(AxisDecorations.Grid);
        EXPECT_FALSE(AxisDecorations.NumberedTicks);
    }
    // Each run finds what the previous one left and changes one item, so the expected pairs
    // (numbers, grid) go from off, on to on, on, then on, off and at last off, off.
    const struct {
        const char* step;
        QAction* MainWindow::*item;
        bool numbered;
        bool grid;
    } runs[] = {
        {"grid kept, numbers turned on", &MainWindow::numberedTicksAction, true, true},
        {"both kept, grid turned off", &MainWindow::gridAction, true, false},
        {"numbers kept, numbers turned off", &MainWindow::numberedTicksAction, false, false},
    };
    // The state the first program left behind: the grid turned on, the numbers untouched.
    bool numbered = false;
    bool grid = true;
    for (const auto& run : runs) {
        SCOPED_TRACE(run.step);
        MainTestWindows next(41, 31, /*keepSettings=*/true);
        // Checked before anything is triggered, so these values can only come from the kept
        // settings.
        EXPECT_EQ(next.main.numberedTicksAction->isChecked(), numbered);
        EXPECT_EQ(next.main.gridAction->isChecked(), grid);
        (next.main.*run.item)->trigger();
        EXPECT_EQ(next.main.numberedTicksAction->isChecked(), run.numbered);
        EXPECT_EQ(next.main.gridAction->isChecked(), run.grid);
        EXPECT_EQ(AxisDecorations.NumberedTicks, run.numbered);
        EXPECT_EQ(AxisDecorations.Grid, run.grid);
        numbered = run.numbered;
        grid = run.grid;
    }
}

// What the two items add to the picture, drawn through the menu as a student
// does: the grid's grey at the graduations behind the axes and curves, the
// numbers beside the ticks, nothing of either when they are off.
TEST_F(DisplayChoices, GridAndNumbersAppearOnThePictureOnlyWhenChosen)
{
    struct Case {
        bool grid;
        bool numbers;
    };
    // The four combinations, so that one decoration drawn for the other is caught.
    const Case cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    // Its three bytes are equal, so the order of red and blue does not matter.
    constexpr std::uint32_t kGrey = 0xD3D3D3;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "grid " << c.grid << ", numbers " << c.numbers);
        MainTestWindows w(201, 151);  // a first start each time
        AppendItem(*w.main.equationList, QStringLiteral("X"));
        RedrawGraph(w.forms);
        RedrawGraph(w.forms);  // the ticks are due from here on
        // Taken before the items are triggered, as a deep copy, to compare with the picture when
        // neither is chosen.
        const QImage plain = w.graph->Image.Image().copy();
        if (c.grid)
            w.main.gridAction->trigger();
        if (c.numbers)
            w.main.numberedTicksAction->trigger();
        const GraphImage& image = w.graph->Image;
        // x = 2 is column round(12 * 201 / 20) = 121 (rounded 120.6); y = 5 is
        // row 150 - round(15 * 150 / 20) = 38 (112.5 ties to even, 112).
        EXPECT_EQ(image.Pixel(121, 5) == kGrey, c.grid);
        // Column 5 is about x = -9.5, between two graduations, so a grey pixel here can only
        // belong to the horizontal line of y = 5.
        EXPECT_EQ(image.Pixel(5, 38) == kGrey, c.grid);
        // The axes and the curve stay on top of the grid.
        EXPECT_EQ(image.Pixel(Viewport.AxisColumn, 5), 0x000000u);
        EXPECT_EQ(image.Pixel(5, Viewport.AxisRow), 0x000000u);
        // Column 140 is about x = 3.93, away from both axes; the row comes from the program's own
        // mapping for a height of 151.
        EXPECT_EQ(image.Pixel(140, YToRow(ColumnToX(140), 151)), CurveColour(0));

        // The band just under the x axis, left of the y axis, is where the
        // numbers of the negative x ticks go.
        int inked = 0;
        // Starting 5 pixels below the axis and stopping 5 short of the y axis keeps both axes and
        // the tick marks out of the count. The line y = x does cross this band, but in its own
        // colour, so black here means a digit or a sign.
        for (int r = Viewport.AxisRow + 5; r < Viewport.AxisRow + 5 + image.TextHeight(); ++r)
            for (int col = 0; col < Viewport.AxisColumn - 5; ++col)
                inked += image.Pixel(col, r) == 0x000000u ? 1 : 0;
        EXPECT_EQ(inked > 0, c.numbers);
        if (!c.grid && !c.numbers) {
            EXPECT_TRUE(SamePixels(image.Image(), plain)) << "the picture without them is unchanged";
        }
        // Copy and PNG take what is shown, decorations included.
        w.main.copyAction->trigger();
        // Runs in all four cases, so the clipboard is compared with the decorated picture as well
        // as the plain one.
        EXPECT_TRUE(SamePixels(QGuiApplication::clipboard()->image(), image.Image()));
    }
}

} // namespace
