// The integral's area and the legend on the two kinds of surface: the
// screen's exact image and a painter (what SVG, PDF and printing draw on).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "graph/AreaShading.h"
#include "graph/Legend.h"
#include "graph/RenderGraph.h"
#include "graph/qt/ImageCanvas.h"
#include "graph/qt/PainterCanvas.h"

namespace {

constexpr int kSize = 161;
constexpr std::uint32_t kBlue = 0xFF0000;  // 0xBBGGRR
constexpr std::uint32_t kWhite = 0xFFFFFF;
// -4..4 both ways: 20 pixels a unit across, 20 rows a unit up.
const graph::ViewTransform kView({-4, 4, -4, 4}, kSize - 1, kSize);

double F(long double x) { return static_cast<double>(x * x - 1); }

// The area of X^2-1 over [-2, 2], sampled as the integral window samples
// it, without a value on (gapFrom, gapTo).
graph::Area AreaOfParabola(double gapFrom = 0, double gapTo = 0)
{
    graph::Area area;
    area.colour = kBlue;
    area.low = -2;
    area.high = 2;
    for (const long double x : graph::AreaSampleXs(-2, 2, &kView)) {
        const bool inGap = x > gapFrom && x < gapTo;
        area.samples.push_back({x, inGap ? 0.0L : x * x - 1, !inGap});
    }
    return area;
}

// White seen through blue at 0.3: red and green 255 x 0.7 = 178.5, blue 255;
// one step either way for the rounding of each surface.
bool Tinted(std::uint32_t bgr)
{
    const int red = static_cast<int>(bgr & 0xFF);
    const int green = static_cast<int>((bgr >> 8) & 0xFF);
    const int blue = static_cast<int>((bgr >> 16) & 0xFF);
    return std::abs(red - 178) <= 1 && std::abs(green - 178) <= 1 && blue >= 254;
}

using PixelOf = std::function<std::uint32_t(int, int)>;

struct Pictures {
    GraphImage screen{kSize - 1, kSize};
    QImage page{kSize - 1, kSize, QImage::Format_RGB32};

