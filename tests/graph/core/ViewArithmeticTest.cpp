// The arithmetic of the commands that change the view.
#include <gtest/gtest.h>

#include "engine/ArithmeticFault.h"
#include "graph/ViewArithmetic.h"

namespace {

using graph::ViewBounds;

TEST(ViewArithmetic, ZoomAboutTheOriginScalesEachBound)
{
    // Uneven bounds and different factors for x and y show up a mixed-up bound or axis. With true
    // the bounds are divided (-10 / 2 = -5, 8 / 4 = 2), with false multiplied (20 * 2 = 40, -4 * 4
    // = -16).
    const ViewBounds view{-10, 20, -4, 8};
    EXPECT_EQ(graph::ZoomAboutOrigin(view, 2, 4, true), (ViewBounds{-5, 10, -1, 2}));
    EXPECT_EQ(graph::ZoomAboutOrigin(view, 2, 4, false), (ViewBounds{-20, 40, -16, 32}));
    EXPECT_THROW(graph::ZoomAboutOrigin({-1e4932L, 1, -1, 1}, 10, 1, false), ArithmeticFault);
}

TEST(ViewArithmetic, ZoomAboutAPointKeepsItsPlace)
{
    const ViewBounds view{-10, 10, -10, 10};
    const struct {
        long double x, y, factor;
        ViewBounds expected;
    } cases[] = {
        {0, 0, 2, {-5, 5, -5, 5}},
        {10, -10, 2, {0, 10, -10, 0}},
        {2, 4, 0.5L, {-22, 18, -24, 16}},
    };
    // Each bound's distance to the point is divided by the factor. In the last case, xMin is 2 -
    // 12 / 0.5 = -22 and yMax is 4 + 6 / 0.5 = 16.
    for (const auto& c : cases) {
        const auto zoomed = graph::ZoomAbout(view, c.x, c.y, c.factor);
        ASSERT_TRUE(zoomed.has_value());
        EXPECT_EQ(*zoomed, c.expected) << static_cast<double>(c.factor);
    }
    EXPECT_FALSE(graph::ZoomAbout(view, 0, 0, 0).has_value());
    EXPECT_FALSE(graph::ZoomAbout(view, 0, 0, 1e-4940L).has_value()) << "bounds leave the range";
    // 5 / 1e4930 vanishes beside 5, so both bounds would round to the point itself.
    EXPECT_FALSE(graph::ZoomAbout(view, 5, 5, 1e4930L).has_value()) << "bounds meet";
}

TEST(ViewArithmetic, TranslatedMovesBothBounds)
{
    EXPECT_EQ(graph::Translated({-10, 10, -10, 10}, 2.5L, -1), (ViewBounds{-7.5L, 12.5L, -11, 9}));
    // Beside 1e10 a long double cannot hold 1e-30, so both x bounds would become 1e10.
    EXPECT_FALSE(graph::Translated({0, 1e-30L, 0, 1}, 1e10L, 0).has_value()) << "width lost";
}

TEST(ViewArithmetic, PixelRectangleGivesTheViewItCovers)
{
    // 20 columns and 21 rows over -10..10: a unit per pixel.
    const graph::ViewTransform t({-10, 10, -10, 10}, 20, 21);
    // The corners run from right to left, yet the bounds come back in order: columns 15 and 5 give
    // x = 5 and -5, rows 2 and 12 give y = 8 and -2.
    const auto framed = graph::BoundsOfPixels(t, 15, 2, 5, 12);
    ASSERT_TRUE(framed.has_value());
    EXPECT_EQ(*framed, (ViewBounds{-5, 5, -2, 8}));
    EXPECT_FALSE(graph::BoundsOfPixels(t, 5, 2, 5, 12).has_value()) << "no width";
    EXPECT_FALSE(graph::BoundsOfPixels(t, 5, 2, 9, 2).has_value()) << "no height";
}

TEST(ViewArithmetic, StandardAndTrigonometricWindows)
{
    EXPECT_EQ(graph::StandardView().bounds, (ViewBounds{-10, 10, -10, 10}));
    EXPECT_EQ(graph::StandardView().xGraduation, 1.0);
    EXPECT_EQ(graph::TrigonometricView(1).bounds, (ViewBounds{-180, 180, -2, 2}));
    EXPECT_EQ(graph::TrigonometricView(2).xGraduation, 50.0);
    EXPECT_EQ(graph::TrigonometricView(0).yGraduation, 1.047197551196597746154214461093167628);
    // A selector of 7 falls back to the bounds of 0.
    EXPECT_EQ(graph::TrigonometricView(7).bounds, graph::TrigonometricView(0).bounds);
}

} // namespace
