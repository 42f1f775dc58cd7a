#include "engine/Functions.h"

#include <cmath>
#include <numbers>

#include "engine/Arithmetic.h"

namespace engine {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kOneOver180 = 1.0L / 180.0L;
constexpr long double kOneOver200 = 0.005L;

// Beyond these the old unit's sine and cosine instructions gave up.
constexpr long double kTrigonometryLimit = 9E18L;
constexpr long double kExpLimit = 11356.0L;
constexpr long double kRoundLimit = 1E9L;
constexpr long double kSquareLimit = 1E2466L;

bool IsAngleUnit(std::uint16_t angles) { return angles <= kGrades; }

// The argument is multiplied by pi first, then by the unit's fraction.
long double ToRadians(long double angle, std::uint16_t angles)
{
    switch (angles) {
    case kDegrees: return angle * kPi * kOneOver180;
    case kGrades: return angle * kPi * kOneOver200;
    default: return angle;
    }
}

long double FromRadians(long double radians, std::uint16_t angles)
{
    switch (angles) {
    case kDegrees: return radians / (kPi * kOneOver180);
    case kGrades: return radians / (kPi * kOneOver200);
    default: return radians;
    }
}

// The right angle written exactly in each unit.
long double RightAngle(std::uint16_t angles)
{
    switch (angles) {
    case kDegrees: return 90.0L;
    case kGrades: return 100.0L;
    default: return kPi / 2.0L;
    }
}

bool Within(long double value, long double limit) { return value >= -limit && value <= limit; }

std::optional<long double> ArcCosine(long double v, std::uint16_t angles)
{
    if (!Within(v, 1.0L)) return std::nullopt;
    if (!IsAngleUnit(angles)) return v;
    if (v == 0.0L) return RightAngle(angles);
    const long double slope = std::atan(std::sqrt(1.0L - v * v) / v);
    return FromRadians(v > 0.0L ? slope : kPi + slope, angles);
}

std::optional<long double> ArcSine(long double v, std::uint16_t angles)
{
    if (!Within(v, 1.0L)) return std::nullopt;
    if (!IsAngleUnit(angles)) return v;
    if (v == 1.0L) return RightAngle(angles);
    if (v == -1.0L) return -RightAngle(angles);
    return FromRadians(std::atan(v / std::sqrt(1.0L - v * v)), angles);
}

std::optional<long double> Tangent(long double v, std::uint16_t angles)
{
    // The old check looked at the cosine of the raw argument, before the unit
    // conversion; kept as it was.
    if (!Within(v, kTrigonometryLimit) || std::cos(v) == 0.0L) return std::nullopt;
    if (!IsAngleUnit(angles)) return v;
    const long double radians = ToRadians(v, angles);
    return std::sin(radians) / std::cos(radians);
}

}  // namespace

std::string_view FunctionName(FunctionId function)
{
    static constexpr std::string_view names[] = {
        "ABS", "ATAN", "ACOS", "ASIN", "COS", "EXP", "LN",
        "LOG", "ROUND", "SIN", "SQRT", "SQR", "TAN", "TRUNC",
    };
    return names[static_cast<std::uint8_t>(function)];
}

std::optional<long double> ApplyFunction(FunctionId function, long double v, std::uint16_t angles)
{
    if (function != FunctionId::ABS) RequireOrdered(v);
    switch (function) {
    case FunctionId::ABS: return std::fabs(v);
    case FunctionId::ATAN:
        if (!IsAngleUnit(angles)) return v;
        return FromRadians(std::atan(v), angles);
    case FunctionId::ACOS: return ArcCosine(v, angles);
    case FunctionId::ASIN: return ArcSine(v, angles);
    case FunctionId::COS:
        if (!Within(v, kTrigonometryLimit)) return std::nullopt;
        if (!IsAngleUnit(angles)) return v;
        return std::cos(ToRadians(v, angles));
    case FunctionId::EXP:
        if (!Within(v, kExpLimit)) return std::nullopt;
        return std::exp(v);
    case FunctionId::LN:
        if (v <= 0.0L) return std::nullopt;
        return std::log(v);
    case FunctionId::LOG:
        if (v <= 0.0L) return std::nullopt;
        return std::log(v) / std::log(10.0L);
    case FunctionId::ROUND:
        if (!Within(v, kRoundLimit)) return std::nullopt;
        return std::nearbyint(v);
    case FunctionId::SIN:
        if (!Within(v, kTrigonometryLimit)) return std::nullopt;
        if (!IsAngleUnit(angles)) return v;
        return std::sin(ToRadians(v, angles));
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
