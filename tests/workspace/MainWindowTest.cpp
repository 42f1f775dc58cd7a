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
    const char* name;
    const char* parent;  // "" for the menu bar
    const char* caption;
    const char* hint;
};

const MenuRow kMenuRows[] = {
    {"File1", "", "&Fichier", "Quitter cette application"},
    {"FileNewItem", "File1", "&Nouveau", "Créer un nouveau fichier"},
    {"FileOpenItem", "File1", "&Ouvrir", "Ouvrir un fichier existant"},
    {"FileSaveItem", "File1", "&Enregistrer", "Enregistrer le fichier en cours"},
    {"FileSaveAsItem", "File1", "En&registrer sous...", "Enregistrer le fichier en cours sous..."},
    {"FileExportItem", "File1", "E&xporter l'image...", "Enregistrer le graphique en image PNG, SVG ou PDF"},
    {"FileCloseItem", "File1", "&Fermer", "Fermer le fichier en cours"},
    {"Aperuavantimpression1", "File1", "A&perçu avant impression", ""},
    {"Imprimer1", "File1", "I&mprimer...", ""},
    {"Imprimerlafentre3", "Imprimer1", "Imprimer le graphique", ""},
    {"Imprimerlegraphiqueaveclescourbes1", "Imprimer1", "Imprimer le graphique avec les éqautions", ""},
    {"Configurationdelimprimante1", "Imprimer1", "Configuration de l'imprimante", ""},
    {"Miseenpage1", "Imprimer1", "Mise en page", ""},
    {"FileExitItem", "File1", "&Quitter", "Quitter l'application"},
    {"Edit1", "", "&Edition", ""},
    {"Annuler1", "Edit1", "&Annuler", ""},
    {"Retablir1", "Edit1", "&Rétablir", ""},
    {"CutItem", "Edit1", "&Couper", "Couper vers le Presse-papiers"},
    {"CopyItem", "Edit1", "Co&pier", "Copier vers le Presse-papiers"},
    {"PasteItem", "Edit1", "C&oller", "Coller depuis le Presse-papiers"},
    {"Supprimer1", "Edit1", "Supprimer", ""},
    {"Window1", "", "Affichage", "Commandes de fenêtres telles que Mosaïque et Cascade"},
    {"Retracer1", "Window1", "Retracer", ""},
    {"Zoomavant1", "Window1", "Zoom avant", ""},
    {"Zoomarrire1", "Window1", "Zoom arrière", ""},
    {"Zoomprcedent1", "Window1", "Zoom précedent", ""},
    {"Zoomfentre1", "Window1", "Zoom F&enêtre", ""},
    {"Centrersur1", "Window1", "Centrer sur...", ""},
    {"ZoomTout1", "Window1", "Zoom &Tout", ""},
    {"Repreorthonorm1", "Window1", "Repère orthonormé", ""},
    {"NumberedTicksItem", "Window1", "Graduations numérotées", "Écrire un nombre à chaque graduation des axes"},
    {"GridItem", "Window1", "Quadrillage", "Tracer un quadrillage aux graduations"},
    {"Attributsdefentrage1", "Window1", "Attributs de fenêtrage", ""},
    {"Solve1", "", "&Solveur Graphique", ""},
    {"Racine1", "Solve1", "&Racine", ""},
    {"ClacX1", "Solve1", "Calcul de X", ""},
    {"calcY1", "Solve1", "Calcul de Y", ""},
    {"ordonelorigine1", "Solve1", "&Ordonée à l'origine", ""},
    {"Xminimun1", "Solve1", "Minimun", ""},
    {"Xmaximum1", "Solve1", "Maximum", ""},
    {"Intersection1", "Solve1", "In&tersection", ""},
    {"Solveur1", "", "Résoudre", ""},
    {"Rsolutiondesystme1", "Solveur1", "Résolution de système", ""},
    {"Systmededeuxquationsdeuxinconnues1", "Rsolutiondesystme1", "Système de deux équations à deux inconnues", ""},
    {"Systmedetroisquationstroisinconnues1", "Rsolutiondesystme1", "Système de trois équations à trois inconnues", ""},
    {"Systmedequatrequationsquatreinconnues1", "Rsolutiondesystme1", "Système de quatre équations à quatre inconnues",
     ""},
    {"Plynomedeseconddegr1", "Solveur1", "Pôlynome de second degré", ""},
    {"Tableaudevaleurs1", "Solveur1", "&Tableau de valeurs", ""},
    {"Nombredriv1", "Solveur1", "Nombre dérivé", ""},
    {"Intgrale1", "Solveur1", "Intégrale", ""},
    {"Conversionnumrique1", "Solveur1", "&Conversion numérique", ""},
    {"Hexadcimaledcimale1", "Conversionnumrique1", "Hexadécimale <=> Décimale", ""},
    {"BinaireDcimale1", "Conversionnumrique1", "Binaire <=> Décimale", ""},
    {"BinaireHexadcimale1", "Conversionnumrique1", "Binaire <=> Hexadécimale", ""},
    {"Zonedecalcul1", "Solveur1", "Zone de calcul", ""},
    {"Help1", "", "&Aide", "Sujets d'aide"},
    {"Rechercher2", "Help1", "Rechercher", ""},
    {"HelpAboutItem", "Help1", "&A propos", ""},
};

