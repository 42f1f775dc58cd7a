// The one place the view changes: its checks and their warnings, the panel's
// boxes, the redraw, and the signal that tells what the view was and is.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <utility>
#include <vector>
#include <QTest>
#include <QToolButton>

#include "GraphTestWindows.h"
#include "support/RecordingDialogs.h"
#include "workspace/SettingsPanel.h"
#include "workspace/ViewChange.h"

namespace {

// The views the graph window announced, before and after each change.
struct ViewChanges {
    // The graph is the connection's context object, so the link ends with the window and not with
    // this recorder. The lambda writes through this, so the recorder has to stay in place and
    // alive for as long as the graph can announce a change.
    explicit ViewChanges(GraphWindow& graph)
    {
        QObject::connect(&graph, &GraphWindow::ViewChanged, &graph,
                         [this](const ViewportState& before, const ViewportState& after) { seen.emplace_back(before, after); });
    }
    int count() const { return static_cast<int>(seen.size()); }
    std::vector<std::pair<ViewportState, ViewportState>> seen;
};

class ViewChangeTest : public ::testing::Test {
protected:
    // Viewport and AxisDrawCount are not fixture members, so their values are set again before
    // each test. RefreshViewport comes last because it works on the resized image and the fields
    // just written. The 32 rows give the 31 steps used in the pixel arithmetic below.
    void SetUp() override
    {
        w.Image().Resize(40, 32);
        Viewport.XGraduation = 1;
        Viewport.YGraduation = 1;
        Viewport.TStep = 0.5L;
        AxisDrawCount = 5;
        RefreshViewport(w.Image());
    }

