// The one drawing of a graph, watched through a canvas that records its
// calls: axes and ticks in their order, curves as runs, curves mapped again
// on another transform, marks over everything.
#include <gtest/gtest.h>

#include <algorithm>

#include "RecordingCanvas.h"
#include "engine/ArithmeticFault.h"
#include "graph/RenderGraph.h"

namespace {

using Calls = std::vector<std::string>;

TEST(RenderGraph, AxesThenTicksThenCurvesThenMarks)
{
    // 21 x 11 on -10..10 / -5..5: origin column 10.5 -> 10, row 10 - 5 = 5.
    const graph::ViewTransform t({-10, 10, -5, 5}, 21, 11);
    graph::Scene scene;
    scene.axes = {10.0, 5.0, true, true};
    graph::SampledCurve curve;
    curve.colour = 0x0000FF;
    curve.runs = {{{0, 0, 10, 5}, {1, 1, 11, 4}}, {{3, 3, 13, 2}}};
    scene.curves.push_back(curve);
    scene.marks.push_back({1, 1, 0x00FF00, "A"});
    RecordingCanvas canvas(21, 11);
    graph::RenderGraph(canvas, t, scene, t);
    const Calls expected = {
        "clear 16777215", "pen 0",
        // y axis, then ticks at y = -5 and 5 (not 0): rows 10 and 0.
        "move 10 0", "line 10 11", "move 7 10", "line 13 10", "move 7 0", "line 13 0",
        // x axis, then ticks at x = -10, 0, 10: columns 0, 10 (10.5 to even), 21.
        "move 0 5", "line 21 5", "move 0 2", "line 0 8", "move 10 2", "line 10 8", "move 21 2", "line 21 8",
        // The curve: two runs, the second a single point (a move only).
        // Its pixels are the ones it was sampled with, on this very transform.
        "pen 255", "move 10 5", "line 11 4", "move 13 2",
        // The mark at (1, 1): column nearest(11.55) = 12, row 4, a cross and its label.
        "pen 65280", "move 9 4", "line 16 4", "move 12 1", "line 12 8", "text 17 7 A",
    };
    EXPECT_EQ(canvas.calls, expected);
}

TEST(RenderGraph, CurvesAreMappedAgainOnAnotherTransform)
{
    const graph::ViewTransform screen({-10, 10, -10, 10}, 21, 21);
    const graph::ViewTransform page({-10, 10, -10, 10}, 41, 41);
    graph::SampledCurve curve;
    curve.runs = {{{0, 0, 10, 10}, {5, 5, 15, 5}, {20, 20, 99, 99}, {-5, 5, 5, 5}}};
    RecordingCanvas canvas(41, 41);
    graph::RenderCurve(canvas, page, curve, page == screen);
    // (20, 20) is still a point of the plane, on no pixel of the page but a
    // pixel all the same: the canvas clips.
    const Calls expected = {"pen 0", "move 20 20", "line 31 10", "line 62 -20", "line 10 10"};
    EXPECT_EQ(canvas.calls, expected);

    // A point the page cannot map breaks the run instead of failing.
    curve.runs = {{{0, 0, 10, 10}, {1e300L, 0, 0, 0}, {5, 5, 15, 5}, {6, 6, 16, 4}}};
    canvas.calls.clear();
    graph::RenderCurve(canvas, page, curve, false);
    const Calls broken = {"pen 0", "move 20 20", "move 31 10", "line 33 8"};
    EXPECT_EQ(canvas.calls, broken);
}

TEST(RenderGraph, ZeroGraduationFailsAfterTheAxisLine)
{
    const graph::ViewTransform t({-8, 8, -8, 8}, 41, 31);
    RecordingCanvas canvas(41, 31);
    EXPECT_THROW(graph::RenderAxes(canvas, t, {1.0, 0.0, true, true}), ArithmeticFault);
    EXPECT_EQ(canvas.calls, (Calls{"clear 16777215", "pen 0", "move 20 0", "line 20 31"}));
}

TEST(RenderGraph, AxesOffThePictureAreNotDrawn)
{
    const struct {
        graph::ViewBounds bounds;
        bool yAxis, xAxis;
    } cases[] = {
        {{-10, 10, -10, 10}, true, true},
        {{5, 15, -10, 10}, false, true},
        {{-10, 10, 5, 15}, true, false},
        {{-8, 0, 5, 15}, true, false},  // the column just past the right edge counts
    };
    for (const auto& c : cases) {
        const graph::AxesShown shown = graph::VisibleAxes(graph::ViewTransform(c.bounds, 40, 32));
        EXPECT_EQ(shown.yAxis, c.yAxis) << static_cast<double>(c.bounds.xMin);
        EXPECT_EQ(shown.xAxis, c.xAxis) << static_cast<double>(c.bounds.yMin);
    }
}

TEST(RenderGraph, MarksOutsideThePlaneAreLeftOut)
{
    const graph::ViewTransform t({-10, 10, -10, 10}, 21, 21);
    RecordingCanvas canvas(21, 21);
    graph::RenderMarks(canvas, t, {{1e300L, 0, 0x123456, "loin"}, {0, 0, 0x654321, ""}});
    EXPECT_EQ(canvas.calls, (Calls{"pen 6636321", "move 7 10", "line 14 10", "move 10 7", "line 10 14"}));
}

} // namespace
