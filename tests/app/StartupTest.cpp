// The whole program as start-up builds it: the state a student finds, the
// windows each command opens, the splash and the about box.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>

#include "algebra/QuadraticStudyWindow.h"
#include "algebra/HexDecimalWindow.h"
#include "algebra/TwoEquationSystemWindow.h"
#include "algebra/BinaryDecimalWindow.h"
#include "algebra/BinaryHexWindow.h"
#include "algebra/ThreeEquationSystemWindow.h"
#include "algebra/FourEquationSystemWindow.h"
#include "algebra/CalculationZoneWindow.h"
#include "app/Startup.h"
#include "support/RecordingDialogs.h"
#include "tools/RootWindow.h"
#include "tools/IntegralWindow.h"
#include "tools/IntersectionWindow.h"
#include "tools/DerivativeWindow.h"
#include "tools/TableOfValuesWindow.h"
#include "tools/TangentWindow.h"
#include "workspace/CurveEvaluator.h"
#include "workspace/CurveLists.h"
#include "workspace/MainWindow.h"
#include "workspace/SettingsPanel.h"
#include "workspace/Viewport.h"
#include "workspace/ParametricEvaluator.h"
#include "workspace/GraphWindow.h"
#include "workspace/SplashWindow.h"
#include "workspace/DeletionDialog.h"
#include "workspace/AboutDialog.h"

namespace {

// Builds the whole program without its splash wait and inspects what start-up leaves: which
// windows exist and show, the frame's menu and lists, the drawn axes pixel by pixel and the view
// values. The Startup fixture creates a fresh Application for each test, and ToolCommands reuses
// it to run each command in its table. Modal windows block their caller, so those tests queue a
// timer first and let it act from inside the modal loop. The splash, about box and deletion dialog
// are also tested alone, without CreateApplication.
void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

class Startup : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareApplication(*qApp);
        app = CreateApplication(StartupOptions{.waitForSplash = false});
        Settle();
    }
    void TearDown() override { app.reset(); }

    std::unique_ptr<Application> app;
    Forms& forms() { return app->forms; }
    MainWindow& main() { return *app->forms.mainWindow; }
};

TEST_F(Startup, EveryWindowExistsOnceAndTheSecondBinaryHexWindowIsTheOneKept)
{
    const Forms& f = forms();
    const QList<const void*> windows = {f.mainWindow, f.about, f.splash, f.intersection, f.root, f.deletion,
                                        f.graph,    f.binaryHex,    f.settingsPanel, f.quadraticStudy,   f.tableOfValues, f.derivative,
                                        f.integral, f.curveEvaluator, f.hexDecimal,           f.threeEquationSystem,     f.binaryDecimal,     f.twoEquationSystem,
                                        f.fourEquationSystem,     f.parametricEvaluator, f.calculationZone, f.tangent};
    for (qsizetype i = 0; i < windows.size(); ++i)
        EXPECT_NE(windows[i], nullptr) << "window " << i;
    ASSERT_NE(app->firstBinaryHex, nullptr);
    EXPECT_NE(static_cast<QWidget*>(f.binaryHex), app->firstBinaryHex);
    EXPECT_FALSE(app->firstBinaryHex->isVisible());
}

TEST_F(Startup, TheStudentFindsTheFunctionBarAnEmptyBoxAndAnEmptyStatusLine)
{
    MainWindow& m = main();
    // A maximised document adds its name to the frame's title, as the old
    // multiple-document frames did: "Courbix 1.0 - [Graphique]".
    EXPECT_TRUE(m.windowTitle().startsWith(QStringLiteral("Courbix 1.0"))) << m.windowTitle().toStdString();
    EXPECT_TRUE(m.isVisible());
    EXPECT_TRUE(m.isMaximized() || m.geometry().size() == m.screen()->availableGeometry().size());
    EXPECT_TRUE(m.functionBarPanel->isVisible());
    EXPECT_FALSE(m.parametricBarPanel->isVisible());
    EXPECT_EQ(BoxText(*m.equationList), QString());
    EXPECT_EQ(m.equationList->count(), 0);
    EXPECT_EQ(m.xList->count(), 0);
    EXPECT_EQ(m.statusLabel->text(), QString());
    EXPECT_TRUE(m.settingsPanelCheck->isChecked());
    EXPECT_FALSE(EquationFiles.HasFileName);
}

