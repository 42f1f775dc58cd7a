#pragma once
// The forward difference of a sampled function at one point: the derivative
// number the derivative and tangent windows show.
#include "analysis/Sampler.h"

// The forward difference step, the extended value nearest to 1E-10, and the
// factor the difference is multiplied by (exact even in single precision).
inline constexpr long double kDifferenceStep = 1e-10L;
inline constexpr long double kDifferenceScale = 1e10L;

// f at x0 and at x0 + step. A failed evaluation gives 0, as the parser's result does.
struct ForwardDifferenceResult {
    long double first = 0.0L;
    long double second = 0.0L;
    bool firstFailed = false;
    bool secondFailed = false;

    bool Failed() const { return firstFailed || secondFailed; }
    // (f(x0 + h) - f(x0)) * 1E10: the subtraction first, so the nine digits
    // the 64-bit mantissa keeps are not lost in a division.
    long double Quotient() const { return (second - first) * kDifferenceScale; }
};

// Both evaluations always run, the first at x0, the second at x0 + 1E-10.
ForwardDifferenceResult ForwardDifference(long double x0, const Sampler& f);
