/*
 * Lets the student delete y = f(x) equations and parametric pairs from the main window's lists.
 * Equations are shown in a copy of the main list, refilled at each showing, so a row number here
 * is also the index there. Pairs are shown one at a time, at the shared CurveDeletion.PairIndex,
 * which the arrows move and which survives closing the dialog. Each deletion goes through a
 * ListChange on the main window's history and notes whether something was really removed; hiding
 * the dialog then redraws the graph once for all the deletions.
 */
#include "workspace/DeletionDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/ProcessState.h"
#include "workspace/CurveLists.h"
#include "workspace/ListHistory.h"
#include "workspace/MainWindow.h"
#include "workspace/Tracing.h"

CurveDeletionState CurveDeletion;

void ResetCurveDeletionState()
{
    CurveDeletion = CurveDeletionState{};
}
const ProcessStateReset registeredCurveDeletionState{ResetCurveDeletionState};

DeletionDialog::DeletionDialog(Forms& forms, QWidget* parent) : QDialog(parent), forms_(forms)
{
    setObjectName(QStringLiteral("deletion"));
    setWindowTitle(QStringLiteral("Suppression de courbes"));
    // Must come before the connections, as the button pointers are null until then.
    BuildControls();

    connect(deleteEquationButton, &QPushButton::clicked, this, guarded([this] { onDeleteEquationClicked(); }));
    connect(deletePairButton, &QPushButton::clicked, this, guarded([this] { onDeletePairClicked(); }));
    connect(previousPairButton, &QToolButton::clicked, this, guarded([this] { onPreviousPairClicked(); }));
    connect(nextPairButton, &QToolButton::clicked, this, guarded([this] { onNextPairClicked(); }));
    connect(closeButton, &QToolButton::clicked, this, guarded([this] { onCloseClicked(); }));
    connect(helpButton, &QToolButton::clicked, this,
            guarded([] { ShowHelpSection(QStringLiteral("suppression")); }));
    LeaveEnterToDefaultButton(*this);
}

void DeletionDialog::BuildControls()
{
    auto* column = new QVBoxLayout(this);

    equationLabel = new QLabel(QStringLiteral("Equation y=f(x) "), this);
    equationList = new QListWidget(this);
    equationList->setObjectName(QStringLiteral("equationList"));
    equationList->setSelectionMode(QAbstractItemView::SingleSelection);
    deleteEquationButton = new QPushButton(QStringLiteral("&Supprimer"), this);
    deleteEquationButton->setObjectName(QStringLiteral("deleteEquationButton"));
    deleteEquationButton->setAutoDefault(false);
    column->addWidget(equationLabel);
    // The stretch of 1 gives the list the spare height when the dialog grows.
    column->addWidget(equationList, 1);
    column->addWidget(deleteEquationButton, 0, Qt::AlignRight);

    pairGroup = new QGroupBox(
        QStringLiteral("Equation paramètrique           x = f ( t )           et         y = g ( t )"), this);
    auto* pairs = new QGridLayout(pairGroup);
    pairXLabel = new QLabel(QStringLiteral("X ="), pairGroup);
    pairXBox = new QLineEdit(pairGroup);
    pairXBox->setObjectName(QStringLiteral("pairXBox"));
    pairYLabel = new QLabel(QStringLiteral("Y ="), pairGroup);
    pairYBox = new QLineEdit(pairGroup);
    pairYBox->setObjectName(QStringLiteral("pairYBox"));

    pairArrowsPanel = new QWidget(pairGroup);
    pairArrowsPanel->setObjectName(QStringLiteral("pairArrowsPanel"));
    auto* arrows = new QVBoxLayout(pairArrowsPanel);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    previousPairButton = new QToolButton(pairArrowsPanel);
    previousPairButton->setArrowType(Qt::UpArrow);
    nextPairButton = new QToolButton(pairArrowsPanel);
    nextPairButton->setArrowType(Qt::DownArrow);
    arrows->addWidget(previousPairButton);
    arrows->addWidget(nextPairButton);

    deletePairButton = new QPushButton(QStringLiteral("&Supprimer"), pairGroup);
    deletePairButton->setObjectName(QStringLiteral("deletePairButton"));
    deletePairButton->setAutoDefault(false);
    pairs->addWidget(pairXLabel, 0, 0);
    pairs->addWidget(pairXBox, 0, 1);
    // Spans both rows, so the arrows stand beside X and Y and move the two together.
    pairs->addWidget(pairArrowsPanel, 0, 2, 2, 1);
    pairs->addWidget(pairYLabel, 1, 0);
    pairs->addWidget(pairYBox, 1, 1);
    pairs->addWidget(deletePairButton, 2, 1, 1, 2, Qt::AlignRight);
    column->addWidget(pairGroup);

    auto* buttons = new QHBoxLayout;
    closeButton = new QToolButton(this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    helpButton = new QToolButton(this);
    helpButton->setObjectName(QStringLiteral("helpButton"));
    helpButton->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    buttons->addWidget(helpButton);
    column->addLayout(buttons);
}

// Without a main window, or when the index is past the end of a list, ItemText or the fallback
// leaves the box empty, so an empty pair list needs no special case.
void DeletionDialog::ShowPair()
{
    const MainWindow* main = forms_.mainWindow;
    pairXBox->setText(main != nullptr ? ItemText(*main->xList, CurveDeletion.PairIndex) : QString());
    pairYBox->setText(main != nullptr ? ItemText(*main->yList, CurveDeletion.PairIndex) : QString());
}

void DeletionDialog::onActivated()
{
    // Rebuilt from the main list so that row n is again item n, which the deletion relies on. No
    // row is left selected, so a click on the delete button cannot remove an equation nobody
    // picked.
    equationList->clear();
    if (forms_.mainWindow != nullptr)
        equationList->addItems(Items(*forms_.mainWindow->equationList));
    equationList->clearSelection();
    equationList->setCurrentRow(-1);
    ShowPair();
}

void DeletionDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    guarded([this] { onActivated(); })();
}