// The action of a menu or an item, by its name.
QAction* MenuAction(TMainForm& main, const char* name)
{
    if (auto* menu = main.menuBar()->findChild<QMenu*>(QString::fromLatin1(name)))
        return menu->menuAction();
    for (QAction* action : main.findChildren<QAction*>(QString::fromLatin1(name)))
        if (!action->isSeparator())
            return action;
    return nullptr;
}

// The menu a given action is shown in; the menu bar counts as "".
QString ParentMenuName(TMainForm& main, QAction* action)
{
    if (main.menuBar()->actions().contains(action))
        return QString();
    for (QMenu* menu : main.menuBar()->findChildren<QMenu*>())
        if (menu->actions().contains(action))
            return menu->objectName();
    return QStringLiteral("<nowhere>");
}

class MenuTable : public ::testing::TestWithParam<MenuRow> {};

TEST_P(MenuTable, ItemStandsInItsMenuWithCaptionAndHint)
{
    MainTestWindows windows;
    const MenuRow& row = GetParam();
    QAction* action = MenuAction(windows.main, row.name);
    ASSERT_NE(action, nullptr) << row.name;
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
    if (*row.parent == '\0')
        emit windows.main.menuBar()->hovered(action);  // what the bar sends when an item is highlighted
    else
        action->hover();
    EXPECT_EQ(windows.main.StatusLine->text(), QString::fromUtf8(row.hint));
}

INSTANTIATE_TEST_SUITE_P(MainMenu1, MenuTable, ::testing::ValuesIn(kMenuRows),
                         [](const auto& info) { return std::string(info.param.name); });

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
    for (QAction* action : windows.main.File1->actions())
        if (action->isVisible())
            entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(entries, (QStringList{"&Nouveau", "&Ouvrir", "&Enregistrer", "En&registrer sous...",
                                    "E&xporter l'image...", "&Fermer", "-",
                                    "A&perçu avant impression", "I&mprimer...", "-", "&Quitter"}));
}

// ---------------------------------------------------------------------------
// Toolbar hints: the tooltip is the part before "|", the status line shows
// the part after it, or the whole hint when there is no "|".
struct ToolbarRow {
    QToolButton* TMainForm::*button;
    const char* name;
    const char* tooltip;
    const char* status;
    bool flat;
};

