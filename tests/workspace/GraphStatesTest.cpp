// The graph window's states in the whole program as start-up builds it: a
// document of the frame (maximised, normal, minimised) or the full-screen
// preview, and the commands and keys that move it between them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "app/Startup.h"
#include "support/RecordingDialogs.h"
#include "workspace/MainWindow.h"
#include "workspace/SettingsPanel.h"
#include "workspace/Preview.h"
#include "workspace/Viewport.h"
#include "workspace/GraphWindow.h"

namespace {

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

const char* Name(GraphWindowState state)
{
    switch (state) {
    case GraphWindowState::ChildMaximised: return "child maximised";
    case GraphWindowState::ChildNormal: return "child normal";
    case GraphWindowState::ChildMinimised: return "child minimised";
    case GraphWindowState::Preview: return "preview";
    }
    return "?";
}

class GraphStates : public ::testing::Test {
public:
    void SetUp() override
    {
        PrepareApplication(*qApp);
        app = CreateApplication(StartupOptions{.waitForSplash = false});
        Settle();
    }
    void TearDown() override { app.reset(); }

    Forms& forms() { return app->forms; }
    MainWindow& main() { return *app->forms.mainWindow; }
    GraphWindow& graph() { return *app->forms.graph; }
    SettingsPanel& panel() { return *app->forms.settingsPanel; }
    QMdiSubWindow* document() { return graph().Document(); }
    GraphWindowState State() { return CurrentGraphWindowState(graph()); }

    void Escape()
    {
        char key = 27;
        graph().onKeyPress(key);
        Settle();
    }
    void Preview()
    {
        main().showPreviewFromPopup();
        Settle();
    }
    void CloseItem()
    {
        main().closeDocumentAction->setEnabled(true);
        main().closeDocumentAction->trigger();
        Settle();
    }
    // The frame's own close box.
    void CloseBox()
    {
        document()->close();
        Settle();
    }

    // Escape as the student presses it, to the widget that has the focus.
    void EscapeKey()
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key_Escape);
        Settle();
    }

    // The graph window is a document of the frame again, in the given state
    // (normal size unless said), the main window maximised and the settings
    // panel shown.
    void ExpectBackInTheFrame(GraphWindowState expected = GraphWindowState::ChildNormal)
    {
        EXPECT_EQ(State(), expected) << Name(State());
        EXPECT_EQ(graph().parentWidget(), document());
        EXPECT_TRUE(document()->isVisible());
        EXPECT_TRUE(main().isMaximized());
        EXPECT_TRUE(panel().isVisible());
        EXPECT_TRUE(main().saveFileAction->isEnabled());
    }

    std::unique_ptr<Application> app;
    RecordingDialogs dialogs;
    ScopedDialogs scoped{dialogs};
};

TEST_F(GraphStates, StartsMaximisedInTheFrame)
{
    EXPECT_EQ(State(), GraphWindowState::ChildMaximised) << Name(State());
    EXPECT_TRUE(graph().MinimiseAllowed());
    ASSERT_NE(document(), nullptr);
    EXPECT_EQ(document()->widget(), &graph());
}

// Right after start-up Escape restores the window inside the frame; with
// the focus back on it a second Escape minimises it.
TEST_F(GraphStates, EscapeTwiceFromStartup)
{
    panel().hide();
    Escape();
    ExpectBackInTheFrame();
    Escape();
    EXPECT_EQ(State(), GraphWindowState::ChildMinimised) << Name(State());
    EXPECT_TRUE(dialogs.shown.empty());
}