TEST_F(Startup, OnlyTheMainGraphPanelAndTangentWindowsAreVisible)
{
    const Forms& f = forms();
    EXPECT_TRUE(f.graph->isVisible());
    EXPECT_TRUE(f.settingsPanel->isVisible());
    EXPECT_TRUE(f.tangent->isVisible());
    // These eighteen windows, the three above and the main window make up the list of twenty-two
    // in the existence test; a new window belongs in both.
    const QList<QWidget*> hidden = {f.about, f.splash, f.intersection, f.root,  f.deletion,
                                    f.binaryHex,    f.quadraticStudy,       f.tableOfValues,      f.derivative,  f.integral,
                                    f.curveEvaluator,    f.hexDecimal,         f.threeEquationSystem,         f.binaryDecimal,     f.twoEquationSystem,
                                    f.fourEquationSystem,      f.parametricEvaluator, f.calculationZone};
    for (QWidget* window : hidden)
        EXPECT_FALSE(window->isVisible()) << window->metaObject()->className();
}

TEST_F(Startup, TheGraphWindowIsTheOneDocumentOfTheFrameAndTheMenuFollows)
{
    MainWindow& m = main();
    const QList<QMdiSubWindow*> documents = m.clientArea->subWindowList();
    ASSERT_EQ(documents.size(), 1);
    EXPECT_EQ(documents[0]->widget(), static_cast<QWidget*>(forms().graph));
    EXPECT_EQ(forms().graph->windowTitle(), QStringLiteral("Graphique"));
    EXPECT_TRUE(m.saveFileAction->isEnabled());
    EXPECT_TRUE(m.saveFileButton->isEnabled());

    // "Affichage" lists the documents when it opens.
    emit m.viewMenu->aboutToShow();
    EXPECT_EQ(m.viewMenu->actions().last()->text(), QStringLiteral("&1 Graphique"));
    // The second opening must replace the document entries of the first. If they were appended
    // instead, the count below would exceed 16 + 1 + 1 = 18.
    emit m.viewMenu->aboutToShow();
    // Sixteen items (with "Trace", "Graduations numérotées", "Quadrillage",
    // "Légende", "Tracé lissé" and "Objets"), the separator, one document.
    EXPECT_EQ(m.viewMenu->actions().size(), 18);
}

// The rounding has to match that of the drawing, since a tie decided otherwise would shift a line
// by one pixel: 40.5 becomes 40, and 41.5 becomes 42.
long double Nearest(long double value)
{
    return std::nearbyint(value);  // the default rounding: ties to even
}

TEST_F(Startup, TheGraphShowsBothAxesWithTicksFromMinusTenToTen)
{
    const GraphImage& image = forms().graph->Image;
    const int w = image.Width();
    const int h = image.Height();
    ASSERT_GT(w, 100);
    ASSERT_GT(h, 100);
    EXPECT_EQ(w, forms().graph->width());
    EXPECT_EQ(h, forms().graph->height());
    const std::uint32_t black = 0x000000;
    const std::uint32_t white = 0xFFFFFF;
    // Ten units left of the right edge at w / 20 pixels a unit: w = 800 gives 800 - 10 * 40 = 400.
    // Rows are counted from the top, hence the subtraction for the x axis: h = 600 gives 599 -
    // Nearest(299.5) = 599 - 300 = 299.
    const int axisColumn = static_cast<int>(Nearest(w - 10.0L * (w / 20.0L)));
    // The x axis lies on the curves' row of y = 0: rows span h - 1 steps.
    const int axisRow = (h - 1) - static_cast<int>(Nearest(10.0L * (h - 1) / 20.0L));
    ASSERT_LT(axisColumn, w);
    ASSERT_LT(axisRow, h);
    for (int r = 0; r < h; ++r)
        ASSERT_EQ(image.Pixel(axisColumn, r), black) << "y axis, row " << r;
    for (int c = 0; c < w; ++c)
        ASSERT_EQ(image.Pixel(c, axisRow), black) << "x axis, column " << c;

    int xTicks = 0;
    for (int k = -10; k <= 10; ++k) {
        const int c = static_cast<int>(Nearest((k + 10) * w / 20.0L));
        // The columns span w steps rather than w - 1, so k = 10 lands on column w, one past the
        // image, and has no tick to check. The other twenty values of k fall inside, which is the
        // minimum asserted after the loop.
        if (c >= w)
            continue;
        // A tick covers six rows, from three above the axis to two below it, so the pixel four
        // rows above is expected to be white again.
        for (int r = axisRow - 3; r < axisRow + 3; ++r)
            EXPECT_EQ(image.Pixel(c, r), black) << "x tick " << k << " row " << r;
        // At the origin the column above the tick belongs to the black y axis, so the tick's
        // length cannot be seen there.
        if (c != axisColumn) {
            EXPECT_EQ(image.Pixel(c, axisRow - 4), white) << "x tick " << k << " too long";
        }
        ++xTicks;
    }
    EXPECT_GE(xTicks, 20);
    for (int k = -10; k <= 10; ++k) {
        if (k == 0)
            continue;
        // Every y tick has a row in the image: with h = 601, k = -10 gives row 600 and k = 10
        // gives row 0, so the bounds test used for the columns is not needed.
        const int r = (h - 1) - static_cast<int>(Nearest((k + 10) * (h - 1) / 20.0L));
        for (int c = axisColumn - 3; c < axisColumn + 3; ++c)
            EXPECT_EQ(image.Pixel(c, r), black) << "y tick " << k << " column " << c;
        if (r != axisRow) {
            EXPECT_EQ(image.Pixel(axisColumn + 4, r), white) << "y tick " << k << " too long";
        }
    }
    EXPECT_EQ(AxisDrawCount, 5);
}

