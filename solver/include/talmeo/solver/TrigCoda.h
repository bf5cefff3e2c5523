#pragma once
// TrigCoda: the queue of the three most recently given elements (slot 1 the most recent). It never holds
// two records with one Id, nor the three angles at once.
//
// How data flows through it: the solver offers each positive element to InCoda; a repeated element
// replaces its earlier value and becomes the most recent, a new one pushes out the oldest. The solver
// reads the slots back (CalcFromCoda) to build the case key; the window reads them to mark the given
// elements with their recency rank.

#include <talmeo/solver/Export.h>
#include <talmeo/solver/TrigItemCls.h>

#include <array>
#include <cstdint>

namespace talmeo {

class TALMEO_SOLVER_EXPORT TrigCoda {
public:
    TrigCoda();
    // Offers an element (Id 1..8; any other Id is ignored) to the queue.
    void InCoda(const TrigItemCls& NewItem);
    // True when every slot holds an element.
    bool IsFull() const;
    // The record in slot NewIndex (1..3; any other value stops the program).
    // @{
    TrigItemCls& GetItem(std::int16_t NewIndex);
    const TrigItemCls& GetItem(std::int16_t NewIndex) const;
    // @}
    // The first and last queue slot (1, 3) and element Id (1, 8).
    // @{
    std::int32_t CodaFirst() const { return 1; }
    std::int32_t CodaLast() const { return 3; }
    std::int32_t ItemFirst() const { return 1; }
    std::int32_t ItemLast() const { return 8; }
    // @}

private:
    std::array<TrigItemCls, 4> Coda; // slots 1..3; index 0 unused
};

} // namespace talmeo
