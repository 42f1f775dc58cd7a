#include "analysis/TrapezoidSum.h"

#include <algorithm>
#include <cmath>

#include "engine/ArithmeticFault.h"

long double StripWidth(long double low, long double high)
{
    const long double width = std::fabs(high - low);
    if (width < kMiddleBandFrom)
        return width * kNarrowBandFactor;
    if (width < kWideBandFrom)
        return width * kMiddleBandFactor;
    return width * kWideBandFactor;
}

namespace {

// Follows the samples as the sum takes them and keeps where a pole would
// show: the largest |f| and the sharpest bends. It only reads the values,
// and costs the sum a few operations a sample.
class PeakTracker {
public:
    PeakTracker(IntegralResult& result, long double x, long double y, long double step)
        : result_(result), step_(step)
    {
        result_.largest = {x, std::fabs(y), 0.0L, 0.0L};
        y_[kLast] = y;
        count_ = 1;
    }

    void Add(long double x, long double y)
    {
        const long double size = std::fabs(y);
        if (size > result_.largest.height)
            result_.largest = {x, size, 0.0L, 0.0L};
        for (int i = 0; i < kLast; ++i)
            y_[i] = y_[i + 1];
        y_[kLast] = y;
        ++count_;
        if (count_ < 5)
            return;
        // The sample two strips back against the line through the samples
        // two strips either side of it.
        bends_[0] = bends_[1];
        bends_[1] = bends_[2];
        bends_[2] = std::fabs(y_[kLast - 2] - (y_[kLast - 4] + y_[kLast]) * 0.5L);
        // The middle one of the last three bends, three strips back (to a
        // rounding of the accumulated x), once it is sharper than both others.
        if (count_ >= 7 && bends_[1] > bends_[0] && bends_[1] >= bends_[2])
            KeepBend(x - 3.0L * step_);
    }

private:
    // The last six samples, the newest last: the bend three samples back
    // is measured against the samples two strips either side of it.
    static constexpr int kLast = 5;

    // Keeps the bend three samples back among the sharpest, with its line.
    void KeepBend(long double x)
    {
        const long double height = bends_[1];
        const auto smallest = std::min_element(result_.bends.begin(), result_.bends.begin() + result_.bendCount,
                                          [](const SampledPeak& a, const SampledPeak& b) { return a.height < b.height; });
        if (result_.bendCount == kBendCount && !(height > smallest->height))
            return;
        const long double before = y_[0];
        const long double after = y_[kLast - 1];
        const long double slope = (after - before) / (4.0L * step_);
        const long double lineAtX = (before + after) * 0.5L;
        // A line beyond the extended range measures nothing.
        if (!std::isfinite(slope) || !std::isfinite(lineAtX))
            return;
        const SampledPeak peak{x, height, lineAtX, slope};
        if (result_.bendCount < kBendCount)
            result_.bends[result_.bendCount++] = peak;
        else
            *smallest = peak;
    }

    IntegralResult& result_;
    long double step_;
    std::array<long double, kLast + 1> y_{};
    std::array<long double, 3> bends_{};
    std::int64_t count_ = 0;
};

IntegralResult ForwardTrapezoidSum(long double low, long double high, const Sampler& f,
                                   std::int64_t maxStrips)
{
    IntegralResult result;
    result.step = StripWidth(low, high);
    // The old run-time trapped an overflow instead of carrying an infinity
    // into the result box; an interval too wide for the type is that case.
    if (!std::isfinite(result.step))
        ThrowOverflowFault();
    long double x = low;
    result.firstX = x;
    result.lastX = x;
    std::optional<long double> y0 = f(x);
    if (!y0) {
        result.end = IntegralEnd::Failed;
        return result;
    }
    PeakTracker peaks(result, x, *y0, result.step);
    do {
        const long double next = x + result.step;
        if (!std::isfinite(next))
            ThrowOverflowFault();
        if (result.strips > 0 && next == x) {
            result.end = IntegralEnd::XStuck;
            return result;
        }
        if (result.strips >= maxStrips) {
            result.end = IntegralEnd::StripLimit;
            return result;
        }
        x = next;
        result.lastX = x;
        const std::optional<long double> y1 = f(x);
        if (!y1) {
            result.end = IntegralEnd::Failed;
            return result;
        }
        result.sum = ((*y1 + *y0) * 0.5L) * result.step + result.sum;
        if (!std::isfinite(result.sum))
            ThrowOverflowFault();
        ++result.strips;
        peaks.Add(x, *y1);
        y0 = y1;
    } while (x < high);
    return result;
}

// The closer look DefiniteIntegral takes at f, inside the sampled range,
// measuring f by its height above a peak's line.
class CloserLook {
public:
    CloserLook(const Sampler& f, long double low, long double high) : f_(f), low_(low), high_(high) {}

