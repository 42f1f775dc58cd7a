#pragma once
// The arithmetic of moving around the graph: zoom about a point, pan, the
// rectangle a student drags, centring, the orthonormal frame, the y range
// that fits the curves, readable graduations, the coordinates under the
// pointer and the views to go back to. Qt-free, so each rule is tested on
// numbers alone; the windows only turn events into these calls.
//
// Arithmetic that leaves the extended range throws the platform's fault
// ("Débordement flottant", ...) before any view is built, so a refused
// command has nothing to undo.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

// What a student sees of the plane: the four bounds and the two tick spacings.
struct GraphView {
    long double XMin = 0.0L;
    long double XMax = 0.0L;
    double XGraduation = 0.0;
    long double YMin = 0.0L;
    long double YMax = 0.0L;
    double YGraduation = 0.0;

    bool operator==(const GraphView&) const = default;
};

// Scales every distance from (x, y) by 1/fx along x and 1/fy along y: a
// factor above 1 zooms in. The point keeps its place in the window, so it
// stays under the pointer. Graduations are kept.
GraphView ZoomAbout(const GraphView& view, long double x, long double y, long double fx,
                    long double fy);

// Moves the view so the plane follows a pointer moved by (columns, rows)
// pixels on an image width x height (rows grow downwards).
GraphView PanByPixels(const GraphView& view, long double columns, long double rows,
                      std::int32_t width, std::int32_t height);
// Moves the view by the given fractions of its width and height (positive:
// towards larger x and y).
GraphView PanByFraction(const GraphView& view, long double xFraction, long double yFraction);

// The view that the rectangle between two pixel corners covers, on an image
// width x height; nothing when it is narrower than 3 pixels either way.
std::optional<GraphView> RectangleView(const GraphView& view, std::int32_t width,
                                       std::int32_t height, std::int32_t column1, std::int32_t row1,
                                       std::int32_t column2, std::int32_t row2);

// The same scales around a new centre.
GraphView CentreOn(const GraphView& view, long double x, long double y);

// Same centre and x range, with the y range chosen so that one unit takes as
// many pixels up the image as across it.
GraphView Orthonormal(const GraphView& view, std::int32_t width, std::int32_t height);

// The y interval that shows every curve: for each curve, its finite samples
// with isolated spikes left out (see the definition), then the union over the
// curves. Nothing when no curve has a finite sample.
struct YInterval {
    long double low = 0.0L;
    long double high = 0.0L;
};
std::optional<YInterval> RobustFitRange(const std::vector<std::vector<long double>>& curves);
// The fitted interval with a margin of 5 % at each end; a flat interval gets
// a height of its own. Nothing when nothing is drawable.
std::optional<YInterval> FitYRange(const std::vector<std::vector<long double>>& curves);

// The graduation unchanged when its ticks stand at least kMinTickSpacing
// pixels apart, otherwise the smallest of its multiples 2, 5, 10, 20, 50 ...
// that does, so the ticks stay on the student's own grid.
inline constexpr long double kMinTickSpacing = 4.0L;
double ReadableGraduation(double graduation, long double pixelsPerUnit);
// Both graduations made readable for an image width x height.
GraphView WithReadableGraduations(const GraphView& view, std::int32_t width, std::int32_t height);

// value rounded to the decimal place just finer than one pixel's width
// (unitsPerPixel), written in the general format: two neighbouring pixels
// never read the same and no digit is beyond what a pixel resolves.
std::string PixelResolvedNumber(long double value, long double unitsPerPixel, char decimalSeparator);
// "x = ...  y = ..." for the pointer's point.
std::string PointerCoordinatesText(long double x, long double y, long double xUnitsPerPixel,
                                   long double yUnitsPerPixel, char decimalSeparator);

// The views to go back to, the latest last. Past its capacity the oldest is
// forgotten.
class ViewHistory {
public:
    static constexpr std::size_t kCapacity = 100;

    void Push(const GraphView& view);
    std::optional<GraphView> Pop();
    bool Empty() const { return views_.empty(); }
    std::size_t Size() const { return views_.size(); }
    void Clear() { views_.clear(); }

private:
    std::deque<GraphView> views_;
};
