// The three linear system dialogs and their eliminations.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "algebra/TwoEquationSystemWindow.h"
#include "algebra/ThreeEquationSystemWindow.h"
#include "algebra/FourEquationSystemWindow.h"
#include "platform/Locale.h"
#include "support/RecordingDialogs.h"

namespace {

// ---- Known solutions ----

struct System2Case {
    const char* name;
    // A row (a, b, c) stands for aX + bY = c.
    std::array<std::array<double, 3>, 2> rows;
    std::array<double, 2> solution;
};

// The test framework finds this overload through the argument's type and prints the name; without
// it a failing case would be shown as raw bytes.
void PrintTo(const System2Case& c, std::ostream* os) { *os << c.name; }

class System2Solutions : public testing::TestWithParam<System2Case> {};

TEST_P(System2Solutions, FindsTheSolution)
{
    const auto values = SolveSystem2(GetParam().rows);
    // Stops the test here if there is no solution, since the loop below dereferences the optional.
    ASSERT_TRUE(values.has_value());
    for (int i = 0; i < 2; ++i)
        EXPECT_NEAR((*values)[i], GetParam().solution[i], 1e-12) << "value " << i;
}

// Traced for "halves": 0.5*2 + 0.5*2 = 2 and 2 - 0.5*2 = 1. "third" has a solution that is not
// exact in binary, which is why the comparison allows a tolerance.
INSTANTIATE_TEST_SUITE_P(
    Cases, System2Solutions,
    testing::Values(System2Case{"sum_and_difference", {{{1, 1, 3}, {1, -1, 1}}}, {2, 1}},
                    System2Case{"third", {{{3, 0, 1}, {0, 1, 0}}}, {1.0 / 3, 0}},
                    System2Case{"halves", {{{0.5, 0.5, 2}, {1, -0.5, 1}}}, {2, 2}},
                    // zero first pivot: the rows are exchanged
                    System2Case{"y_then_sum", {{{0, 1, 1}, {1, 1, 2}}}, {1, 1}},
                    System2Case{"swapped_identity", {{{0, 1, 7}, {1, 0, -3}}}, {-3, 7}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(System2Singular, GivesNoSolution)
{
    // The determinant a1*b2 - a2*b1 is 0 in these systems, for instance 1*2 - 2*1 in the first.
    // The result does not tell no solution from infinitely many: parallel lines and the same line
    // twice both give an empty optional.
    const std::array<std::array<double, 3>, 2> systems[] = {
        {{{1, 1, 1}, {2, 2, 3}}},  // parallel lines
        {{{1, 1, 1}, {2, 2, 2}}},  // the same line twice
        {{{0, 0, 0}, {0, 0, 0}}},  // every edit empty
        {{{0, 1, 1}, {0, 2, 5}}},  // X absent
        {{{0, 0, 1}, {1, 1, 2}}},  // an equation without unknowns
    };
    for (const auto& rows : systems)
        EXPECT_FALSE(SolveSystem2(rows).has_value()) << rows[0][0] << " " << rows[0][1];
}

struct System3Case {
    const char* name;
    // The constant is the fourth entry, after the coefficients of X, Y and Z.
    std::array<std::array<double, 4>, 3> rows;
    std::array<double, 3> solution;
};

void PrintTo(const System3Case& c, std::ostream* os) { *os << c.name; }

class System3Solutions : public testing::TestWithParam<System3Case> {};

TEST_P(System3Solutions, FindsTheSolution)
{
    const auto values = SolveSystem3(GetParam().rows);
    ASSERT_TRUE(values.has_value());
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR((*values)[i], GetParam().solution[i], 1e-12) << "value " << i;
}

// Traced for "mixed" with (2, 1, 2): 4 - 1 + 6 = 9, 2 + 4 - 4 = 2 and 6 + 1 + 2 = 9. The last two
// rows put zeros where the elimination would divide, so they fail unless rows are exchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, System3Solutions,
    testing::Values(System3Case{"plain", {{{1, 1, 1, 6}, {1, -1, 1, 2}, {1, 1, -1, 0}}}, {1, 2, 3}},
                    System3Case{"mixed", {{{2, -1, 3, 9}, {1, 4, -2, 2}, {3, 1, 1, 9}}}, {2, 1, 2}},
                    // Z absent from the third equation: its pivot is zero
                    System3Case{"no_z_in_third", {{{1, 1, 1, 6}, {1, -1, 1, 2}, {1, 1, 0, 3}}}, {1, 2, 3}},
                    // X gone from the first equation once Z is eliminated
                    System3Case{"no_x_in_first", {{{0, 1, 0, 2}, {1, 1, 0, 3}, {0, 0, 1, 3}}}, {1, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(System3Singular, GivesNoSolution)
{
    // In the third system the Z column is zero, so Z could take any value. In the fourth, the
    // second row is twice the first, which leaves two independent equations for three unknowns.
    const std::array<std::array<double, 4>, 3> systems[] = {
        {{{1, 1, 1, 6}, {1, 1, 1, 6}, {1, 1, -1, 0}}},  // two equal equations
        {{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},   // every edit empty
        {{{1, 1, 0, 1}, {1, 2, 0, 2}, {3, 1, 0, 5}}},   // Z absent
        {{{1, 2, 3, 1}, {2, 4, 6, 2}, {1, 0, 1, 0}}},   // a multiple of another row
    };
    for (const auto& rows : systems)
        EXPECT_FALSE(SolveSystem3(rows).has_value());
}

// Rows (A, B, C, E, D).
struct System4Case {
    const char* name;
    // E is the coefficient of T and comes before the constant D, so the constant sits at index 4.
    std::array<std::array<double, 5>, 4> rows;
    std::array<double, 4> solution;
};

void PrintTo(const System4Case& c, std::ostream* os) { *os << c.name; }

class System4Solutions : public testing::TestWithParam<System4Case> {};

TEST_P(System4Solutions, FindsTheSolution)
{
    const auto values = SolveSystem4(GetParam().rows);
    ASSERT_TRUE(values.has_value());
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR((*values)[i], GetParam().solution[i], 1e-12) << "value " << i;
}

// Traced for "mixed" with (2, 1, 3, 3): 2 + 2 - 3 + 3 = 4, 4 - 1 + 3 + 9 = 15, -2 + 1 + 6 - 3 = 2
// and 6 + 1 + 3 + 3 = 13. A new row has to be checked this way, as the test trusts the listed
// solution.
INSTANTIATE_TEST_SUITE_P(
    Cases, System4Solutions,
    testing::Values(
        System4Case{"plain", {{{1, 1, 1, 1, 10}, {2, 1, 1, 1, 11}, {1, 2, 1, 1, 12}, {1, 1, 2, 1, 13}}}, {1, 2, 3, 4}},
        // Each row but the first adds one unknown to the first row: the
        // differences of the constants give X, Y and Z.
        System4Case{"third_constant_changed",
                    {{{1, 1, 1, 1, 10}, {2, 1, 1, 1, 11}, {1, 2, 1, 1, 14}, {1, 1, 2, 1, 13}}},
                    {1, 4, 3, 2}},
        // T only in the second row: the first pivot is zero
        System4Case{"t_in_second_row", {{{1, 0, 0, 0, 1}, {0, 0, 0, 1, 4}, {0, 1, 0, 0, 2}, {0, 0, 1, 0, 3}}}, {1, 2, 3, 4}},
        System4Case{"mixed", {{{1, 2, -1, 1, 4}, {2, -1, 1, 3, 15}, {-1, 1, 2, -1, 2}, {3, 1, 1, 1, 13}}}, {2, 1, 3, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(System4Singular, GivesNoSolution)
{
    // The first system repeats an equation, and the last has a zero column for T; either leaves
    // fewer than four independent conditions.
    const std::array<std::array<double, 5>, 4> systems[] = {
        {{{1, 1, 1, 1, 10}, {1, 1, 1, 1, 10}, {1, 2, 1, 1, 12}, {1, 1, 2, 1, 13}}},
        {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}},
        {{{1, 1, 1, 0, 1}, {1, 2, 1, 0, 2}, {1, 1, 3, 0, 3}, {2, 1, 1, 0, 4}}},  // T absent
    };
    for (const auto& rows : systems)
        EXPECT_FALSE(SolveSystem4(rows).has_value());
}

// Every order of the equations of a system with a unique solution must be
// solved, whichever pivots turn out zero on the way.
TEST(RowOrder, EveryPermutationOfASparseSystemIsSolved)
{
    // X = 1, Y = -2, Z = 3, T = 0.5 written with many zero coefficients.
    const std::array<std::array<double, 5>, 4> base = {
        {{1, 0, 0, 0, 1}, {0, 2, 0, 0, -4}, {0, 0, 1, 1, 3.5}, {0, 0, 0, 4, 2}}};
    // Must start in ascending order: next_permutation returns false after the highest order, so
    // another start would skip some of the 24.
    std::array<int, 4> order = {0, 1, 2, 3};
    // The body runs before the first permutation step, so the original order is tested too.
    do {
        std::array<std::array<double, 5>, 4> rows;
        for (int i = 0; i < 4; ++i)
            rows[i] = base[order[i]];
        const auto values = SolveSystem4(rows);
        // Prints the order of the rows, without which a failure could not be traced to its
        // permutation.
        ASSERT_TRUE(values.has_value()) << order[0] << order[1] << order[2] << order[3];
        // EXPECT_DOUBLE_EQ allows a difference of 4 units in the last place, much tighter than the
        // tolerances above. The system is sparse and its divisions come out exact, so little
        // rounding is expected.
        EXPECT_DOUBLE_EQ((*values)[0], 1);
        EXPECT_DOUBLE_EQ((*values)[1], -2);
        EXPECT_DOUBLE_EQ((*values)[2], 3);
        EXPECT_DOUBLE_EQ((*values)[3], 0.5);
    } while (std::next_permutation(order.begin(), order.end()));

    // Y = 2, X + Z = 4 and 2Z = 6, hence (1, 2, 3). The zeros on the diagonal call for a row
    // exchange even in the order written here.
    const std::array<std::array<double, 4>, 3> base3 = {{{0, 1, 0, 2}, {1, 0, 1, 4}, {0, 0, 2, 6}}};
    std::array<int, 3> order3 = {0, 1, 2};
    do {
        std::array<std::array<double, 4>, 3> rows;
        for (int i = 0; i < 3; ++i)
            rows[i] = base3[order3[i]];
        const auto values = SolveSystem3(rows);
        ASSERT_TRUE(values.has_value()) << order3[0] << order3[1] << order3[2];
        EXPECT_DOUBLE_EQ((*values)[0], 1);
        EXPECT_DOUBLE_EQ((*values)[1], 2);
        EXPECT_DOUBLE_EQ((*values)[2], 3);
    } while (std::next_permutation(order3.begin(), order3.end()));
}

// Substituting the solution back must give the constants again, for systems
// built from a known solution.
TEST(Residuals, SolutionsSatisfyTheEquations)
{
    // The values differ widely in size and sign, so that a loss of precision in one unknown would
    // show.
    const std::array<double, 4> truth = {0.25, -7, 1e3, 3.5};
    const std::array<std::array<double, 4>, 4> coefficients = {
        {{4, -2, 1, 3}, {1, 5, -1, 2}, {2, 1, 6, -1}, {-3, 2, 1, 7}}};
    std::array<std::array<double, 5>, 4> rows;
    for (int r = 0; r < 4; ++r) {
        double constant = 0;
        for (int c = 0; c < 4; ++c) {
            rows[r][c] = coefficients[r][c];
            // Builds the constant from the known solution. For the first row: 4*0.25 + (-2)*(-7) +
            // 1*1000 + 3*3.5 = 1025.5.
            constant += coefficients[r][c] * truth[c];
        }
        rows[r][4] = constant;
    }
    const auto values = SolveSystem4(rows);
    ASSERT_TRUE(values.has_value());
    // The tolerance scales with the value but not below 1: the unknown 1000 may be off by 1e-6,
    // while 0.25 may be off by 1e-9.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR((*values)[i], truth[i], 1e-9 * std::max(1.0, std::fabs(truth[i])));
}

// ---- Dialogs ----

void Fill(std::initializer_list<QLineEdit*> edits, std::initializer_list<const char*> texts)
{
    // Texts are paired with boxes by position and the end of the text list is not checked, so
    // callers must pass at least as many texts as boxes.
    auto text = texts.begin();
    for (QLineEdit* edit : edits)
        edit->setText(QString::fromUtf8(*text++));
}

class SystemDialogs : public testing::Test {
protected:
    // The expected labels show a comma, as in 0,8, so the separator is fixed before a test opens
    // its dialog.
    void SetUp() override { SetDecimalSeparator(','); }
    // Declared before scope so that it still exists while scope is being destroyed.
    RecordingDialogs dialogs;
    ScopedDialogs scope{dialogs};
};

TEST_F(SystemDialogs, TwoEquationsShowTheSolutionOrTheFailure)
{
    TwoEquationSystemWindow w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Système à deux équations"));
    EXPECT_EQ(w.solveButton->text(), QStringLiteral("calcul"));
    // An empty box counts as coefficient 0, as in the third row, which reads 3X = 1 and Y = 0.
    // That row also shows that results are rounded to ten decimals.
    const struct {
        std::array<const char*, 6> edits;  // a1Box b1Box c1Box a2Box b2Box c2Box
        const char* x;
        const char* y;
        const char* message;
    } cases[] = {
        {{"1", "1", "3", "1", "-1", "1"}, "2", "1", ""},
        {{"1", "1", "1", "2", "2", "3"}, "", "", "résolution de système impossible"},
        {{"3", "", "1", "", "1", ""}, "0,3333333333", "0", ""},
        {{"0.5", "0.5", "2", "1", "-0.5", "1"}, "2", "2", ""},
        {{"0", "1", "1", "1", "1", "2"}, "1", "1", ""},
        {{"", "", "", "", "", ""}, "", "", "résolution de système impossible"},
        // 2X + 3Y = 1, X - Y = 1 gives X = 4/5, Y = -1/5
        {{"2", "3", "1", "1", "-1", "1"}, "0,8", "-0,2", ""},
    };
    // The dialog is reused on purpose: the second row fails right after a success, so its empty
    // labels prove that this dialog clears the old solution.
    for (const auto& c : cases) {
        Fill({w.a1Box, w.b1Box, w.c1Box, w.a2Box, w.b2Box, w.c2Box},
             {c.edits[0], c.edits[1], c.edits[2], c.edits[3], c.edits[4], c.edits[5]});
        w.solveButton->click();
        EXPECT_EQ(w.xLabel->text(), QString::fromUtf8(c.x)) << c.edits[0] << " " << c.edits[1];
        EXPECT_EQ(w.yLabel->text(), QString::fromUtf8(c.y));
        EXPECT_EQ(w.messageLabel->text(), QString::fromUtf8(c.message));
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SystemDialogs, ThreeEquationsKeepThePreviousSolutionOnFailure)
{
    ThreeEquationSystemWindow w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Système à trois équations"));
    // Boxes are listed equation by equation, with the constant last.
    Fill({w.a1Box, w.b1Box, w.c1Box, w.d1Box, w.a2Box, w.b2Box, w.c2Box, w.d2Box, w.a3Box, w.b3Box, w.c3Box, w.d3Box},
         {"1", "1", "1", "6", "1", "-1", "1", "2", "1", "1", "-1", "0"});
    w.solveButton->click();
    EXPECT_EQ(w.xLabel->text(), QStringLiteral("1"));
    EXPECT_EQ(w.yLabel->text(), QStringLiteral("2"));
    EXPECT_EQ(w.zLabel->text(), QStringLiteral("3"));
    EXPECT_EQ(w.messageLabel->text(), QStringLiteral("Résultats"));

    // Makes the second equation equal to the first and leaves the other boxes alone, so the system
    // becomes singular in the same dialog that has just shown a solution.
    Fill({w.a2Box, w.b2Box, w.c2Box, w.d2Box}, {"1", "1", "1", "6"});
    w.solveButton->click();
    EXPECT_EQ(w.messageLabel->text(), QStringLiteral("impossible de calculer ce système"));
    // Unlike the two-equation dialog, this one leaves the old values in place, so the message is
    // what tells the user that they do not belong to the current system.
    EXPECT_EQ(w.xLabel->text(), QStringLiteral("1"));
    EXPECT_EQ(w.yLabel->text(), QStringLiteral("2"));
    EXPECT_EQ(w.zLabel->text(), QStringLiteral("3"));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SystemDialogs, ThreeEquationsWithAZeroFirstPivotAreSolved)
{
    ThreeEquationSystemWindow w;
    // X + Y + Z = 6, X - Y + Z = 2, X + Y = 3: no Z in the pivot row.
    Fill({w.a1Box, w.b1Box, w.c1Box, w.d1Box, w.a2Box, w.b2Box, w.c2Box, w.d2Box, w.a3Box, w.b3Box, w.c3Box, w.d3Box},
         {"1", "1", "1", "6", "1", "-1", "1", "2", "1", "1", "", "3"});
    // The empty c3Box is the missing Z coefficient. The check goes through the dialog to show that
    // the row exchange also works with values read from the boxes.
    w.solveButton->click();
    EXPECT_EQ(w.xLabel->text(), QStringLiteral("1"));
    EXPECT_EQ(w.yLabel->text(), QStringLiteral("2"));
    EXPECT_EQ(w.zLabel->text(), QStringLiteral("3"));
    EXPECT_EQ(w.messageLabel->text(), QStringLiteral("Résultats"));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SystemDialogs, FourEquationsReadEachRowsOwnConstant)
{
    FourEquationSystemWindow w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Système à quatre équations"));
    EXPECT_EQ(w.cancelButton->text(), QStringLiteral("Annuler"));
    EXPECT_EQ(w.helpButton->text(), QStringLiteral("&Aide"));
    // Follows the column order A, B, C, E, D, so the e box comes before the d box in each row.
    // Swapping them would exchange the coefficient of T with the constant.
    Fill({w.a1Box, w.b1Box, w.c1Box, w.e1Box, w.d1Box, w.a2Box, w.b2Box, w.c2Box, w.e2Box, w.d2Box,
          w.a3Box, w.b3Box, w.c3Box, w.e3Box, w.d3Box, w.a4Box, w.b4Box, w.c4Box, w.e4Box, w.d4Box},
         {"1", "1", "1", "1", "10", "2", "1", "1", "1", "11", "1", "2", "1", "1", "12", "1", "1", "2", "1", "13"});
    // X = d2Box - d1Box, Y = d3Box - d1Box, Z = d4Box - d1Box, T = d1Box - X - Y - Z
    const struct {
        const char* d3;
        const char* x;
        const char* y;
        const char* z;
        const char* t;
    } cases[] = {{"12", "1", "2", "3", "4"}, {"14", "1", "4", "3", "2"}, {"10.5", "1", "0,5", "3", "5,5"}};
    for (const auto& c : cases) {
        // Changes one constant and nothing else, so only Y and T may move. With 10.5, Y = 10.5 -
        // 10 = 0.5 and T = 10 - 1 - 0.5 - 3 = 5.5. A dialog that took the constant from another
        // row would leave Y unchanged.
        w.d3Box->setText(QString::fromUtf8(c.d3));
        w.solveButton->click();
        EXPECT_EQ(w.xLabel->text(), QString::fromUtf8(c.x)) << c.d3;
        EXPECT_EQ(w.yLabel->text(), QString::fromUtf8(c.y)) << c.d3;
        EXPECT_EQ(w.zLabel->text(), QString::fromUtf8(c.z)) << c.d3;
        EXPECT_EQ(w.tLabel->text(), QString::fromUtf8(c.t)) << c.d3;
        EXPECT_EQ(w.messageLabel->text(), QStringLiteral("résultats"));
    }

    // Repeats the first equation in the second row, which makes the system singular.
    Fill({w.a2Box, w.b2Box, w.c2Box, w.e2Box, w.d2Box}, {"1", "1", "1", "1", "10"});
    w.solveButton->click();
    EXPECT_EQ(w.messageLabel->text(), QStringLiteral("impossible de calculer ce système"));
    // 5,5 comes from the last successful row of the loop, so a failure keeps the old solution here
    // as well.
    EXPECT_EQ(w.tLabel->text(), QStringLiteral("5,5"));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SystemDialogs, EmptyDialogsFailWithoutAReport)
{
    TwoEquationSystemWindow two;
    ThreeEquationSystemWindow three;
    FourEquationSystemWindow four;
    // Nothing has been typed, so the coefficients are all 0. Solving must end in the dialog's own
    // message, not in a division fault reported in a box.
    two.solveButton->click();
    three.solveButton->click();
    four.solveButton->click();
    EXPECT_EQ(two.messageLabel->text(), QStringLiteral("résolution de système impossible"));
    EXPECT_EQ(three.messageLabel->text(), QStringLiteral("impossible de calculer ce système"));
    EXPECT_EQ(four.messageLabel->text(), QStringLiteral("impossible de calculer ce système"));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SystemDialogs, ResultsTooLargeForADoubleAreAnOverflow)
{
    TwoEquationSystemWindow w;
    // 1e-300 X = 1e300: X would be 1e600.
    Fill({w.a1Box, w.b1Box, w.c1Box, w.a2Box, w.b2Box, w.c2Box}, {"1e-300", "", "1e300", "", "1", "1"});
    // The quotient 1e600 is far above the largest double, about 1.8e308. The system itself is not
    // singular, so this must be reported as an overflow rather than as an impossible system.
    w.solveButton->click();
    // An assertion rather than an expectation, because the next lines read the first element.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, ShownDialog::ErrorReport);
    // Compares just the beginning, which leaves the rest of the report's wording open.
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(QStringLiteral("Débordement flottant")));
}

}  // namespace
