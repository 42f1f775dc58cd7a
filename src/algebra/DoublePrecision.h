#pragma once
// Coefficients and results of the calculators are kept at double precision.
// The old floating-point unit trapped a value too large for a double when it
// was stored, so the store reports an overflow instead of keeping an infinity
// (which would also make the binary writing loop for ever).
#include <cmath>

#include "engine/ArithmeticFault.h"

inline double StoreDouble(long double value)
{
    const double stored = static_cast<double>(value);
    if (std::isinf(stored))
        ThrowOverflowFault();
    return stored;
}
