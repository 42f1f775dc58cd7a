// The graphical solver window as a student drives it: a toolbar button or a
// menu command opens it, keys go to the box that has the focus, Entrée asks,
// and the answer is written in the window and marked on the graph.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "ToolWindowTestSupport.h"
#include "graph/RenderGraph.h"
#include "tools/SolverWindow.h"
#include "workspace/MainTestWindows.h"
#include "workspace/Tracing.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

class SolverWindowTest : public ToolWindowTest {
protected:
    SolverWindowTest() = default;
    // A graph this many columns wide on the start-up view, instead of 201.
    explicit SolverWindowTest(int graphWidth) : windows{graphWidth, 161} {}

    void SetUp() override
    {
        ToolWindowTest::SetUp();
        SetDecimalSeparator(',');
        windows.forms.solver = &solver;
    }
    void TearDown() override
    {
        solver.hide();
        ToolWindowTest::TearDown();
    }

    // Enters equations the way the student does: typed in the main box, Entrée.
    void Enter(const char* equation) { EnterEquation(windows.main, equation); }

    // Keys to whatever box has the focus now, as a keyboard would send them.
    static QWidget* Focused()
    {
        QWidget* focus = QApplication::focusWidget();
        EXPECT_NE(focus, nullptr);
        return focus;
    }
    static void Type(const char* text, bool replace = true)
    {
        QWidget* focus = Focused();
        if (replace)
            QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focus, QString::fromUtf8(text));
    }
    static void Press(Qt::Key key) { QTest::keyClick(Focused(), key); }

    const std::vector<graph::Mark>& Marks() const { return windows.graph->Scene.marks; }
    // The label the graph writes beside the i-th mark, on the graph as it is.
    std::string Label(std::size_t i) const
    {
        return graph::MarkText(Marks().at(i), windows.graph->Transform(), ',');
    }
    QString Result() const { return solver.resultLabel->text(); }
    std::uint32_t Pixel(int c, int r) const { return windows.graph->Image.Pixel(c, r); }

    // A graph image large enough to see marks, on the start-up view.
    MainTestWindows windows{201, 161};
    SolverWindow solver{windows.forms, SolverGraphOf(windows.forms), &windows.main};
};

TEST_F(SolverWindowTest, ValueAtXFromTheToolbar)
{
    Enter("X*X-3");
    QTest::mouseClick(windows.main.calculateYButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&solver));
    ASSERT_TRUE(solver.isVisible());
    EXPECT_FALSE(solver.isModal());
    EXPECT_EQ(solver.Tool(), SolverTool::ValueAtX);
    EXPECT_EQ(solver.curveBox->text(), QStringLiteral("X*X-3"));
    ASSERT_EQ(QApplication::focusWidget(), solver.xBox);
    Type("1,5");
    Press(Qt::Key_Return);
    EXPECT_EQ(Result(), QStringLiteral("Pour x = 1,5 : y = -0,75"));
    ASSERT_EQ(Marks().size(), 1u);
    // On the graph, the digits one pixel resolves: a pixel is 20/201 in x and
    // 20/160 in y; -0,8 is within a pixel of -0,75, -1 would not be.
    EXPECT_EQ(Label(0), "(1,5 ; -0,8)");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SolverWindowTest, XForValueListsEverySolution)
{
    Enter("SIN(X)");
    QTest::mouseClick(windows.main.calculateXButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&solver));
    // The interval starts as the view's x range.
    EXPECT_EQ(solver.intervalStartBox->text(), QStringLiteral("-10"));
    EXPECT_EQ(solver.intervalEndBox->text(), QStringLiteral("10"));
    ASSERT_EQ(QApplication::focusWidget(), solver.yBox);
    Type("0,5");
    Press(Qt::Key_Tab);
    Type("0");
    Press(Qt::Key_Tab);
    Type("10");
    Press(Qt::Key_Enter);
    EXPECT_TRUE(Result().startsWith(QStringLiteral("4 solutions de f(x) = 0,5 dans [0 ; 10] :\nx1 = 0,5235987755982988")))
        << Result().toStdString();
    EXPECT_TRUE(Result().contains(QStringLiteral("\nx4 = 8,90117918517108")));
    ASSERT_EQ(Marks().size(), 4u);
    // pi/6 in full in the window, to a pixel on the graph.
    EXPECT_EQ(Label(0), "(0,5 ; 0,5)");
    EXPECT_EQ(Label(3), "(8,9 ; 0,5)");
}

