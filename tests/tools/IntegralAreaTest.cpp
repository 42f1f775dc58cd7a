// The integral's area on the graph, as a student asks for it: the curve
// entered in the main box, the integral window typed into, Entrée; the area
// shaded in the curve's colour, kept as the solver's marks are kept, and on
// the exported pictures too.
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "ToolWindowTestSupport.h"
#include "workspace/GraphExport.h"
#include "workspace/MainTestWindows.h"
#include "workspace/Tracing.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr int kWidth = 201;
constexpr int kHeight = 641;

// White seen through colour at 0.3, each channel within a step of
// 255 - (255 - c) x 0.3.
bool TintedWith(std::uint32_t bgr, std::uint32_t colour)
{
    for (int shift : {0, 8, 16}) {
        const double expected = 255.0 - (255.0 - ((colour >> shift) & 0xFF)) * 0.3;
        if (std::abs(static_cast<double>((bgr >> shift) & 0xFF) - expected) > 1.0)
            return false;
    }
    return true;
}

class IntegralAreaTest : public ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        windows.forms.integral = &integral;
    }
    void TearDown() override
    {
        integral.hide();
        ToolWindowTest::TearDown();
    }

    // Typed in the main box, Entrée, as the student enters a curve.
    void Enter(const char* equation) { EnterEquation(windows.main, equation); }

    static void TypeOver(const char* text)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focus, QString::fromUtf8(text));
    }
    static void Press(Qt::Key key)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key);
    }

    // The window up, the expression and the two points typed, Entrée.
    void Integrate(const char* expression, const char* low, const char* high)
    {
        integral.show();
        integral.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&integral));
        QTest::mouseClick(integral.equationBox, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), integral.equationBox);
        TypeOver(expression);
        Press(Qt::Key_Tab);
        TypeOver(low);
        Press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), integral.highBox);
        TypeOver(high);
        Press(Qt::Key_Return);
        QApplication::processEvents();
    }

    // The first drawings of the axes leave out their ticks: after three
    // "Retracer", every drawing has them, and two pictures compare.
    void SettleTheAxes()
    {
        for (int i = 0; i < 3; ++i)
            windows.main.redrawAction->trigger();
    }

    std::uint32_t Pixel(int c, int r) const { return windows.graph->Image.Pixel(c, r); }
    const std::vector<graph::Area>& Areas() const { return windows.graph->Scene.areas; }

    // Pixels tinted with colour, in the columns whose x passes keep.
    int TintedCount(std::uint32_t colour, const std::function<bool(long double)>& keep = {}) const
    {
        const graph::ViewTransform t = windows.graph->Transform();
        int count = 0;
        for (int c = 0; c < kWidth; ++c)
            if (!keep || keep(t.ColumnToX(c)))
                for (int r = 0; r < kHeight; ++r)
                    count += TintedWith(Pixel(c, r), colour) ? 1 : 0;
        return count;
    }

    std::vector<std::uint32_t> AllPixels() const
    {
        std::vector<std::uint32_t> pixels;
        for (int r = 0; r < kHeight; ++r)
            for (int c = 0; c < kWidth; ++c)
                pixels.push_back(Pixel(c, r));
        return pixels;
    }

    // The start-up view, -10..10 both ways.
    MainTestWindows windows{kWidth, kHeight};
    IntegralWindow integral{windows.forms, IntegralGraphOf(windows.forms), &windows.main};
};

double Parabola(long double x) { return static_cast<double>(x * x - 1); }

// X^2-1 over [-2, 2]: above the axis beyond +-1, below it between. Every
// pixel strictly between the curve and the axis over [-2, 2] is tinted
// blue; every pixel beyond the curve, or outside [-2, 2], is white. Left
// out: the pixels of the curve's line in each column (between its rows at
// the columns either side), the axes with their ticks, and the columns of
// the ends.
TEST_F(IntegralAreaTest, ShadesBetweenTheCurveAndTheAxisInTheCurvesColour)
{
    Enter("X^2-1");
    SettleTheAxes();
    Integrate("x^2-1", "-2", "2");
    EXPECT_EQ(integral.resultBox->text(), QStringLiteral("1.333"));
    ASSERT_EQ(Areas().size(), 1u);
    const std::uint32_t blue = CurveColour(0);
    EXPECT_EQ(Areas().front().colour, blue) << "typed in small letters, still the curve X^2-1";

    const graph::ViewTransform t = windows.graph->Transform();
    const int axisRow = t.OriginRow();
    const int axisColumn = t.OriginColumn();
    const long double pixel = 20.0L / kWidth;
    int wrong = 0;
    int above = 0;
    int below = 0;
    std::string first;
    for (int c = 1; c < kWidth - 1; ++c) {
        const long double x = t.ColumnToX(c);
        const bool inside = x > -2 + 2 * pixel && x < 2 - 2 * pixel;
        const bool outside = x < -2 - 2 * pixel || x > 2 + 2 * pixel;
        if ((!inside && !outside) || std::abs(c - axisColumn) <= 3)
            continue;
        const int r0 = t.YToRow(Parabola(t.ColumnToX(c - 1)));
        const int r1 = t.YToRow(Parabola(x));
        const int r2 = t.YToRow(Parabola(t.ColumnToX(c + 1)));
        const int lineTop = std::min({r0, r1, r2}) - 1;
        const int lineBottom = std::max({r0, r1, r2}) + 1;
        for (int r = 0; r < kHeight; ++r) {
            if (std::abs(r - axisRow) <= 3 || (r >= lineTop && r <= lineBottom))
                continue;
            const bool between = r > std::min(r1, axisRow) && r < std::max(r1, axisRow);
            const std::uint32_t seen = Pixel(c, r);
            const bool right = inside && between ? TintedWith(seen, blue) : seen == kWhite;
            if (!right && wrong++ == 0)
                first = std::to_string(c) + "," + std::to_string(r);
            if (inside && between)
                (r < axisRow ? above : below) += 1;
        }
    }
    EXPECT_EQ(wrong, 0) << "first at " << first;
    // Both signs: up to 3 units above and 1 unit below, 32 rows a unit,
    // 10 columns a unit (less what is left out above).
    EXPECT_GT(above, 300);
    EXPECT_GT(below, 50);
    EXPECT_TRUE(dialogs.shown.empty());

    // Asked again, the same area: not shaded twice over.
    const std::vector<std::uint32_t> once = AllPixels();
    Press(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Areas().size(), 1u);
    EXPECT_EQ(AllPixels(), once);
    // "Retracer" keeps it.
    windows.main.redrawAction->trigger();
    EXPECT_EQ(AllPixels(), once);
}