const ToolbarRow kToolbarRows[] = {
    {&TMainForm::SpeedButton4, "SpeedButton4", "", "", false},
    {&TMainForm::OpenBtn, "OpenBtn", "Ouvrir", "", false},
    {&TMainForm::SaveBtn, "SaveBtn", "Enregistrer", "", false},
    {&TMainForm::CutBtn, "CutBtn", "Couper", "", false},
    {&TMainForm::CopyBtn, "CopyBtn", "Copier", "", false},
    {&TMainForm::PasteBtn, "PasteBtn", "Coller", "", false},
    {&TMainForm::SpeedButton1, "SpeedButton1", "", "", false},
    {&TMainForm::SpeedButton2, "SpeedButton2", "", "", false},
    {&TMainForm::SpeedButton6, "SpeedButton6", "Intersection", "Intersection", true},
    {&TMainForm::SpeedButton7, "SpeedButton7", "Ordonnée à l'origine", "Ordonnée à l'origine", true},
    {&TMainForm::SpeedButton8, "SpeedButton8", "Racine", "Racine", true},
    {&TMainForm::SpeedButton9, "SpeedButton9", "Calcul de Y", "Calcul de Y", true},
    {&TMainForm::SpeedButton12, "SpeedButton12", "Calcul de X", "Calcul de X", true},
    {&TMainForm::SpeedButton10, "SpeedButton10", "X maximum", "X maximum", true},
    {&TMainForm::SpeedButton11, "SpeedButton11", "X Minimum", "X Minimum", true},
    {&TMainForm::ExitBtn, "ExitBtn", "Quitter", "", false},
    {&TMainForm::SpeedButton3, "SpeedButton3", "Tangente", "Tangente", false},
};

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

    windows.main.ShowStatusHint(QStringLiteral("(autre chose)"));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(button, &enter);
    EXPECT_EQ(windows.main.StatusLine->text(), QString::fromUtf8(row.status));
}

INSTANTIATE_TEST_SUITE_P(SpeedPanel, ToolbarTable, ::testing::ValuesIn(kToolbarRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpeedPanel, ButtonsStandLeftToRightWithTheExitButtonLast)
{
    MainTestWindows windows;
    TMainForm& main = windows.main;
    main.resize(1000, 400);
    main.show();
    const QList<QWidget*> order = {main.SpeedButton4, main.OpenBtn,       main.SaveBtn,       main.CutBtn,
                                   main.CopyBtn,      main.PasteBtn,      main.SpeedButton1,  main.SpeedButton2,
                                   main.SpeedButton6, main.SpeedButton7,  main.SpeedButton8,  main.SpeedButton9,
                                   main.SpeedButton12, main.SpeedButton10, main.SpeedButton11, main.CheckBox1,
                                   main.ExitBtn};
    for (qsizetype i = 1; i < order.size(); ++i)
        EXPECT_LT(order[i - 1]->x(), order[i]->x()) << order[i]->objectName().toStdString();
    EXPECT_EQ(main.SpeedPanel->height(), 30);
    EXPECT_EQ(main.Panel1->height(), 26);
    EXPECT_EQ(main.Panel2->width(), 61);
    EXPECT_EQ(main.CheckBox1->text(), QStringLiteral("fenetre de dimensionnement"));
    main.hide();
}

struct SplitRow {
    const char* hint;
    const char* tooltip;
    const char* status;
};

class SplitHintTable : public ::testing::TestWithParam<SplitRow> {};

TEST_P(SplitHintTable, SplitsAtTheFirstBar)
{
    const SplitRow& row = GetParam();
    const HintParts parts = SplitHint(QString::fromUtf8(row.hint));
    EXPECT_EQ(parts.tooltip, QString::fromUtf8(row.tooltip));
    EXPECT_EQ(parts.status, QString::fromUtf8(row.status));
}

INSTANTIATE_TEST_SUITE_P(Hints, SplitHintTable,
                         ::testing::Values(SplitRow{"Ouvrir|", "Ouvrir", ""}, SplitRow{"Racine", "Racine", "Racine"},
                                           SplitRow{"", "", ""}, SplitRow{"|seul", "", "seul"},
                                           SplitRow{"a|b|c", "a", "b|c"}));

// ---------------------------------------------------------------------------
// Which command each menu item and button runs, seen by what it shows.
struct BindingRow {
    const char* control;
    ShownDialog::Kind kind;
    const char* text;  // message, or the help file name
};

class BindingTable : public ::testing::TestWithParam<BindingRow> {};

TEST_P(BindingTable, ControlRunsItsCommand)
{
    MainTestWindows windows;
    RecordingDialogs dialogs;
    ScopedDialogs scope(dialogs);
    const BindingRow& row = GetParam();
    const QString name = QString::fromLatin1(row.control);
    if (auto* button = windows.main.findChild<QToolButton*>(name))
        button->click();
    else if (QAction* action = MenuAction(windows.main, row.control))
        action->trigger();
    else
        FAIL() << "no control " << row.control;
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, row.kind);
    EXPECT_EQ(dialogs.shown[0].text, QString::fromUtf8(row.text));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, BindingTable,
    ::testing::Values(BindingRow{"FileNewItem", ShownDialog::Confirm, "Voulez-vous enregistrer ces fonctions"},
                      BindingRow{"SpeedButton4", ShownDialog::Confirm, "Voulez-vous enregistrer ces fonctions"},
                      BindingRow{"FileOpenItem", ShownDialog::Open, ""},
                      BindingRow{"OpenBtn", ShownDialog::Open, ""},
                      BindingRow{"FileSaveItem", ShownDialog::Save, ""},
                      BindingRow{"SaveBtn", ShownDialog::Save, ""},
                      BindingRow{"FileSaveAsItem", ShownDialog::Save, ""},
                      BindingRow{"Rechercher2", ShownDialog::Help, "essaide1.HLP"}),
    [](const auto& info) { return std::string(info.param.control); });

