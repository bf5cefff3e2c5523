// Law of cosines: three sides, and two sides with the included angle.
#include <talmeo/solver/TriangCalcCls.h>

#include <talmeo/trig/TrigCls.h>

#include <cmath>

namespace talmeo {

double TriangCalcCls::Superf2Lat1Ang(double NewLato1, double NewLato2, double NewAng) {
    return ((NewLato1 * NewLato2) * std::sin(NewAng)) / 2;
}

bool TriangCalcCls::TalmeoTreLati(double NewLato1, double NewLato2, double NewLato3, double& RetAng1,
                                  double& RetAng2, double& RetAng3, double& RetSuperf, double& RetPerim) {
    // The routine's own area decides: sides that form no triangle compute none, whatever value the
    // caller's RetSuperf came in with.
    double Area = 0;
    if (NewLato1 == NewLato2 && NewLato2 == NewLato3 && NewLato1 > 0) {
        RetAng1 = TalmeoPi / 3;
        RetAng2 = TalmeoPi / 3;
        RetAng3 = TalmeoPi / 3;
        Area = Superf2Lat1Ang(NewLato1, NewLato2, RetAng3);
        RetSuperf = Area;
    } else if (!(NewLato1 >= NewLato2 + NewLato3 || NewLato2 >= NewLato1 + NewLato3 ||
                 NewLato3 >= NewLato1 + NewLato2)) {
        RetAng1 = Acn(((NewLato2 * NewLato2 + NewLato3 * NewLato3) - NewLato1 * NewLato1) /
                      (2 * NewLato2 * NewLato3));
        RetAng2 = Acn(((NewLato1 * NewLato1 + NewLato3 * NewLato3) - NewLato2 * NewLato2) /
                      (2 * NewLato1 * NewLato3));
        // The third angle is the remainder, so the three always add up to the solver's pi.
        RetAng3 = TalmeoPi - (RetAng1 + RetAng2);
        Area = Superf2Lat1Ang(NewLato1, NewLato2, RetAng3);
        RetSuperf = Area;
    }
    if (Area > 0) {
        RetPerim = NewLato1 + NewLato2 + NewLato3;
        return true;
    }
    return false;
}

bool TriangCalcCls::Talmeo2Lat1AngComp(double NewLat1, double NewLat2, double NewAng3, double& RetAng1,
                                       double& RetAng2, double& RetLat3, double& RetSuperf,
                                       double& RetPerim) {
    if (!(NewAng3 > 0 && NewAng3 < TalmeoPi && NewLat1 > 0 && NewLat2 > 0))
        return false;
    // The area of this case comes from the given angle, not from the one recomputed below.
    RetSuperf = Superf2Lat1Ang(NewLat1, NewLat2, NewAng3);
    if (!(RetSuperf > 0))
        return false;
    const double t = (NewLat1 * NewLat1 + NewLat2 * NewLat2) - 2 * NewLat1 * NewLat2 * std::cos(NewAng3);
    if (!(t > 0))
        return false;
    RetLat3 = std::sqrt(t);
    double ThirdAngle = 0;
    double ThirdArea = 0;
    return TalmeoTreLati(NewLat1, NewLat2, RetLat3, RetAng1, RetAng2, ThirdAngle, ThirdArea, RetPerim);
}

} // namespace talmeo
