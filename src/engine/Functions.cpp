/*
 * Computes the inverse trigonometric functions and the tangent for ApplyFunction, and looks up
 * function names. The work is done in radians, with the angle unit converted on the way in or out.
 * An empty optional means the argument is outside the domain.
 */
#include "engine/Functions.h"

#include <cmath>

namespace engine {
namespace function_detail {
namespace {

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

}  // namespace

std::optional<long double> ArcTangent(long double v, std::uint16_t angles)
{
    if (!IsAngleUnit(angles)) return v;
    return FromRadians(std::atan(v), angles);
}

std::optional<long double> ArcCosine(long double v, std::uint16_t angles)
{
    // Checked before the unit, so 1.5 or a NaN comes back empty under any unit.
    if (!Within(v, 1.0L)) return std::nullopt;
    if (!IsAngleUnit(angles)) return v;
    if (v == 0.0L) return RightAngle(angles);
    const long double slope = std::atan(std::sqrt(1.0L - v * v) / v);
    // A negative v gives a negative slope, which pi lifts into the second quadrant: -0.5 gives
    // -pi/3, then 2pi/3, about 120 degrees.
    return FromRadians(v > 0.0L ? slope : kPi + slope, angles);
}

std::optional<long double> ArcSine(long double v, std::uint16_t angles)
{
    if (!Within(v, 1.0L)) return std::nullopt;
    if (!IsAngleUnit(angles)) return v;
    // At 1 and -1 the root below is zero, so the division is bypassed.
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

}  // namespace function_detail

std::string_view FunctionName(FunctionId function)
{
    static constexpr std::string_view names[] = {
        "ABS", "ATAN", "ACOS", "ASIN", "COS", "EXP", "LN",
        "LOG", "ROUND", "SIN", "SQRT", "SQR", "TAN", "TRUNC",
    };
    // The id is the index, unchecked: the table must follow FunctionId's values.
    return names[static_cast<std::uint8_t>(function)];
}

}  // namespace engine
