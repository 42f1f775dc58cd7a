#pragma once
// What every drawing of a graph needs from a surface: a pen colour, move-to,
// line-to, an outlined rectangle, a see-through filled polygon and text, on a
// grid of whole pixels w x h.
// The exact pixel image of the screen and any Qt paint device (SVG, PDF,
// printer, image) implement it, so they all draw the same graph. Qt-free.
#include <cstdint>
#include <string>
#include <vector>

#include "graph/ViewTransform.h"

namespace graph {

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual std::int32_t Width() const = 0;
    virtual std::int32_t Height() const = 0;

    // The whole surface in one colour (0xBBGGRR), which becomes the pen's.
    virtual void Clear(std::uint32_t bgr) = 0;
    virtual void SetPenColor(std::uint32_t bgr) = 0;
    // Lines drawn from now on are this many pixels wide (1 unless set): a
    // curve the student made thicker. A surface that cannot draws them thin.
    virtual void SetPenWidth(std::int32_t pixels) { (void)pixels; }
    virtual void MoveTo(std::int32_t x, std::int32_t y) = 0;
    // From the pen position to (x, y), that end pixel left undrawn; the pen moves there.
    virtual void LineTo(std::int32_t x, std::int32_t y) = 0;
    // Outline in the pen colour over [x1, x2) x [y1, y2), interior white.
    virtual void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;
    // The inside of a polygon laid over what is drawn, in bgr with this
    // opacity (0 to 1), what lies under it still seen: a shaded area. Its
    // corners are pixels as MoveTo's are; a pixel is inside when its centre
    // is, every region the outline winds around counting (an outline that
    // crosses itself fills both lobes). The pen is left as it was.
    virtual void FillPolygon(const std::vector<PixelPoint>& corners, std::uint32_t bgr, double opacity) = 0;
    // UTF-8 text in the pen colour, the top-left corner of its box at (x, y).
    virtual void Text(std::int32_t x, std::int32_t y, const std::string& utf8) = 0;
    // The box a text takes, so that numbers beside the ticks can be kept
    // apart. A surface that cannot measure gives a generous estimate of an
    // average text font.
    virtual std::int32_t TextWidth(const std::string& utf8) const
    {
        return 8 * static_cast<std::int32_t>(utf8.size());
    }
    virtual std::int32_t TextHeight() const { return 16; }
};

} // namespace graph
