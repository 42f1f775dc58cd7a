/*
 * Records changes to the curve lists as undo steps by comparing snapshots. Begin takes one before
 * a command and End one after it; if they differ, a ListStep owning both is pushed. Undo and redo
 * hand one of them to Restore, which writes it back and redraws.
 */
#include "workspace/ListHistory.h"

#include <QComboBox>
#include <QUndoCommand>
#include <QUndoStack>

#include "workspace/CurveLists.h"
#include "workspace/DocumentState.h"
#include "workspace/MainWindow.h"
#include "workspace/Tracing.h"

namespace {

class ListStep : public QUndoCommand {
public:
    ListStep(CurveListHistory& history, CurveListsState before, CurveListsState after)
        : history_(history), before_(std::move(before)), after_(std::move(after))
    {
    }

    void undo() override { history_.Restore(before_); }
    void redo() override
    {
        // The first redo is the push: the lists already are in this state.
        if (pushed_)
            history_.Restore(after_);
        pushed_ = true;
    }

private:
    CurveListHistory& history_;
    CurveListsState before_;
    CurveListsState after_;
    bool pushed_ = false;
};

}  // namespace

CurveListsState CurrentCurveLists(const MainWindow& main)
{
    return {Items(*main.equationList), Items(*main.xList), Items(*main.yList), main.documentModel.Current().objects};
}

CurveListHistory::CurveListHistory(Forms& forms, QUndoStack& stack) : forms_(forms), stack_(stack)
{
    // Qt accepts a limit only while the stack is empty, so it is set ahead of the first step.
    stack_.setUndoLimit(kSteps);
}

void CurveListHistory::Restore(const CurveListsState& state)
{
    MainWindow& main = *forms_.mainWindow;
    // While this is set, a ListChange that ends pushes no step.
    restoring_ = true;
    // The parameters first: the curves drawn next read them.
    ApplyParameters(forms_, state.objects);
    SetItems(*main.equationList, state.equations);
    SetItems(*main.xList, state.xs);
    SetItems(*main.yList, state.ys);
    document::Document restored = main.documentModel.Current();
    restored.objects = state.objects;
    main.documentModel.Set(std::move(restored));
    restoring_ = false;
    // Every state on the stack was drawn once without a parse error, so the
    // redraw takes nothing out of the lists.
    RedrawGraph(forms_);
}

void CurveListHistory::Begin()
{
    if (depth_++ == 0) {
        forms_.mainWindow->SyncDocument();
        before_ = CurrentCurveLists(*forms_.mainWindow);
    }
}

void CurveListHistory::End()
{
    // The decrement comes first, so depth_ stays balanced even during a restore. With two nested
    // changes, the inner End takes it from 2 to 1 and returns; the outer reaches 0 and compares.
    if (--depth_ > 0 || restoring_)
        return;
    forms_.mainWindow->SyncDocument();
    CurveListsState after = CurrentCurveLists(*forms_.mainWindow);
    if (after == before_)
        return;
    // The push calls redo at once. before_ is left moved-from until the next outermost Begin
    // refills it.
    stack_.push(new ListStep(*this, std::move(before_), std::move(after)));
}

ListChange::ListChange(CurveListHistory* history) : history_(history)
{
    if (history_ != nullptr)
        history_->Begin();
}

ListChange::~ListChange()
{
    if (history_ != nullptr)
        history_->End();
}