TEST(Help, AsksTheViewerForTheContentsOfTheHelpFile)
{
    MainTestWindows windows;
    RecordingDialogs dialogs;
    ScopedDialogs scope(dialogs);
    windows.main.Rechercher2Click();
    EXPECT_EQ(dialogs.Texts(ShownDialog::Help), QStringList{"essaide1.HLP"});
    EXPECT_EQ(dialogs.helpCommand, 3);
    EXPECT_EQ(dialogs.helpData, 0);
}

TEST(ControlsWithoutCommand, ShowNothingAndChangeNothing)
{
    MainTestWindows windows;
    RecordingDialogs dialogs;
    ScopedDialogs scope(dialogs);
    TMainForm& main = windows.main;
    SetBoxText(*main.Liste_equation, QStringLiteral("X"));
    for (QToolButton* button : {main.CutBtn, main.CopyBtn, main.PasteBtn, main.SpeedButton7, main.SpeedButton9,
                                main.SpeedButton12, main.SpeedButton10, main.SpeedButton11})
        button->click();
    // "&Annuler", "Supprimer" and "Mise en page" have commands now (ListUndoTest).
    for (QAction* item : {main.CutItem, main.CopyItem, main.PasteItem, main.Zoomavant1, main.Racine1,
                          main.Intersection1})
        item->trigger();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(BoxText(*main.Liste_equation), QStringLiteral("X"));
    EXPECT_EQ(main.Liste_equation->count(), 0);
}

// ---------------------------------------------------------------------------
// Save, Save As, Close and the clipboard commands need a document.
TEST(UpdateMenuItems, FollowsTheNumberOfDocuments)
{
    MainTestWindows windows;
    TMainForm& main = windows.main;
    const QList<QAction*> items = {main.FileCloseItem, main.FileSaveItem, main.FileSaveAsItem,
                                   main.CutItem,       main.CopyItem,     main.PasteItem};
    const QList<QToolButton*> buttons = {main.SaveBtn, main.CutBtn, main.CopyBtn, main.PasteBtn};
    auto expectEnabled = [&](bool enabled) {
        for (QAction* item : items)
            EXPECT_EQ(item->isEnabled(), enabled) << item->objectName().toStdString();
        for (QToolButton* button : buttons)
            EXPECT_EQ(button->isEnabled(), enabled) << button->objectName().toStdString();
    };

    main.UpdateMenuItems();
    expectEnabled(true);

    // The preview takes the graph window out of the frame.
    QMdiSubWindow* document = main.ClientArea->subWindowList().front();
    document->setWidget(nullptr);
    windows.graph->setParent(nullptr);
    main.UpdateMenuItems();
    expectEnabled(false);
    // Items the document count does not govern stay as they were.
    EXPECT_TRUE(main.FileNewItem->isEnabled());
    EXPECT_TRUE(main.OpenBtn->isEnabled());

    main.ClientArea->removeSubWindow(document);
    delete document;
    main.ClientArea->addSubWindow(windows.graph);
    main.UpdateMenuItems();
    expectEnabled(true);
}

