#include "workspace/Viewport.h"

#include <algorithm>
#include <cmath>

#include "platform/FloatFaults.h"
#include "platform/GraphImage.h"
#include "platform/Locale.h"
#include "workspace/TickLabels.h"

TViewport Viewport;
std::uint8_t AxisDrawCount = 1;
TAxisDecorations AxisDecorations;

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kGridGrey = 0xD3D3D3;
// Grid lines closer than this would turn the whole picture grey.
constexpr long double kGridMinimumSpacing = 4.0L;
constexpr int kTickHalfLength = 3;
// Past this many ticks on one axis, and closer than a pixel apart, the ticks
// are drawn pixel by pixel instead of multiple by multiple: a graduation typed
// far too small would otherwise keep the window busy for hours (and beyond
// 2^64 multiples the count would never move on at all).
constexpr long double kDenseTickCount = 65536.0L;

// The row of every tick k * graduation is drawn by draw(pixel). Ticks are met
// from first to last, the first one always, as the old loop did even when it
// already lay past the last.
template <class PixelOf, class DrawAt>
void DrawTicks(long double first, long double last, bool skipZero, long double pixelSpacing,
               std::int32_t pixelCount, PixelOf pixelOf, DrawAt drawAt)
{
    const bool dense = last - first + 1.0L > kDenseTickCount && std::fabs(pixelSpacing) < 1.0L;
    if (!dense) {
        long double k = first;
        do {
            if (!(skipZero && k == 0.0L))
                drawAt(pixelOf(k));
            k += 1.0L;
        } while (k <= last);
        return;
    }

    // Ticks less than a pixel apart cover every pixel between the outer two;
    // only the origin's pixel may be missing on an axis that skips k = 0.
    const std::int32_t a = pixelOf(first);
    const std::int32_t b = pixelOf(last);
    std::int32_t skipped = -1;
    if (skipZero && first <= 0.0L && last >= 0.0L) {
        const std::int32_t origin = pixelOf(0.0L);
        const bool coveredBelow = first <= -1.0L && pixelOf(-1.0L) == origin;
        const bool coveredAbove = last >= 1.0L && pixelOf(1.0L) == origin;
        if (!coveredBelow && !coveredAbove)
            skipped = origin;
    }
    const std::int32_t from = std::max(std::min(a, b), 0);
    const std::int32_t to = std::min(std::max(a, b), pixelCount - 1);
    for (std::int32_t p = from; p <= to; ++p)
        if (p != skipped)
            drawAt(p);
}

void DrawYTicks(GraphImage& image)
{
    const long double graduation = Viewport.YGraduation;
    const long double first = std::trunc(CheckedDivide(Viewport.YMin, graduation));
    const long double last = std::trunc(CheckedDivide(Viewport.YMax, graduation));
    const std::int32_t height = image.Height();
    const long double spacing = graduation * (height - 1) / Viewport.YRange;
    DrawTicks(
        first, last, true, spacing, height,
        [&](long double k) { return YToRow(CheckedMultiply(k, graduation), height); },
        [&](std::int32_t row) {
            image.MoveTo(Viewport.AxisColumn - kTickHalfLength, row);
            image.LineTo(Viewport.AxisColumn + kTickHalfLength, row);
        });
}

void DrawXTicks(GraphImage& image)
{
    const long double graduation = Viewport.XGraduation;
    const long double first = std::trunc(CheckedDivide(Viewport.XMin, graduation));
    const long double last = std::trunc(CheckedDivide(Viewport.XMax, graduation));
    const std::int32_t width = image.Width();
    const long double spacing = graduation * width / Viewport.XRange;
    DrawTicks(
        first, last, false, spacing, width,
        [&](long double k) { return XToColumn(CheckedMultiply(k, graduation), width); },
        [&](std::int32_t column) {
            image.MoveTo(column, Viewport.AxisRow - kTickHalfLength);
            image.LineTo(column, Viewport.AxisRow + kTickHalfLength);
        });
}

// The lines of one direction of the grid, at the multiples of graduation
// the ticks stand at. A graduation of zero draws none: the ticks report it.
template <class PixelOf, class DrawAt>
void DrawGridLines(long double min, long double max, long double graduation, std::int32_t pixelCount,
                   PixelOf pixelOf, DrawAt drawAt)
{
    if (!(graduation > 0.0L) || !std::isfinite(graduation))
        return;
    const long double first = std::trunc(min / graduation);
    const long double last = std::trunc(max / graduation);
    if (!std::isfinite(first) || !std::isfinite(last) ||
        (last - first) * kGridMinimumSpacing > static_cast<long double>(pixelCount))
        return;
    for (long double k = first; k <= last; k += 1.0L)
        drawAt(pixelOf(k * graduation));
}

void DrawGrid(GraphImage& image)
{
    const std::int32_t width = image.Width();
    const std::int32_t height = image.Height();
    image.SetPenColor(kGridGrey);
    DrawGridLines(
        Viewport.XMin, Viewport.XMax, Viewport.XGraduation, width,
        [&](long double x) { return XToColumn(x, width); },
        [&](std::int32_t column) {
            image.MoveTo(column, 0);
            image.LineTo(column, height);
        });
    DrawGridLines(
        Viewport.YMin, Viewport.YMax, Viewport.YGraduation, height,
        [&](long double y) { return YToRow(y, height); },
        [&](std::int32_t row) {
            image.MoveTo(0, row);
            image.LineTo(width, row);
        });
}

