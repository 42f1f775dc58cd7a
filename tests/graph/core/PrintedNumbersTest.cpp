// The numbers of the axes on paper and in files: where neighbours would
// touch, those of every 2nd, 5th, 10th, 20th… graduation are kept, never two
// touching; where all of them fit, all are kept, as on the screen; and they
// are drawn after the curves, so that the surface's halo keeps them readable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "RecordingCanvas.h"
#include "graph/RenderGraph.h"
#include "graph/TickLabels.h"

using namespace graph;

namespace {

// Six pixels per character, twelve high, as the screen's tests measure.
int CodePoints(std::string_view text)
{
    int count = 0;
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

struct Window {
    const char* name;
    int width, height;
    long double xMin, xMax;
    double xGraduation;
    long double yMin, yMax;
    double yGraduation;
};

// The axes drawing's mappings: columns scale by the width, rows by the height
// less one, both to the nearest pixel, ties to even.
LabelLayoutRequest RequestFor(const Window& w, bool regularSteps)
{
    LabelLayoutRequest request;
    request.width = w.width;
    request.height = w.height;
    request.decimalSeparator = ',';
    request.metrics.width = [](std::string_view text) { return 6 * CodePoints(text); };
    request.metrics.height = 12;
    request.regularSteps = regularSteps;
    const long double xRange = w.xMax - w.xMin;
    const long double yRange = w.yMax - w.yMin;
    const long double axisColumn = std::nearbyint(-w.xMin * w.width / xRange);
    const long double axisRow = (w.height - 1) - std::nearbyint(-w.yMin * (w.height - 1) / yRange);
    request.x = {axisRow >= 0 && axisRow <= w.height, static_cast<std::int32_t>(axisRow), w.xMin, w.xMax,
                 w.xGraduation, [w, xRange](long double x) {
                     return static_cast<std::int32_t>(std::nearbyint((x - w.xMin) * w.width / xRange));
                 }};
    request.y = {axisColumn >= 0 && axisColumn <= w.width, static_cast<std::int32_t>(axisColumn), w.yMin, w.yMax,
                 w.yGraduation, [w, yRange](long double y) {
                     return static_cast<std::int32_t>((w.height - 1) -
                                                      std::nearbyint((y - w.yMin) * (w.height - 1) / yRange));
                 }};
    return request;
}

std::vector<std::string> Numbers(int from, int to)
{
    std::vector<std::string> texts;
    for (int n = from; n <= to; ++n)
        if (n != 0)
            texts.push_back(std::to_string(n));
    return texts;
}

struct ThinningCase {
    Window window;
    // Left to right, then bottom to top. Worked out by hand from the spacing
    // of the ticks and the widths of the texts (4 pixels must stay between
    // two numbers); the numbers at ±10 leave the picture, 0 sits on the y
    // axis.
    std::vector<std::string> xTexts;
    std::vector<std::string> yTexts;
};

const ThinningCase kCases[] = {
    // Ticks 40,2 pixels apart, numbers at most 12 wide: all of them, as on the screen.
    {{"all fit", 804, 585, -10, 10, 1, -10, 10, 1}, Numbers(-9, 9), Numbers(-9, 9)},
    // 15 pixels apart: "-9" (12 wide) and "-8" would leave 3 pixels; every
    // 2nd keeps 30 pixels apart. The y axis's 29,2 are enough for 12 high.
    {{"every 2nd", 300, 585, -10, 10, 1, -10, 10, 1}, {"-8", "-6", "-4", "-2", "2", "4", "6", "8"}, Numbers(-9, 9)},
    // Quarters 10,05 pixels apart: "-9,75" is 30 wide; halves 20,1 apart
    // still touch ("-9,5" is 24 wide); every 5th, 1,25 apart, is 50,25 pixels.
    {{"every 5th", 804, 585, -10, 10, 0.25, -10, 10, 1},
     {"-8,75", "-7,5", "-6,25", "-5", "-3,75", "-2,5", "-1,25", "1,25", "2,5", "3,75", "5", "6,25", "7,5", "8,75"},
     Numbers(-9, 9)},
    // Tenths 4,02 pixels apart, halves 20,1: only the units fit, on both
    // axes (rows 2,92 apart, 29,2 for the units).
    {{"every 10th", 804, 585, -10, 10, 0.1, -10, 10, 0.1}, Numbers(-9, 9), Numbers(-9, 9)},
    // Twentieths: every 10th is a half (too close), every 20th a unit.
    {{"every 20th", 804, 585, -10, 10, 0.05, -10, 10, 1}, Numbers(-9, 9), Numbers(-9, 9)},
};

class Thinning : public ::testing::TestWithParam<ThinningCase> {};

TEST_P(Thinning, KeepsEveryStepThOfOneTwoFiveAndNoTwoTouch)
{
    const ThinningCase& c = GetParam();
    const std::vector<TickLabel> labels = LayOutTickLabels(RequestFor(c.window, true));
    std::vector<std::string> xTexts;
    std::vector<std::string> yTexts;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(labels[i].text);
        (labels[i].onXAxis ? xTexts : yTexts).push_back(labels[i].text);
        EXPECT_GE(labels[i].box.left, 0);
        EXPECT_LE(labels[i].box.right, c.window.width);
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Overlaps(labels[i].box, labels[j].box)) << "on " << labels[j].text;
    }
    EXPECT_EQ(xTexts, c.xTexts);
    EXPECT_EQ(yTexts, c.yTexts);
}

