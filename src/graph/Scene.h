#pragma once
// What a graph shows, in the student's coordinates: the axes and their
// graduations, the sampled curves and pairs, the marks, the integrals' shaded
// areas and the legend. The graph window keeps one; the screen, printing and
// every export draw it with RenderGraph.
// Qt-free.
#include <cstdint>
#include <string>
#include <vector>

namespace graph {

// A point of a curve: where it lies, and the pixel it was given on the
// transform the curve was sampled for.
struct CurvePoint {
    long double x = 0.0L;
    long double y = 0.0L;
    std::int32_t column = 0;
    std::int32_t row = 0;
};

// Points joined one to the next; a curve breaks where its values leave the
// view or cannot be computed, so it is a list of runs.
using Run = std::vector<CurvePoint>;

struct SampledCurve {
    std::uint32_t colour = 0;  // 0xBBGGRR
    std::vector<Run> runs;
    std::int32_t width = 1;  // of its line, in pixels of the picture (1 to 3)
};

// A point the student should see (a root, an intersection), drawn over the
// curves as a small cross in its colour with its label beside it.
struct Mark {
    long double x = 0.0L;
    long double y = 0.0L;
    std::uint32_t colour = 0;  // 0xBBGGRR
    std::string label;         // UTF-8, may be empty
    // Labelled "(x ; y)" instead, written when the picture is drawn with the
    // digits one of its pixels resolves: a zoom shows more of them, and 18
    // digits never crowd the graph. Not finer than x is known to (xError).
    bool coordinates = false;
    long double xError = 0.0L;
};

// One value of a curve under a shaded area: none where it cannot be computed.
struct AreaSample {
    long double x = 0.0L;
    long double y = 0.0L;
    bool defined = false;
    friend bool operator==(const AreaSample&, const AreaSample&) = default;
};

// The area between a curve and the x axis over [low, high] that an integral
// measured, shaded in the curve's colour over the axes and under the curves.
// Its samples run from low to high in x order, finer than a pixel of the view
// it was computed on; any picture draws it again from them, one value per
// pixel column, and leaves a gap where the curve has no value.
struct Area {
    std::uint32_t colour = 0;  // 0xBBGGRR
    long double low = 0.0L;
    long double high = 0.0L;
    std::vector<AreaSample> samples;
    friend bool operator==(const Area&, const Area&) = default;
};

// A line of the legend: a curve's equation as the student typed it.
struct LegendEntry {
    std::string text;          // UTF-8: "y = X^2-1", "x = COS(T) ; y = SIN(T)"
    std::uint32_t colour = 0;  // 0xBBGGRR, of the curve
    std::int32_t width = 1;    // of the curve's line, in pixels
    friend bool operator==(const LegendEntry&, const LegendEntry&) = default;
};

struct AxesStyle {
    double xGraduation = 0.0;
    double yGraduation = 0.0;
    // Ticks on each axis line. Start-up draws its first axes bare.
    bool xTicks = true;
    bool yTicks = true;
    // "Quadrillage": light grey lines at the graduations, behind the axes.
    bool grid = false;
    // "Graduations numérotées": a number beside each tick where it fits, on
    // each axis line shown.
    bool numberedTicks = false;
    // How the numbers read: fractions of pi when the curves are in radians,
    // and the student's decimal separator.
    bool radians = false;
    char decimalSeparator = '.';
    // Pictures for paper and files: the numbers are drawn after the curves
    // (the surface gives their texts a white halo, so a curve passing under
    // a number does not hide it), and where neighbours would touch they are
    // kept every 2, 5, 10, 20… graduations. The screen's picture keeps
    // neither.
    bool numbersForPrint = false;
};

struct Scene {
    AxesStyle axes;
    // y = f(x) equations, then parametric pairs, each in list order.
    std::vector<SampledCurve> curves;
    std::vector<SampledCurve> pairs;
    std::vector<Mark> marks;
    // The integrals' areas, drawn before the curves so their lines stay crisp.
    std::vector<Area> areas;
    // "Légende": the visible curves' equations, drawn last in a corner.
    // Empty when the legend is off.
    std::vector<LegendEntry> legend;
};

} // namespace graph
