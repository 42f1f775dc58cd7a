// The graph under the student's mouse and keys, in the whole program as
// start-up builds it: the pointer's coordinates in coordinatesLabel, the wheel, the
// drag, the rectangle of "Zoom F&enêtre", the keys, the "Affichage" view
// commands, going back with "Zoom précedent", and the refusals that leave
// the view as it was.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>
#include <functional>
#include <limits>

#include "app/Startup.h"
#include "platform/Locale.h"
#include "platform/NumberFormat.h"
#include "support/RecordingDialogs.h"
#include "workspace/CenterOnDialog.h"
#include "workspace/MainWindow.h"
#include "workspace/SettingsPanel.h"
#include "workspace/Tracing.h"
#include "workspace/ViewCommands.h"
#include "workspace/Viewport.h"
#include "workspace/GraphWindow.h"

namespace {

// Runs pending events by hand, because test code runs outside the main event loop and posted
// layouts, repaints and queued calls take effect only once something processes them. Several
// rounds are made because handling one event can queue another.
void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Holds a whole program per test, built in SetUp and taken down in TearDown. The view being tested
// lives in the shared Viewport, not in this fixture, so the helpers below read it afresh at the
// moment they are called.
class GraphNavigation : public ::testing::Test {
public:
    // The separator is set before the program is built, and the event queue is drained between the
    // steps, so that each step acts on windows that have already taken their size and state from
    // the one before.
    void SetUp() override
    {
        SetDecimalSeparator('.');
        PrepareApplication(*qApp);
        app = CreateApplication(StartupOptions{.waitForSplash = false});
        Settle();
        // A normal-size document with a known size, the focus on the graph.
        main().leavePreviewOrClose();
        Settle();
        // The size given is the enclosing widget's, not the picture's. The tests therefore ask W()
        // and H() for the real image size; the fixed pixel positions they use need an image a
        // little over 210 rows high.
        graph().parentWidget()->resize(420, 330);
        Settle();
        graph().activateWindow();
        graph().setFocus();
        Settle();
        // Start-up may have recorded dialogs of its own. They are dropped last, so that later
        // checks on dialogs.shown count just what the test itself provoked.
        dialogs.shown.clear();
    }
    // The program is destroyed here rather than with the members, so that it goes while the
    // recording dialogs are still in place. The separator is put back because it is shared by the
    // whole process and some tests leave it as a comma.
    void TearDown() override
    {
        app.reset();
        SetDecimalSeparator('.');
    }

    MainWindow& main() { return *app->forms.mainWindow; }
    GraphWindow& graph() { return *app->forms.graph; }
    SettingsPanel& panel() { return *app->forms.settingsPanel; }
    // Read from the image at the call, so the value follows a resize. It is valid between SetUp
    // and TearDown, while app holds the program.
    int W() { return graph().Image.Width(); }
    int H() { return graph().Image.Height(); }

