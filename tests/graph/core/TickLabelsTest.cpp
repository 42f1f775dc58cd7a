// The numbers of "Graduations numérotées": their texts (fractions of π for the
// trigonometric window, the general format otherwise) and their places, never
// on each other, never on an axis, for windows a student really uses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "graph/TickLabels.h"

using namespace graph;

namespace {

constexpr long double kPi = 3.14159265358979323851L;
const std::string kPiText = "\xCF\x80";

// --- Texts ------------------------------------------------------------------

struct TextCase {
    long double k;
    double graduation;
    bool radians;
    char separator;
    std::string expected;
};

TEST(TickLabelText, PiFractionsInRadiansNumbersOtherwise)
{
    const double pi = static_cast<double>(kPi);
    const double third = 1.0471975511965979;  // what the trigonometric window sets for π/3
    const TextCase cases[] = {
        {1, pi, true, ',', kPiText},
        {-1, pi, true, ',', "-" + kPiText},
        {2, pi, true, ',', "2" + kPiText},
        {-2, pi, true, ',', "-2" + kPiText},
        {0, pi, true, ',', "0"},
        {1, pi / 2, true, ',', kPiText + "/2"},
        {2, pi / 2, true, ',', kPiText},
        {3, pi / 2, true, ',', "3" + kPiText + "/2"},
        {-3, pi / 2, true, ',', "-3" + kPiText + "/2"},
        {1, third, true, ',', kPiText + "/3"},
        {-4, third, true, ',', "-4" + kPiText + "/3"},
        {3, third, true, ',', kPiText},
        {5, pi / 6, true, '.', "5" + kPiText + "/6"},
        // Degrees or grades: the same graduation is a plain number.
        {1, pi, false, ',', "3,1415927"},
        {-1, third, false, '.', "-1.0471976"},
        // A decimal typed near π/2 is the student's number, not π/2.
        {1, 1.5707963, true, ',', "1,5707963"},
        {3, 0.1, true, ',', "0,3"},
        {7, 0.1, false, '.', "0.7"},
        {-10, 1.0, true, ',', "-10"},
        {5, 2.5, false, ',', "12,5"},
        {1, 1e-7, false, ',', "1E-7"},
        {-3, 1e19, false, ',', "-3E19"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(TickLabelText(c.k, c.graduation, c.radians, c.separator), c.expected)
            << "k=" << static_cast<double>(c.k) << " graduation=" << c.graduation;
}

// --- Places -----------------------------------------------------------------

// Six pixels per character (π counts as one), twelve high: a small screen font.
int CodePoints(std::string_view text)
{
    int count = 0;
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

// The axes drawing's mappings: columns scale by the width, rows by the height
// less one, both to the nearest pixel.
struct Window {
    const char* name;
    int width, height;
    long double xMin, xMax;
    double xGraduation;
    long double yMin, yMax;
    double yGraduation;
    bool radians;
    std::vector<std::string> xTexts;  // expected, left to right; "*" for any
    std::vector<std::string> yTexts;  // expected, bottom to top; "*" for any
};

LabelLayoutRequest RequestFor(const Window& w)
{
    LabelLayoutRequest request;
    request.width = w.width;
    request.height = w.height;
    request.radians = w.radians;
    request.decimalSeparator = ',';
    request.metrics.width = [](std::string_view text) { return 6 * CodePoints(text); };
    request.metrics.height = 12;
    const long double xRange = w.xMax - w.xMin;
    const long double yRange = w.yMax - w.yMin;
    const long double axisColumn = std::nearbyint(w.width - w.xMax * (w.width / xRange));
    const long double axisRow = std::nearbyint(w.yMax * (w.height / yRange));
    request.x.shown = axisRow >= 0 && axisRow <= w.height;
    request.x.position = static_cast<std::int32_t>(axisRow);
    request.x.min = w.xMin;
    request.x.max = w.xMax;
    request.x.graduation = w.xGraduation;
    request.x.pixelOf = [w, xRange](long double x) {
        return static_cast<std::int32_t>(std::nearbyint((x - w.xMin) * w.width / xRange));
    };
    request.y.shown = axisColumn >= 0 && axisColumn <= w.width;
    request.y.position = static_cast<std::int32_t>(axisColumn);
    request.y.min = w.yMin;
    request.y.max = w.yMax;
    request.y.graduation = w.yGraduation;
    request.y.pixelOf = [w, yRange](long double y) {
        return static_cast<std::int32_t>((w.height - 1) - std::nearbyint((y - w.yMin) * (w.height - 1) / yRange));
    };
    return request;
}

std::vector<std::string> Numbers(int from, int to, const std::string& suffix = "")
{
    std::vector<std::string> texts;
    for (int n = from; n <= to; ++n)
        if (n != 0)
            texts.push_back(std::to_string(n) + suffix);
    return texts;
}

const std::string P = kPiText;
const double kPiDouble = static_cast<double>(kPi);
const double kThirdOfPi = 1.0471975511965979;

const Window kWindows[] = {
    // The start-up window: the outermost numbers would leave the image, the
    // x axis's 0 would sit on the y axis.
    {"standard", 804, 585, -10, 10, 1, -10, 10, 1, true, Numbers(-9, 9), Numbers(-9, 9)},
    {"trigonometric", 804, 585, -2 * kPi, 2 * kPi, kPiDouble, -kPi / 2, kPi / 2, kThirdOfPi, true,
     {"-" + P, P}, {"-" + P + "/3", P + "/3"}},
    {"trigonometric by halves", 804, 585, -2 * kPi, 2 * kPi, kPiDouble / 2, -kPi / 2, kPi / 2, kThirdOfPi, true,
     {"-3" + P + "/2", "-" + P, "-" + P + "/2", P + "/2", P, "3" + P + "/2"}, {"-" + P + "/3", P + "/3"}},
    {"trigonometric in degrees", 804, 585, -2 * kPi, 2 * kPi, kPiDouble, -kPi / 2, kPi / 2, kThirdOfPi, false,
     {"-3,1415927", "3,1415927"}, {"-1,0471976", "1,0471976"}},
    {"tiny", 804, 585, -1e-6L, 1e-6L, 1e-7, -1e-6L, 1e-6L, 1e-7, false, Numbers(-9, 9, "E-7"),
     Numbers(-9, 9, "E-7")},
    {"huge", 804, 585, -1e20L, 1e20L, 1e19, -1e20L, 1e20L, 1e19, false, Numbers(-9, 9, "E19"),
     Numbers(-9, 9, "E19")},
    // The y axis far to the left: no y numbers, and the x axis's ends only lose theirs.
    {"y axis off-screen", 804, 585, 5, 15, 1, -10, 10, 1, false, Numbers(6, 14), {}},
    // The x axis on the bottom edge: its numbers go above it.
    {"x axis on the bottom edge", 804, 585, -10, 10, 1, 0, 10, 1, false, Numbers(-9, 9), {"*"}},
    // The y axis on the right edge: its numbers stay on its left.
    {"y axis on the right edge", 804, 585, -10, 0, 1, -10, 10, 1, false, {"*"}, Numbers(-9, 9)},
    // Ticks a few pixels apart: only some numbers fit.
    {"dense", 804, 585, -10, 10, 0.1, -10, 10, 0.1, false, {"*"}, {"*"}},
    {"small window", 120, 90, -10, 10, 1, -10, 10, 1, false, {"*"}, {"*"}},
    // More ticks than pixels: no number at all.
    {"ticks closer than a pixel", 804, 585, -10, 10, 0.001, -10, 10, 0.001, false, {}, {}},
};

class TickLabelPlaces : public ::testing::TestWithParam<Window> {};

TEST_P(TickLabelPlaces, ClearOfEachOtherAndOfTheAxesInsideTheImage)
{
    const Window& w = GetParam();
    const LabelLayoutRequest request = RequestFor(w);
    const std::vector<TickLabel> labels = LayOutTickLabels(request);

    std::vector<std::string> xTexts;
    std::vector<std::string> yTexts;
    for (size_t i = 0; i < labels.size(); ++i) {
        const TickLabel& label = labels[i];
        const LabelBox& box = label.box;
        SCOPED_TRACE(label.text);
        EXPECT_GE(box.left, 0);
        EXPECT_GE(box.top, 0);
        EXPECT_LE(box.right, w.width);
        EXPECT_LE(box.bottom, w.height);
        EXPECT_EQ(box.right - box.left, 6 * CodePoints(label.text));
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Overlaps(box, labels[j].box)) << "on " << labels[j].text;
        // Neither axis line nor the ticks across it (3 pixels either side).
        if (request.x.shown) {
            EXPECT_FALSE(box.top <= request.x.position + 3 && request.x.position - 3 < box.bottom);
        }
        if (request.y.shown) {
            EXPECT_FALSE(box.left <= request.y.position + 3 && request.y.position - 3 < box.right);
        }
        // Next to its own tick.
        if (label.onXAxis) {
            EXPECT_LE(box.left, label.tick);
            EXPECT_GE(box.right, label.tick);
            xTexts.push_back(label.text);
        } else {
            EXPECT_LE(box.top, label.tick);
            EXPECT_GE(box.bottom, label.tick);
            yTexts.push_back(label.text);
        }
    }
    const auto check = [](const std::vector<std::string>& expected, const std::vector<std::string>& got) {
        if (expected.size() == 1 && expected.front() == "*") {
            EXPECT_FALSE(got.empty());
        } else {
            EXPECT_EQ(got, expected);
        }
    };
    check(w.xTexts, xTexts);
    check(w.yTexts, yTexts);
}

INSTANTIATE_TEST_SUITE_P(Windows, TickLabelPlaces, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<Window>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c != '\0'; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

} // namespace
