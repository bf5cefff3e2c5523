// The solver's own copies of the angle utilities. They compute what the library computes (and call it),
// except the arcsine, which takes the right-angle shortcut only for an argument of exactly +-1.
#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/trig/TrigCls.h>

#include <cmath>

namespace talmeo {

namespace {
// The library's operations used here are const and stateless.
const TrigCls Library{};
} // namespace

double TriangCalcCls::DmsGrad(double NewValue) {
    return Library.DmsGrad(NewValue);
}
double TriangCalcCls::DmsRad(double NewValue) {
    return Library.DmsRad(NewValue);
}
double TriangCalcCls::GradDms(double NewValue) {
    return Library.GradDms(NewValue);
}
double TriangCalcCls::GradRad(double NewValue) {
    return Library.GradRad(NewValue);
}
double TriangCalcCls::RadDms(double NewValue) {
    return Library.RadDms(NewValue);
}
double TriangCalcCls::RadGrad(double NewValue) {
    return Library.RadGrad(NewValue);
}
double TriangCalcCls::GradDeg(double NewValue) {
    return Library.GradDeg(NewValue);
}
double TriangCalcCls::RadDeg(double NewValue) {
    return Library.RadDeg(NewValue);
}
double TriangCalcCls::DegRad(double NewValue) {
    return Library.DegRad(NewValue);
}
double TriangCalcCls::DegGrad(double NewValue) {
    return Library.DegGrad(NewValue);
}
double TriangCalcCls::DmsDeg(double NewValue) {
    return Library.DmsDeg(NewValue);
}
double TriangCalcCls::DegDms(double NewValue) {
    return Library.DegDms(NewValue);
}

double TriangCalcCls::Asn(double NewSin) {
    if (NewSin == 1)
        return RightAngle;
    if (NewSin == -1)
        return -RightAngle;
    const double Root = std::sqrt(-NewSin * NewSin + 1);
    // Rounding can leave a sine a hair outside -1..1; the nearest end of the domain stands for it.
    if (!(Root > 0))
        return NewSin > 0 ? RightAngle : -RightAngle;
    return std::atan(NewSin / Root);
}

double TriangCalcCls::Acn(double NewValue) {
    if (NewValue == 1)
        return 0;
    if (NewValue == -1)
        return TalmeoPi;
    const double Root = std::sqrt(-NewValue * NewValue + 1);
    // A cosine a hair outside -1..1 (an almost flat triangle) is taken as the nearest end.
    if (!(Root > 0))
        return NewValue > 0 ? 0 : TalmeoPi;
    return RightAngle - std::atan(NewValue / Root);
}

bool TriangCalcCls::IsRadianValue(double& NewValue) {
    return Library.IsRadianValue(NewValue);
}
bool TriangCalcCls::IsCosValue(double NewValue) {
    return Library.IsCosValue(NewValue);
}
bool TriangCalcCls::IsSinValue(double NewValue) {
    return Library.IsSinValue(NewValue);
}
bool TriangCalcCls::IsDmsValue(double NewValue) {
    return Library.IsDmsValue(NewValue);
}
bool TriangCalcCls::IsDegValue(double NewValue) {
    return Library.IsDegValue(NewValue);
}
bool TriangCalcCls::IsGradValue(double NewValue) {
    return Library.IsGradValue(NewValue);
}

} // namespace talmeo
