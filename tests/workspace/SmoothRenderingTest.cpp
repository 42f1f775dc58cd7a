// "Tracé lissé": the graph window shows its scene antialiased at the
// screen's pixel density, chosen in "Affichage" and remembered between runs;
// without it the window shows the exact pixel image, as it always did.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <memory>

#include "MainTestWindows.h"
#include "graph/RenderGraph.h"
#include "graph/qt/ImageCanvas.h"
#include "workspace/CurveLists.h"
#include "workspace/SmoothPicture.h"
#include "workspace/Tracing.h"

namespace {

bool SamePixels(const QImage& a, const QImage& b)
{
    return !a.isNull() && a.size() == b.size() &&
           a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// A shade between white and the pure colour (r, g, b): what an antialiased
// edge of a line of that colour leaves over a white background. Colours of 0
// or 255 only.
bool EdgeShadeOf(QRgb pixel, int red, int green, int blue)
{
    const auto between = [](int value, int pure) {
        return pure == 255 ? value >= 250 : value > 10 && value < 245;
    };
    return between(qRed(pixel), red) && between(qGreen(pixel), green) && between(qBlue(pixel), blue);
}

int CountPixels(const QImage& image, const std::function<bool(QRgb)>& matches)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            count += matches(rgb.pixel(x, y)) ? 1 : 0;
    return count;
}

// A left click on the item of the menu, opened as its menu-bar title opens it.
void ChooseFromMenu(QMenu& menu, QAction* item)
{
    menu.popup(QPoint(20, 20));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    QCoreApplication::processEvents();
    const QRect place = menu.actionGeometry(item);
    ASSERT_FALSE(place.isEmpty());
    QTest::mouseClick(&menu, Qt::LeftButton, {}, place.center());
    QTRY_VERIFY(!menu.isVisible());
}

constexpr QRgb kBlue = 0xFF0000FF;

// y = x / 2 sampled at every column of a 200 x 150 view of -10..10 twice, in blue.
graph::Scene SlopedLine(const graph::ViewTransform& view)
{
    graph::Scene scene;
    scene.axes.xGraduation = 5.0;
    scene.axes.yGraduation = 5.0;
    graph::SampledCurve curve;
    curve.colour = 0xFF0000;  // 0xBBGGRR
    graph::Run run;
    for (int column = 0; column < view.Width(); ++column) {
        const long double x = view.ColumnToX(column);
        run.push_back({x, x / 2, column, view.YToRow(x / 2)});
    }
    curve.runs.push_back(run);
    scene.curves.push_back(curve);
    return scene;
}

TEST(SmoothRendering, AtPixelRatioTwoTheImageIsTwiceAsLargeWithShadedEdges)
{
    const graph::ViewTransform view({-10, 10, -10, 10}, 200, 150);
    const graph::Scene scene = SlopedLine(view);
    GraphImage exact(200, 150);
    graph::ImageCanvas canvas(exact);
    graph::RenderGraph(canvas, view, scene, view);

    const QImage smooth = SmoothGraphPicture(scene, view, 2.0);
    EXPECT_EQ(smooth.size(), QSize(400, 300));
    EXPECT_EQ(smooth.devicePixelRatio(), 2.0);
    EXPECT_EQ(smooth.deviceIndependentSize(), QSizeF(200, 150));

    // The exact picture has white, black and the curve's blue, nothing between.
    EXPECT_EQ(CountPixels(exact.Image(),
                          [](QRgb p) {
                              const QRgb c = p | 0xFF000000;
                              return c != 0xFFFFFFFF && c != 0xFF000000 && c != kBlue;
                          }),
              0);
    const auto paleBlue = [](QRgb p) { return EdgeShadeOf(p, 0, 0, 255); };
    EXPECT_EQ(CountPixels(exact.Image(), paleBlue), 0);
    // The smooth one shades the curve's edges in every stretch of it: at
    // least one pale blue in most device columns.
    const QImage rgb = smooth.convertToFormat(QImage::Format_RGB32);
    int shadedColumns = 0;
    for (int x = 0; x < rgb.width(); ++x) {
        bool shaded = false;
        for (int y = 0; y < rgb.height() && !shaded; ++y)
            shaded = paleBlue(rgb.pixel(x, y));
        shadedColumns += shaded ? 1 : 0;
    }
    EXPECT_GT(shadedColumns, rgb.width() / 2);
    // And it lies where the exact curve is: each blue pixel of the exact
    // picture has full blue in its 2 x 2 device pixels.
    int checked = 0;
    for (int row = 0; row < 150; ++row)
        for (int column = 0; column < 200; ++column) {
            if (exact.Pixel(column, row) != 0xFF0000u)
                continue;
            bool blue = false;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const QRgb p = rgb.pixel(2 * column + dx, 2 * row + dy);
                    blue = blue || (qBlue(p) >= 200 && qRed(p) <= 90 && qGreen(p) <= 90);
                }
            EXPECT_TRUE(blue) << "at " << column << ", " << row;
            ++checked;
        }
    EXPECT_GT(checked, 150);
}

