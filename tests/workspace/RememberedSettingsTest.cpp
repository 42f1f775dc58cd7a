// What the program remembers from one run to the next: the recent equation
// files in "&Fichier", the main window's place and state, the settings
// panel's position and the display choices of "Affichage". Each test starts
// from empty settings in the test run's own folder (QtTestMain), which the
// next "run" then reads.
#include <gtest/gtest.h>

#include <QAction>
#include <QDockWidget>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include "MainTestWindows.h"
#include "app/Startup.h"
#include "support/RecordingDialogs.h"
#include "workspace/CurveLists.h"
#include "workspace/SettingsPanel.h"
#include "workspace/Preferences.h"
#include "workspace/Viewport.h"

namespace {

class CurrentDirectory {
public:
    CurrentDirectory() : previous_(QDir::currentPath()) {}
    ~CurrentDirectory() { QDir::setCurrent(previous_); }

private:
    QString previous_;
};

class Remembered : public ::testing::Test {
protected:
    CurrentDirectory keepDirectory;
    QTemporaryDir folder;
    RecordingDialogs dialogs;
    ScopedDialogs scope{dialogs};

    Remembered() { QSettings().clear(); }
    ~Remembered() override { QSettings().clear(); }

    QString File(const QString& name, const QByteArray& bytes = "X\r\n")
    {
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }

