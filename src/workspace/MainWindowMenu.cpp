// The main menu: captions with their access keys, status-line hints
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

// A flat table of entries describes the menu tree, and BuildMenu walks it once from top to bottom
// to create the Qt menus and actions. Each entry carries its depth, its kind and a pointer to the
// MainWindow member that receives the created object, so the rest of the window reaches it by that
// member. The small constexpr helpers fill in the fields a kind does not use. Highlighting sends
// an entry's hint to ShowStatusHint, and choosing an item calls its handler. Shortcuts are set
// after the walk, and the list of open documents is rebuilt whenever "Affichage" opens.
enum class Kind { Menu, Submenu, Item, Check, Separator };

// One row of the menu. Exactly one of menu and action is set, according to kind, and BuildMenu
// writes through that one without testing it; the helpers below keep the two in step.
struct MenuEntry {
    int level;  // 0 menu bar, 1 in a menu, 2 in a submenu
    Kind kind;
    QMenu* MainWindow::*menu;      // Menu and Submenu
    // A Check keeps its action here as well.
    QAction* MainWindow::*action;  // Item and Separator
    // Becomes the Qt object name. It is read as Latin-1, so it has to stay plain ASCII.
    const char* name;
    // UTF-8 text in which "&" marks the access key. A separator's "-" is not displayed.
    const char* caption;
    // Stored as the status tip, which the hover handlers read back. An empty hint is passed on
    // too, and clears the line.
    const char* hint;
    // Null for menus, submenus and separators. An item with a null handler would still show its
    // hint but do nothing when chosen.
    void (MainWindow::*handler)();
};

using M = MainWindow;
// Level 0 puts the menu on the bar and makes it the parent of the level 1 entries that follow.
constexpr MenuEntry Menu(const char* name, QMenu* M::*member, const char* caption, const char* hint = "")
{
    return {0, Kind::Menu, member, nullptr, name, caption, hint, nullptr};
}
// The level is that of the line that opens the submenu, not of its contents: a submenu at level 1
// holds items at level 2.
constexpr MenuEntry Submenu(int level, const char* name, QMenu* M::*member, const char* caption)
{
    return {level, Kind::Submenu, member, nullptr, name, caption, "", nullptr};
}
// With the defaults an item can be declared without a hint or a handler.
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
// The level is fixed at 1, so a separator goes into the menu of the bar even when the entry before
// it was in a submenu: printSeparator follows pageSetupAction at level 2, yet lands in "Fichier".
constexpr MenuEntry Separator(const char* name, QAction* M::*member)
{
    return {1, Kind::Separator, nullptr, member, name, "-", "", nullptr};
}

