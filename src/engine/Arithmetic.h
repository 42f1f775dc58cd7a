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

// Finite exactly when subtracting it from itself gives zero: an infinity or a
// NaN gives a NaN. Unlike std::isfinite this loads no 80-bit constant, which
// the x87 unit reads slowly, at every operation.
inline bool IsFinite(long double value) { return value - value == 0.0L; }

// An infinite result from finite operands is an overflow fault; a NaN result
// from operands that are not NaN is an invalid-operation fault.
inline long double CheckResult(long double left, long double right, long double result)
{
    if (!IsFinite(result)) [[unlikely]] {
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

// Beyond this, e^(y ln x) leaves the extended range (or is too small to keep).
inline constexpr long double kPowerExponentLimit = 11356.0L;

inline bool IsEven(long double integer)
{
    return integer == 2.0L * std::trunc(integer * 0.5L);
}

// x^y as e^(y ln |x|), the sign put back for a negative base and an odd
// integer exponent.
inline std::optional<long double> Power(long double base, long double exponent)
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

// A finite exponent known in advance: what Power finds out about the exponent
// (never a NaN, whether it has a fraction, whether it is even) is found once.
struct LiteralExponent {
    long double Value = 0.0L;
    bool HasFraction = false;
    bool Even = false;
};

inline LiteralExponent DescribeExponent(long double exponent)
{
    return LiteralExponent{exponent, exponent - std::trunc(exponent) != 0.0L, IsEven(exponent)};
}

inline std::optional<long double> PowerOfLiteral(long double base, const LiteralExponent& exponent)
{
    RequireOrdered(base);
    if (base == 0.0L && exponent.Value > 0.0L) return 0.0L;
    if (base < 0.0L && exponent.HasFraction) return std::nullopt;
    if (base == 0.0L) ThrowZeroDivideFault();
    const long double logMagnitude = std::log(std::fabs(base));
    const long double scaled = CheckedMultiply(logMagnitude, exponent.Value);
    if (scaled < -kPowerExponentLimit || scaled > kPowerExponentLimit) return std::nullopt;
    const long double magnitude = std::exp(scaled);
    if (base > 0.0L || exponent.Even) return magnitude;
    return -magnitude;
}

std::optional<long double> Remainder(long double left, long double right);

}  // namespace engine
