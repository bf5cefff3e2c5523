#pragma once
// ObjDblCls: a double held in an object of its own.
//
// How data flows through it: a caller that needs a number it can hand around by reference (the text
// library's Swap, the point and displacement types) keeps it here. Copies are independent values: a clone
// never shares its number with the original.

#include <talmeo/trig/Export.h>

namespace talmeo {

class TALMEO_TRIG_EXPORT ObjDblCls {
public:
    double DblObj = 0; // the value

    // A new holder with the same value.
    ObjDblCls GetClone() const { return *this; }
    // Takes the value of InDbl; InDbl is not changed.
    void SetClone(const ObjDblCls& InDbl) { *this = InDbl; }
};

} // namespace talmeo
