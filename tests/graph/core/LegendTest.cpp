// "Légende": the corner the curves cross least, and what the box holds, read
// back from a canvas that records the drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "RecordingCanvas.h"
#include "graph/Legend.h"
#include "graph/RenderGraph.h"

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;
const graph::ViewTransform kView({-10, 10, -10, 10}, kWidth, kHeight);

const std::vector<graph::LegendEntry> kEntries = {
    {"y = X^2-2*X-3", 0xFF0000, 1},
    {"x = COS(T) ; y = SIN(T)", 0x008000, 2},
};

// A run through these pixels, with the coordinates they stand for.
graph::Run RunThrough(const std::vector<graph::PixelPoint>& pixels, const graph::ViewTransform& t = kView)
{
    graph::Run run;
    for (const graph::PixelPoint& p : pixels) {
        const graph::WorldPoint w = t.PixelToWorld(p.column, p.row);
        run.push_back({w.x, w.y, p.column, p.row});
    }
    return run;
}

std::vector<graph::PixelPoint> Row(int row, int from, int to)
{
    std::vector<graph::PixelPoint> pixels;
    for (int column = from; column <= to; ++column)
        pixels.push_back({column, row});
    return pixels;
}

std::vector<graph::PixelPoint> Column(int column, int from, int to)
{
    std::vector<graph::PixelPoint> pixels;
    for (int row = from; row <= to; ++row)
        pixels.push_back({column, row});
    return pixels;
}

// n points a pixel apart near a corner of the picture, 20 pixels in from
// both edges: inside any box the legend could take there.
std::vector<graph::PixelPoint> Near(graph::LegendCorner corner, int n)
{
    const bool left = corner == graph::LegendCorner::TopLeft || corner == graph::LegendCorner::BottomLeft;
    const bool top = corner == graph::LegendCorner::TopLeft || corner == graph::LegendCorner::TopRight;
    const int column = left ? 20 : kWidth - 20 - n;
    return Row(top ? 20 : kHeight - 20, column, column + n - 1);
}

graph::Scene SceneWith(std::vector<graph::Run> runs)
{
    graph::Scene scene;
    scene.legend = kEntries;
    graph::SampledCurve curve;
    curve.colour = 0xFF0000;
    curve.runs = std::move(runs);
    scene.curves.push_back(curve);
    return scene;
}

TEST(Legend, GoesWhereTheCurvesCrossLeast)
{
    using C = graph::LegendCorner;
    const struct {
        const char* what;
        std::vector<graph::Run> runs;
        C expected;
    } cases[] = {
        {"no curve: the first corner", {}, C::TopRight},
        {"top right crossed", {RunThrough(Near(C::TopRight, 5))}, C::TopLeft},
        {"both top corners crossed", {RunThrough(Near(C::TopRight, 5)), RunThrough(Near(C::TopLeft, 3))}, C::BottomRight},
        // Across the top, then down the right side.
        {"a curve crossing three corners", {RunThrough(Row(20, 0, kWidth - 1)), RunThrough(Column(kWidth - 10, 0, kHeight - 1))}, C::BottomLeft},
        {"every corner, bottom right least",
         {RunThrough(Near(C::TopRight, 4)), RunThrough(Near(C::TopLeft, 4)), RunThrough(Near(C::BottomRight, 2)),
          RunThrough(Near(C::BottomLeft, 3))},
         C::BottomRight},
        {"ties between the bottom corners go right",
         {RunThrough(Near(C::TopRight, 4)), RunThrough(Near(C::TopLeft, 4)), RunThrough(Near(C::BottomRight, 2)),
          RunThrough(Near(C::BottomLeft, 2))},
         C::BottomRight},
        {"ties between the top corners go right",
         {RunThrough(Near(C::BottomRight, 1)), RunThrough(Near(C::BottomLeft, 1))},
         C::TopRight},
    };
    RecordingCanvas canvas(kWidth, kHeight);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(graph::LeastCrossedCorner(canvas, kView, SceneWith(c.runs), true), c.expected);
    }
}

