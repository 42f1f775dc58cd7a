#pragma once
// A canvas on any Qt paint device (SVG generator, PDF writer, printer,
// image): the same drawing as the screen's, in vector form where the device
// keeps vectors. Pixel (x, y) is the unit square whose top-left corner is
// (x, y) in the painter's coordinates; scale the painter to print the w x h
// grid at another size.
#include <QPainter>
#include <QPointF>
#include <QPolygonF>

#include "graph/Canvas.h"

namespace graph {

class PainterCanvas final : public Canvas {
public:
    // painter must be active; width x height is the grid the transform maps to.
    PainterCanvas(QPainter& painter, std::int32_t width, std::int32_t height);
    // Draws the line still being joined: destroy the canvas (or Flush) before
    // the painter's state is restored or the painter ends.
    ~PainterCanvas() override;
    PainterCanvas(const PainterCanvas&) = delete;
    PainterCanvas& operator=(const PainterCanvas&) = delete;
    void Flush();
    // Smooth drawing: lines antialiased, one pixel of the grid wide (not one
    // pixel of the device), centred on the pixels the exact image sets, with
    // round ends; texts antialiased. Turns the painter's hints on or off.
    void SetSmooth(bool on);
    // Texts over a white halo, so that a line under them does not hide them.
    void SetTextHalo(bool on);

    std::int32_t Width() const override { return width_; }
    std::int32_t Height() const override { return height_; }
    void Clear(std::uint32_t bgr) override;
    void SetPenColor(std::uint32_t bgr) override;
    void SetPenWidth(std::int32_t pixels) override;
    void MoveTo(std::int32_t x, std::int32_t y) override;
    void LineTo(std::int32_t x, std::int32_t y) override;
    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void FillPolygon(const std::vector<PixelPoint>& corners, std::uint32_t bgr, double opacity) override;
    void Text(std::int32_t x, std::int32_t y, const std::string& utf8) override;
    std::int32_t TextWidth(const std::string& utf8) const override;
    std::int32_t TextHeight() const override;

private:
    QPainter& painter_;
    std::int32_t width_;
    std::int32_t height_;
    std::uint32_t pen_ = 0;
    std::int32_t penWidth_ = 1;
    bool smooth_ = false;
    bool halo_ = false;
    QPointF penAt_;
    // The lines drawn one after another without lifting the pen nor changing
    // its colour, drawn as one polyline: a vector file then holds a curve's
    // piece as one path an editor can pick, not thousands of segments.
    QPolygonF stretch_;
};

} // namespace graph
