#include "graph/RenderGraph.h"

#include <algorithm>
#include <cmath>

#include "platform/FloatFaults.h"

namespace graph {

namespace {

constexpr int kTickHalfLength = 3;
constexpr int kMarkHalfLength = 3;
// Past this many ticks on one axis, and closer than a pixel apart, the ticks
// are drawn pixel by pixel instead of multiple by multiple: a graduation typed
// far too small would otherwise keep the window busy for hours (and beyond
// 2^64 multiples the count would never move on at all).
constexpr long double kDenseTickCount = 65536.0L;

bool InPixelRange(std::int32_t limit, std::int32_t value) { return value >= 0 && value <= limit; }

// The pixel of every tick k * graduation is drawn by drawAt(pixel). Ticks are
// met from first to last, the first one always, as the old loop did even when
// it already lay past the last.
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

void DrawYTicks(Canvas& canvas, const ViewTransform& t, long double graduation, std::int32_t axisColumn)
{
    const long double first = std::trunc(CheckedDivide(t.Bounds().yMin, graduation));
    const long double last = std::trunc(CheckedDivide(t.Bounds().yMax, graduation));
    const std::int32_t height = t.Height();
    const long double spacing = graduation * (height - 1) / t.YRange();
    DrawTicks(
        first, last, true, spacing, height,
        [&](long double k) { return t.YToRow(CheckedMultiply(k, graduation)); },
        [&](std::int32_t row) {
            canvas.MoveTo(axisColumn - kTickHalfLength, row);
            canvas.LineTo(axisColumn + kTickHalfLength, row);
        });
}

void DrawXTicks(Canvas& canvas, const ViewTransform& t, long double graduation, std::int32_t axisRow)
{
    const long double first = std::trunc(CheckedDivide(t.Bounds().xMin, graduation));
    const long double last = std::trunc(CheckedDivide(t.Bounds().xMax, graduation));
    const std::int32_t width = t.Width();
    const long double spacing = graduation * width / t.XRange();
    DrawTicks(
        first, last, false, spacing, width,
        [&](long double k) { return t.XToColumn(CheckedMultiply(k, graduation)); },
        [&](std::int32_t column) {
            canvas.MoveTo(column, axisRow - kTickHalfLength);
            canvas.LineTo(column, axisRow + kTickHalfLength);
        });
}

} // namespace

AxesShown VisibleAxes(const ViewTransform& transform)
{
    return {InPixelRange(transform.Width(), transform.OriginColumn()),
            InPixelRange(transform.Height(), transform.OriginRow())};
}

void RenderAxes(Canvas& canvas, const ViewTransform& transform, const AxesStyle& style)
{
    const std::int32_t width = transform.Width();
    const std::int32_t height = transform.Height();
    const AxesShown shown = VisibleAxes(transform);
    canvas.Clear(kWhite);
    canvas.SetPenColor(kBlack);
    const std::int32_t axisColumn = transform.OriginColumn();
    const std::int32_t axisRow = transform.OriginRow();
    if (shown.yAxis) {
        canvas.MoveTo(axisColumn, 0);
        canvas.LineTo(axisColumn, height);
        if (style.yTicks)
            DrawYTicks(canvas, transform, style.yGraduation, axisColumn);
    }
    if (shown.xAxis) {
        canvas.MoveTo(0, axisRow);
        canvas.LineTo(width, axisRow);
        if (style.xTicks)
            DrawXTicks(canvas, transform, style.xGraduation, axisRow);
    }
}

void RenderCurve(Canvas& canvas, const ViewTransform& transform, const SampledCurve& curve,
                 bool sampledForTransform)
{
    canvas.SetPenColor(curve.colour);
    for (const Run& run : curve.runs) {
        bool penDown = false;
        for (const CurvePoint& point : run) {
            PixelPoint pixel{point.column, point.row};
            if (!sampledForTransform) {
                const auto mapped = transform.TryWorldToPixel(point.x, point.y);
                if (!mapped) {
                    penDown = false;
                    continue;
                }
                pixel = *mapped;
            }
            if (penDown)
                canvas.LineTo(pixel.column, pixel.row);
            else
                canvas.MoveTo(pixel.column, pixel.row);
            penDown = true;
        }
    }
}

void RenderMarks(Canvas& canvas, const ViewTransform& transform, const std::vector<Mark>& marks)
{
    for (const Mark& mark : marks) {
        const auto pixel = transform.TryWorldToPixel(mark.x, mark.y);
        if (!pixel)
            continue;
        canvas.SetPenColor(mark.colour);
        canvas.MoveTo(pixel->column - kMarkHalfLength, pixel->row);
        canvas.LineTo(pixel->column + kMarkHalfLength + 1, pixel->row);
        canvas.MoveTo(pixel->column, pixel->row - kMarkHalfLength);
        canvas.LineTo(pixel->column, pixel->row + kMarkHalfLength + 1);
        if (!mark.label.empty())
            canvas.Text(pixel->column + kMarkHalfLength + 2, pixel->row + kMarkHalfLength, mark.label);
    }
}

void RenderGraph(Canvas& canvas, const ViewTransform& transform, const Scene& scene,
                 const std::optional<ViewTransform>& sampledFor)
{
    RenderAxes(canvas, transform, scene.axes);
    const bool same = sampledFor.has_value() && *sampledFor == transform;
    for (const SampledCurve& curve : scene.curves)
        RenderCurve(canvas, transform, curve, same);
    for (const SampledCurve& pair : scene.pairs)
        RenderCurve(canvas, transform, pair, same);
    RenderMarks(canvas, transform, scene.marks);
}

} // namespace graph
