#include "tools/SignChangeSearch.h"

namespace {

struct LevelResult {
    bool exact = false;
    bool changed = false;
    bool stuck = false;
    bool failed = false;
    bool limited = false;
    long double candidate = 0.0L;
};

// One scan of [low, high] by steps of d; it ends at the first sample that is
// not below high, which may lie beyond it by less than d.
LevelResult ScanLevel(long double low, long double high, long double d, const Sampler& difference,
                      std::int64_t& samples, std::int64_t maxSamples)
{
    LevelResult level;
    bool referenceSet = false;
    bool referencePositive = false;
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
            }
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
    long double d = 1.0L;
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
            // Within a bracket already found, x no longer moving means the
            // bracket is as narrow as these numbers allow: the previous level's
            // answer stands. On the first level nothing was found yet.
            if (result.end != SearchEnd::Changed)
                result.end = SearchEnd::XStuck;
            --result.levels;
            return result;
        }
        if (level.exact) {
            result.end = SearchEnd::Exact;
            result.candidate = level.candidate;
            result.step = d;
            return result;
        }
        if (!level.changed) {
            // A finer level always holds the change its bracket came from,
            // unless the difference is not continuous; then the coarser
            // answer is the best there is.
            if (result.end != SearchEnd::Changed)
                result.end = SearchEnd::NoChange;
            return result;
        }
        result.end = SearchEnd::Changed;
        result.candidate = level.candidate;
        result.step = d;
        high = level.candidate;
        low = level.candidate - d;
        if (d < kSearchFinestStep)
            return result;
    }
}
