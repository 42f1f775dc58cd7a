#pragma once
// The two number formats every window writes numbers with.
#include <string>

// General format with precision P (capped at 18): P significant digits, a 5
// rounded away from zero, trailing zeros dropped; plain notation for values of
// at least 0.0001 with at most P integer digits, otherwise 1.5E20 / 1E-5.
std::string FormatGeneral(long double value, int precision, char decimalSeparator);

// Fixed format: at most P significant digits and exactly D decimals; the
// general format when the integer part has more than P digits.
std::string FormatFixed(long double value, int precision, int decimals, char decimalSeparator);
