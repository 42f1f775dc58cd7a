// The viewport: derived scales, pixel mapping with ties to even, the axes and
// their ticks drawn pixel for pixel, the start-up counter, and the faults.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "engine/ArithmeticFault.h"
#include "platform/GraphImage.h"
#include "platform/ProcessState.h"
#include "workspace/Viewport.h"

namespace {

// Checks how a view given in plane units becomes scales, pixel positions and a drawn pair of axes
// on an in-memory image. Cases set the bounds in the process-wide Viewport object and then either
// call ComputeScales before using the mappings or DrawAxes directly, or call RefreshViewport,
// which clears, scales and draws in one go. Viewport and AxisDrawCount are shared by all the
// tests, so the fixture resets process state around each one. Expected pixels are worked out by
// hand from the rounding rules, and faults are compared by their exact message text.
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

// Resetting on both sides keeps a test from inheriting bounds, graduations or the drawing counter,
// and from leaving its own behind. Tests that set no view therefore run on the start-up one, -10
// to 10 both ways.
class ViewportTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }

    // Sets only the four bounds. The ranges, scales and axis position keep their old values until
    // ComputeScales runs, directly or through RefreshViewport.
    static void SetView(long double xMin, long double xMax, long double yMin, long double yMax)
    {
        Viewport.XMin = xMin;
        Viewport.XMax = xMax;
        Viewport.YMin = yMin;
        Viewport.YMax = yMax;
    }
};

// --- Derived scales ---------------------------------------------------------

struct ScaleCase {
    const char* name;
    int width, height;
    long double xMin, xMax, yMin, yMax;
    std::int32_t axisColumn, axisRow;
};

class ViewportScales : public ViewportTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ViewportScales, AxisColumnAndRow)
{
    // The axis column is the nearest whole number to width - XMax * width / XRange. Columns scale
    // by the full width but rows by height - 1, so the two results are not symmetric even for a
    // square view.
    const ScaleCase& c = GetParam();
    SetView(c.xMin, c.xMax, c.yMin, c.yMax);
    ComputeScales(GraphImage(c.width, c.height));
    EXPECT_EQ(Viewport.AxisColumn, c.axisColumn);
    EXPECT_EQ(Viewport.AxisRow, c.axisRow);
    // Exact comparison is fine here because the bounds are small whole numbers, whose difference a
    // long double holds without rounding.
    EXPECT_EQ(Viewport.XRange, c.xMax - c.xMin);
    EXPECT_EQ(Viewport.YRange, c.yMax - c.yMin);
}

