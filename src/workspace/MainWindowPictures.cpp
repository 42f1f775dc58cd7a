// The main window's commands that take the graph out of the program: the
// clipboard, the export to a picture file, printing with the equations, and
// the display choices of "Affichage" that those pictures carry.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>

#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/SafeFile.h"
#include "workspace/CurveLists.h"
#include "workspace/GraphExport.h"
#include "workspace/MainWindow.h"
#include "workspace/PictureSize.h"
#include "workspace/Tracing.h"
#include "workspace/Viewport.h"
#include "workspace/GraphWindow.h"

namespace {

// The text box of the main window that has the focus, if any.
QLineEdit* FocusedTextBox(const QWidget& window)
{
    QWidget* focus = QApplication::focusWidget();
    // Stays null when the focus is nowhere or on a widget that is not a line edit, such as the
    // graph or a button; the cast accepts a null focus.
    auto* edit = qobject_cast<QLineEdit*>(focus);
    // An equation box holds the focus itself and hands the keys to its edit.
    if (auto* box = qobject_cast<QComboBox*>(focus); box != nullptr && box->isEditable())
        edit = box->lineEdit();
    // Qt's isAncestorOf also requires both widgets to be in the same window, so a box in a
    // separate dialog gives null here and the clipboard commands leave it alone.
    return edit != nullptr && window.isAncestorOf(edit) ? edit : nullptr;
}

} // namespace

void MainWindow::cutToClipboard()
{
    // With no text box in focus nothing happens: unlike copying, cutting never falls back to the
    // graph.
    if (QLineEdit* edit = FocusedTextBox(*this))
        edit->cut();
}

void MainWindow::copyToClipboard()
{
    CopySelectionOrGraph(FocusedTextBox(*this));
}

void MainWindow::CopySelectionOrGraph(const QLineEdit* box)
{
    // A focused box with nothing selected does not count: the copy then takes the graph, so a
    // cursor merely left in an equation box does not block it.
    if (box != nullptr && box->hasSelectedText()) {
        box->copy();
        return;
    }
    if (forms_.graph != nullptr)
        QGuiApplication::clipboard()->setImage(forms_.graph->Image.Image());
}

void MainWindow::pasteFromClipboard()
{
    if (QLineEdit* edit = FocusedTextBox(*this))
        edit->paste();
}

void MainWindow::exportPicture()
{
    if (forms_.graph == nullptr)
        return;
    FileDialogRequest request;
    request.filters = ExportFilters();
    request.fileName = exportDialogFileName;
    request.confirmOverwrite = true;
    request.caption = QStringLiteral("Exporter l'image");
    request.suffixFromFilter = true;
    const std::optional<QString> chosen = Dialogs().SaveFileName(request);
    if (!chosen)
        return;
    // Kept before the name is checked, so a name refused below for its ending is proposed again at
    // the next export, ready to be corrected.
    exportDialogFileName = *chosen;
    // The format comes from the final name, not from the filter picked in the dialog: a name typed
    // with another ending decides for itself.
    const std::optional<PictureFormat> format = PictureFormatOf(*chosen);
    if (!format) {
        Dialogs().Error(QStringLiteral("L'image n'a pas été enregistrée : le nom du fichier %1 doit finir par "
                                       ".png, .svg ou .pdf.")
                            .arg(*chosen));
        return;
    }
    const GraphImage& image = forms_.graph->Image;
    const std::optional<PictureSizeAnswer> answer = Dialogs().PictureSize(QSize(image.Width(), image.Height()));
    if (!answer)
        return;
    // Holds either the pixels to draw or the message that refuses the answer; the message must be
    // ruled out first, since std::get below throws on the wrong alternative.
    const std::variant<PicturePixels, QString> pixels = ReadPictureSize(*answer);
    if (const QString* refusal = std::get_if<QString>(&pixels)) {
        Dialogs().Error(*refusal);
        return;
    }
    const PicturePixels& size = std::get<PicturePixels>(pixels);
    // The whole picture is made in memory before the disk is touched, so a size too large to draw
    // leaves a file already at that name as it was.
    const QByteArray bytes = ExportedBytes(*format, size, *forms_.graph);
    if (bytes.isEmpty()) {
        Dialogs().Error(QStringLiteral("L'image n'a pas été enregistrée : une image de %1 × %2 pixels ne tient pas "
                                       "en mémoire.")
                            .arg(size.size.width())
                            .arg(size.size.height()));
        return;
    }
    // Only a PlatformError becomes this message; any other exception leaves the method.
    try {
        WriteFileSafely(*chosen, bytes);
    } catch (const PlatformError&) {
        Dialogs().Error(QStringLiteral("L'image n'a pas pu être enregistrée dans le fichier %1 : vérifiez que "
                                       "le dossier existe et que vous avez le droit d'y écrire.")
                            .arg(*chosen));
    }
}

void MainWindow::toggleNumberedTicks()
{
    // RedrawGraph is not handed the choice, so it has to be stored before the call.
    AxisDecorations.NumberedTicks = numberedTicksAction->isChecked();
    RedrawGraph(forms_);
}

void MainWindow::toggleGrid()
{
    AxisDecorations.Grid = gridAction->isChecked();
    RedrawGraph(forms_);
}

void MainWindow::toggleSmoothRendering()
{
    // The graph window reads the check mark when it paints.
    if (forms_.graph != nullptr)
        forms_.graph->update();
}

void MainWindow::printWithEquations()
{
    if (!Dialogs().Print(*sharedPrinter) || forms_.graph == nullptr)
        return;
    const GraphImage& image = forms_.graph->Image;
    // The same printer object goes through the dialog and then here, so the page follows what was
    // chosen there.
    PrintGraphWithEquations(*sharedPrinter, QSize(image.Width(), image.Height()), GraphDrawingOf(*forms_.graph),
                            EquationsForPage(Items(*equationList), Items(*xList), Items(*yList),
                                             [this](document::ObjectKind kind, int index) {
                                                 const ObjectLook look = LookOf(kind, index);
                                                 // A hidden curve answers with no colour, which sets
                                                 // it apart from a shown one whatever its colour.
                                                 return look.visible ? std::optional(look.colour) : std::nullopt;
                                             }));
}
