#include "graph/CurveSampler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/FloatFaults.h"

namespace graph {

namespace {

bool StrictlyInside(long double value, long double low, long double high)
{
    return low < value && value < high;
}

// No run is longer than the steps of the range; past a generous bound the
// buffer grows as it needs rather than being reserved whole for nothing.
std::size_t ExpectedPoints(const ParameterRange& range)
{
    constexpr long double kReservedAtMost = 65536.0L;
    const long double steps = (range.end - range.start) / range.step + 2.0L;
    const long double bound = std::min(kReservedAtMost, static_cast<long double>(range.maxPoints));
    if (!(steps >= 1.0L) || !(bound >= 1.0L))
        return 1;
    return static_cast<std::size_t>(std::min(steps, bound));
}

} // namespace

std::shared_ptr<const std::vector<long double>> ColumnXs(const ViewTransform& transform)
{
    // The key is what ColumnToX reads: the left bound, the step and the
    // number of columns.
    struct Table {
        long double xMin = 0.0L;
        long double step = 0.0L;
        std::int32_t width = 0;
        std::shared_ptr<std::vector<long double>> xs;
    };
    thread_local Table table;
    const long double xMin = transform.Bounds().xMin;
    const long double step = transform.XUnitsPerPixel();
    const std::int32_t width = std::max<std::int32_t>(transform.Width(), 0);
    // Compared bit for bit (10 bytes: the rest is padding); -0 and 0 are
    // different keys.
    constexpr std::size_t kBytes = 10;
    if (table.xs && table.width == width && std::memcmp(&table.xMin, &xMin, kBytes) == 0 &&
        std::memcmp(&table.step, &step, kBytes) == 0)
        return table.xs;
    // A table still held by a sampling is left to it.
    if (!table.xs || table.xs.use_count() > 1)
        table.xs = std::make_shared<std::vector<long double>>();
    std::vector<long double>& xs = *table.xs;
    table.width = -1;  // no key matches a table being filled
    xs.clear();
    xs.reserve(static_cast<std::size_t>(width));
    for (std::int32_t column = 1; column <= width; ++column) {
        // Where the mapping would take its checked path the table ends
        // (see the header).
        const long double offset = column * step;
        if (!std::isfinite(offset) || !std::isfinite(offset + xMin))
            break;
        xs.push_back(transform.ColumnToX(column));
    }
    table.xMin = xMin;
    table.step = step;
    table.width = width;
    return table.xs;
}

void SampleParametric(const ViewTransform& transform, const ParameterRange& range,
                      const std::function<PairEvaluation(long double t)>& f, SampledCurve& curve)
{
    const ViewBounds& view = transform.Bounds();
    RunBuilder runs(curve, ExpectedPoints(range));
    const bool stepMovesForward = range.step > 0.0L;
    long k = 0;
    bool more = true;
    try {
        while (more) {
            const long double t =
                CheckedAdd(CheckedMultiply(static_cast<long double>(k), range.step), range.start);
            const PairEvaluation e = f(t);
            if (e.hasValue && StrictlyInside(e.y, view.yMin, view.yMax) &&
                StrictlyInside(e.x, view.xMin, view.xMax))
                runs.Add({e.x, e.y, transform.XToColumn(e.x), transform.YToRow(e.y)});
            else
                runs.Break();
            ++k;
            more = t < range.end && !e.stop && stepMovesForward && k < range.maxPoints;
        }
    } catch (...) {
        runs.Break();
        throw;
    }
    runs.Break();
}

} // namespace graph
