#pragma once
// The undo history of the curve lists. Every command that may change the
// lists (an entry, the deletion dialog, New, Open, a redraw that drops a
// curve that does not parse) runs inside a ListChange; when the outermost one
// ends with lists other than those it began with, one step holding both
// states goes on the stack. Undo and redo put a whole state back, so a step
// never depends on the ones around it.
#include <QStringList>
#include <vector>

#include "document/Document.h"
#include "workspace/Forms.h"

class QUndoStack;

struct CurveListsState {
    QStringList equations;
    QStringList xs;  // xList
    QStringList ys;  // yList
    // The document's objects: how each curve is shown (colour, visibility)
    // is undone with the lists.
    std::vector<document::Object> objects;
    bool operator==(const CurveListsState&) const = default;
};

// The lists, and the objects of the document as the main window last read them.
CurveListsState CurrentCurveLists(const MainWindow& main);

class CurveListHistory {
public:
    // The number of steps kept; older ones are forgotten.
    static constexpr int kSteps = 100;

    explicit CurveListHistory(Forms& forms, QUndoStack& stack);

    // Puts state back into the lists and redraws the graph so the image
    // shows what the lists now hold.
    void Restore(const CurveListsState& state);

    QUndoStack& Stack() { return stack_; }

private:
    friend class ListChange;
    void Begin();
    void End();

    Forms& forms_;
    QUndoStack& stack_;
    int depth_ = 0;
    bool restoring_ = false;
    CurveListsState before_;
};

// One command's changes to the lists: one undo step, or none when the lists
// end as they began (an equation that does not parse comes and goes).
class ListChange {
public:
    explicit ListChange(CurveListHistory* history);
    ~ListChange();
    ListChange(const ListChange&) = delete;
    ListChange& operator=(const ListChange&) = delete;

private:
    CurveListHistory* history_;
};
