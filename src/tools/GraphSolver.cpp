#include "tools/GraphSolver.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/AngleUnitParsers.h"
#include "platform/NumberFormat.h"

static_assert(LDBL_MANT_DIG == 64, "the bisection walks the 80-bit extended format");

namespace {

const long double kSqrtEpsilon = std::sqrt(LDBL_EPSILON);

// --- Bisection over the extended values themselves ---------------------------
// Halving the distance between two values needs some 16000 steps to separate
// neighbours near 0; halving the distance between their ranks among all
// extended values needs at most 80. A rank is the exponent field and the
// fraction bits read as one number, negated for negative values, so ranks are
// consecutive integers in the order of the values.
using Rank = __int128;
constexpr std::uint64_t kFractionMask = 0x7FFF'FFFF'FFFF'FFFFULL;
constexpr std::uint64_t kIntegerBit = 0x8000'0000'0000'0000ULL;

Rank RankOf(long double value)
{
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &value, sizeof value);
    std::uint64_t mantissa = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&mantissa, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    const unsigned exponent = signAndExponent & 0x7FFFU;
    const Rank magnitude = exponent == 0 ? Rank(mantissa) : (Rank(exponent) << 63) + Rank(mantissa & kFractionMask);
    return (signAndExponent & 0x8000U) != 0 ? -magnitude : magnitude;
}

