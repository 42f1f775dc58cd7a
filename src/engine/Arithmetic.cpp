#include "engine/Arithmetic.h"

#include <cmath>
#include <cstdint>

#include "engine/ArithmeticFault.h"

namespace engine {
namespace {

// The nearest 32-bit integer, halves to even, as the unit's store-integer did.
std::int32_t RoundToInt32(long double value)
{
    RequireOrdered(value);
    const long double rounded = std::nearbyint(value);
    if (rounded < -2147483648.0L || rounded > 2147483647.0L) ThrowInvalidOperationFault();
    return static_cast<std::int32_t>(rounded);
}

}  // namespace

void ThrowResultFault(long double left, long double right, long double result)
{
    if (std::isinf(result) && std::isfinite(left) && std::isfinite(right)) ThrowOverflowFault();
    ThrowInvalidOperationFault();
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