// Ranges of 16 on widths of 41 and 43 give exact halves, so the ties are real.
// The axis row is the curves' row of y = 0: (h - 1) - nearest(-YMin * (h - 1) / YRange).
INSTANTIATE_TEST_SUITE_P(
    Views, ViewportScales,
    ::testing::Values(
        // 804 - 10 * 804/20 = 402; 584 - 10 * 584/20 = 292.
        ScaleCase{"StartupView804x585", 804, 585, -10, 10, -10, 10, 402, 292},
        // 41 - 8 * 41/16 = 20.5 -> 20; 30 - 8 * 30/16 = 15.
        ScaleCase{"TiesToEvenBelow", 41, 31, -8, 8, -8, 8, 20, 15},
        // 43 - 21.5 = 21.5 -> 22; 32 - 8 * 32/16 = 16.
        ScaleCase{"TiesToEvenAbove", 43, 33, -8, 8, -8, 8, 22, 16},
        // x from -8 to 0: the y axis on the column just past the image;
        // 31 - nearest(8 * 31/16 = 15.5 -> 16) = 15.
        ScaleCase{"YAxisAtRightEdge", 40, 32, -8, 0, -8, 8, 40, 15},
        // 5 to 15: 40 - 15 * 4 = -20; 31 - nearest(-5 * 31/10 = -15.5 -> -16) = 47, both off the image.
        ScaleCase{"OriginOffImage", 40, 32, 5, 15, 5, 15, -20, 47}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewportTest, UnitsPerPixelFollowTheImageSize)
{
    ComputeScales(GraphImage(804, 585));
    // The expected values repeat the same single division in long double, so they match bit for
    // bit even where 20/804 has no exact binary form. YPixelsPerUnit divides the full height, 585,
    // although row positions use 584.
    EXPECT_EQ(Viewport.XUnitsPerPixel, 20.0L / 804.0L);
    EXPECT_EQ(Viewport.XPixelsPerUnit, 804.0L / 20.0L);
    EXPECT_EQ(Viewport.YPixelsPerUnit, 585.0L / 20.0L);
}

// --- Mappings -----------------------------------------------------------------

TEST_F(ViewportTest, ValuesMapToPixelsWithTiesToEven)
{
    // With the range at 16, a power of two, the scaled values are exact and a .5 is a true tie.
    // The value 8 maps to column 41, one past the last column of the image, while the same value
    // as y lands on row 0, inside it.
    SetView(-8, 8, -8, 8);
    ComputeScales(GraphImage(41, 33));
    // Column: (x + 8) * 41 / 16; row: 32 - nearest((y + 8) * 32 / 16).
    const struct {
        long double value;
        std::int32_t column, row;
    } cases[] = {
        {-8, 0, 32},
        {8, 41, 0},
        {0, 20, 16},                 // 20.5 -> 20
        {2, 26, 12},                 // 25.625 -> 26
        {-0.25L, 20, 16},            // 19.859375 -> 20; 15.5 -> 16 -> row 16
        {0.25L, 21, 16},             // 21.140625 -> 21; 16.5 -> 16 -> row 16
        {0.75L, 22, 14},             // 22.421875 -> 22; 17.5 -> 18 -> row 14
    };
    for (const auto& c : cases) {
        EXPECT_EQ(XToColumn(c.value, 41), c.column) << static_cast<double>(c.value);
        EXPECT_EQ(YToRow(c.value, 33), c.row) << static_cast<double>(c.value);
    }
    EXPECT_EQ(ColumnToX(0), -8.0L);
}

TEST_F(ViewportTest, PixelColumnsMapBackToX)
{
    // 32 columns over 16 units: half a unit per column, exactly.
    SetView(-8, 8, -8, 8);
    // 16 / 32 is exactly 0.5, so the way back from column to x has no rounding to allow for.
    // Column 32 lies just past the image and must still give the upper bound, 8.
    ComputeScales(GraphImage(32, 33));
    for (int column : {0, 1, 16, 31, 32})
        EXPECT_EQ(ColumnToX(column), column * 0.5L - 8.0L) << column;
}

// The range is closed, so a limit of 0 still accepts 0, and a value even slightly below 0 or above
// the limit is refused. NaN must come out as false, which an ordered comparison gives and a
// negated one would not.
TEST_F(ViewportTest, InPixelRangeIncludesBothEnds)
{
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const struct {
        std::int32_t limit;
        long double value;
        bool inside;
    } cases[] = {
        {10, 0, true},      {10, 10, true},      {10, 5.5L, true}, {10, -0.001L, false},
        {10, 10.001L, false}, {10, -1, false},   {0, 0, true},     {10, nan, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InPixelRange(c.limit, c.value), c.inside)
            << c.limit << " " << static_cast<double>(c.value);
}

// --- Drawing --------------------------------------------------------------------

// The black pixels an image should hold, every other pixel white.
void ExpectOnlyBlack(const GraphImage& image, const std::set<std::pair<int, int>>& black)
{
    // Checks the white pixels as well as the black ones, so a stray mark fails too. The ASSERT
    // ends this helper at the first wrong pixel, which avoids one failure per pixel, but the
    // calling test carries on after it.
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const bool expectBlack = black.count({x, y}) > 0;
            ASSERT_EQ(image.Pixel(x, y), expectBlack ? kBlack : kWhite) << "pixel " << x << "," << y;
        }
}

TEST_F(ViewportTest, ClearGraphPaintsEverythingWhite)
{
    GraphImage image(12, 9);
    // A coloured diagonal is drawn first, otherwise a ClearGraph that did nothing could pass on an
    // image that is already white. The pen is left white afterwards, so later drawing has to
    // choose its own colour.
    image.SetPenColor(0x123456);
    image.MoveTo(0, 0);
    image.LineTo(11, 8);
    ClearGraph(image);
    ExpectOnlyBlack(image, {});
    EXPECT_EQ(image.PenColor(), kWhite);
}

TEST_F(ViewportTest, AxesAndTicksPixelForPixel)
{
    // 41 x 31, -8..8 both ways, graduations 2: axis column 20, axis row 15,
    // the row the curves give y = 0.
    SetView(-8, 8, -8, 8);
    Viewport.XGraduation = 2;
    Viewport.YGraduation = 2;
    // Ticks are drawn only once the counter has reached 5. Setting it here gets them on the first
    // refresh, and the last check shows that it stays at 5.
    AxisDrawCount = 5;
    GraphImage image(41, 31);
    RefreshViewport(image);

    // Builds the whole expected picture as a set, so pixels where axes and ticks cross may be
    // inserted twice. Each tick mark is six pixels long, from three before the axis to two after
    // it: 17 to 22 around column 20, and 12 to 17 around row 15.
    std::set<std::pair<int, int>> black;
    for (int row = 0; row < 31; ++row)
        black.insert({20, row});
    for (int column = 0; column < 41; ++column)
        black.insert({column, 15});
    // y ticks, k = -4..4 without 0: 30 - nearest((2k + 8) * 30/16), columns 17..22.
    for (int row : {30, 26, 22, 19, 11, 8, 4, 0})
        for (int column = 17; column <= 22; ++column)
            black.insert({column, row});
    // x ticks, k = -4..4 with 0: nearest((2k + 8) * 41/16), rows 12..17; 41 is off the image.
    for (int column : {0, 5, 10, 15, 20, 26, 31, 36})
        for (int row = 12; row <= 17; ++row)
            black.insert({column, row});
    ExpectOnlyBlack(image, black);
    EXPECT_EQ(AxisDrawCount, 5);
}

TEST_F(ViewportTest, TickForYOneOnTheStartupImage)
{
    // The bounds come from the reset in SetUp. Ticks one unit apart are about 29 rows apart here,
    // so rows 262 and 264 must be white and the mark is one pixel thick.
    Viewport.XGraduation = 1;
    Viewport.YGraduation = 1;
    AxisDrawCount = 5;
    GraphImage image(804, 585);
    RefreshViewport(image);
    // 584 - nearest(11 * 584/20) = 584 - 321 = 263, from column 402 - 3 to 402 + 2.
    EXPECT_EQ(image.Pixel(399, 263), kBlack);
    EXPECT_EQ(image.Pixel(404, 263), kBlack);
    EXPECT_EQ(image.Pixel(405, 263), kWhite);
    EXPECT_EQ(image.Pixel(399, 262), kWhite);
    EXPECT_EQ(image.Pixel(399, 264), kWhite);
}

// One view and the counter value expected after each of five refreshes in a row.
struct CountCase {
    const char* name;
    long double xMin, xMax, yMin, yMax;
    std::uint8_t afterEachDrawing[5];
};

class AxisDrawCounting : public ViewportTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(AxisDrawCounting, RisesPerAxisDrawnUntilFive)
{
    const CountCase& c = GetParam();
    SetView(c.xMin, c.xMax, c.yMin, c.yMax);
    // The graduations must not be zero: once the counter is at 5 the ticks are computed, and a
    // zero graduation then raises a fault.
    Viewport.XGraduation = 1;
    Viewport.YGraduation = 1;
    GraphImage image(40, 32);
    EXPECT_EQ(AxisDrawCount, 1);
    // Each visible axis adds one and 5 is the ceiling, so two axes go 1, 3, 5 and a single one
    // goes 1, 2, 3, 4, 5. A refresh that draws no axis leaves the counter alone.
    for (std::uint8_t expected : c.afterEachDrawing) {
        RefreshViewport(image);
        EXPECT_EQ(AxisDrawCount, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Views, AxisDrawCounting,
    ::testing::Values(CountCase{"BothAxes", -10, 10, -10, 10, {3, 5, 5, 5, 5}},
                      // y from 5 to 15: the x axis lies below the image.
                      CountCase{"OnlyYAxis", -10, 10, 5, 15, {2, 3, 4, 5, 5}},
                      // x from 5 to 15: the y axis lies left of the image.
                      CountCase{"OnlyXAxis", 5, 15, -10, 10, {2, 3, 4, 5, 5}},
                      CountCase{"NoAxis", 5, 15, 5, 15, {1, 1, 1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewportTest, TicksAppearFromTheThirdDrawingOn)
{
    Viewport.XGraduation = 1;
    Viewport.YGraduation = 1;
    GraphImage image(40, 32);
    // Tick for y = 5 at row 31 - nearest(15 * 31/20) = 31 - 23 = 8, left of column 20.
    const int tickRow = 8;
    // With both axes visible the counter goes from 1 to 3 and then to 5. The y axis comes first in
    // a refresh, so during the second one the counter is still short of 5 when its ticks would be
    // drawn, and the third is the first to show this tick.
    for (int drawing = 1; drawing <= 3; ++drawing) {
        RefreshViewport(image);
        EXPECT_EQ(image.Pixel(18, tickRow), drawing < 3 ? kWhite : kBlack) << "drawing " << drawing;
    }
}

TEST_F(ViewportTest, NoAxisVisibleLeavesTheImageUntouched)
{
    SetView(5, 15, 5, 15);
    GraphImage image(40, 32);
    // ComputeScales has to run before the direct DrawAxes call, which decides from the stored axis
    // column and row whether an axis is visible.
    ComputeScales(image);
    image.SetPenColor(0x0000FF);
    image.MoveTo(3, 3);
    image.LineTo(10, 3);
    DrawAxes(image);
    EXPECT_EQ(image.Pixel(5, 3), 0x0000FFu);

    // Unlike DrawAxes alone, the full refresh clears first, so the coloured line disappears. The
    // graduations are still zero here, which does no harm since no ticks are due.
    RefreshViewport(image);
    ExpectOnlyBlack(image, {});
}

TEST_F(ViewportTest, YAxisJustPastTheRightEdgeShowsTheLeftPartOfItsTicks)
{
    // x from -8 to 0 on 40 columns: axis column 40; y -8..8 on 31 rows, graduation 2.
    SetView(-8, 0, -8, 8);
    Viewport.XGraduation = 2;
    Viewport.YGraduation = 2;
    AxisDrawCount = 5;
    GraphImage image(40, 31);
    RefreshViewport(image);
    // The marks span columns 37 to 42 around axis column 40, and only 37 to 39 fall on the image.
    // The rows are those of -8 to 8 in steps of 2, without 0.
    for (int row : {30, 26, 22, 19, 11, 8, 4, 0}) {
        for (int column = 37; column <= 39; ++column)
            EXPECT_EQ(image.Pixel(column, row), kBlack) << column << "," << row;
        EXPECT_EQ(image.Pixel(36, row), kWhite) << row;
    }
}

TEST_F(ViewportTest, NegativeGraduationDrawsOneTickAtTheFirstMultiple)
{
    // y -10..10 with graduation -1: k runs from 10 and stops at once, y = -10,
    // the bottom row. Axis row 30 - nearest(10 * 30/20) = 15, axis column 20.
    SetView(-8, 8, -10, 10);
    Viewport.XGraduation = 2;
    Viewport.YGraduation = -1;
    AxisDrawCount = 5;
    GraphImage image(41, 31);
    RefreshViewport(image);
    // Column 17 crosses the left part of the y ticks but none of the x ticks, whose nearest
    // columns are 15 and 20. Row 15 is therefore the x axis itself and row 30 the single tick.
    std::set<int> blackRows;
    for (int row = 0; row < 31; ++row)
        if (image.Pixel(17, row) == kBlack)
            blackRows.insert(row);
    EXPECT_EQ(blackRows, (std::set<int>{15, 30}));
}

TEST_F(ViewportTest, GraduationFarTooSmallFillsTheAxisInsteadOfHanging)
{
    // Billions of ticks, and beyond 2^64 of them for the second: every row
    // along the y axis and every column along the x axis gets its tick mark.
    for (double graduation : {1e-9, 1e-30}) {
        ResetProcessState();
        SetView(-8, 8, -8, 8);
        Viewport.XGraduation = graduation;
        Viewport.YGraduation = graduation;
        AxisDrawCount = 5;
        GraphImage image(41, 31);
        RefreshViewport(image);
        for (int row = 0; row < 31; ++row)
            EXPECT_EQ(image.Pixel(17, row), kBlack) << graduation << " row " << row;
        for (int column = 0; column < 41; ++column)
            EXPECT_EQ(image.Pixel(column, 13), kBlack) << graduation << " column " << column;
    }
}

// --- Faults -----------------------------------------------------------------

template <class Action>
std::string FaultOf(Action action, GraphImage& image)
{
    // Copies the message into a string before the caught fault goes away. The fallback text makes
    // a missing fault show up as an ordinary mismatch, and exceptions of other types pass through
    // and fail the test.
    try {
        action(image);
    } catch (const ArithmeticFault& fault) {
        return fault.what();
    }
    return "no fault";
}

TEST_F(ViewportTest, EqualXBoundsFailAtPixelsPerUnitKeepingEarlierFields)
{
    SetView(3, 3, -10, 10);
    // The 77s are markers that show which fields were reached. Both ranges and XUnitsPerPixel, 0 /
    // 40, are stored first, then 40 / 0 faults before XPixelsPerUnit or AxisColumn is assigned.
    Viewport.XPixelsPerUnit = 77;
    Viewport.AxisColumn = 77;
    GraphImage image(40, 32);
    EXPECT_EQ(FaultOf(ComputeScales, image), "Division flottante par zéro");
    EXPECT_EQ(Viewport.XRange, 0.0L);
    EXPECT_EQ(Viewport.YRange, 20.0L);
    EXPECT_EQ(Viewport.XUnitsPerPixel, 0.0L);
    EXPECT_EQ(Viewport.XPixelsPerUnit, 77.0L);
    EXPECT_EQ(Viewport.AxisColumn, 77);
}

TEST_F(ViewportTest, EqualYBoundsFailAfterTheXScales)
{
    SetView(-10, 10, 4, 4);
    Viewport.YPixelsPerUnit = 77;
    GraphImage image(40, 32);
    EXPECT_EQ(FaultOf(ComputeScales, image), "Division flottante par zéro");
    // 40 / 20 = 2 is already stored when the y division faults, so a failed ComputeScales leaves a
    // mix of new and old fields.
    EXPECT_EQ(Viewport.XPixelsPerUnit, 2.0L);
    EXPECT_EQ(Viewport.YPixelsPerUnit, 77.0L);
}

// xAxisDrawn records how far drawing got before the fault. The order is y axis, y ticks, x axis, x
// ticks, so a zero y graduation stops before the x axis and a zero x graduation stops after it.
struct GraduationFaultCase {
    const char* name;
    long double xMin, xMax;
    double xGraduation, yGraduation;
    const char* message;
    bool xAxisDrawn;
};

class ZeroGraduation : public ViewportTest,
                       public ::testing::WithParamInterface<GraduationFaultCase> {};

TEST_P(ZeroGraduation, FailsWhenTicksAreDueAndKeepsWhatWasDrawn)
{
    const GraduationFaultCase& c = GetParam();
    SetView(c.xMin, c.xMax, -8, 8);
    Viewport.XGraduation = c.xGraduation;
    Viewport.YGraduation = c.yGraduation;
    // At 5 the ticks are due, so the division by the graduation really takes place.
    AxisDrawCount = 5;
    GraphImage image(41, 31);
    ComputeScales(image);
    EXPECT_EQ(FaultOf(DrawAxes, image), c.message);
    EXPECT_EQ(image.Pixel(Viewport.AxisColumn, 2), kBlack) << "the y axis is drawn before its ticks";
    EXPECT_EQ(image.Pixel(2, Viewport.AxisRow), c.xAxisDrawn ? kBlack : kWhite);
}

INSTANTIATE_TEST_SUITE_P(
    Graduations, ZeroGraduation,
    ::testing::Values(
        GraduationFaultCase{"ZeroYGraduation", -8, 8, 1, 0, "Division flottante par zéro", false},
        // x from 0: 0 / 0 is an invalid operation, not a division by zero.
        GraduationFaultCase{"ZeroOverZero", 0, 8, 0, 1, "Opération flottante incorrecte", true},
        GraduationFaultCase{"ZeroXGraduation", -8, 8, 0, 1, "Division flottante par zéro", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewportTest, ViewFarFromTheOriginIsAnInvalidOperation)
{
    // At 4 pixels per unit the axis column would be near -4e12, far outside a 32-bit integer. The
    // conversion must fault and not wrap to some plausible column.
    SetView(1e12L, 1e12L + 10, -10, 10);
    GraphImage image(40, 32);
    EXPECT_EQ(FaultOf(ComputeScales, image), "Opération flottante incorrecte");
}

TEST_F(ViewportTest, ResetGivesTheStartupState)
{
    // Sets a bound, TStep and the counter away from their start values, so the checks on these
    // three cannot pass unless the reset writes them.
    Viewport.XMin = 3;
    Viewport.TStep = 1;
    AxisDrawCount = 5;
    ResetViewportState();
    EXPECT_EQ(Viewport.XMin, -10.0L);
    EXPECT_EQ(Viewport.XMax, 10.0L);
    EXPECT_EQ(Viewport.YMin, -10.0L);
    EXPECT_EQ(Viewport.YMax, 10.0L);
    EXPECT_EQ(Viewport.TStep, 0.0L);
    EXPECT_EQ(Viewport.XGraduation, 0.0);
    EXPECT_EQ(AxisDrawCount, 1);
}

} // namespace
