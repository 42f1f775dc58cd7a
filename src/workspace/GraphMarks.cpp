#include "workspace/GraphMarks.h"

#include <QString>

#include "platform/GraphImage.h"
#include "workspace/Viewport.h"

std::vector<GraphMark> GraphMarks;

void ResetGraphMarks()
{
    GraphMarks.clear();
}

namespace {

bool InsideView(const GraphMark& mark)
{
    return mark.x >= Viewport.XMin && mark.x <= Viewport.XMax && mark.y >= Viewport.YMin && mark.y <= Viewport.YMax;
}

}  // namespace

void DrawGraphMarks(GraphImage& image)
{
    const int width = image.Width();
    const int height = image.Height();
    if (width <= 0 || height <= 0)
        return;
    for (const GraphMark& mark : GraphMarks) {
        // A mark outside the view would only give pixel coordinates beyond
        // what the mapping can hold.
        if (!InsideView(mark))
            continue;
        const int c = XToColumn(mark.x, width);
        const int r = YToRow(mark.y, height);
        image.SetPenColor(mark.colour);
        // The end pixel of a line is not drawn: each arm runs one further.
        image.MoveTo(c - kMarkHalfSize, r - kMarkHalfSize);
        image.LineTo(c + kMarkHalfSize + 1, r + kMarkHalfSize + 1);
        image.MoveTo(c - kMarkHalfSize, r + kMarkHalfSize);
        image.LineTo(c + kMarkHalfSize + 1, r - kMarkHalfSize - 1);
        if (mark.label.empty())
            continue;
        // The label sits up and to the right of the cross, or on the other
        // side when it would leave the image there.
        image.DrawText(c, r, kMarkHalfSize + 3, QString::fromUtf8(mark.label.c_str()), mark.colour);
    }
}