    // The visible recent-file items of "&Fichier", as the student reads them.
    static QStringList RecentCaptions(MainWindow& main)
    {
        QStringList captions;
        for (QAction* item : main.recentFileActions)
            if (item->isVisible())
                captions << item->text();
        return captions;
    }
};

TEST_F(Remembered, TheLastFourFilesOpenedOrSavedAreListedAcrossARestart)
{
    const QStringList names{"a.CBX", "b.CBX", "c.CBX", "d.CBX", "e & f.CBX"};
    {
        MainTestWindows windows;
        EXPECT_TRUE(RecentCaptions(windows.main).isEmpty());
        EXPECT_FALSE(windows.main.recentFilesSeparator->isVisible());
        for (const QString& name : names.mid(0, 4)) {
            dialogs.openAnswers.push_back(File(name));
            windows.main.openFileAction->trigger();
        }
        // A save counts as well, and an old name comes back to the top.
        dialogs.saveAnswers.push_back(folder.filePath(names[4]));
        windows.main.saveFileAsAction->trigger();
        dialogs.openAnswers.push_back(folder.filePath("b.CBX"));
        windows.main.openFileAction->trigger();
    }
    MainTestWindows restarted{41, 31, true};
    const auto path = [&](const char* name) { return QDir::toNativeSeparators(folder.filePath(name)); };
    EXPECT_EQ(RecentCaptions(restarted.main),
              (QStringList{"&1 " + path("b.CBX"), "&2 " + QString(path("e & f.CBX")).replace("&", "&&"),
                           "&3 " + path("d.CBX"), "&4 " + path("c.CBX")}));
    // Listed in "&Fichier", above "&Quitter".
    const QList<QAction*> items = restarted.main.fileMenu->actions();
    EXPECT_LT(items.indexOf(restarted.main.recentFileActions[3]), items.indexOf(restarted.main.exitAction));
    EXPECT_GT(items.indexOf(restarted.main.recentFileActions[0]), items.indexOf(restarted.main.printSeparator));
}

TEST_F(Remembered, ChoosingARecentFileOpensItAndAMissingOneLeavesTheListWithAMessage)
{
    MainTestWindows windows;
    MainWindow& main = windows.main;
    const QString kept = File("garde.CBX", "X\r\n-X\r\n");
    const QString gone = File("parti.CBX");
    for (const QString& name : {kept, gone}) {
        dialogs.openAnswers.push_back(name);
        main.openFileAction->trigger();
    }
    ASSERT_TRUE(QFile::remove(gone));

    // Over a changed list it asks first, as Open does.
    SetBoxText(*main.equationList, QStringLiteral("x*x"));
    char key = 13;
    main.onEquationListKeyPress(key);
    dialogs.confirmAnswers.push_back(DialogAnswer::Cancel);
    main.recentFileActions[1]->trigger();
    EXPECT_EQ(Items(*main.equationList), (QStringList{"X", "X*X"}));

    dialogs.confirmAnswers.push_back(DialogAnswer::No);
    main.recentFileActions[1]->trigger();
    EXPECT_EQ(Items(*main.equationList), (QStringList{"X", "-X"}));
    EXPECT_EQ(dialogs.Texts(ShownDialog::Confirm).size(), 2);

    // garde.CBX is now first; parti.CBX, second, no longer exists.
    const QStringList before = dialogs.Texts(ShownDialog::Warning);
    main.recentFileActions[1]->trigger();
    EXPECT_EQ(dialogs.Texts(ShownDialog::Warning).mid(before.size()),
              QStringList{QStringLiteral("Le fichier %1 n'existe plus : il est retiré de la liste des fichiers récents.")
                              .arg(QDir::toNativeSeparators(gone))});
    EXPECT_EQ(RecentFiles(), QStringList{kept});
    EXPECT_FALSE(main.recentFileActions[1]->isVisible());
    EXPECT_EQ(Items(*main.equationList), (QStringList{"X", "-X"}));
}

// The whole program, closed and started again.
TEST_F(Remembered, WindowPlacesAndDisplayChoicesComeBackAtTheNextRun)
{
    PrepareApplication(*qApp);
    const auto addChoice = [](MainWindow& main) {
        QAction* choice = main.viewMenu->addAction(QStringLiteral("Essai"));
        choice->setCheckable(true);
        RememberChoice(*choice, QStringLiteral("EssaiChoix"));
        return choice;
    };
    QRect placed;
    QPoint panelAt;
    {
        std::unique_ptr<Application> app = CreateApplication(StartupOptions{.waitForSplash = false});
        MainWindow& main = *app->forms.mainWindow;
        EXPECT_TRUE(main.isMaximized());  // a first run starts maximised
        addChoice(main)->trigger();
        main.showNormal();
        main.setGeometry(40, 50, 640, 480);
        placed = main.geometry();
        app->forms.settingsPanel->move(300, 200);
        panelAt = app->forms.settingsPanel->pos();
        // The "Objets" list docked on the other side, then put away.
        EXPECT_TRUE(main.objectsDock->isVisible()) << "shown at first start";
        main.addDockWidget(Qt::RightDockWidgetArea, main.objectsDock);
        main.objectsPanelAction->trigger();
        EXPECT_FALSE(main.objectsDock->isVisible());
        ASSERT_TRUE(main.close());
    }
    {
        std::unique_ptr<Application> app = CreateApplication(StartupOptions{.waitForSplash = false});
        MainWindow& main = *app->forms.mainWindow;
        EXPECT_FALSE(main.isMaximized());
        EXPECT_EQ(main.geometry(), placed);
        EXPECT_EQ(app->forms.settingsPanel->pos(), panelAt);
        QAction* choice = addChoice(main);
        EXPECT_TRUE(choice->isChecked());
        choice->trigger();
        EXPECT_FALSE(main.objectsDock->isVisible());
        EXPECT_FALSE(main.objectsPanelAction->isChecked());
        EXPECT_EQ(main.dockWidgetArea(main.objectsDock), Qt::RightDockWidgetArea);
        main.objectsPanelAction->trigger();
        EXPECT_TRUE(main.objectsDock->isVisible());
        main.showMaximized();
        ASSERT_TRUE(main.close());
    }
    std::unique_ptr<Application> app = CreateApplication(StartupOptions{.waitForSplash = false});
    EXPECT_TRUE(app->forms.mainWindow->isMaximized());
    EXPECT_FALSE(addChoice(*app->forms.mainWindow)->isChecked());
}

// A settings file written by an earlier version holds the grid and the
// numbered ticks under the keys it has always used; renaming the menu items in
// the code must not lose them.
TEST_F(Remembered, DisplayChoicesWrittenUnderTheLongStandingKeysComeBack)
{
    PrepareApplication(*qApp);
    {
        QSettings settings;
        settings.setValue(QStringLiteral("Affichage/NumberedTicksItem"), true);
        settings.setValue(QStringLiteral("Affichage/GridItem"), true);
    }
    {
        std::unique_ptr<Application> app = CreateApplication(StartupOptions{.waitForSplash = false});
        MainWindow& main = *app->forms.mainWindow;
        EXPECT_TRUE(main.numberedTicksAction->isChecked());
        EXPECT_TRUE(main.gridAction->isChecked());
        EXPECT_TRUE(AxisDecorations.NumberedTicks);
        EXPECT_TRUE(AxisDecorations.Grid);
        // Turning the grid off is written back under the same key.
        main.gridAction->trigger();
        ASSERT_TRUE(main.close());
    }
    EXPECT_FALSE(QSettings().value(QStringLiteral("Affichage/GridItem")).toBool());
    EXPECT_TRUE(QSettings().value(QStringLiteral("Affichage/NumberedTicksItem")).toBool());
    const QStringList keys = QSettings().allKeys();
    EXPECT_FALSE(keys.contains(QStringLiteral("Affichage/gridAction")));
    EXPECT_FALSE(keys.contains(QStringLiteral("Affichage/numberedTicksAction")));
}

}  // namespace