TEST_F(Startup, ThePanelStartsWithTheStandardViewAndTheParameterRange)
{
    EXPECT_EQ(Viewport.XMin, -10.0L);
    EXPECT_EQ(Viewport.XMax, 10.0L);
    EXPECT_EQ(Viewport.YMin, -10.0L);
    EXPECT_EQ(Viewport.YMax, 10.0L);
    EXPECT_EQ(Viewport.XGraduation, 1.0);
    EXPECT_EQ(Viewport.YGraduation, 1.0);
    EXPECT_EQ(Viewport.TStart, 0.0L);
    EXPECT_GT(Viewport.TEnd, 6.28L);
    EXPECT_LT(Viewport.TEnd, 6.29L);
}

TEST_F(Startup, TheCheckBoxShowsAndHidesTheSettingsPanel)
{
    MainWindow& m = main();
    // click() toggles the box and emits its signals like a mouse click, so the connected handler
    // is tested too. The box starts checked, hence off first, then on.
    m.settingsPanelCheck->click();
    EXPECT_FALSE(m.settingsPanelCheck->isChecked());
    EXPECT_FALSE(forms().settingsPanel->isVisible());
    m.settingsPanelCheck->click();
    EXPECT_TRUE(forms().settingsPanel->isVisible());
}

TEST_F(Startup, TheTangentButtonBringsTheClosedTangentWindowBack)
{
    // Closing must only hide the window: the same pointer is used again afterwards, and the button
    // has to show that object once more.
    forms().tangent->close();
    ASSERT_FALSE(forms().tangent->isVisible());
    main().tangentButton->click();
    EXPECT_TRUE(forms().tangent->isVisible());
}

TEST_F(Startup, TheExitCommandClosesTheMainWindow)
{
    main().exitAction->trigger();
    EXPECT_FALSE(main().isVisible());
}

// ---------------------------------------------------------------------------
// Each tool command shows its window modally; the window records itself as
// the modal one and is closed again at once.
struct ToolRow {
    const char* command;  // a menu item or a toolbar button of the main window
    // A function instead of a pointer, because the table is built before any fixture has created
    // the windows.
    std::function<QWidget*(const Forms&)> window;
};

// Startup already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ToolCommands : public Startup, public ::testing::WithParamInterface<ToolRow> {};

TEST_P(ToolCommands, CommandShowsItsWindowModally)
{
    const ToolRow& row = GetParam();
    QWidget* expected = row.window(forms());
    ASSERT_NE(expected, nullptr);
    QWidget* shown = nullptr;
    // Queued before the command runs, because the command does not return while its window is
    // shown modally. The zero timer fires inside that nested event loop, notes the active modal
    // window and closes it, which lets the click or trigger below return. If no modal window
    // opens, shown is still null at the comparison, which then fails.
    QTimer::singleShot(0, [&] {
        shown = QApplication::activeModalWidget();
        if (shown != nullptr)
            shown->close();
    });
    const QString name = QString::fromLatin1(row.command);
    // One name column serves both kinds of command: a tool button with that name wins, and
    // otherwise the last action found with it is triggered.
    if (auto* button = main().findChild<QToolButton*>(name)) {
        button->click();
    } else {
        QAction* item = nullptr;
        for (QAction* action : main().findChildren<QAction*>(name))
            item = action;
        ASSERT_NE(item, nullptr) << row.command;
        item->trigger();
    }
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(expected->isVisible());
}

