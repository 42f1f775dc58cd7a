// "Trace" on the graph, as the student uses it in the whole program: T on the
// graph, the arrows, Enter and Escape, the mouse, the menu item and the
// button; the readout in the status line, the cross painted over the graph
// and never into its picture, the view following the cross past its edges.
//
// The views are chosen so that one pixel is one hundredth both ways: x = -1
// at column 0 and y = -1 on the bottom row, so column c is x = (c - 100)/100,
// and a coordinate reads to the hundredth, the digit one pixel resolves.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/Startup.h"
#include "platform/GraphImage.h"
#include "platform/Locale.h"
#include "support/RecordingDialogs.h"
#include "workspace/CurveLists.h"
#include "workspace/GraphWindow.h"
#include "workspace/MainWindow.h"
#include "workspace/Tracing.h"
#include "workspace/ViewCommands.h"
#include "workspace/Viewport.h"

namespace {

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// A number of hundredths written as the readout writes it: no trailing
// zero, the student's separator.
std::string Hundredths(long long hundredths, char separator)
{
    const long long magnitude = std::llabs(hundredths);
    std::string text = std::to_string(magnitude / 100);
    const long long cents = magnitude % 100;
    if (cents != 0) {
        text += separator;
        text += cents % 10 == 0 ? std::to_string(cents / 10) : (cents < 10 ? "0" : "") + std::to_string(cents);
    }
    return (hundredths < 0 ? "-" : "") + text;
}

// The readout of y = x² at x = h hundredths: x² is h²/10000, h² hundredths
// of hundredths, which never ends in 50, so it rounds to the hundredth
// without a tie.
std::string SquareReadout(long long h, char separator = '.')
{
    return "f1 : x = " + Hundredths(h, separator) + " ; y = " + Hundredths((h * h + 50) / 100, separator);
}

class TraceModeTest : public ::testing::Test {
public:
    void SetUp() override
    {
        SetDecimalSeparator('.');
        PrepareApplication(*qApp);
        // A first run: no display choice left on by an earlier test.
        QSettings().clear();
        app = CreateApplication(StartupOptions{.waitForSplash = false});
        Settle();
        // A normal-size document, the focus on the graph.
        main().leavePreviewOrClose();
        Settle();
        graph().parentWidget()->resize(420, 330);
        Settle();
        main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
        FocusGraph();
        // Columns past 300 (x = 2) and rows up to 125 above the bottom.
        ASSERT_GT(W(), 320);
        ASSERT_GT(H(), 200);
        dialogs.shown.clear();
    }
    void TearDown() override
    {
        app.reset();
        SetDecimalSeparator('.');
    }

    MainWindow& main() { return *app->forms.mainWindow; }
    GraphWindow& graph() { return *app->forms.graph; }
    int W() { return graph().Image.Width(); }
    int H() { return graph().Image.Height(); }
    std::string Readout() { return main().statusLabel->text().toStdString(); }
    // The graph as the screen shows it, overlays and all.
    QImage Shown() { return graph().grab().toImage().convertToFormat(QImage::Format_RGB32); }

    void FocusGraph()
    {
        graph().setFocus();
        Settle();
        ASSERT_EQ(QApplication::focusWidget(), &graph());
    }
    // A key as the student presses it: to the widget with the focus, which
    // must be the graph.
    void Key(Qt::Key key)
    {
        QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(focus, &graph());
        QTest::keyClick(focus != nullptr ? focus : &graph(), key);
        Settle();
    }
    void MouseTo(QPoint at)
    {
        QTest::mouseMove(&graph(), at);
        Settle();
    }
    void AddEquation(const char* text)
    {
        main().AddEquation(QString::fromUtf8(text));
        Settle();
    }
    void AddPair(const char* x, const char* y)
    {
        SetBoxText(*main().xList, QString::fromUtf8(x));
        SetBoxText(*main().yList, QString::fromUtf8(y));
        main().addTypedPair();
        Settle();
    }
    // One pixel is a hundredth both ways, x = -1 at column 0, y = -1 on the
    // bottom row.
    void HundredthPerPixel()
    {
        ASSERT_TRUE(NavigateTo(app->forms, GraphView{-1, -1 + W() / 100.0L, 1, -1, -1 + (H() - 1) / 100.0L, 1}));
        Settle();
        FocusGraph();
    }
    int RowOfY(long double y) { return H() - 1 - static_cast<int>(std::lround((y + 1) * 100)); }
    // The x of the readout, in hundredths.
    long long ReadoutX()
    {
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("x = (-?[0-9]+(?:\\.[0-9]+)?) ;")).match(main().statusLabel->text());
        EXPECT_TRUE(match.hasMatch()) << Readout();
        return std::llround(match.captured(1).toDouble() * 100);
    }