long double ValueOfRank(Rank rank)
{
    const bool negative = rank < 0;
    const Rank magnitude = negative ? -rank : rank;
    const auto exponent = static_cast<std::uint16_t>(magnitude >> 63);
    const auto fraction = static_cast<std::uint64_t>(magnitude & Rank(kFractionMask));
    const std::uint64_t mantissa = exponent == 0 ? fraction : (fraction | kIntegerBit);
    const std::uint16_t signAndExponent = static_cast<std::uint16_t>(exponent | (negative ? 0x8000U : 0U));
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &mantissa, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    long double value = 0.0L;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

struct Refined {
    bool accepted = false;
    long double x = 0.0L;
    long double value = 0.0L;
    long double error = 0.0L;
    bool limited = false;
};

// Of a change of sign narrowed to neighbouring extended values, the nearer
// of the two values to 0 must be at most this fraction of |g|'s size around
// the bracket. Where g is continuous it is smaller by many orders of
// magnitude (about the width of one step of x against the sampling step); a
// pole or a jump leaves both values as large as the samples around them.
constexpr long double kCrossingRatio = 1e-2L;
// Whatever the samples show, values within this many units of rounding of the
// value asked for are near it.
constexpr long double kCrossingRoundings = 16.0L;

// A change of sign of g between left and right, narrowed to neighbouring
// extended values. It is a zero only where g is continuous: a hole met inside
// the bracket, |g| at the final ends above what the samples showed (|g| grew
// as the bracket narrowed, as it does across a pole), or both final values
// still far from 0 against scale, the size of |g| on the samples around (a
// pole that fell on a sample, a jump of ROUND or TRUNC), rejects it. near is
// what counts as 0 whatever the scale: the rounding of the value asked for.
Refined RefineCrossing(const Sampler& g, long double left, long double gLeft, long double right, long double gRight,
                       long double scale, long double near)
{
    Refined result;
    const long double sampled = std::max(std::fabs(gLeft), std::fabs(gRight));
    // Across 0 the middle rank is a value far smaller than any in the bracket;
    // asking 0 itself first keeps the walk among ordinary values near a pole at 0.
    if (left < 0.0L && right > 0.0L) {
        const std::optional<long double> atZero = g(0.0L);
        if (!atZero)
            return result;
        if (*atZero == 0.0L)
            return {true, 0.0L, 0.0L, 0.0L, false};
        if ((*atZero > 0.0L) == (gLeft > 0.0L)) {
            left = 0.0L;
            gLeft = *atZero;
        } else {
            right = 0.0L;
            gRight = *atZero;
        }
    }
    Rank low = RankOf(left);
    Rank high = RankOf(right);
    int iterations = 0;
    while (high - low > 1) {
        if (++iterations > kSolverMaxIterations) {
            result.limited = true;
            break;
        }
        const Rank middle = low + (high - low) / 2;
        const long double x = ValueOfRank(middle);
        const std::optional<long double> v = g(x);
        if (!v)
            return result;
        if (*v == 0.0L)
            return {true, x, 0.0L, 0.0L, result.limited};
        if ((*v > 0.0L) == (gLeft > 0.0L)) {
            low = middle;
            gLeft = *v;
        } else {
            high = middle;
            gRight = *v;
        }
    }
    const long double nearer = std::min(std::fabs(gLeft), std::fabs(gRight));
    if (nearer > sampled || nearer > std::max(kCrossingRatio * scale, near))
        return result;
    left = ValueOfRank(low);
    right = ValueOfRank(high);
    result.accepted = true;
    const bool leftCloser = std::fabs(gLeft) <= std::fabs(gRight);
    result.x = leftCloser ? left : right;
    result.value = leftCloser ? gLeft : gRight;
    result.error = right - left;
    return result;
}

// The smallest value of objective on [low, high] by golden sections, an
// undefined value counting as larger than any. scale is the sampling step: it
// sets the absolute floor of the tolerance where x is near 0.
Refined GoldenMinimum(const Sampler& objective, long double low, long double high, long double scale)
{
    const long double ratio = (std::sqrt(5.0L) - 1.0L) / 2.0L;
    auto worth = [](const std::optional<long double>& v) { return v ? *v : HUGE_VALL; };
    Refined best;
    best.value = HUGE_VALL;
    auto keep = [&best, &worth](long double x, const std::optional<long double>& v) {
        if (worth(v) < best.value || (!best.accepted && v)) {
            best.accepted = v.has_value();
            best.x = x;
            best.value = worth(v);
        }
    };
    keep(low, objective(low));
    keep(high, objective(high));
    long double c = high - ratio * (high - low);
    long double d = low + ratio * (high - low);
    std::optional<long double> fc = objective(c);
    std::optional<long double> fd = objective(d);
    keep(c, fc);
    keep(d, fd);
    int iterations = 0;
    auto tolerance = [scale](long double x) { return kSqrtEpsilon * (std::fabs(x) + scale); };
    while (high - low > 2.0L * tolerance((low + high) / 2.0L)) {
        if (++iterations > kSolverMaxIterations) {
            best.limited = true;
            break;
        }
        if (worth(fc) <= worth(fd)) {
            high = d;
            d = c;
            fd = fc;
            c = high - ratio * (high - low);
            fc = objective(c);
            keep(c, fc);
        } else {
            low = c;
            c = d;
            fc = fd;
            d = low + ratio * (high - low);
            fd = objective(d);
            keep(d, fd);
        }
    }
    best.error = std::max((high - low) / 2.0L, tolerance(best.x));
    return best;
}

// The number x rounded to the digits its error allows, read back: a value the
// student sees. Where f is at least as good there, that is the answer (the
// minimum of X*X-3 is at 0, not at 1E-13).
long double RoundedToError(long double x, long double error)
{
    if (std::fabs(x) <= error)
        return 0.0L;
    return std::strtold(SolverNumberText(x, error, '.').c_str(), nullptr);
}

// Near an extremum f moves by less than its own rounding (epsilon * |f|)
// over a stretch of x this wide, curvature being its second derivative: no
// comparison of values can place the extremum closer than that.
long double FlatRadius(long double value, long double curvature)
{
    if (!(curvature > 0.0L))
        return 0.0L;
    return std::sqrt(2.0L * LDBL_EPSILON * std::fabs(value) / curvature);
}

// Where f is flatter than a parabola at its extremum ((X-1)^4 at 1), its
// curvature there is about 0 and FlatRadius says nothing of how far x is
// known: f stays within rounding of its least value much further than
// radius. Seen on either side at four times radius (a parabola has risen by
// sixteen roundings there), the distance it stays so is measured and
// returned; else radius. A stretch flat beyond reach is a plateau, not an
// extremum made flat by its shape: radius stands there too.
long double FlatRadiusMeasured(const Sampler& f, long double x, long double value, long double rounding,
                               long double radius, long double reach)
{
    // Lower values are no flatness: f goes on down there (beyond the
    // interval's end, or towards a root the samples only came near).
    auto flat = [&f, value, rounding](long double t) {
        const std::optional<long double> v = f(t);
        return v && std::fabs(*v - value) <= rounding;
    };
    constexpr int kHalvings = 32;
    long double widest = radius;
    for (const long double side : {-1.0L, 1.0L}) {
        long double inside = 4.0L * radius;
        if (!(inside > 0.0L) || !flat(x + side * inside))
            continue;
        long double outside = 2.0L * inside;
        while (flat(x + side * outside)) {
            if (outside > reach)
                return radius;
            inside = outside;
            outside *= 2.0L;
        }
        for (int k = 0; k < kHalvings; ++k) {
            const long double middle = (inside + outside) / 2.0L;
            if (flat(x + side * middle))
                inside = middle;
            else
                outside = middle;
        }
        widest = std::max(widest, outside);
    }
    return widest;
}

long double SampleX(const SolverInterval& interval, std::int64_t i)
{
    if (i == interval.samples)
        return interval.high;
    return interval.low + (interval.high - interval.low) * static_cast<long double>(i) /
                              static_cast<long double>(interval.samples);
}

std::vector<std::optional<long double>> SampleAll(const Sampler& f, const SolverInterval& interval)
{
    std::vector<std::optional<long double>> values(static_cast<std::size_t>(interval.samples + 1));
    for (std::int64_t i = 0; i <= interval.samples; ++i)
        values[static_cast<std::size_t>(i)] = f(SampleX(interval, i));
    return values;
}

long double Step(const SolverInterval& interval)
{
    return interval.samples == 0 ? 0.0L : (interval.high - interval.low) / static_cast<long double>(interval.samples);
}

// The size of |g| around the bracket from sample i to i + 1: the largest |g|
// but one on the defined samples from i - 2 to i + 3, so that one sample on a
// pole does not set it, nor one on a root; with fewer than three samples, the
// larger of the bracket's two.
long double ScaleAround(const std::vector<std::optional<long double>>& values, std::int64_t i)
{
    const std::int64_t last = static_cast<std::int64_t>(values.size()) - 1;
    long double largest = 0.0L;
    long double second = 0.0L;
    int count = 0;
    for (std::int64_t k = std::max<std::int64_t>(0, i - 2); k <= std::min(last, i + 3); ++k) {
        const std::optional<long double>& v = values[static_cast<std::size_t>(k)];
        if (!v)
            continue;
        ++count;
        const long double size = std::fabs(*v);
        if (size > largest) {
            second = largest;
            largest = size;
        } else if (size > second) {
            second = size;
        }
    }
    return count >= 3 ? second : largest;
}

// One end of a stretch where g is exactly 0: from inside (g is 0 there) and
// outside (it is not, or has no value), narrowed to neighbouring extended
// values; x is the last one inside, error the step to the first outside.
struct StretchEnd {
    long double x = 0.0L;
    long double error = 0.0L;
    bool limited = false;
};

StretchEnd EndOfZeros(const Sampler& g, long double inside, long double outside)
{
    StretchEnd end;
    Rank in = RankOf(inside);
    Rank out = RankOf(outside);
    int iterations = 0;
    while (in - out > 1 || out - in > 1) {
        if (++iterations > kSolverMaxIterations) {
            end.limited = true;
            break;
        }
        const Rank middle = in + (out - in) / 2;
        const std::optional<long double> v = g(ValueOfRank(middle));
        if (v && *v == 0.0L)
            in = middle;
        else
            out = middle;
    }
    end.x = ValueOfRank(in);
    end.error = std::fabs(ValueOfRank(out) - end.x);
    return end;
}

std::string Text(long double value, int precision, char separator)
{
    return FormatGeneral(value, precision, separator);
}

std::string IntervalText(const SolverInterval& interval, char separator)
{
    return "[" + SolverValueText(interval.low, separator) + " ; " + SolverValueText(interval.high, separator) + "]";
}

std::string IntervalNotes(const SolverInterval& interval, bool partlyUndefined, bool iterationLimited)
{
    std::string notes;
    if (interval.swapped)
        notes += "\nBornes données dans l'ordre inverse : elles ont été échangées.";
    if (partlyUndefined)
        notes += "\nLa courbe n'est pas définie sur tout l'intervalle : recherche faite là où elle l'est.";
    if (interval.sampleLimited)
        notes += "\nIntervalle très large : " + std::to_string(kSolverMaxSamples) +
                 " points seulement ont été examinés, un résultat a pu échapper.";
    if (iterationLimited)
        notes += "\nAffinage limité (itérations ou nombre de points) : un résultat a pu échapper ou être moins précis.";
    return notes;
}

const char* const kUndefinedReason = "(erreur de calcul : division par zéro, ou fonction hors de son domaine "
                                     "comme LN ou SQRT d'un nombre négatif)";

}  // namespace

