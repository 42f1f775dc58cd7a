// The graph on paper and in files: its numbers at a size a printed page can
// be read at, and never hidden by a curve that passes under them.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "graph/RenderGraph.h"
#include "graph/qt/PainterCanvas.h"
#include "workspace/GraphExport.h"
#include "workspace/Printing.h"

namespace {

// Ink of the numbers: dark in every channel, so a red curve is not ink.
bool Dark(QRgb p) { return qRed(p) < 128 && qGreen(p) < 128 && qBlue(p) < 128; }
bool Reddish(QRgb p) { return qRed(p) > 160 && qGreen(p) < 110 && qBlue(p) < 110; }

graph::Scene NumberedAxes(double graduation)
{
    graph::Scene scene;
    scene.axes.xGraduation = graduation;
    scene.axes.yGraduation = graduation;
    scene.axes.numberedTicks = true;
    scene.axes.decimalSeparator = ',';
    return scene;
}

// The rows where something dark lies in the columns and rows given.
std::pair<int, int> InkRows(const QImage& image, int fromColumn, int toColumn, int fromRow, int toRow)
{
    int top = toRow;
    int bottom = fromRow - 1;
    for (int y = fromRow; y < toRow; ++y)
        for (int x = fromColumn; x < toColumn; ++x)
            if (Dark(image.pixel(x, y))) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return {top, bottom};
}

// An A4 page at 300 dots per inch (2480 x 3508) holding a 1600 x 1000 graph,
// as "Imprimer le graphique avec les équations" lays it out: the graph is
// printed at 1,55 page pixel per pixel of its own. Its numbers must be at
// least 8 points there, 33,3 pixels: their digits at least as tall as those
// of the same font at 33 pixels.
TEST(ReadablePictures, NumbersOnAnA4PageAt300DpiAreAtLeastEightPoints)
{
    // x from 1 to 21: the y axis and its numbers are off the picture; the x
    // axis on row 499, its numbers 5, 10, 15, 20 below it.
    const graph::ViewTransform view({1, 21, -10, 10}, 1600, 1000);
    ASSERT_EQ(view.OriginRow(), 499);
    QImage page(2480, 3508, QImage::Format_RGB32);
    page.fill(Qt::white);
    const int perMetre = 11811;  // 300 / 0,0254
    page.setDotsPerMeterX(perMetre);
    page.setDotsPerMeterY(perMetre);
    {
        QPainter painter(&page);
        PaintGraphWithEquations(painter, page.size(), QSize(1600, 1000),
                                PictureDrawing(NumberedAxes(5.0), view, view), {});
    }
    const double scale = 2480.0 / 1600.0;
    ASSERT_EQ(PrintedSize(QSize(1600, 1000), page.size()), QSize(2480, 1550));
    // Below the ticks (3 pixels of the graph under the axis) and down to the graph's bottom.
    const auto [top, bottom] = InkRows(page, 0, 2480, static_cast<int>((499 + 4.5) * scale), 1550);
    ASSERT_LE(top, bottom) << "the numbers are on the page";

    QFont font;
    font.setPixelSize(33);
    const double digits = QFontMetricsF(font).tightBoundingRect(QStringLiteral("5101520")).height();
    EXPECT_GE(bottom - top + 1, digits - 1.0) << "digits " << bottom - top + 1 << " pixels tall";
}

// A curve drawn straight through a number: on paper the number is drawn
// over it, on a white halo, so the curve stops short of its glyphs.
TEST(ReadablePictures, ACurveUnderANumberLeavesAWhiteHaloAroundItsGlyphs)
{
    // 400 x 300 on -10..10: the x axis on row 149, its 5 under column 300.
    const graph::ViewTransform view({-10, 10, -10, 10}, 400, 300);
    const graph::Scene axes = NumberedAxes(5.0);
    const auto draw = [&view](const GraphDrawing& drawing) {
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        drawing(painter);
        painter.end();
        return picture;
    };
    // Where the 5 is, and the row through it that crosses most of its glyph.
    const QImage bare = draw(PictureDrawing(axes, view, view));
    const int left = 280;
    const int right = 320;
    const auto [top, bottom] = InkRows(bare, left, right, view.OriginRow() + 4, view.OriginRow() + 40);
    ASSERT_LT(top, bottom) << "the number 5 under the axis";
    int row = top;
    int most = 0;
    for (int y = top; y <= bottom; ++y) {
        const int dark = static_cast<int>(std::count_if(
            &reinterpret_cast<const QRgb*>(bare.constScanLine(y))[left],
            &reinterpret_cast<const QRgb*>(bare.constScanLine(y))[right], Dark));
        if (dark > most) {
            most = dark;
            row = y;
        }
    }

    graph::Scene crossed = axes;
    graph::SampledCurve curve;
    curve.colour = 0x0000FF;  // red, 0xBBGGRR
    const graph::WorldPoint from = view.PixelToWorld(0, row);
    const graph::WorldPoint to = view.PixelToWorld(399, row);
    curve.runs = {{{from.x, from.y, 0, row}, {to.x, to.y, 399, row}}};
    crossed.curves.push_back(curve);

    // On the screen's order the curve, drawn after the numbers, wipes the
    // glyph's pixels on its row: the fault the halo is there for.
    QImage screenOrder(400, 300, QImage::Format_RGB32);
    screenOrder.fill(Qt::white);
    {
        QPainter painter(&screenOrder);
        graph::PainterCanvas canvas(painter, 400, 300);
        graph::RenderGraph(canvas, view, crossed, view);
    }
    for (int x = left; x < right; ++x)
        EXPECT_FALSE(Dark(screenOrder.pixel(x, row))) << "column " << x;

    const QImage printed = draw(PictureDrawing(crossed, view, view));
    EXPECT_TRUE(Reddish(printed.pixel(250, row))) << "the curve is there between the numbers";
    int glyph = 0;
    for (int x = left; x < right; ++x) {
        if (!Dark(printed.pixel(x, row)))
            continue;
        ++glyph;
        for (const QPoint next : {QPoint(x - 1, row), QPoint(x + 1, row), QPoint(x, row - 1), QPoint(x, row + 1)})
            EXPECT_FALSE(Reddish(printed.pixel(next))) << "beside the glyph at " << x;
    }
    EXPECT_GT(glyph, 0) << "the 5 is whole on the curve's row";
}

} // namespace
