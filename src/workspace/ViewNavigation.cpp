#include "workspace/ViewNavigation.h"

#include <algorithm>
#include <cmath>

#include "platform/FloatFaults.h"
#include "platform/NumberFormat.h"

namespace {

// x of a pixel column and y of a pixel row, by the mapping the curves are
// drawn with: columns scale by the width, rows by the height less one.
long double XAtColumn(const GraphView& view, long double column, std::int32_t width)
{
    const long double range = CheckedSubtract(view.XMax, view.XMin);
    return CheckedAdd(view.XMin, CheckedMultiply(column, CheckedDivide(range, width)));
}

long double YAtRow(const GraphView& view, long double row, std::int32_t height)
{
    const long double range = CheckedSubtract(view.YMax, view.YMin);
    const long double lastRow = height - 1;
    return CheckedAdd(view.YMin, CheckedMultiply(lastRow - row, CheckedDivide(range, lastRow)));
}

// Below this many finite samples a curve has too few points to call any of
// them a spike.
constexpr std::size_t kFewSamples = 10;
// The middle 80 % of a curve's values is always shown.
constexpr long double kCoreShare = 0.1L;
// Beyond it, values are taken one by one outwards while each lies within
// this share of the interval kept so far from the last one taken; a pole
// leaves a few values far apart from one another and from the rest.
constexpr long double kLargestGapShare = 0.1L;
constexpr long double kMarginShare = 0.05L;

YInterval RobustRangeOf(std::vector<long double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    if (n < kFewSamples)
        return {values.front(), values.back()};
    const auto lowIndex = static_cast<std::size_t>(std::floor(kCoreShare * (n - 1)));
    const auto highIndex = static_cast<std::size_t>(std::ceil((1.0L - kCoreShare) * (n - 1)));
    const long double coreLow = values[lowIndex];
    const long double coreHigh = values[highIndex];
    // A flat core gives no scale to call anything a spike against.
    if (coreLow == coreHigh)
        return {values.front(), values.back()};

    long double high = coreHigh;
    for (std::size_t i = highIndex + 1; i < n; ++i) {
        if (values[i] - values[i - 1] > kLargestGapShare * (high - coreLow))
            break;
        high = values[i];
    }
    long double low = coreLow;
    for (std::size_t i = lowIndex; i-- > 0;) {
        if (values[i + 1] - values[i] > kLargestGapShare * (coreHigh - low))
            break;
        low = values[i];
    }
    return {low, high};
}

// 10^exponent, exactly for the exponents a double holds exactly.
long double PowerOfTen(int exponent) { return std::pow(10.0L, static_cast<long double>(exponent)); }

} // namespace

GraphView ZoomAbout(const GraphView& view, long double x, long double y, long double fx,
                    long double fy)
{
    GraphView zoomed = view;
    zoomed.XMin = CheckedSubtract(x, CheckedDivide(CheckedSubtract(x, view.XMin), fx));
    zoomed.XMax = CheckedAdd(x, CheckedDivide(CheckedSubtract(view.XMax, x), fx));
    zoomed.YMin = CheckedSubtract(y, CheckedDivide(CheckedSubtract(y, view.YMin), fy));
    zoomed.YMax = CheckedAdd(y, CheckedDivide(CheckedSubtract(view.YMax, y), fy));
    return zoomed;
}

GraphView PanByPixels(const GraphView& view, long double columns, long double rows,
                      std::int32_t width, std::int32_t height)
{
    // The plane moves with the pointer: right means smaller x at the edges,
    // down means larger y.
    const long double dx = CheckedMultiply(columns, CheckedDivide(CheckedSubtract(view.XMax, view.XMin), width));
    const long double dy =
        CheckedMultiply(rows, CheckedDivide(CheckedSubtract(view.YMax, view.YMin), height - 1));
    GraphView moved = view;
    moved.XMin = CheckedSubtract(view.XMin, dx);
    moved.XMax = CheckedSubtract(view.XMax, dx);
    moved.YMin = CheckedAdd(view.YMin, dy);
    moved.YMax = CheckedAdd(view.YMax, dy);
    return moved;
}

GraphView PanByFraction(const GraphView& view, long double xFraction, long double yFraction)
{
    const long double dx = CheckedMultiply(xFraction, CheckedSubtract(view.XMax, view.XMin));
    const long double dy = CheckedMultiply(yFraction, CheckedSubtract(view.YMax, view.YMin));
    GraphView moved = view;
    moved.XMin = CheckedAdd(view.XMin, dx);
    moved.XMax = CheckedAdd(view.XMax, dx);
    moved.YMin = CheckedAdd(view.YMin, dy);
    moved.YMax = CheckedAdd(view.YMax, dy);
    return moved;
}

std::optional<GraphView> RectangleView(const GraphView& view, std::int32_t width,
                                       std::int32_t height, std::int32_t column1, std::int32_t row1,
                                       std::int32_t column2, std::int32_t row2)
{
    constexpr std::int32_t kNarrowest = 3;
    const std::int32_t left = std::min(column1, column2);
    const std::int32_t right = std::max(column1, column2);
    const std::int32_t top = std::min(row1, row2);
    const std::int32_t bottom = std::max(row1, row2);
    if (right - left < kNarrowest || bottom - top < kNarrowest)
        return std::nullopt;
    GraphView chosen = view;
    chosen.XMin = XAtColumn(view, left, width);
    chosen.XMax = XAtColumn(view, right, width);
    chosen.YMin = YAtRow(view, bottom, height);
    chosen.YMax = YAtRow(view, top, height);
    return chosen;
}

