// Curve tracing: the pixels of a y = f(x) curve and of a parametric pair, the
// breaks, the colour cycle, the removal of curves that fail to parse, and the
// redraw of the whole graph.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <cstring>
#include <optional>
#include <set>
#include <utility>

#include "GraphTestWindows.h"
#include "engine/ArithmeticFault.h"
#include "support/RecordingDialogs.h"
#include "workspace/Tracing.h"

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

// 32 columns and 33 rows over -8..8: x = c / 2 - 8 at column c, and a value y
// lands on row 32 - (2y + 16) = 16 - 2y, all exact.
class TracingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Viewport.XMin = -8;
        Viewport.XMax = 8;
        Viewport.YMin = -8;
        Viewport.YMax = 8;
        w.Image().Resize(32, 33);
        ComputeScales(w.Image());
        ClearGraph(w.Image());
    }

    std::set<std::pair<int, int>> PixelsOf(std::uint32_t colour)
    {
        std::set<std::pair<int, int>> pixels;
        for (int y = 0; y < w.Image().Height(); ++y)
            for (int x = 0; x < w.Image().Width(); ++x)
                if (w.Image().Pixel(x, y) == colour)
                    pixels.insert({x, y});
        return pixels;
    }
    std::set<std::pair<int, int>> NonWhitePixels()
    {
        std::set<std::pair<int, int>> pixels;
        for (int y = 0; y < w.Image().Height(); ++y)
            for (int x = 0; x < w.Image().Width(); ++x)
                if (w.Image().Pixel(x, y) != kWhitePixel)
                    pixels.insert({x, y});
        return pixels;
    }

    GraphTestWindows w;
    RecordingDialogs dialogs;
    ScopedDialogs scoped{dialogs};
};

const std::uint32_t kBlue = Bgr(0, 0, 255);
const std::uint32_t kRed = Bgr(255, 0, 0);

