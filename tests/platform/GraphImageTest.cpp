// The drawing surface: lines pixel by pixel (textbook Bresenham: along the
// longer axis, the other coordinate is the ideal one rounded to nearest, a half
// going back toward the start), the end pixel left out, clipping that keeps the
// very same pixels, and the outlined white rectangle.
#include <climits>
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

#include "platform/GraphImage.h"

namespace {

using Point = std::pair<int, int>;
using PointSet = std::set<Point>;

constexpr std::uint32_t kWhite = 0xFFFFFF;

PointSet Drawn(const GraphImage& image)
{
    PointSet points;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.Pixel(x, y) != kWhite)
                points.insert({x, y});
    return points;
}

struct LineCase {
    const char* name;
    Point from;
    Point to;
    PointSet expected;
};

std::ostream& operator<<(std::ostream& out, const LineCase& c) { return out << c.name; }

class LineToTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineToTest, DrawsExactlyThesePixels)
{
    const LineCase& c = GetParam();
    GraphImage image(10, 10);
    image.SetPenColor(0x000000);
    image.MoveTo(c.from.first, c.from.second);
    image.LineTo(c.to.first, c.to.second);
    EXPECT_EQ(Drawn(image), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Lines, LineToTest, ::testing::Values(
    LineCase{"Rightwards", {1, 2}, {5, 2}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
    LineCase{"Leftwards", {5, 2}, {1, 2}, {{5, 2}, {4, 2}, {3, 2}, {2, 2}}},
    LineCase{"Downwards", {3, 1}, {3, 4}, {{3, 1}, {3, 2}, {3, 3}}},
    LineCase{"Upwards", {3, 4}, {3, 1}, {{3, 4}, {3, 3}, {3, 2}}},
    LineCase{"Diagonal", {0, 0}, {4, 4}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
    LineCase{"AntiDiagonal", {4, 0}, {0, 4}, {{4, 0}, {3, 1}, {2, 2}, {1, 3}}},
    // Ideal rows 0, 0.5, 1, 1.5: halves go back toward the start row.
    LineCase{"Shallow", {0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
    LineCase{"ShallowUpwards", {0, 4}, {4, 2}, {{0, 4}, {1, 4}, {2, 3}, {3, 3}}},
    // Ideal rows 0, 1/3, 2/3: 0, 0, 1.
    LineCase{"Third", {2, 5}, {5, 6}, {{2, 5}, {3, 5}, {4, 6}}},
    // Ideal columns 0, 0.5, 1, 1.5 along the rows.
    LineCase{"Steep", {0, 0}, {2, 4}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
    LineCase{"SteepBackwards", {5, 5}, {3, 1}, {{5, 5}, {5, 4}, {4, 3}, {4, 2}}},
    LineCase{"OneStep", {7, 7}, {8, 7}, {{7, 7}}},
    LineCase{"ZeroLength", {3, 3}, {3, 3}, {}},
    LineCase{"ClippedLeft", {-3, 2}, {3, 2}, {{0, 2}, {1, 2}, {2, 2}}},
    LineCase{"ClippedRight", {8, 5}, {14, 5}, {{8, 5}, {9, 5}}},
    LineCase{"EndOnTheEdgeOutside", {9, 0}, {10, 0}, {{9, 0}}},
    LineCase{"EntirelyOutside", {-5, -1}, {20, -1}, {}},
    LineCase{"PassingACorner", {-2, 2}, {3, -3}, {{0, 0}}}));

struct ClipCase {
    Point from;
    Point to;
};

std::ostream& operator<<(std::ostream& out, const ClipCase& c)
{
    return out << "(" << c.from.first << "," << c.from.second << ")->(" << c.to.first << "," << c.to.second << ")";
}

class LineClippingTest : public ::testing::TestWithParam<ClipCase> {};

// A line clipped by a small image shows exactly the pixels the same line
// draws on a large image that holds it whole, seen through the same window.
TEST_P(LineClippingTest, KeepsThePixelsOfTheWholeLine)
{
    constexpr int kShift = 100;
    const ClipCase& c = GetParam();
    GraphImage small(10, 8);
    small.MoveTo(c.from.first, c.from.second);
    small.LineTo(c.to.first, c.to.second);

    GraphImage large(2 * kShift + 10, 2 * kShift + 8);
    large.MoveTo(c.from.first + kShift, c.from.second + kShift);
    large.LineTo(c.to.first + kShift, c.to.second + kShift);
    PointSet window;
    for (const Point& p : Drawn(large))
        if (p.first >= kShift && p.first < kShift + 10 && p.second >= kShift && p.second < kShift + 8)
            window.insert({p.first - kShift, p.second - kShift});

    EXPECT_EQ(Drawn(small), window);
}

INSTANTIATE_TEST_SUITE_P(Lines, LineClippingTest, ::testing::Values(
    ClipCase{{-37, -5}, {23, 17}},
    ClipCase{{23, 17}, {-37, -5}},
    ClipCase{{-9, 40}, {14, -33}},
    ClipCase{{4, -60}, {6, 70}},
    ClipCase{{-80, 3}, {90, 5}},
    ClipCase{{-50, -51}, {50, 49}},
    ClipCase{{3, 3}, {60, 9}},
    ClipCase{{60, 9}, {3, 3}},
    ClipCase{{-1, 7}, {11, -1}},
    ClipCase{{12, 2}, {-7, 11}},
    // The first visible step falls on a half: ideal row 0.5 at column 0.
    ClipCase{{-1, 0}, {3, 2}},
    ClipCase{{-3, 1}, {5, 5}},
    ClipCase{{2, -1}, {4, 3}}));

struct FarCase {
    const char* name;
    Point from;
    Point to;
    PointSet expected;
};

std::ostream& operator<<(std::ostream& out, const FarCase& c) { return out << c.name; }

class FarAwayLineTest : public ::testing::TestWithParam<FarCase> {};

// Only the part inside the image is walked: these lines, billions of pixels
// long, finish at once and leave the right pixels.
TEST_P(FarAwayLineTest, DrawsOnlyItsVisiblePart)
{
    const FarCase& c = GetParam();
    GraphImage image(6, 4);
    image.MoveTo(c.from.first, c.from.second);
    image.LineTo(c.to.first, c.to.second);
    EXPECT_EQ(Drawn(image), c.expected);
}

PointSet Row(int y, int width)
{
    PointSet points;
    for (int x = 0; x < width; ++x)
        points.insert({x, y});
    return points;
}

PointSet Column(int x, int height)
{
    PointSet points;
    for (int y = 0; y < height; ++y)
        points.insert({x, y});
    return points;
}

INSTANTIATE_TEST_SUITE_P(Lines, FarAwayLineTest, ::testing::Values(
    FarCase{"FullRow", {INT_MIN, 2}, {INT_MAX, 2}, Row(2, 6)},
    FarCase{"FullRowBackwards", {INT_MAX, 1}, {INT_MIN, 1}, Row(1, 6)},
    FarCase{"FullColumn", {3, INT_MIN}, {3, INT_MAX}, Column(3, 4)},
    FarCase{"Diagonal", {-2000000000, -2000000000}, {2000000000, 2000000000}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
    FarCase{"CornerToCorner", {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
    FarCase{"MissesTheImage", {INT_MIN, INT_MAX}, {INT_MAX, INT_MAX}, {}},
    FarCase{"StartsFarEndsInside", {INT_MIN, 0}, {2, 0}, {{0, 0}, {1, 0}}}));

// Every line between points in and around a small image, against the pixels
// the rule gives step by step: step i along the longer axis, the other
// coordinate moved by i * minor / length rounded to nearest, a half back
// toward the start, kept when it lies in the image, the end left out.
TEST(LineTo, EveryShortLineAroundTheImageFollowsTheRule)
{
    constexpr int kWidth = 7;
    constexpr int kHeight = 5;
    const auto rule = [](Point from, Point to) {
        PointSet points;
        const long long dx = to.first - from.first;
        const long long dy = to.second - from.second;
        const bool xMajor = std::llabs(dx) >= std::llabs(dy);
        const long long length = std::llabs(xMajor ? dx : dy);
        const long long minor = std::llabs(xMajor ? dy : dx);
        const int majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
        const int minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
        for (long long i = 0; i < length; ++i) {
            const long long offset = (2 * i * minor + length - 1) / (2 * length);
            const long long major = (xMajor ? from.first : from.second) + majorSign * i;
            const long long other = (xMajor ? from.second : from.first) + minorSign * offset;
            const long long x = xMajor ? major : other;
            const long long y = xMajor ? other : major;
            if (x >= 0 && x < kWidth && y >= 0 && y < kHeight)
                points.insert({static_cast<int>(x), static_cast<int>(y)});
        }
        return points;
    };
    std::vector<Point> ends;
    for (int x = -4; x <= kWidth + 3; ++x)
        for (int y = -4; y <= kHeight + 3; ++y)
            ends.push_back({x, y});
    for (const Point& from : ends)
        for (const Point& to : ends) {
            GraphImage image(kWidth, kHeight);
            image.SetPenColor(0x000000);
            image.MoveTo(from.first, from.second);
            image.LineTo(to.first, to.second);
            ASSERT_EQ(Drawn(image), rule(from, to))
                << "(" << from.first << "," << from.second << ")->(" << to.first << "," << to.second << ")";
        }
}

TEST(LineTo, MovesThePenSoLinesJoinWithoutGaps)
{
    GraphImage image(10, 10);
    image.MoveTo(0, 0);
    image.LineTo(2, 0);
    image.LineTo(2, 2);
    image.LineTo(2, 2);  // zero length: nothing, the pen stays
    image.LineTo(0, 2);
    EXPECT_EQ(Drawn(image), (PointSet{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}}));
}

TEST(LineTo, UsesThePenColour)
{
    GraphImage image(4, 4);
    image.SetPenColor(0x0000FF);  // red, blue in the high byte
    image.MoveTo(0, 1);
    image.LineTo(3, 1);
    EXPECT_EQ(image.Pixel(1, 1), 0x0000FFu);
    EXPECT_EQ(image.Image().pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(image.Pixel(3, 1), kWhite);
}

struct ColourCase {
    std::uint32_t bgr;
    QRgb rgb;
};

std::ostream& operator<<(std::ostream& out, const ColourCase& c) { return out << std::hex << c.bgr; }

class ColourConversion : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourConversion, SwapsRedAndBlue)
{
    EXPECT_EQ(BgrToRgb(GetParam().bgr), GetParam().rgb);
    EXPECT_EQ(RgbToBgr(GetParam().rgb), GetParam().bgr);
}

INSTANTIATE_TEST_SUITE_P(Colours, ColourConversion, ::testing::Values(
    ColourCase{0x000000, qRgb(0, 0, 0)},
    ColourCase{0xFFFFFF, qRgb(255, 255, 255)},
    ColourCase{0x0000FF, qRgb(255, 0, 0)},
    ColourCase{0x00FF00, qRgb(0, 255, 0)},
    ColourCase{0xFF0000, qRgb(0, 0, 255)},
    ColourCase{0x123456, qRgb(0x56, 0x34, 0x12)}));

struct RectangleCase {
    const char* name;
    int x1, y1, x2, y2;
    PointSet outline;
};

std::ostream& operator<<(std::ostream& out, const RectangleCase& c) { return out << c.name; }

class RectangleTest : public ::testing::TestWithParam<RectangleCase> {};

// On an image painted all black, the rectangle leaves its outline in the pen
// colour, its interior white and everything else black.
TEST_P(RectangleTest, OutlinesWithThePenAndFillsWhite)
{
    const RectangleCase& c = GetParam();
    GraphImage image(8, 8);
    image.SetPenColor(0x000000);
    for (int y = 0; y < 8; ++y) {
        image.MoveTo(0, y);
        image.LineTo(8, y);
    }
    image.SetPenColor(0x00FF00);
    image.Rectangle(c.x1, c.y1, c.x2, c.y2);

    const int left = std::min(c.x1, c.x2);
    const int right = std::max(c.x1, c.x2);
    const int top = std::min(c.y1, c.y2);
    const int bottom = std::max(c.y1, c.y2);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= left && x < right && y >= top && y < bottom;
            const std::uint32_t expected = c.outline.count({x, y}) ? 0x00FF00 : inside ? kWhite : 0x000000;
            EXPECT_EQ(image.Pixel(x, y), expected) << "at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rectangles, RectangleTest, ::testing::Values(
    RectangleCase{"Small", 2, 2, 5, 6,
        {{2, 2}, {3, 2}, {4, 2}, {2, 3}, {4, 3}, {2, 4}, {4, 4}, {2, 5}, {3, 5}, {4, 5}}},
    RectangleCase{"CornersGivenReversed", 5, 6, 2, 2,
        {{2, 2}, {3, 2}, {4, 2}, {2, 3}, {4, 3}, {2, 4}, {4, 4}, {2, 5}, {3, 5}, {4, 5}}},
    RectangleCase{"OnePixel", 3, 3, 4, 4, {{3, 3}}},
    RectangleCase{"Empty", 3, 3, 3, 6, {}},
    // Only the right and bottom sides fall inside; the rest is interior.
    RectangleCase{"ClippedTopLeft", -5, -5, 3, 2, {{0, 1}, {1, 1}, {2, 1}, {2, 0}}},
    RectangleCase{"HugeAroundTheImage", INT_MIN, INT_MIN, INT_MAX, INT_MAX, {}}));

TEST(Rectangle, WholeImageInWhiteClearsIt)
{
    GraphImage image(6, 5);
    image.MoveTo(0, 0);
    image.LineTo(6, 5);
    image.SetPenColor(0xFFFFFF);
    image.Rectangle(0, 0, image.Width(), image.Height());
    EXPECT_TRUE(Drawn(image).empty());
}

TEST(GraphImageSize, NewAndResizedImagesAreWhite)
{
    GraphImage image(5, 3);
    EXPECT_EQ(image.Width(), 5);
    EXPECT_EQ(image.Height(), 3);
    EXPECT_TRUE(Drawn(image).empty());
    image.MoveTo(0, 0);
    image.LineTo(5, 0);
    image.Resize(7, 4);
    EXPECT_EQ(image.Width(), 7);
    EXPECT_EQ(image.Height(), 4);
    EXPECT_TRUE(Drawn(image).empty());
    EXPECT_EQ(image.Image().format(), QImage::Format_RGB32);
}

TEST(GraphImageSize, OutsidePixelsAndEmptyImages)
{
    GraphImage image(3, 3);
    EXPECT_EQ(image.Pixel(-1, 0), GraphImage::kNoPixel);
    EXPECT_EQ(image.Pixel(3, 0), GraphImage::kNoPixel);
    EXPECT_EQ(image.Pixel(0, 3), GraphImage::kNoPixel);
    GraphImage empty;
    empty.MoveTo(-1, -1);
    empty.LineTo(5, 5);
    empty.Rectangle(0, 0, 4, 4);
    EXPECT_EQ(empty.Width(), 0);
    EXPECT_EQ(empty.Pixel(0, 0), GraphImage::kNoPixel);
}

} // namespace