// The order here is the order on screen, and it also decides the parents: an entry joins the
// latest menu opened one level above it. printMenu at level 1 goes into fileMenu, printGraphAction
// at level 2 into printMenu, and exitAction, back at level 1, into fileMenu again. A submenu must
// therefore stand before its items, and a level 2 item must not follow a new Menu until that menu
// has its own Submenu.
const MenuEntry kMainMenu[] = {
    Menu("fileMenu", &M::fileMenu, "&Fichier", "Quitter cette application"),
    Item(1, "newFileAction", &M::newFileAction, "&Nouveau", "Créer un nouveau fichier", &M::newFile),
    Item(1, "openFileAction", &M::openFileAction, "&Ouvrir", "Ouvrir un fichier existant", &M::openFile),
    Item(1, "saveFileAction", &M::saveFileAction, "&Enregistrer", "Enregistrer le fichier en cours",
         &M::saveFile),
    Item(1, "saveFileAsAction", &M::saveFileAsAction, "En&registrer sous...",
         "Enregistrer le fichier en cours sous...", &M::saveFileAs),
    Item(1, "exportPictureAction", &M::exportPictureAction, "E&xporter l'image...",
         "Enregistrer le graphique en image PNG, SVG ou PDF", &M::exportPicture),
    Item(1, "closeDocumentAction", &M::closeDocumentAction, "&Fermer", "Fermer le fichier en cours",
         &M::closeDocument),
    Separator("previewSeparator", &M::previewSeparator),
    Item(1, "previewAction", &M::previewAction, "A&perçu avant impression", "",
         &M::showPreview),
    Submenu(1, "printMenu", &M::printMenu, "I&mprimer..."),
    Item(2, "printGraphAction", &M::printGraphAction, "Imprimer le graphique", "", &M::printGraph),
    Item(2, "printWithEquationsAction", &M::printWithEquationsAction,
         "Imprimer le graphique avec les éqautions", "", &M::printWithEquations),
    Item(2, "printerSetupAction", &M::printerSetupAction, "Configuration de l'imprimante", "",
         &M::setUpPrinter),
    Item(2, "pageSetupAction", &M::pageSetupAction, "Mise en page", "", &M::setUpPrinter),
    Separator("printSeparator", &M::printSeparator),
    Item(1, "exitAction", &M::exitAction, "&Quitter", "Quitter l'application", &M::exitProgram),

    Menu("editMenu", &M::editMenu, "&Edition"),
    Item(1, "undoAction", &M::undoAction, "&Annuler", "", &M::undoListChange),
    Item(1, "redoAction", &M::redoAction, "&Rétablir", "", &M::redoListChange),
    Separator("clipboardSeparator", &M::clipboardSeparator),
    Item(1, "cutAction", &M::cutAction, "&Couper", "Couper vers le Presse-papiers", &M::cutToClipboard),
    Item(1, "copyAction", &M::copyAction, "Co&pier", "Copier vers le Presse-papiers", &M::copyToClipboard),
    Item(1, "pasteAction", &M::pasteAction, "C&oller", "Coller depuis le Presse-papiers", &M::pasteFromClipboard),
    Item(1, "deleteCurvesAction", &M::deleteCurvesAction, "Supprimer", "", &M::openDeletion),
    Item(1, "newParameterAction", &M::newParameterAction, "Nouveau paramètre",
         "Déclarer un nom que les courbes et les outils lisent, réglé par un curseur", &M::newParameter),

    Menu("viewMenu", &M::viewMenu, "Affichage", "Commandes de fenêtres telles que Mosaïque et Cascade"),
    Item(1, "redrawAction", &M::redrawAction, "Retracer", "", &M::redrawCurves),
    Item(1, "zoomInAction", &M::zoomInAction, "Zoom avant", "", &M::zoomInAboutCentre),
    Item(1, "zoomOutAction", &M::zoomOutAction, "Zoom arrière", "", &M::zoomOutAboutCentre),
    Item(1, "zoomBackAction", &M::zoomBackAction, "Zoom précedent", "", &M::zoomBack),
    Item(1, "zoomToRectangleAction", &M::zoomToRectangleAction, "Zoom F&enêtre", "", &M::zoomToRectangle),
    Item(1, "centreOnAction", &M::centreOnAction, "Centrer sur...", "", &M::centreOnPoint),
    Item(1, "zoomAllAction", &M::zoomAllAction, "Zoom &Tout", "", &M::zoomAll),
    Item(1, "orthonormalAction", &M::orthonormalAction, "Repère orthonormé", "", &M::makeOrthonormal),
    Check(1, "traceAction", &M::traceAction, "Trace",
          "Suivre une courbe point par point avec la souris et les flèches (touche T)",
          &M::toggleTrace),
    Check(1, "numberedTicksAction", &M::numberedTicksAction, "Graduations numérotées",
          "Écrire un nombre à chaque graduation des axes", &M::toggleNumberedTicks),
    Check(1, "gridAction", &M::gridAction, "Quadrillage", "Tracer un quadrillage aux graduations",
          &M::toggleGrid),
    Check(1, "legendAction", &M::legendAction, "Légende",
          "Écrire l'équation de chaque courbe dans un coin du graphique", &M::toggleLegend),
    Check(1, "smoothRenderingAction", &M::smoothRenderingAction, "Tracé lissé",
          "Montrer le graphique avec des traits et des textes lissés", &M::toggleSmoothRendering),
    Check(1, "objectsPanelAction", &M::objectsPanelAction, "Objets",
          "Montrer la liste des courbes : couleur, affichage, modification", &M::toggleObjectsPanel),
    Separator("settingsPanelSeparator", &M::settingsPanelSeparator),
    Item(1, "settingsPanelAction", &M::settingsPanelAction, "Attributs de fenêtrage", "", &M::showSettingsPanel),

    Menu("graphSolverMenu", &M::graphSolverMenu, "&Solveur Graphique"),
    Item(1, "rootAction", &M::rootAction, "&Racine", "", &M::openRoot),
    Item(1, "calculateXAction", &M::calculateXAction, "Calcul de X", "", &M::calculateX),
    Item(1, "calculateYAction", &M::calculateYAction, "Calcul de Y", "", &M::calculateY),
    Item(1, "interceptAction", &M::interceptAction, "&Ordonée à l'origine", "", &M::findIntercept),
    Item(1, "minimumAction", &M::minimumAction, "Minimun", "", &M::findMinimum),
    Item(1, "maximumAction", &M::maximumAction, "Maximum", "", &M::findMaximum),
    Item(1, "intersectionAction", &M::intersectionAction, "In&tersection", "", &M::openIntersection),

    Menu("solveMenu", &M::solveMenu, "Résoudre"),
    Submenu(1, "systemsMenu", &M::systemsMenu, "Résolution de système"),
    Item(2, "systemOfTwoAction", &M::systemOfTwoAction,
         "Système de deux équations à deux inconnues", "", &M::openSystemOfTwo),
    Item(2, "systemOfThreeAction", &M::systemOfThreeAction,
         "Système de trois équations à trois inconnues", "", &M::openSystemOfThree),
    Item(2, "systemOfFourAction", &M::systemOfFourAction,
         "Système de quatre équations à quatre inconnues", "", &M::openSystemOfFour),
    Item(1, "quadraticStudyAction", &M::quadraticStudyAction, "Pôlynome de second degré", "",
         &M::openQuadraticStudy),
    Item(1, "tableOfValuesAction", &M::tableOfValuesAction, "&Tableau de valeurs", "", &M::openTableOfValues),
    Separator("derivativeSeparator", &M::derivativeSeparator),
    Item(1, "derivativeAction", &M::derivativeAction, "Nombre dérivé", "", &M::openDerivative),
    Item(1, "integralAction", &M::integralAction, "Intégrale", "", &M::openIntegral),
    Separator("conversionSeparator", &M::conversionSeparator),
    Submenu(1, "conversionMenu", &M::conversionMenu, "&Conversion numérique"),
    Item(2, "hexDecimalAction", &M::hexDecimalAction, "Hexadécimale <=> Décimale", "",
         &M::openHexDecimal),
    Item(2, "binaryDecimalAction", &M::binaryDecimalAction, "Binaire <=> Décimale", "", &M::openBinaryDecimal),
    Item(2, "binaryHexAction", &M::binaryHexAction, "Binaire <=> Hexadécimale", "",
         &M::openBinaryHex),
    Item(1, "calculationZoneAction", &M::calculationZoneAction, "Zone de calcul", "", &M::openCalculationZone),

    Menu("helpMenu", &M::helpMenu, "&Aide", "Sujets d'aide"),
    Item(1, "helpContentsAction", &M::helpContentsAction, "Rechercher", "", &M::showHelp),
    Separator("aboutSeparator", &M::aboutSeparator),
    Item(1, "aboutAction", &M::aboutAction, "&A propos", "", &M::showAbout),
};

}  // namespace

