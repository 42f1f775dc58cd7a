#pragma once
// The pixels inside a polygon, row by row: how a surface of exact pixels
// fills a shaded area. Qt-free.
#include <cstdint>
#include <functional>
#include <vector>

#include "graph/ViewTransform.h"

namespace graph {

// A stretch [from, to) of one row of pixels.
using SpanSink = std::function<void(std::int32_t row, std::int32_t from, std::int32_t to)>;

// Calls span once for each stretch of a row whose pixels lie inside the
// polygon with these corners, on rows 0..height-1 and columns 0..width-1
// only, rows from the top. A pixel is inside when its point (the pixel a
// corner names) is: where the outline winds around it (an outline that
// crosses itself fills both lobes). A point on a left or upper edge is
// inside, on a right or lower edge outside, so two polygons that share an
// edge never both take its pixels. A stretch is given once, the pixels it
// holds never again in that call.
void ScanPolygon(const std::vector<PixelPoint>& corners, std::int32_t width, std::int32_t height,
                 const SpanSink& span);

} // namespace graph
