// The painter's canvas: the same graph on any paint device, at the same
// places as the screen's exact image.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "graph/RenderGraph.h"
#include "graph/qt/ImageCanvas.h"
#include "graph/qt/PainterCanvas.h"

namespace {

TEST(PainterCanvas, AxesAndCurveWhereTheScreenHasThem)
{
    const graph::ViewTransform t({-8, 8, -8, 8}, 41, 31);
    graph::Scene scene;
    scene.axes = {2.0, 2.0, true, true};
    graph::SampledCurve curve;
    curve.colour = 0x0000FF;
    curve.runs = {{{-6, 4, t.XToColumn(-6), t.YToRow(4)}, {6, 4, t.XToColumn(6), t.YToRow(4)}}};
    scene.curves.push_back(curve);

    GraphImage screen(41, 31);
    graph::ImageCanvas screenCanvas(screen);
    graph::RenderGraph(screenCanvas, t, scene, t);

    QImage page(41, 31, QImage::Format_RGB32);
    page.fill(Qt::gray);
    {
        QPainter painter(&page);
        graph::PainterCanvas canvas(painter, 41, 31);
        graph::RenderGraph(canvas, t, scene, t);
    }
    // Mid-points of every line: the axes, a tick, the curve; and the background.
    const struct {
        int x, y;
    } points[] = {{20, 5}, {20, 25}, {5, 15}, {35, 15}, {18, 4}, {10, t.YToRow(4)}, {30, t.YToRow(4)}, {2, 2}, {38, 28}};
    for (const auto& p : points)
        EXPECT_EQ(RgbToBgr(page.pixel(p.x, p.y)), screen.Pixel(p.x, p.y)) << p.x << "," << p.y;
}

TEST(PainterCanvas, TextAndRectangleReachTheDevice)
{
    QImage page(60, 30, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        graph::PainterCanvas canvas(painter, 60, 30);
        canvas.SetPenColor(0x0000FF);
        canvas.Rectangle(1, 1, 10, 10);
        canvas.SetPenColor(0x000000);
        canvas.Text(15, 2, "x=2");
    }
    EXPECT_EQ(RgbToBgr(page.pixel(1, 5)), 0x0000FFu);
    EXPECT_EQ(RgbToBgr(page.pixel(5, 5)), 0xFFFFFFu);
    int dark = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 15; x < 60; ++x)
            dark += qGray(page.pixel(x, y)) < 128;
    EXPECT_GT(dark, 5) << "the text left ink";
}

} // namespace
