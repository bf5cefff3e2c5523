// Law of sines: one side with two angles, and two sides with an opposite angle.
#include "solver/TriangCalcCls.h"

namespace talmeo {

bool TriangCalcCls::SeniPerLato(double, double, double, double&, double&, double&, double&, double&) {
    return false;
}

bool TriangCalcCls::DueAngLatoComp(double, double, double, double&, double&, double&, double&, double&) {
    return false;
}

bool TriangCalcCls::SeniPerAngoloUno(double, double, double, double&, double&, double&, double&, double&) {
    return false;
}

std::int16_t TriangCalcCls::SeniPerAngolo(double, double, double, double&, double&, double&, double&, double&,
                                          double&, double&, double&, double&, double&) {
    return 0;
}

} // namespace talmeo