    std::unique_ptr<Application> app;
    RecordingDialogs dialogs;
    ScopedDialogs scoped{dialogs};
};

TEST_F(TraceModeTest, ArrowsMoveTheCrossOneColumnAtATime)
{
    AddEquation("X^2");
    HundredthPerPixel();
    Key(Qt::Key_T);
    EXPECT_TRUE(main().traceAction->isChecked());
    EXPECT_TRUE(main().traceButton->isChecked());
    // It starts in the middle of the graph, on a column.
    const long long start = ReadoutX();
    EXPECT_LE(std::llabs(start + 100 - W() / 2), 1) << Readout();
    EXPECT_EQ(Readout(), SquareReadout(start));

    Key(Qt::Key_Right);
    EXPECT_EQ(Readout(), SquareReadout(start + 1));
    Key(Qt::Key_Right);
    EXPECT_EQ(Readout(), SquareReadout(start + 2));
    Key(Qt::Key_Left);
    EXPECT_EQ(Readout(), SquareReadout(start + 1));
    // With the student's own separator.
    SetDecimalSeparator(',');
    Key(Qt::Key_Left);
    EXPECT_EQ(Readout(), SquareReadout(start, ','));
    // The arrows followed the curve: the view did not move.
    EXPECT_EQ(Viewport.XMin, -1);
    EXPECT_EQ(Viewport.YMin, -1);
}

TEST_F(TraceModeTest, TheCrossFollowsThePointerOverTheImageNotIntoIt)
{
    AddEquation("X^2");
    HundredthPerPixel();
    Key(Qt::Key_T);
    for (const int column : {20, 150, 180, W() - 3}) {
        SCOPED_TRACE(column);
        MouseTo(QPoint(column, 40));
        EXPECT_EQ(Readout(), SquareReadout(column - 100));
    }

    // At x = 0,5 the cross stands on (0,5 ; 0,25), in the curve's colour,
    // painted on the screen only.
    const QImage exact = graph().Image.Image().convertToFormat(QImage::Format_RGB32);
    MouseTo(QPoint(150, 40));
    const int row = RowOfY(0.25L);
    const QImage shown = Shown();
    ASSERT_EQ(shown.size(), exact.size());
    for (int k = -6; k <= 6; ++k) {
        EXPECT_EQ(RgbToBgr(shown.pixel(150 + k, row)), CurveColour(0)) << "across, " << k;
        EXPECT_EQ(RgbToBgr(shown.pixel(150, row + k)), CurveColour(0)) << "up and down, " << k;
    }
    // The curve there rises a row per column: the ends of the arms are the cross's own.
    EXPECT_EQ(RgbToBgr(exact.pixel(156, row)), 0xFFFFFFu);
    EXPECT_EQ(RgbToBgr(exact.pixel(144, row)), 0xFFFFFFu);
    EXPECT_EQ(graph().Image.Image().convertToFormat(QImage::Format_RGB32), exact)
        << "the picture the exports draw is untouched";
    // The readout is written beside it, below right.
    bool written = false;
    for (int x = 160; x < 260; ++x)
        for (int y = row + 8; y < row + 24; ++y)
            written = written || shown.pixel(x, y) != exact.pixel(x, y);
    EXPECT_TRUE(written);
}

TEST_F(TraceModeTest, UpAndDownGoThroughTheCurvesShownThenThePairs)
{
    Viewport.TStart = 0.0L;
    Viewport.TEnd = 1.0L;
    Viewport.TStep = 0.25L;
    AddEquation("X^2");
    AddEquation("2*X");
    AddEquation("X+5");
    AddPair("T", "T^2");
    // The third equation hidden in "Objets" (equations come first there).
    main().onObjectVisibilityChange(2, false);
    Settle();
    HundredthPerPixel();
    Key(Qt::Key_T);
    MouseTo(QPoint(200, 40));
    EXPECT_EQ(Readout(), "f1 : x = 1 ; y = 1");

    const struct {
        Qt::Key key;
        const char* readout;
    } steps[] = {
        {Qt::Key_Down, "f2 : x = 1 ; y = 2"},
        // f3 is hidden; the pair's sampled point nearest to (1 ; 2) is t = 1.
        {Qt::Key_Down, "p1 : t = 1 ; x = 1 ; y = 1"},
        {Qt::Key_Left, "p1 : t = 0.75 ; x = 0.75 ; y = 0.56"},
        // Round to the first curve, at the pair's x.
        {Qt::Key_Down, "f1 : x = 0.75 ; y = 0.56"},
        {Qt::Key_Up, "p1 : t = 0.75 ; x = 0.75 ; y = 0.56"},
        {Qt::Key_Up, "f2 : x = 0.75 ; y = 1.5"},
        {Qt::Key_Up, "f1 : x = 0.75 ; y = 0.56"},
    };
    for (const auto& step : steps) {
        Key(step.key);
        EXPECT_EQ(Readout(), step.readout);
    }
}

