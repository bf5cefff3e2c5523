#pragma once
// ProblemHistory: a document's undo and redo of its givens (typed or dragged), for every front end.
//
// Every change that may give elements runs through Apply: when the givens come out different,
// the problem as it stood before is kept (the whole model: queue, results, entries and marks), and what
// could be redone is dropped. Undo puts the kept problem back and keeps the current one for Redo. The
// unit is how angles are shown, not a given: it stays as the user last chose it.

#include <talmeo/solver/Export.h>
#include <talmeo/solver/TriangleProblem.h>

#include <cstddef>
#include <deque>
#include <utility>

namespace talmeo {

// Whether the two problems hold the same givens: the same elements with the same values, in any order of
// the queue (giving an element again with its value moves it to the front and changes nothing seen).
TALMEO_SOLVER_EXPORT bool SameGivens(const TriangleProblem& First, const TriangleProblem& Second);

class TALMEO_SOLVER_EXPORT ProblemHistory {
public:
    /// How many changes can be undone; older ones are forgotten.
    static constexpr std::size_t Depth = 100;

    /// Runs Change() on Problem, and keeps the problem as it was for Undo when its givens changed.
    /// Returns whether they changed.
    template <class ChangeFunction> bool Apply(TriangleProblem& Problem, ChangeFunction&& Change) {
        TriangleProblem Before = Problem;
        std::forward<ChangeFunction>(Change)();
        if (SameGivens(Before, Problem))
            return false;
        Keep(std::move(Before));
        return true;
    }
    /// Whether there is a change to undo.
    bool CanUndo() const { return !UndoList.empty(); }
    /// Whether there is an undone change to redo.
    bool CanRedo() const { return !RedoList.empty(); }
    /// Problem goes back to the givens before the last change (its unit stays); false when none.
    bool Undo(TriangleProblem& Problem);
    /// The last undone change again (the unit stays); false when none.
    bool Redo(TriangleProblem& Problem);
    /// Forgets every change.
    void Clear();

private:
    void Keep(TriangleProblem&& Before);

    std::deque<TriangleProblem> UndoList; // the most recent at the back
    std::deque<TriangleProblem> RedoList; // the most recently undone at the back
};

} // namespace talmeo