// --- SolverCurve -------------------------------------------------------------

SolverCurve::SolverCurve(std::string expression, std::uint16_t angles, const AngleUnitParsers* expressions)
{
    parser_.Angles = angles;
    // Made for one question, outside the angle unit's list (the unit comes
    // with it): the constants and parameters are given here.
    if (expressions != nullptr)
        expressions->BindParameters(parser_);
    else
        BindConstants(parser_);
    parser_.BindVariable("X", &x_);
    parser_.OnParseError = [this](TMathParser& sender, int error) {
        syntaxError_ = error;
        errorPosition_ = sender.Position;
    };
    evaluate_ = ParserSampler(parser_, x_, std::move(expression));
    sampler_ = [this](long double x) -> std::optional<long double> {
        if (syntaxError_ != 0)
            return std::nullopt;
        return evaluate_(x);
    };
    // The syntax does not depend on x; one evaluation finds an error. A fault
    // at this x ends the evaluation before the end of the text, so a later
    // sample may still find the error: sampler_ keeps watching.
    try {
        evaluate_(1.0L);
    } catch (const ArithmeticFault&) {
    }
}

// --- Planning ----------------------------------------------------------------

SolverInterval PlanInterval(long double a, long double b, long double unitsPerPixel)
{
    SolverInterval interval;
    interval.swapped = b < a;
    interval.low = std::min(a, b);
    interval.high = std::max(a, b);
    const long double width = interval.high - interval.low;
    if (width == 0.0L)
        return interval;
    long double columns = unitsPerPixel > 0.0L ? std::ceil(width / unitsPerPixel) : 0.0L;
    if (!(columns <= static_cast<long double>(kSolverMaxSamples))) {
        interval.sampleLimited = true;
        columns = static_cast<long double>(kSolverMaxSamples);
    }
    interval.samples = std::max(kSolverMinSamples, static_cast<std::int64_t>(columns));
    return interval;
}