TEST_F(TraceModeTest, APairFollowsItsStepAndTheMousePicksTheNearestPoint)
{
    Viewport.TStart = 0.0L;
    Viewport.TEnd = 1.0L;
    Viewport.TStep = 0.25L;
    AddPair("T", "T^2");
    HundredthPerPixel();
    Key(Qt::Key_T);
    // A little off the point (0,5 ; 0,25).
    MouseTo(QPoint(150 + 3, RowOfY(0.25L) - 2));
    EXPECT_EQ(Readout(), "p1 : t = 0.5 ; x = 0.5 ; y = 0.25");
    Key(Qt::Key_Right);
    EXPECT_EQ(Readout(), "p1 : t = 0.75 ; x = 0.75 ; y = 0.56");
    Key(Qt::Key_Right);
    EXPECT_EQ(Readout(), "p1 : t = 1 ; x = 1 ; y = 1");
    Key(Qt::Key_Right);
    EXPECT_EQ(Readout(), "p1 : t = 1 ; x = 1 ; y = 1") << "t ends where the range does";

    // Enter asks for a t; from there the arrows go to the sampled steps.
    dialogs.textAnswers = {QStringLiteral("0,6")};
    Key(Qt::Key_Return);
    EXPECT_EQ(dialogs.Texts(ShownDialog::Ask), QStringList{QStringLiteral("Aller à t :")});
    EXPECT_EQ(dialogs.askedInitialTexts, QStringList{QStringLiteral("1")});
    EXPECT_EQ(Readout(), "p1 : t = 0.6 ; x = 0.6 ; y = 0.36");
    Key(Qt::Key_Left);
    EXPECT_EQ(Readout(), "p1 : t = 0.5 ; x = 0.5 ; y = 0.25");
}

TEST_F(TraceModeTest, EnterAsksForAnXAndGoesThere)
{
    AddEquation("X^2");
    HundredthPerPixel();
    Key(Qt::Key_T);
    MouseTo(QPoint(153, 40));

    // A text that is no number is refused and asked again, to be mended.
    dialogs.textAnswers = {QStringLiteral("deux"), QStringLiteral("2")};
    Key(Qt::Key_Return);
    EXPECT_EQ(dialogs.Texts(ShownDialog::Ask), (QStringList{QStringLiteral("Aller à x :"), QStringLiteral("Aller à x :")}));
    EXPECT_EQ(dialogs.askedInitialTexts, (QStringList{QStringLiteral("0.53"), QStringLiteral("deux")}));
    EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport).size(), 1);
    EXPECT_EQ(Readout(), "f1 : x = 2 ; y = 4");
    EXPECT_EQ(Viewport.XMin, -1) << "2 is in sight";

    // Cancelled: nothing moves.
    Key(Qt::Key_Return);
    EXPECT_EQ(Readout(), "f1 : x = 2 ; y = 4");

    // Out of sight, in the student's decimals: the view is centred there, its scales kept.
    SetDecimalSeparator(',');
    const long double width = Viewport.XMax - Viewport.XMin;
    const long double height = Viewport.YMax - Viewport.YMin;
    dialogs.textAnswers = {QStringLiteral("12,5")};
    Key(Qt::Key_Enter);
    EXPECT_EQ(Readout(), "f1 : x = 12,5 ; y = 156,25");
    EXPECT_NEAR(static_cast<double>(Viewport.XMin + Viewport.XMax), 25.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(Viewport.XMax - Viewport.XMin), static_cast<double>(width), 1e-12);
    EXPECT_NEAR(static_cast<double>(Viewport.YMax - Viewport.YMin), static_cast<double>(height), 1e-12);
}

struct UndefinedCase {
    const char* name;
    const char* equation;
    const char* typedX;
    const char* readout;
};

const UndefinedCase kUndefinedCases[] = {
    {"SquareRootOfANegative", "SQRT(X)", "-0,5", "f1 : x = -0.5 ; y = non défini"},
    {"OneOverZero", "1/X", "0", "f1 : x = 0 ; y = non défini"},
    {"OneOverANegative", "1/X", "-0.25", "f1 : x = -0.25 ; y = -4"},
    {"SquareRootOfZero", "SQRT(X)", "0", "f1 : x = 0 ; y = 0"},
};

class TraceModeUndefined : public TraceModeTest, public ::testing::WithParamInterface<UndefinedCase> {};

