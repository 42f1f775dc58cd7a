// The painter's canvas: the same graph on any paint device, at the same
// places as the screen's exact image.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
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

namespace {

// How many pixels across a line each picture gives it, read on a column or a
// row that crosses it away from its ends.
int CountAcross(const std::function<std::uint32_t(int, int)>& pixel, int size, bool alongColumn, int at,
                std::uint32_t colour)
{
    int count = 0;
    for (int i = 0; i < size; ++i)
        count += (alongColumn ? pixel(at, i) : pixel(i, at)) == colour ? 1 : 0;
    return count;
}

// A curve the student made 1, 2 or 3 pixels wide is that wide on the screen's
// exact image and on any painter (a vector file, a printed page), whatever
// its slope; the axes stay thin.
TEST(PainterCanvas, WideCurvesAreAsWideOnEverySurface)
{
    const graph::ViewTransform t({-10, 10, -10, 10}, 61, 61);
    for (int width = 1; width <= 3; ++width) {
        SCOPED_TRACE(width);
        graph::Scene scene;
        scene.axes = {5.0, 5.0, true, true};
        graph::SampledCurve flat;  // y = 5, across the picture
        flat.colour = 0x0000FF;
        flat.width = width;
        flat.runs = {{{-10, 5, t.XToColumn(-10), t.YToRow(5)}, {10, 5, t.XToColumn(10), t.YToRow(5)}}};
        graph::SampledCurve steep;  // x = -5, up the picture
        steep.colour = 0x00FF00;
        steep.width = width;
        steep.runs = {{{-5, -10, t.XToColumn(-5), t.YToRow(-10)}, {-5, 10, t.XToColumn(-5), t.YToRow(10)}}};
        scene.curves = {flat, steep};

        GraphImage screen(61, 61);
        graph::ImageCanvas screenCanvas(screen);
        graph::RenderGraph(screenCanvas, t, scene, t);
        QImage page(61, 61, QImage::Format_RGB32);
        {
            QPainter painter(&page);
            graph::PainterCanvas canvas(painter, 61, 61);
            graph::RenderGraph(canvas, t, scene, t);
        }
        const auto onScreen = [&screen](int x, int y) { return screen.Pixel(x, y); };
        const auto onPage = [&page](int x, int y) { return RgbToBgr(page.pixel(x, y)); };
        for (const auto& pixel : {std::function<std::uint32_t(int, int)>(onScreen),
                                  std::function<std::uint32_t(int, int)>(onPage)}) {
            EXPECT_EQ(CountAcross(pixel, 61, true, 45, 0x0000FF), width) << "the flat line, down column 45";
            EXPECT_EQ(CountAcross(pixel, 61, false, 50, 0x00FF00), width) << "the steep line, along row 50";
            // The y axis (column 30) stays one pixel wide.
            EXPECT_EQ(CountAcross(pixel, 61, false, 55, 0x000000), 1) << "the y axis, along row 55";
        }
    }
}

} // namespace