// --- Value at x ----------------------------------------------------------------

ValueResult ValueAt(const Sampler& f, long double x)
{
    ValueResult result;
    result.point.x = x;
    if (const std::optional<long double> y = f(x)) {
        result.end = SolverEnd::Found;
        result.point.y = *y;
    }
    return result;
}

ValueResult ValueAt(const SolverCurve& curve, long double x)
{
    ValueResult result = ValueAt(curve.Value(), x);
    if (curve.SyntaxError() != 0)
        result.end = SolverEnd::SyntaxError;
    return result;
}

// --- Every x with f(x) = y -------------------------------------------------------

SolutionsResult SolveForX(const Sampler& f, long double y, SolverInterval interval)
{
    SolutionsResult result;
    result.interval = interval;
    const Sampler g = [&f, y](long double x) -> std::optional<long double> {
        const std::optional<long double> v = f(x);
        if (!v)
            return std::nullopt;
        return *v - y;
    };
    const std::vector<std::optional<long double>> values = SampleAll(g, interval);
    const std::int64_t n = interval.samples;
    const long double h = Step(interval);
    auto at = [&values](std::int64_t i) { return values[static_cast<std::size_t>(i)]; };
    bool anyDefined = false;
    std::vector<SolverPoint> found;
    int touchRefinements = 0;

    // Where g is exactly 0 at consecutive samples and halfway between them
    // (ROUND(X) = 2 from 1.5 to 2.5), f takes the value all along: that stretch
    // is one solution, its ends narrowed down to neighbouring extended values,
    // not one solution per sample.
    std::vector<bool> inStretch(static_cast<std::size_t>(n + 1), false);
    auto isZero = [&at](std::int64_t i) { return at(i) && *at(i) == 0.0L; };
    for (std::int64_t i = 0; i < n;) {
        if (!isZero(i)) {
            ++i;
            continue;
        }
        std::int64_t j = i;
        while (j < n && isZero(j + 1)) {
            const std::optional<long double> halfway = g((SampleX(interval, j) + SampleX(interval, j + 1)) / 2.0L);
            if (!halfway || *halfway != 0.0L)
                break;
            ++j;
        }
        if (j > i) {
            SolverPoint stretch;
            stretch.y = y;
            stretch.wholeStretch = true;
            stretch.x = SampleX(interval, i);
            stretch.highX = SampleX(interval, j);
            if (i > 0) {
                const StretchEnd low = EndOfZeros(g, stretch.x, SampleX(interval, i - 1));
                stretch.x = low.x;
                stretch.xError = low.error;
                result.iterationLimited = result.iterationLimited || low.limited;
            }
            if (j < n) {
                const StretchEnd high = EndOfZeros(g, stretch.highX, SampleX(interval, j + 1));
                stretch.highX = high.x;
                stretch.highXError = high.error;
                result.iterationLimited = result.iterationLimited || high.limited;
            }
            for (std::int64_t k = i; k <= j; ++k)
                inStretch[static_cast<std::size_t>(k)] = true;
            found.push_back(stretch);
        }
        i = j + 1;
    }

    // A crossing is near the value asked for within a few roundings of it.
    const long double near = kCrossingRoundings * LDBL_EPSILON * std::fabs(y);
    for (std::int64_t i = 0; i <= n; ++i) {
        const std::optional<long double> v = at(i);
        if (!v) {
            result.partlyUndefined = true;
            continue;
        }
        anyDefined = true;
        const long double x = SampleX(interval, i);
        if (*v == 0.0L) {
            if (!inStretch[static_cast<std::size_t>(i)])
                found.push_back({x, y, 0.0L});
            continue;
        }
        // A change of sign up to the next sample.
        if (i < n && at(i + 1) && *at(i + 1) != 0.0L && (*at(i + 1) > 0.0L) != (*v > 0.0L)) {
            const Refined r = RefineCrossing(g, x, *v, SampleX(interval, i + 1), *at(i + 1),
                                             ScaleAround(values, i), near);
            result.iterationLimited = result.iterationLimited || r.limited;
            if (r.accepted)
                found.push_back({r.x, y, r.error});
            continue;
        }
        // A zero that touches without crossing shows as a sample nearer to 0
        // than its neighbours, all of one sign.
        const std::optional<long double> before = i > 0 ? at(i - 1) : std::nullopt;
        const std::optional<long double> after = i < n ? at(i + 1) : std::nullopt;
        if (!before && !after)
            continue;
        const bool positive = *v > 0.0L;
        auto sameSideAndFarther = [positive, v](const std::optional<long double>& w, bool strict) {
            if (!w)
                return true;
            if (*w == 0.0L || (*w > 0.0L) != positive)
                return false;
            return strict ? std::fabs(*w) > std::fabs(*v) : std::fabs(*w) >= std::fabs(*v);
        };
        if (!sameSideAndFarther(before, false) || !sameSideAndFarther(after, true))
            continue;
        if (++touchRefinements > kSolverMaxTouchRefinements) {
            result.iterationLimited = true;
            continue;
        }
        const long double low = i > 0 ? SampleX(interval, i - 1) : x;
        const long double high = i < n ? SampleX(interval, i + 1) : x;
        const Sampler size = [&g](long double t) -> std::optional<long double> {
            const std::optional<long double> w = g(t);
            if (!w)
                return std::nullopt;
            return std::fabs(*w);
        };
        const long double side1 = before ? std::fabs(*before) : std::fabs(*after);
        const long double side2 = after ? std::fabs(*after) : std::fabs(*before);
        const long double curvature = h > 0.0L ? std::fabs(side1 + side2 - 2.0L * std::fabs(*v)) / (h * h) : 0.0L;
        Refined r = GoldenMinimum(size, low, high, h);
        result.iterationLimited = result.iterationLimited || r.limited;
        if (!r.accepted)
            continue;
        r.error = std::max(r.error, FlatRadius(y, curvature));
        // f's rounding is that of the value asked for: (X-1)^4 + 2 is 2 to
        // the last bit (g exactly 0) over a stretch some 2E-5 either side of 1.
        const long double known = FlatRadiusMeasured(size, r.x, r.value, LDBL_EPSILON * std::fabs(y), r.error, 2.0L * h);
        const long double rounded = RoundedToError(r.x, known);
        if (const std::optional<long double> w = size(rounded); w && *w <= r.value && rounded >= low && rounded <= high) {
            r.x = rounded;
            r.value = *w;
        }
        // Accepted as a zero when the least |g| found is no larger than the
        // curvature the samples show allows at the distance the search could
        // not resolve: a near miss stands well above that. (Where f is flatter
        // than that, it rises by no more than its rounding over the wider
        // distance: the same test holds.) An exact 0 places x exactly, unless
        // f is that flat all around it.
        if (r.value == 0.0L || r.value <= 16.0L * curvature * r.error * r.error)
            found.push_back({r.x, y, r.value == 0.0L && known == r.error ? 0.0L : known});
    }

    std::sort(found.begin(), found.end(), [](const SolverPoint& p, const SolverPoint& q) { return p.x < q.x; });
    for (const SolverPoint& p : found) {
        if (!result.solutions.empty()) {
            SolverPoint& last = result.solutions.back();
            const long double lastEnd = last.wholeStretch ? last.highX : last.x;
            const long double lastEndError = last.wholeStretch ? last.highXError : last.xError;
            if (p.x - lastEnd <= 2.0L * std::max(p.xError, lastEndError)) {
                if (last.wholeStretch || p.wholeStretch) {
                    // Touching or overlapping: one stretch over both.
                    SolverPoint merged = last.wholeStretch ? last : p;
                    const long double pEnd = p.wholeStretch ? p.highX : p.x;
                    const long double pEndError = p.wholeStretch ? p.highXError : p.xError;
                    merged.highX = pEnd > lastEnd ? pEnd : lastEnd;
                    merged.highXError = pEnd > lastEnd ? pEndError : lastEndError;
                    last = merged;
                } else if (p.xError < last.xError) {
                    last = p;
                }
                continue;
            }
        }
        result.solutions.push_back(p);
    }
    if (!anyDefined)
        result.end = SolverEnd::Undefined;
    else
        result.end = result.solutions.empty() ? SolverEnd::NoSolution : SolverEnd::Found;
    return result;
}

