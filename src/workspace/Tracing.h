#pragma once
// Drawing the student's curves on the graph image: y = f(x) equations one
// pixel column at a time, parametric pairs one parameter step at a time, each
// in the colour of its index, and the redraw of the whole graph.
#include <cstdint>
#include <optional>
#include <vector>

#include "graph/TickLabels.h"
#include "workspace/Forms.h"

class GraphImage;
struct SolverGraph;
struct IntegralGraph;

// The colour of curve index n (n >= 0), as 0xBBGGRR; the cycle has 11 colours.
std::uint32_t CurveColour(int n);
// Sets the graph pen to the colour of curve index n.
void SetCurveColour(GraphImage& image, int n);

// Draws equation `index` of equationList. An equation that fails to parse
// is taken out of the list once its error box is closed, and the result says
// where the parser stopped in its text (ParseErrorIndex); the equation box is
// left as it is, the student's text in it.
std::optional<int> TraceCurve(Forms& forms, int index);

// Where each half of a pair that failed to parse went wrong.
struct PairSyntaxErrors {
    std::optional<int> x;  // in the x(t) text, when that half does not parse
    std::optional<int> y;  // in the y(t) text
};
// Draws pair `index` of xList / yList; a pair that fails to parse is taken
// out of both lists, and the result says where in which half; the boxes are
// left as they are.
PairSyntaxErrors TraceParametric(Forms& forms, int index);
// The redraw of the whole graph: fresh axes, then every curve and pair.
void RedrawGraph(Forms& forms);

// The graphical solver's view of the main window and the graph: the main box,
// the curves' colours, the view, and its marks put into the graph's scene.
SolverGraph SolverGraphOf(Forms& forms);
// The integral window's view of the graph: the view, and its areas put into
// the graph's scene (the same integral asked again replaces its own).
IntegralGraph IntegralGraphOf(Forms& forms);

// The settings panel floats over the graph: a mark's label or the legend
// under it could not be read, so they keep clear of where it stands when
// they are drawn. Its frame in the graph window's pixels, or none.
std::vector<graph::LabelBox> CoveredOnScreen(const Forms& forms);

// The most points one parametric pair is evaluated at: a step typed far too
// small must not keep the window busy for ever.
inline constexpr long kMaxParametricPoints = 1000000;
