#pragma once
// The level-by-level search for the first change of sign of a sampled
// difference, from the left: a scan with a step of 0.1, then scans ten times
// finer over the step where the sign changed, down to about 1E-11. The
// intersection and root windows share it and differ only in what they report.
#include <cstdint>

#include "analysis/Sampler.h"

// The ratio between two levels and the finest step that still earns a
// further level: the extended values nearest to 0.1 and 1E-10.
inline constexpr long double kSearchStepRatio = 0.1L;
inline constexpr long double kSearchFinestStep = 1e-10L;

// A search of a very wide interval would keep the student waiting forever;
// one search samples at most this many points.
inline constexpr std::int64_t kMaxSearchSamples = 10'000'000;

enum class SearchEnd {
    Exact,        // the difference was exactly 0 at candidate
    Changed,      // the sign changed at candidate, d after the previous sample
    NoChange,     // no zero and no change of sign in the interval
    BadInterval,  // the upper end is below the lower end
    Failed,       // an evaluation failed; the search ended there
    SampleLimit,  // the interval needed more than the allowed samples
    XStuck,       // the ends are so large that a step of 0.1 no longer moves x
};

struct SignChangeSearchResult {
    SearchEnd end = SearchEnd::NoChange;
    long double candidate = 0.0L;  // the sample that ended the last level
    long double step = 0.0L;       // the step d of that level
    int levels = 0;
    std::int64_t samples = 0;
};

// low and high are the bracket, narrowed at each level as the windows show it.
SignChangeSearchResult SearchSignChange(long double& low, long double& high,
                                        const Sampler& difference,
                                        std::int64_t maxSamples = kMaxSearchSamples);
