// The sign-change search on plain C++ differences, without a window.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "analysis/SignChangeSearch.h"

namespace {

using Function = std::function<long double(long double)>;

Sampler Of(Function f)
{
    return [f](long double x) -> std::optional<long double> { return f(x); };
}

struct CrossingCase {
    std::string name;
    Function difference;
    long double low;
    long double high;
    long double crossing;  // the zero the search must bracket
};

class SearchFindsCrossing : public ::testing::TestWithParam<CrossingCase> {};

// A change of sign is bracketed by [candidate - step, candidate], both ends
// within the finest step of the true zero, and the window's bracket narrowed
// to exactly that.
TEST_P(SearchFindsCrossing, BracketsTheLeftmostZero)
{
    const CrossingCase& c = GetParam();
    // Copies, because the search narrows both ends in place and the case is const.
    long double low = c.low;
    long double high = c.high;
    const SignChangeSearchResult result = SearchSignChange(low, high, Of(c.difference));
    ASSERT_TRUE(result.end == SearchEnd::Changed || result.end == SearchEnd::Exact);
    // A sample may land right on the zero, as can happen at 1.0 in LineAgainstLine with samples a
    // tenth apart. There is then no bracket to check, only the value at the candidate.
    if (result.end == SearchEnd::Exact) {
        EXPECT_EQ(c.difference(result.candidate), 0.0L);
        return;
    }
    EXPECT_LT(result.step, kSearchFinestStep);
    EXPECT_EQ(high, result.candidate);
    EXPECT_EQ(low, result.candidate - result.step);
    EXPECT_LE(result.candidate - result.step, c.crossing + 1e-15L);
    EXPECT_GE(result.candidate, c.crossing - 1e-15L);
    EXPECT_NEAR(double(result.candidate), double(c.crossing), 2e-11);
}

INSTANTIATE_TEST_SUITE_P(
    Crossings, SearchFindsCrossing,
    ::testing::Values(
        CrossingCase{"SquareMinusTwo", [](long double x) { return x * x - 2.0L; }, 0.0L, 2.0L,
                     std::sqrt(2.0L)},
        CrossingCase{"LineAgainstLine", [](long double x) { return x - (2.0L - x); }, 0.0L, 3.0L, 1.0L},
        CrossingCase{"NegativeCrossing", [](long double x) { return x - (-2.0L - x); }, -3.0L, 0.0L,
                     -1.0L},
        CrossingCase{"LeftmostOfThree", [](long double x) { return x * x * x - 4.0L * x; }, -3.0L,
                     3.0L, -2.0L},
        CrossingCase{"LeftmostOfThreeUnitCubic", [](long double x) { return x * x * x - x; }, -2.0L,
                     2.0L, -1.0L},
        CrossingCase{"FallingCurve", [](long double x) { return std::cos(x); }, 0.0L, 6.0L,
                     std::acos(0.0L)},
        CrossingCase{"NotAWholeInterval", [](long double x) { return x - 0.123456789L; }, 0.05L,
                     0.25L, 0.123456789L}),
    [](const auto& info) { return info.param.name; });

TEST(SearchSignChange, AZeroMetExactlyEndsTheSearchAtIt)
{
    // 0.1 added five times to -0.1 + 0.1 lands on 0.5 exactly in extended precision.
    long double low = 0.0L, high = 1.0L;
    const SignChangeSearchResult result =
        SearchSignChange(low, high, Of([](long double x) { return 0.5L - x; }));
    EXPECT_EQ(result.end, SearchEnd::Exact);
    EXPECT_EQ(result.candidate, 0.5L);
    EXPECT_EQ(result.levels, 1);
}

TEST(SearchSignChange, AZeroAfterNegativeSamplesIsReportedToo)
{
    // |x - 0.5| never changes sign: only the exact zero can find it.
    long double low = 0.0L, high = 1.0L;
    const SignChangeSearchResult result =
        SearchSignChange(low, high, Of([](long double x) { return std::fabs(x - 0.5L); }));
    EXPECT_EQ(result.end, SearchEnd::Exact);
    EXPECT_EQ(result.candidate, 0.5L);
}

TEST(SearchSignChange, EqualEndsSampleTheOnePoint)
{
    long double low = 1.0L, high = 1.0L;
    const SignChangeSearchResult zero =
        SearchSignChange(low, high, Of([](long double x) { return x - 1.0L; }));
    EXPECT_EQ(zero.end, SearchEnd::Exact);
    EXPECT_EQ(zero.candidate, 1.0L);
    EXPECT_EQ(zero.samples, 1);

    // Set again, since the search takes both ends by reference and may have moved them.
    low = high = 1.0L;
    // The one value is 1, and with no second sample there is no sign to compare it with: the
    // interval is valid, but holds no change.
    EXPECT_EQ(SearchSignChange(low, high, Of([](long double x) { return x; })).end,
              SearchEnd::NoChange);
}

TEST(SearchSignChange, ACurveThatKeepsChangingRunsElevenLevels)
{
    long double low = 0.0L, high = 2.0L;
    const SignChangeSearchResult result =
        SearchSignChange(low, high, Of([](long double x) { return x * x - 2.0L; }));
    EXPECT_EQ(result.end, SearchEnd::Changed);
    // The first step is 0.1 and each further level cuts it to a tenth, so the eleventh step is 0.1
    // * 10^-10 = 1E-11, between the two limits below.
    EXPECT_EQ(result.levels, 11);
    EXPECT_GT(result.step, 1e-12L);
    EXPECT_LT(result.step, 1e-10L);
    // The first level takes about ten samples a unit; the ten others about ten each.
    EXPECT_LT(result.samples, 20 + 10 * 11 + 11);
}

TEST(SearchSignChange, NoCrossingStopsAfterTheFirstLevel)
{
    long double low = 0.0L, high = 5.0L;
    const SignChangeSearchResult result =
        SearchSignChange(low, high, Of([](long double x) { return x * x + 1.0L; }));
    EXPECT_EQ(result.end, SearchEnd::NoChange);
    EXPECT_EQ(result.levels, 1);
    // 0, 0.1, ..., up to the first sample not below 5: about 51 samples.
    EXPECT_GE(result.samples, 50);
    // Summing 0.1 may leave the sample meant for 5 just below it, which costs one more at about
    // 5.1: 51 samples or 52.
    EXPECT_LE(result.samples, 52);
}

TEST(SearchSignChange, ReversedEndsAreRefusedWithoutSampling)
{
    long double low = 2.0L, high = 1.0L;
    int calls = 0;
    const SignChangeSearchResult result = SearchSignChange(low, high, [&calls](long double) {
        ++calls;
        return std::optional<long double>(1.0L);
    });
    EXPECT_EQ(result.end, SearchEnd::BadInterval);
    EXPECT_EQ(calls, 0);
}

TEST(SearchSignChange, AFailedSampleEndsTheSearchAtOnce)
{
    long double low = 0.0L, high = 5.0L;
    long double lastX = 0.0L;
    const SignChangeSearchResult result = SearchSignChange(low, high, [&lastX](long double x) {
        // Stored before the failure is decided, so lastX ends as the x that failed.
        lastX = x;
        // The limit lies halfway between the samples 1.0 and 1.1, so rounding in the summed x
        // cannot change which one fails. A search that carried on would leave lastX past 1.1.
        return x > 1.05L ? std::nullopt : std::optional<long double>(1.0L);
    });
    EXPECT_EQ(result.end, SearchEnd::Failed);
    EXPECT_NEAR(double(lastX), 1.1, 1e-12);
}

struct BoundCase {
    std::string name;
    long double low;
    long double high;
    std::int64_t maxSamples;
    SearchEnd expected;
};

class SearchEndsOnItsBounds : public ::testing::TestWithParam<BoundCase> {};

TEST_P(SearchEndsOnItsBounds, StopsAndSaysWhy)
{
    const BoundCase& c = GetParam();
    long double low = c.low, high = c.high;
    // A constant 1 has neither a zero nor a change of sign, so only a bound or the end of the
    // interval can stop the search.
    const SignChangeSearchResult result =
        SearchSignChange(low, high, Of([](long double) { return 1.0L; }), c.maxSamples);
    EXPECT_EQ(result.end, c.expected);
    EXPECT_LE(result.samples, c.maxSamples);
}

// A width of 2000 at ten samples a unit would take about 20000 samples, far above the cap of 500.
// Around 1e30 neighbouring long doubles lie some 7E10 apart, and around -2e25 some 2E6, so adding
// a step of 0.1 rounds back to the same x and the search would never reach high.
INSTANTIATE_TEST_SUITE_P(
    Bounds, SearchEndsOnItsBounds,
    ::testing::Values(
        BoundCase{"WideIntervalHitsTheSampleCap", -1000.0L, 1000.0L, 500, SearchEnd::SampleLimit},
        BoundCase{"HugeEndsNoLongerMoveX", 1e30L, 2e30L, kMaxSearchSamples, SearchEnd::XStuck},
        BoundCase{"NegativeHugeEnds", -2e25L, -1e25L, kMaxSearchSamples, SearchEnd::XStuck}),
    [](const auto& info) { return info.param.name; });

TEST(SearchSignChange, ABracketTooFineForItsNumbersKeepsTheLastAnswer)
{
    // Near 1E9 one unit in the last place is about 1E-10: the finest levels
    // cannot move x, and the bracket found before them is the answer.
    const long double zero = 1e9L + 0.25L;
    long double low = 1e9L, high = 1e9L + 1.0L;
    const SignChangeSearchResult result =
        SearchSignChange(low, high, Of([zero](long double x) { return x - zero; }));
    if (result.end == SearchEnd::Exact) {
        EXPECT_EQ(result.candidate, zero);
        return;
    }
    ASSERT_EQ(result.end, SearchEnd::Changed);
    EXPECT_LE(result.candidate - result.step, zero);
    EXPECT_GE(result.candidate, zero);
    // Neighbouring numbers here are 2^-34, about 5.8E-11, apart. The step of an eleventh level,
    // 1E-11, is less than half of that, so x + step would be x again. The search has to stop at an
    // earlier level and still report Changed with the last bracket, not XStuck.
    EXPECT_LT(result.levels, 11);
}

}  // namespace

