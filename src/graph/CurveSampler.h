#pragma once
// Turns a curve into runs of points on a transform: y = f(x) at every pixel
// column, a parametric pair at every step of its parameter. A run breaks
// where a value is missing or leaves the view. The evaluation is the
// caller's; it also says when to give up (a text that cannot be parsed).
// Qt-free.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "graph/Scene.h"
#include "graph/ViewTransform.h"

namespace graph {

struct Evaluation {
    bool hasValue = false;
    long double value = 0.0L;
    // Nothing more is evaluated after this one.
    bool stop = false;
};

struct PairEvaluation {
    bool hasValue = false;  // both halves computed
    long double x = 0.0L;
    long double y = 0.0L;
    bool stop = false;
};

// Gathers the points of the open run in one buffer sized for the longest
// run, and gives each run its exact size when it closes: no run grows by
// reallocation, point after point.
class RunBuilder {
public:
    // The buffer is lent by the thread and given back, with its capacity, to
    // the next curve; a builder made while another one holds it gets its own.
    RunBuilder(SampledCurve& curve, std::size_t longestRun) : curve_(curve)
    {
        open_.swap(Spare());
        open_.clear();
        open_.reserve(longestRun);
    }
    ~RunBuilder()
    {
        if (open_.capacity() > Spare().capacity())
            open_.swap(Spare());
    }
    RunBuilder(const RunBuilder&) = delete;
    RunBuilder& operator=(const RunBuilder&) = delete;
    void Add(const CurvePoint& point) { open_.push_back(point); }
    void Break()
    {
        if (!open_.empty()) {
            curve_.runs.emplace_back(open_.begin(), open_.end());
            open_.clear();
        }
    }

private:
    static Run& Spare()
    {
        thread_local Run spare;
        return spare;
    }

    SampledCurve& curve_;
    Run open_;
};

// Columns 1..w, at x = ColumnToX(column); a point is kept when YMin < y < YMax
// (strictly). What was sampled before a fault thrown by the evaluation (or by
// the mapping) stays in `curve`. f(x) gives an Evaluation; it is a template
// parameter so that the evaluation is called directly at every column.
template <class Evaluate>
void SampleFunction(const ViewTransform& transform, Evaluate&& f, SampledCurve& curve)
{
    const ViewBounds& view = transform.Bounds();
    const std::int32_t width = transform.Width();
    RunBuilder runs(curve, width > 0 ? static_cast<std::size_t>(width) : 0);
    try {
        for (std::int32_t column = 1; column <= width; ++column) {
            const long double x = transform.ColumnToX(column);
            const Evaluation e = f(x);
            if (e.hasValue && view.yMin < e.value && e.value < view.yMax)
                runs.Add({x, e.value, column, transform.YToRow(e.value)});
            else
                runs.Break();
            if (e.stop)
                break;
        }
    } catch (...) {
        runs.Break();
        throw;
    }
    runs.Break();
}

struct ParameterRange {
    long double start = 0.0L;
    long double end = 0.0L;
    long double step = 0.0L;
    // A step typed far too small must not keep the window busy for ever.
    long maxPoints = 1000000;
};

// t = start + k * step for k = 0, 1, ... while the previous t was below the
// end; a step that does not move forward gives the first point only. A point
// is kept when it lies strictly inside the view both ways.
void SampleParametric(const ViewTransform& transform, const ParameterRange& range,
                      const std::function<PairEvaluation(long double t)>& f, SampledCurve& curve);

} // namespace graph
