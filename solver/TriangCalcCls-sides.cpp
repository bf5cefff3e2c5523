// Law of cosines: three sides, and two sides with the included angle.
#include "solver/TriangCalcCls.h"

namespace talmeo {

double TriangCalcCls::Superf2Lat1Ang(double, double, double) const {
    return 0;
}

bool TriangCalcCls::TalmeoTreLati(double, double, double, double&, double&, double&, double&, double&) {
    return false;
}

bool TriangCalcCls::Talmeo2Lat1AngComp(double, double, double, double&, double&, double&, double&, double&) {
    return false;
}

} // namespace talmeo
