// The one drawing of a graph, watched through a canvas that records its
// calls: axes and ticks in their order, curves as runs, curves mapped again
// on another transform, marks over everything.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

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
        "pen 65280", "move 9 4", "line 16 4", "move 12 1", "line 12 8",
        // Its label after every cross, below right of it: the picture is too
        // small to hold it anywhere, and nothing else is there.
        "pen 65280", "text 17 7 A",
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

// Where the labels of marks went, read back from the recorded drawing: the
// texts drawn in black are the axes' numbers, the others the marks' labels.
struct DrawnTexts {
    std::vector<graph::LabelBox> numbers;
    std::vector<graph::LabelBox> labels;
    std::vector<std::string> labelTexts;
};

DrawnTexts TextsDrawn(const RecordingCanvas& canvas)
{
    DrawnTexts drawn;
    std::string pen;
    for (const std::string& call : canvas.calls) {
        std::istringstream words(call);
        std::string name;
        words >> name;
        if (name == "pen") {
            words >> pen;
        } else if (name == "text") {
            int x = 0;
            int y = 0;
            std::string text;
            words >> x >> y;
            std::getline(words >> std::ws, text);
            const graph::LabelBox box{x, y, x + canvas.TextWidth(text), y + canvas.TextHeight()};
            if (pen == "0") {
                drawn.numbers.push_back(box);
            } else {
                drawn.labels.push_back(box);
                drawn.labelTexts.push_back(text);
            }
        }
    }
    return drawn;
}

bool Inside(const graph::LabelBox& box, int width, int height)
{
    return box.left >= 0 && box.top >= 0 && box.right <= width && box.bottom <= height;
}

std::string Describe(const graph::LabelBox& b)
{
    return std::to_string(b.left) + "," + std::to_string(b.top) + "-" + std::to_string(b.right) + "," +
           std::to_string(b.bottom);
}

