// The arithmetic behind the mouse and the "Affichage" view commands, on
// numbers alone: zoom about a point, pan, rectangle, centre, orthonormal
// frame, the y range of "Zoom Tout", readable graduations, the pointer's
// coordinates and the views to go back to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/ArithmeticFault.h"
#include "workspace/ViewNavigation.h"

namespace {

// Both graduations are 1, so tests that only care about bounds can leave them out. GraphView lists
// each axis as minimum, maximum, graduation.
GraphView View(long double xMin, long double xMax, long double yMin, long double yMax)
{
    return GraphView{xMin, xMax, 1.0, yMin, yMax, 1.0};
}

// The forward mapping the curves are drawn with, nearest with ties to even.
long double Column(const GraphView& v, long double x, int width)
{
    // The width divides the range into equal columns, so XMin falls on column 0 and XMax on column
    // width, one past the last pixel. For -10..10 on 804 columns, x = 0 gives 10 * 804 / 20 = 402.
    return std::nearbyint((x - v.XMin) * width / (v.XMax - v.XMin));
}
// Rows count downwards and scale by height - 1, so YMax is row 0 and YMin the last row, both
// inside the image. With 585 rows over -10..10, y = 0 gives 584 - 292 = 292.
long double Row(const GraphView& v, long double y, int height)
{
    return (height - 1) - std::nearbyint((y - v.YMin) * (height - 1) / (v.YMax - v.YMin));
}
// Inverse of Column without the rounding; a whole column number gives the x that Column sends back
// to it.
long double XOfColumn(const GraphView& v, long double c, int width)
{
    return v.XMin + c * ((v.XMax - v.XMin) / width);
}
// Inverse of Row, with the same height - 1 scale; using height here would drift by up to a row
// across the image.
long double YOfRow(const GraphView& v, long double r, int height)
{
    return v.YMin + (height - 1 - r) * ((v.YMax - v.YMin) / (height - 1));
}

struct Frame {
    const char* name;
    GraphView view;
    int width;
    int height;
};

// Ordinary, off-centre, very large and very narrow views. In the last one a column is about 3e-15
// wide beside bounds near 1, so the rounding of the bounds starts to matter.
const Frame kFrames[] = {
    {"Standard804x585", View(-10, 10, -10, 10), 804, 585},
    {"Offset1920x1080", View(2.5L, 3.75L, -1e-3L, 4e-3L), 1920, 1080},
    {"Huge640x480", View(-3e300L, 1e301L, 5e200L, 6e200L), 640, 480},
    {"Tiny333x211", View(1.0L, 1.0L + 1e-12L, -7e-9L, -6e-9L), 333, 211},
};

TEST(ViewNavigation, WheelZoomKeepsThePointedPointUnderThePointer)
{
    // A factor above 1 narrows the range: 1.25 turns a width of 20 into 16. The pairs cover both
    // axes together, one axis alone, and opposite directions at once.
    const long double factors[][2] = {{1.25L, 1.25L}, {0.8L, 0.8L}, {1.25L, 1.0L}, {1.0L, 0.8L}, {7.0L, 0.01L}};
    for (const Frame& f : kFrames) {
        for (const auto& factor : factors) {
            // The edge columns matter because the fixed point then sits on a bound or next to it,
            // and nearly the whole change of range falls on the other side.
            for (int c : {0, 1, f.width / 3, f.width - 1}) {
                for (int r : {0, f.height / 2, f.height - 1}) {
                    const long double x = XOfColumn(f.view, c, f.width);
                    const long double y = YOfRow(f.view, r, f.height);
                    const GraphView z = ZoomAbout(f.view, x, y, factor[0], factor[1]);
                    SCOPED_TRACE(std::string(f.name) + " c=" + std::to_string(c) + " r=" + std::to_string(r) +
                                 " fx=" + std::to_string(static_cast<double>(factor[0])));
                    // One pixel of slack, because the new bounds are rounded before Column and Row
                    // round again.
                    EXPECT_LE(std::fabs(Column(z, x, f.width) - c), 1.0L);
                    EXPECT_LE(std::fabs(Row(z, y, f.height) - r), 1.0L);
                    // The ranges shrink by the factors, up to the rounding of
                    // the bounds, which is coarse for a narrow view far from 0.
                    const auto tolerance = [](long double low, long double high) {
                        // The error of a bound grows with its size, and its effect with the
                        // narrowness of the range. With an epsilon near 1.08e-19, a range 1e-12
                        // wide near 1 is allowed about 4.3e-7, while -10..10 gets hardly more than
                        // 1e-15.
                        const long double bound = std::max(std::fabs(low), std::fabs(high));
                        return static_cast<double>(1e-15L + 4 * LDBL_EPSILON * bound / (high - low));
                    };
                    EXPECT_NEAR(static_cast<double>((z.XMax - z.XMin) * factor[0] / (f.view.XMax - f.view.XMin)), 1.0,
                                tolerance(z.XMin, z.XMax));
                    EXPECT_NEAR(static_cast<double>((z.YMax - z.YMin) * factor[1] / (f.view.YMax - f.view.YMin)), 1.0,
                                tolerance(z.YMin, z.YMax));
                }
            }
        }
    }
}

TEST(ViewNavigation, PanningMovesThePlaneWithThePointer)
{
    const int moves[][2] = {{0, 0}, {10, 0}, {0, -7}, {-250, 33}, {1, 1}};
    for (const Frame& f : kFrames) {
        for (const auto& move : moves) {
            // The move is the pointer's, so the bounds go the other way across: 10 pixels right on
            // 804 columns over 20 units lowers both x bounds by about 0.249. A move down raises
            // the y bounds, since rows count downwards.
            const GraphView moved = PanByPixels(f.view, move[0], move[1], f.width, f.height);
            const int c = f.width / 2;
            const int r = f.height / 2;
            SCOPED_TRACE(std::string(f.name) + " by " + std::to_string(move[0]) + "," + std::to_string(move[1]));
            // Exact equality, unlike the zoom test. The target may lie outside the image, as with
            // 333 columns where 166 - 250 = -84, which works because Column does not clamp.
            EXPECT_EQ(Column(moved, XOfColumn(f.view, c, f.width), f.width), c + move[0]);
            EXPECT_EQ(Row(moved, YOfRow(f.view, r, f.height), f.height), r + move[1]);
            EXPECT_EQ(moved.XGraduation, f.view.XGraduation);
        }
    }
}

TEST(ViewNavigation, PanningByFractionsOfTheView)
{
    // Here a positive fraction moves the view itself towards larger values, the opposite sense to
    // PanByPixels. A tenth of the width 20 shifts -10..10 to -8..12, and a tenth of the height 5
    // shifts by 0.5.
    const GraphView v = View(-10, 10, 0, 5);
    const struct {
        long double fx, fy;
        GraphView expected;
    } cases[] = {
        {0.1L, 0, View(-8, 12, 0, 5)},
        {-0.1L, 0, View(-12, 8, 0, 5)},
        {0, 0.1L, View(-10, 10, 0.5L, 5.5L)},
        {0, -0.1L, View(-10, 10, -0.5L, 4.5L)},
    };
    for (const auto& c : cases) {
        const GraphView moved = PanByFraction(v, c.fx, c.fy);
        EXPECT_NEAR(static_cast<double>(moved.XMin), static_cast<double>(c.expected.XMin), 1e-15);
        EXPECT_NEAR(static_cast<double>(moved.XMax), static_cast<double>(c.expected.XMax), 1e-15);
        EXPECT_NEAR(static_cast<double>(moved.YMin), static_cast<double>(c.expected.YMin), 1e-15);
        EXPECT_NEAR(static_cast<double>(moved.YMax), static_cast<double>(c.expected.YMax), 1e-15);
    }
}

TEST(ViewNavigation, RectangleBecomesTheView)
{
    // 100 x 101 pixels over -10..10 both ways: a column is 0.2 across, a row
    // 0.2 up (rows scale by the height less one).
    const GraphView v = View(-10, 10, -10, 10);
    // The corners may come in either order: columns 50 and 75 give x = 0 and 5, rows 0 and 50 give
    // y = 10 and 0. Column 100 is one past the last pixel and still maps to XMax. The rectangle
    // needs at least 3 pixels in both directions; 2 in one of them is enough to refuse it.
    const struct {
        const char* name;
        int c1, r1, c2, r2;
        bool accepted;
        GraphView expected;
    } cases[] = {
        {"DraggedDownRight", 50, 0, 75, 50, true, View(0, 5, 0, 10)},
        {"DraggedUpLeft", 75, 50, 50, 0, true, View(0, 5, 0, 10)},
        {"WholeImage", 0, 100, 100, 0, true, View(-10, 10, -10, 10)},
        {"ThreePixelsIsEnough", 10, 10, 13, 13, true, View(-8, -7.4L, 7.4L, 8)},
        {"TwoPixelsWide", 10, 10, 12, 40, false, {}},
        {"TwoPixelsHigh", 10, 10, 40, 12, false, {}},
        {"AClick", 10, 10, 10, 10, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto chosen = RectangleView(v, 100, 101, c.c1, c.r1, c.c2, c.r2);
        // Fatal, so that the dereferences below only run on a rectangle that exists. Refused cases
        // leave their expected view empty, and it is never compared.
        ASSERT_EQ(chosen.has_value(), c.accepted);
        if (!chosen)
            continue;
        EXPECT_NEAR(static_cast<double>(chosen->XMin), static_cast<double>(c.expected.XMin), 1e-15);
        EXPECT_NEAR(static_cast<double>(chosen->XMax), static_cast<double>(c.expected.XMax), 1e-15);
        EXPECT_NEAR(static_cast<double>(chosen->YMin), static_cast<double>(c.expected.YMin), 1e-15);
        EXPECT_NEAR(static_cast<double>(chosen->YMax), static_cast<double>(c.expected.YMax), 1e-15);
    }
}

TEST(ViewNavigation, CentringKeepsTheScales)
{
    // The widths 20 and 4 are kept and laid half on each side of the new centre: 100 gives 90..110
    // and -0.5 gives -2.5..1.5. These values are exact in binary, hence the plain equality.
    const GraphView centred = CentreOn(View(-10, 10, -1, 3), 100, -0.5L);
    EXPECT_EQ(centred.XMin, 90);
    EXPECT_EQ(centred.XMax, 110);
    EXPECT_EQ(centred.YMin, -2.5L);
    EXPECT_EQ(centred.YMax, 1.5L);
}

TEST(ViewNavigation, OrthonormalGivesOneUnitTheSamePixelsBothWays)
{
    for (const Frame& f : kFrames) {
        SCOPED_TRACE(f.name);
        const GraphView square = Orthonormal(f.view, f.width, f.height);
        // Pixels per unit, with the same divisors as Column and Row: width across, height - 1 up.
        // The standard frame has 804 / 20 = 40.2 across, so its y range must become 584 / 40.2,
        // about 14.53.
        const long double across = f.width / (square.XMax - square.XMin);
        const long double up = (f.height - 1) / (square.YMax - square.YMin);
        EXPECT_NEAR(static_cast<double>(up / across), 1.0, 1e-15);
        // The x range is the reference and stays untouched; only the y range is stretched or
        // shrunk, about its own centre.
        EXPECT_EQ(square.XMin, f.view.XMin);
        EXPECT_EQ(square.XMax, f.view.XMax);
        const long double centre = (f.view.YMin + f.view.YMax) / 2;
        const long double newCentre = (square.YMin + square.YMax) / 2;
        // The centre's drift is measured against the new height, so one tolerance fits frames of
        // very different magnitude.
        EXPECT_NEAR(static_cast<double>((newCentre - centre) / (square.YMax - square.YMin)), 0.0, 1e-15);
    }
}

TEST(ViewNavigation, ArithmeticBeyondTheExtendedRangeIsAFault)
{
    // Half the largest value makes the wide view's range, 2 * big, just representable, so any
    // widening overflows.
    const long double big = std::numeric_limits<long double>::max() / 2;
    const GraphView wide = View(-big, big, -1, 1);
    // Each command passes the largest value in its own way: a factor of 0.25 asks for four times
    // the width, the pans shift by 2 and by 100 widths, and centring on 1.5 * big puts the upper
    // bound at 2.5 * big. The fault has to be thrown instead of a view with infinite bounds being
    // returned.
    const std::function<void()> commands[] = {
        [&] { ZoomAbout(wide, 0, 0, 0.25L, 1); },
        [&] { PanByFraction(View(big, big * 1.5L, 0, 1), 2, 0); },
        [&] { PanByPixels(wide, 1000, 0, 10, 10); },
        [&] { CentreOn(wide, big * 1.5L, 0); },
    };
    for (const auto& command : commands)
        EXPECT_THROW(command(), ArithmeticFault);
}

// y = f(x) sampled at the 1920 columns of -10..10, as the tracer does; a
// failed point is NaN.
std::vector<long double> Sampled(const std::function<long double(long double)>& f)
{
    std::vector<long double> ys;
    // Columns run from 1 to 1920, so x goes from about -9.99 to 10, which is why the cube's lower
    // limit below is -996 and not -1000. Column 960 meets x = 0, up to rounding, where the
    // reciprocal and the logarithm have no value.
    for (int c = 1; c <= 1920; ++c)
        ys.push_back(f(-10.0L + c * (20.0L / 1920)));
    return ys;
}

TEST(ViewNavigation, FitRangeShowsCurvesWholeAndLeavesPolesOut)
{
    constexpr long double nan = std::numeric_limits<long double>::quiet_NaN();
    // Two nested intervals leave the exact cut open while still telling the behaviours apart.
    // Samples of 1/x next to the pole reach about 96 in size, so the limit of 20 proves that they
    // are left out, whereas the steep cube and exponential must be kept nearly whole. The last
    // case has equal inner and outer limits: both samples are kept exactly, with no margin added.
    const struct {
        const char* name;
        std::vector<std::vector<long double>> curves;
        // The fitted interval must hold [mustLow, mustHigh] and lie within
        // [mayLow, mayHigh].
        long double mustLow, mustHigh, mayLow, mayHigh;
    } cases[] = {
        {"Cube", {Sampled([](long double x) { return x * x * x; })}, -996, 1000, -1001, 1001},
        {"Exponential", {Sampled([](long double x) { return std::exp(x); })}, 1e-4L, 22026, 0, 22027},
        {"Reciprocal", {Sampled([](long double x) { return x == 0 ? nan : 1 / x; })}, -5, 5, -20, 20},
        {"Tangent", {Sampled([](long double x) { return std::tan(x); })}, -5, 5, -100, 100},
        {"LogarithmHalfUndefined",
         {Sampled([](long double x) { return x > 0 ? std::log(x) : nan; })}, -3.8L, 2.3L, -4.6L, 2.31L},
        {"UnionOfCurves",
         {Sampled([](long double x) { return std::sin(x); }), Sampled([](long double x) { return x * x + 3; })},
         -0.999L, 103, -1.01L, 103.01L},
        {"FewPointsAreAllKept", {{1, 1e6L, nan}}, 1, 1e6L, 1, 1e6L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fit = RobustFitRange(c.curves);
        ASSERT_TRUE(fit.has_value());
        // The first pair checks that nothing required is cut off, the second that the range does
        // not run away towards a pole.
        EXPECT_LE(fit->low, c.mustLow);
        EXPECT_GE(fit->high, c.mustHigh);
        EXPECT_GE(fit->low, c.mayLow);
        EXPECT_LE(fit->high, c.mayHigh);
    }
}

TEST(ViewNavigation, FitRangeAddsAMarginAndNeedsSomethingDrawable)
{
    constexpr long double nan = std::numeric_limits<long double>::quiet_NaN();
    // No curve at all, or curves that are empty or hold only NaN, give no range instead of an
    // invented one.
    EXPECT_FALSE(FitYRange({}).has_value());
    EXPECT_FALSE(FitYRange({{nan, nan}, {}}).has_value());

    // A range gets a twentieth of its height on each side: 0..10 becomes -0.5..10.5. A flat curve
    // has no height, so a tenth of its size is used, 3 giving 2.7..3.3, and a flat zero falls back
    // to -1..1.
    const struct {
        std::vector<long double> samples;
        long double low, high;
    } cases[] = {
        {{0, 10}, -0.5L, 10.5L},
        {{3, 3, 3}, 2.7L, 3.3L},
        {{0, 0}, -1, 1},
        {{-50, -50}, -55, -45},
    };
    for (const auto& c : cases) {
        const auto fit = FitYRange({c.samples});
        ASSERT_TRUE(fit.has_value());
        EXPECT_NEAR(static_cast<double>(fit->low), static_cast<double>(c.low), 1e-15);
        EXPECT_NEAR(static_cast<double>(fit->high), static_cast<double>(c.high), 1e-15);
    }
}

TEST(ViewNavigation, GraduationsTooDenseBecomeTheirNextOneTwoFiveMultiple)
{
    // Marks are graduation * pixelsPerUnit apart and need at least 4 pixels; otherwise the
    // smallest sufficient multiple among 1, 2, 5, 10, 20, 50 and so on is taken. At 0.8125 pixels,
    // 5 gives 4.06 and is enough; at 0.79 it gives 3.95, so 10 is taken. A spacing of 0.5 at 0.2
    // pixels per unit is 0.1 apart, needs 40 times, and takes 50, hence 25.
    const struct {
        double graduation;
        long double pixelsPerUnit;
        double expected;
    } cases[] = {
        {1, 40.2L, 1},          // 40 px apart: kept
        {1, 4, 1},              // exactly 4 px: kept
        {1, 3.99L, 2},          // just under: twice
        {1, 1, 5},
        {1, 0.8125L, 5},
        {1, 0.79L, 10},
        {1, 0.0005L, 10000},
        {1, 0.00039L, 20000},
        {0.5, 0.2L, 25},        // a multiple of the student's own spacing
        {3.14159, 0.5L, 3.14159 * 5},
        {1e307, 1e-309L, 1e307},  // no double holds the multiple: kept
        {0, 1e-9L, 0},          // nothing to widen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.graduation) + " at " + std::to_string(static_cast<double>(c.pixelsPerUnit)));
        // Compared to within a few units in the last place, since multiplying a spacing such as
        // 3.14159 may round.
        EXPECT_DOUBLE_EQ(ReadableGraduation(c.graduation, c.pixelsPerUnit), c.expected);
    }
}

TEST(ViewNavigation, ReadableGraduationsFollowTheImageSize)
{
    // 601 rows make 600 steps over 20 units, which is where the 30 pixels per unit come from; the
    // two axes are widened independently.
    const GraphView wide = View(-1000, 1000, -10, 10);
    const GraphView readable = WithReadableGraduations(wide, 1000, 601);
    // 0.5 px per unit across: 10 units make 5 px; 30 px per unit up: kept.
    EXPECT_EQ(readable.XGraduation, 10);
    EXPECT_EQ(readable.YGraduation, 1);
}

TEST(ViewNavigation, CoordinatesHaveTheDigitsOnePixelResolves)
{
    // The last digit kept has the place of the leading digit of unitsPerPixel: 20 / 804 is about
    // 0.025, so hundredths, and 30 means tens, which turns 1234567 into 1.23457E6. Trailing zeros
    // are dropped, and a negative value that rounds to nothing loses its sign. The separator
    // replaces the decimal point.
    const struct {
        long double value, unitsPerPixel;
        char separator;
        const char* text;
    } cases[] = {
        {1.2345678L, 20.0L / 804, '.', "1.23"},
        {1.2345678L, 20.0L / 804, ',', "1,23"},
        {-3.98765L, 0.011L, '.', "-3.99"},
        {0.0996L, 0.011L, '.', "0.1"},       // a carry brings no finer digit back
        {0.004L, 0.011L, '.', "0"},
        {-0.004L, 0.011L, '.', "0"},
        {12345.678L, 7, '.', "12346"},
        {123456.7L, 0.3L, '.', "123456.7"},
        {1234567.0L, 30, '.', "1.23457E6"},
        {2.5e-7L, 1e-9L, '.', "2.5E-7"},
        {3.0e40L, 1e37L, '.', "3E40"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PixelResolvedNumber(c.value, c.unitsPerPixel, c.separator), c.text)
            << static_cast<double>(c.value) << " at " << static_cast<double>(c.unitsPerPixel);
    // Each coordinate is cut by its own axis's pixel size, and the separator applies to both.
    EXPECT_EQ(PointerCoordinatesText(1.2345678L, -0.5L, 0.025L, 0.05L, ','), "x = 1,23  y = -0,5");
}

TEST(ViewNavigation, NeighbouringPixelsReadDifferently)
{
    for (const Frame& f : kFrames) {
        SCOPED_TRACE(f.name);
        // The step between two columns, which is also the resolution handed to the formatter, so
        // the last digit is never coarser than the step and neighbours can be told apart.
        const long double upp = (f.view.XMax - f.view.XMin) / f.width;
        std::string previous;
        // Includes column width, the right edge itself. The first comparison is with an empty
        // string, so it only asks for some text.
        for (int c = 0; c <= f.width; ++c) {
            const std::string text = PixelResolvedNumber(XOfColumn(f.view, c, f.width), upp, '.');
            EXPECT_NE(text, previous) << "column " << c;
            // No digit beyond a tenth of a pixel.
            EXPECT_LE(text.size(), 24u);
            previous = text;
        }
    }
}

TEST(ViewNavigation, HistoryGivesViewsBackBitForBitLatestFirst)
{
    ViewHistory history;
    EXPECT_TRUE(history.Empty());
    // Popping an empty history is allowed and gives an empty optional.
    EXPECT_FALSE(history.Pop().has_value());

    const GraphView first = View(-10, 10, -10, 10);
    // Bounds that need the extended type: as doubles, 1e4000 would become infinite and -1e-4000
    // zero, so any narrowing on the way in or out breaks the equality below.
    const GraphView second{0.1L, 0.30000000000000000001L, 0.7, -1e-4000L, 1e4000L, 3.5};
    history.Push(first);
    history.Push(second);
    EXPECT_EQ(history.Pop(), second);
    EXPECT_EQ(history.Pop(), first);
    EXPECT_TRUE(history.Empty());

    // More than the capacity: the oldest views are forgotten, the latest
    // kCapacity come back in reverse order.
    const std::size_t pushed = ViewHistory::kCapacity + 7;
    // XMin = -i marks each view with its place in the order, so the loop below can tell which ones
    // survived.
    for (std::size_t i = 0; i < pushed; ++i)
        history.Push(View(-1.0L * i, 1, 0, 1));
    EXPECT_EQ(history.Size(), ViewHistory::kCapacity);
    EXPECT_GE(ViewHistory::kCapacity, 50u);
    // The decrement inside the condition makes the body run from pushed - 1 down to pushed -
    // kCapacity, which is 7; views 0 to 6 are the ones that were dropped. It also keeps the
    // unsigned index correct without a separate step.
    for (std::size_t i = pushed; i-- > pushed - ViewHistory::kCapacity;)
        EXPECT_EQ(history.Pop()->XMin, -1.0L * i);
    // Exactly kCapacity pops empty the history, so none of the dropped views is still held.
    EXPECT_TRUE(history.Empty());
}

} // namespace
