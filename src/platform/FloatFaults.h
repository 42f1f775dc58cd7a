#pragma once
// The checked arithmetic of the windows' own calculations (viewport scales,
// pixel mapping, tools), where the old program relied on the floating-point
// unit's traps: the engine's checks, with the rule that any NaN result faults,
// even from a NaN operand. Each throws ArithmeticFault with the French message.
#include <cstdint>

#include "engine/Arithmetic.h"
#include "engine/ArithmeticFault.h"

// a / b: b = 0 gives "Division flottante par zéro", or "Opération flottante
// incorrecte" when a is 0 too (or NaN); an infinite quotient "Débordement flottant".
using engine::CheckedDivide;

// a * b, a + b, a - b: an infinite result from finite operands is an overflow;
// a NaN result an invalid operation.
inline long double CheckedMultiply(long double a, long double b)
{
    return engine::CheckedMultiply(a, b, engine::NaNOperand::Faults);
}
inline long double CheckedAdd(long double a, long double b)
{
    return engine::CheckedAdd(a, b, engine::NaNOperand::Faults);
}
inline long double CheckedSubtract(long double a, long double b)
{
    return engine::CheckedSubtract(a, b, engine::NaNOperand::Faults);
}

// The nearest 32-bit integer, ties to the even neighbour; NaN or out of the
// 32-bit range is "Opération flottante incorrecte".
using engine::RoundToInt32;
