#include "workspace/Viewport.h"

#include <algorithm>
#include <cmath>

#include "graph/RenderGraph.h"
#include "graph/qt/ImageCanvas.h"
#include "platform/FloatFaults.h"
#include "platform/GraphImage.h"
#include "platform/Locale.h"
#include "platform/ProcessState.h"

ViewportState Viewport;
std::uint8_t AxisDrawCount = 1;
AxisDecorationsState AxisDecorations;

void ResetViewportState()
{
    Viewport = ViewportState{};
    SetViewBounds(Viewport, graph::StandardBounds());
    AxisDrawCount = 1;
    AxisDecorations = AxisDecorationsState{};
}
const ProcessStateReset registeredViewportState{ResetViewportState};

void SetViewBounds(ViewportState& view, const graph::ViewBounds& bounds)
{
    view.XMin = bounds.xMin;
    view.XMax = bounds.xMax;
    view.YMin = bounds.yMin;
    view.YMax = bounds.yMax;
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
    Viewport.AxisColumn = ViewportTransform(image.Width(), image.Height()).OriginColumn();
    Viewport.AxisRow = ViewportTransform(image.Width(), image.Height()).OriginRow();
}

graph::ViewBounds ViewportBounds()
{
    return {Viewport.XMin, Viewport.XMax, Viewport.YMin, Viewport.YMax};
}

graph::ViewTransform ViewportTransform(std::int32_t width, std::int32_t height)
{
    return graph::ViewTransform::FromScales(ViewportBounds(), Viewport.XRange, Viewport.YRange,
                                            Viewport.XUnitsPerPixel, Viewport.XPixelsPerUnit, width,
                                            height);
}

bool InPixelRange(std::int32_t limit, long double value)
{
    return value >= 0.0L && value <= static_cast<long double>(limit);
}

void ClearGraph(GraphImage& image) { image.Fill(graph::kWhite); }

graph::AxesStyle NextAxesStyle(const graph::ViewTransform& transform)
{
    // Each axis line drawn raises the count until it reaches 5; an axis gets
    // its ticks only once the count is past 4 when its line is drawn.
    const graph::AxesShown shown = graph::VisibleAxes(transform);
    graph::AxesStyle style;
    style.xGraduation = Viewport.XGraduation;
    style.yGraduation = Viewport.YGraduation;
    // The grid and the numbers come with the ticks: the start-up's first bare
    // axes have neither.
    const bool ticksDue = AxisDrawCount > 4;
    style.grid = ticksDue && AxisDecorations.Grid;
    style.numberedTicks = ticksDue && AxisDecorations.NumberedTicks;
    style.radians = AxisDecorations.Radians;
    style.decimalSeparator = DecimalSeparator();
    style.yTicks = shown.yAxis && AxisDrawCount > 4;
    if (shown.yAxis && AxisDrawCount <= 4)
        ++AxisDrawCount;
    style.xTicks = shown.xAxis && AxisDrawCount > 4;
    if (shown.xAxis && AxisDrawCount <= 4)
        ++AxisDrawCount;
    return style;
}

graph::AxesStyle DrawAxes(GraphImage& image)
{
    const graph::ViewTransform transform = ViewportTransform(image.Width(), image.Height());
    const graph::AxesShown shown = graph::VisibleAxes(transform);
    if (!shown.yAxis && !shown.xAxis)
        return {Viewport.XGraduation, Viewport.YGraduation, false, false};
    const graph::AxesStyle style = NextAxesStyle(transform);
    graph::ImageCanvas canvas(image);
    graph::RenderAxes(canvas, transform, style);
    return style;
}

graph::AxesStyle RefreshViewport(GraphImage& image)
{
    ComputeScales(image);
    // Drawing the axes starts from a white image of its own: clearing before
    // it would fill the whole image twice, the largest fixed cost of a redraw.
    const graph::AxesShown shown = graph::VisibleAxes(ViewportTransform(image.Width(), image.Height()));
    if (!shown.xAxis && !shown.yAxis)
        ClearGraph(image);
    return DrawAxes(image);
}

long double ColumnToX(std::int32_t column)
{
    return ViewportTransform(0, 0).ColumnToX(column);
}

std::int32_t XToColumn(long double x, std::int32_t width)
{
    return ViewportTransform(width, 0).XToColumn(x);
}

std::int32_t YToRow(long double y, std::int32_t height)
{
    return ViewportTransform(0, height).YToRow(y);
}
