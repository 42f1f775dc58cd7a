// The integrals' shaded areas: the pixels a polygon covers, where the curve
// is sampled for an area and read between the samples, the polygons an area
// becomes on a picture, and where the drawing puts them among the rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "RecordingCanvas.h"
#include "graph/AreaShading.h"
#include "graph/PolygonScan.h"
#include "graph/RenderGraph.h"

namespace {

using Calls = std::vector<std::string>;
using Pixels = std::set<std::pair<int, int>>;  // (column, row)

Pixels Scanned(const std::vector<graph::PixelPoint>& corners, int width, int height, int* overlaps = nullptr)
{
    Pixels pixels;
    graph::ScanPolygon(corners, width, height, [&](std::int32_t row, std::int32_t from, std::int32_t to) {
        for (int column = from; column < to; ++column)
            if (!pixels.insert({column, row}).second && overlaps != nullptr)
                ++*overlaps;
    });
    return pixels;
}

Pixels Block(int left, int top, int right, int bottom)
{
    Pixels pixels;
    for (int row = top; row < bottom; ++row)
        for (int column = left; column < right; ++column)
            pixels.insert({column, row});
    return pixels;
}

// Each expected set worked out by hand from the corners: a pixel is in when
// its point is inside, on a left or upper edge, not on a right or lower one.
TEST(ScanPolygon, CoversThePixelsWhosePointsAreInside)
{
    const struct {
        const char* what;
        std::vector<graph::PixelPoint> corners;
        Pixels expected;
    } cases[] = {
        {"rectangle", {{1, 1}, {5, 1}, {5, 4}, {1, 4}}, Block(1, 1, 5, 4)},
        {"the same, drawn the other way round", {{1, 4}, {5, 4}, {5, 1}, {1, 1}}, Block(1, 1, 5, 4)},
        // Row r holds the pixels left of the diagonal x = r.
        {"triangle", {{0, 0}, {4, 4}, {0, 4}}, {{0, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3}, {2, 3}}},
        // An outline crossing itself at (2, 2): both lobes.
        {"bow tie",
         {{0, 0}, {4, 4}, {4, 0}, {0, 4}},
         {{0, 1}, {3, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {0, 3}, {3, 3}}},
        // Past every edge of a 6 x 5 picture: the whole picture and nothing more.
        {"beyond the picture", {{-50, -40}, {90, -40}, {90, 70}, {-50, 70}}, Block(0, 0, 6, 5)},
        {"a line has no inside", {{1, 1}, {4, 4}}, {}},
        {"a flat polygon neither", {{1, 2}, {3, 2}, {5, 2}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int overlaps = 0;
        EXPECT_EQ(Scanned(c.corners, 6, 5, &overlaps), c.expected);
        EXPECT_EQ(overlaps, 0);
    }
}

TEST(ScanPolygon, TwoPolygonsSharingAnEdgeNeverBothTakeAPixel)
{
    const Pixels left = Scanned({{0, 0}, {3, 1}, {2, 6}, {0, 6}}, 10, 10);
    const Pixels right = Scanned({{3, 1}, {9, 0}, {9, 6}, {2, 6}}, 10, 10);
    Pixels both;
    std::set_intersection(left.begin(), left.end(), right.begin(), right.end(), std::inserter(both, both.end()));
    EXPECT_TRUE(both.empty());
    Pixels all = left;
    all.insert(right.begin(), right.end());
    // Together they tile the block under the top corners, rows 1..5.
    for (int row = 1; row < 6; ++row)
        for (int column = 0; column < 9; ++column)
            EXPECT_EQ(all.count({column, row}), 1u) << column << "," << row;
}

graph::Area AreaOf(std::vector<graph::AreaSample> samples)
{
    graph::Area area;
    area.colour = 0xFF0000;
    area.low = samples.front().x;
    area.high = samples.back().x;
    area.samples = std::move(samples);
    return area;
}

TEST(AreaShading, ValuesBetweenSamplesLieOnTheLineJoiningThem)
{
    const graph::Area area = AreaOf({{0, 1, true}, {1, 3, true}, {2, 0, false}, {3, 0, true}});
    const struct {
        long double x;
        std::optional<long double> value;
    } cases[] = {
        {0, 1}, {0.5L, 2}, {0.75L, 2.5L}, {1, 3},
        // Beside a sample without a value there is none.
        {1.5L, std::nullopt}, {2, std::nullopt}, {2.5L, std::nullopt}, {3, 0},
        // Nor outside the area.
        {-0.1L, std::nullopt}, {3.1L, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(graph::AreaValueAt(area, c.x), c.value) << static_cast<double>(c.x);
}

// 20 x 21 pixels on -10..10: column c is x = c - 10 and row r is y = 10 - r,
// so every corner below is read off the curve by hand.
const graph::ViewTransform kUnitPixels({-10, 10, -10, 10}, 20, 21);

TEST(AreaShading, SamplesEveryColumnOfTheViewBetweenTheEnds)
{
    // Columns of 20/21 units: none falls on the even steps.
    const graph::ViewTransform view({-10, 10, -10, 10}, 21, 21);
    const std::vector<long double> xs = graph::AreaSampleXs(-2, 3, &view);
    ASSERT_GE(xs.size(), static_cast<std::size_t>(graph::kAreaSteps) + 1);
    EXPECT_EQ(xs.front(), -2);
    EXPECT_EQ(xs.back(), 3);
    EXPECT_TRUE(std::adjacent_find(xs.begin(), xs.end(), std::greater_equal<>()) == xs.end()) << "increasing";
    int columns = 0;
    for (int c = 0; c <= 21; ++c) {
        const long double x = view.ColumnToX(c);
        if (x > -2 && x < 3) {
            ++columns;
            EXPECT_TRUE(std::binary_search(xs.begin(), xs.end(), x)) << "column " << c;
        }
    }
    EXPECT_EQ(columns, 5);  // x = -10 + 20c/21 for c = 9..13
    EXPECT_EQ(xs.size(), static_cast<std::size_t>(graph::kAreaSteps) + 1 + 5);
    // The steps are even: at most (3 - -2) / kAreaSteps apart.
    for (std::size_t i = 1; i < xs.size(); ++i)
        EXPECT_LE(xs[i] - xs[i - 1], 5.0L / graph::kAreaSteps * (1 + 1e-12L));
}

TEST(AreaShading, PolygonsGoAlongTheCurveAndBackAlongTheAxis)
{
    using Polygons = std::vector<std::vector<graph::PixelPoint>>;
    const struct {
        const char* what;
        graph::Area area;
        Polygons expected;
    } cases[] = {
        {"y = 5 on [-2, 3]",
         AreaOf({{-2, 5, true}, {-1, 5, true}, {0, 5, true}, {1, 5, true}, {2, 5, true}, {3, 5, true}}),
         {{{8, 5}, {9, 5}, {10, 5}, {11, 5}, {12, 5}, {13, 5}, {13, 10}, {8, 10}}}},
        // Two samples: y = x + 2 read on the line between them at every column.
        {"y = x + 2 on [-2, 3]",
         AreaOf({{-2, 0, true}, {3, 5, true}}),
         {{{8, 10}, {9, 9}, {10, 8}, {11, 7}, {12, 6}, {13, 5}, {13, 10}, {8, 10}}}},
        {"below the axis", AreaOf({{1, -3, true}, {3, -3, true}}), {{{11, 13}, {12, 13}, {13, 13}, {13, 10}, {11, 10}}}},
        // No value at x = 0: the columns either side close their stretches.
        {"a gap",
         AreaOf({{-2, 5, true}, {-1, 5, true}, {0, 0, false}, {1, 5, true}, {2, 5, true}, {3, 5, true}}),
         {{{8, 5}, {9, 5}, {9, 10}, {8, 10}}, {{11, 5}, {12, 5}, {13, 5}, {13, 10}, {11, 10}}}},
        // Far above and below, held at y = 30 and -30: rows -20 and 40.
        {"far off the picture",
         AreaOf({{-1, 1e30L, true}, {0, 1e30L, true}, {1, -1e30L, true}, {2, -1e30L, true}}),
         {{{9, -20}, {10, -20}, {11, 40}, {12, 40}, {12, 10}, {9, 10}}}},
        // From far left of the picture: it starts a column before the first.
        {"from off the left edge",
         AreaOf({{-100, 1, true}, {-9, 1, true}}),
         {{{-1, 9}, {0, 9}, {1, 9}, {1, 10}, {-1, 10}}}},
        {"wholly right of the picture", AreaOf({{50, 1, true}, {60, 1, true}}), {}},
        {"no value anywhere", AreaOf({{-2, 0, false}, {3, 0, false}}), {}},
        // Both ends in column 10: nothing to cover.
        {"narrower than a pixel", AreaOf({{-0.2L, 4, true}, {0.2L, 4, true}}), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Polygons polygons = graph::AreaPolygons(kUnitPixels, c.area);
        ASSERT_EQ(polygons.size(), c.expected.size());
        for (std::size_t i = 0; i < polygons.size(); ++i)
            EXPECT_EQ(polygons[i], c.expected[i]) << "polygon " << i;
    }
}

TEST(AreaShading, DrawnOverTheAxesUnderTheCurvesInTheCurvesColour)
{
    graph::Scene scene;
    scene.axes = {1.0, 1.0, false, false};
    graph::SampledCurve curve;
    curve.colour = 0x0000FF;
    curve.runs = {{{1, 3, 11, 7}, {3, 3, 13, 7}}};
    scene.curves.push_back(curve);
    graph::Area area = AreaOf({{1, 3, true}, {3, 3, true}});
    area.colour = 0x0000FF;
    scene.areas.push_back(area);
    RecordingCanvas canvas(20, 21);
    graph::RenderGraph(canvas, kUnitPixels, scene, kUnitPixels);
    const Calls expected = {
        "clear 16777215", "pen 0", "move 10 0", "line 10 21", "move 0 10", "line 20 10",
        "fill 255 0.3 11,7 12,7 13,7 13,10 11,10",
        "pen 255", "move 11 7", "line 13 7",
    };
    EXPECT_EQ(canvas.calls, expected);
}

} // namespace
