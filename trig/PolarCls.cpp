// PolarCls: the value and its clones.
#include "trig/PolarCls.h"

namespace talmeo {

PolarCls PolarCls::GetClone() const {
    return PolarCls{Angolo, Distanza};
}

void PolarCls::SetClone(const PolarCls& NewPoint) {
    Angolo = NewPoint.Angolo;
    Distanza = NewPoint.Distanza;
}

} // namespace talmeo