// Closing minimises, from either size; "&Fermer la fenêtre" from maximised
// restores instead.
void ExpectClosingMinimises(GraphStates& t)
{
    struct Case {
        const char* name;
        bool maximisedFirst;
        std::function<void(GraphStates&)> close;
    };
    const Case cases[] = {
        {"Fermer from maximised", true, [](GraphStates& t) { t.CloseItem(); }},
        {"close box from maximised", true, [](GraphStates& t) { t.CloseBox(); }},
        {"Fermer from normal", false, [](GraphStates& t) { t.CloseItem(); }},
        {"close box from normal", false, [](GraphStates& t) { t.CloseBox(); }},
        {"Fermer la fenetre from normal", false, [](GraphStates& t) { t.main().closeWindowAction->trigger(); }},
        {"Escape from normal", false, [](GraphStates& t) { t.Escape(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.maximisedFirst)
            t.document()->showMaximized();
        else
            t.document()->showNormal();
        Settle();
        c.close(t);
        EXPECT_EQ(t.State(), GraphWindowState::ChildMinimised) << Name(t.State());
        EXPECT_EQ(t.document()->widget(), &t.graph()) << "never destroyed";
        // Restoring through the frame brings it back.
        t.document()->showNormal();
        Settle();
        EXPECT_EQ(t.State(), GraphWindowState::ChildNormal) << Name(t.State());
    }
}

TEST_F(GraphStates, ClosingBeforeThePreviewMinimises)
{
    ExpectClosingMinimises(*this);
}

// The preview from each state, and the way back.
class PreviewFrom : public GraphStates, public ::testing::WithParamInterface<GraphWindowState> {};

TEST_P(PreviewFrom, EntersAndLeaves)
{
    switch (GetParam()) {
    case GraphWindowState::ChildMaximised: break;
    case GraphWindowState::ChildNormal: document()->showNormal(); break;
    case GraphWindowState::ChildMinimised: document()->showMinimized(); break;
    case GraphWindowState::Preview: Preview(); break;
    }
    Settle();
    ASSERT_EQ(State(), GetParam()) << Name(State());
    ASSERT_EQ(panel().isVisible(), GetParam() != GraphWindowState::Preview);
    // A second preview goes back to the state before the first: maximised.
    const GraphWindowState before =
        GetParam() == GraphWindowState::Preview ? GraphWindowState::ChildMaximised : GetParam();

    Preview();
    EXPECT_EQ(State(), GraphWindowState::Preview) << Name(State());
    EXPECT_TRUE(graph().isWindow());
    EXPECT_TRUE(graph().isVisible());
    EXPECT_TRUE(graph().windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(main().isMinimized());
    EXPECT_FALSE(panel().isVisible());
    EXPECT_FALSE(graph().MinimiseAllowed());
    // It fills the screen, and the resize drew the graph at that size.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(graph().geometry(), screen);
    EXPECT_EQ(graph().Image.Width(), screen.width());
    EXPECT_EQ(graph().Image.Height(), screen.height());
    EXPECT_EQ(graph().Image.Pixel(Viewport.AxisColumn, 0), 0x000000u) << "the y axis drawn";
    // The frame counts no document.
    for (QAction* item : {main().closeDocumentAction, main().saveFileAction, main().saveFileAsAction, main().cutAction,
                          main().copyAction, main().pasteAction})
        EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    for (QToolButton* button : {main().saveFileButton, main().cutButton, main().copyButton, main().pasteButton})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();

    Escape();
    ExpectBackInTheFrame(before);
    EXPECT_TRUE(document()->windowFlags().testFlag(Qt::WindowCloseButtonHint)) << "the close box is back";
    EXPECT_TRUE(graph().MinimiseAllowed());
    EXPECT_TRUE(dialogs.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(States, PreviewFrom,
                         ::testing::Values(GraphWindowState::ChildMaximised, GraphWindowState::ChildNormal,
                                           GraphWindowState::ChildMinimised, GraphWindowState::Preview),
                         [](const auto& info) {
                             std::string name = Name(info.param);
                             std::erase(name, ' ');
                             return name;
                         });

// Once back from the preview, the graph window closes as it did before it:
// the preview leaves no trace on the frame.
TEST_F(GraphStates, AfterThePreviewClosingMinimisesAsBefore)
{
    Preview();
    main().closeWindowAction->trigger();
    Settle();
    ExpectBackInTheFrame(GraphWindowState::ChildMaximised);
    ExpectClosingMinimises(*this);
}

// The preview opened from the "&Fichier" menu or the settings panel's screen
// button, left with the Escape key: the document comes back in the state,
// at the place and with the title-bar buttons it had, and they work.
TEST_F(GraphStates, LeavingThePreviewGivesTheDocumentBackAsItWas)
{
    const QRect normalPlace(24, 16, 320, 240);
    struct Case {
        const char* name;
        GraphWindowState state;
        std::function<void(GraphStates&)> enter;
    };
    const Case cases[] = {
        {"maximised, from the menu", GraphWindowState::ChildMaximised,
         [](GraphStates& t) { t.main().previewAction->trigger(); }},
        {"normal, from the panel", GraphWindowState::ChildNormal,
         [](GraphStates& t) { QTest::mouseClick(t.panel().previewButton, Qt::LeftButton); }},
        {"minimised, from the menu", GraphWindowState::ChildMinimised,
         [](GraphStates& t) { t.main().previewAction->trigger(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        document()->showNormal();
        Settle();
        document()->setGeometry(normalPlace);
        if (c.state == GraphWindowState::ChildMaximised)
            document()->showMaximized();
        else if (c.state == GraphWindowState::ChildMinimised)
            document()->showMinimized();
        Settle();
        ASSERT_EQ(State(), c.state) << Name(State());
        ASSERT_TRUE(panel().isVisible());
        const QRect place = document()->geometry();
        const Qt::WindowFlags flags = document()->windowFlags();
        const QSize graphSize = graph().size();
        ASSERT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));

        c.enter(*this);
        Settle();
        ASSERT_EQ(State(), GraphWindowState::Preview) << Name(State());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&graph()));
        EscapeKey();
        if (HasFatalFailure())
            return;

        ExpectBackInTheFrame(c.state);
        EXPECT_EQ(document()->isMaximized(), c.state == GraphWindowState::ChildMaximised);
        EXPECT_EQ(document()->windowFlags(), flags);
        EXPECT_EQ(document()->geometry(), place);
        if (c.state != GraphWindowState::ChildMinimised) {
            EXPECT_EQ(graph().size(), graphSize);
            EXPECT_EQ(graph().Image.Width(), graphSize.width());
            EXPECT_EQ(graph().Image.Height(), graphSize.height());
        }

        // Its normal place is the one it had before the preview.
        if (c.state == GraphWindowState::ChildMaximised)
            main().closeWindowAction->trigger();
        else
            document()->showNormal();
        Settle();
        EXPECT_EQ(State(), GraphWindowState::ChildNormal) << Name(State());
        EXPECT_EQ(document()->geometry(), normalPlace);

        // A double click on the title bar maximises it again. (A frame given
        // back by showNormal() from minimised takes no double click on the
        // offscreen platform; the student's way back, the window list, was
        // checked on a real display.)
        if (c.state == GraphWindowState::ChildMinimised)
            continue;
        const int titleHeight = document()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, document());
        const QPoint title(document()->width() / 2, titleHeight / 2);
        // The frame learns which part of its title the pointer is over from
        // a move: the pointer comes from inside the document each time.
        QTest::mouseMove(document(), document()->rect().center());
        QTest::mouseMove(document(), title);
        QTest::mouseDClick(document(), Qt::LeftButton, Qt::NoModifier, title);
        Settle();
        EXPECT_TRUE(document()->isMaximized());
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

// The preview hides the panel even when the check box had already hidden
// it, and leaving shows it without touching the box.
TEST_F(GraphStates, PanelShownAfterThePreviewWhateverTheCheckBox)
{
    main().settingsPanelCheck->setChecked(false);
    Settle();
    ASSERT_FALSE(panel().isVisible());
    Preview();
    EXPECT_FALSE(panel().isVisible());
    Escape();
    EXPECT_TRUE(panel().isVisible());
    EXPECT_FALSE(main().settingsPanelCheck->isChecked());
}

// Every way in and out: the menu, the popup, the panel's screen button and
// the keys the window system delivers.
TEST_F(GraphStates, CommandsAndKeysReachThePreview)
{
    struct Way {
        const char* name;
        std::function<void(GraphStates&)> enter;
        std::function<void(GraphStates&)> leave;
    };
    const auto escapeKey = [](GraphStates& t) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
        QCoreApplication::sendEvent(&t.graph(), &press);
        Settle();
    };
    const Way ways[] = {
        {"main menu", [](GraphStates& t) { t.main().previewAction->trigger(); },
         [](GraphStates& t) { t.main().closeWindowAction->trigger(); }},
        {"popup", [](GraphStates& t) { t.main().popupPreviewAction->trigger(); }, escapeKey},
        {"panel", [](GraphStates& t) { t.panel().previewButton->click(); }, escapeKey},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        way.enter(*this);
        Settle();
        EXPECT_EQ(State(), GraphWindowState::Preview) << Name(State());
        way.leave(*this);
        Settle();
        // Start-up leaves it maximised, and so does each way back.
        ExpectBackInTheFrame(GraphWindowState::ChildMaximised);
    }
}

TEST_F(GraphStates, OtherKeysDoNothing)
{
    for (char key : {'a', 'Q', ' ', '\r', '\b', char(26), char(28)}) {
        char typed = key;
        graph().onKeyPress(typed);
        Settle();
        EXPECT_EQ(State(), GraphWindowState::ChildMaximised) << int(key);
    }
}

// Minimised, a resize leaves the image alone; restoring redraws it.
TEST_F(GraphStates, RestoringRedrawsResizingWhileMinimisedDoesNot)
{
    document()->showNormal();
    Settle();
    document()->showMinimized();
    Settle();
    // A mark the next redraw would clear.
    graph().Image.SetPenColor(0x0000FF);
    graph().Image.MoveTo(1, 1);
    graph().Image.LineTo(3, 1);
    ASSERT_EQ(graph().Image.Pixel(1, 1), 0x0000FFu);
    graph().resize(graph().width() + 7, graph().height() + 5);
    Settle();
    EXPECT_EQ(graph().Image.Pixel(1, 1), 0x0000FFu);

    document()->showNormal();
    Settle();
    EXPECT_EQ(State(), GraphWindowState::ChildNormal);
    EXPECT_EQ(graph().Image.Pixel(1, 1), 0xFFFFFFu);
    EXPECT_EQ(graph().Image.Width(), graph().width());
}

TEST_F(GraphStates, PopupMenuOfTheGraphWindow)
{
    const QMenu* popup = main().graphPopupMenu;
    ASSERT_NE(popup, nullptr);
    struct Row {
        const char* name;
        const char* caption;  // "-" for a separator
    };
    const Row top[] = {
        {"windowPropertiesAction", "&Changer les propriètés de la fenêtre "},
        {"popupPreviewSeparator", "-"},
        {"popupPreviewAction", "Aperçu avant impression"},
        {"popupPrintMenu", "&Imprimer..."},
        {"popupCloseSeparator", "-"},
        {"closeWindowAction", "&Fermer la fenêtre"},
        // The graphical solver's marks are cleared from here.
        {"clearMarksAction", "Effacer les repères"},
    };
    const Row sub[] = {
        {"popupPrintAction", "Imprimer la fenêtre "},
        {"popupPrinterSetupAction", "Configurer l'imprimante"},
    };
    auto check = [](const QList<QAction*>& actions, const auto& rows) {
        ASSERT_EQ(actions.size(), qsizetype(std::size(rows)));
        for (qsizetype i = 0; i < actions.size(); ++i) {
            EXPECT_EQ(actions[i]->objectName(), QString::fromLatin1(rows[i].name));
            if (QString::fromUtf8(rows[i].caption) == QStringLiteral("-"))
                EXPECT_TRUE(actions[i]->isSeparator()) << rows[i].name;
            else
                EXPECT_EQ(actions[i]->text(), QString::fromUtf8(rows[i].caption));
        }
    };
    check(popup->actions(), top);
    check(main().popupPrintMenu->actions(), sub);

    // The items without a command do nothing.
    for (QAction* idle : {main().windowPropertiesAction, main().popupPrinterSetupAction})
        idle->trigger();
    Settle();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(State(), GraphWindowState::ChildMaximised);

    // The right mouse button on the graph window opens it.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), graph().mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(&graph(), &click);
    EXPECT_TRUE(main().graphPopupMenu->isVisible());
    main().graphPopupMenu->hide();
}

}  // namespace