SolutionsResult SolveForX(const SolverCurve& curve, long double y, SolverInterval interval)
{
    if (curve.SyntaxError() != 0) {
        SolutionsResult result;
        result.end = SolverEnd::SyntaxError;
        result.interval = interval;
        return result;
    }
    SolutionsResult result = SolveForX(curve.Value(), y, interval);
    if (curve.SyntaxError() != 0)
        result.end = SolverEnd::SyntaxError;
    return result;
}

// --- Smallest and largest value ------------------------------------------------------

ExtremumResult FindExtremum(const Sampler& f, ExtremumKind kind, SolverInterval interval)
{
    ExtremumResult result;
    result.interval = interval;
    const long double sign = kind == ExtremumKind::Minimum ? 1.0L : -1.0L;
    // Both searches look for the smallest value of sign * f.
    const Sampler objective = [&f, sign](long double x) -> std::optional<long double> {
        const std::optional<long double> v = f(x);
        if (!v)
            return std::nullopt;
        return sign * *v;
    };
    const std::vector<std::optional<long double>> values = SampleAll(objective, interval);
    const std::int64_t n = interval.samples;
    const long double h = Step(interval);
    auto at = [&values](std::int64_t i) { return values[static_cast<std::size_t>(i)]; };

    std::vector<std::pair<long double, std::int64_t>> candidates;  // value, index
    long double lowest = HUGE_VALL;
    long double highest = -HUGE_VALL;
    for (std::int64_t i = 0; i <= n; ++i) {
        const std::optional<long double> v = at(i);
        if (!v) {
            result.partlyUndefined = true;
            continue;
        }
        lowest = std::min(lowest, *v);
        highest = std::max(highest, *v);
        const bool belowBefore = i == 0 || !at(i - 1) || *v <= *at(i - 1);
        const bool belowAfter = i == n || !at(i + 1) || *v <= *at(i + 1);
        if (belowBefore && belowAfter)
            candidates.emplace_back(*v, i);
    }
    if (candidates.empty()) {
        result.end = SolverEnd::Undefined;
        return result;
    }
    // The samples' best few valleys, refined; one of them holds the answer
    // unless two valleys differ by less than the sampling can see.
    constexpr std::size_t kRefinedValleys = 8;
    std::sort(candidates.begin(), candidates.end());
    if (candidates.size() > kRefinedValleys)
        candidates.resize(kRefinedValleys);

    Refined best;
    best.value = HUGE_VALL;
    long double bestSample = candidates.front().first;
    for (const auto& [sampled, i] : candidates) {
        const long double x = SampleX(interval, i);
        Refined r;
        if (n == 0) {
            r = {true, x, sampled, 0.0L, false};
        } else {
            const long double low = i > 0 ? SampleX(interval, i - 1) : x;
            const long double high = i < n ? SampleX(interval, i + 1) : x;
            r = GoldenMinimum(objective, low, high, h);
            result.iterationLimited = result.iterationLimited || r.limited;
            if (!r.accepted)
                continue;
            if (i > 0 && i < n && at(i - 1) && at(i + 1))
                r.error = std::max(r.error, FlatRadius(sampled, std::fabs(*at(i - 1) - 2.0L * sampled + *at(i + 1)) / (h * h)));
            r.error = FlatRadiusMeasured(objective, r.x, r.value, LDBL_EPSILON * std::fabs(r.value), r.error, 2.0L * h);
            // At a bound within the error, the bound itself is the answer.
            for (const long double bound : {interval.low, interval.high}) {
                if (std::fabs(r.x - bound) <= r.error) {
                    if (const std::optional<long double> v = objective(bound); v && *v <= r.value)
                        r = {true, bound, *v, 0.0L, r.limited};
                }
            }
            const long double rounded = RoundedToError(r.x, r.error);
            if (rounded >= low && rounded <= high && rounded != r.x) {
                if (const std::optional<long double> v = objective(rounded); v && *v <= r.value) {
                    r.x = rounded;
                    r.value = *v;
                }
            }
        }
        if (r.value < best.value) {
            best = r;
            bestSample = sampled;
        }
    }
    // Refining moved the value further than the whole sampled range of f:
    // there is no extremum, f runs off near a pole or the edge of its domain.
    if (bestSample - best.value > std::max(highest - lowest, LDBL_MIN)) {
        result.end = SolverEnd::Unbounded;
        result.point = {best.x, sign * best.value, best.error};
        return result;
    }
    result.end = SolverEnd::Found;
    result.point = {best.x, sign * best.value, best.error};
    result.atBound = best.x == interval.low || best.x == interval.high;
    return result;
}

