#pragma once
// The arithmetic of the grammar's operator rules, in extended precision.
// A calculation error (division by zero, a power or remainder the rules refuse)
// is an empty result; the faults the old floating-point unit trapped are thrown
// as ArithmeticFault. The cheap operations are inline: the compiled path runs
// them once per step and must not pay a call for each.
#include <cmath>
#include <optional>

#include "engine/ArithmeticFault.h"

namespace engine {

// Out of line, so that the common path stays a compare and a branch.
[[noreturn]] void ThrowResultFault(long double left, long double right, long double result);

// An infinite result from finite operands is an overflow fault; a NaN result
// from operands that are not NaN is an invalid-operation fault.
inline long double CheckResult(long double left, long double right, long double result)
{
    if (!std::isfinite(result)) [[unlikely]] {
        const bool overflow = std::isinf(result) && std::isfinite(left) && std::isfinite(right);
        const bool invalid = std::isnan(result) && !std::isnan(left) && !std::isnan(right);
        if (overflow || invalid) ThrowResultFault(left, right, result);
    }
    return result;
}

inline long double CheckedAdd(long double left, long double right)
{
    return CheckResult(left, right, left + right);
}

inline long double CheckedSubtract(long double left, long double right)
{
    return CheckResult(left, right, left - right);
}

inline long double CheckedMultiply(long double left, long double right)
{
    return CheckResult(left, right, left * right);
}

// Comparing a NaN trapped on the old unit: invalid-operation fault.
inline void RequireOrdered(long double value)
{
    if (std::isnan(value)) [[unlikely]] ThrowInvalidOperationFault();
}

inline std::optional<long double> Divide(long double left, long double right)
{
    RequireOrdered(right);
    if (right == 0.0L) return std::nullopt;
    return CheckResult(left, right, left / right);
}

std::optional<long double> Power(long double base, long double exponent);
std::optional<long double> Remainder(long double left, long double right);

}  // namespace engine
