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

// How far the slopes of the two chords beside x0 may differ before the point
// is taken for a corner. A smooth f gives chords whose slopes differ by about
// step * |f''(x0)|; a corner gives the jump of its slope whatever the step.
// Three values cannot tell a sharp enough bend from a corner, so the bound
// says what counts as sharp: a slope that changes, over one step, by more
// than a hundredth of itself (or by more than 0.01 where it is flatter than
// 1). Smooth curves pass down to about 2E-8 from the pole of 1/X, 5E-9 from
// the end of SQRT(X), and with a curvature of up to 1E8 at a summit; a
// corner whose slopes differ by less than that passes for a bend. A hundredth
// also covers the rounding of expressions that cancel terms of a few million
// (X^3-300*X^2+30000*X-1000000 near 100), which the values do not show.
inline constexpr long double kChordSlopeTolerance = 1e-2L;
// What one evaluation may be off by, in units in the last place of its value
// and of the x it is given: the engine rounds each operation to 64 bits, an
// expression chains a few, and a rounded multiple of x (X*PI/180 in degrees)
// shifts the point it is computed at.
inline constexpr long double kEvaluationUlps = 16.0L;

// Whether chords of the same width on either side of x0 have the same
// slope: the backward chord, from x0 - step, is set against the forward one.
// The slopes are taken over the distances between the points as rounded, so
// that a large x0, whose x0 + step and x0 - step round differently, is no
// corner. They agree within kChordSlopeTolerance and the rounding that the
// values' size explains (the larger the values, the fewer digits of their
// difference are known).
bool ChordSlopesAgree(long double before, long double x0, long double after, long double valueBefore,
                      long double value, long double valueAfter);

// Whether f has a derivative at x0 as far as its values at x0 - step, x0 and
// x0 + step tell: false when the forward difference has no value beside x0
// (the caller shows an error for no value at x0), when f has none at
// x0 - step, or when the chords' slopes disagree. f is evaluated at x0 - step
// only when both forward values exist. A point too large for the step to
// move it on one side gives no chord there and is taken as derivable, the
// forward difference (0 when x0 + step == x0) standing as it always did.
bool HasDerivative(long double x0, const ForwardDifferenceResult& forward, const Sampler& f);
