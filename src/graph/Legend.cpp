/*
 * Places and draws the legend of a scene. RenderLegend has LeastCrossedCorner choose a corner,
 * which it does by laying out a LegendBox in all four and counting the curve points inside each,
 * then recomputes the chosen box and draws into it. Layout and drawing share the same constants
 * and LineHeight, so a change to the spacing in one has to be matched in the other.
 */
#include "graph/Legend.h"

#include <algorithm>
#include <array>

namespace graph {

namespace {

// Between the box and the picture's edge, and between the frame and the lines.
constexpr int kMargin = 8;
constexpr int kPadding = 4;
// The stroke of the curve's line before its equation, and the gap after it.
constexpr int kStrokeLength = 24;
constexpr int kStrokeGap = 6;
// Between two lines of text.
constexpr int kLineSpacing = 2;

int LineHeight(const Canvas& canvas) { return canvas.TextHeight() + kLineSpacing; }

// Right and bottom are exclusive, as in Canvas::Rectangle, so a point at box.right is outside.
bool Inside(const LabelBox& box, const PixelPoint& pixel)
{
    return pixel.column >= box.left && pixel.column < box.right && pixel.row >= box.top && pixel.row < box.bottom;
}

} // namespace

LabelBox LegendBox(const Canvas& canvas, const std::vector<LegendEntry>& entries, LegendCorner corner)
{
    int textWidth = 0;
    for (const LegendEntry& entry : entries)
        textWidth = std::max(textWidth, static_cast<int>(canvas.TextWidth(entry.text)));
    // The 2 is the frame, one pixel on each side. With three entries, a widest text of 80 and a
    // text height of 16, the box is 2 + 8 + 24 + 6 + 80 = 120 wide and 2 + 8 + 3 * 18 = 64 high;
    // at the top right of a canvas 400 wide it spans columns 272 to 392.
    const int width = 2 + 2 * kPadding + kStrokeLength + kStrokeGap + textWidth;
    const int height = 2 + 2 * kPadding + static_cast<int>(entries.size()) * LineHeight(canvas);
    const bool left = corner == LegendCorner::TopLeft || corner == LegendCorner::BottomLeft;
    const bool top = corner == LegendCorner::TopRight || corner == LegendCorner::TopLeft;
    LabelBox box;
    box.left = left ? kMargin : canvas.Width() - kMargin - width;
    box.top = top ? kMargin : canvas.Height() - kMargin - height;
    box.right = box.left + width;
    box.bottom = box.top + height;
    return box;
}

LegendCorner LeastCrossedCorner(const Canvas& canvas, const ViewTransform& transform, const Scene& scene,
                                bool sampledForTransform, const std::vector<LabelBox>& covered)
{
    constexpr std::array<LegendCorner, 4> kCorners = {LegendCorner::TopRight, LegendCorner::TopLeft,
                                                      LegendCorner::BottomRight, LegendCorner::BottomLeft};
    std::array<LabelBox, 4> boxes;
    for (std::size_t i = 0; i < kCorners.size(); ++i)
        boxes[i] = LegendBox(canvas, scene.legend, kCorners[i]);
    std::array<long long, 4> crossings{};
    // Counts sampled points, not line segments, so a curve weighs by how many of its points fall
    // in a box. Stored pixels hold only for the transform they were sampled with; otherwise the
    // world coordinates are mapped again, and points that cannot be mapped are left out.
    const auto count = [&](const std::vector<SampledCurve>& curves) {
        for (const SampledCurve& curve : curves)
            for (const Run& run : curve.runs)
                for (const CurvePoint& point : run) {
                    PixelPoint pixel{point.column, point.row};
                    if (!sampledForTransform) {
                        const auto mapped = transform.TryWorldToPixel(point.x, point.y);
                        if (!mapped)
                            continue;
                        pixel = *mapped;
                    }
                    // On a small picture the boxes can overlap, so one point may count for several
                    // corners.
                    for (std::size_t i = 0; i < boxes.size(); ++i)
                        crossings[i] += Inside(boxes[i], pixel) ? 1 : 0;
                }
    };
    count(scene.curves);
    count(scene.pairs);
    // A legend under a window would not be seen at all: worse than any
    // number of curves through it.
    constexpr long long kHidden = 1LL << 60;
    // Runs after the counting so that kHidden replaces a count rather than being added to. If all
    // four boxes are covered they tie, and the top right is taken.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (const LabelBox& window : covered)
            if (Overlaps(boxes[i], window))
                crossings[i] = kHidden;
    // The first of the least crossed, in the order of kCorners.
    return kCorners[static_cast<std::size_t>(std::min_element(crossings.begin(), crossings.end()) -
                                             crossings.begin())];
}

void RenderLegend(Canvas& canvas, const ViewTransform& transform, const Scene& scene, bool sampledForTransform,
                  const std::vector<LabelBox>& covered)
{
    if (scene.legend.empty())
        return;
    const LegendCorner corner = LeastCrossedCorner(canvas, transform, scene, sampledForTransform, covered);
    const LabelBox box = LegendBox(canvas, scene.legend, corner);
    canvas.SetPenColor(kLegendFrameGrey);
    // Comes before the strokes and texts because the rectangle's white interior would paint over
    // them.
    canvas.Rectangle(box.left, box.top, box.right, box.bottom);
    const int lineHeight = LineHeight(canvas);
    // The 1 steps over the frame. For a box from 272 to 392, strokes start at 277 and texts at
    // 307; a text 80 wide ends at 387, leaving the padding and the frame on the right.
    const int strokeLeft = box.left + 1 + kPadding;
    const int textLeft = strokeLeft + kStrokeLength + kStrokeGap;
    int top = box.top + 1 + kPadding;
    for (const LegendEntry& entry : scene.legend) {
        canvas.SetPenColor(entry.colour);
        const int middle = top + lineHeight / 2;
        if (entry.width > 1)
            canvas.SetPenWidth(entry.width);
        canvas.MoveTo(strokeLeft, middle);
        // The end pixel is left undrawn, so a thin stroke covers exactly kStrokeLength pixels.
        canvas.LineTo(strokeLeft + kStrokeLength, middle);
        // Restored within the loop, since the next entry sets a width only when it is above 1.
        if (entry.width > 1)
            canvas.SetPenWidth(1);
        // Half the spacing goes above the text and half below, which centres it on the stroke's
        // line.
        canvas.Text(textLeft, top + kLineSpacing / 2, entry.text);
        top += lineHeight;
    }
}

} // namespace graph
