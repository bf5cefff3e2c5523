#include "solver/TrigCoda.h"

#include "trig/Check.h"

namespace talmeo {

TrigCoda::TrigCoda() {
    for (auto& Slot : Coda)
        Slot.Id = -1;
}

void TrigCoda::InCoda(const TrigItemCls&) {}

bool TrigCoda::IsFull() const {
    return false;
}

TrigItemCls& TrigCoda::GetItem(std::int16_t NewIndex) {
    TALMEO_CHECK(NewIndex >= 1 && NewIndex <= 3, "queue slot outside 1..3");
    return Coda[static_cast<std::size_t>(NewIndex)];
}

} // namespace talmeo
