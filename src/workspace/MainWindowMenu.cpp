// The main menu MainMenu1: captions with their access keys, status-line hints
// and handlers, built from one table so a reader sees the whole menu at once.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "platform/ErrorReport.h"
#include "workspace/MainWindow.h"

namespace {

enum class Kind { Menu, Submenu, Item, Check, Separator };

struct MenuEntry {
    int level;  // 0 menu bar, 1 in a menu, 2 in a submenu
    Kind kind;
    QMenu* TMainForm::*menu;      // Menu and Submenu
    QAction* TMainForm::*action;  // Item and Separator
    const char* name;
    const char* caption;
    const char* hint;
    void (TMainForm::*handler)();
};

using M = TMainForm;
constexpr MenuEntry Menu(const char* name, QMenu* M::*member, const char* caption, const char* hint = "")
{
    return {0, Kind::Menu, member, nullptr, name, caption, hint, nullptr};
}
constexpr MenuEntry Submenu(int level, const char* name, QMenu* M::*member, const char* caption)
{
    return {level, Kind::Submenu, member, nullptr, name, caption, "", nullptr};
}
constexpr MenuEntry Item(int level, const char* name, QAction* M::*member, const char* caption,
                         const char* hint = "", void (M::*handler)() = nullptr)
{
    return {level, Kind::Item, nullptr, member, name, caption, hint, handler};
}
// An item with a check mark that the student turns on and off.
constexpr MenuEntry Check(int level, const char* name, QAction* M::*member, const char* caption,
                          const char* hint, void (M::*handler)())
{
    return {level, Kind::Check, nullptr, member, name, caption, hint, handler};
}
constexpr MenuEntry Separator(const char* name, QAction* M::*member)
{
    return {1, Kind::Separator, nullptr, member, name, "-", "", nullptr};
}

const MenuEntry kMainMenu[] = {
    Menu("File1", &M::File1, "&Fichier", "Quitter cette application"),
    Item(1, "FileNewItem", &M::FileNewItem, "&Nouveau", "Créer un nouveau fichier", &M::FileNewItemClick),
    Item(1, "FileOpenItem", &M::FileOpenItem, "&Ouvrir", "Ouvrir un fichier existant", &M::FileOpenItemClick),
    Item(1, "FileSaveItem", &M::FileSaveItem, "&Enregistrer", "Enregistrer le fichier en cours",
         &M::FileSaveItemClick),
    Item(1, "FileSaveAsItem", &M::FileSaveAsItem, "En&registrer sous...",
         "Enregistrer le fichier en cours sous...", &M::FileSaveAsItemClick),
    Item(1, "FileExportItem", &M::FileExportItem, "E&xporter l'image...",
         "Enregistrer le graphique en image PNG, SVG ou PDF", &M::FileExportItemClick),
    Item(1, "FileCloseItem", &M::FileCloseItem, "&Fermer", "Fermer le fichier en cours",
         &M::FileCloseItemClick),
    Separator("N1", &M::N1),
    Item(1, "Aperuavantimpression1", &M::Aperuavantimpression1, "A&perçu avant impression", "",
         &M::Aperuavantimpression1Click),
    Submenu(1, "Imprimer1", &M::Imprimer1, "I&mprimer..."),
    Item(2, "Imprimerlafentre3", &M::Imprimerlafentre3, "Imprimer le graphique", "", &M::Imprimerlafentre3Click),
    Item(2, "Imprimerlegraphiqueaveclescourbes1", &M::Imprimerlegraphiqueaveclescourbes1,
         "Imprimer le graphique avec les éqautions", "", &M::Imprimerlegraphiqueaveclescourbes1Click),
    Item(2, "Configurationdelimprimante1", &M::Configurationdelimprimante1, "Configuration de l'imprimante", "",
         &M::Configurationdelimprimante1Click),
    Item(2, "Miseenpage1", &M::Miseenpage1, "Mise en page", "", &M::Configurationdelimprimante1Click),
    Separator("N2", &M::N2),
    Item(1, "FileExitItem", &M::FileExitItem, "&Quitter", "Quitter l'application", &M::FileExitItemClick),

    Menu("Edit1", &M::Edit1, "&Edition"),
    Item(1, "Annuler1", &M::Annuler1, "&Annuler", "", &M::Annuler1Click),
    Item(1, "Retablir1", &M::Retablir1, "&Rétablir", "", &M::Retablir1Click),
    Separator("N3", &M::N3),
    Item(1, "CutItem", &M::CutItem, "&Couper", "Couper vers le Presse-papiers", &M::CutItemClick),
    Item(1, "CopyItem", &M::CopyItem, "Co&pier", "Copier vers le Presse-papiers", &M::CopyItemClick),
    Item(1, "PasteItem", &M::PasteItem, "C&oller", "Coller depuis le Presse-papiers", &M::PasteItemClick),
    Item(1, "Supprimer1", &M::Supprimer1, "Supprimer", "", &M::SpeedButton2Click),

    Menu("Window1", &M::Window1, "Affichage", "Commandes de fenêtres telles que Mosaïque et Cascade"),
    Item(1, "Retracer1", &M::Retracer1, "Retracer", "", &M::Retracer1Click),
    Item(1, "Zoomavant1", &M::Zoomavant1, "Zoom avant", "", &M::Zoomavant1Click),
    Item(1, "Zoomarrire1", &M::Zoomarrire1, "Zoom arrière", "", &M::Zoomarrire1Click),
    Item(1, "Zoomprcedent1", &M::Zoomprcedent1, "Zoom précedent", "", &M::Zoomprcedent1Click),
    Item(1, "Zoomfentre1", &M::Zoomfentre1, "Zoom F&enêtre", "", &M::Zoomfentre1Click),
    Item(1, "Centrersur1", &M::Centrersur1, "Centrer sur...", "", &M::Centrersur1Click),
    Item(1, "ZoomTout1", &M::ZoomTout1, "Zoom &Tout", "", &M::ZoomTout1Click),
    Item(1, "Repreorthonorm1", &M::Repreorthonorm1, "Repère orthonormé", "", &M::Repreorthonorm1Click),
    Check(1, "NumberedTicksItem", &M::NumberedTicksItem, "Graduations numérotées",
          "Écrire un nombre à chaque graduation des axes", &M::NumberedTicksItemClick),
    Check(1, "GridItem", &M::GridItem, "Quadrillage", "Tracer un quadrillage aux graduations",
          &M::GridItemClick),
    Separator("N5", &M::N5),
    Item(1, "Attributsdefentrage1", &M::Attributsdefentrage1, "Attributs de fenêtrage", "", &M::Attributsdefentrage1Click),

    Menu("Solve1", &M::Solve1, "&Solveur Graphique"),
    Item(1, "Racine1", &M::Racine1, "&Racine", "", &M::SpeedButton8Click),
    Item(1, "ClacX1", &M::ClacX1, "Calcul de X", "", &M::ClacX1Click),
    Item(1, "calcY1", &M::calcY1, "Calcul de Y", "", &M::calcY1Click),
    Item(1, "ordonelorigine1", &M::ordonelorigine1, "&Ordonée à l'origine", "", &M::ordonelorigine1Click),
    Item(1, "Xminimun1", &M::Xminimun1, "Minimun", "", &M::Xminimun1Click),
    Item(1, "Xmaximum1", &M::Xmaximum1, "Maximum", "", &M::Xmaximum1Click),
    Item(1, "Intersection1", &M::Intersection1, "In&tersection", "", &M::SpeedButton6Click),

    Menu("Solveur1", &M::Solveur1, "Résoudre"),
    Submenu(1, "Rsolutiondesystme1", &M::Rsolutiondesystme1, "Résolution de système"),
    Item(2, "Systmededeuxquationsdeuxinconnues1", &M::Systmededeuxquationsdeuxinconnues1,
         "Système de deux équations à deux inconnues", "", &M::Systmededeuxquationsdeuxinconnues1Click),
    Item(2, "Systmedetroisquationstroisinconnues1", &M::Systmedetroisquationstroisinconnues1,
         "Système de trois équations à trois inconnues", "", &M::Systmedetroisquationstroisinconnues1Click),
    Item(2, "Systmedequatrequationsquatreinconnues1", &M::Systmedequatrequationsquatreinconnues1,
         "Système de quatre équations à quatre inconnues", "", &M::Systmedequatrequationsquatreinconnues1Click),
    Item(1, "Plynomedeseconddegr1", &M::Plynomedeseconddegr1, "Pôlynome de second degré", "",
         &M::Plynomedeseconddegr1Click),
    Item(1, "Tableaudevaleurs1", &M::Tableaudevaleurs1, "&Tableau de valeurs", "", &M::Tableaudevaleurs1Click),
    Separator("N6", &M::N6),
    Item(1, "Nombredriv1", &M::Nombredriv1, "Nombre dérivé", "", &M::Nombredriv1Click),
    Item(1, "Intgrale1", &M::Intgrale1, "Intégrale", "", &M::Intgrale1Click),
    Separator("N8", &M::N8),
    Submenu(1, "Conversionnumrique1", &M::Conversionnumrique1, "&Conversion numérique"),
    Item(2, "Hexadcimaledcimale1", &M::Hexadcimaledcimale1, "Hexadécimale <=> Décimale", "",
         &M::Hexadcimaledcimale1Click),
    Item(2, "BinaireDcimale1", &M::BinaireDcimale1, "Binaire <=> Décimale", "", &M::BinaireDcimale1Click),
    Item(2, "BinaireHexadcimale1", &M::BinaireHexadcimale1, "Binaire <=> Hexadécimale", "",
         &M::BinaireHexadcimale1Click),
    Item(1, "Zonedecalcul1", &M::Zonedecalcul1, "Zone de calcul", "", &M::Zonedecalcul1Click),

    Menu("Help1", &M::Help1, "&Aide", "Sujets d'aide"),
    Item(1, "Rechercher2", &M::Rechercher2, "Rechercher", "", &M::Rechercher2Click),
    Separator("N4", &M::N4),
    Item(1, "HelpAboutItem", &M::HelpAboutItem, "&A propos", "", &M::HelpAboutItemClick),
};

}  // namespace

