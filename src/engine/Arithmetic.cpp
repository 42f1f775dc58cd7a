#include "engine/Arithmetic.h"

#include <cmath>
#include <cstdint>

#include "engine/ArithmeticFault.h"

namespace engine {

std::int32_t RoundToInt32(long double value)
{
    RequireOrdered(value);
    // lrint follows the default rounding mode, to nearest with ties to even,
    // as nearbyint does, at a tenth of its cost; its result is only defined
    // for values that fit a long, so those far out are refused first.
    if (!(std::fabs(value) < 4294967296.0L)) ThrowInvalidOperationFault();
    const long rounded = std::lrint(value);
    if (rounded < INT32_MIN || rounded > INT32_MAX) ThrowInvalidOperationFault();
    return static_cast<std::int32_t>(rounded);
}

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
