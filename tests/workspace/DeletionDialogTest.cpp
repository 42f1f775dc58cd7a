// The curve deletion dialog: its copy of the equation list, deleting an
// equation or a parametric pair, the arrows through the pairs, and the pair
// index that outlives each showing.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "MainTestWindows.h"
#include "platform/ProcessState.h"
#include "support/RecordingDialogs.h"
#include "workspace/CurveLists.h"
#include "workspace/DeletionDialog.h"

namespace {

// Works the deletion dialog's buttons and compares three places: the dialog's own copy of the
// equations, the main window's lists and the process-wide CurveDeletion.PairIndex. Some tests call
// onActivated themselves to fill the dialog; others run it with exec or from the toolbar, with
// their steps in a zero timer queued beforehand, because the call blocks until the dialog closes.
// Lists and index must be set before the activation that reads them. Members are built in
// declaration order, so the windows exist before the dialog that takes their forms, and the
// destructor calls ResetProcessState while they are all still alive.
class DeletionDialogTest : public ::testing::Test {
protected:
    MainTestWindows w;
    DeletionDialog dialog{w.forms};
    RecordingDialogs dialogs;
    ScopedDialogs scoped{dialogs};

    DeletionDialogTest()
    {
        // ToolbarPencilShowsIt opens the dialog from the main window and expects this very object
        // to come up, so the forms have to point at it.
        w.forms.deletion = &dialog;
    }
    ~DeletionDialogTest() override { ResetProcessState(); }

    void Equations(const QStringList& items) { SetItems(*w.main.equationList, items); }
    // The lists are matched by position: xs[i] and ys[i] are the two halves of pair i, so both
    // normally have the same length.
    void Pairs(const QStringList& xs, const QStringList& ys)
    {
        SetItems(*w.main.xList, xs);
        SetItems(*w.main.yList, ys);
    }
    QStringList Copy() const
    {
        QStringList lines;
        for (int i = 0; i < dialog.equationList->count(); ++i)
            lines << dialog.equationList->item(i)->text();
        return lines;
    }
    QStringList Shown() const { return {dialog.pairXBox->text(), dialog.pairYBox->text()}; }
    bool AnySelected() const { return !dialog.equationList->selectedItems().isEmpty(); }
};

TEST_F(DeletionDialogTest, CaptionsOfItsControls)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Suppression de courbes"));
    EXPECT_EQ(dialog.deleteEquationButton->text(), QStringLiteral("&Supprimer"));
    EXPECT_EQ(dialog.deletePairButton->text(), QStringLiteral("&Supprimer"));
    EXPECT_EQ(dialog.equationLabel->text(), QStringLiteral("Equation y=f(x) "));
    EXPECT_EQ(dialog.pairXLabel->text(), QStringLiteral("X ="));
    EXPECT_EQ(dialog.pairYLabel->text(), QStringLiteral("Y ="));
    EXPECT_EQ(dialog.pairGroup->title(),
              QStringLiteral("Equation paramètrique           x = f ( t )           et         y = g ( t )"));
    EXPECT_EQ(dialog.equationList->selectionMode(), QAbstractItemView::SingleSelection);
}

TEST_F(DeletionDialogTest, ActivationCopiesTheEquationsAndShowsThePair)
{
    Equations({"X", "X^2", "SIN(X)"});
    Pairs({"COS(T)", "T"}, {"SIN(T)", "T^2"});
    // The index counts from 0, so 1 names the second pair, "T" with "T^2".
    CurveDeletion.PairIndex = 1;
    // This line goes into the dialog's own list, so the activation has to clear before it copies;
    // appending would give four lines.
    dialog.equationList->addItem(QStringLiteral("stale"));
    dialog.onActivated();
    EXPECT_EQ(Copy(), QStringList({"X", "X^2", "SIN(X)"}));
    EXPECT_FALSE(AnySelected());
    EXPECT_EQ(Shown(), QStringList({"T", "T^2"}));
    EXPECT_EQ(CurveDeletion.PairIndex, 1) << "not reset";
}

