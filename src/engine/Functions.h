#pragma once
// The fourteen functions of the expression language, with their domain checks
// and the angle unit of the trigonometric ones. The common ones are inline:
// the compiled path applies them once per evaluation and must not pay a call
// and a returned optional in memory on top of the library's own work.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string_view>

#include "engine/Arithmetic.h"
#include "engine/Tokens.h"

namespace engine {

inline constexpr std::uint16_t kRadians = 0;
inline constexpr std::uint16_t kDegrees = 1;
inline constexpr std::uint16_t kGrades = 2;

// The function's upper-case name.
std::string_view FunctionName(FunctionId function);

namespace function_detail {

inline constexpr long double kPi = std::numbers::pi_v<long double>;
inline constexpr long double kOneOver180 = 1.0L / 180.0L;
inline constexpr long double kOneOver200 = 0.005L;

// Beyond these the old unit's sine and cosine instructions gave up.
inline constexpr long double kTrigonometryLimit = 9E18L;
inline constexpr long double kExpLimit = 11356.0L;
inline constexpr long double kRoundLimit = 1E9L;
inline constexpr long double kSquareLimit = 1E2466L;

inline bool IsAngleUnit(std::uint16_t angles) { return angles <= kGrades; }

// One comparison instead of two; a NaN is outside either way.
inline bool Within(long double value, long double limit) { return std::fabs(value) <= limit; }

// The argument is multiplied by pi first, then by the unit's fraction.
inline long double ToRadians(long double angle, std::uint16_t angles)
{
    switch (angles) {
    case kDegrees: return angle * kPi * kOneOver180;
    case kGrades: return angle * kPi * kOneOver200;
    default: return angle;
    }
}

// The rarer functions stay out of line.
std::optional<long double> ArcTangent(long double v, std::uint16_t angles);
std::optional<long double> ArcCosine(long double v, std::uint16_t angles);
std::optional<long double> ArcSine(long double v, std::uint16_t angles);
std::optional<long double> Tangent(long double v, std::uint16_t angles);

}  // namespace function_detail

// The four functions curves use most, as in-place steps: false (the argument
// left as it was) when the argument is outside the function's domain. The
// argument is never a NaN here (RequireOrdered comes first). ApplyFunction
// computes them through these same lines, so both paths agree to the bit.
inline bool SineInPlace(long double& v, std::uint16_t angles)
{
    using namespace function_detail;
    if (!Within(v, kTrigonometryLimit)) return false;
    if (IsAngleUnit(angles)) v = std::sin(ToRadians(v, angles));
    return true;
}

inline bool CosineInPlace(long double& v, std::uint16_t angles)
{
    using namespace function_detail;
    if (!Within(v, kTrigonometryLimit)) return false;
    if (IsAngleUnit(angles)) v = std::cos(ToRadians(v, angles));
    return true;
}

inline bool ExponentialInPlace(long double& v)
{
    if (!function_detail::Within(v, function_detail::kExpLimit)) return false;
    v = std::exp(v);
    return true;
}

inline bool NaturalLogarithmInPlace(long double& v)
{
    if (v <= 0.0L) return false;
    v = std::log(v);
    return true;
}

// The function of `argument`; empty when the argument is outside its domain.
// `angles` is the unit of SIN, COS, TAN, ASIN, ACOS and ATAN; any other value
// than the three units leaves their (checked) argument unchanged.
inline std::optional<long double> ApplyFunction(FunctionId function, long double v,
                                                std::uint16_t angles)
{
    using namespace function_detail;
    if (function != FunctionId::ABS) RequireOrdered(v);
    switch (function) {
    case FunctionId::ABS: return std::fabs(v);
    case FunctionId::ATAN: return ArcTangent(v, angles);
    case FunctionId::ACOS: return ArcCosine(v, angles);
    case FunctionId::ASIN: return ArcSine(v, angles);
    case FunctionId::COS:
        if (!CosineInPlace(v, angles)) return std::nullopt;
        return v;
    case FunctionId::EXP:
        if (!ExponentialInPlace(v)) return std::nullopt;
        return v;
    case FunctionId::LN:
        if (!NaturalLogarithmInPlace(v)) return std::nullopt;
        return v;
    case FunctionId::LOG:
        if (v <= 0.0L) return std::nullopt;
        return std::log(v) / std::log(10.0L);
    case FunctionId::ROUND:
        if (!Within(v, kRoundLimit)) return std::nullopt;
        return std::nearbyint(v);
    case FunctionId::SIN:
        if (!SineInPlace(v, angles)) return std::nullopt;
        return v;
    case FunctionId::SQRT:
        if (v < 0.0L) return std::nullopt;
        return std::sqrt(v);
    case FunctionId::SQR:
        // Within the limit the square stays inside the extended range.
        if (!Within(v, kSquareLimit)) return std::nullopt;
        return v * v;
    case FunctionId::TAN: return Tangent(v, angles);
    case FunctionId::TRUNC:
        if (!Within(v, kRoundLimit)) return std::nullopt;
        return std::trunc(v);
    }
    return std::nullopt;
}

}  // namespace engine
