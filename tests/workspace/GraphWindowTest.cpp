// The graph window: its caption and background, the image shown 1:1, and the
// resize that follows the client size and redraws only after start-up.
#include <gtest/gtest.h>

#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>

#include "GraphTestWindows.h"
#include "support/RecordingDialogs.h"

namespace {

// Checks a graph window that is built without being shown, by looking at the pixels of its Image.
// The tests set the process-wide AxisDrawCount and graduations first, because these decide whether
// and how a resize redraws. They then resize the widget, call onResized() and compare pixels,
// sizes or the dialogs that appeared. The minimised case differs: it needs a second window inside
// an MDI area that is really shown.
class GraphWindowTest : public ::testing::Test {
protected:
    GraphTestWindows w;
    RecordingDialogs dialogs;
    // Built from dialogs, so it has to be declared after it; members are destroyed in reverse
    // order, which ends this scope while the recorder still exists.
    ScopedDialogs scoped{dialogs};
};

TEST_F(GraphWindowTest, CaptionAndWhiteBackground)
{
    EXPECT_EQ(w.graph.windowTitle(), QStringLiteral("Graphique"));
    EXPECT_EQ(w.graph.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_GT(w.graph.Image.Width(), 0) << "an image to draw on from the start";
}

struct ResizeCase {
    const char* name;
    std::uint8_t countBefore;
    bool redrawn;
};

class GraphResize : public GraphWindowTest, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(GraphResize, ImageFollowsTheClientSizeAndRedrawsAfterStartup)
{
    const ResizeCase& c = GetParam();
    AxisDrawCount = c.countBefore;
    Viewport.XGraduation = 1;
    Viewport.YGraduation = 1;
    w.graph.resize(50, 40);
    // Called by hand because Qt holds back the resize event of a hidden widget until it is shown.
    w.graph.onResized();
    EXPECT_EQ(w.graph.Image.Width(), 50);
    EXPECT_EQ(w.graph.Image.Height(), 40);
    // -10..10 on 50 x 40: the y axis on column 25, the x axis on the curves'
    // row of y = 0, 39 - nearest(19.5) = 19.
    EXPECT_EQ(w.graph.Image.Pixel(25, 5), c.redrawn ? kBlackPixel : kWhitePixel);
    EXPECT_EQ(w.graph.Image.Pixel(5, 19), c.redrawn ? kBlackPixel : kWhitePixel);
    // A redraw raises the count up to 5: 3 gives min(5, 5) = 5, and 5 gives min(7, 5) = 5. At 1
    // nothing is drawn and the count stays 1.
    EXPECT_EQ(AxisDrawCount, c.redrawn ? std::min(c.countBefore + 2, 5) : c.countBefore);
}

INSTANTIATE_TEST_SUITE_P(Counts, GraphResize,
                         ::testing::Values(ResizeCase{"DuringStartup", 1, false},
                                           ResizeCase{"AfterFirstAxes", 3, true},
                                           ResizeCase{"Later", 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphWindowTest, ResizeRedrawsTheCurves)
{
    AxisDrawCount = 5;
    Viewport.XGraduation = 1;
    Viewport.YGraduation = 1;
    GraphTestWindows::Fill(w.main.equationList, {"5"});
    w.graph.resize(40, 32);
    w.graph.onResized();
    // y = 5 on row 31 - nearest(15 * 31/20) = 8.
    EXPECT_EQ(w.graph.Image.Pixel(3, 8), Bgr(0, 0, 255));
}

TEST_F(GraphWindowTest, ShowsItsImageOneToOne)
{
    AxisDrawCount = 5;
    Viewport.XGraduation = 2;
    Viewport.YGraduation = 2;
    w.graph.resize(45, 35);
    w.graph.onResized();
    const QImage shown = w.graph.grab().toImage();
    ASSERT_EQ(shown.size(), QSize(45, 35));
    for (int y = 0; y < 35; ++y)
        for (int x = 0; x < 45; ++x)
            ASSERT_EQ(RgbToBgr(shown.pixel(x, y)), w.graph.Image.Pixel(x, y)) << x << "," << y;
}

TEST_F(GraphWindowTest, MinimisedDocumentKeepsItsImage)
{
    AxisDrawCount = 5;
    Viewport.XGraduation = 1;
    Viewport.YGraduation = 1;
    QMdiArea area;
    area.resize(300, 200);
    // Allocated on the heap because the subwindow takes ownership and deletes it along with area;
    // w.graph is a member and could not be handed over.
    auto* graph = new GraphWindow(w.forms);
    QMdiSubWindow* document = area.addSubWindow(graph);
    area.show();
    document->showNormal();
    graph->onResized();
    const int width = graph->Image.Width();
    document->showMinimized();
    // A width that differs from the kept one, so an image that followed this resize would fail the
    // check below.
    graph->resize(width + 17, 60);
    graph->onResized();
    EXPECT_EQ(graph->Image.Width(), width);
}

TEST_F(GraphWindowTest, SqueezedToNothingDoesNotFault)
{
    AxisDrawCount = 5;
    w.graph.resize(0, 0);
    w.graph.onResized();
    EXPECT_TRUE(dialogs.shown.empty());
}

} // namespace
