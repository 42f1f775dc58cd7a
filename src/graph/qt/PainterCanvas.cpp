#include "graph/qt/PainterCanvas.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "platform/GraphImage.h"

namespace graph {

namespace {

// Qt draws a one-pixel line right of and below its mathematical points, so
// whole coordinates land on the pixels the exact image uses.
QPointF At(std::int32_t x, std::int32_t y) { return {static_cast<qreal>(x), static_cast<qreal>(y)}; }

// An antialiased line one pixel wide lies on a row of pixels only when it
// runs through their centres; on their edges it would grey two rows.
QPointF Centre(std::int32_t x, std::int32_t y) { return {x + 0.5, y + 0.5}; }

// The halo's stroke around each glyph: wide enough to clear a line one
// pixel either side, and growing with the text.
qreal HaloWidth(const QFontMetricsF& metrics) { return std::max<qreal>(3.0, metrics.height() / 4.0); }

} // namespace

PainterCanvas::PainterCanvas(QPainter& painter, std::int32_t width, std::int32_t height)
    : painter_(painter), width_(width), height_(height)
{
    SetPenColor(0x000000);
}

PainterCanvas::~PainterCanvas() { Flush(); }

void PainterCanvas::Flush()
{
    if (stretch_.size() > 1)
        painter_.drawPolyline(stretch_);
    stretch_.clear();
}

void PainterCanvas::Clear(std::uint32_t bgr)
{
    Flush();
    SetPenColor(bgr);
    painter_.fillRect(QRectF(0, 0, width_, height_), QColor::fromRgb(BgrToRgb(bgr)));
}

void PainterCanvas::SetPenColor(std::uint32_t bgr)
{
    Flush();
    pen_ = bgr & 0xFFFFFF;
    // One device pixel wide whatever the scale, as on the screen; a wider
    // line is as many pixels of the graph wide, scaled with the picture.
    // Smooth, a thin line is one pixel of the graph wide too.
    QPen pen(QColor::fromRgb(BgrToRgb(pen_)), penWidth_ > 1 || smooth_ ? penWidth_ : 0);
    pen.setCapStyle(smooth_ ? Qt::RoundCap : Qt::FlatCap);
    if (smooth_)
        pen.setJoinStyle(Qt::RoundJoin);
    painter_.setPen(pen);
}

void PainterCanvas::SetSmooth(bool on)
{
    smooth_ = on;
    painter_.setRenderHint(QPainter::Antialiasing, on);
    painter_.setRenderHint(QPainter::TextAntialiasing, on);
    SetPenColor(pen_);
}

void PainterCanvas::SetTextHalo(bool on) { halo_ = on; }

void PainterCanvas::SetPenWidth(std::int32_t pixels)
{
    penWidth_ = pixels < 1 ? 1 : pixels;
    SetPenColor(pen_);
}

void PainterCanvas::MoveTo(std::int32_t x, std::int32_t y)
{
    Flush();
    penAt_ = smooth_ ? Centre(x, y) : At(x, y);
}

void PainterCanvas::LineTo(std::int32_t x, std::int32_t y)
{
    const QPointF to = smooth_ ? Centre(x, y) : At(x, y);
    if (stretch_.isEmpty())
        stretch_ << penAt_;
    stretch_ << to;
    penAt_ = to;
}

void PainterCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    Flush();
    const QRectF area = smooth_ ? QRectF(Centre(x1, y1), Centre(x2 - 1, y2 - 1)).normalized()
                                : QRectF(At(x1, y1), At(x2 - 1, y2 - 1)).normalized();
    painter_.fillRect(area, Qt::white);
    painter_.drawRect(area);
}

void PainterCanvas::FillPolygon(const std::vector<PixelPoint>& corners, std::uint32_t bgr, double opacity)
{
    Flush();
    if (corners.size() < 3)
        return;
    // Through the pixels' centres, so that the pixels it covers are the ones
    // the exact image shades; one path, which a vector file keeps as one
    // see-through shape.
    QPolygonF outline;
    outline.reserve(static_cast<qsizetype>(corners.size()));
    for (const PixelPoint& corner : corners)
        outline << QPointF(corner.column + 0.5, corner.row + 0.5);
    QColor colour = QColor::fromRgb(BgrToRgb(bgr));
    colour.setAlphaF(static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
    painter_.save();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(colour);
    painter_.drawPolygon(outline, Qt::WindingFill);
    painter_.restore();
}

void PainterCanvas::Text(std::int32_t x, std::int32_t y, const std::string& utf8)
{
    Flush();
    const QFontMetricsF metrics(painter_.font());
    const QPointF origin(x, y + metrics.ascent());
    const QString text = QString::fromStdString(utf8);
    if (halo_) {
        QPainterPath outline;
        outline.addText(origin, painter_.font(), text);
        QPen halo(Qt::white, HaloWidth(metrics));
        halo.setJoinStyle(Qt::RoundJoin);
        painter_.strokePath(outline, halo);
    }
    painter_.drawText(origin, text);
}

std::int32_t PainterCanvas::TextWidth(const std::string& utf8) const
{
    return static_cast<std::int32_t>(
        std::ceil(QFontMetricsF(painter_.font()).horizontalAdvance(QString::fromStdString(utf8))));
}

std::int32_t PainterCanvas::TextHeight() const
{
    return static_cast<std::int32_t>(std::ceil(QFontMetricsF(painter_.font()).height()));
}

} // namespace graph
