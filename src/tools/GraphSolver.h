#pragma once
// The graphical solver's numeric hearts: the value of a curve at x, every x
// where it takes a value, its smallest and largest value on an interval.
// Standard C++ over the tools' Sampler, so each is tested without a window.
//
// All of them sample the interval evenly, then refine what the samples show:
// a change of sign by bisection down to neighbouring extended values, a
// touching zero or an extremum by a golden-section search. A golden-section
// search compares values, and near an extremum f changes by less than its
// rounding once x moves by less than about sqrt(epsilon) relative (further
// where f is flatter than a parabola), so that is the precision it reports
// and no more. A change of sign is a solution only where f is continuous:
// across a pole or a jump, the two neighbouring values it narrows down to
// both stay far from the value asked for.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Parser.h"
#include "analysis/Sampler.h"

class AngleUnitParsers;

// At least one sample per pixel column of the interval, never fewer than this
// on a short interval, and never more than the bound (then the result says so).
inline constexpr std::int64_t kSolverMinSamples = 2000;
inline constexpr std::int64_t kSolverMaxSamples = 1'000'000;
// Each refinement ends well before this; reaching it is reported.
inline constexpr int kSolverMaxIterations = 200;
// A curve whose rounding noise makes a valley at every other sample would have
// each one refined; past this many the search goes on without (and says so).
inline constexpr int kSolverMaxTouchRefinements = 2000;
// The most solutions of "Calcul de X" written out; the count says how many more.
inline constexpr std::size_t kSolverShownSolutions = 20;

// One curve as the solver evaluates it: its own parser, with X bound to its
// own value and the angle unit the student chose. A syntax error is kept (code
// and position) and every later sample then fails at once without evaluating,
// so the student hears of it once, not once per sample.
class SolverCurve {
public:
    // With `expressions`, the curve reads the student's parameters.
    SolverCurve(std::string expression, std::uint16_t angles, const AngleUnitParsers* expressions = nullptr);
    SolverCurve(const SolverCurve&) = delete;
    SolverCurve& operator=(const SolverCurve&) = delete;

    int SyntaxError() const { return syntaxError_; }
    int ErrorPosition() const { return errorPosition_; }
    const Sampler& Value() const { return sampler_; }

private:
    TMathParser parser_;
    long double x_ = 0.0L;
    int syntaxError_ = 0;
    int errorPosition_ = 0;
    Sampler evaluate_;
    Sampler sampler_;
};

enum class SolverEnd {
    Found,
    NoSolution,   // Calcul de X: f never takes the value in the interval
    SyntaxError,  // the curve does not parse
    Undefined,    // f has no value at x, or nowhere in the interval
    Unbounded,    // the extremum sought is a pole: f grows without bound there
};

struct SolverPoint {
    long double x = 0.0L;
    long double y = 0.0L;
    long double xError = 0.0L;  // how far x may be from the true one; 0: exact
    // A stretch where f takes the value all along (ROUND(X) = 2 from 1.5 to
    // 2.5): x is its lower end, highX its upper end, each with its own error.
    bool wholeStretch = false;
    long double highX = 0.0L;
    long double highXError = 0.0L;
};

// The interval as searched: in increasing order, and how it was sampled.
struct SolverInterval {
    long double low = 0.0L;
    long double high = 0.0L;
    bool swapped = false;           // the student gave the ends the other way round
    std::int64_t samples = 0;       // steps between the ends
    bool sampleLimited = false;     // fewer than one sample per pixel column
};

// The interval [a, b] sampled with one step per pixel column (unitsPerPixel:
// the view's width of a column), within the bounds above.
SolverInterval PlanInterval(long double a, long double b, long double unitsPerPixel);

struct ValueResult {
    SolverEnd end = SolverEnd::Undefined;
    SolverPoint point;
};
ValueResult ValueAt(const Sampler& f, long double x);
ValueResult ValueAt(const SolverCurve& curve, long double x);

struct SolutionsResult {
    SolverEnd end = SolverEnd::NoSolution;
    SolverInterval interval;
    // Increasing x, y the value asked for; a stretch of solutions is one entry.
    std::vector<SolverPoint> solutions;
    bool partlyUndefined = false;
    bool iterationLimited = false;
};
SolutionsResult SolveForX(const Sampler& f, long double y, SolverInterval interval);
SolutionsResult SolveForX(const SolverCurve& curve, long double y, SolverInterval interval);

enum class ExtremumKind { Minimum, Maximum };
struct ExtremumResult {
    SolverEnd end = SolverEnd::Undefined;
    SolverInterval interval;
    SolverPoint point;
    bool atBound = false;
    bool partlyUndefined = false;
    bool iterationLimited = false;
};
ExtremumResult FindExtremum(const Sampler& f, ExtremumKind kind, SolverInterval interval);
ExtremumResult FindExtremum(const SolverCurve& curve, ExtremumKind kind, SolverInterval interval);

// --- The texts the window shows (UTF-8, the student's decimal separator) ----

// x written with the digits its error allows: none beyond the error, and 0
// when x is not further from 0 than its error.
std::string SolverNumberText(long double x, long double error, char separator);
// A value of f: the program's plain 15 digits.
std::string SolverValueText(long double y, char separator);

std::string ValueResultText(const ValueResult& result, long double x, char separator);
std::string InterceptResultText(const ValueResult& result, char separator);
std::string SolutionsResultText(const SolutionsResult& result, long double y, char separator);
std::string ExtremumResultText(const ExtremumResult& result, ExtremumKind kind, char separator);
// What every tool says of a syntax error: the engine's message and its position.
std::string SyntaxErrorText(const SolverCurve& curve);