TEST_P(TraceModeUndefined, APointWithoutAValueSaysSo)
{
    const UndefinedCase& c = GetParam();
    AddEquation(c.equation);
    HundredthPerPixel();
    Key(Qt::Key_T);
    dialogs.textAnswers = {QString::fromUtf8(c.typedX)};
    Key(Qt::Key_Return);
    EXPECT_EQ(Readout(), c.readout);
    EXPECT_TRUE(dialogs.Texts(ShownDialog::ErrorReport).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Points, TraceModeUndefined, ::testing::ValuesIn(kUndefinedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TraceModeTest, ThePointerOverAColumnWithoutAValue)
{
    AddEquation("SQRT(X)");
    HundredthPerPixel();
    Key(Qt::Key_T);
    MouseTo(QPoint(50, 40));
    EXPECT_EQ(Readout(), "f1 : x = -0.5 ; y = non défini");
    MouseTo(QPoint(125, 40));
    EXPECT_EQ(Readout(), "f1 : x = 0.25 ; y = 0.5");
}

TEST_F(TraceModeTest, TheViewFollowsTheCrossPastEitherEdge)
{
    AddEquation("X^2");
    Key(Qt::Key_T);
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "right" : "left");
        HundredthPerPixel();
        const int edge = right ? W() - 1 : 0;
        MouseTo(QPoint(edge, 40));
        EXPECT_EQ(Readout(), SquareReadout(edge - 100));
        const GraphView before = CurrentGraphView();
        Key(right ? Qt::Key_Right : Qt::Key_Left);
        // One pixel further, and the view has moved that way, its size kept.
        EXPECT_EQ(Readout(), SquareReadout(edge - 100 + (right ? 1 : -1)));
        if (right)
            EXPECT_GT(Viewport.XMin, before.XMin + 0.05L);
        else
            EXPECT_LT(Viewport.XMin, before.XMin - 0.05L);
        EXPECT_NEAR(static_cast<double>(Viewport.XMax - Viewport.XMin), static_cast<double>(before.XMax - before.XMin),
                    1e-12);
        EXPECT_EQ(Viewport.YMin, before.YMin);
        // The cross is on the graph again, off the edge.
        const long double x = (edge - 100 + (right ? 1 : -1)) / 100.0L;
        const long double column = (x - Viewport.XMin) * W() / (Viewport.XMax - Viewport.XMin);
        EXPECT_GT(column, 0.5L);
        EXPECT_LT(column, W() - 1.5L);
    }
}

TEST_F(TraceModeTest, EscapeTheItemTheButtonAndTTurnItOffAndClear)
{
    AddEquation("X^2");
    HundredthPerPixel();
    const QImage plain = Shown();
    auto* frame = qobject_cast<QMdiSubWindow*>(graph().parentWidget());
    ASSERT_NE(frame, nullptr);

    main().traceAction->trigger();
    Settle();
    EXPECT_TRUE(main().traceAction->isChecked());
    EXPECT_TRUE(main().traceButton->isChecked());
    EXPECT_EQ(Readout().rfind("f1 : x = ", 0), 0u) << Readout();
    EXPECT_NE(Shown(), plain);
    // The keys are the trace's at once.
    Key(Qt::Key_Escape);
    EXPECT_FALSE(main().traceAction->isChecked());
    EXPECT_FALSE(main().traceButton->isChecked());
    EXPECT_EQ(Readout(), "");
    EXPECT_EQ(Shown(), plain) << "no cross, no label";
    EXPECT_FALSE(frame->isMinimized()) << "Escape only left the trace";

    QTest::mouseClick(main().traceButton, Qt::LeftButton);
    Settle();
    EXPECT_TRUE(main().traceAction->isChecked());
    EXPECT_TRUE(main().traceButton->isChecked());
    EXPECT_NE(Shown(), plain);
    Key(Qt::Key_T);
    EXPECT_FALSE(main().traceAction->isChecked());
    EXPECT_FALSE(main().traceButton->isChecked());
    EXPECT_EQ(Shown(), plain);

    Key(Qt::Key_T);
    EXPECT_TRUE(main().traceAction->isChecked());
    main().traceAction->trigger();
    Settle();
    EXPECT_FALSE(main().traceAction->isChecked());
    EXPECT_FALSE(main().traceButton->isChecked());
    EXPECT_EQ(Readout(), "");
    EXPECT_EQ(Shown(), plain);
}

TEST_F(TraceModeTest, WithNoCurveShownItSaysSoAndTakesTheCurveThatComes)
{
    AddEquation("X^2");
    main().onObjectVisibilityChange(0, false);
    Settle();
    HundredthPerPixel();
    Key(Qt::Key_T);
    EXPECT_EQ(Readout(), "Aucune courbe à suivre");
    // Nothing to follow: the arrows move the view as always.
    const GraphView before = CurrentGraphView();
    Key(Qt::Key_Right);
    EXPECT_GT(Viewport.XMin, before.XMin);

    // Shown again: the cross goes onto it once the graph is drawn.
    HundredthPerPixel();
    main().onObjectVisibilityChange(0, true);
    Settle();
    const long long h = ReadoutX();
    EXPECT_EQ(Readout(), SquareReadout(h));
}

} // namespace