// However the dialog is left, a deleted curve must not stay on the graph the
// student goes back to.
void DeletionDialog::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (!deletedSinceShown_)
        return;
    // Cleared before the redraw, so that another hide event does not redraw for the same
    // deletions.
    deletedSinceShown_ = false;
    guarded([this] { RedrawGraph(forms_); })();
}

void DeletionDialog::onPreviousPairClicked()
{
    if (CurveDeletion.PairIndex <= 0)
        return;
    --CurveDeletion.PairIndex;
    ShowPair();
}

void DeletionDialog::onNextPairClicked()
{
    const int pairs = forms_.mainWindow != nullptr ? forms_.mainWindow->xList->count() : 0;
    // Stops at the last pair. With 3 pairs, index 1 may still advance but 2 > 1 returns; with
    // none, 0 > -2 returns at once.
    if (CurveDeletion.PairIndex > pairs - 2)
        return;
    ++CurveDeletion.PairIndex;
    ShowPair();
}

void DeletionDialog::onDeleteEquationClicked()
{
    // No line selected is an ordinary click, not a fault: nothing to delete.
    int selected = -1;
    // Asks for the selected row rather than the current one, since a list can have a current row
    // that is not selected.
    for (int row = 0; row < equationList->count() && selected < 0; ++row)
        if (equationList->item(row)->isSelected())
            selected = row;
    if (selected < 0)
        return;
    // takeItem hands the item over to the caller, so it must be deleted here.
    delete equationList->takeItem(selected);
    // Qt would move the selection to the next line; a second click must not
    // delete an equation the student did not choose.
    equationList->clearSelection();
    equationList->setCurrentRow(-1);
    if (forms_.mainWindow != nullptr) {
        // Created before the list is touched and alive until the end of the block, so the removal
        // falls within its lifetime.
        ListChange change(forms_.mainWindow->listHistory.get());
        const int before = forms_.mainWindow->equationList->count();
        RemoveItem(*forms_.mainWindow->equationList, selected);
        // RemoveItem ignores an index out of range, so the count tells whether an equation went.
        // The |= keeps a deletion noted earlier in the same showing.
        deletedSinceShown_ |= forms_.mainWindow->equationList->count() < before;
    }
}

void DeletionDialog::onDeletePairClicked()
{
    if (MainWindow* main = forms_.mainWindow) {
        ListChange change(main->listHistory.get());
        // The sum of both lists, so a removal from either one counts: 3 + 3 = 6 falls to 4 when a
        // whole pair goes.
        const int before = main->xList->count() + main->yList->count();
        // The same index is removed from both lists, which keeps each x expression lined up with
        // its y.
        RemoveItem(*main->xList, CurveDeletion.PairIndex);
        RemoveItem(*main->yList, CurveDeletion.PairIndex);
        deletedSinceShown_ |= main->xList->count() + main->yList->count() < before;
    }
    // Steps back to the pair before the deleted one: after deleting index 2 of 3 pairs, index 1 is
    // shown. At index 0 it stays, and the pair that moved up, if there is one, appears.
    if (CurveDeletion.PairIndex > 0)
        --CurveDeletion.PairIndex;
    ShowPair();
}

void DeletionDialog::onCloseClicked()
{
    // Closing hides the dialog, so hideEvent does the pending redraw.
    close();
}
