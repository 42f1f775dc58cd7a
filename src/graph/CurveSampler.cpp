#include "graph/CurveSampler.h"

#include <algorithm>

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
