// Sampling curves into runs: a break wherever a value is missing or leaves
// the view, the stop asked by the evaluation, the parameter's steps.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "graph/CurveSampler.h"

namespace {

using graph::Evaluation;
using graph::PairEvaluation;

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
        EXPECT_EQ(Columns(curve), c.runs) << c.name;
    }
}

TEST(CurveSampler, FunctionPointsCarryTheirRow)
{
    const graph::ViewTransform t({0, 10, -1, 1}, 10, 21);
    graph::SampledCurve curve;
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
        graph::SampleParametric(
            t, c.range,
            [&seen](long double t) {
                seen.push_back(t);
                return PairEvaluation{true, t, t, false};
            },
            curve);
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
    ASSERT_EQ(curve.runs.size(), 2u);
    EXPECT_EQ(curve.runs[0].size(), 2u);
    EXPECT_EQ(curve.runs[1].size(), 2u);
    EXPECT_EQ(curve.runs[1][1].column, t.XToColumn(8));
    EXPECT_EQ(curve.runs[1][1].row, t.YToRow(0));
}

} // namespace