// The labels keep clear of each other, of every cross, of the axes' numbers
// and of what covers the picture; each is on the picture when it can be, and
// one that fits nowhere is left out rather than drawn over another.
TEST(RenderGraph, MarkLabelsMoveRatherThanOverlap)
{
    struct Case {
        const char* what;
        int width;
        int height;
        std::vector<graph::Mark> marks;
        bool numberedTicks;
        std::vector<graph::LabelBox> covered;
        std::size_t labelsDrawn;
    };
    const std::vector<Case> cases = {
        {"two marks on one point", 200, 120, {{0, 0, 0x0000FF, "AAAA"}, {0, 0, 0x00FF00, "BBBB"}}, false, {}, 2},
        {"four marks a pixel apart",
         200,
         120,
         {{0, 0, 0x0000FF, "AAAA"}, {0.1L, 0, 0x00FF00, "BBBB"}, {0, 0.1L, 0xFF0000, "CCCC"}, {0.1L, 0.1L, 0xFF00FF, "DDDD"}},
         false,
         {},
         4},
        {"at the right edge", 200, 120, {{9.5L, 0, 0x0000FF, "(9,5 ; 0)"}}, false, {}, 1},
        {"at the bottom right corner", 200, 120, {{9.5L, -9.5L, 0x0000FF, "(9,5 ; -9,5)"}}, false, {}, 1},
        {"beside the axes' numbers", 200, 120, {{1, 0, 0x0000FF, "LABEL"}, {-1, -0.5L, 0x00FF00, "LABEL"}}, true, {}, 2},
        {"under a window on the screen", 200, 120, {{0, 0, 0x0000FF, "AAAA"}}, false, {{100, 60, 200, 120}}, 1},
        // Four places around the cross, all on the picture: two labels too many.
        {"more marks than room", 90, 60, std::vector<graph::Mark>(6, graph::Mark{0, 0, 0x0000FF, "XXXX"}), false, {}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const graph::ViewTransform t({-10, 10, -10, 10}, c.width, c.height);
        graph::AxesStyle axes{1.0, 1.0, true, true};
        axes.numberedTicks = c.numberedTicks;
        RecordingCanvas canvas(c.width, c.height);
        if (c.numberedTicks)
            graph::RenderAxes(canvas, t, axes);
        graph::RenderMarks(canvas, t, c.marks, axes, c.covered);
        const DrawnTexts drawn = TextsDrawn(canvas);
        EXPECT_EQ(drawn.labels.size(), c.labelsDrawn);
        if (c.numberedTicks)
            EXPECT_FALSE(drawn.numbers.empty());
        for (std::size_t i = 0; i < drawn.labels.size(); ++i) {
            const graph::LabelBox& label = drawn.labels[i];
            EXPECT_TRUE(Inside(label, c.width, c.height)) << Describe(label);
            for (std::size_t j = i + 1; j < drawn.labels.size(); ++j)
                EXPECT_FALSE(graph::Overlaps(label, drawn.labels[j])) << Describe(label) << " " << Describe(drawn.labels[j]);
            for (const graph::LabelBox& number : drawn.numbers)
                EXPECT_FALSE(graph::Overlaps(label, number)) << Describe(label) << " " << Describe(number);
            for (const graph::LabelBox& covered : c.covered)
                EXPECT_FALSE(graph::Overlaps(label, covered)) << Describe(label);
            for (const graph::Mark& mark : c.marks) {
                const auto pixel = t.TryWorldToPixel(mark.x, mark.y);
                ASSERT_TRUE(pixel.has_value());
                const graph::LabelBox cross{pixel->column - 3, pixel->row - 3, pixel->column + 4, pixel->row + 4};
                EXPECT_FALSE(graph::Overlaps(label, cross)) << Describe(label) << " " << Describe(cross);
            }
        }
        // Every cross is drawn, labelled or not: two strokes each.
        if (!c.numberedTicks) {
            const auto strokes = std::count_if(canvas.calls.begin(), canvas.calls.end(),
                                               [](const std::string& call) { return call.rfind("line", 0) == 0; });
            EXPECT_EQ(strokes, static_cast<std::ptrdiff_t>(2 * c.marks.size()));
        }
    }
}

// A point the solver found is labelled with the digits that place it within
// a pixel of the picture it is drawn on, and no more than x is known to; a
// zoom brings more digits.
TEST(RenderGraph, MarkCoordinatesShowTheDigitsAPixelResolves)
{
    struct Case {
        graph::ViewBounds bounds;  // on 201 x 161 pixels
        long double x;
        long double y;
        long double xError;
        const char* expected;
    };
    // -10..10 on 201 columns: a pixel is 20/201 (about 0,1) in x, 20/160
    // (0,125) in y; a unit of 0,1 moves the value by 0,05 at most, within a
    // pixel, a unit of 1 would not.
    const Case cases[] = {
        {{-10, 10, -10, 10}, 0.523598775598298873L, 0.5L, 0, "(0,5 ; 0,5)"},
        {{-10, 10, -10, 10}, 1.5L, -0.75L, 0, "(1,5 ; -0,8)"},
        {{-10, 10, -10, 10}, 0.04L, 1234.5678L, 0, "(0 ; 1234,6)"},
        {{-10, 10, -10, 10}, -7.25L, 0, 0, "(-7,3 ; 0)"},
        // Zoomed in a thousandfold: four more digits.
        {{0.5L, 0.52L, 0.49L, 0.51L}, 0.523598775598298873L, 0.5L, 0, "(0,5236 ; 0,5)"},
        // The pixels would allow six decimals; x is known to 8E-5 only.
        {{0.9999L, 1.0001L, 1.9999L, 2.0001L}, 0.999992L, 2.0L, 8e-5L, "(1 ; 2)"},
        // A pixel of about 1E4: the general format's exponent.
        {{-1e6L, 1e6L, -1e6L, 1e6L}, 123456.789L, 3.0L, 0, "(1,2E5 ; 0)"},
    };
    for (const Case& c : cases) {
        const graph::ViewTransform t(c.bounds, 201, 161);
        graph::Mark mark{c.x, c.y, 0, "ignored"};
        mark.coordinates = true;
        mark.xError = c.xError;
        EXPECT_EQ(graph::MarkText(mark, t, ','), c.expected) << static_cast<double>(c.x);
    }
    // A mark with a text of its own keeps it.
    EXPECT_EQ(graph::MarkText({1, 2, 0, "racine"}, graph::ViewTransform({-10, 10, -10, 10}, 201, 161), ','),
              "racine");
}

} // namespace
