#pragma once
// The fourteen functions of the expression language, with their domain checks
// and the angle unit of the trigonometric ones.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Tokens.h"

namespace engine {

inline constexpr std::uint16_t kRadians = 0;
inline constexpr std::uint16_t kDegrees = 1;
inline constexpr std::uint16_t kGrades = 2;

// The function's upper-case name.
std::string_view FunctionName(FunctionId function);

// The function of `argument`; empty when the argument is outside its domain.
// `angles` is the unit of SIN, COS, TAN, ASIN, ACOS and ATAN; any other value
// than the three units leaves their (checked) argument unchanged.
std::optional<long double> ApplyFunction(FunctionId function, long double argument,
                                         std::uint16_t angles);

}  // namespace engine
