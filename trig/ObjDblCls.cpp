// ObjDblCls: the value and its clones.
#include "trig/ObjDblCls.h"

namespace talmeo {

ObjDblCls ObjDblCls::GetClone() const {
    return ObjDblCls{DblObj};
}

void ObjDblCls::SetClone(const ObjDblCls& InDbl) {
    DblObj = InDbl.DblObj;
}

} // namespace talmeo
