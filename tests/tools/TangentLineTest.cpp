// The tangent's line and its text, without a window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tools/TangentWindow.h"

namespace {

// Checks the two plain functions behind the tangent window. TangentThrough turns a point and a
// second nearby value into a slope and an intercept, and TangentText turns such a line into an
// expression. Each table row is one case, compared with the exact text or within a small
// tolerance.
struct TangentTextCase {
    long double slope;
    long double intercept;
    char separator;
    std::string text;
};

class TangentTexts : public ::testing::TestWithParam<TangentTextCase> {};

TEST_P(TangentTexts, AreExpressionsWithPoints)
{
    const TangentTextCase& c = GetParam();
    EXPECT_EQ(TangentText(TangentLine{c.slope, c.intercept}, c.separator), c.text);
}

// Both separators give a decimal point. The intercept's sign becomes the operator, and a zero
// intercept drops its term and the spaces, but a zero slope is still written.
INSTANTIATE_TEST_SUITE_P(
    Lines, TangentTexts,
    ::testing::Values(TangentTextCase{2.0L, -1.0L, '.', "2.000000 * x - 1.000000"},
                      TangentTextCase{2.0L, -1.0L, ',', "2.000000 * x - 1.000000"},
                      TangentTextCase{2.0L, 0.0L, '.', "2.000000*x"},
                      TangentTextCase{0.5L, 3.25L, ',', "0.500000 * x + 3.250000"},
                      TangentTextCase{-1.5L, 2.0L, '.', "-1.500000 * x + 2.000000"},
                      TangentTextCase{0.0L, 4.0L, '.', "0.000000 * x + 4.000000"},
                      TangentTextCase{1.0L / 3.0L, -2.0L / 3.0L, ',', "0.333333 * x - 0.666667"}));

TEST(TangentThrough, LineThroughThePointWithTheDifferenceSlope)
{
    struct Case {
        long double x0, y0, y1, slope, intercept;
    };
    // y1 - y0 = slope * 1E-10 exactly in these cases, so the results are exact.
    for (const Case& c : {Case{1.0L, 1.0L, 1.0L + 2e-10L, 2.0L, -1.0L},
                         Case{0.0L, 0.0L, 2e-10L, 2.0L, 0.0L},
                         Case{-2.0L, 3.0L, 3.0L, 0.0L, 3.0L}}) {
        // First case: (y1 - y0) / 1E-10 = 2, then 1 - 2 * 1 = -1.
        const TangentLine line = TangentThrough(c.x0, c.y0, c.y1);
        EXPECT_NEAR(double(line.slope), double(c.slope), 1e-9);
        EXPECT_NEAR(double(line.intercept), double(c.intercept), 1e-9);
        EXPECT_NEAR(double(line.slope * c.x0 + line.intercept), double(c.y0), 1e-9);
    }
}

}  // namespace