// ---------------------------------------------------------------------------
// The bar swap and its pictures.
QImage Solid(const QColor& colour)
{
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QImage IconImage(const QToolButton& button)
{
    return button.icon().pixmap(24, 24).toImage().convertToFormat(QImage::Format_RGB32);
}

class CurrentDirectory {
public:
    explicit CurrentDirectory(const QString& path) : previous_(QDir::currentPath()) { QDir::setCurrent(path); }
    ~CurrentDirectory() { QDir::setCurrent(previous_); }

private:
    QString previous_;
};

TEST(BarSwap, TwoClicksBringBackTheFunctionBarShowingThePictureOfTheCurrentDirectory)
{
    MainTestWindows windows;
    TMainForm& main = windows.main;
    QTemporaryDir folder;
    ASSERT_TRUE(Solid(Qt::red).save(folder.filePath("para.bmp"), "BMP"));
    ASSERT_TRUE(Solid(Qt::green).save(folder.filePath("f(x).bmp"), "BMP"));
    CurrentDirectory here(folder.path());
    RecordingDialogs dialogs;
    ScopedDialogs scope(dialogs);

    ASSERT_FALSE(main.Rsolve->isHidden());
    ASSERT_TRUE(main.traceparametrique->isHidden());

    main.SpeedButton1->click();
    EXPECT_TRUE(main.Rsolve->isHidden());
    EXPECT_FALSE(main.traceparametrique->isHidden());
    EXPECT_EQ(IconImage(*main.SpeedButton1), Solid(Qt::green));

    main.SpeedButton1->click();
    EXPECT_FALSE(main.Rsolve->isHidden());
    EXPECT_TRUE(main.traceparametrique->isHidden());
    EXPECT_EQ(IconImage(*main.SpeedButton1), Solid(Qt::red));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST(BarSwap, WithoutPicturesInTheCurrentDirectoryTheProgramsOwnCopiesServe)
{
    MainTestWindows windows;
    TMainForm& main = windows.main;
    QTemporaryDir emptyFolder;
    CurrentDirectory here(emptyFolder.path());
    RecordingDialogs dialogs;
    ScopedDialogs scope(dialogs);

    main.SpeedButton1->click();
    const QImage ownFx = QImage(QStringLiteral(":/pictures/f(x).bmp")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(ownFx.isNull()) << "the program's own f(x).bmp is missing";
    EXPECT_EQ(IconImage(*main.SpeedButton1), ownFx);
    main.SpeedButton1->click();
    const QImage ownPara = QImage(QStringLiteral(":/pictures/para.bmp")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(ownPara.isNull()) << "the program's own para.bmp is missing";
    EXPECT_EQ(IconImage(*main.SpeedButton1), ownPara);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST(BarSwap, APictureFoundNowhereIsReportedWithItsName)
{
    QTemporaryDir emptyFolder;
    CurrentDirectory here(emptyFolder.path());
    for (const char* name : {"para.bmp", "f(x).bmp"}) {
        try {
            LoadBarSwapPicture(QString::fromLatin1(name), {emptyFolder.filePath("nowhere")});
            ADD_FAILURE() << "no error for " << name;
        } catch (const PlatformError& error) {
            EXPECT_EQ(QString::fromUtf8(error.what()), QStringLiteral("Ne peut ouvrir le fichier %1").arg(name));
        }
    }
}

}  // namespace