ExtremumResult FindExtremum(const SolverCurve& curve, ExtremumKind kind, SolverInterval interval)
{
    if (curve.SyntaxError() != 0) {
        ExtremumResult result;
        result.end = SolverEnd::SyntaxError;
        result.interval = interval;
        return result;
    }
    ExtremumResult result = FindExtremum(curve.Value(), kind, interval);
    if (curve.SyntaxError() != 0)
        result.end = SolverEnd::SyntaxError;
    return result;
}

// --- Texts ---------------------------------------------------------------------

std::string SolverNumberText(long double x, long double error, char separator)
{
    if (error <= 0.0L)
        return Text(x, 18, separator);
    if (std::fabs(x) <= error)
        return "0";
    // The last digit written is the first whose unit the error does not exceed.
    const int leading = static_cast<int>(std::floor(std::log10(std::fabs(x))));
    const int last = static_cast<int>(std::ceil(std::log10(error)));
    return Text(x, std::clamp(leading - last + 1, 1, 18), separator);
}

std::string SolverValueText(long double y, char separator)
{
    return Text(y, 15, separator);
}

std::string ValueResultText(const ValueResult& result, long double x, char separator)
{
    const std::string at = SolverValueText(x, separator);
    switch (result.end) {
    case SolverEnd::Found:
        return "Pour x = " + at + " : y = " + SolverValueText(result.point.y, separator);
    case SolverEnd::SyntaxError:
        return "Error";
    default:
        return "La courbe n'est pas définie en x = " + at + " " + kUndefinedReason + ".";
    }
}