GraphView CentreOn(const GraphView& view, long double x, long double y)
{
    const long double halfWidth = CheckedSubtract(view.XMax, view.XMin) / 2.0L;
    const long double halfHeight = CheckedSubtract(view.YMax, view.YMin) / 2.0L;
    GraphView centred = view;
    centred.XMin = CheckedSubtract(x, halfWidth);
    centred.XMax = CheckedAdd(x, halfWidth);
    centred.YMin = CheckedSubtract(y, halfHeight);
    centred.YMax = CheckedAdd(y, halfHeight);
    return centred;
}

GraphView Orthonormal(const GraphView& view, std::int32_t width, std::int32_t height)
{
    // Pixels per unit across: width / x range; up: (height - 1) / y range.
    const long double xRange = CheckedSubtract(view.XMax, view.XMin);
    const long double halfHeight = CheckedMultiply(xRange, CheckedDivide(height - 1, width)) / 2.0L;
    const long double centre = view.YMin / 2.0L + view.YMax / 2.0L;
    GraphView square = view;
    square.YMin = CheckedSubtract(centre, halfHeight);
    square.YMax = CheckedAdd(centre, halfHeight);
    return square;
}

std::optional<YInterval> RobustFitRange(const std::vector<std::vector<long double>>& curves)
{
    std::optional<YInterval> fit;
    for (const auto& samples : curves) {
        std::vector<long double> finite;
        finite.reserve(samples.size());
        std::copy_if(samples.begin(), samples.end(), std::back_inserter(finite),
                     [](long double v) { return std::isfinite(v); });
        if (finite.empty())
            continue;
        const YInterval range = RobustRangeOf(std::move(finite));
        if (!fit)
            fit = range;
        else
            fit = YInterval{std::min(fit->low, range.low), std::max(fit->high, range.high)};
    }
    return fit;
}

std::optional<YInterval> FitYRange(const std::vector<std::vector<long double>>& curves)
{
    std::optional<YInterval> fit = RobustFitRange(curves);
    if (!fit)
        return std::nullopt;
    long double margin = CheckedMultiply(CheckedSubtract(fit->high, fit->low), kMarginShare);
    if (margin == 0.0L) {
        // A flat curve: a band around it, as wide as the value is large.
        const long double level = std::fabs(fit->low);
        margin = level == 0.0L ? 1.0L : level / 10.0L;
    }
    return YInterval{CheckedSubtract(fit->low, margin), CheckedAdd(fit->high, margin)};
}

double ReadableGraduation(double graduation, long double pixelsPerUnit)
{
    if (!(graduation > 0.0) || !std::isfinite(graduation) || !(pixelsPerUnit > 0.0L))
        return graduation;
    const long double spacing = graduation * pixelsPerUnit;
    if (spacing >= kMinTickSpacing)
        return graduation;
    // The multiple needed, then the first of 1, 2, 5 times a power of ten
    // that reaches it.
    const long double needed = kMinTickSpacing / spacing;
    const int exponent = static_cast<int>(std::floor(std::log10(needed)));
    for (int e = exponent; e <= exponent + 1; ++e) {
        for (const int mantissa : {1, 2, 5}) {
            const long double multiple = mantissa * PowerOfTen(e);
            if (multiple < needed)
                continue;
            const double widened = static_cast<double>(graduation * multiple);
            // Beyond what a graduation (a double) holds the dense-tick drawing
            // copes with the graduation as it is.
            return std::isfinite(widened) ? widened : graduation;
        }
    }
    return graduation;
}

GraphView WithReadableGraduations(const GraphView& view, std::int32_t width, std::int32_t height)
{
    GraphView readable = view;
    const long double xRange = view.XMax - view.XMin;
    const long double yRange = view.YMax - view.YMin;
    if (xRange > 0.0L && std::isfinite(xRange))
        readable.XGraduation = ReadableGraduation(view.XGraduation, width / xRange);
    if (yRange > 0.0L && std::isfinite(yRange))
        readable.YGraduation = ReadableGraduation(view.YGraduation, (height - 1) / yRange);
    return readable;
}

std::string PixelResolvedNumber(long double value, long double unitsPerPixel, char decimalSeparator)
{
    constexpr int kMostDigits = 18;
    if (!std::isfinite(value) || !(unitsPerPixel > 0.0L) || !std::isfinite(unitsPerPixel))
        return FormatGeneral(value, kMostDigits, decimalSeparator);
    // The decimal place at or just below one pixel's width: neighbouring
    // pixels are a pixel apart, so they differ by at least one unit there.
    int exponent = static_cast<int>(std::floor(std::log10(unitsPerPixel)));
    long double place = PowerOfTen(exponent);
    if (place > unitsPerPixel)
        place = PowerOfTen(--exponent);
    const long double units = std::nearbyint(value / place);
    if (units == 0.0L)
        return FormatGeneral(0.0L, 1, decimalSeparator);
    const int digits = static_cast<int>(std::floor(std::log10(std::fabs(units)))) + 1;
    // The rounded value, so that a carry (9.96 -> 10) does not bring back a
    // digit finer than the place.
    return FormatGeneral(units * place, std::clamp(digits, 1, kMostDigits), decimalSeparator);
}

std::string PointerCoordinatesText(long double x, long double y, long double xUnitsPerPixel,
                                   long double yUnitsPerPixel, char decimalSeparator)
{
    return "x = " + PixelResolvedNumber(x, xUnitsPerPixel, decimalSeparator) +
           "  y = " + PixelResolvedNumber(y, yUnitsPerPixel, decimalSeparator);
}

void ViewHistory::Push(const GraphView& view)
{
    views_.push_back(view);
    if (views_.size() > kCapacity)
        views_.pop_front();
}

std::optional<GraphView> ViewHistory::Pop()
{
    if (views_.empty())
        return std::nullopt;
    GraphView last = views_.back();
    views_.pop_back();
    return last;
}
