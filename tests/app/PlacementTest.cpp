// Where the floating windows stand at start-up: the settings panel, which
// stays on top of everything, and the tangent window must leave the menus,
// the toolbar and the equation bars free, and a modal window must not open
// under the panel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>

#include "algebra/TwoEquationSystemWindow.h"
#include "app/Startup.h"
#include "app/WindowPlacement.h"
#include "platform/ProcessState.h"
#include "support/RecordingDialogs.h"
#include "tools/TangentWindow.h"
#include "workspace/MainWindow.h"
#include "workspace/SettingsPanel.h"
#include "workspace/Viewport.h"

namespace {

// Checks window placement at two levels. Tables of rectangles feed PanelPlace, BottomLeftPlace and
// BesidePanel with a fixed screen of 1600 by 1000, so the expected numbers can be worked out by
// hand. StartupPlacement then builds the real program, lets queued events run and compares the
// window frames with the bars and the client area on whatever screen the test has.
const QRect kScreen(0, 0, 1600, 1000);

struct PlaceCase {
    const char* name;
    QRect area;
    QSize frame;
    QPoint panel;       // PanelPlace
    QPoint bottomLeft;  // BottomLeftPlace
};

class Places : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(Places, AtTheCornersOfTheAreaAndInsideTheScreen)
{
    const PlaceCase& c = GetParam();
    EXPECT_EQ(PanelPlace(c.area, c.frame, kScreen), c.panel);
    EXPECT_EQ(BottomLeftPlace(c.area, c.frame, kScreen), c.bottomLeft);
}

// FitsInTheArea: right edge 1600 minus width 200 gives x 1400, bottom edge 950 minus height 500
// gives y 450. TallerThanTheArea: a top of 100 would end at 1050, so the panel rises to 1000 - 950
// = 50, while 400 - 950 = -550 is held at 0. AreaPastTheScreenEdge: 1650 - 200 = 1450 is pulled
// back to 1400.
INSTANTIATE_TEST_SUITE_P(
    Cases, Places,
    ::testing::Values(PlaceCase{"FitsInTheArea", QRect(0, 100, 1600, 850), QSize(200, 500), QPoint(1400, 100),
                                QPoint(0, 450)},
                      // Taller than the area: kept on the screen, top first for the panel.
                      PlaceCase{"TallerThanTheArea", QRect(0, 100, 1600, 300), QSize(200, 950), QPoint(1400, 50),
                                QPoint(0, 0)},
                      PlaceCase{"AreaPastTheScreenEdge", QRect(-50, 100, 1700, 850), QSize(200, 300),
                                QPoint(1400, 100), QPoint(0, 650)}),
    [](const auto& info) { return std::string(info.param.name); });

struct BesideCase {
    const char* name;
    QRect frame;
    QRect panel;
    QRect expected;
};

class Beside : public ::testing::TestWithParam<BesideCase> {};

TEST_P(Beside, APanelNeverCoversAModalWindow)
{
    const BesideCase& c = GetParam();
    const QRect moved = BesidePanel(c.frame, c.panel, kScreen);
    EXPECT_EQ(moved, c.expected);
    EXPECT_FALSE(moved.intersects(c.panel));
}

// UnderGoesLeft puts the frame's right edge against the panel: 1400 - 400 = 1000. In
// NoRoomLeftGoesRight the same step gives 200 - 400 = -200, off the screen, so the frame starts
// where the panel ends, 200 + 200 = 400. Touching edges share no pixel and do not count as
// intersecting.
INSTANTIATE_TEST_SUITE_P(
    Cases, Beside,
    ::testing::Values(BesideCase{"ApartStays", QRect(100, 100, 400, 300), QRect(1400, 100, 200, 500),
                                 QRect(100, 100, 400, 300)},
                      BesideCase{"UnderGoesLeft", QRect(1300, 200, 400, 300), QRect(1400, 100, 200, 500),
                                 QRect(1000, 200, 400, 300)},
                      BesideCase{"NoRoomLeftGoesRight", QRect(100, 200, 400, 300), QRect(200, 100, 200, 500),
                                 QRect(400, 200, 400, 300)}),
    [](const auto& info) { return std::string(info.param.name); });

// A child's geometry() is relative to its parent, so the corner is mapped to global coordinates
// before it is compared with a top-level frameGeometry().
QRect OnScreen(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

class StartupPlacement : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareApplication(*qApp);
        app = CreateApplication(StartupOptions{.waitForSplash = false});
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The program is destroyed before the reset, so nothing its destructors write can outlast
        // it into the next test.
        app.reset();
        ResetProcessState();
    }
    std::unique_ptr<Application> app;
    RecordingDialogs dialogs;
    // Built from dialogs, so it must be declared after it. Both exist before SetUp creates the
    // program and outlive the app.reset() in TearDown.
    ScopedDialogs scoped{dialogs};
};

TEST_F(StartupPlacement, PanelAndTangentLeaveTheMenusTheToolbarAndTheBarsFree)
{
    Forms& f = app->forms;
    const QRect panel = f.settingsPanel->frameGeometry();
    const QRect tangent = f.tangent->frameGeometry();
    const QRect area = OnScreen(f.mainWindow->clientArea);
    const QRect screen = f.mainWindow->screen()->availableGeometry();
    const QWidget* bars[] = {f.mainWindow->menuBar(), f.mainWindow->toolbarPanel, f.mainWindow->functionBarPanel};
    for (const QWidget* bar : bars) {
        EXPECT_FALSE(panel.intersects(OnScreen(bar))) << bar->metaObject()->className();
        EXPECT_FALSE(tangent.intersects(OnScreen(bar))) << bar->metaObject()->className();
    }
    EXPECT_TRUE(screen.contains(panel));
    EXPECT_TRUE(screen.contains(tangent));
    // Both sides use QRect's inclusive edges, so equality means flush alignment. It holds only
    // while the frames fit the client area; a taller one would be shifted, as in
    // TallerThanTheArea.
    EXPECT_EQ(panel.right(), area.right());
    EXPECT_EQ(panel.top(), area.top());
    EXPECT_EQ(tangent.left(), area.left());
    EXPECT_EQ(tangent.bottom(), area.bottom());
}

TEST_F(StartupPlacement, AModalWindowOpensBesideThePanel)
{
    Forms& f = app->forms;
    ASSERT_TRUE(f.settingsPanel->isVisible());
    // Shown without its own event loop; Qt centres it over the main window,
    // where the panel stands on a small screen.
    f.twoEquationSystem->show();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(f.twoEquationSystem->frameGeometry().intersects(f.settingsPanel->frameGeometry()))
        << f.twoEquationSystem->frameGeometry().x() << "," << f.twoEquationSystem->frameGeometry().width() << " panel "
        << f.settingsPanel->frameGeometry().x() << " screen " << f.mainWindow->screen()->availableGeometry().width();
    f.twoEquationSystem->hide();
}

}  // namespace
