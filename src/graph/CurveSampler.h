#pragma once
// Turns a curve into runs of points on a transform: y = f(x) at every pixel
// column, a parametric pair at every step of its parameter. A run breaks
// where a value is missing or leaves the view. The evaluation is the
// caller's; it also says when to give up (a text that cannot be parsed).
// Qt-free.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "graph/Scene.h"
#include "graph/ViewTransform.h"

namespace graph {

struct Evaluation {
    bool hasValue = false;
    long double value = 0.0L;
    // Nothing more is evaluated after this one.
    bool stop = false;
};

// The same, with the value left where the evaluation wrote it: the sampler
// copies it into the point as it lies. An 80-bit store costs more than the
// rest of a point's sampling, and a value handed back in a register would
// have to be stored again.
struct EvaluationIn {
    bool hasValue = false;
    const long double* value = nullptr;  // read only when hasValue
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
    // The world coordinates copied as they lie in memory (see EvaluationIn).
    void Add(const long double& x, const long double& y, std::int32_t column, std::int32_t row)
    {
        CurvePoint point;
        std::memcpy(&point.x, &x, sizeof x);
        std::memcpy(&point.y, &y, sizeof y);
        point.column = column;
        point.row = row;
        open_.push_back(point);
    }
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

// The x of columns 1..n of a transform, as ColumnToX gives them, kept for the
// transform last asked for: every curve of a redraw, and every redraw of an
// unchanged view, reads the same columns. The table stops before the first
// column whose x cannot be computed; past it the caller maps the column
// itself, so that the fault comes at that column, after the ones before it.
// A table in use stays as it is while it is held, even if an evaluation
// shows a box and a redraw for another view runs in the meantime.
std::shared_ptr<const std::vector<long double>> ColumnXs(const ViewTransform& transform);

namespace detail {

inline const long double& ValueOf(const Evaluation& e) { return e.value; }
inline const long double& ValueOf(const EvaluationIn& e) { return *e.value; }

} // namespace detail

// Columns 1..w, at x = ColumnToX(column); a point is kept when YMin < y < YMax
// (strictly). What was sampled before a fault thrown by the evaluation (or by
// the mapping) stays in `curve`. f(x) gives an Evaluation or an EvaluationIn;
// it is a template parameter so that the evaluation is called directly at
// every column, and it gets x by reference, in the table of the columns.
template <class Evaluate>
void SampleFunction(const ViewTransform& transform, Evaluate&& f, SampledCurve& curve)
{
    const ViewBounds& view = transform.Bounds();
    const std::int32_t width = transform.Width();
    RunBuilder runs(curve, width > 0 ? static_cast<std::size_t>(width) : 0);
    const std::shared_ptr<const std::vector<long double>> table = ColumnXs(transform);
    const std::vector<long double>& xs = *table;
    try {
        for (std::int32_t column = 1; column <= width; ++column) {
            long double mapped;
            const long double* x = &mapped;
            if (static_cast<std::size_t>(column) <= xs.size()) [[likely]]
                x = &xs[static_cast<std::size_t>(column) - 1];
            else
                mapped = transform.ColumnToX(column);
            const auto e = f(*x);
            if (e.hasValue) {
                const long double& y = detail::ValueOf(e);
                if (view.yMin < y && y < view.yMax)
                    runs.Add(*x, y, column, transform.YToRow(y));
                else
                    runs.Break();
            } else {
                runs.Break();
            }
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
