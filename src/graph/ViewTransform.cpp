/*
 * Derives the ranges and scales of a view once, then holds the slower, checked side of the mapping
 * between coordinates and pixels. The inline mappings in the header try a plain computation first
 * and come here when its result does not fit, so that the checked steps can raise the fault. The
 * Try forms turn such a fault into an empty result.
 */
#include "graph/ViewTransform.h"

#include <exception>

namespace graph {

ViewTransform::ViewTransform(const ViewBounds& bounds, std::int32_t width, std::int32_t height)
    : bounds_(bounds), width_(width), height_(height)
{
    xRange_ = CheckedSubtract(bounds.xMax, bounds.xMin);
    yRange_ = CheckedSubtract(bounds.yMax, bounds.yMin);
    xUnitsPerPixel_ = CheckedDivide(xRange_, width);
    xPixelsPerUnit_ = CheckedDivide(width, xRange_);
    // A view with no height has no row to map to; the division is the check.
    CheckedDivide(height, yRange_);
}

ViewTransform ViewTransform::FromScales(const ViewBounds& bounds, long double xRange, long double yRange,
                                        long double xUnitsPerPixel, long double xPixelsPerUnit,
                                        std::int32_t width, std::int32_t height)
{
    // Nothing is checked here: a zero range shows only when a mapping divides by it.
    ViewTransform t;
    t.bounds_ = bounds;
    t.xRange_ = xRange;
    t.yRange_ = yRange;
    t.xUnitsPerPixel_ = xUnitsPerPixel;
    t.xPixelsPerUnit_ = xPixelsPerUnit;
    t.width_ = width;
    t.height_ = height;
    return t;
}

std::int32_t ViewTransform::CheckedXToColumn(long double x) const
{
    const long double scaled = CheckedMultiply(CheckedSubtract(x, bounds_.xMin), width_);
    return RoundToInt32(CheckedDivide(scaled, xRange_));
}

std::int32_t ViewTransform::CheckedYToRow(long double y) const
{
    const std::int32_t lastRow = height_ - 1;
    // With height 101 and y from -10 to 10, y = 5 gives 15 * 100 / 20 = 75, hence row 100 - 75 =
    // 25.
    const long double scaled = CheckedMultiply(CheckedSubtract(y, bounds_.yMin), lastRow);
    // Subtracted in 64 bits because 100 - (-2147483648) does not fit in 32.
    const std::int64_t row = std::int64_t{lastRow} - RoundToInt32(CheckedDivide(scaled, yRange_));
    // A row beyond the 32-bit range is the same fault as a value beyond it.
    if (row < INT32_MIN || row > INT32_MAX)
        ThrowInvalidOperationFault();
    return static_cast<std::int32_t>(row);
}

long double ViewTransform::RowToY(long double row) const
{
    const std::int32_t lastRow = height_ - 1;
    // A picture one row high maps every y to its only row; its bottom is YMin.
    if (lastRow <= 0)
        return bounds_.yMin;
    const long double steps = CheckedSubtract(lastRow, row);
    return CheckedAdd(CheckedDivide(CheckedMultiply(steps, yRange_), lastRow), bounds_.yMin);
}

std::int32_t ViewTransform::OriginColumn() const
{
    // Measured back from the right edge: width 200 over -10..10 gives 200 - 10 * 10 = 100.
    return RoundToInt32(CheckedSubtract(width_, CheckedMultiply(bounds_.xMax, xPixelsPerUnit_)));
}

std::optional<PixelPoint> ViewTransform::TryWorldToPixel(long double x, long double y) const noexcept
{
    // The function is noexcept, so a fault that left it would end the program.
    try {
        return WorldToPixel(x, y);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<WorldPoint> ViewTransform::TryPixelToWorld(long double column, long double row) const noexcept
{
    try {
        return PixelToWorld(column, row);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace graph