struct EquationCase {
    const char* name;
    int selected;  // -1: none
    // Expected in both lists after the click, and still in the main window's list after a second
    // one.
    QStringList left;
};

class DeleteEquation : public DeletionDialogTest, public ::testing::WithParamInterface<EquationCase> {};

TEST_P(DeleteEquation, FromBothListsTheSelectedLine)
{
    const EquationCase& c = GetParam();
    Equations({"X", "X^2", "SIN(X)"});
    dialog.onActivated();
    // As a click does: the line becomes current and selected.
    if (c.selected >= 0)
        dialog.equationList->setCurrentRow(c.selected);
    dialog.deleteEquationButton->click();
    EXPECT_EQ(Copy(), c.left);
    EXPECT_EQ(Items(*w.main.equationList), c.left);
    EXPECT_TRUE(dialogs.shown.empty()) << "no selection is no fault";
    // The selection does not move to a neighbour: a second click deletes nothing.
    EXPECT_FALSE(AnySelected());
    dialog.deleteEquationButton->click();
    // In the First case "X^2" and "SIN(X)" are left; had "X^2" become selected in place of "X",
    // this click would leave "SIN(X)" alone.
    EXPECT_EQ(Items(*w.main.equationList), c.left);
}

INSTANTIATE_TEST_SUITE_P(Selections, DeleteEquation,
                         ::testing::Values(EquationCase{"First", 0, {"X^2", "SIN(X)"}},
                                           EquationCase{"Second", 1, {"X", "SIN(X)"}},
                                           EquationCase{"Last", 2, {"X", "X^2"}},
                                           EquationCase{"None", -1, {"X", "X^2", "SIN(X)"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The graph keeps a deleted curve while the dialog is open (the student may
// delete several), and is drawn again as the dialog closes after a deletion;
// it stayed drawn until "Retracer" before.
struct RedrawCase {
    const char* name;
    // Both steps run inside the dialog's event loop, the deletion first, so the graph can be
    // looked at between them.
    std::function<void(DeletionDialog&)> deletion;
    std::function<void(DeletionDialog&)> closing;
    bool redrawn;
};

class DeletionRedraw : public DeletionDialogTest, public ::testing::WithParamInterface<RedrawCase> {};

TEST_P(DeletionRedraw, WhenTheDialogClosesAfterADeletion)
{
    const RedrawCase& c = GetParam();
    Equations({"X", "5", "-5"});
    Pairs({"T"}, {"T"});
    Viewport.TStart = 0;
    Viewport.TEnd = 1;
    // A quarter is exact in binary, so the steps from 0 reach 1 without rounding error.
    Viewport.TStep = 0.25L;
    AxisDrawCount = 5;
    // The curves have to be on the image before the dialog opens, or the check that y = 5 has gone
    // would pass on a graph that never held it.
    w.main.redrawCurves();
    // y = 5 on the 41 x 31 image: row 30 - nearest(15 * 30 / 20) = 8, in the second colour.
    const std::uint32_t drawn = w.graph->Image.Pixel(3, 8);
    ASSERT_NE(drawn, 0xFFFFFFu);
    // A mark no drawing makes: gone exactly when the graph was drawn again.
    w.graph->Image.SetPenColor(0x123456);
    w.graph->Image.MoveTo(0, 1);
    // The line runs along row 1 from column 0 towards 3, so the probed pixel (1, 1) is on it
    // whether or not the end point is painted.
    w.graph->Image.LineTo(3, 1);
    std::uint32_t whileOpen = 0;
    QTimer::singleShot(0, &dialog, [&] {
        c.deletion(dialog);
        // Read between the deletion and the closing: a redraw done by the click itself would
        // already have wiped the mark.
        whileOpen = w.graph->Image.Pixel(1, 1);
        c.closing(dialog);
    });
    dialog.exec();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(whileOpen, 0x123456u);
    // Two booleans are compared, so a redraw without a deletion fails just as a missing redraw
    // does.
    EXPECT_EQ(w.graph->Image.Pixel(1, 1) != 0x123456u, c.redrawn);
    // The name is a const char*, so one side is made a std::string to compare characters and not
    // addresses.
    if (c.name == std::string("EquationThenDoor"))
        EXPECT_EQ(w.graph->Image.Pixel(3, 8), 0xFFFFFFu) << "the deleted y = 5 is gone";
}

const auto kDeleteSecondEquation = [](DeletionDialog& d) {
    // Row 1 is "5" in the list DeletionRedraw sets up, the curve whose pixel is checked after the
    // closing.
    d.equationList->item(1)->setSelected(true);
    d.deleteEquationButton->click();
};
const auto kDeleteShownPair = [](DeletionDialog& d) { d.deletePairButton->click(); };
// Activation leaves no line selected, so this click has nothing to delete and must not count as a
// deletion.
const auto kDeleteNothing = [](DeletionDialog& d) { d.deleteEquationButton->click(); };
const auto kDoor = [](DeletionDialog& d) { d.closeButton->click(); };
// Escape closes a QDialog through reject and not through the door button, so the redraw cannot
// depend on that button's click.
const auto kEscape = [](DeletionDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); };

INSTANTIATE_TEST_SUITE_P(Cases, DeletionRedraw,
                         ::testing::Values(RedrawCase{"EquationThenDoor", kDeleteSecondEquation, kDoor, true},
                                           RedrawCase{"EquationThenEscape", kDeleteSecondEquation, kEscape, true},
                                           RedrawCase{"PairThenDoor", kDeleteShownPair, kDoor, true},
                                           RedrawCase{"NothingSelectedThenDoor", kDeleteNothing, kDoor, false},
                                           RedrawCase{"NothingDoneThenEscape", [](DeletionDialog&) {}, kEscape, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PairCase {
    const char* name;
    int pairs;       // pairs X0/Y0, X1/Y1, ... before
    // May lie past the last pair, since the index is kept while the lists change.
    int index;       // PairIndex before
    std::function<void(DeletionDialog&)> command;
    QStringList xs;  // xList after
    int indexAfter;
    // Two empty texts when the index names no pair.
    QStringList shown;
};

class PairCommands : public DeletionDialogTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairCommands, MoveAndDelete)
{
    const PairCase& c = GetParam();
    QStringList xs;
    QStringList ys;
    for (int i = 0; i < c.pairs; ++i) {
        xs << QStringLiteral("X%1").arg(i);
        ys << QStringLiteral("Y%1").arg(i);
    }
    Pairs(xs, ys);
    // Set before the activation, which shows the pair found at this index.
    CurveDeletion.PairIndex = c.index;
    dialog.onActivated();
    c.command(dialog);
    EXPECT_EQ(Items(*w.main.xList), c.xs);
    // The two halves go together.
    QStringList ysAfter;
    // The expected y halves follow from the x halves: {"X0", "X2"} gives {"Y0", "Y2"}, so removing
    // different rows from the two lists fails.
    for (const QString& x : c.xs)
        ysAfter << QString(x).replace(u'X', u'Y');
    EXPECT_EQ(Items(*w.main.yList), ysAfter);
    EXPECT_EQ(CurveDeletion.PairIndex, c.indexAfter);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_TRUE(dialogs.shown.empty());
}

const auto kUp = [](DeletionDialog& d) { d.previousPairButton->click(); };
const auto kDown = [](DeletionDialog& d) { d.nextPairButton->click(); };
const auto kDelete = [](DeletionDialog& d) { d.deletePairButton->click(); };

// Down moves only if a next pair exists: of three pairs, 0 goes to 1, while 2 stays. Up and delete
// both lower the index by one but stop at 0, so deleting pair 1 shows pair 0, and deleting pair 0
// shows the former pair 1. Past the end the same stepping holds: with two pairs and index 4,
// delete removes nothing yet leaves 3, and up from 2 lands on the last pair.
INSTANTIATE_TEST_SUITE_P(
    Cases, PairCommands,
    ::testing::Values(
        PairCase{"DownToNext", 3, 0, kDown, {"X0", "X1", "X2"}, 1, {"X1", "Y1"}},
        PairCase{"DownStopsAtLast", 3, 2, kDown, {"X0", "X1", "X2"}, 2, {"X2", "Y2"}},
        PairCase{"UpToPrevious", 3, 2, kUp, {"X0", "X1", "X2"}, 1, {"X1", "Y1"}},
        PairCase{"UpStopsAtFirst", 3, 0, kUp, {"X0", "X1", "X2"}, 0, {"X0", "Y0"}},
        PairCase{"DeleteLastShowsPrevious", 3, 2, kDelete, {"X0", "X1"}, 1, {"X1", "Y1"}},
        PairCase{"DeleteMiddleShowsPrevious", 3, 1, kDelete, {"X0", "X2"}, 0, {"X0", "Y0"}},
        PairCase{"DeleteFirstShowsNewFirst", 3, 0, kDelete, {"X1", "X2"}, 0, {"X1", "Y1"}},
        PairCase{"DeleteOnlyPairLeavesEmptyTexts", 1, 0, kDelete, {}, 0, {"", ""}},
        PairCase{"NoPairsDeleteNothing", 0, 0, kDelete, {}, 0, {"", ""}},
        PairCase{"NoPairsDownNothing", 0, 0, kDown, {}, 0, {"", ""}},
        PairCase{"NoPairsUpNothing", 0, 0, kUp, {}, 0, {"", ""}},
        // The lists shrank since the index was left at 4.
        PairCase{"BeyondLastDeleteStepsBack", 2, 4, kDelete, {"X0", "X1"}, 3, {"", ""}},
        PairCase{"BeyondLastUpStepsBack", 2, 4, kUp, {"X0", "X1"}, 3, {"", ""}},
        PairCase{"BeyondLastDownNothing", 2, 4, kDown, {"X0", "X1"}, 4, {"", ""}},
        PairCase{"BeyondLastUpToLastPair", 2, 2, kUp, {"X0", "X1"}, 1, {"X1", "Y1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeletionDialogTest, DoorClosesAndTheIndexSurvivesTheNextShowing)
{
    Pairs({"X0", "X1", "X2"}, {"Y0", "Y1", "Y2"});
    Equations({"X"});
    bool shownWhileOpen = false;
    QTimer::singleShot(0, &dialog, [&] {
        shownWhileOpen = dialog.isVisible();
        // Two steps take the index from 0 to 2, the last of the three pairs.
        dialog.nextPairButton->click();
        dialog.nextPairButton->click();
        dialog.closeButton->click();
    });
    dialog.exec();
    EXPECT_TRUE(shownWhileOpen);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(CurveDeletion.PairIndex, 2);

    // Changed while closed: the next showing takes a new copy, same index.
    Equations({"X", "X+1"});
    // The y list is left as it was, so index 2 must now show "A2" beside the old "Y2".
    SetItems(*w.main.xList, {"A0", "A1", "A2"});
    QStringList seenCopy;
    QStringList seenPair;
    QTimer::singleShot(0, &dialog, [&] {
        seenCopy = Copy();
        seenPair = Shown();
        dialog.closeButton->click();
    });
    dialog.exec();
    EXPECT_EQ(seenCopy, QStringList({"X", "X+1"}));
    EXPECT_EQ(seenPair, QStringList({"A2", "Y2"}));
    // The question mark opens the help at the dialog's own section.
    dialog.helpButton->click();
    EXPECT_EQ(dialogs.Texts(ShownDialog::Help), QStringList{"essaide1.HLP"});
    EXPECT_EQ(dialogs.helpSections, QStringList{"suppression"});
}

TEST_F(DeletionDialogTest, ToolbarPencilShowsIt)
{
    Equations({"X^3"});
    QStringList seen;
    QTimer::singleShot(0, &dialog, [&] {
        seen = Copy();
        dialog.closeButton->click();
    });
    // The check that follows relies on this click returning after the dialog has closed; the timer
    // queued above does the closing.
    w.main.deleteCurvesButton->click();
    EXPECT_EQ(seen, QStringList({"X^3"}));
}

}  // namespace
