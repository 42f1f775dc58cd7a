#pragma once
// The checked arithmetic of the whole program, in extended precision: the
// grammar's operator rules and the windows' own calculations (view, pixels,
// tools) share these checks.
// A calculation error (division by zero, a power or remainder the rules refuse)
// is an empty result; the faults the old floating-point unit trapped are thrown
// as ArithmeticFault. The cheap operations are inline: the compiled path runs
// them once per step and must not pay a call for each.
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/ArithmeticFault.h"

namespace engine {

// Out of line, so that the common path stays a compare and a branch.
[[noreturn]] void ThrowResultFault(long double left, long double right, long double result);

// Finite exactly when subtracting it from itself gives zero: an infinity or a
// NaN gives a NaN. Unlike std::isfinite this loads no 80-bit constant, which
// the x87 unit reads slowly, at every operation.
inline bool IsFinite(long double value) { return value - value == 0.0L; }

// What a NaN operand gives. An expression's value may be a NaN its host
// handed in, and the old unit let that one through the operators (Passes); the
// windows' calculations trapped on any NaN result, whatever its source (Faults).
enum class NaNOperand { Passes, Faults };

// An infinite result from finite operands is an overflow fault; a NaN result
// is an invalid-operation fault, unless an operand was a NaN already and the
// rule lets it pass. An infinite operand giving an infinite result is no fault.
inline long double CheckResult(long double left, long double right, long double result,
                               NaNOperand nanOperand = NaNOperand::Passes)
{
    if (!IsFinite(result)) [[unlikely]] {
        const bool overflow = std::isinf(result) && std::isfinite(left) && std::isfinite(right);
        const bool invalid = std::isnan(result)
            && (nanOperand == NaNOperand::Faults || (!std::isnan(left) && !std::isnan(right)));
        if (overflow || invalid) ThrowResultFault(left, right, result);
    }
    return result;
}

inline long double CheckedAdd(long double left, long double right,
                              NaNOperand nanOperand = NaNOperand::Passes)
{
    return CheckResult(left, right, left + right, nanOperand);
}

inline long double CheckedSubtract(long double left, long double right,
                                   NaNOperand nanOperand = NaNOperand::Passes)
{
    return CheckResult(left, right, left - right, nanOperand);
}

inline long double CheckedMultiply(long double left, long double right,
                                   NaNOperand nanOperand = NaNOperand::Passes)
{
    return CheckResult(left, right, left * right, nanOperand);
}

// The windows' division, where the old unit trapped: a zero divisor is a
// zero-divide fault, or an invalid operation when the dividend is 0 or a NaN
// too; any NaN quotient is an invalid operation and any infinite one an
// overflow, even from an infinite dividend.
inline long double CheckedDivide(long double left, long double right)
{
    if (right == 0.0L) [[unlikely]] {
        if (left == 0.0L || std::isnan(left)) ThrowInvalidOperationFault();
        ThrowZeroDivideFault();
    }
    const long double quotient = left / right;
    if (!IsFinite(quotient)) [[unlikely]] {
        if (std::isnan(quotient)) ThrowInvalidOperationFault();
        ThrowOverflowFault();
    }
    return quotient;
}

// The nearest 32-bit integer, halves to the even neighbour, as the unit's
// store-integer did; a NaN or a value out of the 32-bit range is an
// invalid-operation fault.
std::int32_t RoundToInt32(long double value);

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
