#pragma once
// Pure arithmetic on views, for the commands that change one: the standard
// and trigonometric windows, zooming about the origin or about a point,
// moving the view, the view framed by a rectangle of pixels. Nothing here
// stores or draws; the workspace's ChangeView does. Qt-free.
#include <optional>

#include "graph/ViewTransform.h"

namespace graph {

// -10..10 both ways.
ViewBounds StandardBounds();

// A view with the graduations that go with it.
struct GraduatedView {
    ViewBounds bounds;
    double xGraduation = 0.0;
    double yGraduation = 0.0;
};
// The standard window: -10..10 both ways, graduations 1.
GraduatedView StandardView();
// Two periods of the sine in the angle unit (0 radians, 1 degrees, 2 grades;
// any other counts as radians), y from about -pi/2 to pi/2 in radians and
// -2..2 otherwise.
GraduatedView TrigonometricView(int angleUnit);

// Each bound divided (zoomIn) or multiplied by its axis's factor: a zoom about
// the origin, not about the centre. The steps are checked (ArithmeticFault).
ViewBounds ZoomAboutOrigin(const ViewBounds& view, long double xFactor, long double yFactor,
                           bool zoomIn);

// The view shrunk (factor > 1) or grown (factor < 1) about the point
// (x, y), which keeps its place in the window. Empty when a bound is not
// finite or the bounds would meet.
std::optional<ViewBounds> ZoomAbout(const ViewBounds& view, long double x, long double y,
                                    long double factor);

// The view moved by (dx, dy); empty when a bound is not finite or the
// width or height collapses in the rounding.
std::optional<ViewBounds> Translated(const ViewBounds& view, long double dx, long double dy);

// The view a rectangle of pixels (any two opposite corners, edges included)
// covers on transform; empty when it is less than a pixel wide or high.
std::optional<ViewBounds> BoundsOfPixels(const ViewTransform& transform, std::int32_t column1,
                                         std::int32_t row1, std::int32_t column2, std::int32_t row2);

} // namespace graph
