#pragma once
// TrigItemCls: one triangle element (Id 1 a, 2 b, 3 c, 4 Alfa, 5 Beta, 6 Gamma, 7 area, 8 perimeter;
// -1 marks an empty queue slot). Misura is a length, an area, or an angle in radians.
// Records are plain values: the queue and the result sets hold their own copies, which behaves the same
// as sharing them because a given record is never changed after it is handed over.

#include <talmeo/solver/ElementId.h>
#include <talmeo/solver/Export.h>

#include <string>

namespace talmeo {

class TALMEO_SOLVER_EXPORT TrigItemCls {
public:
    double Misura = 0; // the value: a length, an area, or an angle in radians
    std::string Nome;  // the element's name
    ElementId Id{};    // 0 in a record that stands for no element (index 0 of a result set)

    // A new record with the same Misura, Nome and Id.
    TrigItemCls GetClone() const { return *this; }
    // Copies Misura, Nome and Id of InItem, in that order (the members' order), into this record.
    void SetClone(const TrigItemCls& InItem) { *this = InItem; }
};

} // namespace talmeo