// On the screen a window of the program may lie over a corner (the settings
// panel stands at the top right): a legend there would not be seen, so it
// goes to the least crossed corner left in view, even one curves cross.
TEST(Legend, NeverUnderAWindowOverThePicture)
{
    using C = graph::LegendCorner;
    RecordingCanvas canvas(kWidth, kHeight);
    const graph::LabelBox panel{kWidth - 60, 0, kWidth, kHeight / 2};  // over the top right only
    EXPECT_EQ(graph::LeastCrossedCorner(canvas, kView, SceneWith({}), true, {panel}), C::TopLeft);
    EXPECT_EQ(graph::LeastCrossedCorner(canvas, kView, SceneWith({RunThrough(Near(C::TopLeft, 5)),
                                                                  RunThrough(Near(C::BottomRight, 5)),
                                                                  RunThrough(Near(C::BottomLeft, 5))}),
                                        true, {panel}),
              C::TopLeft)
        << "crossed, but in view";
    const graph::LabelBox everywhere{0, 0, kWidth, kHeight};
    EXPECT_EQ(graph::LeastCrossedCorner(canvas, kView, SceneWith({RunThrough(Near(C::TopRight, 5))}), true,
                                        {everywhere}),
              C::TopRight)
        << "all hidden: the first corner, as when nothing crosses";
}

TEST(Legend, PairsCountAsCurvesDo)
{
    graph::Scene scene = SceneWith({});
    graph::SampledCurve pair;
    pair.runs = {RunThrough(Near(graph::LegendCorner::TopRight, 3))};
    scene.pairs.push_back(pair);
    RecordingCanvas canvas(kWidth, kHeight);
    EXPECT_EQ(graph::LeastCrossedCorner(canvas, kView, scene, true), graph::LegendCorner::TopLeft);
}

// On a picture the curves were not sampled for, their points are mapped again:
// pixels kept from another picture would send the legend over a curve.
TEST(Legend, OnAnotherPictureThePointsAreMappedAgain)
{
    // Stored at the top right of the screen, at the top left of the plane.
    graph::Run run = RunThrough(Near(graph::LegendCorner::TopLeft, 5));
    for (graph::CurvePoint& point : run)
        point.column = kWidth - 1 - point.column;
    RecordingCanvas canvas(kWidth, kHeight);
    const graph::Scene scene = SceneWith({run});
    EXPECT_EQ(graph::LeastCrossedCorner(canvas, kView, scene, true), graph::LegendCorner::TopLeft);
    EXPECT_EQ(graph::LeastCrossedCorner(canvas, kView, scene, false), graph::LegendCorner::TopRight);
}

struct Drawn {
    std::string pen;  // before the call
    std::string name;
    std::vector<int> numbers;
    std::string text;
};

std::vector<Drawn> Parse(const std::vector<std::string>& calls)
{
    std::vector<Drawn> drawn;
    std::string pen;
    for (const std::string& call : calls) {
        std::istringstream words(call);
        Drawn d;
        words >> d.name;
        if (d.name == "pen") {
            words >> pen;
            continue;
        }
        d.pen = pen;
        const int count = d.name == "rect" ? 4 : 2;
        for (int i = 0; i < count; ++i) {
            int n = 0;
            words >> n;
            d.numbers.push_back(n);
        }
        std::getline(words >> std::ws, d.text);
        drawn.push_back(d);
    }
    return drawn;
}

