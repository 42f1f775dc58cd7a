#include "engine/Arithmetic.h"

#include <cmath>
#include <cstdint>

#include "engine/ArithmeticFault.h"

namespace engine {
namespace {

// Beyond this, e^(y ln x) leaves the extended range (or is too small to keep).
constexpr long double kPowerExponentLimit = 11356.0L;

// The nearest 32-bit integer, halves to even, as the unit's store-integer did.
std::int32_t RoundToInt32(long double value)
{
    RequireOrdered(value);
    const long double rounded = std::nearbyint(value);
    if (rounded < -2147483648.0L || rounded > 2147483647.0L) ThrowInvalidOperationFault();
    return static_cast<std::int32_t>(rounded);
}

bool IsEven(long double integer)
{
    return integer == 2.0L * std::trunc(integer * 0.5L);
}

}  // namespace

void ThrowResultFault(long double left, long double right, long double result)
{
    if (std::isinf(result) && std::isfinite(left) && std::isfinite(right)) ThrowOverflowFault();
    ThrowInvalidOperationFault();
}

std::optional<long double> Power(long double base, long double exponent)
{
    RequireOrdered(base);
    RequireOrdered(exponent);
    if (base == 0.0L && exponent > 0.0L) return 0.0L;
    if (base < 0.0L && CheckedSubtract(exponent, std::trunc(exponent)) != 0.0L) return std::nullopt;
    // 0 to a power <= 0 reaches the logarithm of zero: the old unit's
    // zero-divide trap, which the rules leave unchecked.
    if (base == 0.0L) ThrowZeroDivideFault();
    const long double logMagnitude = std::log(std::fabs(base));
    const long double scaled = CheckedMultiply(logMagnitude, exponent);
    if (scaled < -kPowerExponentLimit || scaled > kPowerExponentLimit) return std::nullopt;
    const long double magnitude = std::exp(scaled);
    if (base > 0.0L || IsEven(exponent)) return magnitude;
    return -magnitude;
}

std::optional<long double> Remainder(long double left, long double right)
{
    RequireOrdered(right);
    if (right == 0.0L) return std::nullopt;
    const std::int64_t dividend = RoundToInt32(left);
    const std::int64_t divisor = RoundToInt32(right);
    if (divisor == 0) return std::nullopt;
    // In 64 bits so that -2147483648 MOD -1 is simply 0.
    return static_cast<long double>(dividend % divisor);
}

}  // namespace engine