std::string InterceptResultText(const ValueResult& result, char separator)
{
    switch (result.end) {
    case SolverEnd::Found:
        return "Ordonnée à l'origine : y = " + SolverValueText(result.point.y, separator);
    case SolverEnd::SyntaxError:
        return "Error";
    default:
        return std::string("Pas d'ordonnée à l'origine : la courbe n'est pas définie en x = 0 ") + kUndefinedReason + ".";
    }
}

std::string SolutionsResultText(const SolutionsResult& result, long double y, char separator)
{
    const std::string equation = "f(x) = " + SolverValueText(y, separator);
    const std::string where = IntervalText(result.interval, separator);
    std::string text;
    switch (result.end) {
    case SolverEnd::SyntaxError:
        return "Error";
    case SolverEnd::Undefined:
        return "La courbe n'est définie nulle part dans " + where + " " + kUndefinedReason + "." +
               IntervalNotes(result.interval, false, false);
    case SolverEnd::NoSolution:
    case SolverEnd::Unbounded:
        text = "Aucune solution de " + equation + " dans " + where + ".";
        break;
    case SolverEnd::Found: {
        const std::size_t count = result.solutions.size();
        if (count == 1)
            text = "1 solution de " + equation + " dans " + where + " :";
        else if (count <= kSolverShownSolutions)
            text = std::to_string(count) + " solutions de " + equation + " dans " + where + " :";
        else
            text = std::to_string(count) + " solutions de " + equation + " dans " + where + " ; les " +
                   std::to_string(kSolverShownSolutions) + " premières :";
        const std::size_t shown = std::min(count, kSolverShownSolutions);
        for (std::size_t k = 0; k < shown; ++k) {
            const SolverPoint& p = result.solutions[k];
            if (p.wholeStretch)
                text += "\ntout x de [" + SolverNumberText(p.x, p.xError, separator) + " ; " +
                        SolverNumberText(p.highX, p.highXError, separator) + "]";
            else
                text += "\nx" + (count > 1 ? std::to_string(k + 1) : std::string()) + " = " +
                        SolverNumberText(p.x, p.xError, separator);
        }
        if (count == shown + 1)
            text += "\n… et 1 autre.";
        else if (count > shown)
            text += "\n… et " + std::to_string(count - shown) + " autres.";
        break;
    }
    }
    return text + IntervalNotes(result.interval, result.partlyUndefined, result.iterationLimited);
}

