// The view transform: both directions at every column and row for a few
// sizes and views, the formulas the tracers have always used, the faults of
// the checked mappings and the silence of the mouse's ones.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ArithmeticFault.h"
#include "graph/ViewTransform.h"

namespace {

using graph::PixelPoint;
using graph::ViewBounds;
using graph::ViewTransform;

struct RoundTripCase {
    const char* name;
    ViewBounds bounds;
    std::int32_t width, height;
};

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// Every pixel centre maps to a point that maps back to the same pixel, and
// neighbouring pixels map to distinct, ordered values.
TEST_P(RoundTrip, EveryColumnAndRowComesBack)
{
    const RoundTripCase& c = GetParam();
    const ViewTransform t(c.bounds, c.width, c.height);
    long double previousX = -std::numeric_limits<long double>::infinity();
    for (std::int32_t column = 0; column <= c.width; ++column) {
        const long double x = t.ColumnToX(column);
        ASSERT_EQ(t.XToColumn(x), column) << "column " << column;
        ASSERT_GT(x, previousX) << "column " << column;
        previousX = x;
    }
    long double previousY = std::numeric_limits<long double>::infinity();
    for (std::int32_t row = 0; row < c.height; ++row) {
        const long double y = t.RowToY(row);
        ASSERT_EQ(t.YToRow(y), row) << "row " << row;
        ASSERT_LT(y, previousY) << "rows grow downwards, row " << row;
        previousY = y;
        const auto world = t.TryPixelToWorld(5, row);
        ASSERT_TRUE(world.has_value());
        ASSERT_EQ(t.TryWorldToPixel(world->x, world->y), (PixelPoint{5, row}));
    }
    EXPECT_EQ(t.ColumnToX(0), c.bounds.xMin);
    EXPECT_EQ(t.RowToY(c.height - 1), c.bounds.yMin);
    // The top row is YMin + YRange, which rounding may leave an ulp off YMax.
    EXPECT_NEAR(static_cast<double>(t.RowToY(0)), static_cast<double>(c.bounds.yMax),
                1e-15 * static_cast<double>(std::fabs(c.bounds.yMax) + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Views, RoundTrip,
    ::testing::Values(
        RoundTripCase{"Standard804x585", {-10, 10, -10, 10}, 804, 585},
        RoundTripCase{"FullHd", {-10, 10, -10, 10}, 1920, 1080},
        RoundTripCase{"Tiny", {-8, 8, -8, 8}, 3, 2},
        RoundTripCase{"OddSizes", {-8, 8, -8, 8}, 41, 31},
        RoundTripCase{"Trigonometric", {-2 * 3.14159265358979323846L, 2 * 3.14159265358979323846L,
                                        -3.14159265358979323846L / 2, 3.14159265358979323846L / 2},
                      640, 479},
        RoundTripCase{"FarFromOrigin", {1e6L, 1e6L + 0.5L, -3e5L, -3e5L + 2}, 500, 400},
        RoundTripCase{"Degrees", {-180, 180, -2, 2}, 1000, 7}),
    [](const auto& info) { return std::string(info.param.name); });

// The formulas every picture of the program was drawn with: columns over w,
// rows over h - 1, ties to even.
TEST(ViewTransform, MapsWithTiesToEven)
{
    const ViewTransform t({-8, 8, -8, 8}, 41, 33);
    const struct {
        long double value;
        std::int32_t column, row;
    } cases[] = {
        {-8, 0, 32},
        {8, 41, 0},
        {0, 20, 16},       // 20.5 -> 20
        {2, 26, 12},       // 25.625 -> 26
        {-0.25L, 20, 16},  // 19.859375 -> 20; 15.5 -> 16
        {0.25L, 21, 16},   // 21.140625 -> 21; 16.5 -> 16
        {0.75L, 22, 14},   // 22.421875 -> 22; 17.5 -> 18
    };
    for (const auto& c : cases) {
        EXPECT_EQ(t.XToColumn(c.value), c.column) << static_cast<double>(c.value);
        EXPECT_EQ(t.YToRow(c.value), c.row) << static_cast<double>(c.value);
    }
}

// The origin's column is the old axis column; its row is the curves' row of
// y = 0, not the one a picture h rows high (rather than h - 1) would give.
TEST(ViewTransform, OriginOnTheCurvesRows)
{
    const struct {
        ViewBounds bounds;
        std::int32_t width, height, column, row;
    } cases[] = {
        {{-10, 10, -10, 10}, 804, 585, 402, 292},  // 584 - nearest(292) = 292
        {{-8, 8, -8, 8}, 41, 31, 20, 15},          // 30 - nearest(15) = 15
        {{-8, 8, -8, 8}, 43, 33, 22, 16},          // 43 - 21.5 -> 22; 32 - 16
        {{-8, 0, -8, 8}, 40, 32, 40, 15},          // 31 - nearest(15.5), a tie going to 16
        {{5, 15, 5, 15}, 40, 32, -20, 47},         // 31 - nearest(-15.5) = 31 + 16, below the picture
    };
    for (const auto& c : cases) {
        const ViewTransform t(c.bounds, c.width, c.height);
        EXPECT_EQ(t.OriginColumn(), c.column) << c.width << "x" << c.height;
        EXPECT_EQ(t.OriginRow(), c.row) << c.width << "x" << c.height;
        EXPECT_EQ(t.OriginRow(), t.YToRow(0)) << "one row mapping";
    }
}

TEST(ViewTransform, CheckedMappingsFailAsTheTrappingUnit)
{
    const auto faultOf = [](auto action) -> std::string {
        try {
            action();
        } catch (const ArithmeticFault& fault) {
            return fault.what();
        }
        return "no fault";
    };
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const ViewTransform t({-10, 10, -10, 10}, 40, 32);
    EXPECT_EQ(faultOf([&] { t.XToColumn(nan); }), "Opération flottante incorrecte");
    EXPECT_EQ(faultOf([&] { t.YToRow(1e300L); }), "Opération flottante incorrecte");
    EXPECT_EQ(faultOf([&] { t.XToColumn(1e4932L); }), "Débordement flottant");
    EXPECT_EQ(faultOf([&] { t.YToRow(-1e4932L); }), "Débordement flottant");
    EXPECT_EQ(faultOf([&] { ViewTransform({3, 3, -1, 1}, 40, 32); }), "Division flottante par zéro");
    EXPECT_EQ(faultOf([&] { ViewTransform({-1, 1, 2, 2}, 40, 32); }), "Division flottante par zéro");
    EXPECT_EQ(faultOf([&] { t.XToColumn(10); }), "no fault");
}

TEST(ViewTransform, MouseMappingsNeverThrow)
{
    const ViewTransform t({-10, 10, -10, 10}, 40, 32);
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    EXPECT_FALSE(t.TryWorldToPixel(nan, 0).has_value());
    EXPECT_FALSE(t.TryWorldToPixel(0, 1e300L).has_value());
    EXPECT_FALSE(t.TryPixelToWorld(nan, 3).has_value());
    // Between two centres: the mouse may stand anywhere.
    const auto between = t.TryPixelToWorld(20.5L, 15.5L);
    ASSERT_TRUE(between.has_value());
    EXPECT_EQ(between->x, 0.25L);
    EXPECT_EQ(between->y, 0.0L);  // 15.5 of 31 steps below the top: the middle
    // Far outside the picture is still a point of the plane.
    const auto outside = t.TryPixelToWorld(-400, 3100);
    ASSERT_TRUE(outside.has_value());
    EXPECT_EQ(outside->x, -210.0L);
    EXPECT_EQ(outside->y, -1990.0L);
    EXPECT_EQ(t.TryWorldToPixel(outside->x, outside->y), (PixelPoint{-400, 3100}));
}

TEST(ViewTransform, OneRowPictureMapsEverythingToItsRow)
{
    const ViewTransform t({-10, 10, -10, 10}, 40, 1);
    for (long double y : {-10.0L, 0.0L, 7.5L})
        EXPECT_EQ(t.YToRow(y), 0);
    EXPECT_EQ(t.RowToY(0), -10.0L);
}

TEST(ViewTransform, FromScalesKeepsTheGivenScales)
{
    // Scales derived elsewhere are used as given, not derived again.
    const auto t = ViewTransform::FromScales({0, 10, 0, 10}, 10, 10, 0.5L, 2, 20, 11);
    EXPECT_EQ(t.ColumnToX(3), 1.5L);
    EXPECT_EQ(t.XToColumn(5), 10);
    EXPECT_EQ(t, ViewTransform({0, 10, 0, 10}, 20, 11));
}

} // namespace