// ROUND(X) is 2 all along [1,5 ; 2,5]: one entry, marked at both ends; and it
// jumps over 2,5 without ever taking it.
TEST_F(SolverWindowTest, XForValueShowsAStretchOnceAndNoSolutionAtAJump)
{
    Enter("ROUND(X)");
    QTest::mouseClick(windows.main.calculateXButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&solver));
    ASSERT_EQ(QApplication::focusWidget(), solver.yBox);
    Type("2");
    Press(Qt::Key_Tab);
    Type("0");
    Press(Qt::Key_Tab);
    Type("5");
    Press(Qt::Key_Return);
    EXPECT_EQ(Result(), QStringLiteral("1 solution de f(x) = 2 dans [0 ; 5] :\ntout x de [1,5 ; 2,5]"));
    ASSERT_EQ(Marks().size(), 2u);
    EXPECT_EQ(Label(0), "(1,5 ; 2)");
    EXPECT_EQ(Label(1), "(2,5 ; 2)");

    // Back to the value's box, as the keyboard goes there.
    QTest::keyClick(Focused(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(Focused(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), solver.yBox);
    Type("2,5");
    Press(Qt::Key_Return);
    EXPECT_EQ(Result(), QStringLiteral("Aucune solution de f(x) = 2,5 dans [0 ; 5]."));
    EXPECT_TRUE(dialogs.shown.empty());
}

// (X-1)^4 + 2 is 2 to the last bit for |x - 1| up to about 2E-5: the minimum
// is written with the digits that allows, not at 0,999992.
TEST_F(SolverWindowTest, MinimumOfAFlatValleyShowsOnlyTheDigitsKnown)
{
    Enter("(X-1)^4+2");
    QTest::mouseClick(windows.main.minimumButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&solver));
    ASSERT_EQ(QApplication::focusWidget(), solver.intervalStartBox);
    Type("0");
    Press(Qt::Key_Tab);
    Type("5");
    Press(Qt::Key_Return);
    EXPECT_EQ(Result(), QStringLiteral("Minimum sur [0 ; 5] : y = 2 en x = 1"));
    ASSERT_EQ(Marks().size(), 1u);
    EXPECT_EQ(Label(0), "(1 ; 2)");
}

TEST_F(SolverWindowTest, MinimumFromTheMenuOnTheViewRange)
{
    Enter("X*X-3");
    windows.main.minimumAction->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&solver));
    EXPECT_EQ(solver.Tool(), SolverTool::Minimum);
    ASSERT_EQ(QApplication::focusWidget(), solver.intervalStartBox);
    Press(Qt::Key_Return);
    EXPECT_EQ(Result(), QStringLiteral("Minimum sur [-10 ; 10] : y = -3 en x = 0"));
}

