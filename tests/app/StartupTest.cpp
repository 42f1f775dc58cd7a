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
    TMainForm& main() { return *app->forms.MainForm; }
};

TEST_F(Startup, EveryWindowExistsOnceAndTheSecondBinhexIsTheOneKept)
{
    const Forms& f = forms();
    const QList<const void*> windows = {f.MainForm, f.AboutBox1, f.Presentation, f.Intersection, f.racine, f.suppr,
                                        f.graph,    f.binhex,    f.Page_dimension, f.etudep,   f.tab_val, f.Nb_dev,
                                        f.integrateur, f.calcul, f.hexa,           f.sys3,     f.bin,     f.Sys1,
                                        f.Sys4,     f.calculateur_para, f.Zonecalcul, f.tangente};
    for (qsizetype i = 0; i < windows.size(); ++i)
        EXPECT_NE(windows[i], nullptr) << "window " << i;
    ASSERT_NE(app->firstBinhex, nullptr);
    EXPECT_NE(static_cast<QWidget*>(f.binhex), app->firstBinhex);
    EXPECT_FALSE(app->firstBinhex->isVisible());
}

TEST_F(Startup, TheStudentFindsTheFunctionBarAnEmptyBoxAndAnEmptyStatusLine)
{
    TMainForm& m = main();
    // A maximised document adds its name to the frame's title, as the old
    // multiple-document frames did: "Courbix 1.0 - [Graphique]".
    EXPECT_TRUE(m.windowTitle().startsWith(QStringLiteral("Courbix 1.0"))) << m.windowTitle().toStdString();
    EXPECT_TRUE(m.isVisible());
    EXPECT_TRUE(m.isMaximized() || m.geometry().size() == m.screen()->availableGeometry().size());
    EXPECT_TRUE(m.Rsolve->isVisible());
    EXPECT_FALSE(m.traceparametrique->isVisible());
    EXPECT_EQ(BoxText(*m.Liste_equation), QString());
    EXPECT_EQ(m.Liste_equation->count(), 0);
    EXPECT_EQ(m.ListeX->count(), 0);
    EXPECT_EQ(m.StatusLine->text(), QString());
    EXPECT_TRUE(m.CheckBox1->isChecked());
    EXPECT_FALSE(EquationFiles.HasFileName);
}

TEST_F(Startup, OnlyTheMainGraphPanelAndTangentWindowsAreVisible)
{
    const Forms& f = forms();
    EXPECT_TRUE(f.graph->isVisible());
    EXPECT_TRUE(f.Page_dimension->isVisible());
    EXPECT_TRUE(f.tangente->isVisible());
    const QList<QWidget*> hidden = {f.AboutBox1, f.Presentation, f.Intersection, f.racine,  f.suppr,
                                    f.binhex,    f.etudep,       f.tab_val,      f.Nb_dev,  f.integrateur,
                                    f.calcul,    f.hexa,         f.sys3,         f.bin,     f.Sys1,
                                    f.Sys4,      f.calculateur_para, f.Zonecalcul};
    for (QWidget* window : hidden)
        EXPECT_FALSE(window->isVisible()) << window->metaObject()->className();
}

TEST_F(Startup, TheGraphWindowIsTheOneDocumentOfTheFrameAndTheMenuFollows)
{
    TMainForm& m = main();
    const QList<QMdiSubWindow*> documents = m.ClientArea->subWindowList();
    ASSERT_EQ(documents.size(), 1);
    EXPECT_EQ(documents[0]->widget(), static_cast<QWidget*>(forms().graph));
    EXPECT_EQ(forms().graph->windowTitle(), QStringLiteral("Graphique"));
    EXPECT_TRUE(m.FileSaveItem->isEnabled());
    EXPECT_TRUE(m.SaveBtn->isEnabled());

    // "Affichage" lists the documents when it opens.
    emit m.Window1->aboutToShow();
    EXPECT_EQ(m.Window1->actions().last()->text(), QStringLiteral("&1 Graphique"));
    emit m.Window1->aboutToShow();
    EXPECT_EQ(m.Window1->actions().size(), 14);  // twelve items (with "Graduations numérotées" and "Quadrillage"), the separator, one document
}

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
        if (c >= w)
            continue;
        for (int r = axisRow - 3; r < axisRow + 3; ++r)
            EXPECT_EQ(image.Pixel(c, r), black) << "x tick " << k << " row " << r;
        if (c != axisColumn) {
            EXPECT_EQ(image.Pixel(c, axisRow - 4), white) << "x tick " << k << " too long";
        }
        ++xTicks;
    }
    EXPECT_GE(xTicks, 20);
    for (int k = -10; k <= 10; ++k) {
        if (k == 0)
            continue;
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
    TMainForm& m = main();
    m.CheckBox1->click();
    EXPECT_FALSE(m.CheckBox1->isChecked());
    EXPECT_FALSE(forms().Page_dimension->isVisible());
    m.CheckBox1->click();
    EXPECT_TRUE(forms().Page_dimension->isVisible());
}

TEST_F(Startup, TheTangentButtonBringsTheClosedTangentWindowBack)
{
    forms().tangente->close();
    ASSERT_FALSE(forms().tangente->isVisible());
    main().SpeedButton3->click();
    EXPECT_TRUE(forms().tangente->isVisible());
}