    // The smallest spacing, a halving of step, at which a point beside center
    // can still be taken inside the range; 0 if none.
    long double FinestSpacing(long double center, long double step) const
    {
        long double finest = 0.0L;
        for (int halvings = 0; halvings < kMaxHalvings; ++halvings) {
            step /= 2.0L;
            if (!Beside(center - step, center) && !Beside(center + step, center))
                break;
            finest = step;
        }
        return finest;
    }

    // From a sample, the strip halved again and again, moving to whichever
    // neighbour at the new spacing stands higher. Near a pole the point stays
    // within the current spacing of it, so it ends as close to the pole as x
    // can be told apart. finest is the last spacing used.
    long double Climb(const SampledPeak& peak, long double step, long double& finest) const
    {
        long double x = peak.x;
        long double height = peak.height;
        finest = 0.0L;
        for (int halvings = 0; halvings < kMaxHalvings; ++halvings) {
            step /= 2.0L;
            bool beside = false;
            long double next = x;
            for (const long double candidate : {x - step, x + step}) {
                if (!Beside(candidate, x))
                    continue;
                beside = true;
                const std::optional<long double> here = HeightAt(candidate, peak);
                if (here && *here > height) {
                    height = *here;
                    next = candidate;
                }
            }
            if (!beside)
                break;
            finest = step;
            x = next;
        }
        return x;
    }

    // Whether the height grows steadily towards center over the profile's
    // distances, as it grows near a pole: each octave above the next, the
    // nearest far above the farthest. A distance where f has no value on
    // either side ends the look: nothing is proved.
    bool GrowsTowards(long double center, long double finest, const SampledPeak& peak) const
    {
        if (!(finest > 0.0L))
            return false;
        long double distance = kProfileStart * finest;
        long double nearest = 0.0L;
        long double previous = 0.0L;
        for (int octave = 0; octave <= kProfileOctaves; ++octave, distance *= 2.0L) {
            std::optional<long double> height;
            for (const long double x : {center - distance, center + distance}) {
                if (!Beside(x, center))
                    continue;
                if (const std::optional<long double> here = HeightAt(x, peak))
                    height = std::max(height.value_or(0.0L), *here);
            }
            if (!height)
                return false;
            if (octave == 0)
                nearest = *height;
            else if (!(previous > kOctaveGrowth * *height))
                return false;
            previous = *height;
        }
        return nearest >= kProfileGrowth * previous;
    }

private:
    bool Beside(long double x, long double center) const { return x >= low_ && x <= high_ && x != center; }

    std::optional<long double> HeightAt(long double x, const SampledPeak& peak) const
    {
        const std::optional<long double> y = f_(x);
        if (!y)
            return std::nullopt;
        return std::fabs(*y - (peak.lineAtX + peak.lineSlope * (x - peak.x)));
    }

    const Sampler& f_;
    long double low_;
    long double high_;
};

bool PoleNearTheSamples(const IntegralResult& result, const CloserLook& look)
{
    std::array<SampledPeak, kBendCount + 1> peaks{};
    int count = 0;
    peaks[count++] = result.largest;
    for (int i = 0; i < result.bendCount; ++i)
        if (result.bends[i].x != result.largest.x)
            peaks[count++] = result.bends[i];
    for (int i = 0; i < count; ++i) {
        long double finest = 0.0L;
        const long double top = look.Climb(peaks[i], result.step, finest);
        if (look.GrowsTowards(top, finest, peaks[i]))
            return true;
    }
    return false;
}

}  // namespace

IntegralResult TrapezoidSum(long double low, long double high, const Sampler& f,
                            std::int64_t maxStrips)
{
    if (high < low) {
        IntegralResult result = ForwardTrapezoidSum(high, low, f, maxStrips);
        result.sum = -result.sum;
        return result;
    }
    return ForwardTrapezoidSum(low, high, f, maxStrips);
}

IntegralResult DefiniteIntegral(long double low, long double high, const Sampler& f,
                                std::int64_t maxStrips)
{
    IntegralResult result = TrapezoidSum(low, high, f, maxStrips);
    if (result.end != IntegralEnd::Done && result.end != IntegralEnd::Failed)
        return result;
    // The range the samples covered, the last strip's overshoot included:
    // the sum is taken over it, so a pole there spoils it.
    const CloserLook look(f, result.firstX, std::max({result.lastX, low, high}));
    try {
        const bool unbounded = result.end == IntegralEnd::Done
                                   ? PoleNearTheSamples(result, look)
                                   : look.GrowsTowards(result.lastX, look.FinestSpacing(result.lastX, result.step),
                                                       SampledPeak{result.lastX, 0.0L, 0.0L, 0.0L});
        if (unbounded)
            result.end = IntegralEnd::Unbounded;
    } catch (const ArithmeticFault&) {
        result.end = IntegralEnd::Unbounded;
    }
    return result;
}
