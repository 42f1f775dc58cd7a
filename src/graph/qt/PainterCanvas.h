#pragma once
// A canvas on any Qt paint device (SVG generator, PDF writer, printer,
// image): the same drawing as the screen's, in vector form where the device
// keeps vectors. Pixel (x, y) is the unit square whose top-left corner is
// (x, y) in the painter's coordinates; scale the painter to print the w x h
// grid at another size.
#include <QPainter>
#include <QPointF>

#include "graph/Canvas.h"

namespace graph {

class PainterCanvas final : public Canvas {
public:
    // painter must be active; width x height is the grid the transform maps to.
    PainterCanvas(QPainter& painter, std::int32_t width, std::int32_t height);

    std::int32_t Width() const override { return width_; }
    std::int32_t Height() const override { return height_; }
    void Clear(std::uint32_t bgr) override;
    void SetPenColor(std::uint32_t bgr) override;
    void MoveTo(std::int32_t x, std::int32_t y) override;
    void LineTo(std::int32_t x, std::int32_t y) override;
    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void Text(std::int32_t x, std::int32_t y, const std::string& utf8) override;

private:
    QPainter& painter_;
    std::int32_t width_;
    std::int32_t height_;
    std::uint32_t pen_ = 0;
    QPointF penAt_;
};

} // namespace graph