INSTANTIATE_TEST_SUITE_P(CrowdedAxes, Thinning, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ThinningCase>& info) {
                             std::string name;
                             for (const char* c = info.param.window.name; *c != '\0'; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// Where every number fits the regular pace changes nothing; on a crowded
// axis the screen keeps whichever fit one after the other, from the first,
// at an uneven pace.
TEST(NumbersOnTheScreen, LaidOutAsBeforeWithoutTheRegularPace)
{
    const Window roomy = kCases[0].window;
    const std::vector<TickLabel> screen = LayOutTickLabels(RequestFor(roomy, false));
    const std::vector<TickLabel> printed = LayOutTickLabels(RequestFor(roomy, true));
    ASSERT_EQ(screen.size(), printed.size());
    for (std::size_t i = 0; i < screen.size(); ++i) {
        EXPECT_EQ(screen[i].text, printed[i].text);
        EXPECT_EQ(screen[i].box.left, printed[i].box.left);
        EXPECT_EQ(screen[i].box.top, printed[i].box.top);
    }

    std::vector<std::string> crowded;
    for (const TickLabel& label : LayOutTickLabels(RequestFor(kCases[1].window, false)))
        if (label.onXAxis)
            crowded.push_back(label.text);
    // "-9" is kept, "-8" touches it, "-7" does not…; "1" to "9" are 6 wide
    // and all fit.
    EXPECT_EQ(crowded, (std::vector<std::string>{"-9", "-7", "-5", "-3", "-1", "1", "2", "3", "4", "5", "6", "7",
                                                 "8", "9"}));
}

// The numbers come right after the curves when they are for print, still
// before the marks (whose labels keep clear of them); otherwise with the axes.
TEST(PrintedNumbers, DrawnOverTheCurvesOnlyForPrint)
{
    // 201 x 101 on -10..10 twice: the x axis on row 50, the y axis on column
    // 100; the numbers -5 and 5 on each (the recording canvas measures 8
    // pixels a character, 16 high).
    const ViewTransform t({-10, 10, -10, 10}, 201, 101);
    Scene scene;
    scene.axes.xGraduation = 5.0;
    scene.axes.yGraduation = 5.0;
    scene.axes.numberedTicks = true;
    SampledCurve curve;
    curve.colour = 0x0000FF;
    curve.runs = {{{-5, 0, 50, 50}, {5, 0, 151, 50}}};
    scene.curves.push_back(curve);
    scene.marks.push_back({1, 1, 0x00FF00, "A"});

    for (const bool print : {false, true}) {
        SCOPED_TRACE(print ? "for print" : "for the screen");
        scene.axes.numbersForPrint = print;
        RecordingCanvas canvas(201, 101);
        RenderGraph(canvas, t, scene, t);
        const std::vector<std::string>& calls = canvas.calls;
        const auto curvePen = std::find(calls.begin(), calls.end(), "pen 255");
        const auto markPen = std::find(calls.begin(), calls.end(), "pen 65280");
        ASSERT_NE(curvePen, calls.end());
        ASSERT_NE(markPen, calls.end());
        std::vector<std::ptrdiff_t> numbers;
        for (auto call = calls.begin(); call != markPen; ++call)
            if (call->rfind("text ", 0) == 0)
                numbers.push_back(call - calls.begin());
        ASSERT_EQ(numbers.size(), 4u);
        const std::ptrdiff_t curveAt = curvePen - calls.begin();
        const std::ptrdiff_t markAt = markPen - calls.begin();
        for (const std::ptrdiff_t at : numbers) {
            if (print) {
                EXPECT_GT(at, curveAt);
                EXPECT_LT(at, markAt);
            } else {
                EXPECT_LT(at, curveAt);
            }
        }
        EXPECT_EQ(calls.back().rfind("text ", 0), 0u) << "the mark's label last";
    }
}

} // namespace
