#include "graph/qt/PainterCanvas.h"

#include <QFontMetricsF>
#include <QPen>
#include <cmath>

#include "platform/GraphImage.h"

namespace graph {

namespace {

// Qt draws a one-pixel line right of and below its mathematical points, so
// whole coordinates land on the pixels the exact image uses.
QPointF At(std::int32_t x, std::int32_t y) { return {static_cast<qreal>(x), static_cast<qreal>(y)}; }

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
    QPen pen(QColor::fromRgb(BgrToRgb(pen_)), penWidth_ > 1 ? penWidth_ : 0);
    pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
}

void PainterCanvas::SetPenWidth(std::int32_t pixels)
{
    penWidth_ = pixels < 1 ? 1 : pixels;
    SetPenColor(pen_);
}

void PainterCanvas::MoveTo(std::int32_t x, std::int32_t y)
{
    Flush();
    penAt_ = At(x, y);
}

void PainterCanvas::LineTo(std::int32_t x, std::int32_t y)
{
    const QPointF to = At(x, y);
    if (stretch_.isEmpty())
        stretch_ << penAt_;
    stretch_ << to;
    penAt_ = to;
}

void PainterCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    Flush();
    const QRectF area = QRectF(At(x1, y1), At(x2 - 1, y2 - 1)).normalized();
    painter_.fillRect(area, Qt::white);
    painter_.drawRect(area);
}

void PainterCanvas::Text(std::int32_t x, std::int32_t y, const std::string& utf8)
{
    Flush();
    const QFontMetricsF metrics(painter_.font());
    painter_.drawText(QPointF(x, y + metrics.ascent()), QString::fromStdString(utf8));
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
