// The main window's side of the graph window: its popup menu graphPopupMenu,
// the preview and closing commands, and printing on the one printer the
// main window keeps.
#include <QAction>
#include <QMenu>
#include <QPrinter>

#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "workspace/MainWindow.h"
#include "workspace/Preview.h"
#include "workspace/Printing.h"
#include "workspace/GraphWindow.h"

namespace {

// Captions go through UTF-8 because they hold accented letters, while the object names are plain
// ASCII and need only Latin-1. The menu owns the action it creates, so callers keep the returned
// pointer but never delete it.
QAction* AddItem(QMenu* menu, const char* name, const char* caption)
{
    QAction* item = menu->addAction(QString::fromUtf8(caption));
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

QAction* AddSeparator(QMenu* menu, const char* name)
{
    QAction* separator = menu->addSeparator();
    separator->setObjectName(QString::fromLatin1(name));
    return separator;
}

}  // namespace

// Must run before printGraph or setUpPrinter, since both dereference the printer created here. The
// menu is a child of the window, which deletes it, whereas the printer is held through a shared
// pointer.
void MainWindow::BuildPopupMenu()
{
    // High resolution: the graph is scaled up to the page, so the page
    // should not be coarser than the printer can do.
    sharedPrinter = std::make_shared<QPrinter>(QPrinter::HighResolution);

    graphPopupMenu = new QMenu(this);
    graphPopupMenu->setObjectName(QStringLiteral("graphPopupMenu"));
    windowPropertiesAction = AddItem(graphPopupMenu, "windowPropertiesAction",
                                            "&Changer les propriètés de la fenêtre ");
    popupPreviewSeparator = AddSeparator(graphPopupMenu, "popupPreviewSeparator");
    popupPreviewAction = AddItem(graphPopupMenu, "popupPreviewAction", "Aperçu avant impression");
    popupPrintMenu = graphPopupMenu->addMenu(QStringLiteral("&Imprimer..."));
    popupPrintMenu->setObjectName(QStringLiteral("popupPrintMenu"));
    // A submenu appears in its parent through a QAction of its own, distinct from the QMenu; both
    // get the same name, so that a search for either type finds it.
    popupPrintMenu->menuAction()->setObjectName(QStringLiteral("popupPrintMenu"));
    popupPrintAction = AddItem(popupPrintMenu, "popupPrintAction", "Imprimer la fenêtre ");
    popupPrinterSetupAction = AddItem(popupPrintMenu, "popupPrinterSetupAction", "Configurer l'imprimante");
    popupCloseSeparator = AddSeparator(graphPopupMenu, "popupCloseSeparator");
    closeWindowAction = AddItem(graphPopupMenu, "closeWindowAction", "&Fermer la fenêtre");
    clearMarksAction = AddItem(graphPopupMenu, "clearMarksAction", "Effacer les repères");

    // The handlers go through guarded, because an exception must not travel out of a slot into
    // Qt's event loop.
    connect(popupPreviewAction, &QAction::triggered, this, guarded([this] { showPreviewFromPopup(); }));
    connect(popupPrintAction, &QAction::triggered, this, guarded([this] { printGraphFromPopup(); }));
    connect(closeWindowAction, &QAction::triggered, this, guarded([this] { leavePreviewOrClose(); }));
    connect(clearMarksAction, &QAction::triggered, this, guarded([this] { clearMarks(); }));
}

void MainWindow::closeDocument() { CloseActiveDocument(forms_); }

void MainWindow::showPreview() { showPreviewFromPopup(); }

void MainWindow::showPreviewFromPopup() { EnterPreview(forms_); }

void MainWindow::leavePreviewOrClose() { LeavePreviewOrCloseDocument(forms_); }

void MainWindow::printGraph()
{
    // With no graph window there is no picture to print, and the command does nothing.
    if (forms_.graph != nullptr)
        PrintPicture(*sharedPrinter, forms_.graph->Image.Image());
}

void MainWindow::printGraphFromPopup() { printGraph(); }

// The dialog is given the very object printGraph draws on, so both commands work with one set of
// printer settings.
void MainWindow::setUpPrinter() { Dialogs().PrinterSetup(*sharedPrinter); }