TEST(Legend, AFramedBoxWithEachEquationInItsColourAfterAStrokeOfItsLine)
{
    const graph::Scene scene = SceneWith({RunThrough(Row(20, 0, kWidth - 1)), RunThrough(Column(kWidth - 10, 0, kHeight - 1))});
    RecordingCanvas canvas(kWidth, kHeight);
    graph::RenderLegend(canvas, kView, scene, true);
    const std::vector<Drawn> drawn = Parse(canvas.calls);
    ASSERT_FALSE(drawn.empty());
    // The frame first, grey, in the bottom left quarter of the picture.
    const Drawn& frame = drawn.front();
    ASSERT_EQ(frame.name, "rect");
    EXPECT_EQ(frame.pen, std::to_string(0x808080));
    const int left = frame.numbers[0], top = frame.numbers[1], right = frame.numbers[2], bottom = frame.numbers[3];
    EXPECT_GE(left, 0);
    EXPECT_LE(right, kWidth / 2 + 50);
    EXPECT_GE(top, kHeight / 2);
    EXPECT_LE(bottom, kHeight);
    for (const graph::SampledCurve& curve : scene.curves)
        for (const graph::Run& run : curve.runs)
            for (const graph::CurvePoint& p : run)
                EXPECT_FALSE(p.column >= left && p.column < right && p.row >= top && p.row < bottom)
                    << p.column << "," << p.row;

    // Then for each entry: its stroke, then its text, in its colour, inside
    // the frame, one line below the other.
    ASSERT_EQ(drawn.size(), 1 + 3 * kEntries.size());
    int previousTop = top;
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        SCOPED_TRACE(kEntries[i].text);
        const Drawn& move = drawn[1 + 3 * i];
        const Drawn& line = drawn[2 + 3 * i];
        const Drawn& text = drawn[3 + 3 * i];
        const std::string colour = std::to_string(kEntries[i].colour);
        EXPECT_EQ(move.name, "move");
        EXPECT_EQ(line.name, "line");
        EXPECT_EQ(line.pen, colour);
        EXPECT_EQ(move.numbers[1], line.numbers[1]) << "a level stroke";
        EXPECT_GT(line.numbers[0] - move.numbers[0], 10) << "long enough to see";
        EXPECT_EQ(text.name, "text");
        EXPECT_EQ(text.pen, colour);
        EXPECT_EQ(text.text, kEntries[i].text);
        // After the stroke, within the frame.
        EXPECT_GT(text.numbers[0], line.numbers[0]);
        EXPECT_GT(move.numbers[0], left);
        EXPECT_LE(text.numbers[0] + canvas.TextWidth(kEntries[i].text), right - 1);
        EXPECT_GT(text.numbers[1], previousTop);
        EXPECT_LE(text.numbers[1] + canvas.TextHeight(), bottom - 1);
        EXPECT_GE(move.numbers[1], text.numbers[1]);
        EXPECT_LT(move.numbers[1], text.numbers[1] + canvas.TextHeight());
        previousTop = text.numbers[1] + canvas.TextHeight() - 1;
    }
}

TEST(Legend, RenderGraphDrawsItLastAndNothingWithoutEntries)
{
    graph::Scene scene = SceneWith({RunThrough(Row(20, 0, kWidth - 1))});
    scene.axes = {1.0, 1.0, false, false};
    scene.marks.push_back({0, 0, 0x00FFFF, "M"});
    RecordingCanvas without(kWidth, kHeight);
    scene.legend.clear();
    graph::RenderGraph(without, kView, scene, kView);

    scene.legend = kEntries;
    RecordingCanvas with(kWidth, kHeight);
    graph::RenderGraph(with, kView, scene, kView);
    // The same drawing, and after it the legend's.
    ASSERT_GT(with.calls.size(), without.calls.size());
    EXPECT_TRUE(std::equal(without.calls.begin(), without.calls.end(), with.calls.begin()));
    EXPECT_EQ(with.calls[without.calls.size()], "pen " + std::to_string(0x808080));
    const Drawn last = Parse({with.calls.back()}).front();
    EXPECT_EQ(last.name, "text");
    EXPECT_EQ(last.text, kEntries.back().text);
}

// The whole drawing passes the window's box on: the legend's frame keeps
// clear of it, as the exact image's does.
TEST(Legend, RenderGraphKeepsItClearOfACoveredBox)
{
    graph::Scene scene = SceneWith({});
    scene.axes = {1.0, 1.0, false, false};
    const graph::LabelBox panel{kWidth - 60, 0, kWidth, kHeight / 2};
    RecordingCanvas canvas(kWidth, kHeight);
    graph::RenderGraph(canvas, kView, scene, kView, {panel});
    const std::vector<Drawn> drawn = Parse(canvas.calls);
    const auto frame = std::find_if(drawn.begin(), drawn.end(), [](const Drawn& d) { return d.name == "rect"; });
    ASSERT_NE(frame, drawn.end());
    const graph::LabelBox box{frame->numbers[0], frame->numbers[1], frame->numbers[2], frame->numbers[3]};
    EXPECT_FALSE(graph::Overlaps(box, panel));
    EXPECT_LT(box.left, kWidth / 2) << "the top left, next in line";
}

} // namespace
