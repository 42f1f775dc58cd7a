/*
 * Picks the x values at which an area's curve is to be sampled, then turns an Area holding such
 * samples into filled polygons. RenderAreas asks AreaPolygons for the outlines, and AreaPolygons
 * reads the curve through AreaValueAt at the x of its pixel columns. The lookup is a binary
 * search, so an area's samples must be in increasing x, the order AreaSampleXs gives.
 */
#include "graph/AreaShading.h"

#include <algorithm>
#include <cmath>

namespace graph {

std::vector<long double> AreaSampleXs(long double low, long double high, const ViewTransform* view)
{
    std::vector<long double> xs;
    // Written as a negation so that a NaN end also lands here, as an empty or reversed interval
    // does.
    if (!(low < high))
        return {low};
    if (!std::isfinite(low) || !std::isfinite(high))
        return {low, high};
    const long double width = high - low;
    xs.reserve(kAreaSteps + 1 + (view != nullptr ? static_cast<std::size_t>(view->Width()) + 3 : 0));
    // Ends so far apart that their distance overflows have no steps between
    // them: the view's columns are all a picture can show of them.
    if (std::isfinite(width))
        for (int k = 0; k < kAreaSteps; ++k)
            xs.push_back(low + width / kAreaSteps * k);
    else
        xs.push_back(low);
    xs.push_back(high);
    if (view != nullptr && view->Width() > 0) {
        // One column either side of the picture: its edges are shaded too.
        for (std::int32_t column = -1; column <= view->Width() + 1; ++column) {
            const auto point = view->TryPixelToWorld(column, 0);
            if (point && point->x > low && point->x < high)
                xs.push_back(point->x);
        }
    }
    // Even steps and view columns were appended as two separate series, so they are merged here.
    // Dropping equal neighbours keeps two samples from sharing an x, which would make the divisor
    // in AreaValueAt zero.
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return xs;
}

std::optional<long double> AreaValueAt(const Area& area, long double x)
{
    const std::vector<AreaSample>& samples = area.samples;
    // The negated comparisons turn away a NaN x too. Past this test the search below cannot reach
    // end(), and an x without its own sample has one before it, so at - 1 exists.
    if (samples.empty() || !(x >= samples.front().x) || !(x <= samples.back().x))
        return std::nullopt;
    const auto at = std::lower_bound(samples.begin(), samples.end(), x,
                                     [](const AreaSample& sample, long double value) { return sample.x < value; });
    if (at->x == x)
        return at->defined ? std::optional(at->y) : std::nullopt;
    const AreaSample& before = *(at - 1);
    const AreaSample& after = *at;
    if (!before.defined || !after.defined)
        return std::nullopt;
    // With samples (2, 10) and (4, 20), x = 3.5 gives t = 0.75 and 10 * 0.25 + 20 * 0.75 = 17.5.
    const long double t = (x - before.x) / (after.x - before.x);
    return before.y * (1.0L - t) + after.y * t;
}

std::vector<std::vector<PixelPoint>> AreaPolygons(const ViewTransform& transform, const Area& area)
{
    const std::int32_t width = transform.Width();
    if (width <= 0 || transform.Height() <= 0 || !(area.low < area.high))
        return {};
    // The ends' columns, when they are near the picture at all.
    const auto columnOf = [&transform, width](long double x) -> std::optional<std::int32_t> {
        // Only the column is wanted; yMin merely supplies a y for the mapping.
        const auto pixel = transform.TryWorldToPixel(x, transform.Bounds().yMin);
        if (!pixel || pixel->column < -1 || pixel->column > width + 1)
            return std::nullopt;
        return pixel->column;
    };
    struct Column {
        std::int32_t column;
        long double x;
    };
    std::vector<Column> columns;
    columns.reserve(static_cast<std::size_t>(width) + 5);
    if (const auto first = columnOf(area.low))
        columns.push_back({*first, area.low});
    // Columns must increase strictly after the low end, so the pixel column that low itself falls
    // in is not entered twice.
    for (std::int32_t column = -1; column <= width + 1; ++column) {
        const auto point = transform.TryPixelToWorld(column, 0);
        if (point && point->x > area.low && point->x < area.high &&
            (columns.empty() || column > columns.back().column))
            columns.push_back({column, point->x});
    }
    // Here an equal column is accepted: the high end may share the last pixel column, and the
    // outline then runs vertically to the curve's value at high.
    if (const auto last = columnOf(area.high); last && (columns.empty() || *last >= columns.back().column))
        columns.push_back({*last, area.high});

    const ViewBounds& bounds = transform.Bounds();
    // When going one YRange past an edge overflows, the edge itself is the limit. Clamping also
    // gives infinite values a row, and puts the axis row at a limit when y = 0 is far outside the
    // view.
    const long double farBelow = bounds.yMin - transform.YRange();
    const long double farAbove = bounds.yMax + transform.YRange();
    const long double below = std::isfinite(farBelow) ? farBelow : bounds.yMin;
    const long double above = std::isfinite(farAbove) ? farAbove : bounds.yMax;
    const auto rowOf = [&](long double y) { return transform.YToRow(std::clamp(y, below, above)); };
    const std::int32_t axisRow = rowOf(0.0L);

    std::vector<std::vector<PixelPoint>> polygons;
    std::vector<PixelPoint> open;
    const auto close = [&] {
        // A stretch of a single column covers nothing.
        if (open.size() >= 2 && open.front().column != open.back().column) {
            const std::int32_t firstColumn = open.front().column;
            // The outline returns along the axis from right to left: curve points in columns 10,
            // 11 and 12 are followed by (12, axisRow) and (10, axisRow), five corners in all.
            open.push_back({open.back().column, axisRow});
            open.push_back({firstColumn, axisRow});
            polygons.push_back(std::move(open));
        }
        open.clear();
    };
    for (const Column& column : columns) {
        const std::optional<long double> y = AreaValueAt(area, column.x);
        // NaN must be caught before rowOf, since clamping would let it through.
        if (!y || std::isnan(*y)) {
            close();
            continue;
        }
        open.push_back({column.column, rowOf(*y)});
    }
    // A stretch that reaches the last column has no gap after it to close it.
    close();
    return polygons;
}

void RenderAreas(Canvas& canvas, const ViewTransform& transform, const std::vector<Area>& areas)
{
    for (const Area& area : areas)
        for (const std::vector<PixelPoint>& polygon : AreaPolygons(transform, area))
            canvas.FillPolygon(polygon, area.colour, kAreaOpacity);
}

} // namespace graph