TEST_F(TracingTest, StraightLineJoinsItsPointsLeavingTheLastOneUndrawn)
{
    GraphTestWindows::Fill(w.main.equationList, {"X"});
    SetCurveColour(w.Image(), 0);
    TraceCurve(w.forms, 0);
    // Points (c, 32 - c) for c = 1..31; column 32 gives x = 8, not below the
    // top of the range. Each line leaves its end out, so (31, 1) stays white.
    std::set<std::pair<int, int>> expected;
    for (int c = 1; c <= 30; ++c)
        expected.insert({c, 32 - c});
    EXPECT_EQ(NonWhitePixels(), expected);
    EXPECT_EQ(PixelsOf(kBlue), expected);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(TracingTest, ReciprocalBreaksAtZeroWithoutMessage)
{
    GraphTestWindows::Fill(w.main.equationList, {"1/X"});
    TraceCurve(w.forms, 0);
    EXPECT_TRUE(dialogs.shown.empty());
    int leftOfZero = 0, rightOfZero = 0;
    for (const auto& [x, y] : PixelsOf(kBlue)) {
        EXPECT_NE(x, 16) << "column 16 is x = 0, where 1/X has no value";
        (x < 16 ? leftOfZero : rightOfZero)++;
    }
    EXPECT_GT(leftOfZero, 0);
    EXPECT_GT(rightOfZero, 0);
    // The branches do not meet across the gap: the last point before it only
    // ends a line, the first after it starts the next one.
    EXPECT_EQ(w.Image().Pixel(15, 16 - 2 * -2), kWhitePixel);  // x = -0.5, y = -2
    EXPECT_EQ(w.Image().Pixel(17, 16 - 2 * 2), kBlue);         // x = 0.5, y = 2
}

TEST_F(TracingTest, PointsOutsideTheRangeBreakTheCurve)
{
    // y = 4x stays inside -8..8 for |x| < 2 only: columns 13..19, from row 28 up to row 4.
    GraphTestWindows::Fill(w.main.equationList, {"4*X"});
    TraceCurve(w.forms, 0);
    const auto blue = PixelsOf(kBlue);
    ASSERT_FALSE(blue.empty());
    for (const auto& [x, y] : blue) {
        EXPECT_GE(x, 13) << y;
        EXPECT_LE(x, 19) << y;
        EXPECT_GT(y, 4) << "the last point only ends a line";
    }
    EXPECT_EQ(w.Image().Pixel(13, 28), kBlue);
}

struct ColourCase {
    int index;
    int red, green, blue;
};

class CurveColours : public ::testing::TestWithParam<ColourCase> {};

TEST_P(CurveColours, CycleOfElevenColours)
{
    const ColourCase& c = GetParam();
    GraphImage image(2, 2);
    SetCurveColour(image, c.index);
    EXPECT_EQ(image.PenColor(), Bgr(c.red, c.green, c.blue)) << "index " << c.index;
}

INSTANTIATE_TEST_SUITE_P(Indexes, CurveColours,
                         ::testing::Values(ColourCase{0, 0, 0, 255}, ColourCase{1, 255, 0, 0},
                                           ColourCase{2, 0, 128, 0}, ColourCase{3, 255, 255, 0},
                                           ColourCase{4, 0, 0, 128}, ColourCase{5, 0, 128, 128},
                                           ColourCase{6, 0, 255, 0}, ColourCase{7, 128, 0, 128},
                                           ColourCase{8, 0, 255, 255}, ColourCase{9, 128, 0, 0},
                                           ColourCase{10, 255, 0, 255}, ColourCase{11, 0, 0, 255},
                                           ColourCase{12, 255, 0, 0}, ColourCase{22, 0, 0, 255}));

TEST_F(TracingTest, RedrawGivesEachCurveTheColourOfItsIndex)
{
    // Twelve horizontal lines y = i - 6, on rows 16 - 2(i - 6); the twelfth is blue again.
    QStringList equations;
    for (int i = 0; i < 12; ++i)
        equations << QStringLiteral("%1-6").arg(i);
    GraphTestWindows::Fill(w.main.equationList, equations);
    RedrawGraph(w.forms);
    const ColourCase table[] = {{0, 0, 0, 255},   {1, 255, 0, 0},   {2, 0, 128, 0},
                                {3, 255, 255, 0}, {4, 0, 0, 128},   {5, 0, 128, 128},
                                {6, 0, 255, 0},   {7, 128, 0, 128}, {8, 0, 255, 255},
                                {9, 128, 0, 0},   {10, 255, 0, 255}, {11, 0, 0, 255}};
    for (const ColourCase& c : table)
        EXPECT_EQ(w.Image().Pixel(5, 16 - 2 * (c.index - 6)), Bgr(c.red, c.green, c.blue))
            << "curve " << c.index;
}

TEST_F(TracingTest, FirstEquationAndFirstPairShareBlue)
{
    GraphTestWindows::Fill(w.main.equationList, {"5"});
    GraphTestWindows::Fill(w.main.xList, {"T"});
    GraphTestWindows::Fill(w.main.yList, {"0-5"});
    Viewport.TStart = -7;
    Viewport.TEnd = 7;
    Viewport.TStep = 0.5L;
    RedrawGraph(w.forms);
    EXPECT_EQ(w.Image().Pixel(10, 16 - 2 * 5), kBlue);  // y = 5
    EXPECT_EQ(w.Image().Pixel(10, 16 + 2 * 5), kBlue);  // the pair's y = -5
}

// --- Parse errors ----------------------------------------------------------------

struct ParseErrorCase {
    const char* equation;
    const char* message;
};

class CurveParseError : public TracingTest, public ::testing::WithParamInterface<ParseErrorCase> {};

TEST_P(CurveParseError, OneBoxThenTheEquationLeavesAndTheBoxKeepsItsText)
{
    const ParseErrorCase& c = GetParam();
    GraphTestWindows::Fill(w.main.equationList, {"X", c.equation, "2"});
    w.main.equationList->setEditText(QString::fromLatin1(c.equation));
    const std::optional<int> where = TraceCurve(w.forms, 1);
    EXPECT_EQ(dialogs.Texts(ShownDialog::Error), QStringList{c.message});
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(GraphTestWindows::Items(w.main.equationList), (QStringList{"X", "2"}));
    // What the student typed stays, to be mended.
    EXPECT_EQ(w.main.equationList->currentText(), QString::fromLatin1(c.equation));
    ASSERT_TRUE(where.has_value());
    EXPECT_GE(*where, 0);
    EXPECT_LE(*where, static_cast<int>(std::strlen(c.equation)));
    EXPECT_TRUE(CurveValues.ParseFailed);
    EXPECT_EQ(w.curveEvaluator.statusBox->text(), QStringLiteral("Error"));
    EXPECT_TRUE(NonWhitePixels().empty());
}

INSTANTIATE_TEST_SUITE_P(Equations, CurveParseError,
                         ::testing::Values(ParseErrorCase{"", "Expected expression."},
                                           ParseErrorCase{"Y", "Expected expression."},
                                           ParseErrorCase{"2*7 MOD 3", "Expected operator."}));

struct PairErrorCase {
    const char* name;
    const char* x;
    const char* y;
    int boxes;
};

class PairParseError : public TracingTest, public ::testing::WithParamInterface<PairErrorCase> {};

TEST_P(PairParseError, OneBoxPerFailingHalfThenThePairLeavesBothLists)
{
    const PairErrorCase& c = GetParam();
    Viewport.TStart = 0;
    Viewport.TEnd = 1;
    Viewport.TStep = 0.1L;
    GraphTestWindows::Fill(w.main.xList, {"T", c.x});
    GraphTestWindows::Fill(w.main.yList, {"T", c.y});
    w.main.xList->setEditText(QString::fromLatin1(c.x));
    w.main.yList->setEditText(QString::fromLatin1(c.y));
    TraceParametric(w.forms, 1);
    EXPECT_EQ(dialogs.Texts(ShownDialog::Error).size(), c.boxes);
    EXPECT_EQ(dialogs.shown.size(), static_cast<std::size_t>(c.boxes));
    EXPECT_EQ(GraphTestWindows::Items(w.main.xList), QStringList{"T"});
    EXPECT_EQ(GraphTestWindows::Items(w.main.yList), QStringList{"T"});
    // The boxes keep what the student typed.
    EXPECT_EQ(w.main.xList->currentText(), QString::fromLatin1(c.x));
    EXPECT_EQ(w.main.yList->currentText(), QString::fromLatin1(c.y));
    EXPECT_TRUE(NonWhitePixels().empty());
}

INSTANTIATE_TEST_SUITE_P(Pairs, PairParseError,
                         ::testing::Values(PairErrorCase{"BothHalves", "", "Y", 2},
                                           PairErrorCase{"OnlyX", "Y", "T", 1},
                                           PairErrorCase{"OnlyY", "T", "", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where a text that does not parse went wrong, as the entry needs it to put
// the cursor there: the token the parser cannot take, or the end of a text
// that stops too soon. Nothing for a text that parses, even when it cannot
// be computed everywhere.
TEST_F(TracingTest, ATextThatDoesNotParseSaysWhereItWentWrong)
{
    Viewport.TStart = 0;
    Viewport.TEnd = 1;
    Viewport.TStep = 0.5L;
    const struct {
        const char* text;
        std::optional<int> where;
    } cases[] = {
        {"X*2SIN(X)", 3},  // after the number 2 an operator must come
        {"2X", 1},
        {"X)", 1},         // a closing parenthesis with none open
        {"SIN(X", 5},
        {"X^", 2},
        {"", 0},
        {"X*2", std::nullopt},
        {"1/X", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        // The variable of each evaluator in place of X.
        const QString half = QString(text).replace(u'X', u'T');
        GraphTestWindows::Fill(w.main.equationList, {"2", text});
        GraphTestWindows::Fill(w.main.xList, {half, "T"});
        GraphTestWindows::Fill(w.main.yList, {"T", half});
        w.main.equationList->setEditText(QStringLiteral("tapé"));
        EXPECT_EQ(TraceCurve(w.forms, 1), c.where);
        // Pair 1 first: its removal leaves pair 0 where it is.
        const PairSyntaxErrors yWrong = TraceParametric(w.forms, 1);
        const PairSyntaxErrors xWrong = TraceParametric(w.forms, 0);
        EXPECT_EQ(xWrong.x, c.where);
        EXPECT_FALSE(xWrong.y.has_value());
        EXPECT_FALSE(yWrong.x.has_value());
        EXPECT_EQ(yWrong.y, c.where);
        // The box is left as it is, whatever it holds.
        EXPECT_EQ(w.main.equationList->currentText(), QStringLiteral("tapé"));
    }
}

TEST_F(TracingTest, ARedrawThatDropsAnEquationLeavesTheBoxAlone)
{
    GraphTestWindows::Fill(w.main.equationList, {"X", "2+", "-X"});
    w.main.equationList->setEditText(QStringLiteral("en cours"));
    RedrawGraph(w.forms);
    EXPECT_EQ(dialogs.Texts(ShownDialog::Error), QStringList{"Expected expression."});
    EXPECT_EQ(GraphTestWindows::Items(w.main.equationList), (QStringList{"X", "-X"}));
    EXPECT_EQ(w.main.equationList->currentText(), QStringLiteral("en cours"));
}

// --- Parametric curves ---------------------------------------------------------

TEST_F(TracingTest, DefaultCircleEvaluatesTwoHundredAndTwoPoints)
{
    Viewport.XMin = -2;
    Viewport.XMax = 2;
    Viewport.YMin = -2;
    Viewport.YMax = 2;
    Viewport.TStart = 0;
    Viewport.TEnd = 2 * kPi;
    Viewport.TStep = kPi / 100;
    w.Image().Resize(80, 81);
    ComputeScales(w.Image());
    ClearGraph(w.Image());
    GraphTestWindows::Fill(w.main.xList, {"COS(T)"});
    GraphTestWindows::Fill(w.main.yList, {"SIN(T)"});

    int evaluations = 0;
    // T asked instead of bound, so that each evaluation can be counted.
    w.parametricEvaluator.xParser.BindVariable("T", nullptr);
    w.parametricEvaluator.xParser.OnGetVar = [&](TMathParser&, const std::string& name, long double& v, bool& f) {
        ++evaluations;
        f = name == "T" || name == "t";
        if (f) v = ParametricValues.CurrentT;
    };
    TraceParametric(w.forms, 0);
    EXPECT_EQ(evaluations, 202);
    EXPECT_EQ(ParametricValues.CurrentT, 201 * (kPi / 100));
    // Columns 20 (x + 2), rows 80 - 20 (y + 2): the unit circle passes 20
    // pixels from the centre (40, 40), which stays white.
    EXPECT_EQ(w.Image().Pixel(40, 40), kWhitePixel);
    EXPECT_EQ(w.Image().Pixel(60, 40), kBlue);  // t = 0: x = 1, y = 0
    EXPECT_EQ(w.Image().Pixel(40, 20), kBlue);  // t = pi/2: x = 0, y = 1
    EXPECT_TRUE(dialogs.shown.empty());
}

struct OnePointCase {
    const char* name;
    long double start, end, step;
};

class ParameterRangeWithOnePoint : public TracingTest,
                                   public ::testing::WithParamInterface<OnePointCase> {};

TEST_P(ParameterRangeWithOnePoint, EvaluatesOnceAndDrawsNothing)
{
    const OnePointCase& c = GetParam();
    Viewport.TStart = c.start;
    Viewport.TEnd = c.end;
    Viewport.TStep = c.step;
    GraphTestWindows::Fill(w.main.xList, {"T"});
    GraphTestWindows::Fill(w.main.yList, {"T"});
    int evaluations = 0;
    // T asked instead of bound, so that each evaluation can be counted.
    w.parametricEvaluator.xParser.BindVariable("T", nullptr);
    w.parametricEvaluator.xParser.OnGetVar = [&](TMathParser&, const std::string& name, long double& v, bool& f) {
        ++evaluations;
        f = name == "T" || name == "t";
        if (f) v = ParametricValues.CurrentT;
    };
    TraceParametric(w.forms, 0);
    EXPECT_EQ(evaluations, 1);
    EXPECT_EQ(ParametricValues.CurrentT, c.start);
    EXPECT_TRUE(NonWhitePixels().empty());
    EXPECT_EQ(GraphTestWindows::Items(w.main.xList), QStringList{"T"});
}

INSTANTIATE_TEST_SUITE_P(Ranges, ParameterRangeWithOnePoint,
                         ::testing::Values(OnePointCase{"EmptyRange", 1, 1, 0.5L},
                                           OnePointCase{"ReversedRange", 2, 1, 0.5L},
                                           // A step that never reaches the end.
                                           OnePointCase{"ZeroStep", 0, 1, 0},
                                           OnePointCase{"NegativeStep", 0, 1, -0.5L}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TracingTest, ParametricLineEndsOnItsLastDrawablePoint)
{
    // x = t, y = t for t = -4, -3.5 .. 4: points (2t + 16, 16 - 2t) on the diagonal.
    Viewport.TStart = -4;
    Viewport.TEnd = 4;
    Viewport.TStep = 0.5L;
    GraphTestWindows::Fill(w.main.xList, {"T"});
    GraphTestWindows::Fill(w.main.yList, {"T"});
    TraceParametric(w.forms, 0);
    std::set<std::pair<int, int>> expected;
    for (int c = 8; c < 24; ++c)  // from (8, 24) up to (24, 8), its end left out
        expected.insert({c, 32 - c});
    EXPECT_EQ(PixelsOf(kBlue), expected);
    EXPECT_EQ(NonWhitePixels(), expected);
}

// --- The redraw ------------------------------------------------------------------

TEST_F(TracingTest, RedrawGoesOnAtTheSameIndexAfterARemoval)
{
    // Equations as read from a file: the second fails, the third moves into
    // its place and is drawn once, in the colour of its new index.
    GraphTestWindows::Fill(w.main.equationList, {"0-3", "Y", "", "3"});
    RedrawGraph(w.forms);
    EXPECT_EQ(dialogs.Texts(ShownDialog::Error),
              (QStringList{"Expected expression.", "Expected expression."}));
    EXPECT_EQ(GraphTestWindows::Items(w.main.equationList), (QStringList{"0-3", "3"}));
    EXPECT_EQ(w.Image().Pixel(5, 16 + 2 * 3), kBlue);  // y = -3, index 0
    EXPECT_EQ(w.Image().Pixel(5, 16 - 2 * 3), kRed);   // y = 3, now index 1
}

TEST_F(TracingTest, RedrawRemovesAFailingPairAndDrawsTheNext)
{
    Viewport.TStart = -4;
    Viewport.TEnd = 4;
    Viewport.TStep = 1;
    GraphTestWindows::Fill(w.main.xList, {"Y", "T"});
    GraphTestWindows::Fill(w.main.yList, {"T", "2"});
    RedrawGraph(w.forms);
    EXPECT_EQ(dialogs.Texts(ShownDialog::Error), QStringList{"Expected expression."});
    EXPECT_EQ(GraphTestWindows::Items(w.main.xList), QStringList{"T"});
    EXPECT_EQ(GraphTestWindows::Items(w.main.yList), QStringList{"2"});
    EXPECT_EQ(w.Image().Pixel(14, 16 - 2 * 2), kBlue);  // y = 2 drawn as pair 0
}

TEST_F(TracingTest, RedrawStartsFromFreshAxes)
{
    Viewport.XGraduation = 1;
    Viewport.YGraduation = 1;
    w.Image().SetPenColor(kRed);
    w.Image().MoveTo(0, 0);
    w.Image().LineTo(31, 0);
    RedrawGraph(w.forms);
    EXPECT_EQ(w.Image().Pixel(3, 0), kWhitePixel);
    EXPECT_EQ(w.Image().Pixel(Viewport.AxisColumn, 3), kBlackPixel);
    EXPECT_EQ(w.Image().Pixel(3, Viewport.AxisRow), kBlackPixel);
}

TEST_F(TracingTest, AngleUnitOfTheEvaluatorApplies)
{
    // SIN(X * 90) in degrees is 1 at x = 1 (column 18, row 14), 0 at x = 2.
    GraphTestWindows::Fill(w.main.equationList, {"SIN(X*90)"});
    w.curveEvaluator.curveParser.Angles = 1;
    CurveValues.CurrentX = 1;
    w.curveEvaluator.EvaluateCurve(0);
    EXPECT_NEAR(static_cast<double>(CurveValues.ResultY), 1.0, 1e-15);
    EXPECT_TRUE(w.curveEvaluator.statusBox->text().isEmpty());
}

TEST_F(TracingTest, EvaluatorBindsItsVariableInEitherCase)
{
    const struct {
        const char* equation;
        long double x;
        long double expected;
        bool failed;
    } cases[] = {
        {"X*2", 3, 6, false},
        {"x*2", 3, 6, false},
        {"1/X", 0, 0, true},  // a calculation error: status "Error", value 0
    };
    for (const auto& c : cases) {
        GraphTestWindows::Fill(w.main.equationList, {c.equation});
        CurveValues.CurrentX = c.x;
        w.curveEvaluator.EvaluateCurve(0);
        EXPECT_EQ(CurveValues.ResultY, c.expected) << c.equation;
        EXPECT_EQ(w.curveEvaluator.statusBox->text(), c.failed ? QStringLiteral("Error") : QString()) << c.equation;
    }
    // Past the end of the list the text is empty, which does not parse.
    CurveValues.CurrentX = 1;
    w.curveEvaluator.EvaluateCurve(5);
    EXPECT_EQ(w.curveEvaluator.statusBox->text(), QStringLiteral("Error"));
    EXPECT_TRUE(CurveValues.ParseFailed);
}

TEST_F(TracingTest, AnEvaluationSaysWhetherItsTextIsBad)
{
    // Only a text that cannot be parsed is bad, and says so at the evaluation
    // that showed its box; a calculation error is only a failure.
    const struct {
        const char* equation;
        long double x;
        bool failed;
        bool badEquation;
        int boxes;
    } cases[] = {
        {"X*2", 3, false, false, 0},
        {"1/X", 0, true, false, 0},
        {"SQRT(X)", -1, true, false, 0},
        {"2*7 MOD 3", 1, true, true, 1},
        {"Y", 1, true, true, 1},
        {"", 1, true, true, 1},
        {"X+1", 1, false, false, 0},  // nothing is left over from the bad one
    };
    for (const auto& c : cases) {
        dialogs.shown.clear();
        const CurveEvaluation e = w.curveEvaluator.EvaluateAt(c.equation, c.x);
        EXPECT_EQ(e.failed, c.failed) << c.equation;
        EXPECT_EQ(e.badEquation, c.badEquation) << c.equation;
        EXPECT_EQ(static_cast<int>(dialogs.shown.size()), c.boxes) << c.equation;
    }

    const struct {
        const char* x;
        const char* y;
        bool xBad;
        bool yBad;
    } pairs[] = {
        {"T", "T*T", false, false},
        {"X", "T", true, false},
        {"T", "2*7 MOD 3", false, true},
        {"", "", true, true},
        {"1/T", "T", false, false},  // t = 0: a calculation error, not a bad text
    };
    for (const auto& c : pairs) {
        const ParametricEvaluation e = w.parametricEvaluator.EvaluateTextsAt(c.x, c.y, 0);
        EXPECT_EQ(e.xBadText, c.xBad) << c.x << " " << c.y;
        EXPECT_EQ(e.yBadText, c.yBad) << c.x << " " << c.y;
        EXPECT_EQ(e.BadPair(), c.xBad || c.yBad) << c.x << " " << c.y;
    }
}

// What the engine gives for `text` at X = x, on a parser of its own.
long double ValueAt(const std::string& text, long double x)
{
    TMathParser parser;
    parser.BindVariable("X", &x);
    parser.ParseString = text;
    parser.Evaluate();
    return parser.ResultValue;
}

TEST_F(TracingTest, TraceLeavesXAndTheLastValueAsItsLastEvaluationDid)
{
    // X*2 is evaluated up to column 32 (x = 8). The second text overflows
    // from column 17 (x = 0.5) on: the trace stops there, X is that column's
    // and the value the one before it (column 16, x = 0).
    const struct {
        const char* equation;
        bool faults;
        long double lastX;
        long double lastValueX;
    } cases[] = {
        {"X*2", false, 8, 8},
        {"1E4931*EXP(X)*10", true, 0.5L, 0},
    };
    for (const auto& c : cases) {
        GraphTestWindows::Fill(w.main.equationList, {c.equation});
        CurveValues.ResultY = -1;
        if (c.faults)
            EXPECT_THROW(TraceCurve(w.forms, 0), ArithmeticFault) << c.equation;
        else
            TraceCurve(w.forms, 0);
        EXPECT_EQ(CurveValues.CurrentX, c.lastX) << c.equation;
        EXPECT_EQ(CurveValues.ResultY, ValueAt(c.equation, c.lastValueX)) << c.equation;
    }

    // A trace whose first column faults leaves the last value as it was.
    Viewport.XMin = 8;
    Viewport.XMax = 24;
    ComputeScales(w.Image());
    CurveValues.ResultY = -1;
    EXPECT_THROW(TraceCurve(w.forms, 0), ArithmeticFault);
    EXPECT_EQ(CurveValues.ResultY, -1);
}

TEST_F(TracingTest, ParametricEvaluatorBindsTForBothHalves)
{
    GraphTestWindows::Fill(w.main.xList, {"t+1"});
    GraphTestWindows::Fill(w.main.yList, {"T*T"});
    ParametricValues.CurrentT = 3;
    w.parametricEvaluator.EvaluatePair(0);
    EXPECT_EQ(ParametricValues.ResultXT, 4.0L);
    EXPECT_EQ(ParametricValues.ResultYT, 9.0L);
    EXPECT_TRUE(w.parametricEvaluator.xStatusBox->text().isEmpty());
    EXPECT_TRUE(w.parametricEvaluator.yStatusBox->text().isEmpty());
    // X is not a variable of the pair evaluator; the second half runs all the same.
    GraphTestWindows::Fill(w.main.xList, {"X"});
    w.parametricEvaluator.EvaluatePair(0);
    EXPECT_EQ(w.parametricEvaluator.xStatusBox->text(), QStringLiteral("Error"));
    EXPECT_TRUE(w.parametricEvaluator.yStatusBox->text().isEmpty());
    EXPECT_EQ(ParametricValues.ResultYT, 9.0L);
    EXPECT_TRUE(ParametricValues.XParseFailed);
    EXPECT_FALSE(ParametricValues.YParseFailed);
}

} // namespace
