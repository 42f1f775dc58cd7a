#pragma once
// The areas an integral measured: where to sample the curve for one, its
// value between the samples, and the polygons that shade it on a picture.
// Qt-free.
#include <optional>
#include <vector>

#include "graph/Canvas.h"
#include "graph/Scene.h"
#include "graph/ViewTransform.h"

namespace graph {

// How much of the curve's colour an area lays over the picture: the axes,
// the grid and the other areas stay seen through it.
inline constexpr double kAreaOpacity = 0.3;
// Steps across [low, high] whatever the view: a zoom into the area, or a
// larger picture, still finds a sample within a few pixels.
inline constexpr int kAreaSteps = 2000;

// Where to sample the curve for an area over [low, high] (low < high): both
// ends, kAreaSteps even steps between them, and the x of every pixel column
// of view (when there is one) that lies between them, so that on that view
// the area meets the curve at every column. Increasing, without repeats.
std::vector<long double> AreaSampleXs(long double low, long double high, const ViewTransform* view);

// The curve's value at x by the area's samples: a sample's own at its x,
// the straight line between the two around x when both have a value, and
// none where either has none or outside [low, high].
std::optional<long double> AreaValueAt(const Area& area, long double x);

// The polygons that shade area on transform, one per stretch of pixel
// columns where the curve has a value: along the curve from one end of the
// stretch to the other, and back along the x axis. The curve is read at the
// columns' own x (the ends at low and high), as the curves are drawn; values
// far off the picture are held a picture's height beyond its edge, which
// changes nothing that shows.
std::vector<std::vector<PixelPoint>> AreaPolygons(const ViewTransform& transform, const Area& area);

// Every area, in its colour at kAreaOpacity, in order.
void RenderAreas(Canvas& canvas, const ViewTransform& transform, const std::vector<Area>& areas);

} // namespace graph
