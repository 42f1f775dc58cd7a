#include "analysis/TrapezoidSum.h"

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
    std::optional<long double> y0 = f(x);
    if (!y0) {
        result.end = IntegralEnd::Failed;
        return result;
    }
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
        const std::optional<long double> y1 = f(x);
        if (!y1) {
            result.end = IntegralEnd::Failed;
            return result;
        }
        result.sum = ((*y1 + *y0) * 0.5L) * result.step + result.sum;
        if (!std::isfinite(result.sum))
            ThrowOverflowFault();
        ++result.strips;
        y0 = y1;
    } while (x < high);
    return result;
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