namespace {

struct PoleCase {
    std::string name;
    Function difference;
    long double low;
    long double high;
    SearchEnd end;
    long double crossing;  // when a root lies beyond the poles
};

class SearchPassesOverPoles : public ::testing::TestWithParam<PoleCase> {};

// |difference| grows without bound as the bracket narrows around a pole, and
// shrinks around a root; only a root ends the search.
TEST_P(SearchPassesOverPoles, FindsOnlyRoots)
{
    const PoleCase& c = GetParam();
    long double low = c.low;
    long double high = c.high;
    const Sampler sampler = [&c](long double x) -> std::optional<long double> {
        const long double value = c.difference(x);
        // Dividing by exactly 0 gives infinity in C++. Passed on as a value, it would carry a sign
        // that could be taken for a change, so it becomes a failed sample instead.
        if (!std::isfinite(value))
            return std::nullopt;
        return value;
    };
    const SignChangeSearchResult result = SearchSignChange(low, high, sampler);
    ASSERT_EQ(result.end, c.end);
    if (c.end == SearchEnd::Changed) {
        EXPECT_NEAR(double(result.candidate), double(c.crossing), 2e-10);
    }
}

// The tangent changes sign at its pole pi/2 and again at its root pi, so from 1 to 4 the search
// has to go on after dropping the first bracket. SteepRootIsKept shows that size alone does not
// mark a pole: 1E-11 from the root the value is still 1E4, but it has shrunk from 1E14 at a
// distance of 0.1. The cube root has an infinite slope at its root, yet its values shrink too,
// from about 0.46 to 2E-4 over the same distances.
INSTANTIATE_TEST_SUITE_P(
    Poles, SearchPassesOverPoles,
    ::testing::Values(
        PoleCase{"Tangent", [](long double x) { return std::tan(x); }, 1.0L, 2.0L, SearchEnd::NoChange, 0},
        PoleCase{"Reciprocal", [](long double x) { return 1.0L / x; }, -1.0L, 1.0L, SearchEnd::NoChange, 0},
        PoleCase{"DoublePoleOfOddSign", [](long double x) { return 1.0L / ((x - 0.25L) * (x - 0.25L) * (x - 0.25L)); },
                 0.0L, 1.0L, SearchEnd::NoChange, 0},
        PoleCase{"TangentPoleThenRoot", [](long double x) { return std::tan(x); }, 1.0L, 4.0L,
                 SearchEnd::Changed, 3.14159265358979323846L},
        PoleCase{"TwoPolesThenRoot", [](long double x) { return 1.0L / (x - 0.33L) / (x - 0.66L) * (x - 0.9123L); },
                 0.0L, 1.0L, SearchEnd::Changed, 0.9123L},
        PoleCase{"SteepRootIsKept", [](long double x) { return 1e15L * (x - 1.23456L); }, 0.0L, 2.0L,
                 SearchEnd::Changed, 1.23456L},
        PoleCase{"CubeRootIsKept", [](long double x) { return std::cbrt(x - 0.4321L); }, 0.0L, 1.0L,
                 SearchEnd::Changed, 0.4321L}),
    [](const auto& info) { return info.param.name; });

}  // namespace
