#pragma once
// The one drawing surface, with the old pixel rules: colours 0xBBGGRR, a 1-pixel
// solid pen, move-to, line-to that leaves its end pixel undrawn, an outlined
// rectangle filled white, everything clipped to the image. Lines are drawn by
// our own routine, never antialiased, so every pixel is exact and testable.
#include <QImage>
#include <QString>
#include <cstdint>

class GraphImage {
public:
    explicit GraphImage(int width = 0, int height = 0);

    // New size; the contents become white.
    void Resize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }

    void SetPenColor(std::uint32_t bgr);
    std::uint32_t PenColor() const { return pen_; }
    void MoveTo(int x, int y);
    // Draws from the pen position to (x, y) without (x, y) itself; the pen moves there.
    void LineTo(int x, int y);
    // Outline in the pen colour over [x1, x2) x [y1, y2), interior white.
    void Rectangle(int x1, int y1, int x2, int y2);
    // Every pixel in one colour, which becomes the pen's: what a rectangle
    // over the whole image in that colour gives, in one pass.
    void Fill(std::uint32_t bgr);
    // bgr laid over the pixels [fromX, toX) of row y with this opacity (0 to
    // 1), clipped to the image: each channel becomes under + (colour - under)
    // x opacity, rounded, so a shaded area shows what it covers. The pen
    // stays as it was.
    void BlendSpan(int y, int fromX, int toX, std::uint32_t bgr, double opacity);
    // Text in the pen colour, its box's top-left corner at (x, y), in the
    // application's font without smoothing, so its pixels are the same on
    // every run.
    void Text(int x, int y, const QString& text);
    // The box that text takes in that font.
    int TextWidth(const QString& text) const;
    int TextHeight() const;

    // The colour at (x, y) as 0xBBGGRR; kNoPixel outside the image.
    std::uint32_t Pixel(int x, int y) const;
    static constexpr std::uint32_t kNoPixel = 0xFFFFFFFF;
    const QImage& Image() const { return image_; }

private:
    QImage image_;
    // The image's size and row length, set with it in Resize (the only place
    // it changes): a curve draws thousands of short lines, and asking the
    // image for each of them costs more than the pixels they write.
    int width_ = 0;
    int height_ = 0;
    std::int64_t rowStride_ = 0;  // pixels from one row to the next
    std::uint32_t pen_ = 0x000000;
    int penX_ = 0;
    int penY_ = 0;
};

// 0xBBGGRR to a Qt colour and back.
inline QRgb BgrToRgb(std::uint32_t bgr)
{
    return qRgb(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}
std::uint32_t RgbToBgr(QRgb rgb);
