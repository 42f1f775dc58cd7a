#pragma once
// Where the numbers of "Graduations numérotées" go: which ticks get one, what
// it reads, and the box it takes, so that no two numbers touch and none sits
// on an axis. Qt-free: the surface that draws the texts measures them.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace graph {

// [left, right) x [top, bottom) in image pixels.
struct LabelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
bool Overlaps(const LabelBox& a, const LabelBox& b);

struct TickLabel {
    std::string text;  // UTF-8
    LabelBox box;
    // The tick the number belongs to: a column on the x axis, a row on the y axis.
    std::int32_t tick = 0;
    bool onXAxis = false;
};

// What the texts measure on the surface that will draw them.
struct LabelMetrics {
    std::function<int(std::string_view utf8)> width;
    int height = 0;
};

// One axis as the axes drawing sees it.
struct AxisForLabels {
    bool shown = false;          // the axis line is drawn (its ticks then are too)
    std::int32_t position = 0;   // the row of the x axis, the column of the y axis
    long double min = 0.0L;      // the range along the axis
    long double max = 0.0L;
    double graduation = 0.0;
    // The tick's pixel along the axis for a value: the same mapping the ticks use.
    std::function<std::int32_t(long double value)> pixelOf;
};

struct LabelLayoutRequest {
    int width = 0;
    int height = 0;
    AxisForLabels x;  // horizontal axis, its ticks stand at columns
    AxisForLabels y;  // vertical axis, its ticks stand at rows
    bool radians = false;        // the curves' angle unit
    char decimalSeparator = '.';
    LabelMetrics metrics;
    // Where neighbouring numbers would touch, keep those of every 2nd, 5th,
    // 10th, 20th, 50th… graduation, the first of these steps that leaves no
    // two touching, rather than whichever fit one after the other: a printed
    // axis then reads at a regular pace. Off for the screen's picture.
    bool regularSteps = false;
};

// The text of the tick k * graduation: a fraction of π when the curves are in
// radians and the graduation is a simple fraction of π (π/2, π, 3π/2…), else
// the value in the general format with 8 significant digits.
std::string TickLabelText(long double k, double graduation, bool radians, char decimalSeparator);

// The numbers to draw, x axis first, each inside the image, clear of both axis
// lines and their ticks, and of every number kept before it.
std::vector<TickLabel> LayOutTickLabels(const LabelLayoutRequest& request);

} // namespace graph
