#include "graph/TickLabels.h"

#include <cmath>
#include <numeric>
#include <optional>

#include "platform/NumberFormat.h"

namespace graph {

namespace {

// The engine's π, so that the trigonometric window's graduations are met.
constexpr long double kPi = 3.14159265358979323851L;
constexpr const char* kPiText = "\xCF\x80";
// The settings panel writes its values with 8 significant digits; the axes
// say the same numbers the same way.
constexpr int kLabelPrecision = 8;
// Ticks run 3 pixels either side of their axis; a number keeps 2 more away.
constexpr int kTickHalfLength = 3;
constexpr int kAxisGap = 2;
// Two numbers closer than this read as one.
constexpr int kLabelGap = 4;
// Beyond this a multiple of π is no longer written as one.
constexpr long double kLargestPiMultiple = 1.0e12L;

struct Fraction {
    long long numerator;
    long long denominator;
};

// A graduation that is p/q of π with a small q, as the trigonometric window
// sets it (the double nearest π, π/3…); a typed decimal close to one is not.
std::optional<Fraction> SimpleFractionOfPi(double graduation)
{
    if (!std::isfinite(graduation) || graduation == 0.0)
        return std::nullopt;
    const long double ratio = static_cast<long double>(graduation) / kPi;
    for (long long q = 1; q <= 12; ++q) {
        const long double scaled = ratio * static_cast<long double>(q);
        const long double p = std::round(scaled);
        if (p == 0.0L || std::fabs(p) > 24.0L)
            continue;
        if (std::fabs(scaled - p) <= 1.0e-12L * std::fabs(scaled))
            return Fraction{static_cast<long long>(p), q};
    }
    return std::nullopt;
}

std::string PiFractionText(long long numerator, long long denominator)
{
    if (numerator == 0)
        return "0";
    const long long divisor = std::gcd(numerator < 0 ? -numerator : numerator, denominator);
    numerator /= divisor;
    denominator /= divisor;
    std::string text = numerator < 0 ? "-" : "";
    const long long magnitude = numerator < 0 ? -numerator : numerator;
    if (magnitude != 1)
        text += std::to_string(magnitude);
    text += kPiText;
    if (denominator != 1)
        text += "/" + std::to_string(denominator);
    return text;
}

LabelBox Band(const LabelLayoutRequest& request, const AxisForLabels& axis, bool horizontal)
{
    if (horizontal)
        return {0, axis.position - kTickHalfLength, request.width, axis.position + kTickHalfLength + 1};
    return {axis.position - kTickHalfLength, 0, axis.position + kTickHalfLength + 1, request.height};
}

LabelBox Grown(const LabelBox& box, int by)
{
    return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

bool Inside(const LabelBox& box, int width, int height)
{
    return box.left >= 0 && box.top >= 0 && box.right <= width && box.bottom <= height;
}

// Below the x axis, or above it when there is no room below.
LabelBox XLabelBox(const LabelLayoutRequest& request, std::int32_t column, int textWidth)
{
    const int height = request.metrics.height;
    const int left = column - textWidth / 2;
    const int below = request.x.position + kTickHalfLength + kAxisGap;
    if (below + height <= request.height)
        return {left, below, left + textWidth, below + height};
    const int bottom = request.x.position - kTickHalfLength - kAxisGap + 1;
    return {left, bottom - height, left + textWidth, bottom};
}

// Left of the y axis, or right of it when there is no room on the left.
LabelBox YLabelBox(const LabelLayoutRequest& request, std::int32_t row, int textWidth)
{
    const int top = row - request.metrics.height / 2;
    const int right = request.y.position - kTickHalfLength - kAxisGap;
    if (right - textWidth >= 0)
        return {right - textWidth, top, right, top + request.metrics.height};
    const int left = request.y.position + kTickHalfLength + kAxisGap + 1;
    return {left, top, left + textWidth, top + request.metrics.height};
}

bool TooClose(const LabelBox& a, const LabelBox& b)
{
    return Overlaps(Grown(a, kLabelGap / 2), Grown(b, kLabelGap / 2));
}

// The number of graduation k of one axis where it belongs, when it stands
// on the picture, off both axes and clear of every number kept so far.
std::optional<TickLabel> LabelIfItFits(const LabelLayoutRequest& request, bool onXAxis, long double k,
                                       const LabelBox& ownAxis, const std::optional<LabelBox>& otherAxis,
                                       const std::vector<TickLabel>& kept)
{
    const AxisForLabels& axis = onXAxis ? request.x : request.y;
    const std::int32_t pixel = axis.pixelOf(k * static_cast<long double>(axis.graduation));
    std::string text = TickLabelText(k, axis.graduation, request.radians, request.decimalSeparator);
    const int textWidth = request.metrics.width(text);
    const LabelBox box = onXAxis ? XLabelBox(request, pixel, textWidth) : YLabelBox(request, pixel, textWidth);
    if (!Inside(box, request.width, request.height) || Overlaps(box, ownAxis) || (otherAxis && Overlaps(box, *otherAxis)))
        return std::nullopt;
    for (const TickLabel& label : kept)
        if (TooClose(box, label.box))
            return std::nullopt;
    return TickLabel{std::move(text), box, pixel, onXAxis};
}

// The numbers of one axis at every step-th graduation (multiples of step,
// so 0 is always among them), the smallest step of 1, 2, 5, 10, 20… that
// leaves no two of them touching. A number that cannot stand where it
// belongs (off the picture, on an axis, on a number of the other axis) is
// left out without making the step larger.
void AddEvenlySpacedLabels(const LabelLayoutRequest& request, bool onXAxis, long double first, long double last,
                           const LabelBox& ownAxis, const std::optional<LabelBox>& otherAxis,
                           std::vector<TickLabel>& kept)
{
    struct Candidate {
        long double k;
        TickLabel label;
    };
    std::vector<Candidate> candidates;
    long double k = first;
    do {
        if (onXAxis || k != 0.0L) {
            if (std::optional<TickLabel> label = LabelIfItFits(request, onXAxis, k, ownAxis, otherAxis, kept))
                candidates.push_back({k, std::move(*label)});
        }
        k += 1.0L;
    } while (k <= last);

    // The numbers of every step-th graduation, if none of them touch.
    const auto apartAt = [&candidates](long double step, std::vector<const TickLabel*>& chosen) {
        chosen.clear();
        for (const Candidate& candidate : candidates) {
            if (std::fmod(candidate.k, step) != 0.0L)
                continue;
            // Along an axis the nearest numbers are the last ones chosen.
            for (auto previous = chosen.rbegin(); previous != chosen.rend(); ++previous)
                if (TooClose(candidate.label.box, (*previous)->box))
                    return false;
            chosen.push_back(&candidate.label);
        }
        return true;
    };
    std::vector<const TickLabel*> chosen;
    // A step longer than the axis keeps one number at most, which touches
    // nothing: the search ends there at the latest.
    const long double span = last - first;
    for (long double decade = 1.0L;; decade *= 10.0L) {
        for (const long double digit : {1.0L, 2.0L, 5.0L}) {
            const long double step = digit * decade;
            if (apartAt(step, chosen) || step > span) {
                for (const TickLabel* label : chosen)
                    kept.push_back(*label);
                return;
            }
        }
    }
}

void AddAxisLabels(const LabelLayoutRequest& request, bool onXAxis, std::vector<TickLabel>& kept)
{
    const AxisForLabels& axis = onXAxis ? request.x : request.y;
    if (!axis.shown || !axis.pixelOf || !(axis.graduation != 0.0) || !std::isfinite(axis.graduation))
        return;
    const long double graduation = axis.graduation;
    const long double first = std::trunc(axis.min / graduation);
    const long double last = std::trunc(axis.max / graduation);
    if (!std::isfinite(first) || !std::isfinite(last))
        return;
    // More ticks than pixels: they touch, and no number can fit between them.
    const int pixels = onXAxis ? request.width : request.height;
    if (last - first + 1.0L > static_cast<long double>(pixels))
        return;

    const AxisForLabels& other = onXAxis ? request.y : request.x;
    std::optional<LabelBox> otherAxis;
    if (other.shown)
        otherAxis = Band(request, other, !onXAxis);
    const LabelBox ownAxis = Band(request, axis, onXAxis);

    if (request.regularSteps) {
        AddEvenlySpacedLabels(request, onXAxis, first, last, ownAxis, otherAxis, kept);
        return;
    }

    // The ticks go from first while k <= last, the first always, as they are drawn.
    long double k = first;
    do {
        // The y axis has no tick at its origin.
        if (onXAxis || k != 0.0L) {
            if (std::optional<TickLabel> label = LabelIfItFits(request, onXAxis, k, ownAxis, otherAxis, kept))
                kept.push_back(std::move(*label));
        }
        k += 1.0L;
    } while (k <= last);
}

} // namespace

bool Overlaps(const LabelBox& a, const LabelBox& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string TickLabelText(long double k, double graduation, bool radians, char decimalSeparator)
{
    if (radians && std::fabs(k) <= kLargestPiMultiple) {
        if (const std::optional<Fraction> step = SimpleFractionOfPi(graduation))
            return PiFractionText(static_cast<long long>(k) * step->numerator, step->denominator);
    }
    return FormatGeneral(k * static_cast<long double>(graduation), kLabelPrecision, decimalSeparator);
}

std::vector<TickLabel> LayOutTickLabels(const LabelLayoutRequest& request)
{
    std::vector<TickLabel> labels;
    if (request.width <= 0 || request.height <= 0 || !request.metrics.width)
        return labels;
    AddAxisLabels(request, true, labels);
    AddAxisLabels(request, false, labels);
    return labels;
}

} // namespace graph
