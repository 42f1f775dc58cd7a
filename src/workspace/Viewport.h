#pragma once
// The one plotting state of the program: ranges, graduations, parameter range,
// the scales derived from them and the graph image's size, and the drawing of
// a fresh graph (white background, axes, ticks). Every value<->pixel mapping of
// the program lives here so the screen, the tracers and the tests agree.
#include <cstdint>

#include "graph/Scene.h"
#include "graph/ViewArithmetic.h"
#include "graph/ViewTransform.h"

class GraphImage;

struct ViewportState {
    // Set by the student (start-up and the settings panel).
    long double XMin = 0.0L;
    long double XMax = 0.0L;
    double XGraduation = 0.0;
    long double YMin = 0.0L;
    long double YMax = 0.0L;
    double YGraduation = 0.0;
    long double TStart = 0.0L;
    long double TEnd = 0.0L;
    long double TStep = 0.0L;

    // Derived by ComputeScales only.
    long double XRange = 0.0L;
    long double YRange = 0.0L;
    long double XUnitsPerPixel = 0.0L;
    long double XPixelsPerUnit = 0.0L;
    long double YPixelsPerUnit = 0.0L;
    std::int32_t AxisColumn = 0;
    std::int32_t AxisRow = 0;
};

extern ViewportState Viewport;
// Axis lines drawn since start-up, stopping at 5; ticks appear only from 5 on.
// It also tells the graph window and the settings panel that start-up is over.
extern std::uint8_t AxisDrawCount;

// What "Affichage" adds to the axes once their ticks are due: light grey lines
// at the graduations behind everything, and a number at each tick where it
// fits. Radians follows the curves' angle unit, for the π fractions.
struct AxisDecorationsState {
    bool Grid = false;
    bool NumberedTicks = false;
    bool Radians = true;
};
extern AxisDecorationsState AxisDecorations;

// The state right after the start-up block's first step: ranges -10..10,
// AxisDrawCount 1, everything else zero.
void ResetViewportState();
// Stores the four bounds; the graduations and the parameter range stay.
void SetViewBounds(ViewportState& view, const graph::ViewBounds& bounds);

void ComputeScales(const GraphImage& image);
// The mapping the derived scales describe, on a picture width x height. Read
// only: the stored viewport is not touched.
graph::ViewTransform ViewportTransform(std::int32_t width, std::int32_t height);
// The bounds as they are stored.
graph::ViewBounds ViewportBounds();
// 0 <= value <= limit; false for NaN.
bool InPixelRange(std::int32_t limit, long double value);
// The whole image white, and the pen white.
void ClearGraph(GraphImage& image);
// The axes style the next drawing of the axes gets, raising the start-up
// count for each axis line it will draw.
graph::AxesStyle NextAxesStyle(const graph::ViewTransform& transform);
// Fresh axes on a white image, unless no axis line falls on the image: then
// the image is left as it is. Returns the style drawn.
graph::AxesStyle DrawAxes(GraphImage& image);
// ComputeScales, then a white image with the axes: what ClearGraph then
// DrawAxes give, with the image filled once.
graph::AxesStyle RefreshViewport(GraphImage& image);

// x at pixel column c.
long double ColumnToX(std::int32_t column);
// Column of x on an image `width` wide; nearest, ties to even.
std::int32_t XToColumn(long double x, std::int32_t width);
// Row of y on an image `height` high; rows grow downwards. The x axis is
// drawn on the row of 0 this gives.
std::int32_t YToRow(long double y, std::int32_t height);
