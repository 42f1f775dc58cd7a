#pragma once
// The trapezoid sum of a sampled function, with the strip width that depends
// on the interval's width: the integral window's computation.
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
};

struct IntegralResult {
    IntegralEnd end = IntegralEnd::Done;
    long double sum = 0.0L;
    long double step = 0.0L;
    std::int64_t strips = 0;
};

// The trapezoid sum from low to high: x starts at low and grows by the strip
// width until it is no longer below high, so the last strip may end beyond
// high by less than one step. With high below low the sum runs from high to
// low and changes sign, as the integral from b to a is minus that from a to b.
IntegralResult TrapezoidSum(long double low, long double high, const Sampler& f,
                            std::int64_t maxStrips = kMaxIntegralStrips);