TEST_F(IntegralAreaTest, ClearMarksTakesTheAreaAwayAndGivesTheGraphBack)
{
    Enter("X^2-1");
    SettleTheAxes();
    const std::vector<std::uint32_t> before = AllPixels();
    Integrate("X^2-1", "-2", "2");
    ASSERT_EQ(Areas().size(), 1u);
    EXPECT_GT(TintedCount(CurveColour(0)), 500);
    windows.main.clearMarksAction->trigger();
    EXPECT_TRUE(Areas().empty());
    EXPECT_EQ(AllPixels(), before);
}

TEST_F(IntegralAreaTest, AChangeOfTheCurveListTakesTheAreaAway)
{
    Enter("X^2-1");
    Integrate("X^2-1", "-2", "2");
    ASSERT_GT(TintedCount(CurveColour(0)), 500);
    integral.hide();
    Enter("5");
    QApplication::processEvents();
    EXPECT_TRUE(Areas().empty());
    EXPECT_EQ(TintedCount(CurveColour(0)), 0);
}

// SQRT(X) has no value left of 0: the sum is an error, and the area shows
// only where the curve is.
TEST_F(IntegralAreaTest, NoShadingWhereTheCurveHasNoValue)
{
    Enter("SQRT(X)");
    Integrate("SQRT(X)", "-2", "4");
    EXPECT_EQ(integral.resultBox->text(), QStringLiteral("#Error"));
    ASSERT_EQ(Areas().size(), 1u);
    const std::uint32_t blue = CurveColour(0);
    EXPECT_EQ(TintedCount(blue, [](long double x) { return x < -0.2L; }), 0);
    EXPECT_GT(TintedCount(blue, [](long double x) { return x > 0.2L && x < 3.8L; }), 100);
    EXPECT_EQ(TintedCount(blue, [](long double x) { return x > 4.2L; }), 0);
}

TEST_F(IntegralAreaTest, AnExpressionThatIsNoCurveIsShadedGrey)
{
    Enter("X");
    Integrate("3", "1", "2");
    EXPECT_EQ(integral.resultBox->text(), QStringLiteral("3.000"));
    ASSERT_EQ(Areas().size(), 1u);
    EXPECT_EQ(Areas().front().colour, 0x000000u);
    EXPECT_GT(TintedCount(0x000000), 100);
    EXPECT_EQ(TintedCount(CurveColour(0)), 0);
}

// An unbounded integral has no area to show.
TEST_F(IntegralAreaTest, NoAreaForAnUnboundedIntegral)
{
    Enter("1/X");
    Integrate("1/X", "-1", "2");
    EXPECT_TRUE(Areas().empty());
    EXPECT_EQ(TintedCount(CurveColour(0)), 0);
}

// The copy and the PNG are the screen's pixels; SVG, PDF and printing draw
// the scene again on a painter: the same pixels are shaded there.
TEST_F(IntegralAreaTest, TheExportedDrawingShadesTheSameArea)
{
    Enter("X^2-1");
    Integrate("X^2-1", "-2", "2");
    QImage page(kWidth, kHeight, QImage::Format_RGB32);
    page.fill(Qt::gray);
    {
        QPainter painter(&page);
        GraphDrawingOf(*windows.graph)(painter);
    }
    const std::uint32_t blue = CurveColour(0);
    const graph::ViewTransform t = windows.graph->Transform();
    const long double pixel = 20.0L / kWidth;
    int onScreen = 0;
    int differ = 0;
    for (int c = 0; c < kWidth; ++c) {
        // The columns of the ends are each surface's to decide.
        const long double x = t.ColumnToX(c);
        if (std::abs(x + 2) <= 2 * pixel || std::abs(x - 2) <= 2 * pixel)
            continue;
        for (int r = 0; r < kHeight; ++r) {
            const bool screen = TintedWith(Pixel(c, r), blue);
            onScreen += screen ? 1 : 0;
            differ += screen != TintedWith(RgbToBgr(page.pixel(c, r)), blue) ? 1 : 0;
        }
    }
    EXPECT_GT(onScreen, 500);
    // A pixel on the outline, or beside a steep stretch of the curve's line
    // (each surface draws its own), here and there may be decided the other way.
    EXPECT_LT(differ, onScreen / 8);
}

}  // namespace
