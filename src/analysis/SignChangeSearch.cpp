#include "analysis/SignChangeSearch.h"

#include <algorithm>
#include <cmath>

namespace {

struct LevelResult {
    bool exact = false;
    bool changed = false;
    bool stuck = false;
    bool failed = false;
    bool limited = false;
    long double candidate = 0.0L;
    // On a change of sign: the smaller |difference| of the two samples around it.
    long double bracketMagnitude = 0.0L;
};

// One scan of [low, high] by steps of d; it ends at the first sample that is
// not below high, which may lie beyond it by less than d.
LevelResult ScanLevel(long double low, long double high, long double d, const Sampler& difference,
                      std::int64_t& samples, std::int64_t maxSamples)
{
    LevelResult level;
    bool referenceSet = false;
    bool referencePositive = false;
    long double previousMagnitude = 0.0L;
    long double x = low - d;
    bool first = true;
    for (;;) {
        const long double next = x + d;
        if (!first && next == x) {
            level.stuck = true;
            return level;
        }
        if (samples >= maxSamples) {
            level.limited = true;
            return level;
        }
        first = false;
        x = next;
        ++samples;
        const std::optional<long double> diff = difference(x);
        if (!diff) {
            level.failed = true;
            return level;
        }
        if (*diff == 0.0L) {
            level.exact = true;
            level.candidate = x;
        } else {
            const bool positive = *diff > 0.0L;
            if (!referenceSet) {
                referenceSet = true;
                referencePositive = positive;
            } else if (positive != referencePositive) {
                level.changed = true;
                level.candidate = x;
                level.bracketMagnitude = std::min(previousMagnitude, std::fabs(*diff));
            }
            previousMagnitude = std::fabs(*diff);
        }
        if (!(x < high) || level.exact || level.changed)
            return level;
    }
}

}  // namespace

SignChangeSearchResult SearchSignChange(long double& low, long double& high,
                                        const Sampler& difference, std::int64_t maxSamples)
{
    SignChangeSearchResult result;
    if (high < low) {
        result.end = SearchEnd::BadInterval;
        return result;
    }
    // A change of sign where |difference| grows at every finer level as the
    // bracket narrows is a pole (TAN(X) at pi/2, 1/X at 0), not a root: the
    // search goes on from the first level's sample past it.
    const long double end = high;
    long double d = 1.0L;
    long double poleCheckMagnitude = 0.0L;
    bool growing = true;
    int comparisons = 0;
    long double firstLevelCandidate = 0.0L;
    auto isPole = [&] { return result.end == SearchEnd::Changed && comparisons > 0 && growing; };
    auto skipPole = [&] {
        low = firstLevelCandidate;
        high = end;
        d = 1.0L;
        growing = true;
        comparisons = 0;
        result.end = SearchEnd::NoChange;
        result.levels = 0;
    };
    for (;;) {
        d = d * kSearchStepRatio;
        ++result.levels;
        const LevelResult level = ScanLevel(low, high, d, difference, result.samples, maxSamples);
        if (level.failed) {
            result.end = SearchEnd::Failed;
            return result;
        }
        if (level.limited) {
            result.end = SearchEnd::SampleLimit;
            return result;
        }
        if (level.stuck) {
            --result.levels;
            if (isPole()) {
                skipPole();
                continue;
            }
            // Within a bracket already found, x no longer moving means the
            // bracket is as narrow as these numbers allow: the previous level's
            // answer stands. On the first level nothing was found yet.
            if (result.end != SearchEnd::Changed)
                result.end = SearchEnd::XStuck;
            return result;
        }
        if (level.exact) {
            result.end = SearchEnd::Exact;
            result.candidate = level.candidate;
            result.step = d;
            return result;
        }
        if (!level.changed) {
            if (isPole()) {
                skipPole();
                continue;
            }
            // A finer level always holds the change its bracket came from,
            // unless the difference is not continuous; then the coarser
            // answer is the best there is.
            if (result.end != SearchEnd::Changed)
                result.end = SearchEnd::NoChange;
            return result;
        }
        if (result.end != SearchEnd::Changed)
            firstLevelCandidate = level.candidate;
        else if (++comparisons, !(level.bracketMagnitude > poleCheckMagnitude))
            growing = false;
        poleCheckMagnitude = level.bracketMagnitude;
        result.end = SearchEnd::Changed;
        result.candidate = level.candidate;
        result.step = d;
        high = level.candidate;
        low = level.candidate - d;
        if (d < kSearchFinestStep) {
            if (isPole()) {
                skipPole();
                continue;
            }
            return result;
        }
    }
}