// The item, clicked in the open menu: the window's picture becomes the
// smooth drawing of its scene, follows the scene, and is the exact image
// again once the item is off.
TEST(SmoothRendering, TheAffichageItemSwitchesWhatTheWindowShows)
{
    MainTestWindows w(201, 151);
    // The graph on its own on the screen, at its size whatever the frame's
    // layout makes of a document area that is never shown.
    w.main.clientArea->removeSubWindow(w.graph);
    w.graph->setParent(nullptr);
    const std::unique_ptr<GraphWindow> owned(w.graph);
    w.graph->resize(201, 151);
    w.graph->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.graph));
    ASSERT_EQ(w.graph->Image.Width(), 201);
    AppendItem(*w.main.equationList, QStringLiteral("X/2"));
    RedrawGraph(w.forms);
    RedrawGraph(w.forms);  // the ticks are due from here on
    QAction* item = w.main.smoothRenderingAction;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Tracé lissé"));
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked()) << "off at first start";
    const QList<QAction*> items = w.main.viewMenu->actions();
    EXPECT_GT(items.indexOf(item), items.indexOf(w.main.gridAction)) << "after Quadrillage";

    // Off: the exact image, which is what the window paints.
    EXPECT_TRUE(SamePixels(w.graph->ShownPicture(), w.graph->Image.Image()));
    EXPECT_TRUE(SamePixels(w.graph->grab().toImage(), w.graph->Image.Image()));

    ChooseFromMenu(*w.main.viewMenu, item);
    EXPECT_TRUE(item->isChecked());
    const qreal ratio = w.graph->devicePixelRatioF();
    const QImage smooth = w.graph->ShownPicture().copy();
    EXPECT_EQ(smooth.size(), QSize(201, 151) * ratio);
    EXPECT_TRUE(SamePixels(smooth, SmoothGraphPicture(w.graph->Scene, w.graph->Transform(), ratio)));
    const QRgb curve = BgrToRgb(CurveColour(0));
    const auto edge = [curve](QRgb p) { return EdgeShadeOf(p, qRed(curve), qGreen(curve), qBlue(curve)); };
    EXPECT_GT(CountPixels(smooth, edge), 100);
    EXPECT_EQ(CountPixels(w.graph->Image.Image(), edge), 0) << "the exact image is untouched";
    if (ratio == 1.0) {
        EXPECT_TRUE(SamePixels(w.graph->grab().toImage(), smooth)) << "painted as shown";
    }

    // A curve traced afterwards is in the picture shown: the second colour
    // of the cycle is red, which nothing else there is made of.
    ASSERT_EQ(BgrToRgb(CurveColour(1)) | 0xFF000000, 0xFFFF0000);
    const auto secondColour = [](QRgb p) {
        return qRed(p) >= 250 && qGreen(p) < 200 && std::abs(qGreen(p) - qBlue(p)) <= 2;
    };
    EXPECT_EQ(CountPixels(w.graph->ShownPicture(), secondColour), 0);
    AppendItem(*w.main.equationList, QStringLiteral("-X"));
    RedrawGraph(w.forms);
    EXPECT_GT(CountPixels(w.graph->ShownPicture(), secondColour), 20);

    ChooseFromMenu(*w.main.viewMenu, item);
    EXPECT_FALSE(item->isChecked());
    EXPECT_TRUE(SamePixels(w.graph->ShownPicture(), w.graph->Image.Image()));
    EXPECT_TRUE(SamePixels(w.graph->grab().toImage(), w.graph->Image.Image()));
}

TEST(SmoothRendering, OffAtFirstStartAndRememberedBetweenRuns)
{
    {
        MainTestWindows first;
        EXPECT_FALSE(first.main.smoothRenderingAction->isChecked());
        ChooseFromMenu(*first.main.viewMenu, first.main.smoothRenderingAction);
        EXPECT_TRUE(first.main.smoothRenderingAction->isChecked());
    }
    EXPECT_TRUE(QSettings().value(QStringLiteral("Affichage/SmoothRenderingItem")).toBool());
    {
        MainTestWindows next(41, 31, /*keepSettings=*/true);
        EXPECT_TRUE(next.main.smoothRenderingAction->isChecked());
        EXPECT_TRUE(next.graph->SmoothRendering());
        ChooseFromMenu(*next.main.viewMenu, next.main.smoothRenderingAction);
    }
    {
        MainTestWindows again(41, 31, /*keepSettings=*/true);
        EXPECT_FALSE(again.main.smoothRenderingAction->isChecked());
        ChooseFromMenu(*again.main.viewMenu, again.main.smoothRenderingAction);
    }
    MainTestWindows fresh;  // a first start forgets it
    EXPECT_FALSE(fresh.main.smoothRenderingAction->isChecked());
}

} // namespace
