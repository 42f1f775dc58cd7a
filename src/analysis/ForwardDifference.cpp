#include "analysis/ForwardDifference.h"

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
