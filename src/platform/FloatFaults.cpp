#include "platform/FloatFaults.h"

#include <cmath>

namespace {

// The result of an operation whose operands were finite: an infinity is what
// the trapping unit called an overflow, a NaN an invalid operation.
long double CheckedResult(long double result, bool operandsFinite)
{
    if (std::isnan(result))
        ThrowInvalidOperationFault();
    if (std::isinf(result) && operandsFinite)
        ThrowOverflowFault();
    return result;
}

bool BothFinite(long double a, long double b) { return std::isfinite(a) && std::isfinite(b); }

} // namespace

long double CheckedDivide(long double a, long double b)
{
    if (b == 0) {
        if (a == 0 || std::isnan(a))
            ThrowInvalidOperationFault();
        ThrowZeroDivideFault();
    }
    const long double quotient = a / b;
    if (std::isnan(quotient))
        ThrowInvalidOperationFault();
    if (std::isinf(quotient))
        ThrowOverflowFault();
    return quotient;
}

long double CheckedMultiply(long double a, long double b) { return CheckedResult(a * b, BothFinite(a, b)); }
long double CheckedAdd(long double a, long double b) { return CheckedResult(a + b, BothFinite(a, b)); }
long double CheckedSubtract(long double a, long double b) { return CheckedResult(a - b, BothFinite(a, b)); }

std::int32_t RoundToInt32(long double value)
{
    if (std::isnan(value))
        ThrowInvalidOperationFault();
    // lrint follows the default rounding mode, to nearest with ties to even,
    // as nearbyint does, at a tenth of its cost; its result is only defined
    // for values that fit a long, so those far out are refused first.
    if (!(std::fabs(value) < 4294967296.0L))
        ThrowInvalidOperationFault();
    const long rounded = std::lrint(value);
    if (rounded < INT32_MIN || rounded > INT32_MAX)
        ThrowInvalidOperationFault();
    return static_cast<std::int32_t>(rounded);
}
