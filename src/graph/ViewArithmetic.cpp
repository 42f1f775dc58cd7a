/*
 * Works out new view windows as plain values and leaves the caller to adopt them. Zooming about a
 * point, moving and framing pixels pass their result through one common test and come back empty
 * when it fails. Zooming about the origin goes through the checked arithmetic instead, and does
 * not test the order of the bounds it returns.
 */
#include "graph/ViewArithmetic.h"

#include <algorithm>
#include <cmath>

#include "platform/FloatFaults.h"

namespace graph {

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
// The double nearest to pi / 3, not the double pi divided by 3.
constexpr double kPiOverThree = 1.047197551196597746154214461093167628;

std::optional<ViewBounds> Usable(const ViewBounds& v)
{
    const bool finite = std::isfinite(v.xMin) && std::isfinite(v.xMax) && std::isfinite(v.yMin) &&
                        std::isfinite(v.yMax);
    // Strict order matters: a huge shift can round both bounds to one value, and a range of zero
    // would make ViewTransform divide by zero.
    if (!finite || !(v.xMin < v.xMax) || !(v.yMin < v.yMax))
        return std::nullopt;
    return v;
}

} // namespace

ViewBounds StandardBounds() { return {-10.0L, 10.0L, -10.0L, 10.0L}; }

GraduatedView StandardView() { return {StandardBounds(), 1.0, 1.0}; }

GraduatedView TrigonometricView(int angleUnit)
{
    switch (angleUnit) {
    case 1:
        return {{-180.0L, 180.0L, -2.0L, 2.0L}, 10.0, 1.0};
    case 2:
        return {{-200.0L, 200.0L, -2.0L, 2.0L}, 50.0, 1.0};
    default:
        return {{-2.0L * kPi, 2.0L * kPi, -kPi / 2.0L, kPi / 2.0L}, static_cast<double>(kPi), kPiOverThree};
    }
}

ViewBounds ZoomAboutOrigin(const ViewBounds& view, long double xFactor, long double yFactor, bool zoomIn)
{
    // Bounds scale towards zero, so an off-centre view also slides: 2..10 zoomed in by 2 becomes
    // 1..5.
    auto scale = [zoomIn](long double bound, long double factor) {
        return zoomIn ? CheckedDivide(bound, factor) : CheckedMultiply(bound, factor);
    };
    ViewBounds next;
    next.xMin = scale(view.xMin, xFactor);
    next.xMax = scale(view.xMax, xFactor);
    next.yMin = scale(view.yMin, yFactor);
    next.yMax = scale(view.yMax, yFactor);
    return next;
}

std::optional<ViewBounds> ZoomAbout(const ViewBounds& view, long double x, long double y, long double factor)
{
    // Written as a negation so that a NaN factor is refused too.
    if (!(factor > 0.0L) || !std::isfinite(factor))
        return std::nullopt;
    // With x = 4 on -10..10 and factor 2, the bounds become 4 - 14/2 = -3 and 4 + 6/2 = 7; 4 stays
    // at 70% of the width.
    return Usable({x + (view.xMin - x) / factor, x + (view.xMax - x) / factor,
                   y + (view.yMin - y) / factor, y + (view.yMax - y) / factor});
}

std::optional<ViewBounds> Translated(const ViewBounds& view, long double dx, long double dy)
{
    return Usable({view.xMin + dx, view.xMax + dx, view.yMin + dy, view.yMax + dy});
}

std::optional<ViewBounds> BoundsOfPixels(const ViewTransform& transform, std::int32_t column1,
                                         std::int32_t row1, std::int32_t column2, std::int32_t row2)
{
    const std::int32_t left = std::min(column1, column2);
    const std::int32_t right = std::max(column1, column2);
    const std::int32_t top = std::min(row1, row2);
    const std::int32_t bottom = std::max(row1, row2);
    if (left == right || top == bottom)
        return std::nullopt;
    const auto topLeft = transform.TryPixelToWorld(left, top);
    const auto bottomRight = transform.TryPixelToWorld(right, bottom);
    if (!topLeft || !bottomRight)
        return std::nullopt;
    // Rows grow downwards, so the bottom row gives yMin and the top row yMax.
    return Usable({topLeft->x, bottomRight->x, bottomRight->y, topLeft->y});
}

} // namespace graph
