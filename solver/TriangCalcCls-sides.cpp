// Law of cosines: three sides, and two sides with the included angle. The specified routines, over the
// free functions of TriangleLaws.h.
#include "TriangleLawsSteps.h"

#include <talmeo/solver/TriangCalcCls.h>

namespace talmeo {

double TriangCalcCls::Superf2Lat1Ang(double NewLato1, double NewLato2, double NewAng) {
    return AreaFromTwoSidesAndAngle(NewLato1, NewLato2, NewAng);
}

bool TriangCalcCls::TalmeoTreLati(double NewLato1, double NewLato2, double NewLato3, double& RetAng1,
                                  double& RetAng2, double& RetAng3, double& RetSuperf, double& RetPerim) {
    // Outputs that the law leaves unwritten keep what they came in with.
    ThreeSidesSolution Out{RetAng1, RetAng2, RetAng3, RetSuperf, RetPerim};
    const bool Found = laws::ThreeSidesByLawOfCosines(NewLato1, NewLato2, NewLato3, Out);
    RetAng1 = Out.Angle1;
    RetAng2 = Out.Angle2;
    RetAng3 = Out.Angle3;
    RetSuperf = Out.Area;
    RetPerim = Out.Perimeter;
    return Found;
}

bool TriangCalcCls::Talmeo2Lat1AngComp(double NewLat1, double NewLat2, double NewAng3, double& RetAng1,
                                       double& RetAng2, double& RetLat3, double& RetSuperf,
                                       double& RetPerim) {
    TwoSidesAndAngleSolution Out{RetAng1, RetAng2, RetLat3, RetSuperf, RetPerim};
    const bool Found = laws::TwoSidesAndAngleByLawOfCosines(NewLat1, NewLat2, NewAng3, Out);
    RetAng1 = Out.Angle1;
    RetAng2 = Out.Angle2;
    RetLat3 = Out.Side3;
    RetSuperf = Out.Area;
    RetPerim = Out.Perimeter;
    return Found;
}

} // namespace talmeo