// Each command is the object name of a child of the main window and also becomes part of the
// test's name, so it must be unique and limited to letters, digits and underscores.
// binaryHexAction has to open the window held in Forms, not firstBinaryHex.
INSTANTIATE_TEST_SUITE_P(
    Windows, ToolCommands,
    ::testing::Values(
        ToolRow{"systemOfTwoAction", [](const Forms& f) -> QWidget* { return f.twoEquationSystem; }},
        ToolRow{"systemOfThreeAction", [](const Forms& f) -> QWidget* { return f.threeEquationSystem; }},
        ToolRow{"systemOfFourAction", [](const Forms& f) -> QWidget* { return f.fourEquationSystem; }},
        ToolRow{"quadraticStudyAction", [](const Forms& f) -> QWidget* { return f.quadraticStudy; }},
        ToolRow{"tableOfValuesAction", [](const Forms& f) -> QWidget* { return f.tableOfValues; }},
        ToolRow{"derivativeAction", [](const Forms& f) -> QWidget* { return f.derivative; }},
        ToolRow{"integralAction", [](const Forms& f) -> QWidget* { return f.integral; }},
        ToolRow{"hexDecimalAction", [](const Forms& f) -> QWidget* { return f.hexDecimal; }},
        ToolRow{"binaryDecimalAction", [](const Forms& f) -> QWidget* { return f.binaryDecimal; }},
        ToolRow{"binaryHexAction", [](const Forms& f) -> QWidget* { return f.binaryHex; }},
        ToolRow{"calculationZoneAction", [](const Forms& f) -> QWidget* { return f.calculationZone; }},
        ToolRow{"intersectionButton", [](const Forms& f) -> QWidget* { return f.intersection; }},
        ToolRow{"rootButton", [](const Forms& f) -> QWidget* { return f.root; }},
        ToolRow{"deleteCurvesButton", [](const Forms& f) -> QWidget* { return f.deletion; }},
        ToolRow{"aboutAction", [](const Forms& f) -> QWidget* { return f.about; }}),
    [](const auto& info) { return std::string(info.param.command); });

// ---------------------------------------------------------------------------
TEST(Splash, CoversItsPictureAndClosesItselfAfterTwoSeconds)
{
    PrepareApplication(*qApp);
    SplashWindow splash;
    EXPECT_EQ(splash.size(), QSize(356, 249));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    // The timer already runs after construction, before exec(). The interval has to be checked
    // ahead of the restart with 10 ms, which replaces it.
    EXPECT_EQ(splash.closeTimer->interval(), 2000);
    EXPECT_TRUE(splash.closeTimer->isActive());
    EXPECT_EQ(splash.cursor().shape(), Qt::WaitCursor);
    ASSERT_NE(splash.pictureLabel->pixmap().isNull(), true) << "the splash picture is missing";
    EXPECT_EQ(splash.pictureLabel->geometry(), QRect(0, 0, 356, 249));

    // The modal showing ends when the timer fires (made quick here).
    splash.closeTimer->start(10);
    // Nothing presses a button here, so Accepted shows that the timer's handler ended the dialog;
    // without it exec() would not return.
    EXPECT_EQ(splash.exec(), QDialog::Accepted);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(splash.closeTimer->isActive());
}

TEST(AboutBox, ShowsTheProductAndItsOkButtonEndsTheShowing)
{
    PrepareApplication(*qApp);
    AboutDialog box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("A propos de Courbix v. 1.0"));
    EXPECT_EQ(box.productNameLabel->text(), QStringLiteral("Courbix"));
    EXPECT_TRUE(box.productNameLabel->font().bold());
    EXPECT_EQ(box.versionLabel->text(), QStringLiteral("Version 1.0"));
    EXPECT_FALSE(box.copyrightLabel->text().isEmpty());
    EXPECT_TRUE(box.commentsLabel->wordWrap());
    EXPECT_FALSE(box.programIconLabel->pixmap().isNull());
    EXPECT_FALSE(box.curvesPictureLabel->pixmap().isNull());

    bool visibleDuringShowing = false;
    // Queued before exec(), which blocks until the dialog ends, so the lambda runs in its loop.
    // Visibility is recorded there because the box is hidden again by the time exec() returns.
    QTimer::singleShot(0, [&] {
        visibleDuringShowing = box.isVisible();
        box.okButton->click();
    });
    EXPECT_EQ(box.exec(), QDialog::Accepted);
    EXPECT_TRUE(visibleDuringShowing);
    EXPECT_FALSE(box.isVisible());
}

TEST(DeletionDialog, IsADialogWithItsCaption)
{
    // No program is built here: the dialog gets a default-constructed Forms, declared first so
    // that it outlives the dialog built from it.
    Forms forms;
    DeletionDialog dialog(forms);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Suppression de courbes"));
}

}  // namespace
