#include <talmeo/solver/ProblemHistory.h>

#include <cstdint>
#include <cstring>

namespace talmeo {

namespace {

bool SameBits(double First, double Second) {
    return std::memcmp(&First, &Second, sizeof First) == 0;
}

// Moves the back of From onto To and puts Problem in its place, in Problem's unit.
bool Swap(std::deque<TriangleProblem>& From, std::deque<TriangleProblem>& To, TriangleProblem& Problem) {
    if (From.empty())
        return false;
    const AngleUnit Unit = Problem.Unit();
    To.push_back(std::move(Problem));
    Problem = std::move(From.back());
    From.pop_back();
    if (Problem.Unit() != Unit)
        Problem.SetUnit(Unit);
    return true;
}

} // namespace

bool SameGivens(const TriangleProblem& First, const TriangleProblem& Second) {
    // Giving an element again with the value it has only moves it to the front of the queue: the user
    // sees nothing change, and there is nothing to undo.
    auto Holds = [](const TriangleProblem& Problem, const TrigItemCls& Item) {
        for (std::int16_t Slot = 1; Slot <= 3; ++Slot) {
            const TrigItemCls& Given = Problem.Solver().GetCodaItem(Slot);
            if (Given.Id == Item.Id && SameBits(Given.Misura, Item.Misura))
                return true;
        }
        return false;
    };
    for (std::int16_t Slot = 1; Slot <= 3; ++Slot) {
        if (!Holds(Second, First.Solver().GetCodaItem(Slot)) ||
            !Holds(First, Second.Solver().GetCodaItem(Slot)))
            return false;
    }
    return true;
}

bool ProblemHistory::Undo(TriangleProblem& Problem) {
    return Swap(UndoList, RedoList, Problem);
}

bool ProblemHistory::Redo(TriangleProblem& Problem) {
    return Swap(RedoList, UndoList, Problem);
}

void ProblemHistory::Clear() {
    UndoList.clear();
    RedoList.clear();
}

void ProblemHistory::Keep(TriangleProblem&& Before) {
    UndoList.push_back(std::move(Before));
    if (UndoList.size() > Depth)
        UndoList.pop_front();
    RedoList.clear();
}

} // namespace talmeo
