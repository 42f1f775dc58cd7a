#include "platform/GraphImage.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

// Wide enough for 2 * steps * minorLength with both near 2^32.
using Wide = __int128;

// A line walked along its major axis: step i (0 <= i < length) lies at
// major = start + majorSign * i and minor = minorStart + minorSign * Offset(i),
// Offset(i) being i * minorLength / length rounded to nearest, a half going
// back toward the start: the pixels of the textbook Bresenham line.
struct MajorAxisLine {
    std::int64_t majorStart;
    std::int64_t minorStart;
    std::int64_t length;       // steps along the major axis, > 0
    std::int64_t minorLength;  // 0 <= minorLength <= length
    int majorSign;
    int minorSign;

    std::int64_t Offset(std::int64_t i) const
    {
        if (Narrow())
            return (2 * i * minorLength + length - 1) / (2 * length);
        return static_cast<std::int64_t>((Wide{2} * i * minorLength + length - 1) / (Wide{2} * length));
    }
    std::int64_t Remainder(std::int64_t i) const
    {
        if (Narrow())
            return (2 * i * minorLength + length - 1) % (2 * length);
        return static_cast<std::int64_t>((Wide{2} * i * minorLength + length - 1) % (Wide{2} * length));
    }
    // Up to 2^30 steps (every line on a picture of sane size), 2 * i *
    // minorLength stays below 2^61 and 64-bit division is enough; the
    // 128-bit one costs several times more.
    bool Narrow() const { return length <= (std::int64_t{1} << 30); }
};

// The steps whose coordinate lies in [0, size): start + sign * i in range.
// Returns false when none does.
bool StepsInside(std::int64_t start, int sign, std::int64_t size, std::int64_t& first, std::int64_t& last)
{
    // start + sign*i >= 0 and <= size-1
    std::int64_t lo;
    std::int64_t hi;
    if (sign > 0) {
        lo = -start;
        hi = size - 1 - start;
    } else {
        lo = start - (size - 1);
        hi = start;
    }
    first = std::max(first, lo);
    last = std::min(last, hi);
    return first <= last;
}

// The first step in [first, last] whose offset reaches `target`, Offset being
// non-decreasing; last + 1 when none does.
std::int64_t FirstStepReaching(const MajorAxisLine& line, std::int64_t first, std::int64_t last, std::int64_t target)
{
    std::int64_t lo = first;
    std::int64_t hi = last + 1;
    while (lo < hi) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        if (line.Offset(mid) >= target)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

// Qt's fill of a large image uses 256-bit vector stores and returns without
// clearing the upper halves of the vector registers. Until they are cleared,
// every 128-bit vector instruction after it runs slower: the maths library's
// sine and cosine (their argument reduction is such code) took twice as long
// in the curves traced after a fill. Clearing them is one instruction, on a
// processor that has them.
void ClearUpperVectorHalves()
{
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        asm volatile("vzeroupper" ::: "memory");
#endif
}

} // namespace

std::uint32_t RgbToBgr(QRgb rgb)
{
    return static_cast<std::uint32_t>(qRed(rgb)) | static_cast<std::uint32_t>(qGreen(rgb)) << 8
        | static_cast<std::uint32_t>(qBlue(rgb)) << 16;
}

GraphImage::GraphImage(int width, int height) { Resize(width, height); }

void GraphImage::Resize(int width, int height)
{
    image_ = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    image_.fill(kWhite);
    ClearUpperVectorHalves();
    width_ = image_.width();
    height_ = image_.height();
    rowStride_ = image_.bytesPerLine() / static_cast<std::int64_t>(sizeof(QRgb));
}

void GraphImage::SetPenColor(std::uint32_t bgr) { pen_ = bgr & 0xFFFFFF; }

void GraphImage::MoveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