void DrawTickLabels(GraphImage& image, bool xAxisShown, bool yAxisShown)
{
    const std::int32_t width = image.Width();
    const std::int32_t height = image.Height();
    LabelLayoutRequest request;
    request.width = width;
    request.height = height;
    request.x = {xAxisShown, Viewport.AxisRow, Viewport.XMin, Viewport.XMax, Viewport.XGraduation,
                 [width](long double x) { return XToColumn(x, width); }};
    request.y = {yAxisShown, Viewport.AxisColumn, Viewport.YMin, Viewport.YMax, Viewport.YGraduation,
                 [height](long double y) { return YToRow(y, height); }};
    request.radians = AxisDecorations.Radians;
    request.decimalSeparator = DecimalSeparator();
    request.metrics.width = [&image](std::string_view text) {
        return image.TextWidth(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    };
    request.metrics.height = image.TextHeight();
    image.SetPenColor(kBlack);
    for (const TickLabel& label : LayOutTickLabels(request))
        image.Text(label.box.left, label.box.top, QString::fromStdString(label.text));
}

// The axis lines and their ticks, on a graph already cleared.
void DrawAxisLines(GraphImage& image, bool yAxisShown, bool xAxisShown)
{
    const std::int32_t width = image.Width();
    const std::int32_t height = image.Height();
    image.SetPenColor(kBlack);
    if (yAxisShown) {
        image.MoveTo(Viewport.AxisColumn, 0);
        image.LineTo(Viewport.AxisColumn, height);
        if (AxisDrawCount <= 4)
            ++AxisDrawCount;
        else
            DrawYTicks(image);
    }
    if (!xAxisShown)
        return;

    image.MoveTo(0, Viewport.AxisRow);
    image.LineTo(width, Viewport.AxisRow);
    image.SetPenColor(kBlack);
    if (AxisDrawCount <= 4) {
        ++AxisDrawCount;
        return;
    }
    DrawXTicks(image);
}

} // namespace

void ResetViewportState()
{
    Viewport = TViewport{};
    Viewport.XMin = -10.0L;
    Viewport.XMax = 10.0L;
    Viewport.YMin = -10.0L;
    Viewport.YMax = 10.0L;
    AxisDrawCount = 1;
    AxisDecorations = TAxisDecorations{};
}

// Each field is stored as soon as it is known, so a fault part-way leaves the
// earlier ones updated, as the trapping unit did.
void ComputeScales(const GraphImage& image)
{
    const long double width = image.Width();
    const long double height = image.Height();
    Viewport.XRange = CheckedSubtract(Viewport.XMax, Viewport.XMin);
    Viewport.YRange = CheckedSubtract(Viewport.YMax, Viewport.YMin);
    Viewport.XUnitsPerPixel = CheckedDivide(Viewport.XRange, width);
    Viewport.XPixelsPerUnit = CheckedDivide(width, Viewport.XRange);
    Viewport.YPixelsPerUnit = CheckedDivide(height, Viewport.YRange);
    Viewport.AxisColumn =
        RoundToInt32(CheckedSubtract(width, CheckedMultiply(Viewport.XMax, Viewport.XPixelsPerUnit)));
    Viewport.AxisRow = RoundToInt32(CheckedMultiply(Viewport.YMax, Viewport.YPixelsPerUnit));
}

bool InPixelRange(std::int32_t limit, long double value)
{
    return value >= 0.0L && value <= static_cast<long double>(limit);
}

void ClearGraph(GraphImage& image)
{
    image.SetPenColor(kWhite);
    image.Rectangle(0, 0, image.Width(), image.Height());
}

void DrawAxes(GraphImage& image)
{
    const bool yAxisShown = InPixelRange(image.Width(), Viewport.AxisColumn);
    const bool xAxisShown = InPixelRange(image.Height(), Viewport.AxisRow);
    if (!yAxisShown && !xAxisShown)
        return;

    ClearGraph(image);
    // The decorations come with the ticks: the start-up's first bare axes
    // have neither.
    const bool ticksDue = AxisDrawCount > 4;
    if (ticksDue && AxisDecorations.Grid)
        DrawGrid(image);
    DrawAxisLines(image, yAxisShown, xAxisShown);
    if (ticksDue && AxisDecorations.NumberedTicks)
        DrawTickLabels(image, xAxisShown, yAxisShown);
}

void RefreshViewport(GraphImage& image)
{
    ComputeScales(image);
    ClearGraph(image);
    DrawAxes(image);
}

long double ColumnToX(std::int32_t column)
{
    return CheckedAdd(CheckedMultiply(column, Viewport.XUnitsPerPixel), Viewport.XMin);
}

std::int32_t XToColumn(long double x, std::int32_t width)
{
    const long double scaled = CheckedMultiply(CheckedSubtract(x, Viewport.XMin), width);
    return RoundToInt32(CheckedDivide(scaled, Viewport.XRange));
}

std::int32_t YToRow(long double y, std::int32_t height)
{
    const std::int32_t lastRow = height - 1;
    const long double scaled = CheckedMultiply(CheckedSubtract(y, Viewport.YMin), lastRow);
    const std::int64_t row =
        static_cast<std::int64_t>(lastRow) - RoundToInt32(CheckedDivide(scaled, Viewport.YRange));
    // A row beyond the 32-bit range is the same fault as a value beyond it.
    if (row < INT32_MIN || row > INT32_MAX)
        ThrowInvalidOperationFault();
    return static_cast<std::int32_t>(row);
}
