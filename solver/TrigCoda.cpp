#include <talmeo/solver/TrigCoda.h>

#include <talmeo/trig/Check.h>

#include <utility>

namespace talmeo {

TrigCoda::TrigCoda() {
    for (auto& Slot : Coda)
        Slot.Id = ElementId::Empty;
}

void TrigCoda::InCoda(const TrigItemCls& NewItem) {
    if (!IsElement(NewItem.Id))
        return;
    // The slot that drops out: the one already holding this element, else the oldest, except that a
    // third angle pushes out the older of two queued angles and never the element behind them.
    std::size_t Last = 3;
    bool Found = false;
    for (std::size_t n = 1; n <= 3; ++n) {
        if (Coda[n].Id == NewItem.Id) {
            Last = n;
            Found = true;
            break;
        }
    }
    if (!Found && IsAngle(NewItem.Id) && IsAngle(Coda[1].Id) && IsAngle(Coda[2].Id))
        Last = 2;
    for (std::size_t n = Last; n > 1; --n)
        Coda[n] = std::move(Coda[n - 1]);
    Coda[1] = NewItem;
}

bool TrigCoda::IsFull() const {
    return Coda[1].Id != ElementId::Empty && Coda[2].Id != ElementId::Empty && Coda[3].Id != ElementId::Empty;
}

TrigItemCls& TrigCoda::GetItem(std::int16_t NewIndex) {
    TALMEO_CHECK(NewIndex >= 1 && NewIndex <= 3, "queue slot outside 1..3");
    return Coda[static_cast<std::size_t>(NewIndex)];
}

const TrigItemCls& TrigCoda::GetItem(std::int16_t NewIndex) const {
    TALMEO_CHECK(NewIndex >= 1 && NewIndex <= 3, "queue slot outside 1..3");
    return Coda[static_cast<std::size_t>(NewIndex)];
}

} // namespace talmeo