TEST_F(Startup, TheExitCommandClosesTheMainWindow)
{
    main().FileExitItem->trigger();
    EXPECT_FALSE(main().isVisible());
}

// ---------------------------------------------------------------------------
// Each tool command shows its window modally; the window records itself as
// the modal one and is closed again at once.
struct ToolRow {
    const char* command;  // a menu item or a toolbar button of the main window
    std::function<QWidget*(const Forms&)> window;
};

class ToolCommands : public Startup, public ::testing::WithParamInterface<ToolRow> {};

TEST_P(ToolCommands, CommandShowsItsWindowModally)
{
    const ToolRow& row = GetParam();
    QWidget* expected = row.window(forms());
    ASSERT_NE(expected, nullptr);
    QWidget* shown = nullptr;
    QTimer::singleShot(0, [&] {
        shown = QApplication::activeModalWidget();
        if (shown != nullptr)
            shown->close();
    });
    const QString name = QString::fromLatin1(row.command);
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

INSTANTIATE_TEST_SUITE_P(
    Windows, ToolCommands,
    ::testing::Values(
        ToolRow{"Systmededeuxquationsdeuxinconnues1", [](const Forms& f) -> QWidget* { return f.Sys1; }},
        ToolRow{"Systmedetroisquationstroisinconnues1", [](const Forms& f) -> QWidget* { return f.sys3; }},
        ToolRow{"Systmedequatrequationsquatreinconnues1", [](const Forms& f) -> QWidget* { return f.Sys4; }},
        ToolRow{"Plynomedeseconddegr1", [](const Forms& f) -> QWidget* { return f.etudep; }},
        ToolRow{"Tableaudevaleurs1", [](const Forms& f) -> QWidget* { return f.tab_val; }},
        ToolRow{"Nombredriv1", [](const Forms& f) -> QWidget* { return f.Nb_dev; }},
        ToolRow{"Intgrale1", [](const Forms& f) -> QWidget* { return f.integrateur; }},
        ToolRow{"Hexadcimaledcimale1", [](const Forms& f) -> QWidget* { return f.hexa; }},
        ToolRow{"BinaireDcimale1", [](const Forms& f) -> QWidget* { return f.bin; }},
        ToolRow{"BinaireHexadcimale1", [](const Forms& f) -> QWidget* { return f.binhex; }},
        ToolRow{"Zonedecalcul1", [](const Forms& f) -> QWidget* { return f.Zonecalcul; }},
        ToolRow{"SpeedButton6", [](const Forms& f) -> QWidget* { return f.Intersection; }},
        ToolRow{"SpeedButton8", [](const Forms& f) -> QWidget* { return f.racine; }},
        ToolRow{"SpeedButton2", [](const Forms& f) -> QWidget* { return f.suppr; }},
        ToolRow{"HelpAboutItem", [](const Forms& f) -> QWidget* { return f.AboutBox1; }}),
    [](const auto& info) { return std::string(info.param.command); });

// ---------------------------------------------------------------------------
TEST(Splash, CoversItsPictureAndClosesItselfAfterTwoSeconds)
{
    PrepareApplication(*qApp);
    TPresentation splash;
    EXPECT_EQ(splash.size(), QSize(356, 249));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash.Timer1->interval(), 2000);
    EXPECT_TRUE(splash.Timer1->isActive());
    EXPECT_EQ(splash.cursor().shape(), Qt::WaitCursor);
    ASSERT_NE(splash.Image1->pixmap().isNull(), true) << "the splash picture is missing";
    EXPECT_EQ(splash.Image1->geometry(), QRect(0, 0, 356, 249));

    // The modal showing ends when the timer fires (made quick here).
    splash.Timer1->start(10);
    EXPECT_EQ(splash.exec(), QDialog::Accepted);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(splash.Timer1->isActive());
}

TEST(AboutBox, ShowsTheProductAndItsOkButtonEndsTheShowing)
{
    PrepareApplication(*qApp);
    TAboutBox1 box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("A propos de Courbix v. 1.0"));
    EXPECT_EQ(box.ProductName->text(), QStringLiteral("Courbix"));
    EXPECT_TRUE(box.ProductName->font().bold());
    EXPECT_EQ(box.Version->text(), QStringLiteral("Version 1.0"));
    EXPECT_FALSE(box.Copyright->text().isEmpty());
    EXPECT_TRUE(box.Comments->wordWrap());
    EXPECT_FALSE(box.ProgramIcon->pixmap().isNull());
    EXPECT_FALSE(box.Image1->pixmap().isNull());

    bool visibleDuringShowing = false;
    QTimer::singleShot(0, [&] {
        visibleDuringShowing = box.isVisible();
        box.OKButton->click();
    });
    EXPECT_EQ(box.exec(), QDialog::Accepted);
    EXPECT_TRUE(visibleDuringShowing);
    EXPECT_FALSE(box.isVisible());
}

TEST(DeletionDialog, IsADialogWithItsCaption)
{
    Forms forms;
    Tsuppr dialog(forms);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Suppression de courbes"));
}

}  // namespace
