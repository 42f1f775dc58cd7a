// The main window's side of the graph window: its popup menu PopupMenugraphe,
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

void TMainForm::BuildPopupMenu()
{
    // High resolution: the graph is scaled up to the page, so the page
    // should not be coarser than the printer can do.
    Printer = std::make_shared<QPrinter>(QPrinter::HighResolution);

    PopupMenugraphe = new QMenu(this);
    PopupMenugraphe->setObjectName(QStringLiteral("PopupMenugraphe"));
    Changerlespropritsdelafentre1 = AddItem(PopupMenugraphe, "Changerlespropritsdelafentre1",
                                            "&Changer les propriètés de la fenêtre ");
    N9 = AddSeparator(PopupMenugraphe, "N9");
    Aperuavantimpression2 = AddItem(PopupMenugraphe, "Aperuavantimpression2", "Aperçu avant impression");
    Imprimerlafentre1 = PopupMenugraphe->addMenu(QStringLiteral("&Imprimer..."));
    Imprimerlafentre1->setObjectName(QStringLiteral("Imprimerlafentre1"));
    Imprimerlafentre1->menuAction()->setObjectName(QStringLiteral("Imprimerlafentre1"));
    Imprimerlafentre2 = AddItem(Imprimerlafentre1, "Imprimerlafentre2", "Imprimer la fenêtre ");
    Configurerlimprimante1 = AddItem(Imprimerlafentre1, "Configurerlimprimante1", "Configurer l'imprimante");
    N7 = AddSeparator(PopupMenugraphe, "N7");
    Fermerlafentre1 = AddItem(PopupMenugraphe, "Fermerlafentre1", "&Fermer la fenêtre");
    Effacerlesreperes1 = AddItem(PopupMenugraphe, "Effacerlesreperes1", "Effacer les repères");

    connect(Aperuavantimpression2, &QAction::triggered, this, guarded([this] { Aperuavantimpression2Click(); }));
    connect(Imprimerlafentre2, &QAction::triggered, this, guarded([this] { Imprimerlafentre2Click(); }));
    connect(Fermerlafentre1, &QAction::triggered, this, guarded([this] { Fermerlafentre1Click(); }));
    connect(Effacerlesreperes1, &QAction::triggered, this, guarded([this] { Effacerlesreperes1Click(); }));
}

void TMainForm::FileCloseItemClick() { CloseActiveDocument(forms_); }

void TMainForm::Aperuavantimpression1Click() { Aperuavantimpression2Click(); }

void TMainForm::Aperuavantimpression2Click() { EnterPreview(forms_); }

void TMainForm::Fermerlafentre1Click() { LeavePreviewOrCloseDocument(forms_); }

void TMainForm::Imprimerlafentre3Click()
{
    if (forms_.graph != nullptr)
        PrintPicture(*Printer, forms_.graph->Image.Image());
}

void TMainForm::Imprimerlafentre2Click() { Imprimerlafentre3Click(); }

void TMainForm::Configurationdelimprimante1Click() { Dialogs().PrinterSetup(*Printer); }
