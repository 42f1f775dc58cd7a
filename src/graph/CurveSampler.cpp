#include "graph/CurveSampler.h"

#include "platform/FloatFaults.h"

namespace graph {

namespace {

bool StrictlyInside(long double value, long double low, long double high)
{
    return low < value && value < high;
}

// Appends to the open run, or opens one after a break.
class RunBuilder {
public:
    explicit RunBuilder(SampledCurve& curve) : curve_(curve) {}
    void Add(const CurvePoint& point)
    {
        if (!open_) {
            curve_.runs.emplace_back();
            open_ = true;
        }
        curve_.runs.back().push_back(point);
    }
    void Break() { open_ = false; }

private:
    SampledCurve& curve_;
    bool open_ = false;
};

} // namespace

void SampleFunction(const ViewTransform& transform, const std::function<Evaluation(long double x)>& f,
                    SampledCurve& curve)
{
    const ViewBounds& view = transform.Bounds();
    RunBuilder runs(curve);
    for (std::int32_t column = 1; column <= transform.Width(); ++column) {
        const long double x = transform.ColumnToX(column);
        const Evaluation e = f(x);
        if (e.hasValue && StrictlyInside(e.value, view.yMin, view.yMax))
            runs.Add({x, e.value, column, transform.YToRow(e.value)});
        else
            runs.Break();
        if (e.stop)
            break;
    }
}

void SampleParametric(const ViewTransform& transform, const ParameterRange& range,
                      const std::function<PairEvaluation(long double t)>& f, SampledCurve& curve)
{
    const ViewBounds& view = transform.Bounds();
    RunBuilder runs(curve);
    const bool stepMovesForward = range.step > 0.0L;
    long k = 0;
    bool more = true;
    while (more) {
        const long double t = CheckedAdd(CheckedMultiply(static_cast<long double>(k), range.step), range.start);
        const PairEvaluation e = f(t);
        if (e.hasValue && StrictlyInside(e.y, view.yMin, view.yMax) &&
            StrictlyInside(e.x, view.xMin, view.xMax))
            runs.Add({e.x, e.y, transform.XToColumn(e.x), transform.YToRow(e.y)});
        else
            runs.Break();
        ++k;
        more = t < range.end && !e.stop && stepMovesForward && k < range.maxPoints;
    }
}

} // namespace graph