void GraphImage::LineTo(int x, int y)
{
    const std::int64_t dx = std::int64_t{x} - penX_;
    const std::int64_t dy = std::int64_t{y} - penY_;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    MajorAxisLine line{};
    line.majorStart = xMajor ? penX_ : penY_;
    line.minorStart = xMajor ? penY_ : penX_;
    line.length = std::llabs(xMajor ? dx : dy);
    line.minorLength = std::llabs(xMajor ? dy : dx);
    line.majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    line.minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
    penX_ = x;
    penY_ = y;
    if (line.length == 0)
        return;

    // Only the steps that land inside the image are walked, so a line from
    // far outside costs no more than one across the image.
    const std::int64_t majorSize = xMajor ? Width() : Height();
    const std::int64_t minorSize = xMajor ? Height() : Width();
    std::int64_t first = 0;
    std::int64_t last = line.length - 1;  // the end pixel is never drawn
    if (!StepsInside(line.majorStart, line.majorSign, majorSize, first, last))
        return;
    std::int64_t offsetLo = 0;
    std::int64_t offsetHi = line.minorLength;
    if (!StepsInside(line.minorStart, line.minorSign, minorSize, offsetLo, offsetHi))
        return;
    // Offsets never fall below 0 nor pass minorLength: a line whose minor
    // axis stays inside needs no search for its first and last steps, and
    // most curve segments are such lines.
    if (offsetLo > 0)
        first = FirstStepReaching(line, first, last, offsetLo);
    if (offsetHi < line.minorLength)
        last = FirstStepReaching(line, first, last, offsetHi + 1) - 1;
    if (first > last)
        return;

    // A line that starts inside the image (nearly every curve segment)
    // starts at step 0, whose offset and remainder need no division.
    std::int64_t offset = first == 0 ? 0 : line.Offset(first);
    std::int64_t remainder = first == 0 ? line.length - 1 : line.Remainder(first);
    const std::int64_t twiceLength = 2 * line.length;
    const std::int64_t twiceMinor = 2 * line.minorLength;
    // Every step walked lies inside the image, so the pixels are written
    // straight into its rows.
    auto* const bits = reinterpret_cast<QRgb*>(image_.bits());
    const std::int64_t rowStride = rowStride_;
    const std::int64_t majorStride = (xMajor ? 1 : rowStride) * line.majorSign;
    const std::int64_t minorStride = (xMajor ? rowStride : 1) * line.minorSign;
    const QRgb pen = BgrToRgb(pen_);
    const std::int64_t major = line.majorStart + line.majorSign * first;
    const std::int64_t minor = line.minorStart + line.minorSign * offset;
    std::int64_t at = xMajor ? minor * rowStride + major : major * rowStride + minor;
    for (std::int64_t i = first; i <= last; ++i) {
        bits[at] = pen;
        at += majorStride;
        remainder += twiceMinor;
        if (remainder >= twiceLength) {
            remainder -= twiceLength;
            at += minorStride;
        }
    }
}

void GraphImage::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    if (x1 == x2 || y1 == y2)
        return;
    const std::int64_t left = x1;
    const std::int64_t top = y1;
    const std::int64_t right = std::int64_t{x2} - 1;
    const std::int64_t bottom = std::int64_t{y2} - 1;
    const std::int64_t fromX = std::max<std::int64_t>(left, 0);
    const std::int64_t toX = std::min<std::int64_t>(right, Width() - 1);
    const std::int64_t fromY = std::max<std::int64_t>(top, 0);
    const std::int64_t toY = std::min<std::int64_t>(bottom, Height() - 1);
    const QRgb pen = BgrToRgb(pen_);
    for (std::int64_t y = fromY; y <= toY; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(static_cast<int>(y)));
        const bool edgeRow = y == top || y == bottom;
        for (std::int64_t x = fromX; x <= toX; ++x)
            row[x] = edgeRow || x == left || x == right ? pen : kWhite;
    }
}

namespace {

QFont TextFont()
{
    QFont font;
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace

void GraphImage::Fill(std::uint32_t bgr)
{
    SetPenColor(bgr);
    image_.fill(BgrToRgb(pen_));
    ClearUpperVectorHalves();
}

void GraphImage::Text(int x, int y, const QString& text)
{
    if (image_.isNull() || text.isEmpty())
        return;
    {
        QPainter painter(&image_);
        const QFont font = TextFont();
        painter.setFont(font);
        painter.setPen(QColor::fromRgb(BgrToRgb(pen_)));
        painter.drawText(x, y + QFontMetrics(font, &image_).ascent(), text);
    }
    // Numbers beside the ticks are drawn before the curves are traced.
    ClearUpperVectorHalves();
}

int GraphImage::TextWidth(const QString& text) const
{
    if (image_.isNull())
        return QFontMetrics(TextFont()).horizontalAdvance(text);
    return QFontMetrics(TextFont(), &image_).horizontalAdvance(text);
}

int GraphImage::TextHeight() const
{
    if (image_.isNull())
        return QFontMetrics(TextFont()).height();
    return QFontMetrics(TextFont(), &image_).height();
}

void GraphImage::BlendSpan(int y, int fromX, int toX, std::uint32_t bgr, double opacity)
{
    if (y < 0 || y >= height_ || !(opacity > 0.0))
        return;
    const int from = std::max(fromX, 0);
    const int to = std::min(toX, width_);
    if (from >= to)
        return;
    // In 255ths, so that the sums below stay in whole numbers.
    const int over = static_cast<int>(std::lround(std::min(opacity, 1.0) * 255.0));
    const int under = 255 - over;
    const int red = static_cast<int>(bgr & 0xFF) * over;
    const int green = static_cast<int>((bgr >> 8) & 0xFF) * over;
    const int blue = static_cast<int>((bgr >> 16) & 0xFF) * over;
    const auto mix = [under](int below, int colour) { return (below * under + colour + 127) / 255; };
    auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    for (int x = from; x < to; ++x) {
        const QRgb below = row[x];
        row[x] = qRgb(mix(qRed(below), red), mix(qGreen(below), green), mix(qBlue(below), blue));
    }
}

std::uint32_t GraphImage::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return kNoPixel;
    return RgbToBgr(image_.pixel(x, y));
}
