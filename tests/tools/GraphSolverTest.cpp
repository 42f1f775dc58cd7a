// The graphical solver's numeric hearts on real expressions through the engine,
// one table per tool: the answers a student can check by hand, and the
// refusals (a pole, a point outside the domain, a syntax error).
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tools/GraphSolver.h"

namespace {

// The L suffix matters: without it the literal would be rounded to double, and the roots expected
// to within 1e-17 would already be wrong by more than that.
const long double kPi = 3.14159265358979323846264338327950288L;
// The view at start-up, 800 columns wide.
constexpr long double kStartUnitsPerPixel = 20.0L / 800.0L;

// The ends go to PlanInterval as the table gives them, so reversed or equal ends reach the code
// that has to handle them. One column is 0.025 units wide, which makes [-100 ; 100] 8000 columns.
SolverInterval Interval(long double a, long double b)
{
    return PlanInterval(a, b, kStartUnitsPerPixel);
}

// --- Calcul de X -------------------------------------------------------------

struct SolutionsCase {
    const char* name;
    const char* expression;
    long double y;
    long double a;
    long double b;
    // Checked before the solutions: the refusals and NoSolution both come with an empty list, so
    // only this value tells them apart.
    SolverEnd end;
    std::vector<long double> expected;  // every solution, increasing
    long double tolerance;              // on each x
    // Left at 0, angles are in radians, which is why the SIN and TAN rows without a unit expect
    // multiples of pi.
    std::uint16_t angles = 0;           // 1: degrees, 2: grades
};

// GoogleTest finds this overload through the namespace of the case type and prints the name when a
// test fails, instead of the bytes of the struct.
void PrintTo(const SolutionsCase& c, std::ostream* os)
{
    *os << c.name;
}

// Two suites share this fixture and its single test body: the general table, and the rows about
// poles and jumps.
class SolveForXCases : public ::testing::TestWithParam<SolutionsCase> {};

TEST_P(SolveForXCases, FindsEverySolutionOnce)
{
    const SolutionsCase& c = GetParam();
    const SolverCurve curve(c.expression, c.angles);
    const SolutionsResult result = SolveForX(curve, c.y, Interval(c.a, c.b));
    ASSERT_EQ(result.end, c.end);
    // The exact count catches a root reported twice, for instance from the two sides of a sample,
    // as well as one that is missed. It has to stop the test, since the loop indexes the solutions
    // by the expected count.
    ASSERT_EQ(result.solutions.size(), c.expected.size());
    for (std::size_t k = 0; k < c.expected.size(); ++k) {
        // Both sides are rounded to double here, so 1e-17 near pi / 6 really asks for the same
        // double. The finer check is the next one, in long double; its floor of four epsilons
        // allows for the rounding of the expected value itself, even when the reported error is 0.
        EXPECT_NEAR(double(result.solutions[k].x), double(c.expected[k]), double(c.tolerance)) << k;
        // The error it reports covers the distance to the true solution.
        EXPECT_LE(std::fabs(result.solutions[k].x - c.expected[k]),
                  std::max(result.solutions[k].xError, 4 * LDBL_EPSILON * std::fabs(c.expected[k])))
            << k;
        // The point carries the y that was asked for, bit for bit, not f evaluated at the x found.
        EXPECT_EQ(result.solutions[k].y, c.y);
    }
}

// Zero is the middle of [-10 ; 10] but not of [-10 ; 10.3], so the same root must be found from
// differently placed samples. X*X touches 0 without changing sign, while 1/X changes sign without
// a root: a sign change is neither necessary nor sufficient. The double root at 2 gets 1e-8
// because rounding of about 4E-19 in terms near 4 hides a distance of its square root, some 7E-10.
INSTANTIATE_TEST_SUITE_P(
    Table, SolveForXCases,
    ::testing::Values(
        SolutionsCase{"SineOneHalf", "SIN(X)", 0.5L, 0.0L, 10.0L, SolverEnd::Found,
                      {kPi / 6, 5 * kPi / 6, kPi / 6 + 2 * kPi, 5 * kPi / 6 + 2 * kPi}, 1e-17L},
        SolutionsCase{"TouchingAtZeroSampled", "X*X", 0.0L, -10.0L, 10.0L, SolverEnd::Found, {0.0L}, 0.0L},
        SolutionsCase{"TouchingAtZeroBetweenSamples", "X*X", 0.0L, -10.0L, 10.3L, SolverEnd::Found, {0.0L}, 0.0L},
        SolutionsCase{"TouchingAwayFromZero", "X*X-4*X+4", 0.0L, -9.7L, 10.0L, SolverEnd::Found, {2.0L}, 1e-8L},
        SolutionsCase{"NearMissIsNoSolution", "X*X+1E-6", 0.0L, -9.7L, 10.0L, SolverEnd::NoSolution, {}, 0.0L},
        SolutionsCase{"PoleSampled", "1/X", 0.0L, -1.0L, 1.0L, SolverEnd::NoSolution, {}, 0.0L},
        SolutionsCase{"PoleBetweenSamples", "1/X", 0.0L, -1.0L, 2.3L, SolverEnd::NoSolution, {}, 0.0L},
        SolutionsCase{"TangentPoleIsNoRoot", "TAN(X)", 0.0L, 1.0L, 2.0L, SolverEnd::NoSolution, {}, 0.0L},
        SolutionsCase{"TangentRootBesidePole", "TAN(X)", 0.0L, 1.0L, 4.0L, SolverEnd::Found, {kPi}, 1e-17L},
        SolutionsCase{"ReversedEnds", "X*X", 2.0L, 3.0L, -3.0L, SolverEnd::Found,
                      {-std::sqrt(2.0L), std::sqrt(2.0L)}, 1e-18L},
        SolutionsCase{"EqualEndsOnTheCurve", "X", 2.0L, 2.0L, 2.0L, SolverEnd::Found, {2.0L}, 0.0L},
        SolutionsCase{"EqualEndsOffTheCurve", "X", 3.0L, 2.0L, 2.0L, SolverEnd::NoSolution, {}, 0.0L},
        SolutionsCase{"UndefinedEverywhere", "LN(X)", 0.0L, -3.0L, -1.0L, SolverEnd::Undefined, {}, 0.0L},
        SolutionsCase{"RootAtTheEdgeOfTheDomain", "SQRT(X)", 1.0L, -3.0L, 4.0L, SolverEnd::Found, {1.0L}, 1e-18L},
        SolutionsCase{"SyntaxError", "X*", 0.0L, -1.0L, 1.0L, SolverEnd::SyntaxError, {}, 0.0L}),
    [](const auto& info) { return std::string(info.param.name); });

// On [0 ; 360] at 800 columns for 20 units, 90 and 270 degrees (100 and 300
// grades) are samples, where TAN is a finite 1E19 or so instead of a pole; the
// neighbouring extended values around them are just as far from 0, so they
// are no solutions. The crossings the same samples and bisection find where f
// is continuous stay, steep, flat or on a sample.
INSTANTIATE_TEST_SUITE_P(
    PolesAndJumps, SolveForXCases,
    ::testing::Values(
        SolutionsCase{"TangentPolesOnSamplesDegrees", "TAN(X)", 0.0L, 0.0L, 360.0L, SolverEnd::Found,
                      {0.0L, 180.0L, 360.0L}, 1e-15L, 1},
        SolutionsCase{"TangentPolesOnSamplesGrades", "TAN(X)", 0.0L, 0.0L, 400.0L, SolverEnd::Found,
                      {0.0L, 200.0L, 400.0L}, 1e-15L, 2},
        SolutionsCase{"SecantPolesOnSamplesDegrees", "1/COS(X)", 0.0L, 0.0L, 360.0L, SolverEnd::NoSolution,
                      {}, 0.0L, 1},
        SolutionsCase{"RoundJumpsOverTheValue", "ROUND(X)", 2.5L, 0.0L, 5.0L, SolverEnd::NoSolution, {}, 0.0L},
        SolutionsCase{"TruncJumpsOverTheValue", "TRUNC(X)", 1.5L, 0.0L, 5.0L, SolverEnd::NoSolution, {}, 0.0L},
        SolutionsCase{"FractionalPartFallsBackAtEachWholeNumber", "X-TRUNC(X)", 0.5L, 0.0L, 3.0L, SolverEnd::Found,
                      {0.5L, 1.5L, 2.5L}, 0.0L},
        SolutionsCase{"TangentOneDegrees", "TAN(X)", 1.0L, 0.0L, 360.0L, SolverEnd::Found, {45.0L, 225.0L}, 1e-15L, 1},
        SolutionsCase{"SineZeroDegreesOnSamples", "SIN(X)", 0.0L, 0.0L, 360.0L, SolverEnd::Found,
                      {0.0L, 180.0L, 360.0L}, 1e-15L, 1},
        SolutionsCase{"SteepLine", "1E6*(X-1)", 0.0L, -10.0L, 10.3L, SolverEnd::Found, {1.0L}, 0.0L},
        SolutionsCase{"SteeperLineOffItsRoundNumbers", "1E15*X-1.23456E15", 0.0L, 0.0L, 2.0L, SolverEnd::Found,
                      {1.23456L}, 1e-18L},
        SolutionsCase{"FlatCube", "X^3", 0.0L, -10.0L, 10.3L, SolverEnd::Found, {0.0L}, 0.0L}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever the width of the view, as long as a pole falls on a sample (an even
// number of columns for 20 units): never a solution at 90 or 270 degrees.
TEST(SolveForX, PolesOnSamplesAtAnyEvenWidth)
{
    struct Unit {
        std::uint16_t angles;
        // The zeros of TAN lie at 0, 2 and 4 quarter turns, its poles at 1 and 3.
        long double quarterTurn;
    };
    for (const Unit unit : {Unit{1, 90.0L}, Unit{2, 100.0L}}) {
        const SolverCurve tangent("TAN(X)", unit.angles);
        // 90 degrees lies 90 * columns / 20 = 4.5 * columns steps from 0, a whole number only for
        // an even width: 402 columns give 1809. In grades the factor is 5.
        for (const int columns : {200, 402, 640, 800, 1024, 1366}) {
            const SolutionsResult result =
                SolveForX(tangent, 0.0L, PlanInterval(0.0L, 4.0L * unit.quarterTurn, 20.0L / columns));
            // A pole taken for a root would make the count 4 or 5. The test stops here because the
            // loop below reads three entries.
            ASSERT_EQ(result.solutions.size(), 3u) << unit.angles << " " << columns;
            for (std::size_t k = 0; k < 3; ++k)
                EXPECT_NEAR(double(result.solutions[k].x), double(2 * k * unit.quarterTurn), 1e-12)
                    << unit.angles << " " << columns;
        }
    }
}

// ROUND(X) is 2 on all of [1.5 ; 2.5] (halves to the even neighbour): one
// entry for the whole stretch, its ends to the precision of a root.
TEST(SolveForX, AStretchOfSolutionsIsOneEntry)
{
    struct Case {
        const char* expression;
        long double y;
        long double a;
        long double b;
        long double low;
        long double high;
        const char* text;
    };
    // ROUND reaches 2 at both 1.5 and 2.5, so those ends belong to the stretch. TRUNC is 0 only
    // strictly between -1 and 1, so its ends can be approached but not attained. The constant 0
    // fills the whole interval, whose bounds then serve as the ends.
    const Case cases[] = {
        {"ROUND(X)", 2.0L, 0.0L, 5.0L, 1.5L, 2.5L, "1 solution de f(x) = 2 dans [0 ; 5] :\ntout x de [1,5 ; 2,5]"},
        {"TRUNC(X)", 0.0L, -1.0L, 2.3L, -1.0L, 1.0L, "1 solution de f(x) = 0 dans [-1 ; 2,3] :\ntout x de [-1 ; 1]"},
        {"0", 0.0L, -10.0L, 10.0L, -10.0L, 10.0L, "1 solution de f(x) = 0 dans [-10 ; 10] :\ntout x de [-10 ; 10]"},
    };
    for (const Case& c : cases) {
        const SolverCurve curve(c.expression, 0);
        const SolutionsResult result = SolveForX(curve, c.y, Interval(c.a, c.b));
        ASSERT_EQ(result.solutions.size(), 1u) << c.expression;
        // For a stretch, x and xError describe the low end, highX and highXError the high end.
        const SolverPoint& stretch = result.solutions[0];
        EXPECT_TRUE(stretch.wholeStretch) << c.expression;
        // The floor of one epsilon lets an end pass when it is one neighbouring value away and its
        // reported error is 0.
        EXPECT_LE(std::fabs(stretch.x - c.low), std::max(stretch.xError, LDBL_EPSILON)) << c.expression;
        EXPECT_LE(std::fabs(stretch.highX - c.high), std::max(stretch.highXError, LDBL_EPSILON)) << c.expression;
        // Bounds the error from above, so that a solver cannot pass the previous checks by
        // claiming a wide one. The max with 1 keeps the limit from shrinking to nothing for an end
        // near 0.
        EXPECT_LE(stretch.xError, 4 * LDBL_EPSILON * std::max(1.0L, std::fabs(c.low))) << c.expression;
        EXPECT_LE(stretch.highXError, 4 * LDBL_EPSILON * std::max(1.0L, std::fabs(c.high))) << c.expression;
        EXPECT_EQ(SolutionsResultText(result, c.y, ','), c.text);
    }
}

// f is 0 up to 2, then SIN(pi x): the stretch [0 ; 2] and the roots 3 to 30
// make 29 entries, of which 20 are written. With one left over, "1 autre".
TEST(SolveForX, AStretchCountsOnceTowardTheShownSolutions)
{
    const long double pi = kPi;
    // At x = 2 the sine branch takes over with a value that is 0 up to rounding, so this root must
    // merge with the stretch and not become an entry of its own.
    const Sampler stretchThenSine = [pi](long double x) -> std::optional<long double> {
        return x < 2.0L ? 0.0L : std::sin(pi * x);
    };
    const SolutionsResult result = SolveForX(stretchThenSine, 0.0L, Interval(0.0L, 30.0L));
    ASSERT_EQ(result.solutions.size(), 29u);
    EXPECT_TRUE(result.solutions[0].wholeStretch);
    // Entry 0 is the stretch, so entry k is the root k + 2: entry 1 is 3 and entry 28 is 30.
    for (std::size_t k = 1; k < 29; ++k) {
        EXPECT_FALSE(result.solutions[k].wholeStretch) << k;
        EXPECT_NEAR(double(result.solutions[k].x), double(k + 2), 1e-15) << k;
    }
    const std::string text = SolutionsResultText(result, 0.0L, ',');
    EXPECT_NE(text.find("29 solutions de f(x) = 0 dans [0 ; 30] ; les 20 premières :\ntout x de [0 ; 2]\nx2 = 3\n"),
              std::string::npos)
        << text;
    // The stretch uses up number 1 although its line has no label, so the twentieth entry is 21,
    // and 29 - 20 = 9 remain.
    EXPECT_NE(text.find("\nx20 = 21\n… et 9 autres."), std::string::npos) << text;

    // 0, pi, ..., 20 pi: 21 solutions, one beyond the twenty written.
    const SolverCurve sine("SIN(X)", 0);
    // 20 pi is about 62.83 and 21 pi about 65.97, so ending at 63 gives exactly one solution too
    // many for the list.
    const std::string one = SolutionsResultText(SolveForX(sine, 0.0L, Interval(0.0L, 63.0L)), 0.0L, ',');
    EXPECT_NE(one.find("21 solutions de f(x) = 0 dans [0 ; 63] ; les 20 premières :"), std::string::npos) << one;
    // Matching the end of the text checks the singular, and also that no note follows: the ends
    // are in order and SIN is defined everywhere.
    EXPECT_TRUE(one.ends_with("\n… et 1 autre.")) << one;
}

TEST(SolveForX, SaysWhatIsUnusual)
{
    const SolverCurve sine("SIN(X)", 0);
    // The ends are reversed on purpose; the text must give them in increasing order and mention
    // the exchange. 31 pi is about 97.4 and 32 pi about 100.5, hence 32 roots.
    const SolutionsResult many = SolveForX(sine, 0.0L, Interval(100.0L, 0.0L));
    ASSERT_EQ(many.solutions.size(), 32u);  // 0, pi, ..., 31 pi
    const std::string text = SolutionsResultText(many, 0.0L, ',');
    EXPECT_NE(text.find("32 solutions de f(x) = 0 dans [0 ; 100] ; les 20 premières :"), std::string::npos) << text;
    // The list counts from 1 while the roots start at 0, so x20 is 19 pi.
    EXPECT_NE(text.find("\nx20 = 59,690260418206071"), std::string::npos) << text;
    EXPECT_EQ(text.find("x21"), std::string::npos) << text;
    EXPECT_NE(text.find("… et 12 autres."), std::string::npos) << text;
    EXPECT_NE(text.find("échangées"), std::string::npos) << text;

    const SolverCurve root("SQRT(X)", 0);
    // SQRT fails on the samples below 0, yet the search goes on over the rest: the solution comes
    // first and the note about the domain after it.
    const SolutionsResult partly = SolveForX(root, 1.0L, Interval(-3.0L, 4.0L));
    EXPECT_EQ(SolutionsResultText(partly, 1.0L, ','),
              "1 solution de f(x) = 1 dans [-3 ; 4] :\nx = 1\n"
              "La courbe n'est pas définie sur tout l'intervalle : recherche faite là où elle l'est.");

    const SolverCurve pole("1/X", 0);
    // The whole text is compared, so this also requires that no note about the domain appears: on
    // this interval the pole shows only as a sign change, not as an undefined sample.
    EXPECT_EQ(SolutionsResultText(SolveForX(pole, 0.0L, Interval(-1.0L, 2.3L)), 0.0L, ','),
              "Aucune solution de f(x) = 0 dans [-1 ; 2,3].");
}

// A valley at every other sample (rounding noise looks like that) is not
// refined for ever: the search stops refining, goes on, and says so.
TEST(SolveForX, BoundedOnANoisyCurve)
{
    const SolverInterval interval = Interval(-500.0L, 500.0L);
    // The period of the noise is taken from the plan itself. With another step the valleys would
    // no longer fall on alternate samples, and the refinement limit might not be reached.
    const long double h = (interval.high - interval.low) / interval.samples;
    const Sampler noisy = [h](long double x) -> std::optional<long double> {
        // The nearest multiple of h decides the value: 2 for an even one, 2.001 for an odd one.
        // The curve therefore stays at least 2 away from the level 0 that is searched.
        return 2.0L + (std::llround(x / h) % 2 == 0 ? 0.0L : 1e-3L);
    };
    const SolutionsResult result = SolveForX(noisy, 0.0L, interval);
    EXPECT_EQ(result.end, SolverEnd::NoSolution);
    // Reaching the limit does not change the outcome: the end is still NoSolution, and the flag is
    // what makes the text mention it.
    EXPECT_TRUE(result.iterationLimited);
    EXPECT_NE(SolutionsResultText(result, 0.0L, ',').find("Affinage limité"), std::string::npos);
}

// A value f only touches, where f is flatter than a parabola: f - y is 0 to
// the last bit while |x - x0|^4 is below the rounding of y, so x is known to
// that stretch and no better. On these intervals no sample falls on x0.
TEST(SolveForX, AFlatTouchingSolutionShowsOnlyTheDigitsItsErrorAllows)
{
    struct Case {
        const char* expression;
        long double y;
        long double a;
        long double b;
        long double x;  // the solution
        const char* text;
    };
    const Case cases[] = {
        {"(X-1)^4+2", 2.0L, 0.0L, 5.3L, 1.0L, "1 solution de f(x) = 2 dans [0 ; 5,3] :\nx = 1"},
        {"X^4-2", -2.0L, -3.0L, 5.3L, 0.0L, "1 solution de f(x) = -2 dans [-3 ; 5,3] :\nx = 0"},
    };
    for (const Case& c : cases) {
        const SolverCurve curve(c.expression, 0);
        const SolutionsResult result = SolveForX(curve, c.y, Interval(c.a, c.b));
        ASSERT_EQ(result.solutions.size(), 1u) << c.expression;
        // For y = 2 this is the fourth root of about 2.2E-19, or 2.2E-5: the distance from the
        // solution within which the power vanishes in the rounding of y.
        const long double flat = std::pow(LDBL_EPSILON * std::fabs(c.y), 0.25L);
        // A lower bound on the error: a smaller one would promise digits of x that the values of f
        // cannot support.
        EXPECT_GE(result.solutions[0].xError, flat / 2) << c.expression;
        EXPECT_LE(std::fabs(result.solutions[0].x - c.x), result.solutions[0].xError) << c.expression;
        // The x found may be off by some 1E-5, but digits beyond the error are rounded away, which
        // leaves a plain 1 or 0.
        EXPECT_EQ(SolutionsResultText(result, c.y, ','), c.text);
    }
}

// --- Minimum and maximum ---------------------------------------------------------

struct ExtremumCase {
    const char* name;
    const char* expression;
    std::uint16_t angles;
    ExtremumKind kind;
    long double a;
    long double b;
    SolverEnd end;
    // This and the fields x tolerance, y and bound are read only for rows that end in Found.
    long double x;
    long double xTolerance;
    long double y;
    // True when the extremum sits on an end of the interval. The edge of the domain does not
    // count: SQRT on [-5 ; 6.3] has its minimum at 0, inside the interval.
    bool atBound;
    bool partlyUndefined;
};

void PrintTo(const ExtremumCase& c, std::ostream* os)
{
    *os << c.name;
}

class ExtremumCases : public ::testing::TestWithParam<ExtremumCase> {};

TEST_P(ExtremumCases, FindsTheExtremum)
{
    const ExtremumCase& c = GetParam();
    const SolverCurve curve(c.expression, c.angles);
    const ExtremumResult result = FindExtremum(curve, c.kind, Interval(c.a, c.b));
    ASSERT_EQ(result.end, c.end);
    // Compared before the early return, because refusals carry this flag too: 1/X is both
    // unbounded and undefined at a sample.
    EXPECT_EQ(result.partlyUndefined, c.partlyUndefined);
    if (c.end != SolverEnd::Found)
        return;
    EXPECT_NEAR(double(result.point.x), double(c.x), double(c.xTolerance));
    EXPECT_LE(std::fabs(result.point.x - c.x), std::max(result.point.xError, c.xTolerance));
    // The y can be held far tighter than the x: near a smooth extremum an error d in x changes y
    // by about d squared, so 1e-9 becomes 1e-18.
    EXPECT_NEAR(double(result.point.y), double(c.y), 1e-15);
    EXPECT_EQ(result.atBound, c.atBound);
}

constexpr ExtremumKind kMin = ExtremumKind::Minimum;
constexpr ExtremumKind kMax = ExtremumKind::Maximum;

// The top of SIN falls by d * d / 2 and looks flat to rounding up to d of about 3E-10, hence 1e-9
// in radians; one radian is 57.3 degrees, hence 1e-7 in degrees. The quartic has a second valley
// near 1.35, at about -2.6, so stopping at any local minimum would not do.
INSTANTIATE_TEST_SUITE_P(
    Table, ExtremumCases,
    ::testing::Values(
        ExtremumCase{"ParabolaMinimum", "X*X-3", 0, kMin, -10.0L, 10.0L, SolverEnd::Found, 0.0L, 0.0L, -3.0L, false, false},
        ExtremumCase{"ParabolaMinimumOffGrid", "X*X-3", 0, kMin, -10.0L, 10.3L, SolverEnd::Found, 0.0L, 0.0L, -3.0L, false, false},
        ExtremumCase{"SineMaximumRadians", "SIN(X)", 0, kMax, 0.0L, 3.2L, SolverEnd::Found, kPi / 2, 1e-9L, 1.0L, false, false},
        ExtremumCase{"SineMaximumDegrees", "SIN(X)", 1, kMax, 0.0L, 200.0L, SolverEnd::Found, 90.0L, 1e-7L, 1.0L, false, false},
        ExtremumCase{"SineMinimumReversed", "SIN(X)", 0, kMin, 3.2L, 0.0L, SolverEnd::Found, 3.2L, 0.0L,
                     std::sin(3.2L), true, false},
        ExtremumCase{"AtTheLowerBound", "X", 0, kMin, 1.0L, 3.0L, SolverEnd::Found, 1.0L, 0.0L, 1.0L, true, false},
        ExtremumCase{"EqualEnds", "X*X", 0, kMax, 2.0L, 2.0L, SolverEnd::Found, 2.0L, 0.0L, 4.0L, true, false},
        ExtremumCase{"AtTheEdgeOfTheDomain", "SQRT(X)", 0, kMin, -5.0L, 6.3L, SolverEnd::Found, 0.0L, 0.0L, 0.0L, false, true},
        ExtremumCase{"UndefinedEverywhere", "SQRT(X)", 0, kMin, -5.0L, -1.0L, SolverEnd::Undefined, 0, 0, 0, false, true},
        ExtremumCase{"PoleIsNoMinimum", "1/X", 0, kMin, -1.0L, 1.0L, SolverEnd::Unbounded, 0, 0, 0, false, true},
        ExtremumCase{"PoleBetweenSamplesIsNoMaximum", "TAN(X)", 0, kMax, 0.0L, 3.0L, SolverEnd::Unbounded, 0, 0, 0, false, false},
        ExtremumCase{"LogarithmHasNoMinimum", "LN(X)", 0, kMin, -1.0L, 1.0L, SolverEnd::Unbounded, 0, 0, 0, false, true},
        ExtremumCase{"DeeperOfTwoValleys", "X^4-4*X*X+X", 0, kMin, -3.0L, 3.0L, SolverEnd::Found, -1.47299760111403013408769L,
                     1e-8L, -5.44419206661089745840329L, false, false},
        ExtremumCase{"SyntaxError", "SIN(", 0, kMax, 0.0L, 1.0L, SolverEnd::SyntaxError, 0, 0, 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FindExtremum, TextsShowOnlyTheDigitsReached)
{
    const SolverCurve sine("SIN(X)", 0);
    // Only about half the digits of x can be known at a smooth maximum, so pi / 2 stops at nine
    // decimals while y is a plain 1.
    EXPECT_EQ(ExtremumResultText(FindExtremum(sine, kMax, Interval(0.0L, 3.2L)), kMax, ','),
              "Maximum sur [0 ; 3,2] : y = 1 en x = 1,570796327");
    const SolverCurve degrees("SIN(X)", 1);
    EXPECT_EQ(ExtremumResultText(FindExtremum(degrees, kMax, Interval(0.0L, 200.0L)), kMax, '.'),
              "Maximum sur [0 ; 200] : y = 1 en x = 90");
    const SolverCurve parabola("X*X-3", 0);
    EXPECT_EQ(ExtremumResultText(FindExtremum(parabola, kMin, Interval(-10.0L, 10.0L)), kMin, ','),
              "Minimum sur [-10 ; 10] : y = -3 en x = 0");
    const SolverCurve line("X", 0);
    // Two remarks of different kinds: reaching a bound is added to the result line, the exchange
    // of the ends gets a line of its own.
    EXPECT_EQ(ExtremumResultText(FindExtremum(line, kMax, Interval(3.0L, 1.0L)), kMax, ','),
              "Maximum sur [1 ; 3] : y = 3 en x = 3 (atteint en une borne)\n"
              "Bornes données dans l'ordre inverse : elles ont été échangées.");
    const SolverCurve pole("1/X", 0);
    // An unbounded search gives no extremum but says where the curve runs away. The second line
    // appears because 0, the middle of the interval, is a sample where 1/X fails.
    EXPECT_EQ(ExtremumResultText(FindExtremum(pole, kMin, Interval(-1.0L, 1.0L)), kMin, ','),
              "Pas de minimum dans [-1 ; 1] : la courbe descend sans limite près de x = 0.\n"
              "La courbe n'est pas définie sur tout l'intervalle : recherche faite là où elle l'est.");
}

// Where f is flatter than a parabola, it stays within its own rounding of the
// extremum over a stretch of x its curvature does not show: (X-1)^4 + 2 is 2
// to the last bit while |x - 1|^4 < 2 epsilon, about 2.2E-5. The error covers
// that stretch and the x written has no digit beyond it; the y keeps its own.
TEST(FindExtremum, AFlatExtremumShowsOnlyTheDigitsItsErrorAllows)
{
    struct Case {
        const char* expression;
        ExtremumKind kind;
        long double a;
        long double b;
        long double x;      // where the extremum is
        long double y;      // its value
        int power;          // f - y grows as |dx|^power
    };
    const Case cases[] = {
        {"(X-1)^4+2", kMin, 0.0L, 5.0L, 1.0L, 2.0L, 4},
        {"2-(X-1.2345678)^4", kMax, 0.0L, 5.0L, 1.2345678L, 2.0L, 4},
        {"(X-1)^6+2", kMin, -1.0L, 2.3L, 1.0L, 2.0L, 6},
    };
    for (const Case& c : cases) {
        const SolverCurve curve(c.expression, 0);
        const ExtremumResult result = FindExtremum(curve, c.kind, Interval(c.a, c.b));
        ASSERT_EQ(result.end, SolverEnd::Found) << c.expression;
        // The power sets how wide the flat stretch is: about 2.2E-5 for a fourth power, but about
        // 7.8E-4 for a sixth.
        const long double flat = std::pow(LDBL_EPSILON * c.y, 1.0L / c.power);
        EXPECT_GE(result.point.xError, flat / 2) << c.expression;
        // Together with the check above, this holds the error between half and sixteen times the
        // flat stretch, neither overconfident nor uselessly wide.
        EXPECT_LE(result.point.xError, 16 * flat) << c.expression;
        EXPECT_LE(std::fabs(result.point.x - c.x), result.point.xError) << c.expression;
        // Exact equality is possible because f equals its extreme value to the last bit anywhere
        // in the stretch, wherever the search stops.
        EXPECT_EQ(result.point.y, c.y) << c.expression;
        // The x written, read back, is as close as the error says.
        const std::string text = ExtremumResultText(result, c.kind, '.');
        const std::size_t at = text.find(" en x = ");
        ASSERT_NE(at, std::string::npos) << text;
        // 8 is the length of the text searched for, so reading starts at the first character of
        // the number. The separator has to be a point, since strtold would stop at a comma in the
        // default C locale.
        const long double shown = std::strtold(text.c_str() + at + 8, nullptr);
        // Rounding for display adds its own error, and the sum must still fit: 1.2345678 cannot be
        // shown in full when x is known only to about 1E-5.
        EXPECT_LE(std::fabs(shown - c.x), result.point.xError) << text;
    }
    EXPECT_EQ(ExtremumResultText(FindExtremum(SolverCurve("(X-1)^4+2", 0), kMin, Interval(0.0L, 5.0L)), kMin, ','),
              "Minimum sur [0 ; 5] : y = 2 en x = 1");
}

// --- Calcul de Y and the y-intercept ----------------------------------------------

TEST(ValueAt, ValueInterceptAndRefusals)
{
    struct Case {
        const char* expression;
        std::uint16_t angles;
        long double x;
        SolverEnd end;
        const char* valueText;
        // Comes from the same curve evaluated at 0, independently of x above: COS(X)+2 in degrees
        // is 1 at 180 but 3 at 0.
        const char* interceptText;
    };
    // LN fails at both -1 and 0, so one row covers both wordings of the refusal. A syntax error
    // gives only a short text in either case; its details come from SyntaxErrorText.
    const Case cases[] = {
        {"X*X", 0, 1.5L, SolverEnd::Found, "Pour x = 1,5 : y = 2,25", "Ordonnée à l'origine : y = 0"},
        {"COS(X)+2", 1, 180.0L, SolverEnd::Found, "Pour x = 180 : y = 1", "Ordonnée à l'origine : y = 3"},
        {"LN(X)", 0, -1.0L, SolverEnd::Undefined,
         "La courbe n'est pas définie en x = -1 (erreur de calcul : division par zéro, ou fonction hors de son "
         "domaine comme LN ou SQRT d'un nombre négatif).",
         "Pas d'ordonnée à l'origine : la courbe n'est pas définie en x = 0 (erreur de calcul : division par "
         "zéro, ou fonction hors de son domaine comme LN ou SQRT d'un nombre négatif)."},
        {"X+", 0, 1.0L, SolverEnd::SyntaxError, "Error", "Error"},
    };
    for (const Case& c : cases) {
        const SolverCurve curve(c.expression, c.angles);
        const ValueResult value = ValueAt(curve, c.x);
        EXPECT_EQ(value.end, c.end) << c.expression;
        EXPECT_EQ(ValueResultText(value, c.x, ','), c.valueText) << c.expression;
        EXPECT_EQ(InterceptResultText(ValueAt(curve, 0.0L), ','), c.interceptText) << c.expression;
    }
    const SolverCurve bad("X+", 0);
    // X+ has two characters, so position 3 is counted from 1 and lies just past the end, where the
    // operand was expected.
    EXPECT_EQ(SyntaxErrorText(bad), "Expected expression. Position in string: 3");
}

// --- Sampling plan and number texts ---------------------------------------------------

TEST(PlanInterval, OneSamplePerColumnWithinBounds)
{
    // 20 units at 0.025 per column make 800 columns; the plan answers with its minimum count.
    EXPECT_EQ(PlanInterval(-10.0L, 10.0L, 20.0L / 800.0L).samples, kSolverMinSamples);
    // 200 / 0.025 = 8000 lies between the two limits and is used as it is.
    EXPECT_EQ(PlanInterval(-100.0L, 100.0L, 20.0L / 800.0L).samples, 8000);
    const SolverInterval wide = PlanInterval(-1e9L, 1e9L, 20.0L / 800.0L);
    EXPECT_EQ(wide.samples, kSolverMaxSamples);
    // 2E9 / 0.025 would be 8E10 samples; the plan cuts that down and has to say so.
    EXPECT_TRUE(wide.sampleLimited);
    const SolverInterval reversed = PlanInterval(5.0L, -5.0L, 0.01L);
    EXPECT_TRUE(reversed.swapped);
    // After planning, low never exceeds high in these cases, and the swapped flag is the only
    // trace of the order given.
    EXPECT_EQ(reversed.low, -5.0L);
    EXPECT_EQ(reversed.high, 5.0L);
    // Equal ends give no samples at all, so a step computed as width / samples would be 0 / 0:
    // code using the plan must treat the single point apart.
    EXPECT_EQ(PlanInterval(2.0L, 2.0L, 0.01L).samples, 0);
}

TEST(SolverNumberText, DigitsFollowTheError)
{
    // An error of 5E-10 leaves nine decimals, the last one rounded.
    EXPECT_EQ(SolverNumberText(1.5707963267948966L, 5e-10L, ','), "1,570796327");
    // Rounding at the error leaves only zeros after the point, and these are dropped together with
    // the separator.
    EXPECT_EQ(SolverNumberText(90.000000003L, 3e-8L, '.'), "90");
    // A value smaller than its own error is written as 0, without a sign or an exponent.
    EXPECT_EQ(SolverNumberText(3e-13L, 3.3e-12L, '.'), "0");
    // An error of 0 does not mean unlimited digits: the text stops at 18 significant ones.
    EXPECT_EQ(SolverNumberText(0.5235987755982988731L, 0.0L, '.'), "0.523598775598298873");
    // The separator replaces the point only; rounding to two decimals works on the size, with the
    // sign kept.
    EXPECT_EQ(SolverNumberText(-1234.5678L, 0.01L, ','), "-1234,57");
}

}  // namespace