    // Qt counts wheel turns in eighths of a degree, so 120 is one ordinary notch of 15 degrees and
    // a positive angle turns away from the user. The pixel delta is left empty, so the angle is
    // the one measure of the turn.
    void Wheel(QPoint at, int angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWheelEvent event(at, graph().mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&graph(), &event);
        Settle();
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&graph(), static_cast<Qt::Key>(key), modifiers);
        Settle();
    }
    // Moves through the halfway point, so the graph sees two moves and not a single jump. With
    // release false the button stays down, and the caller must send the release itself at the end
    // point.
    void Drag(QPoint from, QPoint to, bool release = true)
    {
        QTest::mousePress(&graph(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(&graph(), (from + to) / 2);
        QTest::mouseMove(&graph(), to);
        if (release)
            QTest::mouseRelease(&graph(), Qt::LeftButton, Qt::NoModifier, to);
        Settle();
    }
    // The x and y of a pixel of the graph image, by the curves' own mapping.
    long double XAt(int c) { return Viewport.XMin + c * ((Viewport.XMax - Viewport.XMin) / W()); }
    // Rows count downwards, so row H() - 1 is YMin and row 0 is YMax. The height is divided by H()
    // - 1 but the width by W(): over -10..10 with 400 columns, the last column is 9.95 and not 10.
    long double YAt(int r) { return Viewport.YMin + (H() - 1 - r) * ((Viewport.YMax - Viewport.YMin) / (H() - 1)); }
    // The inverse of XAt, rounded to the nearest column, so a value that went through XAt comes
    // back to its own column despite small rounding errors.
    int ColumnOf(long double x) { return static_cast<int>(std::nearbyint((x - Viewport.XMin) * W() / (Viewport.XMax - Viewport.XMin))); }
    // The inverse of YAt. With 301 rows over -10..10, y = 5 lies 15 * 300 / 20 = 225 rows above
    // the bottom, which is row 300 - 225 = 75.
    int RowOf(long double y)
    {
        return H() - 1 - static_cast<int>(std::nearbyint((y - Viewport.YMin) * (H() - 1) / (Viewport.YMax - Viewport.YMin)));
    }
    // A view set here counts as a step that "Zoom précedent" can undo, which the refusal test
    // relies on. A failed assertion leaves this helper but not the test that called it.
    void SetView(const GraphView& view)
    {
        ASSERT_TRUE(NavigateTo(app->forms, view));
        Settle();
    }
    std::string PanelText(QLineEdit* edit) { return edit->text().toStdString(); }
    // Takes the separator in force at the call, so the expected text must be made after the test
    // has chosen its separator.
    std::string PanelNumber(long double value) { return FormatGeneral(value, 8, DecimalSeparator()); }

    std::unique_ptr<Application> app;
    RecordingDialogs dialogs;
    // Declared after dialogs, so it is destroyed before the recorder it was given.
    ScopedDialogs scoped{dialogs};
};

TEST_F(GraphNavigation, CoordinatesFollowThePointerAndLeaveWithIt)
{
    for (const char separator : {'.', ','}) {
        SetDecimalSeparator(separator);
        // The bottom left corner, the middle, the top right corner and an arbitrary point. The
        // corners catch a row counted from the wrong end, or a division by W() where H() - 1 is
        // meant.
        for (const QPoint at : {QPoint(0, H() - 1), QPoint(W() / 2, H() / 2), QPoint(W() - 1, 0), QPoint(37, 211)}) {
            QTest::mouseMove(&graph(), at);
            Settle();
            // The size of one pixel on each axis, with the same divisors as XAt and YAt. The text
            // function receives it besides the coordinates.
            const long double xStep = (Viewport.XMax - Viewport.XMin) / W();
            const long double yStep = (Viewport.YMax - Viewport.YMin) / (H() - 1);
            EXPECT_EQ(main().coordinatesLabel->text().toStdString(),
                      PointerCoordinatesText(XAt(at.x()), YAt(at.y()), xStep, yStep, separator));
            EXPECT_GE(main().coordinatesLabel->width(), main().coordinatesLabel->fontMetrics().horizontalAdvance(main().coordinatesLabel->text()))
                << "widened to fit";
        }
    }
    // -10..10 across some 400 pixels: a pixel is about 0.05, so two decimals,
    // with the student's separator.
    SetDecimalSeparator(',');
    // A third of the way across is about -10 + 20 / 3 = -3.33, and a third of the way down about
    // 10 - 20 / 3 = 3.33. The second decimal depends on the exact image size, so the pattern
    // leaves it open.
    QTest::mouseMove(&graph(), QPoint(W() / 3, H() / 3));
    Settle();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^x = -3,\\d{1,2}  y = 3,\\d{1,2}$")).match(main().coordinatesLabel->text()).hasMatch())
        << main().coordinatesLabel->text().toStdString();

    // sendEvent delivers the event before it returns, so the label can be checked at once without
    // Settle.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&graph(), &leave);
    EXPECT_TRUE(main().coordinatesLabel->text().isEmpty());
    // The width must come back as well as the text going, or the label would keep the room it took
    // for the longest coordinates.
    EXPECT_EQ(main().coordinatesLabel->width(), 61);
}

TEST_F(GraphNavigation, WheelZoomsAboutThePointer)
{
    // One notch divides the range by 1.25, two notches out multiply it by 1.25 twice, and 1 /
    // 1.5625 is 0.64. So the range of 20 becomes 16 for the first case and 31.25 for the second. A
    // single notch out gives 1 / 1.25 = 0.8.
    const struct {
        const char* name;
        int angle;
        Qt::KeyboardModifiers modifiers;
        long double xFactor, yFactor;  // the ranges are divided by these
    } cases[] = {
        {"InOneNotch", 120, Qt::NoModifier, 1.25L, 1.25L},
        {"OutTwoNotches", -240, Qt::NoModifier, 0.64L, 0.64L},
        {"ControlAlongXOnly", 120, Qt::ControlModifier, 1.25L, 1},
        {"ShiftAlongYOnly", -120, Qt::ShiftModifier, 1, 0.8L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, so that the factors do not build up from one case to the next.
        SetView({-10, 10, 1, -10, 10, 1});
        // Away from the centre on both axes; at the centre, a zoom about the pointer and a zoom
        // about the middle of the view could not be told apart.
        const QPoint at(W() / 3, H() / 4);
        const long double x = XAt(at.x());
        const long double y = YAt(at.y());
        const GraphView before = CurrentGraphView();
        Wheel(at, c.angle, c.modifiers);
        // The point that was under the pointer before the turn must still fall on the same pixel,
        // now measured with the new bounds.
        EXPECT_EQ(ColumnOf(x), at.x());
        EXPECT_EQ(RowOf(y), at.y());
        EXPECT_NEAR(static_cast<double>((before.XMax - before.XMin) / (Viewport.XMax - Viewport.XMin)),
                    static_cast<double>(c.xFactor), 1e-12);
        EXPECT_NEAR(static_cast<double>((before.YMax - before.YMin) / (Viewport.YMax - Viewport.YMin)),
                    static_cast<double>(c.yFactor), 1e-12);
        // The panel shows the new bounds as its own commands write them.
        EXPECT_EQ(PanelText(panel().xMinBox), PanelNumber(Viewport.XMin));
        EXPECT_EQ(PanelText(panel().yMaxBox), PanelNumber(Viewport.YMax));
    }
}

TEST_F(GraphNavigation, DragMovesTheViewWhileDraggingAndCountsOnceForGoingBack)
{
    main().equationList->setEditText(QStringLiteral("X"));
    // 13 is the carriage return that Enter gives; passing it to the key handler enters X as a
    // curve, which the pixel check below needs.
    char enter = 13;
    main().onEquationListKeyPress(enter);
    SetView({-10, 10, 1, -10, 10, 1});
    const GraphView start = CurrentGraphView();
    const QPoint from(100, 100);
    const long double x = XAt(from.x());
    const long double y = YAt(from.y());

    Drag(from, from + QPoint(40, -25), false);
    // Still held: the view has already followed, and the curve with it.
    EXPECT_EQ(ColumnOf(x), from.x() + 40);
    EXPECT_EQ(RowOf(y), from.y() - 25);
    // With some 400 columns, 40 columns to the right lower the x bounds by about 2, so the middle
    // column is near x = -2. The line y = x is then well inside the picture, and its row is RowOf
    // of that same x.
    const int c = W() / 2;
    EXPECT_EQ(graph().Image.Pixel(c, RowOf(XAt(c))), CurveColour(0)) << "the line y = x is drawn in the moved view";
    // Released where the last move ended, so the release must add no further movement.
    QTest::mouseRelease(&graph(), Qt::LeftButton, Qt::NoModifier, from + QPoint(40, -25));
    Settle();
    EXPECT_EQ(ColumnOf(x), from.x() + 40);

    // One step back undoes the whole drag, bit for bit.
    EXPECT_TRUE(main().zoomBackAction->isEnabled());
    main().zoomBackAction->trigger();
    Settle();
    // Compared exactly, with no tolerance: going back has to restore the stored view, as moving
    // the bounds back by the same amount could leave rounding errors.
    EXPECT_EQ(CurrentGraphView(), start);
}

TEST_F(GraphNavigation, RightButtonKeepsThePopupAndDoesNotDrag)
{
    SetView({-10, 10, 1, -10, 10, 1});
    const GraphView start = CurrentGraphView();
    // The same gesture as a pan, with a real movement of 40 pixels, but with the other button; the
    // view must stay equal to the last bit.
    QTest::mousePress(&graph(), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    QTest::mouseMove(&graph(), QPoint(90, 90));
    QTest::mouseRelease(&graph(), Qt::RightButton, Qt::NoModifier, QPoint(90, 90));
    Settle();
    EXPECT_EQ(CurrentGraphView(), start);
}

TEST_F(GraphNavigation, RectangleBecomesTheView)
{
    SetView({-10, 10, 1, -10, 10, 1});
    const GraphView start = CurrentGraphView();
    // Arms the rectangle for the next left drag. Without it the same press and moves would pan the
    // view.
    main().zoomToRectangleAction->trigger();
    QTest::mousePress(&graph(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
    QTest::mouseMove(&graph(), QPoint(120, 60));
    QTest::mouseMove(&graph(), QPoint(140, 90));
    Settle();
    // Shown while dragging, over the graph and not in its image.
    const QImage shown = graph().grab().toImage();
    // Row 30 is the top edge, and columns 45 to 135 keep clear of its corners at 40 and 140. No
    // curve is entered and the axes cross near the middle, so this stretch of the image is
    // otherwise white. More than 30 of 91 pixels is enough, which leaves room for a dashed line.
    int drawnOnScreen = 0;
    int drawnInImage = 0;
    for (int c = 45; c <= 135; ++c) {
        // The mask removes the alpha byte that QImage adds to a pixel, so that white compares
        // equal to 0xFFFFFF.
        drawnOnScreen += (shown.pixel(c, 30) & 0xFFFFFF) != 0xFFFFFF;
        drawnInImage += graph().Image.Pixel(c, 30) != 0xFFFFFFu;
    }
    EXPECT_GT(drawnOnScreen, 30) << "the rectangle's top edge";
    EXPECT_EQ(drawnInImage, 0);
    EXPECT_EQ(CurrentGraphView(), start) << "nothing changes before the button is released";
    QTest::mouseRelease(&graph(), Qt::LeftButton, Qt::NoModifier, QPoint(140, 90));
    Settle();
    // Computed from the view before the drag and the two corners, then compared exactly. The
    // graduations are left out of the comparison.
    const auto expected = RectangleView(start, W(), H(), 40, 30, 140, 90);
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(Viewport.XMin, expected->XMin);
    EXPECT_EQ(Viewport.XMax, expected->XMax);
    EXPECT_EQ(Viewport.YMin, expected->YMin);
    EXPECT_EQ(Viewport.YMax, expected->YMax);
    EXPECT_EQ(PanelText(panel().xMaxBox), PanelNumber(Viewport.XMax));
    // The next drag pans again.
    const GraphView zoomed = CurrentGraphView();
    // Ten columns to the right lower XMin if the drag pans. A second rectangle inside the view
    // would raise XMin or be refused, so this also shows that the rectangle lasts for one drag.
    Drag(QPoint(50, 50), QPoint(60, 50));
    EXPECT_LT(Viewport.XMin, zoomed.XMin);
}

TEST_F(GraphNavigation, RectangleCancelledOrTooNarrowChangesNothing)
{
    SetView({-10, 10, 1, -10, 10, 1});
    const GraphView start = CurrentGraphView();
    main().zoomToRectangleAction->trigger();
    QTest::mousePress(&graph(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
    QTest::mouseMove(&graph(), QPoint(140, 90));
    // Pressed with the button still down. The release that follows comes after the cancelling and
    // must not complete the rectangle.
    Key(Qt::Key_Escape);
    QTest::mouseRelease(&graph(), Qt::LeftButton, Qt::NoModifier, QPoint(140, 90));
    Settle();
    EXPECT_EQ(CurrentGraphView(), start);
    EXPECT_TRUE(graph().parentWidget()->isVisible()) << "Escape only cancelled the rectangle";

    main().zoomToRectangleAction->trigger();
    // Two columns wide and 90 rows high: one narrow side is enough for a refusal, and it is
    // silent, as a slip of the mouse deserves no message.
    Drag(QPoint(40, 30), QPoint(42, 120));
    EXPECT_EQ(CurrentGraphView(), start);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(GraphNavigation, KeysZoomAboutTheCentrePanAndGoHome)
{
    // The y range is centred on 1 and not on 0, so that a zoom about the origin is caught: halving
    // -4..6 about 1 gives -1.5..3.5, about 0 it would give -2..3. The arrows move by a tenth of
    // the range, 2 along x and 1 along y.
    const GraphView start{-10, 10, 1, -4, 6, 1};
    const struct {
        const char* name;
        int key;
        GraphView expected;
    } cases[] = {
        {"PlusByThePanelsFactors", Qt::Key_Plus, {-5, 5, 1, -1.5L, 3.5L, 1}},
        {"MinusByThePanelsFactors", Qt::Key_Minus, {-20, 20, 1, -9, 11, 1}},
        {"Left", Qt::Key_Left, {-12, 8, 1, -4, 6, 1}},
        {"Right", Qt::Key_Right, {-8, 12, 1, -4, 6, 1}},
        {"Up", Qt::Key_Up, {-10, 10, 1, -3, 7, 1}},
        {"Down", Qt::Key_Down, {-10, 10, 1, -5, 5, 1}},
        {"Home", Qt::Key_Home, {-10, 10, 1, -10, 10, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetView(start);
        Key(c.key);
        // The cast to double drops the last bits of the long double. From 8 to 16, doubles are
        // about 1.8e-15 apart, so for such bounds this tolerance amounts to equality.
        EXPECT_NEAR(static_cast<double>(Viewport.XMin), static_cast<double>(c.expected.XMin), 1e-15);
        EXPECT_NEAR(static_cast<double>(Viewport.XMax), static_cast<double>(c.expected.XMax), 1e-15);
        EXPECT_NEAR(static_cast<double>(Viewport.YMin), static_cast<double>(c.expected.YMin), 1e-15);
        EXPECT_NEAR(static_cast<double>(Viewport.YMax), static_cast<double>(c.expected.YMax), 1e-15);
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

TEST_F(GraphNavigation, ZoomBackWalksTheHistoryBitForBitThenGreysOut)
{
    // Nothing to go back to right after start-up: the state before the
    // first graph was never a view.
    EXPECT_FALSE(main().zoomBackAction->isEnabled());
    std::vector<GraphView> seen{CurrentGraphView()};
    // Five different ways to change the view: wheel, key, panel button, drag and menu. They must
    // feed one common history, or the walk back below would miss a step.
    const std::function<void()> changes[] = {
        [&] { Wheel(QPoint(33, 44), 120); },
        [&] { Key(Qt::Key_Right); },
        [&] { panel().zoomInButton->click(); },  // the panel's own zoom
        [&] { Drag(QPoint(60, 60), QPoint(10, 80)); },
        [&] { main().zoomOutAction->trigger(); },
    };
    for (const auto& change : changes) {
        change();
        Settle();
        // Each change has to move the view, otherwise seen would hold more entries than there are
        // steps to undo.
        ASSERT_NE(CurrentGraphView(), seen.back());
        seen.push_back(CurrentGraphView());
    }
    // The last entry is the view on screen, so the walk starts one before it: with 6 entries i
    // runs from 4 down to 0. The comparison comes before the decrement, so the unsigned index is
    // not used after it wraps.
    for (std::size_t i = seen.size() - 1; i-- > 0;) {
        ASSERT_TRUE(main().zoomBackAction->isEnabled());
        main().zoomBackAction->trigger();
        Settle();
        EXPECT_EQ(CurrentGraphView(), seen[i]) << "step " << i;
        EXPECT_EQ(PanelText(panel().xMinBox), PanelNumber(seen[i].XMin));
    }
    EXPECT_FALSE(main().zoomBackAction->isEnabled());
}

TEST_F(GraphNavigation, RefusedViewsLeaveEverythingAsItWas)
{
    // Some 400 pixels across: a range of 2E4929 still gives every point a
    // column, twice that does not.
    const long double wide = 1e4929L;
    // The y axis this many columns left of the picture, a few short of
    // what a pixel coordinate holds.
    const long double farRight = (W() + 2147483630.0L) * 20 / W();
    // A long double ends near 1.19E4932. A range of 2E4929 times 400 pixels is 8E4931 and fits;
    // doubled, it is 1.6E4932 and overflows. The pan starts with the axis at column -2147483630,
    // and a tenth of 400 columns more passes the int limit of -2147483648. Zooming in, 400 /
    // 6E-4930 is about 6.7E4931, and twice that overflows.
    const struct {
        const char* name;
        GraphView view;
        std::function<void(GraphNavigation&)> command;
        ShownDialog::Kind kind;
        const char* message;
    } cases[] = {
        {"ZoomOutPastTheRange", {-wide, wide, 1, -1, 1, 1},
         [](GraphNavigation& t) { t.Key(Qt::Key_Minus); }, ShownDialog::ErrorReport, "Débordement flottant."},
        {"WheelOutPastTheRange", {-wide, wide, 1, -1, 1, 1},
         [](GraphNavigation& t) { t.Wheel(QPoint(10, 10), -120 * 8); }, ShownDialog::ErrorReport,
         "Débordement flottant."},
        {"PanPastThePixelRange", {farRight - 20, farRight, 1, -1, 1, 1},
         [](GraphNavigation& t) { t.Key(Qt::Key_Right); }, ShownDialog::ErrorReport,
         "Opération flottante incorrecte."},
        // Some 400 pixels over 6E-4930: zooming in twice more would take
        // more pixels per unit than the type holds.
        {"ZoomInPastTheRange", {-3e-4930L, 3e-4930L, 1, -1, 1, 1},
         [](GraphNavigation& t) { t.Key(Qt::Key_Plus); }, ShownDialog::ErrorReport, "Débordement flottant."},
        {"BadFactor", {-10, 10, 1, -10, 10, 1},
         [](GraphNavigation& t) {
             // The zero stays in the panel afterwards, so this case has to come last: the key
             // zooms of the earlier cases use the panel's factors too.
             t.panel().xFactorBox->setText(QStringLiteral("0"));
             t.main().zoomInAction->trigger();
         },
         ShownDialog::Warning, "Le facteur de réduction en X doit être supérieur à zéro."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives the history a known view just before the one that will be refused, for the step
        // back at the end of the case.
        SetView({-1, 1, 1, -1, 1, 1});
        const GraphView previous = CurrentGraphView();
        SetView(c.view);
        const GraphView before = CurrentGraphView();
        const bool couldGoBack = main().zoomBackAction->isEnabled();
        dialogs.shown.clear();
        c.command(*this);
        EXPECT_EQ(CurrentGraphView(), before);
        // Exactly one message per refusal, and a fatal check, because the next lines read the
        // first entry.
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].kind, c.kind);
        EXPECT_EQ(dialogs.shown[0].text.toStdString(), c.message);
        EXPECT_EQ(main().zoomBackAction->isEnabled(), couldGoBack);
        // The refused view was never drawn, so going back lands on the view
        // before the one it was refused from.
        main().zoomBackAction->trigger();
        Settle();
        EXPECT_EQ(CurrentGraphView(), previous);
    }
}

TEST_F(GraphNavigation, CentreOnAsksForThePointAndKeepsTheScales)
{
    SetDecimalSeparator(',');
    SetView({-10, 10, 1, -4, 6, 1});
    // The centre moves and the ranges stay 20 and 10 wide: 3.5 gives 3.5 - 10 = -6.5 and 3.5 + 10
    // = 13.5, and -2 gives -7 and 3. The cases follow on from one another, so the cancelled one
    // expects the view of the case before it.
    const struct {
        const char* x;
        const char* y;
        bool confirm;
        GraphView expected;
    } cases[] = {
        {"3,5", "-2", true, {-6.5L, 13.5L, 1, -7, 3, 1}},
        {"1.5", "0", true, {-8.5L, 11.5L, 1, -5, 5, 1}},  // the other separator too
        {"7", "7", false, {-8.5L, 11.5L, 1, -5, 5, 1}},   // cancelled
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        // Must be queued before the command is triggered: the dialog is modal and trigger() does
        // not return until it closes, so the typing has to run inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CenterOnDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Centrer sur"));
            dialog->centerXBox->selectAll();
            QTest::keyClicks(dialog->centerXBox, QString::fromUtf8(c.x));
            dialog->centerYBox->selectAll();
            QTest::keyClicks(dialog->centerYBox, QString::fromUtf8(c.y));
            QTest::keyClick(dialog->centerYBox, c.confirm ? Qt::Key_Return : Qt::Key_Escape);
        });
        main().centreOnAction->trigger();
        Settle();
        EXPECT_EQ(CurrentGraphView(), c.expected);
    }
}

// A coordinate that is not wholly a number was read as far as it went; it
// is named now, and the dialog stays with that text selected, so the student
// corrects it and confirms without typing the other coordinate again.
TEST_F(GraphNavigation, CentreOnRefusesATextThatIsNoNumberAndStaysOpen)
{
    SetDecimalSeparator('.');
    SetView({-10, 10, 1, -4, 6, 1});
    // One of fixedX and fixedY is null, and the other tells which box was refused. A comma is
    // accepted as a separator even with the point in force, so "2,5," fails for its second comma
    // and not for its first.
    const struct {
        const char* x;
        const char* y;
        const char* refused;  // the text named
        const char* fixedX;   // typed over the selected text
        const char* fixedY;
        GraphView expected;
    } cases[] = {
        {"3abc", "0", "3abc", "3", nullptr, {-7, 13, 1, -5, 5, 1}},
        {"1", "2,5,", "2,5,", nullptr, "-1", {-9, 11, 1, -6, 4, 1}},
        {"pi", "", "pi", "0", nullptr, {-10, 10, 1, -5, 5, 1}},  // an empty box is 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        dialogs.shown.clear();
        bool stayedOpen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CenterOnDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->centerXBox->selectAll();
            QTest::keyClicks(dialog->centerXBox, QString::fromUtf8(c.x));
            dialog->centerYBox->selectAll();
            // Needed for the empty text: typing nothing would leave the selected content in the
            // box.
            QTest::keyClick(dialog->centerYBox, Qt::Key_Delete);
            QTest::keyClicks(dialog->centerYBox, QString::fromUtf8(c.y));
            QTest::keyClick(dialog->centerYBox, Qt::Key_Return);
            // Noted while the dialog exists, and checked after it has closed. It starts as false,
            // so the test also fails if this code never got as far.
            stayedOpen = dialog->isVisible();
            QLineEdit* refusedBox = c.fixedX ? dialog->centerXBox : dialog->centerYBox;
            EXPECT_EQ(dialog->focusWidget(), refusedBox);
            EXPECT_EQ(refusedBox->selectedText(), QString::fromUtf8(c.refused));
            // Typed without selecting first. The correction replaces the refused text only because
            // the dialog left it selected.
            QTest::keyClicks(refusedBox, QString::fromUtf8(c.fixedX ? c.fixedX : c.fixedY));
            QTest::keyClick(refusedBox, Qt::Key_Return);
        });
        main().centreOnAction->trigger();
        Settle();
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport),
                  QStringList{QStringLiteral("'%1' n'est pas une valeur flottante correcte.").arg(QString::fromUtf8(c.refused))});
        EXPECT_EQ(CurrentGraphView(), c.expected);
        SetView({-10, 10, 1, -4, 6, 1});
    }
}

TEST_F(GraphNavigation, ZoomAllFitsTheCurvesOverTheXRange)
{
    SetView({-10, 10, 1, -1, 1, 1});
    // Over -10..10 the cube runs from -1000 to nearly 1000, while 1/X, sampled near a zero it
    // cannot reach, gives a narrow spike.
    for (const char* equation : {"X^3", "1/X"}) {
        main().equationList->setEditText(QString::fromUtf8(equation));
        char enter = 13;
        main().onEquationListKeyPress(enter);
    }
    main().zoomAllAction->trigger();
    Settle();
    EXPECT_EQ(Viewport.XMin, -10);
    EXPECT_EQ(Viewport.XMax, 10);
    // The cube whole, with its margin; 1/X's spike adds nothing beyond it.
    EXPECT_LT(Viewport.YMin, -995);
    EXPECT_GT(Viewport.YMax, 1000);
    EXPECT_LT(Viewport.YMax, 1200);
    // The distance between two ticks in pixels. A graduation left at 1 over some 2000 units would
    // put several ticks on every row.
    EXPECT_GE(Viewport.YGraduation * (H() - 1) / (Viewport.YMax - Viewport.YMin), 4) << "ticks stay readable";

    // Nothing drawable: the standard window.
    main().equationList->clear();
    // Differs from the standard window on both axes, so the check below cannot pass with an
    // unchanged view.
    SetView({-3, 3, 1, -1, 1, 1});
    main().zoomAllAction->trigger();
    Settle();
    EXPECT_EQ(CurrentGraphView(), (GraphView{-10, 10, 1, -10, 10, 1}));
}

TEST_F(GraphNavigation, OrthonormalAndWindowAttributes)
{
    SetView({-10, 10, 1, -2, 8, 1});
    main().orthonormalAction->trigger();
    Settle();
    // Pixels per unit along y divided by pixels per unit along x; a ratio of 1 makes a circle look
    // round. The x range is kept, and y is stretched about its centre, so YMin + YMax stays -2 + 8
    // = 6.
    EXPECT_NEAR(static_cast<double>((H() - 1) / (Viewport.YMax - Viewport.YMin) / (W() / (Viewport.XMax - Viewport.XMin))),
                1.0, 1e-15);
    EXPECT_EQ(Viewport.XMin, -10);
    EXPECT_NEAR(static_cast<double>(Viewport.YMin + Viewport.YMax), 6.0, 1e-15);

    // Hidden through the check box and shown again through the menu, which must keep the box and
    // the panel in step.
    main().settingsPanelCheck->setChecked(false);
    Settle();
    ASSERT_FALSE(panel().isVisible());
    main().settingsPanelAction->trigger();
    Settle();
    EXPECT_TRUE(main().settingsPanelCheck->isChecked());
    EXPECT_TRUE(panel().isVisible());
}

} // namespace
