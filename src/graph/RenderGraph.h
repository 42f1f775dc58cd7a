#pragma once
// The one drawing of a graph, on any canvas: a white background, the axes
// through the origin with their ticks, the integrals' shaded areas
// (AreaShading.h), the curves, the pairs, the marks, the legend (Legend.h).
// The pieces are public because the screen draws each curve as soon as it is
// sampled, and the start-up axes alone; they draw exactly what RenderGraph
// draws. Qt-free.
#include <optional>
#include <vector>

#include "graph/Canvas.h"
#include "graph/Scene.h"
#include "graph/TickLabels.h"
#include "graph/ViewTransform.h"

namespace graph {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

// Which axis lines fall on the picture: the y axis on a column 0..w, the x
// axis on a row 0..h (the line just past the last pixel counts).
struct AxesShown {
    bool yAxis = false;
    bool xAxis = false;
};
AxesShown VisibleAxes(const ViewTransform& transform);

// Clear and draw the axes with the ticks the style asks for. The y axis and
// its ticks come first; a fault in the ticks (a graduation of zero) keeps
// what was drawn before it.
void RenderAxes(Canvas& canvas, const ViewTransform& transform, const AxesStyle& style);

// A curve's runs: the first point of each is a move, the next ones joined.
// Points sampled for this very transform keep their pixels; otherwise they
// are mapped again, and a point that has no pixel breaks the run.
void RenderCurve(Canvas& canvas, const ViewTransform& transform, const SampledCurve& curve,
                 bool sampledForTransform);

// The label a mark shows on this transform: its own text, or its
// coordinates to the digits a pixel resolves.
std::string MarkText(const Mark& mark, const ViewTransform& transform, char decimalSeparator);
// One coordinate as a mark's label writes it: the fewest digits that still
// place value within one pixel (resolution, in the coordinate's units) of
// where it is, none finer than error (0: no limit). The trace's readout
// writes its coordinates the same way.
std::string ResolvedText(long double value, long double resolution, long double error, char separator);

// The crosses, then their labels, each moved or left out rather than hide a
// number of the axes (as axes draws them), another mark, or a covered box
// (a window that lies over the picture on the screen).
void RenderMarks(Canvas& canvas, const ViewTransform& transform, const std::vector<Mark>& marks,
                 const AxesStyle& axes = {}, const std::vector<LabelBox>& covered = {});

// Everything, in that order; numbers for print (AxesStyle::numbersForPrint)
// come after the curves and pairs, before the marks. sampledFor is the transform the scene's curves
// were sampled on (the screen's); on any other the curves are mapped again.
// covered: boxes of a window over the picture on the screen, which the marks'
// labels and the legend keep clear of.
void RenderGraph(Canvas& canvas, const ViewTransform& transform, const Scene& scene,
                 const std::optional<ViewTransform>& sampledFor = std::nullopt,
                 const std::vector<LabelBox>& covered = {});

} // namespace graph
