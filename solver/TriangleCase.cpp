// The case of three given elements, read from the solver's dispatch table.
#include <talmeo/solver/TriangleCase.h>

#include <talmeo/solver/TriangCaseAccess.h>

namespace talmeo {

// Each record must name an element with code 1..8 that no earlier record named; its bit joins the
// key and its value lands at Given[code]. A repeated or out-of-range element fails at once.
bool FindTriangleCase(const std::array<TrigItemCls, 3>& Given, TriangleCase& Out) {
    TriangleCase c;
    int Count = 0;
    for (const TrigItemCls& item : Given) {
        const std::int16_t Code = ElementCode(item.Id);
        if (Code < 1 || Code > 8 || (c.Key & CaseKeyBit(item.Id)) != 0)
            return false;
        c.Key = static_cast<std::int16_t>(c.Key | CaseKeyBit(item.Id));
        c.Given[static_cast<std::size_t>(Code)] = item.Misura;
        ++Count;
    }
    if (Count != 3 || !TriangCaseAccess::Lookup(c.Key, c.Family, c.Angles))
        return false;
    // Out is written only after the lookup succeeds, so any failure leaves it untouched.
    Out = c;
    return true;
}

bool FindTriangleCase(const TriangCalcCls& Solver, TriangleCase& Out) {
    std::array<TrigItemCls, 3> Given;
    for (std::int16_t slot = 1; slot <= 3; ++slot)
        Given[static_cast<std::size_t>(slot - 1)] = Solver.GetCodaItem(slot);
    return FindTriangleCase(Given, Out);
}

} // namespace talmeo
