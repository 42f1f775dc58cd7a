#pragma once
// The screen's canvas: the exact pixel image of the graph window.
#include "graph/Canvas.h"
#include "graph/PolygonScan.h"
#include "platform/GraphImage.h"

namespace graph {

class ImageCanvas final : public Canvas {
public:
    explicit ImageCanvas(GraphImage& image) : image_(image) {}

    std::int32_t Width() const override { return image_.Width(); }
    std::int32_t Height() const override { return image_.Height(); }
    void Clear(std::uint32_t bgr) override { image_.Fill(bgr); }
    void SetPenColor(std::uint32_t bgr) override { image_.SetPenColor(bgr); }
    void SetPenWidth(std::int32_t pixels) override { width_ = pixels < 1 ? 1 : pixels; }
    void MoveTo(std::int32_t x, std::int32_t y) override
    {
        image_.MoveTo(x, y);
        x_ = x;
        y_ = y;
    }
    // A wide line is the thin one drawn again beside itself, one pixel apart
    // across and along, so that it is as wide whatever its slope; the pen
    // ends where the thin line would.
    void LineTo(std::int32_t x, std::int32_t y) override
    {
        if (width_ <= 1) {
            image_.LineTo(x, y);
            x_ = x;
            y_ = y;
            return;
        }
        for (std::int32_t offset = -(width_ - 1) / 2; offset <= width_ / 2; ++offset) {
            if (offset == 0)
                continue;
            image_.MoveTo(x_ + offset, y_);
            image_.LineTo(x + offset, y);
            image_.MoveTo(x_, y_ + offset);
            image_.LineTo(x, y + offset);
        }
        image_.MoveTo(x_, y_);
        image_.LineTo(x, y);
        x_ = x;
        y_ = y;
    }
    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override
    {
        image_.Rectangle(x1, y1, x2, y2);
    }
    // Each pixel whose centre the polygon covers gets the colour blended in,
    // row by row: the same pixels on every run.
    void FillPolygon(const std::vector<PixelPoint>& corners, std::uint32_t bgr, double opacity) override
    {
        ScanPolygon(corners, image_.Width(), image_.Height(),
                    [this, bgr, opacity](std::int32_t row, std::int32_t from, std::int32_t to) {
                        image_.BlendSpan(row, from, to, bgr, opacity);
                    });
    }
    void Text(std::int32_t x, std::int32_t y, const std::string& utf8) override
    {
        image_.Text(x, y, QString::fromStdString(utf8));
    }
    std::int32_t TextWidth(const std::string& utf8) const override
    {
        return image_.TextWidth(QString::fromStdString(utf8));
    }
    std::int32_t TextHeight() const override { return image_.TextHeight(); }

private:
    GraphImage& image_;
    std::int32_t width_ = 1;
    std::int32_t x_ = 0;  // where the pen is
    std::int32_t y_ = 0;
};

} // namespace graph
