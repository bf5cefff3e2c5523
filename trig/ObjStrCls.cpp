// ObjStrCls: the value and its clones.
#include "trig/ObjStrCls.h"

namespace talmeo {

ObjStrCls ObjStrCls::GetClone() const {
    return ObjStrCls{StrObj};
}

void ObjStrCls::SetClone(const ObjStrCls& InputStr) {
    StrObj = InputStr.StrObj;
}

} // namespace talmeo
