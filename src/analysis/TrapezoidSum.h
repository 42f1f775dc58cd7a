#pragma once
// The trapezoid sum of a sampled function, with the strip width that depends
// on the interval's width: the integral window's computation.
#include <array>
#include <cstdint>

#include "analysis/Sampler.h"

// The strip counts of the three width bands. A width of exactly 20 or exactly
// 300 belongs to the band above it, so a non-zero width always has a step.
inline constexpr long double kNarrowBandFactor = 1.0L / 12000.0L;
inline constexpr long double kMiddleBandFactor = 1.0L / 30000.0L;
inline constexpr long double kWideBandFactor = 1.0L / 80000.0L;
inline constexpr long double kMiddleBandFrom = 20.0L;
inline constexpr long double kWideBandFrom = 300.0L;

// No interval needs more than about 80000 strips; this only stops a sum whose
// x moves by less than its step because the points are enormous.
inline constexpr std::int64_t kMaxIntegralStrips = 10'000'000;

// The width of one strip for the interval between low and high, whichever
// way round they are: the width times the factor of its band.
long double StripWidth(long double low, long double high);

enum class IntegralEnd {
    Done,
    Failed,      // an evaluation failed; no sum
    XStuck,      // adding the step no longer moves x: the points are too large
    StripLimit,  // more strips than any interval should need
    Unbounded,   // f grows without bound somewhere on the interval (DefiniteIntegral only)
};

// Where a pole shows among the samples: at the largest |f|, or, beside a
// larger but bounded part of the curve, as a sharp bend: a sample far off
// the line through the samples two strips either side of it, farther than
// its neighbours are off theirs. The sum keeps the kBendCount sharpest bends.
inline constexpr int kBendCount = 4;

// A sample where f stands out, and the line it stands out from: the axis for
// the largest |f|, the line through the samples two strips either side for a
// bend. height is |f(x) - line(x)|.
struct SampledPeak {
    long double x = 0.0L;
    long double height = 0.0L;
    long double lineAtX = 0.0L;
    long double lineSlope = 0.0L;
};

struct IntegralResult {
    IntegralEnd end = IntegralEnd::Done;
    long double sum = 0.0L;
    long double step = 0.0L;
    std::int64_t strips = 0;
    // The samples, from the lower point up whichever way round the points
    // were given: the first and the last x evaluated (the failed one when
    // end is Failed), the largest |f| and the sharpest bends.
    long double firstX = 0.0L;
    long double lastX = 0.0L;
    SampledPeak largest;
    std::array<SampledPeak, kBendCount> bends{};
    int bendCount = 0;
};

// The trapezoid sum from low to high: x starts at low and grows by the strip
// width until it is no longer below high, so the last strip may end beyond
// high by less than one step. With high below low the sum runs from high to
// low and changes sign, as the integral from b to a is minus that from a to b.
IntegralResult TrapezoidSum(long double low, long double high, const Sampler& f,
                            std::int64_t maxStrips = kMaxIntegralStrips);

// The integral the window shows: the trapezoid sum, unchanged, unless f is
// not bounded on the interval. A sum across a pole is no approximation of
// anything: it is the height of whichever sample fell nearest to the pole
// times the strip width, which the position of the samples decides.
//
// f is looked at more closely where a pole would show: at the largest sample
// and the sharpest bends, and at the sample where an evaluation failed. From
// each, the strip is halved again and again, following the height above the
// peak's line upwards, as far as x can be told apart (at most kMaxHalvings
// times); then the height is taken at kProfileOctaves + 1 distances from the
// point reached, doubling from kProfileStart times the last halved strip.
// Near a pole it grows like a power of 1/distance, so each of those heights
// is well above the next and the first a few times the last: f is then not
// bounded there, and the end is Unbounded. A bounded f, however steep or
// narrow its peak, is flat over distances that small (a peak narrower than
// them is not told from a pole). Growth slower than a power, as LN(ABS(X))
// near 0, is not caught: the sum is shown.
//
// A failed evaluation alone proves nothing: SQRT(X) fails left of 0 and
// SIN(X)/X at 0 without being unbounded, so Failed stays Failed unless the
// height grows in the same way towards the failed sample (1/X from 0). An
// arithmetic fault while looking closer is a value beyond the extended range
// near the point: Unbounded.
inline constexpr int kMaxHalvings = 64;
inline constexpr int kProfileOctaves = 10;
inline constexpr long double kProfileStart = 16.0L;
// 1/|x|^a gives 2^a an octave and 2^(10 a) over the profile: a power of at
// least 0.2 is caught, and a profile that is anything but steadily growing
// (rounding noise, a flat top) is not taken for one.
inline constexpr long double kOctaveGrowth = 1.05L;
inline constexpr long double kProfileGrowth = 4.0L;

IntegralResult DefiniteIntegral(long double low, long double high, const Sampler& f,
                                std::int64_t maxStrips = kMaxIntegralStrips);
