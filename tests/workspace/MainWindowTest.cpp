// The main window's frame: menu captions and hints, toolbar hints, which
// command each control runs, the menu state that follows the documents, and
// the bar swap with its pictures.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolButton>

#include "MainTestWindows.h"
#include "platform/ErrorReport.h"
#include "workspace/CurveLists.h"
#include "support/RecordingDialogs.h"

namespace {

// ---------------------------------------------------------------------------
// The menu, as the student reads it: where each item stands, its caption
// with its access key, and the hint the status line shows for it.
struct MenuRow {
    // Object name that MenuAction looks up. It also names the row's test case, so it has to be
    // unique in the table and hold only letters, digits and underscores, as gtest requires.
    const char* name;
    const char* parent;  // "" for the menu bar
    // Compared with the action's text in full, the "&" of the access key included.
    const char* caption;
    // "" means that highlighting the item has to leave the status line empty, not that the hint
    // goes unchecked.
    const char* hint;
};

// Texts are compared character by character, accents and ampersands included, so a caption or hint
// changed in the window has to change here in the same way. Menus have rows of their own beside
// their items: "printMenu" stands under "fileMenu" and is itself the parent of "printGraphAction".
const MenuRow kMenuRows[] = {
    {"fileMenu", "", "&Fichier", "Quitter cette application"},
    {"newFileAction", "fileMenu", "&Nouveau", "Créer un nouveau fichier"},
    {"openFileAction", "fileMenu", "&Ouvrir", "Ouvrir un fichier existant"},
    {"saveFileAction", "fileMenu", "&Enregistrer", "Enregistrer le fichier en cours"},
    {"saveFileAsAction", "fileMenu", "En&registrer sous...", "Enregistrer le fichier en cours sous..."},
    {"exportPictureAction", "fileMenu", "E&xporter l'image...", "Enregistrer le graphique en image PNG, SVG ou PDF"},
    {"closeDocumentAction", "fileMenu", "&Fermer", "Fermer le fichier en cours"},
    {"previewAction", "fileMenu", "A&perçu avant impression", ""},
    {"printMenu", "fileMenu", "I&mprimer...", ""},
    {"printGraphAction", "printMenu", "Imprimer le graphique", ""},
    {"printWithEquationsAction", "printMenu", "Imprimer le graphique avec les éqautions", ""},
    {"printerSetupAction", "printMenu", "Configuration de l'imprimante", ""},
    {"pageSetupAction", "printMenu", "Mise en page", ""},
    {"exitAction", "fileMenu", "&Quitter", "Quitter l'application"},
    {"editMenu", "", "&Edition", ""},
    {"undoAction", "editMenu", "&Annuler", ""},
    {"redoAction", "editMenu", "&Rétablir", ""},
    {"cutAction", "editMenu", "&Couper", "Couper vers le Presse-papiers"},
    {"copyAction", "editMenu", "Co&pier", "Copier vers le Presse-papiers"},
    {"pasteAction", "editMenu", "C&oller", "Coller depuis le Presse-papiers"},
    {"deleteCurvesAction", "editMenu", "Supprimer", ""},
    {"viewMenu", "", "Affichage", "Commandes de fenêtres telles que Mosaïque et Cascade"},
    {"redrawAction", "viewMenu", "Retracer", ""},
    {"zoomInAction", "viewMenu", "Zoom avant", ""},
    {"zoomOutAction", "viewMenu", "Zoom arrière", ""},
    {"zoomBackAction", "viewMenu", "Zoom précedent", ""},
    {"zoomToRectangleAction", "viewMenu", "Zoom F&enêtre", ""},
    {"centreOnAction", "viewMenu", "Centrer sur...", ""},
    {"zoomAllAction", "viewMenu", "Zoom &Tout", ""},
    {"orthonormalAction", "viewMenu", "Repère orthonormé", ""},
    {"traceAction", "viewMenu", "Trace", "Suivre une courbe point par point avec la souris et les flèches (touche T)"},
    {"numberedTicksAction", "viewMenu", "Graduations numérotées", "Écrire un nombre à chaque graduation des axes"},
    {"gridAction", "viewMenu", "Quadrillage", "Tracer un quadrillage aux graduations"},
    {"legendAction", "viewMenu", "Légende", "Écrire l'équation de chaque courbe dans un coin du graphique"},
    {"smoothRenderingAction", "viewMenu", "Tracé lissé", "Montrer le graphique avec des traits et des textes lissés"},
    {"settingsPanelAction", "viewMenu", "Attributs de fenêtrage", ""},
    {"graphSolverMenu", "", "&Solveur Graphique", ""},
    {"rootAction", "graphSolverMenu", "&Racine", ""},
    {"calculateXAction", "graphSolverMenu", "Calcul de X", ""},
    {"calculateYAction", "graphSolverMenu", "Calcul de Y", ""},
    {"interceptAction", "graphSolverMenu", "&Ordonée à l'origine", ""},
    {"minimumAction", "graphSolverMenu", "Minimun", ""},
    {"maximumAction", "graphSolverMenu", "Maximum", ""},
    {"intersectionAction", "graphSolverMenu", "In&tersection", ""},
    {"solveMenu", "", "Résoudre", ""},
    {"systemsMenu", "solveMenu", "Résolution de système", ""},
    {"systemOfTwoAction", "systemsMenu", "Système de deux équations à deux inconnues", ""},
    {"systemOfThreeAction", "systemsMenu", "Système de trois équations à trois inconnues", ""},
    {"systemOfFourAction", "systemsMenu", "Système de quatre équations à quatre inconnues",
     ""},
    {"quadraticStudyAction", "solveMenu", "Pôlynome de second degré", ""},
    {"tableOfValuesAction", "solveMenu", "&Tableau de valeurs", ""},
    {"derivativeAction", "solveMenu", "Nombre dérivé", ""},
    {"integralAction", "solveMenu", "Intégrale", ""},
    {"conversionMenu", "solveMenu", "&Conversion numérique", ""},
    {"hexDecimalAction", "conversionMenu", "Hexadécimale <=> Décimale", ""},
    {"binaryDecimalAction", "conversionMenu", "Binaire <=> Décimale", ""},
    {"binaryHexAction", "conversionMenu", "Binaire <=> Hexadécimale", ""},
    {"calculationZoneAction", "solveMenu", "Zone de calcul", ""},
    {"helpMenu", "", "&Aide", "Sujets d'aide"},
    {"helpContentsAction", "helpMenu", "Rechercher", ""},
    {"aboutAction", "helpMenu", "&A propos", ""},
};

// The action of a menu or an item, by its name.
QAction* MenuAction(MainWindow& main, const char* name)
{
    // Menus are tried first, because the name belongs to the QMenu and not to the action that
    // opens it. The search is recursive, so a nested menu such as "printMenu" is found as well.
    if (auto* menu = main.menuBar()->findChild<QMenu*>(QString::fromLatin1(name)))
        return menu->menuAction();
    // A separator is a QAction too, so one that carries the wanted name is passed over in favour
    // of a real item.
    for (QAction* action : main.findChildren<QAction*>(QString::fromLatin1(name)))
        if (!action->isSeparator())
            return action;
    // Callers have to test for null before they use the result; the table tests turn it into a
    // failure.
    return nullptr;
}

// The menu a given action is shown in; the menu bar counts as "".
QString ParentMenuName(MainWindow& main, QAction* action)
{
    // A null QString compares equal to the empty one, so this matches the "" that the table gives
    // as parent of the top-level menus.
    if (main.menuBar()->actions().contains(action))
        return QString();
    // Only a menu's direct entries count. For "hexDecimalAction" the answer is "conversionMenu",
    // while the action that opens "conversionMenu" is itself found in "solveMenu".
    for (QMenu* menu : main.menuBar()->findChildren<QMenu*>())
        if (menu->actions().contains(action))
            return menu->objectName();
    // No row has this text as its parent, so an action that stands in no menu fails the comparison
    // with a readable message.
    return QStringLiteral("<nowhere>");
}

// Both tests below run once for each row, each time on windows of their own.
class MenuTable : public ::testing::TestWithParam<MenuRow> {};

TEST_P(MenuTable, ItemStandsInItsMenuWithCaptionAndHint)
{
    // With the default arguments the settings are cleared before the main window is built, so a
    // row's result does not depend on the tests that ran earlier.
    MainTestWindows windows;
    const MenuRow& row = GetParam();
    QAction* action = MenuAction(windows.main, row.name);
    ASSERT_NE(action, nullptr) << row.name;
    // The table's captions and hints hold accents and are read as UTF-8; object names are plain
    // ASCII, for which Latin-1 is enough.
    EXPECT_EQ(action->text(), QString::fromUtf8(row.caption));
    EXPECT_EQ(action->statusTip(), QString::fromUtf8(row.hint));
    EXPECT_EQ(ParentMenuName(windows.main, action), QString::fromLatin1(row.parent));
}

TEST_P(MenuTable, HighlightingShowsTheHintInTheStatusLine)
{
    MainTestWindows windows;
    const MenuRow& row = GetParam();
    QAction* action = MenuAction(windows.main, row.name);
    ASSERT_NE(action, nullptr);
    // Something else first, so an empty hint is seen to clear it.
    windows.main.ShowStatusHint(QStringLiteral("(autre chose)"));
    // An empty parent marks an entry of the menu bar. The "fileMenu" row therefore goes through
    // the bar's own signal, while "newFileAction" has its action hovered directly.
    if (*row.parent == '\0')
        emit windows.main.menuBar()->hovered(action);  // what the bar sends when an item is highlighted
    else
        action->hover();
    EXPECT_EQ(windows.main.statusLabel->text(), QString::fromUtf8(row.hint));
}

// The row's name becomes the end of the test's name, so a failure shows at once which item is
// concerned.
INSTANTIATE_TEST_SUITE_P(MenuItems, MenuTable, ::testing::ValuesIn(kMenuRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The whole list is compared, so a menu added, removed or moved fails here even if the rows of the
// table still pass.
TEST(MainMenu, TopLevelMenusComeInOrder)
{
    MainTestWindows windows;
    QStringList captions;
    for (QAction* action : windows.main.menuBar()->actions())
        captions << action->text();
    EXPECT_EQ(captions, (QStringList{"&Fichier", "&Edition", "Affichage", "&Solveur Graphique", "Résoudre", "&Aide"}));
}

TEST(MainMenu, FileMenuHasItsSeparatorsWhereTheyBelong)
{
    MainTestWindows windows;
    QStringList entries;
    // The recent files and their separator are hidden while there are none.
    for (QAction* action : windows.main.fileMenu->actions())
        if (action->isVisible())
            entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    // A submenu counts as one entry under its own caption. The eleven entries include two
    // separators, and the order is part of the check.
    EXPECT_EQ(entries, (QStringList{"&Nouveau", "&Ouvrir", "&Enregistrer", "En&registrer sous...",
                                    "E&xporter l'image...", "&Fermer", "-",
                                    "A&perçu avant impression", "I&mprimer...", "-", "&Quitter"}));
}

// ---------------------------------------------------------------------------
// Toolbar hints: the tooltip is the part before "|", the status line shows
// the part after it, or the whole hint when there is no "|".
struct ToolbarRow {
    // A pointer to member lets the table be built before any window exists; each test applies it
    // to its own main window.
    QToolButton* MainWindow::*button;
    const char* name;
    const char* tooltip;
    const char* status;
    // Whether the button is drawn raised only under the pointer, which Qt calls autoRaise.
    bool flat;
};

// A row with a tooltip and an empty status is what a hint ending in "|" gives, as "Ouvrir|" does.
// Equal texts in both columns are what a hint without a bar gives, and two empty ones what an
// empty hint gives.
const ToolbarRow kToolbarRows[] = {
    {&MainWindow::newFileButton, "newFileButton", "", "", false},
    {&MainWindow::openFileButton, "openFileButton", "Ouvrir", "", false},
    {&MainWindow::saveFileButton, "saveFileButton", "Enregistrer", "", false},
    {&MainWindow::cutButton, "cutButton", "Couper", "", false},
    {&MainWindow::copyButton, "copyButton", "Copier", "", false},
    {&MainWindow::pasteButton, "pasteButton", "Coller", "", false},
    {&MainWindow::barSwapButton, "barSwapButton", "", "", false},
    {&MainWindow::deleteCurvesButton, "deleteCurvesButton", "", "", false},
    {&MainWindow::intersectionButton, "intersectionButton", "Intersection", "Intersection", true},
    {&MainWindow::interceptButton, "interceptButton", "Ordonnée à l'origine", "Ordonnée à l'origine", true},
    {&MainWindow::rootButton, "rootButton", "Racine", "Racine", true},
    {&MainWindow::calculateYButton, "calculateYButton", "Calcul de Y", "Calcul de Y", true},
    {&MainWindow::calculateXButton, "calculateXButton", "Calcul de X", "Calcul de X", true},
    {&MainWindow::maximumButton, "maximumButton", "X maximum", "X maximum", true},
    {&MainWindow::minimumButton, "minimumButton", "X Minimum", "X Minimum", true},
    {&MainWindow::traceButton, "traceButton", "Trace", "Trace", true},
    {&MainWindow::exitButton, "exitButton", "Quitter", "", false},
    {&MainWindow::tangentButton, "tangentButton", "Tangente", "Tangente", false},
};

// Checks the split hints as they arrive on the real buttons; SplitHintTable checks the splitting
// alone.
class ToolbarTable : public ::testing::TestWithParam<ToolbarRow> {};

TEST_P(ToolbarTable, PointingShowsTooltipAndStatusPart)
{
    MainTestWindows windows;
    const ToolbarRow& row = GetParam();
    QToolButton* button = windows.main.*row.button;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->objectName(), QString::fromLatin1(row.name));
    EXPECT_EQ(button->toolTip(), QString::fromUtf8(row.tooltip));
    EXPECT_EQ(button->autoRaise(), row.flat);

    // Many rows expect an empty status. Without some other text first, they would pass even if
    // pointing at the button did nothing.
    windows.main.ShowStatusHint(QStringLiteral("(autre chose)"));
    // The event is sent directly, so neither a shown window nor a real pointer is needed.
    // sendEvent returns after the event has been handled, so the label can be read right away.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(button, &enter);
    EXPECT_EQ(windows.main.statusLabel->text(), QString::fromUtf8(row.status));
}

INSTANTIATE_TEST_SUITE_P(Toolbar, ToolbarTable, ::testing::ValuesIn(kToolbarRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Toolbar, ButtonsStandLeftToRightWithTheExitButtonLast)
{
    MainTestWindows windows;
    MainWindow& main = windows.main;
    // Positions and sizes are read only once the window has been given a size and shown, since Qt
    // may leave layouts unapplied until then.
    main.resize(1000, 400);
    main.show();
    // x() is relative to the parent widget, so the comparison below means left to right only while
    // these controls share one parent.
    const QList<QWidget*> order = {main.newFileButton, main.openFileButton,       main.saveFileButton,       main.cutButton,
                                   main.copyButton,      main.pasteButton,      main.barSwapButton,  main.deleteCurvesButton,
                                   main.intersectionButton, main.interceptButton,  main.rootButton,  main.calculateYButton,
                                   main.calculateXButton, main.maximumButton, main.minimumButton, main.traceButton,
                                   main.settingsPanelCheck, main.exitButton};
    // Each control is compared with its left neighbour, so the 18 controls give 17 comparisons.
    // The test is strict: two controls at the same x fail.
    for (qsizetype i = 1; i < order.size(); ++i)
        EXPECT_LT(order[i - 1]->x(), order[i]->x()) << order[i]->objectName().toStdString();
    EXPECT_EQ(main.toolbarPanel->height(), 30);
    EXPECT_EQ(main.statusPanel->height(), 26);
    EXPECT_EQ(main.coordinatesLabel->width(), 61);
    EXPECT_EQ(main.settingsPanelCheck->text(), QStringLiteral("fenetre de dimensionnement"));
    main.hide();
}

// One hint and the two parts expected from it; no window is needed for these cases.
struct SplitRow {
    const char* hint;
    const char* tooltip;
    const char* status;
};

class SplitHintTable : public ::testing::TestWithParam<SplitRow> {};

TEST_P(SplitHintTable, SplitsAtTheFirstBar)
{
    const SplitRow& row = GetParam();
    // Only the first bar divides: "a|b|c" gives "a" and "b|c". With a bar in first place, as in
    // "|seul", the tooltip is empty, and with none, as in "Racine", both parts are the whole hint.
    const HintParts parts = SplitHint(QString::fromUtf8(row.hint));
    EXPECT_EQ(parts.tooltip, QString::fromUtf8(row.tooltip));
    EXPECT_EQ(parts.status, QString::fromUtf8(row.status));
}

// These cases keep gtest's numbering, because hints that are empty or contain "|" cannot serve as
// test names.
INSTANTIATE_TEST_SUITE_P(Hints, SplitHintTable,
                         ::testing::Values(SplitRow{"Ouvrir|", "Ouvrir", ""}, SplitRow{"Racine", "Racine", "Racine"},
                                           SplitRow{"", "", ""}, SplitRow{"|seul", "", "seul"},
                                           SplitRow{"a|b|c", "a", "b|c"}));

// ---------------------------------------------------------------------------
// Which command each menu item and button runs, seen by what it shows.
struct BindingRow {
    // Object name of a tool button or of a menu item; it also names the test case.
    const char* control;
    ShownDialog::Kind kind;
    const char* text;  // message, or the help file name
};

// Covers commands that open a dialog or the help at once; controls expected to do nothing are
// covered by ControlsWithoutCommand.
class BindingTable : public ::testing::TestWithParam<BindingRow> {};

TEST_P(BindingTable, ControlRunsItsCommand)
{
    MainTestWindows windows;
    RecordingDialogs dialogs;
    // Declared after the recorder it refers to, so it is destroyed first.
    ScopedDialogs scope(dialogs);
    const BindingRow& row = GetParam();
    const QString name = QString::fromLatin1(row.control);
    // Buttons are looked up before menu items. A name that matches neither ends in FAIL, so a
    // mistyped row cannot pass unnoticed.
    if (auto* button = windows.main.findChild<QToolButton*>(name))
        button->click();
    else if (QAction* action = MenuAction(windows.main, row.control))
        action->trigger();
    else
        FAIL() << "no control " << row.control;
    // Exactly one dialog is expected, so a command that goes on to a second one fails too. This
    // has to be an ASSERT, as shown[0] below does not exist when nothing was recorded.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, row.kind);
    EXPECT_EQ(dialogs.shown[0].text, QString::fromUtf8(row.text));
}

// Where a command has both a menu item and a button, both are listed with the same expectation, so
// the two cannot drift apart.
INSTANTIATE_TEST_SUITE_P(
    Commands, BindingTable,
    ::testing::Values(BindingRow{"newFileAction", ShownDialog::Confirm, "Voulez-vous enregistrer ces fonctions"},
                      BindingRow{"newFileButton", ShownDialog::Confirm, "Voulez-vous enregistrer ces fonctions"},
                      BindingRow{"openFileAction", ShownDialog::Open, ""},
                      BindingRow{"openFileButton", ShownDialog::Open, ""},
                      BindingRow{"saveFileAction", ShownDialog::Save, ""},
                      BindingRow{"saveFileButton", ShownDialog::Save, ""},
                      BindingRow{"saveFileAsAction", ShownDialog::Save, ""},
                      BindingRow{"helpContentsAction", ShownDialog::Help, "essaide1.HLP"}),
    [](const auto& info) { return std::string(info.param.control); });

TEST(Help, AsksTheViewerForTheContentsOfTheHelpFile)
{
    MainTestWindows windows;
    RecordingDialogs dialogs;
    ScopedDialogs scope(dialogs);
    windows.main.showHelp();
    // Comparing with a list of one element also checks that the help was asked for only once.
    EXPECT_EQ(dialogs.Texts(ShownDialog::Help), QStringList{"essaide1.HLP"});
    EXPECT_EQ(dialogs.helpCommand, 3);
    EXPECT_EQ(dialogs.helpData, 0);
}

TEST(ControlsWithoutCommand, ShowNothingAndChangeNothing)
{
    MainTestWindows windows;
    RecordingDialogs dialogs;
    ScopedDialogs scope(dialogs);
    MainWindow& main = windows.main;
    // The text serves as a marker: a control that cleared, replaced or pasted over the box's text
    // would be seen in the checks at the end.
    SetBoxText(*main.equationList, QStringLiteral("X"));
    for (QToolButton* button : {main.cutButton, main.copyButton, main.pasteButton, main.interceptButton, main.calculateYButton,
                                main.calculateXButton, main.maximumButton, main.minimumButton})
        button->click();
    // "&Annuler", "Supprimer" and "Mise en page" have commands now (ListUndoTest).
    for (QAction* item : {main.cutAction, main.copyAction, main.pasteAction, main.zoomInAction, main.rootAction,
                          main.intersectionAction})
        item->trigger();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(BoxText(*main.equationList), QStringLiteral("X"));
    // The marker was set as the box's text only, so an entry in the list could only have been
    // added by one of the controls.
    EXPECT_EQ(main.equationList->count(), 0);
}

// ---------------------------------------------------------------------------
// Save, Save As, Close and the clipboard commands need a document.
TEST(UpdateMenuItems, FollowsTheNumberOfDocuments)
{
    MainTestWindows windows;
    MainWindow& main = windows.main;
    // The commands that need a document, given apart as menu actions and as toolbar buttons
    // because isEnabled() belongs to two unrelated Qt classes.
    const QList<QAction*> items = {main.closeDocumentAction, main.saveFileAction, main.saveFileAsAction,
                                   main.cutAction,       main.copyAction,     main.pasteAction};
    const QList<QToolButton*> buttons = {main.saveFileButton, main.cutButton, main.copyButton, main.pasteButton};
    // Checks both lists against one expected state and names the control that differs.
    auto expectEnabled = [&](bool enabled) {
        for (QAction* item : items)
            EXPECT_EQ(item->isEnabled(), enabled) << item->objectName().toStdString();
        for (QToolButton* button : buttons)
            EXPECT_EQ(button->isEnabled(), enabled) << button->objectName().toStdString();
    };

    // MainTestWindows has already put the graph window in the client area, so there is one
    // document to start with.
    main.UpdateMenuItems();
    expectEnabled(true);

    // The preview takes the graph window out of the frame.
    QMdiSubWindow* document = main.clientArea->subWindowList().front();
    // The graph window is taken out of its frame and left without a parent. Otherwise it would be
    // destroyed with the frame, which is deleted further down, since Qt deletes children with
    // their parent.
    document->setWidget(nullptr);
    windows.graph->setParent(nullptr);
    main.UpdateMenuItems();
    // The emptied frame is still in the client area at this point, so a frame without its window
    // must not count as a document.
    expectEnabled(false);
    // Items the document count does not govern stay as they were.
    EXPECT_TRUE(main.newFileAction->isEnabled());
    EXPECT_TRUE(main.openFileButton->isEnabled());

    // removeSubWindow only takes the frame out of the area and does not delete it, so the test has
    // to.
    main.clientArea->removeSubWindow(document);
    delete document;
    // The graph window gets a new frame, which owns it again, and the commands have to come back
    // with it.
    main.clientArea->addSubWindow(windows.graph);
    main.UpdateMenuItems();
    expectEnabled(true);
}

// ---------------------------------------------------------------------------
// The bar swap and its pictures.
QImage Solid(const QColor& colour)
{
    // Size and format match what IconImage returns; QImage's comparison finds images different as
    // soon as either of these differs.
    QImage image(24, 24, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    image.fill(colour);
    return image;
}

QImage IconImage(const QToolButton& button)
{
    // QIcon may shrink a picture to fit 24 by 24 but does not enlarge it, so a picture compared
    // with this result must not be larger than that. Converting the format keeps the comparison
    // down to size and pixels.
    return button.icon().pixmap(24, 24).toImage().convertToFormat(QImage::Format_RGB32);
}

// The current directory belongs to the whole process. This guard puts it back at the end of its
// scope, even when an ASSERT leaves the test early, so later tests are not affected.
class CurrentDirectory {
public:
    // The old path is read in the initialiser, before the body changes the directory.
    explicit CurrentDirectory(const QString& path) : previous_(QDir::currentPath()) { QDir::setCurrent(path); }
    ~CurrentDirectory() { QDir::setCurrent(previous_); }

private:
    QString previous_;
};

TEST(BarSwap, TwoClicksBringBackTheFunctionBarShowingThePictureOfTheCurrentDirectory)
{
    MainTestWindows windows;
    MainWindow& main = windows.main;
    QTemporaryDir folder;
    // Two different plain colours show which of the two files was loaded.
    ASSERT_TRUE(Solid(Qt::red).save(folder.filePath("para.bmp"), "BMP"));
    ASSERT_TRUE(Solid(Qt::green).save(folder.filePath("f(x).bmp"), "BMP"));
    // Declared after the folder, so that the directory is left before the folder is deleted; some
    // systems refuse to delete the current directory. The windows were built before this change,
    // so the pictures expected below can only have been read at the click.
    CurrentDirectory here(folder.path());
    RecordingDialogs dialogs;
    ScopedDialogs scope(dialogs);

    // isHidden() is used because the main window is never shown here: isVisible() would be false
    // for both bars, whichever one is chosen.
    ASSERT_FALSE(main.functionBarPanel->isHidden());
    ASSERT_TRUE(main.parametricBarPanel->isHidden());

    main.barSwapButton->click();
    EXPECT_TRUE(main.functionBarPanel->isHidden());
    EXPECT_FALSE(main.parametricBarPanel->isHidden());
    // The button shows the bar that the next click would bring: f(x) while the parametric bar is
    // up, and para while the function bar is.
    EXPECT_EQ(IconImage(*main.barSwapButton), Solid(Qt::green));

    main.barSwapButton->click();
    EXPECT_FALSE(main.functionBarPanel->isHidden());
    EXPECT_TRUE(main.parametricBarPanel->isHidden());
    EXPECT_EQ(IconImage(*main.barSwapButton), Solid(Qt::red));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST(BarSwap, WithoutPicturesInTheCurrentDirectoryTheProgramsOwnCopiesServe)
{
    MainTestWindows windows;
    MainWindow& main = windows.main;
    // A folder with neither picture in it, so the search in the current directory finds nothing.
    QTemporaryDir emptyFolder;
    CurrentDirectory here(emptyFolder.path());
    RecordingDialogs dialogs;
    ScopedDialogs scope(dialogs);

    main.barSwapButton->click();
    const QImage ownFx = QImage(QStringLiteral(":/pictures/f(x).bmp")).convertToFormat(QImage::Format_RGB32);
    // Checked first, so that a missing resource is reported as such and not as a wrong icon.
    ASSERT_FALSE(ownFx.isNull()) << "the program's own f(x).bmp is missing";
    EXPECT_EQ(IconImage(*main.barSwapButton), ownFx);
    main.barSwapButton->click();
    const QImage ownPara = QImage(QStringLiteral(":/pictures/para.bmp")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(ownPara.isNull()) << "the program's own para.bmp is missing";
    EXPECT_EQ(IconImage(*main.barSwapButton), ownPara);
    // Falling back on the built-in copies is no error, so nothing may be reported to the student.
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST(BarSwap, APictureFoundNowhereIsReportedWithItsName)
{
    QTemporaryDir emptyFolder;
    CurrentDirectory here(emptyFolder.path());
    // Both names go through the same steps; for the first, the expected message ends in
    // "para.bmp".
    for (const char* name : {"para.bmp", "f(x).bmp"}) {
        try {
            // The only folder given to search was never created, and the current directory is
            // empty as well, so the picture cannot turn up by chance.
            LoadBarSwapPicture(QString::fromLatin1(name), {emptyFolder.filePath("nowhere")});
            // Reached only when nothing was thrown. ADD_FAILURE records the failure without
            // leaving the test, so the second name is still tried.
            ADD_FAILURE() << "no error for " << name;
        } catch (const PlatformError& error) {
            // The message is decoded as UTF-8 and compared whole, so the file name has to appear
            // just as it was asked for, without the folder.
            EXPECT_EQ(QString::fromUtf8(error.what()), QStringLiteral("Ne peut ouvrir le fichier %1").arg(name));
        }
    }
}

}  // namespace
