// Cases with both area and perimeter: the third given element is a side or an angle. Either way the two
// other sides are the roots of a quadratic equation, and the law of cosines finishes the triangle.
#include <talmeo/solver/TriangCalcCls.h>

#include <cmath>

namespace talmeo {

// ---- Area, perimeter and a side -------------------------------------------------------------------------

bool TriangCalcCls::SuperfPerimLato(double NewSuperf, double NewPerim, double NewLatoX, double& RetLatoY,
                                    double& RetLatoZ, double& RetAngX, double& RetAngY, double& RetAngZ) {
    // y + z = P - x, and by Heron's formula y * z = s^2 - s * x + S^2 / (s * (s - x)), with s = P / 2.
    const double s = NewPerim / 2;
    if (NewLatoX >= s)
        return false;
    const double d = NewLatoX - NewPerim;
    const double q = 4 * ((s * s - s * NewLatoX) + NewSuperf * NewSuperf / (s * (s - NewLatoX)));
    // Also refuses the NaN of data whose squares overflow.
    if (!(d * d - q >= 0))
        return false;
    RetLatoY = (std::sqrt(d * d - q) - d) / 2;
    RetLatoZ = (-d - std::sqrt(d * d - q)) / 2;
    double superf = 0;
    double perim = 0;
    return TalmeoTreLati(NewLatoX, RetLatoY, RetLatoZ, RetAngX, RetAngY, RetAngZ, superf, perim);
}

std::int16_t TriangCalcCls::CaseSuperfPerimLato(const CaseAngles& K) {
    double latoY = 0;
    double latoZ = 0;
    double angX = 0;
    double angY = 0;
    double angZ = 0;
    if (!SuperfPerimLato(ItemAt(7).Misura, ItemAt(8).Misura, ItemAt(K.x).Misura, latoY, latoZ, angX, angY,
                         angZ))
        return 0;
    if (!StoreCaseValues(Item, {{K.y, latoY}, {K.z, latoZ}, {K.X, angX}, {K.Y, angY}, {K.Z, angZ}}))
        return 0;
    return ApplyMirrorRule(K, false);
}

// ---- Area, perimeter and an angle -----------------------------------------------------------------------

bool TriangCalcCls::SuperfPerimAng(double NewSuperf, double NewPerim, double NewAngX, double& RetAngY,
                                   double& RetAngZ, double& RetLatoX, double& RetLatoY, double& RetLatoZ) {
    // y * z = 2S / sin X, and from x = P - (y + z) with the law of cosines,
    // y + z = P / 2 + y * z * (1 + cos X) / P.
    const double m =
        NewPerim / 2 + ((2 * NewSuperf) / (NewPerim * std::sin(NewAngX))) * (1 + std::cos(NewAngX));
    const double q = ((2 * NewSuperf) / std::sin(NewAngX)) * 4;
    // Also refuses the NaN of data whose squares overflow.
    if (!(m * m - q >= 0))
        return false;
    const double y = (m + std::sqrt(m * m - q)) / 2;
    const double z = (m - std::sqrt(m * m - q)) / 2;
    if (NewPerim <= y + z)
        return false; // no room for the third side
    RetLatoY = y;
    RetLatoZ = z;
    double superf = 0;
    double perim = 0;
    return Talmeo2Lat1AngComp(y, z, NewAngX, RetAngY, RetAngZ, RetLatoX, superf, perim);
}

std::int16_t TriangCalcCls::CaseSuperfPerimAng(const CaseAngles& K) {
    double angY = 0;
    double angZ = 0;
    double latoX = 0;
    double latoY = 0;
    double latoZ = 0;
    if (!SuperfPerimAng(ItemAt(7).Misura, ItemAt(8).Misura, ItemAt(K.X).Misura, angY, angZ, latoX, latoY,
                        latoZ))
        return 0;
    if (!StoreCaseValues(Item, {{K.Y, angY}, {K.Z, angZ}, {K.x, latoX}, {K.y, latoY}, {K.z, latoZ}}))
        return 0;
    return ApplyMirrorRule(K, false);
}

} // namespace talmeo
