#pragma once
// ObjStrCls: a text held in an object of its own.
//
// How data flows through it: as ObjDblCls, for texts. A clone is an independent copy of the text.

#include <talmeo/trig/Export.h>

#include <string>

namespace talmeo {

class TALMEO_TRIG_EXPORT ObjStrCls {
public:
    std::string StrObj; // the text

    // A new holder with the same text.
    ObjStrCls GetClone() const { return *this; }
    // Takes the text of InputStr; InputStr is not changed.
    void SetClone(const ObjStrCls& InputStr) { *this = InputStr; }
};

} // namespace talmeo
