// PuntoCls: the value and its clones.
#include "trig/PuntoCls.h"

namespace talmeo {

PuntoCls PuntoCls::GetClone() const {
    return PuntoCls{X, Y};
}

void PuntoCls::SetClone(const PuntoCls& NewPoint) {
    X = NewPoint.X;
    Y = NewPoint.Y;
}

} // namespace talmeo
