#pragma once
// The screen's canvas: the exact pixel image of the graph window.
#include "graph/Canvas.h"
#include "platform/GraphImage.h"

namespace graph {

class ImageCanvas final : public Canvas {
public:
    explicit ImageCanvas(GraphImage& image) : image_(image) {}

    std::int32_t Width() const override { return image_.Width(); }
    std::int32_t Height() const override { return image_.Height(); }
    void Clear(std::uint32_t bgr) override { image_.Fill(bgr); }
    void SetPenColor(std::uint32_t bgr) override { image_.SetPenColor(bgr); }
    void MoveTo(std::int32_t x, std::int32_t y) override { image_.MoveTo(x, y); }
    void LineTo(std::int32_t x, std::int32_t y) override { image_.LineTo(x, y); }
    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override
    {
        image_.Rectangle(x1, y1, x2, y2);
    }
    void Text(std::int32_t x, std::int32_t y, const std::string& utf8) override
    {
        image_.Text(x, y, QString::fromStdString(utf8));
    }

private:
    GraphImage& image_;
};

} // namespace graph
