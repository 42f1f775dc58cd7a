// Sampling curves into runs: a break wherever a value is missing or leaves
// the view, the stop asked by the evaluation, the parameter's steps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/ArithmeticFault.h"
#include "graph/CurveSampler.h"

namespace {

using graph::Evaluation;
using graph::PairEvaluation;

// Reduces a curve to its column numbers, one inner vector for each run, so a single comparison
// checks both which columns were kept and where the breaks fall. A run without points would show
// up as an empty inner vector, so an empty expected list means no run at all.
std::vector<std::vector<std::int32_t>> Columns(const graph::SampledCurve& curve)
{
    std::vector<std::vector<std::int32_t>> columns;
    for (const auto& run : curve.runs) {
        columns.emplace_back();
        for (const auto& point : run)
            columns.back().push_back(point.column);
    }
    return columns;
}

TEST(CurveSampler, FunctionBreaksWhereValuesAreMissingOrOutside)
{
    // 10 columns over 0..10: x = column.
    const graph::ViewTransform t({0, 10, -1, 1}, 10, 21);
    // The lambdas capture nothing, which lets them convert to the plain function pointer f.
    // Sampling starts at column 1, not 0, so a full run is 1 to 10. Testing x with == is sound
    // because the range equals the width and each x is a whole number.
    const struct {
        const char* name;
        Evaluation (*f)(long double);
        std::vector<std::vector<std::int32_t>> runs;
    } cases[] = {
        {"all inside", [](long double) { return Evaluation{true, 0.5L, false}; },
         {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}},
        {"no value at 4 and 5",
         [](long double x) { return Evaluation{x != 4 && x != 5, 0, false}; },
         {{1, 2, 3}, {6, 7, 8, 9, 10}}},
        // The bounds themselves are outside: strictly between YMin and YMax.
        {"on the bounds", [](long double x) { return Evaluation{true, x == 3 ? 1.0L : x == 7 ? -1.0L : 0.0L, false}; },
         {{1, 2}, {4, 5, 6}, {8, 9, 10}}},
        {"stop after 6", [](long double x) { return Evaluation{true, 0, x == 6}; }, {{1, 2, 3, 4, 5, 6}}},
        {"nothing", [](long double) { return Evaluation{false, 0, false}; }, {}},
    };
    for (const auto& c : cases) {
        graph::SampledCurve curve;
        graph::SampleFunction(t, c.f, curve);
        // A point that asks for the stop is still kept: the flag comes with x = 6, and the run
        // ends with 6, not 5.
        EXPECT_EQ(Columns(curve), c.runs) << c.name;
    }
}

TEST(CurveSampler, FunctionPointsCarryTheirRow)
{
    const graph::ViewTransform t({0, 10, -1, 1}, 10, 21);
    graph::SampledCurve curve;
    // Over columns 1 to 10 the value goes from -0.4 to 0.5, well within -1 to 1, so nothing breaks
    // the single run.
    graph::SampleFunction(t, [](long double x) { return Evaluation{true, (x - 5) / 10, false}; }, curve);
    ASSERT_EQ(curve.runs.size(), 1u);
    for (const auto& point : curve.runs[0]) {
        EXPECT_EQ(point.x, point.column);
        EXPECT_EQ(point.row, t.YToRow(point.y));
    }
}

TEST(CurveSampler, KeepsWhatWasSampledBeforeAFault)
{
    const graph::ViewTransform t({0, 10, -1, 1}, 10, 21);
    graph::SampledCurve curve;
    // The exception must leave SampleFunction, and the caller's curve must already hold the
    // earlier points by then. Collecting them in a local and handing them over at the end would
    // lose 1, 2 and 3.
    EXPECT_THROW(graph::SampleFunction(
                     t,
                     [](long double x) {
                         if (x == 4)
                             throw std::runtime_error("fault");
                         return Evaluation{true, 0, false};
                     },
                     curve),
                 std::runtime_error);
    EXPECT_EQ(Columns(curve), (std::vector<std::vector<std::int32_t>>{{1, 2, 3}}));
}

TEST(CurveSampler, EveryColumnIsEvaluatedAtItsOwnXWhateverViewCameBefore)
{
    // The x of the columns are kept from one sampling to the next: views that
    // differ in any of what a column's x depends on, taken in turn and back,
    // must each see their own. -0 and 0 are different left bounds.
    const graph::ViewTransform views[] = {
        graph::ViewTransform({0, 10, -1, 1}, 10, 21),
        graph::ViewTransform({0, 10, -1, 1}, 20, 21),
        graph::ViewTransform({-0.0L, 10, -1, 1}, 10, 21),
        graph::ViewTransform({1, 11, -1, 1}, 10, 21),
        graph::ViewTransform({0, 7, -1, 1}, 10, 21),
        graph::ViewTransform({0, 10, -1, 1}, 10, 21),
    };
    // The last view equals the first, so the second pass opens on a view identical to the one just
    // sampled, while the other steps change something.
    for (int pass = 0; pass < 2; ++pass)
        for (const graph::ViewTransform& t : views) {
            std::vector<std::int32_t> columns;
            graph::SampledCurve curve;
            bool sameX = true;
            std::int32_t column = 0;
            graph::SampleFunction(
                t,
                [&](long double x) {
                    // Counted before use, since the first call is for column 1.
                    ++column;
                    const long double expected = t.ColumnToX(column);
                    // The ten bytes are the value of an x87 extended number; the rest of a long
                    // double is padding that may differ between equal values. Comparing bytes also
                    // tells -0 from 0, which == would not.
                    sameX = sameX && std::memcmp(&x, &expected, 10) == 0;
                    return Evaluation{true, 0, false};
                },
                curve);
            // One call for each column, up to and including the last: 10 or 20 according to the
            // view.
            EXPECT_EQ(column, t.Width());
            EXPECT_TRUE(sameX) << "view from " << static_cast<double>(t.Bounds().xMin) << " on "
                               << t.Width() << " columns";
        }
}

TEST(CurveSampler, AnEvaluationThatSamplesAnotherViewLeavesTheColumnsOfItsOwn)
{
    // As when an evaluation's message box lets a redraw for a resized window
    // run: the outer sampling goes on over its own columns afterwards.
    const graph::ViewTransform outer({0, 10, -1, 1}, 10, 21);
    // Both wider and elsewhere: if the two samplings shared their columns, the outer one would go
    // on at column 4 with 104 instead of 4.
    const graph::ViewTransform inner({100, 300, -1, 1}, 200, 21);
    std::vector<long double> seen;
    graph::SampledCurve curve;
    graph::SampleFunction(
        outer,
        [&](long double x) {
            seen.push_back(x);
            // Halfway through, so that columns remain to be read after the inner sampling has
            // finished.
            if (x == 3) {
                graph::SampledCurve other;
                graph::SampleFunction(inner, [](long double) { return Evaluation{true, 0, false}; }, other);
            }
            return Evaluation{true, 0, false};
        },
        curve);
    EXPECT_EQ(seen, (std::vector<long double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    ASSERT_EQ(curve.runs.size(), 1u);
    EXPECT_EQ(curve.runs[0].back().x, 10);
}

TEST(CurveSampler, ValueReadWhereTheEvaluationLeftIt)
{
    const graph::ViewTransform t({0, 10, -1, 1}, 10, 21);
    // Declared outside the lambda because the evaluation returns its address, which must still be
    // valid once the call is over.
    long double result = 0;
    graph::SampledCurve curve;
    graph::SampleFunction(
        t,
        [&result](const long double& x) {
            result = (x - 5) / 10;
            // At x = 3 the value, -0.2, is inside the view and the pointer is valid; the flag
            // alone makes the break.
            return graph::EvaluationIn{x != 3, &result, false};
        },
        curve);
    ASSERT_EQ(Columns(curve), (std::vector<std::vector<std::int32_t>>{{1, 2}, {4, 5, 6, 7, 8, 9, 10}}));
    for (const auto& run : curve.runs)
        for (const auto& point : run) {
            // Each value has to be read before the next call overwrites result. Read after the
            // last call, every y would be 0.5, the value at x = 10.
            EXPECT_EQ(point.y, (point.x - 5) / 10);
            EXPECT_EQ(point.row, t.YToRow(point.y));
        }
}

TEST(CurveSampler, AColumnWhoseXOverflowsFaultsAfterTheColumnsBeforeIt)
{
    // x = column * 1E4931: column 12 passes the largest long double.
    const graph::ViewTransform t = graph::ViewTransform::FromScales(
        {0, 1E4932L, -1, 1}, 1E4932L, 2, 1E4931L, 1E-4931L, 20, 21);
    std::vector<long double> seen;
    graph::SampledCurve curve;
    EXPECT_THROW(graph::SampleFunction(
                     t,
                     [&seen](long double x) {
                         seen.push_back(x);
                         return Evaluation{true, 0, false};
                     },
                     curve),
                 ArithmeticFault);
    // Column 11 gives 1.1E4932, which still fits; the fault arises while computing the x of column
    // 12, so the evaluation is never called for it.
    ASSERT_EQ(seen.size(), 11u);
    EXPECT_EQ(seen.back(), 11 * 1E4931L);
    EXPECT_EQ(Columns(curve).size(), 1u);
    // The eleven points sampled before the fault stay in the curve, in one run.
    EXPECT_EQ(Columns(curve)[0].size(), 11u);
}

TEST(CurveSampler, ParametricSteps)
{
    const graph::ViewTransform t({-10, 10, -10, 10}, 20, 21);
    const struct {
        const char* name;
        graph::ParameterRange range;
        std::vector<long double> ts;
    } cases[] = {
        {"to the end and one past", {0, 1, 0.25L, 1000}, {0, 0.25L, 0.5L, 0.75L, 1}},
        {"end between steps", {0, 0.6L, 0.25L, 1000}, {0, 0.25L, 0.5L, 0.75L}},
        {"empty range", {2, 1, 0.25L, 1000}, {2}},
        {"step that does not move", {0, 1, 0, 1000}, {0}},
        {"backward step", {0, 1, -1, 1000}, {0}},
        {"at most maxPoints", {0, 1e9L, 1, 3}, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        std::vector<long double> seen;
        graph::SampledCurve curve;
        // The lambda's t is the parameter and hides the view of the same name.
        graph::SampleParametric(
            t, c.range,
            [&seen](long double t) {
                seen.push_back(t);
                return PairEvaluation{true, t, t, false};
            },
            curve);
        // The start is evaluated even when it lies past the end, as 2 does with an end of 1.
        // Stepping goes on until t reaches or passes the end: 0.75 is evaluated for an end of 0.6.
        // A step of 0 or -1 gives the start alone, and a maxPoints of 3 cuts the long range after
        // 0, 1, 2. The steps are exact in binary, so == is reliable.
        EXPECT_EQ(seen, c.ts) << c.name;
    }
}

TEST(CurveSampler, ParametricKeepsPointsInsideBothWays)
{
    const graph::ViewTransform t({-10, 10, -10, 10}, 20, 21);
    graph::SampledCurve curve;
    // x = 4t - 12, y = 0: x at -12 -8 -4 0 4 8 12 -> inside for -8..8;
    // the x(t) fails at t = 3 (x = 0) and the last one asks to stop.
    graph::SampleParametric(
        t, {0, 100, 1, 1000},
        [](long double t) { return PairEvaluation{t != 3, 4 * t - 12, 0, t == 6}; }, curve);
    // t = 0 (x = -12) is outside and must not leave an empty run in front. Then t = 1 and 2 make
    // the first run, t = 3 breaks it, and t = 4 and 5 make the second.
    ASSERT_EQ(curve.runs.size(), 2u);
    EXPECT_EQ(curve.runs[0].size(), 2u);
    EXPECT_EQ(curve.runs[1].size(), 2u);
    // This is the point of t = 5, where x = 4 * 5 - 12 = 8; its stored pixel must agree with the
    // view's own mapping.
    EXPECT_EQ(curve.runs[1][1].column, t.XToColumn(8));
    EXPECT_EQ(curve.runs[1][1].row, t.YToRow(0));
}

} // namespace