TEST_F(SolverWindowTest, MaximumFollowsTheChosenCurveAndDegrees)
{
    Enter("X");
    Enter("SIN(X)");
    QTest::mouseClick(windows.main.maximumButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&solver));
    EXPECT_EQ(solver.Tool(), SolverTool::Maximum);
    EXPECT_EQ(solver.curveList->currentRow(), 1);
    Type("0");
    Press(Qt::Key_Tab);
    Type("3,2");
    Press(Qt::Key_Return);
    EXPECT_EQ(Result(), QStringLiteral("Maximum sur [0 ; 3,2] : y = 1 en x = 1,570796327"));

    solver.parser.Angles = 1;  // as the settings panel sets "Degrés"
    QTest::keyClick(solver.intervalEndBox, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(solver.intervalEndBox, QStringLiteral("200"));
    QTest::keyClick(solver.intervalEndBox, Qt::Key_Return);
    EXPECT_EQ(Result(), QStringLiteral("Maximum sur [0 ; 200] : y = 1 en x = 90"));

    // Choosing the other curve with the mouse.
    const QRect first = solver.curveList->visualItemRect(solver.curveList->item(0));
    QTest::mouseClick(solver.curveList->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(solver.curveBox->text(), QStringLiteral("X"));
    QTest::mouseClick(solver.calculateButton, Qt::LeftButton);
    EXPECT_EQ(Result(), QStringLiteral("Maximum sur [0 ; 200] : y = 200 en x = 200 (atteint en une borne)"));
}

TEST_F(SolverWindowTest, InterceptRefusedOutsideTheDomain)
{
    Enter("LN(X)");
    QTest::mouseClick(windows.main.interceptButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&solver));
    EXPECT_EQ(solver.Tool(), SolverTool::Intercept);
    Press(Qt::Key_Return);
    EXPECT_TRUE(Result().startsWith(
        QStringLiteral("Pas d'ordonnée à l'origine : la courbe n'est pas définie en x = 0 (erreur de calcul")))
        << Result().toStdString();
    EXPECT_TRUE(Marks().empty());
}

TEST_F(SolverWindowTest, SyntaxErrorShownWithItsPositionAndCaret)
{
    Enter("X");
    windows.main.calculateYAction->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&solver));
    QTest::keyClick(solver.curveBox, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(solver.curveBox, QStringLiteral("X*(2"));
    QTest::keyClicks(solver.xBox, QStringLiteral("1"));
    QTest::keyClick(solver.xBox, Qt::Key_Return);
    EXPECT_EQ(Errors(), QStringList{QStringLiteral("Expected operator or closing parenthesis. Position in string: 5")});
    EXPECT_EQ(Result(), QStringLiteral("Error"));
    EXPECT_EQ(solver.curveBox->cursorPosition(), 4);
    EXPECT_TRUE(Marks().empty());
}

TEST_F(SolverWindowTest, TheMenuOpensRootAndIntersectionToo)
{
    // Both are modal: close them as soon as they show.
    for (QAction* item : {windows.main.rootAction, windows.main.intersectionAction}) {
        bool shown = false;
        QTimer::singleShot(0, [&shown] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                shown = true;
                modal->close();
            }
        });
        RootWindow root(windows.forms, &windows.main);
        IntersectionWindow intersection(windows.forms, &windows.main);
        windows.forms.root = &root;
        windows.forms.intersection = &intersection;
        item->trigger();
        EXPECT_TRUE(shown) << item->objectName().toStdString();
        windows.forms.root = nullptr;
        windows.forms.intersection = nullptr;
    }
}

// 200 columns for the 20 units of the start-up view: on [0 ; 360] the solver
// samples every tenth of a degree, 90 and 270 among them, where TAN is a
// finite 1E19 or so instead of a pole (100 and 300 in grades likewise).
class SolverWindowOnEvenColumnsTest : public SolverWindowTest {
protected:
    SolverWindowOnEvenColumnsTest() : SolverWindowTest(200) {}
};

TEST_F(SolverWindowOnEvenColumnsTest, PolesOnSamplesAreNoSolutions)
{
    Enter("TAN(X)");
    QTest::mouseClick(windows.main.calculateXButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&solver));
    solver.parser.Angles = 1;  // as the settings panel sets "Degrés"
    ASSERT_EQ(QApplication::focusWidget(), solver.yBox);
    Type("0");
    Press(Qt::Key_Tab);
    Type("0");
    Press(Qt::Key_Tab);
    Type("360");
    Press(Qt::Key_Return);
    EXPECT_EQ(Result(), QStringLiteral("3 solutions de f(x) = 0 dans [0 ; 360] :\nx1 = 0\nx2 = 180\nx3 = 360"));
    EXPECT_EQ(Marks().size(), 3u);

    solver.parser.Angles = 2;  // "Grades"
    Type("400");
    Press(Qt::Key_Return);
    EXPECT_EQ(Result(), QStringLiteral("3 solutions de f(x) = 0 dans [0 ; 400] :\nx1 = 0\nx2 = 200\nx3 = 400"));
    EXPECT_TRUE(dialogs.shown.empty());
}

