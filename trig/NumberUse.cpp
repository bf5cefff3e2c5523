// NumberUse: helpers on pairs of doubles.
#include <talmeo/trig/NumberUse.h>

namespace talmeo {

double NumberUse::MinOfTwo(const double& NewValue1, const double& NewValue2) {
    return NewValue1 > NewValue2 ? NewValue2 : NewValue1;
}

double NumberUse::MaxOfTwo(const double& NewValue1, const double& NewValue2) {
    return NewValue1 > NewValue2 ? NewValue1 : NewValue2;
}

} // namespace talmeo
