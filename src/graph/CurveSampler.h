#pragma once
// Turns a curve into runs of points on a transform: y = f(x) at every pixel
// column, a parametric pair at every step of its parameter. A run breaks
// where a value is missing or leaves the view. The evaluation is the
// caller's; it also says when to give up (a text that cannot be parsed).
// Qt-free.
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

// Columns 1..w, at x = ColumnToX(column); a point is kept when YMin < y < YMax
// (strictly). What was sampled before a fault thrown by the evaluation stays
// in `curve`.
void SampleFunction(const ViewTransform& transform, const std::function<Evaluation(long double x)>& f,
                    SampledCurve& curve);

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
