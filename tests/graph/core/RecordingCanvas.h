/*
 * Turns drawing calls into text so a test can compare a whole drawing with a list of expected
 * lines. Each drawing method passes its name and arguments to Add, which appends one entry to
 * calls, so the order of entries is the order of drawing. Nothing is clipped or rasterised:
 * coordinates off the picture are recorded as given, and the size is only reported back.
 */
#pragma once
// A canvas that writes down what it is asked to draw, one line per call.
#include <sstream>
#include <string>
#include <vector>

#include "graph/Canvas.h"

class RecordingCanvas final : public graph::Canvas {
public:
    RecordingCanvas(std::int32_t width, std::int32_t height) : width_(width), height_(height) {}

    std::int32_t Width() const override { return width_; }
    std::int32_t Height() const override { return height_; }
    void Clear(std::uint32_t bgr) override { Add("clear", bgr); }
    void SetPenColor(std::uint32_t bgr) override { Add("pen", bgr); }
    void MoveTo(std::int32_t x, std::int32_t y) override { Add("move", x, y); }
    void LineTo(std::int32_t x, std::int32_t y) override { Add("line", x, y); }
    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override
    {
        Add("rect", x1, y1, x2, y2);
    }
    // "fill <colour> <opacity> <column>,<row> …", the corners in order.
    void FillPolygon(const std::vector<graph::PixelPoint>& corners, std::uint32_t bgr, double opacity) override
    {
        // Add has to come first: it pushes the entry that calls.back() then extends with the
        // corners.
        Add("fill", bgr, opacity);
        for (const graph::PixelPoint& corner : corners)
            calls.back() += " " + std::to_string(corner.column) + "," + std::to_string(corner.row);
    }
    void Text(std::int32_t x, std::int32_t y, const std::string& utf8) override
    {
        Add("text", x, y);
        calls.back() += " " + utf8;
    }

    std::vector<std::string> calls;

private:
    template <class... Args>
    void Add(const char* name, Args... args)
    {
        std::ostringstream line;
        // Numbers take the stream's default format, so colours come out in decimal: 0x0000FF is
        // recorded as 255.
        line << name;
        ((line << ' ' << args), ...);
        calls.push_back(line.str());
    }

    std::int32_t width_;
    std::int32_t height_;
};