// A mark as the graph draws it: a cross of arms kMarkArm pixels long each way,
// its label's box from kMarkArm + 2 pixels right of it and kMarkArm below.
constexpr int kMarkArm = 3;

// The cross of a mark at (2, 1) on the second curve (red), on a 201 x 161
// image of the view -10..10: column nearest(12 * 201 / 20) = 121, row
// 160 - nearest(11 * 160 / 20) = 72. The horizontal arm's ends lie off both curves, and
// nothing else is drawn where the label goes.
TEST_F(SolverWindowTest, MarksAreDrawnUntilTheListChanges)
{
    Enter("X");
    Enter("X*X-3");
    const std::uint32_t red = CurveColour(1);
    const int c = 121;
    const int r = 72;
    // The horizontal arm's ends: the vertical arm runs along the red curve.
    const int ends[2][2] = {{c - kMarkArm, r}, {c + kMarkArm, r}};
    for (const auto& p : ends)
        ASSERT_EQ(Pixel(p[0], p[1]), kWhite) << p[0] << "," << p[1];
    const auto labelPixels = [&] {
        int count = 0;
        for (int x = c + kMarkArm + 2; x < 201; ++x)
            for (int y = r + kMarkArm; y < r + kMarkArm + 16; ++y)
                count += Pixel(x, y) == red ? 1 : 0;
        return count;
    };
    ASSERT_EQ(labelPixels(), 0);

    QTest::mouseClick(windows.main.calculateYButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&solver));
    Type("2");
    Press(Qt::Key_Return);
    ASSERT_EQ(Result(), QStringLiteral("Pour x = 2 : y = 1"));
    for (const auto& p : ends)
        EXPECT_EQ(Pixel(p[0], p[1]), red) << p[0] << "," << p[1];
    // The label beside the cross, in the same colour.
    EXPECT_GT(labelPixels(), 10);

    // A redraw keeps the marks.
    windows.main.redrawAction->trigger();
    for (const auto& p : ends)
        EXPECT_EQ(Pixel(p[0], p[1]), red);
    EXPECT_GT(labelPixels(), 10);

    // A new equation takes them away.
    Enter("5");
    QApplication::processEvents();
    EXPECT_TRUE(Marks().empty());
    for (const auto& p : ends)
        EXPECT_EQ(Pixel(p[0], p[1]), kWhite) << p[0] << "," << p[1];
    EXPECT_EQ(labelPixels(), 0);
    EXPECT_EQ(solver.curveList->count(), 3);
}

TEST_F(SolverWindowTest, ClearMarksCommandClearsTheMarks)
{
    Enter("X*X-3");
    // The graph as the clearing redraws it (the first redraw leaves the axes
    // bare; later ones put the ticks back).
    windows.main.redrawAction->trigger();
    windows.main.clearMarksAction->trigger();
    std::vector<std::uint32_t> before;
    for (int y = 0; y < 161; ++y)
        for (int x = 0; x < 201; ++x)
            before.push_back(Pixel(x, y));
    QTest::mouseClick(windows.main.minimumButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&solver));
    Press(Qt::Key_Return);
    ASSERT_EQ(Marks().size(), 1u);
    // Minimum at (0, -3): column nearest(10 * 201 / 20) = 100 (on the y axis),
    // row 160 - 56 = 104; the upper arm's end covers the axis.
    EXPECT_EQ(Pixel(100, 104 - kMarkArm), CurveColour(0));
    windows.main.clearMarksAction->trigger();
    EXPECT_TRUE(Marks().empty());
    // The graph is back as it was before the search, pixel for pixel.
    std::vector<std::uint32_t> after;
    for (int y = 0; y < 161; ++y)
        for (int x = 0; x < 201; ++x)
            after.push_back(Pixel(x, y));
    EXPECT_EQ(after, before);
}

}  // namespace
