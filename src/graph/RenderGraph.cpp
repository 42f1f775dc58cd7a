#include "graph/RenderGraph.h"

#include <algorithm>
#include <cmath>

#include "graph/AreaShading.h"
#include "graph/Legend.h"
#include "graph/TickLabels.h"
#include "platform/NumberFormat.h"
#include "platform/FloatFaults.h"

namespace graph {

namespace {

constexpr int kTickHalfLength = 3;
constexpr std::uint32_t kGridGrey = 0xD3D3D3;
// Grid lines closer than this would turn the whole picture grey.
constexpr long double kGridMinimumSpacing = 4.0L;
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

void DrawGrid(Canvas& canvas, const ViewTransform& t, const AxesStyle& style)
{
    const std::int32_t width = t.Width();
    const std::int32_t height = t.Height();
    canvas.SetPenColor(kGridGrey);
    DrawGridLines(
        t.Bounds().xMin, t.Bounds().xMax, style.xGraduation, width,
        [&](long double x) { return t.XToColumn(x); },
        [&](std::int32_t column) {
            canvas.MoveTo(column, 0);
            canvas.LineTo(column, height);
        });
    DrawGridLines(
        t.Bounds().yMin, t.Bounds().yMax, style.yGraduation, height,
        [&](long double y) { return t.YToRow(y); },
        [&](std::int32_t row) {
            canvas.MoveTo(0, row);
            canvas.LineTo(width, row);
        });
}

std::vector<TickLabel> TickLabelsOf(Canvas& canvas, const ViewTransform& t, const AxesStyle& style,
                                    const AxesShown& shown)
{
    LabelLayoutRequest request;
    request.width = t.Width();
    request.height = t.Height();
    request.x = {shown.xAxis, t.OriginRow(), t.Bounds().xMin, t.Bounds().xMax, style.xGraduation,
                 [&t](long double x) { return t.XToColumn(x); }};
    request.y = {shown.yAxis, t.OriginColumn(), t.Bounds().yMin, t.Bounds().yMax, style.yGraduation,
                 [&t](long double y) { return t.YToRow(y); }};
    request.radians = style.radians;
    request.decimalSeparator = style.decimalSeparator;
    request.regularSteps = style.numbersForPrint;
    request.metrics.width = [&canvas](std::string_view text) { return canvas.TextWidth(std::string(text)); };
    request.metrics.height = canvas.TextHeight();
    return LayOutTickLabels(request);
}

void DrawTickLabels(Canvas& canvas, const ViewTransform& t, const AxesStyle& style, const AxesShown& shown)
{
    canvas.SetPenColor(kBlack);
    for (const TickLabel& label : TickLabelsOf(canvas, t, style, shown))
        canvas.Text(label.box.left, label.box.top, label.text);
}

} // namespace

// value with the fewest digits that still place it within one pixel
// (resolution) of where it is, and none that claim more than error: on a view
// where a pixel is 0,1, 0,5235987755982988 reads 0,5.
std::string ResolvedText(long double value, long double resolution, long double error, char separator)
{
    if (!std::isfinite(value) || !(resolution > 0.0L) || !std::isfinite(resolution))
        return FormatGeneral(value, 18, separator);
    // Rounding to a unit moves the value by half of it at most.
    int last = static_cast<int>(std::floor(std::log10(2.0L * resolution)));
    if (error > 0.0L && std::isfinite(error))
        last = std::max(last, static_cast<int>(std::ceil(std::log10(error))));
    // Powers of ten up to 10^27 are exact in 80 bits: scaling by one, rather
    // than dividing by its inexact inverse, keeps a 5 that is a 5 (-0,75
    // becomes -7,5 and rounds away from zero).
    const long double scale = std::pow(10.0L, static_cast<long double>(std::abs(last)));
    const long double rounded =
        last < 0 ? std::round(value * scale) / scale : std::round(value / scale) * scale;
    if (rounded == 0.0L)
        return "0";
    if (!std::isfinite(rounded))
        return FormatGeneral(value, 18, separator);
    const int leading = static_cast<int>(std::floor(std::log10(std::fabs(rounded))));
    return FormatGeneral(rounded, std::clamp(leading - last + 1, 1, 18), separator);
}

namespace {

// The box of a mark's cross, which no other mark's label may hide.
LabelBox CrossBox(const PixelPoint& pixel)
{
    return {pixel.column - kMarkHalfLength, pixel.row - kMarkHalfLength, pixel.column + kMarkHalfLength + 1,
            pixel.row + kMarkHalfLength + 1};
}

bool InsideImage(const LabelBox& box, std::int32_t width, std::int32_t height)
{
    return box.left >= 0 && box.top >= 0 && box.right <= width && box.bottom <= height;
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
    if (style.grid)
        DrawGrid(canvas, transform, style);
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
    // On paper the numbers come after the curves, over them (RenderGraph).
    if (style.numberedTicks && !style.numbersForPrint)
        DrawTickLabels(canvas, transform, style, shown);
}

void RenderCurve(Canvas& canvas, const ViewTransform& transform, const SampledCurve& curve,
                 bool sampledForTransform)
{
    canvas.SetPenColor(curve.colour);
    if (curve.width > 1)
        canvas.SetPenWidth(curve.width);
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
    if (curve.width > 1)
        canvas.SetPenWidth(1);
}

std::string MarkText(const Mark& mark, const ViewTransform& transform, char decimalSeparator)
{
    if (!mark.coordinates)
        return mark.label;
    const long double xPixel = transform.Width() > 0 ? transform.XRange() / transform.Width() : 0.0L;
    const long double yPixel = transform.Height() > 1 ? transform.YRange() / (transform.Height() - 1) : 0.0L;
    return "(" + ResolvedText(mark.x, xPixel, mark.xError, decimalSeparator) + " ; " +
           ResolvedText(mark.y, yPixel, 0.0L, decimalSeparator) + ")";
}

void RenderMarks(Canvas& canvas, const ViewTransform& transform, const std::vector<Mark>& marks,
                 const AxesStyle& axes, const std::vector<LabelBox>& covered)
{
    std::vector<PixelPoint> pixels;
    pixels.reserve(marks.size());
    std::vector<LabelBox> taken = covered;
    for (const Mark& mark : marks) {
        const auto pixel = transform.TryWorldToPixel(mark.x, mark.y);
        pixels.push_back(pixel.value_or(PixelPoint{0, 0}));
        if (!pixel)
            continue;
        canvas.SetPenColor(mark.colour);
        canvas.MoveTo(pixel->column - kMarkHalfLength, pixel->row);
        canvas.LineTo(pixel->column + kMarkHalfLength + 1, pixel->row);
        canvas.MoveTo(pixel->column, pixel->row - kMarkHalfLength);
        canvas.LineTo(pixel->column, pixel->row + kMarkHalfLength + 1);
        taken.push_back(CrossBox(*pixel));
    }
    // The labels go where they hide no number of the axes, no other label or
    // cross, and nothing the screen covers: below right of the cross if that
    // is free, else above right, below left, above left; a label that fits
    // nowhere is left out (the solver's window gives every value in full).
    if (axes.numberedTicks)
        for (const TickLabel& label : TickLabelsOf(canvas, transform, axes, VisibleAxes(transform)))
            taken.push_back(label.box);
    const std::int32_t height = canvas.TextHeight();
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const Mark& mark = marks[i];
        if (!transform.TryWorldToPixel(mark.x, mark.y))
            continue;
        const std::string text = MarkText(mark, transform, axes.decimalSeparator);
        if (text.empty())
            continue;
        const std::int32_t width = canvas.TextWidth(text);
        const std::int32_t c = pixels[i].column;
        const std::int32_t r = pixels[i].row;
        const std::int32_t right = c + kMarkHalfLength + 2;
        const std::int32_t left = c - kMarkHalfLength - 2 - width;
        const std::int32_t below = r + kMarkHalfLength;
        const std::int32_t above = r - kMarkHalfLength - height;
        const LabelBox places[] = {{right, below, right + width, below + height},
                                   {right, above, right + width, above + height},
                                   {left, below, left + width, below + height},
                                   {left, above, left + width, above + height}};
        const auto clear = [&taken](const LabelBox& box) {
            return std::none_of(taken.begin(), taken.end(), [&box](const LabelBox& t) { return Overlaps(box, t); });
        };
        // Wholly on the picture if it can be; on a picture too small for
        // that, the first free place, cut at the edge.
        const LabelBox* chosen = nullptr;
        for (const LabelBox& place : places)
            if (chosen == nullptr && InsideImage(place, canvas.Width(), canvas.Height()) && clear(place))
                chosen = &place;
        for (const LabelBox& place : places)
            if (chosen == nullptr && clear(place))
                chosen = &place;
        if (chosen == nullptr)
            continue;
        canvas.SetPenColor(mark.colour);
        canvas.Text(chosen->left, chosen->top, text);
        taken.push_back(*chosen);
    }
}

void RenderGraph(Canvas& canvas, const ViewTransform& transform, const Scene& scene,
                 const std::optional<ViewTransform>& sampledFor, const std::vector<LabelBox>& covered)
{
    RenderAxes(canvas, transform, scene.axes);
    RenderAreas(canvas, transform, scene.areas);
    const bool same = sampledFor.has_value() && *sampledFor == transform;
    for (const SampledCurve& curve : scene.curves)
        RenderCurve(canvas, transform, curve, same);
    for (const SampledCurve& pair : scene.pairs)
        RenderCurve(canvas, transform, pair, same);
    if (scene.axes.numberedTicks && scene.axes.numbersForPrint)
        DrawTickLabels(canvas, transform, scene.axes, VisibleAxes(transform));
    RenderMarks(canvas, transform, scene.marks, scene.axes, covered);
    RenderLegend(canvas, transform, scene, same, covered);
}

} // namespace graph
