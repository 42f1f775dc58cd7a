#include "graph/PolygonScan.h"

#include <algorithm>

namespace graph {

namespace {

// A side of the polygon that is not horizontal, from its upper end down:
// rows top..bottom-1 meet it.
struct Edge {
    std::int64_t top = 0;
    std::int64_t bottom = 0;
    std::int64_t columnAtTop = 0;
    std::int64_t columns = 0;  // from the upper end to the lower one
    int direction = 0;         // +1 drawn downwards, -1 upwards

    // The first whole column at or right of where the edge meets row, worked
    // out in whole numbers: a pixel exactly on an edge is always told apart
    // from one just beside it.
    std::int64_t FirstColumnFrom(std::int64_t row) const
    {
        const std::int64_t rows = bottom - top;
        const __int128 numerator = static_cast<__int128>(columnAtTop) * rows +
                                   static_cast<__int128>(row - top) * columns;
        const __int128 quotient = numerator / rows;
        return static_cast<std::int64_t>(quotient * rows < numerator ? quotient + 1 : quotient);
    }
};

// Where an edge meets a row: pixel c of the row has the edge on its left
// when firstColumn <= c, which is all the winding at c needs to know.
struct Crossing {
    std::int64_t firstColumn = 0;
    int direction = 0;
};

} // namespace

void ScanPolygon(const std::vector<PixelPoint>& corners, std::int32_t width, std::int32_t height,
                 const SpanSink& span)
{
    if (corners.size() < 3 || width <= 0 || height <= 0)
        return;
    std::vector<Edge> edges;
    edges.reserve(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const PixelPoint& from = corners[i];
        const PixelPoint& to = corners[(i + 1) % corners.size()];
        if (from.row == to.row)
            continue;
        const PixelPoint& upper = from.row < to.row ? from : to;
        const PixelPoint& lower = from.row < to.row ? to : from;
        Edge edge;
        edge.top = upper.row;
        edge.bottom = lower.row;
        edge.columnAtTop = upper.column;
        edge.columns = std::int64_t{lower.column} - upper.column;
        edge.direction = from.row < to.row ? 1 : -1;
        edges.push_back(edge);
    }
    if (edges.empty())
        return;
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.top < b.top; });

    // Only the edges that meet the row are looked at: an area's outline has
    // a corner at every column, and most of its edges span a few rows.
    std::int64_t firstRow = edges.front().top;
    std::int64_t lastRow = firstRow;
    for (const Edge& edge : edges)
        lastRow = std::max(lastRow, edge.bottom - 1);
    firstRow = std::max<std::int64_t>(firstRow, 0);
    lastRow = std::min<std::int64_t>(lastRow, height - 1);
    std::vector<const Edge*> active;
    std::vector<Crossing> crossings;
    std::size_t next = 0;
    for (std::int64_t row = firstRow; row <= lastRow; ++row) {
        while (next < edges.size() && edges[next].top <= row) {
            active.push_back(&edges[next]);
            ++next;
        }
        active.erase(std::remove_if(active.begin(), active.end(), [row](const Edge* e) { return e->bottom <= row; }),
                     active.end());
        crossings.clear();
        for (const Edge* edge : active)
            crossings.push_back({edge->FirstColumnFrom(row), edge->direction});
        std::sort(crossings.begin(), crossings.end(),
                  [](const Crossing& a, const Crossing& b) { return a.firstColumn < b.firstColumn; });
        // Inside from where the winding leaves zero to where it comes back.
        int winding = 0;
        std::int64_t enter = 0;
        for (const Crossing& crossing : crossings) {
            const int before = winding;
            winding += crossing.direction;
            if (before == 0 && winding != 0) {
                enter = crossing.firstColumn;
            } else if (before != 0 && winding == 0) {
                // From the first pixel at or right of the way in to the last
                // one left of the way out.
                const std::int64_t from = std::max<std::int64_t>(enter, 0);
                const std::int64_t to = std::min<std::int64_t>(crossing.firstColumn, width);
                if (from < to)
                    span(static_cast<std::int32_t>(row), static_cast<std::int32_t>(from),
                         static_cast<std::int32_t>(to));
            }
        }
    }
}

} // namespace graph
