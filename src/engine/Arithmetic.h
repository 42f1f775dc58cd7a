#pragma once
// The arithmetic of the grammar's operator rules, in extended precision.
// A calculation error (division by zero, a power or remainder the rules refuse)
// is an empty result; the faults the old floating-point unit trapped are thrown
// as ArithmeticFault.
#include <optional>

namespace engine {

// An infinite result from finite operands is an overflow fault; a NaN result
// from operands that are not NaN is an invalid-operation fault.
long double CheckedAdd(long double left, long double right);
long double CheckedSubtract(long double left, long double right);
long double CheckedMultiply(long double left, long double right);

// Comparing a NaN trapped on the old unit: invalid-operation fault.
void RequireOrdered(long double value);

std::optional<long double> Divide(long double left, long double right);
std::optional<long double> Power(long double base, long double exponent);
std::optional<long double> Remainder(long double left, long double right);

}  // namespace engine
