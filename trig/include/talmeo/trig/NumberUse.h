#pragma once
// NumberUse: helpers on pairs of doubles.

#include <talmeo/trig/Export.h>

namespace talmeo {

class TALMEO_TRIG_EXPORT NumberUse {
public:
    // NewValue2 when NewValue1 > NewValue2, else NewValue1.
    static double MinOfTwo(const double& NewValue1, const double& NewValue2);
    // NewValue1 when NewValue1 > NewValue2, else NewValue2.
    static double MaxOfTwo(const double& NewValue1, const double& NewValue2);
};

} // namespace talmeo
