// The graph window as a cache and an overlay: what is painted over the image
// at each paint never reaches the image, and the scene mirrors the image.
#include <gtest/gtest.h>

#include <QPainter>

#include "GraphTestWindows.h"
#include "graph/RenderGraph.h"
#include "graph/qt/ImageCanvas.h"
#include "workspace/Tracing.h"

namespace {

TEST(GraphWindowCache, OverlaysPaintOverTheImageNeverIntoIt)
{
    GraphTestWindows w;
    w.graph.resize(40, 32);
    w.Image().Resize(40, 32);
    Viewport.XGraduation = 1;
    Viewport.YGraduation = 1;
    // Past start-up, so the redraw the first paint's resize brings gives the same picture.
    AxisDrawCount = 5;
    RedrawGraph(w.forms);
    const QImage before = w.Image().Image().copy();

    const int id = w.graph.AddOverlay([](QPainter& painter, const graph::ViewTransform& t) {
        painter.fillRect(QRect(0, 0, 3, 3), Qt::red);
        // The transform the overlay gets is the image's.
        EXPECT_EQ(t.Width(), 40);
        EXPECT_EQ(t.Height(), 32);
    });
    const QImage shown = w.graph.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(w.Image().Image(), before) << "the cached image is untouched";

    w.graph.RemoveOverlay(id);
    const QImage after = w.graph.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(after.pixel(1, 1), before.pixel(1, 1));
}

// Drawing the scene the window keeps gives the very image the window shows.
TEST(GraphWindowCache, SceneDrawsTheImageAgain)
{
    GraphTestWindows w;
    w.Image().Resize(41, 31);
    Viewport.XGraduation = 2;
    Viewport.YGraduation = 2;
    Viewport.TStart = 0;
    Viewport.TEnd = 6;
    Viewport.TStep = 0.5L;
    AxisDrawCount = 5;
    GraphTestWindows::Fill(w.main.equationList, {"X^2/4-3", "1/X", "SIN(X)*5"});
    GraphTestWindows::Fill(w.main.xList, {"T-3"});
    GraphTestWindows::Fill(w.main.yList, {"T*T/3-2"});
    w.graph.Scene.marks.push_back({2, -2, 0x008000, ""});
    RedrawGraph(w.forms);
    ASSERT_EQ(w.graph.Scene.curves.size(), 3u);
    ASSERT_EQ(w.graph.Scene.pairs.size(), 1u);

    GraphImage again(41, 31);
    graph::ImageCanvas canvas(again);
    graph::RenderGraph(canvas, w.graph.Transform(), w.graph.Scene, w.graph.Transform());
    EXPECT_EQ(again.Image(), w.Image().Image());
    // The mark survived the redraw and is on the image: a cross at (2, -2).
    const graph::PixelPoint mark = w.graph.Transform().WorldToPixel(2, -2);
    EXPECT_EQ(w.Image().Pixel(mark.column - 3, mark.row), 0x008000u);
}

} // namespace