// Until this has run, the menu and action members it fills are null, so code that uses them must
// come later or test them, as LegendEntries does. It is meant for a single call: a second one
// would add every menu again and point the members at the new set.
void MainWindow::BuildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("mainMenuBar"));
    // Highlighting an item of the bar shows its hint; Qt reports that as a
    // hover of the menu's own action.
    connect(bar, &QMenuBar::hovered, this,
            guarded([this](QAction* action) { ShowStatusHint(action->statusTip()); }));

    // Entries at level n read slot n - 1. Opening a menu does not clear the deeper slots, which
    // keep the last submenu of the menu before.
    QMenu* current[3] = {nullptr, nullptr, nullptr};  // the open menu at each level
    for (const MenuEntry& entry : kMainMenu) {
        // The accented captions need the UTF-8 conversion; read as Latin-1, "é" would come out as
        // two characters.
        const QString caption = QString::fromUtf8(entry.caption);
        const QString name = QString::fromLatin1(entry.name);
        const QString hint = QString::fromUtf8(entry.hint);
        switch (entry.kind) {
        case Kind::Menu:
        case Kind::Submenu: {
            // A Menu has level 0, so the index level - 1 must only be evaluated for a Submenu.
            QMenu* menu = entry.kind == Kind::Menu ? bar->addMenu(caption) : current[entry.level - 1]->addMenu(caption);
            menu->setObjectName(name);
            // The menu and its action share one name, so a search by object name has to give the
            // type to tell them apart.
            menu->menuAction()->setObjectName(name);
            menu->menuAction()->setStatusTip(hint);
            // Leaving a menu leaves no stale hint behind.
            connect(menu, &QMenu::aboutToHide, this, guarded([this] { ShowStatusHint(QString()); }));
            QAction* opener = menu->menuAction();
            // The tip is read at the moment of the hover, so one changed after the menu was built
            // is shown as it then stands.
            connect(opener, &QAction::hovered, this, guarded([this, opener] { ShowStatusHint(opener->statusTip()); }));
            // Stores the menu in the member the entry names, for example fileMenu.
            this->*entry.menu = menu;
            // From here on, entries one level deeper go into this menu, until another menu opens
            // at the same level.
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
            // Qt flips a checkable action before it emits triggered, so a handler such as
            // toggleLegend already finds the new state in isChecked(). Calling setChecked from
            // code does not emit triggered, and so does not run the handler.
            item->setCheckable(entry.kind == Kind::Check);
            item->setStatusTip(hint);
            // An item without a hint clears the status line when highlighted.
            connect(item, &QAction::hovered, this, guarded([this, item] { ShowStatusHint(item->statusTip()); }));
            // Without this test, choosing an item that has no handler would call through a null
            // member pointer.
            if (entry.handler != nullptr)
                connect(item, &QAction::triggered, this, guarded([this, handler = entry.handler](bool) {
                            (this->*handler)();
                        }));
            this->*entry.action = item;
            break;
        }
        }
    }

    // The file commands with the keys every program gives them, shown in
    // the menu beside their captions.
    newFileAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    // These lines must stay after the loop, which is what gives the action members their values.
    openFileAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    saveFileAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    saveFileAsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    printGraphAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    exitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The platform's own key for undo, rather than a fixed combination.
    undoAction->setShortcut(QKeySequence::Undo);
    // The first key is the primary one, which the menu shows; the second works just as well.
    redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    // The window list of the document area is appended to "Affichage" each
    // time it opens; choosing an entry brings that document back (a
    // minimised graph window is restored that way).
    connect(viewMenu, &QMenu::aboutToShow, this, guarded([this] {
                // actions() returns a list of its own, so removing entries from the menu does not
                // disturb the loop.
                for (QAction* action : viewMenu->actions()) {
                    // The fixed entries do not have this property; they read as false and stay.
                    if (action->property("windowListEntry").toBool()) {
                        viewMenu->removeAction(action);
                        // removeAction only takes the entry out of the menu. Without the deletion,
                        // old entries would pile up as children of the menu with each opening.
                        action->deleteLater();
                    }
                }
                // The default order is that of creation, so a window keeps its number when another
                // one is activated.
                const QList<QMdiSubWindow*> documents = clientArea->subWindowList();
                // Returning here also avoids a separator with nothing below it.
                if (documents.isEmpty())
                    return;
                QAction* separator = viewMenu->addSeparator();
                // The separator carries the mark too; otherwise one more would remain after each
                // opening.
                separator->setProperty("windowListEntry", true);
                int number = 1;
                // The QPointer becomes null if its window is destroyed, which can happen between
                // the opening of the menu and the choice.
                for (QPointer<QMdiSubWindow> document : documents) {
                    // The first window gets "&1" and its title, so the digit is its access key.
                    // The title is substituted last, so a "%1" inside it is not taken for a
                    // placeholder.
                    QAction* entry = viewMenu->addAction(QStringLiteral("&%1 %2").arg(number++).arg(document->windowTitle()));
                    entry->setProperty("windowListEntry", true);
                    entry->setCheckable(true);
                    // With no active window, no entry is checked. A click flips the check as well,
                    // but the next opening builds the entries afresh.
                    entry->setChecked(document == clientArea->activeSubWindow());
                    connect(entry, &QAction::triggered, this, guarded([this, document](bool) {
                                if (document.isNull())
                                    return;
                                // Only a minimised window is changed by showNormal; a maximised
                                // one keeps its state and is just activated.
                                if (document->isMinimized())
                                    document->showNormal();
                                clientArea->setActiveSubWindow(document);
                            }));
                }
            }));
}
