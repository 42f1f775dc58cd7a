#pragma once
// The mapping between the student's coordinates and the pixels of a picture
// w x h, as a value: built from the view's bounds and the picture's size, read
// by the tracers, the axes, the mouse and every export alike. Qt-free.
//
// Columns: x = XMin + c * (XRange / w), and c = nearest((x - XMin) * w / XRange).
// Rows grow downwards over h - 1 steps: row = (h - 1) - nearest((y - YMin) *
// (h - 1) / YRange), and back y = YMin + ((h - 1) - row) * YRange / (h - 1).
// Nearest means ties to even. Each inverse gives back the pixel it started
// from, which the tests check at every column and row.
//
// The checked mappings fail as the old trapping unit did (ArithmeticFault with
// its French message); the Try forms never throw and are meant for the mouse.
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/FloatFaults.h"

namespace graph {

struct WorldPoint {
    long double x = 0.0L;
    long double y = 0.0L;
};

struct PixelPoint {
    std::int32_t column = 0;
    std::int32_t row = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

struct ViewBounds {
    long double xMin = 0.0L;
    long double xMax = 0.0L;
    long double yMin = 0.0L;
    long double yMax = 0.0L;
    friend bool operator==(const ViewBounds&, const ViewBounds&) = default;
};

class ViewTransform {
public:
    ViewTransform() = default;

    // Ranges then scales, each checked: equal bounds are a division by zero,
    // bounds too far apart an overflow.
    ViewTransform(const ViewBounds& bounds, std::int32_t width, std::int32_t height);

    // From scales already derived (the stored viewport's): nothing is
    // recomputed, so the mapping is exactly the one the scales describe.
    static ViewTransform FromScales(const ViewBounds& bounds, long double xRange, long double yRange,
                                    long double xUnitsPerPixel, long double xPixelsPerUnit,
                                    std::int32_t width, std::int32_t height);

    const ViewBounds& Bounds() const { return bounds_; }
    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    long double XRange() const { return xRange_; }
    long double YRange() const { return yRange_; }
    long double XUnitsPerPixel() const { return xUnitsPerPixel_; }

    // The same bounds on the same picture size.
    friend bool operator==(const ViewTransform& a, const ViewTransform& b)
    {
        return a.bounds_ == b.bounds_ && a.width_ == b.width_ && a.height_ == b.height_;
    }

    // Fractional columns and rows are the mouse's positions between centres.
    long double ColumnToX(long double column) const
    {
        // With both steps finite the checked steps give the same value and
        // have nothing to report; otherwise they say which fault it was.
        const long double offset = column * xUnitsPerPixel_;
        const long double x = offset + bounds_.xMin;
        if (std::isfinite(offset) && std::isfinite(x)) [[likely]]
            return x;
        return CheckedAdd(CheckedMultiply(column, xUnitsPerPixel_), bounds_.xMin);
    }

    std::int32_t XToColumn(long double x) const
    {
        // The plain quotient is what the checked steps give whenever it is
        // finite: a fault anywhere on the way leaves an infinity or a NaN.
        const long double scaled = (x - bounds_.xMin) * width_ / xRange_;
        if (InInt32(scaled)) [[likely]]
            return static_cast<std::int32_t>(Nearest(scaled));
        return CheckedXToColumn(x);
    }

    std::int32_t YToRow(long double y) const
    {
        const std::int32_t lastRow = height_ - 1;
        const long double scaled = (y - bounds_.yMin) * lastRow / yRange_;
        if (InInt32(scaled)) [[likely]] {
            const std::int64_t row = std::int64_t{lastRow} - Nearest(scaled);
            if (row >= INT32_MIN && row <= INT32_MAX)
                return static_cast<std::int32_t>(row);
        }
        return CheckedYToRow(y);
    }

    long double RowToY(long double row) const;

    PixelPoint WorldToPixel(long double x, long double y) const { return {XToColumn(x), YToRow(y)}; }
    WorldPoint PixelToWorld(long double column, long double row) const
    {
        return {ColumnToX(column), RowToY(row)};
    }

    // Never throw: empty where the checked mapping would fail.
    std::optional<PixelPoint> TryWorldToPixel(long double x, long double y) const noexcept;
    std::optional<WorldPoint> TryPixelToWorld(long double column, long double row) const noexcept;

    // The pixel column of x = 0 and the row of y = 0, on or off the picture.
    // The row is the curves' own row of 0, so a curve crossing y = 0 meets
    // the drawn axis.
    std::int32_t OriginColumn() const;
    std::int32_t OriginRow() const { return YToRow(0.0L); }

private:
    // lrint: to nearest, ties to even in the default rounding mode. On x86
    // it is the one instruction the library call wraps, written in place: the
    // call itself costs more than the rest of a point's mapping.
    static std::int64_t Nearest(long double value)
    {
#if defined(__x86_64__) && defined(__GNUC__)
        std::int64_t rounded;
        asm("fistpll %0" : "=m"(rounded) : "t"(value) : "st");
        return rounded;
#else
        return std::lrint(value);
#endif
    }
    static bool InInt32(long double value)
    {
        // A NaN fails both comparisons.
        return value > -2147483648.5L && value < 2147483647.5L;
    }
    std::int32_t CheckedXToColumn(long double x) const;
    std::int32_t CheckedYToRow(long double y) const;

    ViewBounds bounds_{};
    long double xRange_ = 0.0L;
    long double yRange_ = 0.0L;
    long double xUnitsPerPixel_ = 0.0L;
    long double xPixelsPerUnit_ = 0.0L;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
};

} // namespace graph