std::string ExtremumResultText(const ExtremumResult& result, ExtremumKind kind, char separator)
{
    const bool minimum = kind == ExtremumKind::Minimum;
    const std::string where = IntervalText(result.interval, separator);
    std::string text;
    switch (result.end) {
    case SolverEnd::SyntaxError:
        return "Error";
    case SolverEnd::Undefined:
    case SolverEnd::NoSolution:
        return "La courbe n'est définie nulle part dans " + where + " " + kUndefinedReason + "." +
               IntervalNotes(result.interval, false, false);
    case SolverEnd::Unbounded:
        text = std::string(minimum ? "Pas de minimum dans " : "Pas de maximum dans ") + where + " : la courbe " +
               (minimum ? "descend" : "monte") + " sans limite près de x = " +
               SolverNumberText(result.point.x, result.point.xError, separator) + ".";
        break;
    case SolverEnd::Found:
        text = std::string(minimum ? "Minimum" : "Maximum") + " sur " + where + " : y = " +
               SolverValueText(result.point.y, separator) + " en x = " +
               SolverNumberText(result.point.x, result.point.xError, separator);
        if (result.atBound)
            text += " (atteint en une borne)";
        break;
    }
    return text + IntervalNotes(result.interval, result.partlyUndefined, result.iterationLimited);
}

std::string SyntaxErrorText(const SolverCurve& curve)
{
    return ParseErrorMessage(curve.SyntaxError()) + " Position in string: " + std::to_string(curve.ErrorPosition());
}
