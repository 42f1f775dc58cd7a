#include "analysis/ForwardDifference.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

ForwardDifferenceResult ForwardDifference(long double x0, const Sampler& f)
{
    ForwardDifferenceResult result;
    const std::optional<long double> first = f(x0);
    result.firstFailed = !first;
    result.first = first.value_or(0.0L);
    const std::optional<long double> second = f(x0 + kDifferenceStep);
    result.secondFailed = !second;
    result.second = second.value_or(0.0L);
    return result;
}

bool ChordSlopesAgree(long double before, long double x0, long double after, long double valueBefore,
                      long double value, long double valueAfter)
{
    // The distances the points really are apart: exact where x0 and its
    // neighbour are within a factor of two, within one rounding otherwise.
    const long double forwardWidth = after - x0;
    const long double backwardWidth = x0 - before;
    const long double forwardSlope = (valueAfter - value) / forwardWidth;
    const long double backwardSlope = (value - valueBefore) / backwardWidth;
    // A slope beyond the extended range is a jump of the values, not a
    // rounding: the chords disagree.
    if (!std::isfinite(forwardSlope) || !std::isfinite(backwardSlope))
        return false;
    const long double steeper = std::max(std::fabs(forwardSlope), std::fabs(backwardSlope));
    const long double ulp = kEvaluationUlps * LDBL_EPSILON;
    // Each value may be off by a few units in its last place, and so may the
    // point it was computed at, which moves it by the slope times that much.
    const long double valueRounding =
        ulp * ((std::fabs(valueAfter) + std::fabs(value)) / forwardWidth
               + (std::fabs(value) + std::fabs(valueBefore)) / backwardWidth);
    const long double pointRounding =
        ulp * std::fabs(x0) * steeper * (2.0L / forwardWidth + 2.0L / backwardWidth);
    const long double allowed =
        kChordSlopeTolerance * std::max(1.0L, steeper) + valueRounding + pointRounding;
    return std::fabs(forwardSlope - backwardSlope) <= allowed;
}

bool HasDerivative(long double x0, const ForwardDifferenceResult& forward, const Sampler& f)
{
    if (forward.Failed())
        return false;
    const long double after = x0 + kDifferenceStep;
    const long double before = x0 - kDifferenceStep;
    if (after == x0 || before == x0)
        return true;
    const std::optional<long double> valueBefore = f(before);
    if (!valueBefore)
        return false;
    return ChordSlopesAgree(before, x0, after, *valueBefore, forward.first, forward.second);
}