    // Members are built in this order and destroyed in reverse: the panel needs the forms of w,
    // and scoped needs dialogs, so neither pair can be swapped.
    GraphTestWindows w;
    SettingsPanel panel{w.forms};
    RecordingDialogs dialogs;
    ScopedDialogs scoped{dialogs};
};

TEST_F(ViewChangeTest, RefusalsInTheApplyButtonsOrder)
{
    // The nine numbers are x minimum, x maximum, x graduation, the same three for y, two that no
    // case varies, and the calculation step. The case with both a zero x graduation and reversed y
    // bounds pins the order: the first fault met gives the message.
    const struct {
        const char* name;
        ViewportState view;
        // Bounds looks at the limits alone, so zero graduations and a zero step pass, but it
        // refuses -1 to infinity although -1 is smaller. None accepts even 5 to 5.
        ViewCheck check;
        const char* refusal;  // nullptr: accepted
    } cases[] = {
        {"x bounds", {5, 5, 1, -1, 1, 1, 0, 1, 1}, ViewCheck::Everything, "X minimum doit être inférieur à X maximum."},
        {"x graduation", {-1, 1, 0, -1, 1, 1, 0, 1, 1}, ViewCheck::Everything, "La graduation en X doit être supérieure à zéro."},
        {"y bounds after x graduation", {-1, 1, 0, 1, -1, 1, 0, 1, 1}, ViewCheck::Everything, "La graduation en X doit être supérieure à zéro."},
        {"y bounds", {-1, 1, 1, 1, -1, 1, 0, 1, 1}, ViewCheck::Everything, "Y minimum doit être inférieur à Y maximum."},
        {"y graduation", {-1, 1, 1, -1, 1, -2, 0, 1, 1}, ViewCheck::Everything, "La graduation en Y doit être supérieure à zéro."},
        {"step", {-1, 1, 1, -1, 1, 1, 0, 1, 0}, ViewCheck::Everything, "Le pas de calcul doit être supérieur à zéro."},
        {"bounds only ignore graduations", {-1, 1, 0, -1, 1, 0, 0, 1, 0}, ViewCheck::Bounds, nullptr},
        {"bounds only", {-1, 1, 0, 2, -1, 0, 0, 1, 0}, ViewCheck::Bounds, "Y minimum doit être inférieur à Y maximum."},
        {"infinite bound", {-1, 1.0L / 0.0L, 1, -1, 1, 1, 0, 1, 1}, ViewCheck::Bounds, "X minimum doit être inférieur à X maximum."},
        {"none", {5, 5, 0, 1, -1, 0, 0, 1, 0}, ViewCheck::None, nullptr},
    };
    for (const auto& c : cases) {
        const auto refusal = ViewRefusal(c.view, c.check);
        // An accepted view gives an empty optional. In the other branch value_or turns a missing
        // refusal into a failed comparison that names the case.
        if (c.refusal == nullptr)
            EXPECT_FALSE(refusal.has_value()) << c.name;
        else
            EXPECT_EQ(refusal.value_or(QString()), QString::fromUtf8(c.refusal)) << c.name;
    }
}

TEST_F(ViewChangeTest, AcceptedChangeStoresShowsRedrawsAndSignals)
{
    // The constant curve gives the redraw something to leave at a row that can be computed.
    GraphTestWindows::Fill(w.main.equationList, {"5"});
    ViewChanges spy(w.graph);
    // A copy, because ChangeView overwrites Viewport.
    const ViewportState before = Viewport;
    ViewChangeRequest request = BoundsChange({-10, 20, -10, 10});
    request.panel = &panel;
    ASSERT_TRUE(ChangeView(w.forms, request));

    EXPECT_EQ(Viewport.XMax, 20.0L);
    EXPECT_EQ(Viewport.XGraduation, 1.0) << "the rest of the view stays";
    EXPECT_EQ(panel.xMaxBox->text(), QStringLiteral("20"));
    EXPECT_EQ(panel.xFactorBox->text(), QStringLiteral("2"));
    // y = 5 on row 31 - nearest(15 * 31/20) = 8, drawn with the new view.
    EXPECT_EQ(w.Image().Pixel(3, 8), Bgr(0, 0, 255));
    // Fatal on failure, since the next line reads the first element.
    ASSERT_EQ(spy.count(), 1);
    const auto& [was, now] = spy.seen[0];
    EXPECT_EQ(was.XMax, before.XMax);
    EXPECT_EQ(now.XMax, 20.0L);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ViewChangeTest, RefusedChangeWarnsAndChangesNothing)
{
    ViewChanges spy(w.graph);
    // This line on the top row is the witness: its pixel at column 2 must still have the pen's
    // colour after the refusal.
    w.Image().SetPenColor(0x0000FF);
    w.Image().MoveTo(0, 0);
    w.Image().LineTo(5, 0);
    const ViewportState before = Viewport;
    // Equal bounds are enough for a refusal, as the minimum must be strictly smaller.
    EXPECT_FALSE(ChangeView(w.forms, BoundsChange({3, 3, -1, 1})));
    EXPECT_EQ(Viewport.XMin, before.XMin);
    EXPECT_EQ(Viewport.XMax, before.XMax);
    EXPECT_EQ(w.Image().Pixel(2, 0), 0x0000FFu) << "not redrawn";
    EXPECT_EQ(spy.count(), 0);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("X minimum doit être inférieur à X maximum."));
}

// The panel's commands, clicked and typed as a student does, all reach the
// graph window's signal.
TEST_F(ViewChangeTest, PanelCommandsGoThroughIt)
{
    panel.ShowViewportValues();
    // Connected after the boxes are filled, so that only the commands below can be counted.
    ViewChanges spy(w.graph);
    QTest::mouseClick(panel.zoomInButton, Qt::LeftButton);  // zoom in
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(Viewport.XMax, 5.0L);

    QTest::mouseClick(panel.standardViewButton, Qt::LeftButton);  // standard window
    ASSERT_EQ(spy.count(), 2);
    // The second signal's earlier view is the first command's result, so the announced changes
    // form a chain.
    EXPECT_EQ(spy.seen[1].first.XMax, 5.0L);
    EXPECT_EQ(Viewport.XMax, 10.0L);

    panel.xMinBox->setText(QStringLiteral("-4"));
    panel.show();
    panel.activateWindow();
    panel.xMinBox->setFocus();
    // Setting the text is not typing; the Return key is what commits it, and it must give exactly
    // one more signal.
    QTest::keyClick(panel.xMinBox, Qt::Key_Return);
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(Viewport.XMin, -4.0L);

    // The minimum is now -4, so a maximum of -20 would reverse the bounds; the count has to stay
    // at 3.
    panel.xMaxBox->setText(QStringLiteral("-20"));  // refused by its own rule
    QTest::keyClick(panel.xMaxBox, Qt::Key_Return);
    EXPECT_EQ(spy.count(), 3);
    panel.hide();
}

} // namespace