void TMainForm::BuildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // Highlighting an item of the bar shows its hint; Qt reports that as a
    // hover of the menu's own action.
    connect(bar, &QMenuBar::hovered, this,
            guarded([this](QAction* action) { ShowStatusHint(action->statusTip()); }));

    QMenu* current[3] = {nullptr, nullptr, nullptr};  // the open menu at each level
    for (const MenuEntry& entry : kMainMenu) {
        const QString caption = QString::fromUtf8(entry.caption);
        const QString name = QString::fromLatin1(entry.name);
        const QString hint = QString::fromUtf8(entry.hint);
        switch (entry.kind) {
        case Kind::Menu:
        case Kind::Submenu: {
            QMenu* menu = entry.kind == Kind::Menu ? bar->addMenu(caption) : current[entry.level - 1]->addMenu(caption);
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            menu->menuAction()->setStatusTip(hint);
            // Leaving a menu leaves no stale hint behind.
            connect(menu, &QMenu::aboutToHide, this, guarded([this] { ShowStatusHint(QString()); }));
            QAction* opener = menu->menuAction();
            connect(opener, &QAction::hovered, this, guarded([this, opener] { ShowStatusHint(opener->statusTip()); }));
            this->*entry.menu = menu;
            current[entry.level] = menu;
            break;
        }
        case Kind::Separator: {
            QAction* separator = current[entry.level - 1]->addSeparator();
            separator->setObjectName(name);
            this->*entry.action = separator;
            break;
        }
        case Kind::Item:
        case Kind::Check: {
            QAction* item = current[entry.level - 1]->addAction(caption);
            item->setObjectName(name);
            item->setCheckable(entry.kind == Kind::Check);
            item->setStatusTip(hint);
            // An item without a hint clears the status line when highlighted.
            connect(item, &QAction::hovered, this, guarded([this, item] { ShowStatusHint(item->statusTip()); }));
            if (entry.handler != nullptr)
                connect(item, &QAction::triggered, this, guarded([this, handler = entry.handler](bool) {
                            (this->*handler)();
                        }));
            this->*entry.action = item;
            break;
        }
        }
    }

    Annuler1->setShortcut(QKeySequence::Undo);
    Retablir1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    // The window list of the document area is appended to "Affichage" each
    // time it opens; choosing an entry brings that document back (a
    // minimised graph window is restored that way).
    connect(Window1, &QMenu::aboutToShow, this, guarded([this] {
                for (QAction* action : Window1->actions()) {
                    if (action->property("windowListEntry").toBool()) {
                        Window1->removeAction(action);
                        action->deleteLater();
                    }
                }
                const QList<QMdiSubWindow*> documents = ClientArea->subWindowList();
                if (documents.isEmpty())
                    return;
                QAction* separator = Window1->addSeparator();
                separator->setProperty("windowListEntry", true);
                int number = 1;
                for (QPointer<QMdiSubWindow> document : documents) {
                    QAction* entry = Window1->addAction(QStringLiteral("&%1 %2").arg(number++).arg(document->windowTitle()));
                    entry->setProperty("windowListEntry", true);
                    entry->setCheckable(true);
                    entry->setChecked(document == ClientArea->activeSubWindow());
                    connect(entry, &QAction::triggered, this, guarded([this, document](bool) {
                                if (document.isNull())
                                    return;
                                if (document->isMinimized())
                                    document->showNormal();
                                ClientArea->setActiveSubWindow(document);
                            }));
                }
            }));
}