    explicit Pictures(const graph::Scene& scene)
    {
        graph::ImageCanvas screenCanvas(screen);
        graph::RenderGraph(screenCanvas, kView, scene, kView);
        page.fill(Qt::gray);
        QPainter painter(&page);
        graph::PainterCanvas canvas(painter, kSize - 1, kSize);
        graph::RenderGraph(canvas, kView, scene, kView);
    }
    std::vector<std::pair<const char*, PixelOf>> Both() const
    {
        return {{"screen", [this](int x, int y) { return screen.Pixel(x, y); }},
                {"page", [this](int x, int y) { return RgbToBgr(page.pixel(x, y)); }}};
    }
};

graph::Scene SceneWithArea(const graph::Area& area)
{
    graph::Scene scene;
    scene.axes = {1.0, 1.0, false, false};  // bare axes: row 80, column 80
    scene.areas = {area};
    return scene;
}

// Between the curve and the axis over [-2, 2], on both sides of the axis:
// tinted. Above and below that, and left and right of [-2, 2]: white. The
// rows of the curve and of the axes themselves are left to the lines drawn
// there; at the ends of [-2, 2] the column of the end is too.
TEST(AreaPicture, TintsBetweenTheCurveAndTheAxisOnBothSides)
{
    const Pictures pictures(SceneWithArea(AreaOfParabola()));
    const int axis = kView.OriginRow();
    ASSERT_EQ(axis, 80);
    for (const auto& [name, pixel] : pictures.Both()) {
        SCOPED_TRACE(name);
        int wrong = 0;
        int above = 0;
        int below = 0;
        std::string first;
        for (int c = 0; c < kSize - 1; ++c) {
            if (c == 80)
                continue;  // the y axis
            const long double x = kView.ColumnToX(c);
            const bool outside = x < -2.05L || x > 2.05L;
            const bool inside = x > -1.95L && x < 1.95L;
            if (!outside && !inside)
                continue;
            const int curve = kView.YToRow(F(x));
            for (int r = 0; r < kSize; ++r) {
                if (r == axis || r == curve)
                    continue;
                const bool between = r > std::min(curve, axis) && r < std::max(curve, axis);
                const std::uint32_t seen = pixel(c, r);
                const bool right = inside && between ? Tinted(seen) : seen == kWhite;
                if (!right && wrong++ == 0)
                    first = std::to_string(c) + "," + std::to_string(r) + " = " + std::to_string(seen);
                if (inside && between && Tinted(seen))
                    (r < axis ? above : below) += 1;
            }
        }
        EXPECT_EQ(wrong, 0) << "first at " << first;
        // Over (1, 2] and [-2, -1) up to 3 units high; under (-1, 1) 1 unit deep.
        EXPECT_GT(above, 2 * 20 * 20);
        EXPECT_GT(below, 20 * 10);
    }
}

TEST(AreaPicture, NoShadingWhereTheCurveHasNoValue)
{
    const Pictures pictures(SceneWithArea(AreaOfParabola(0.5, 1.5)));
    for (const auto& [name, pixel] : pictures.Both()) {
        SCOPED_TRACE(name);
        int tintedInGap = 0;
        int tintedBeside = 0;
        for (int c = 0; c < kSize - 1; ++c) {
            const long double x = kView.ColumnToX(c);
            for (int r = 0; r < kSize; ++r) {
                if (x > 0.55L && x < 1.45L)
                    tintedInGap += Tinted(pixel(c, r)) ? 1 : 0;
                else if (x > -0.45L && x < 0.45L)
                    tintedBeside += Tinted(pixel(c, r)) ? 1 : 0;
            }
        }
        EXPECT_EQ(tintedInGap, 0);
        EXPECT_GT(tintedBeside, 0);
    }
}

// The box the legend takes, found by its grey frame.
struct FrameBox {
    int left = kSize, top = kSize, right = -1, bottom = -1;
};

FrameBox GreyFrame(const PixelOf& pixel)
{
    FrameBox box;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize - 1; ++x)
            if (pixel(x, y) == graph::kLegendFrameGrey) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

TEST(LegendPicture, InTheCornerLeftFreeWithTheCurvesColourInside)
{
    graph::Scene scene;
    scene.axes = {1.0, 1.0, false, false};
    // Across the top: both top corners are taken.
    graph::SampledCurve flat;
    flat.colour = kBlue;
    flat.runs.emplace_back();
    for (int c = 0; c < kSize - 1; ++c)
        flat.runs.front().push_back({kView.ColumnToX(c), 3.5L, c, kView.YToRow(3.5L)});
    scene.curves = {flat};
    scene.legend = {{"y = 3.5", kBlue, 1}};
    const Pictures pictures(scene);
    for (const auto& [name, pixel] : pictures.Both()) {
        SCOPED_TRACE(name);
        const FrameBox box = GreyFrame(pixel);
        ASSERT_GE(box.right, 0) << "a frame is drawn";
        // Bottom right: the first free corner after the top two. Clear of
        // the left edge, up to a few pixels from the right one.
        EXPECT_GT(box.left, 20);
        EXPECT_GT(box.right, (kSize - 1) * 3 / 4);
        EXPECT_GT(box.top, kSize / 2);
        int blue = 0;
        int white = 0;
        for (int y = box.top + 1; y < box.bottom; ++y)
            for (int x = box.left + 1; x < box.right; ++x) {
                blue += pixel(x, y) == kBlue ? 1 : 0;
                white += pixel(x, y) == kWhite ? 1 : 0;
            }
        EXPECT_GT(blue, 20) << "the stroke and the text";
        EXPECT_GT(white, blue) << "on white";
    }
}

} // namespace
