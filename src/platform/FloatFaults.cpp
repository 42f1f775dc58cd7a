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
    // nearbyint follows the default rounding mode: to nearest, ties to even.
    const long double rounded = std::nearbyint(value);
    if (rounded < -2147483648.0L || rounded > 2147483647.0L)
        ThrowInvalidOperationFault();
    return static_cast<std::int32_t>(rounded);
}
