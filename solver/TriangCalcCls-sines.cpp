// Law of sines: one side with two angles, and two sides with an opposite angle (the ambiguous case). The
// specified routines, over the free functions of TriangleLaws.h.
#include "TriangleLawsSteps.h"

#include <talmeo/solver/TriangCalcCls.h>

namespace talmeo {

// Solves from two angles and the side opposite the first; the area and perimeter cases call it
// with side 1 opposite X to build a model triangle they then scale. Out starts from the
// references, so any output the law leaves unwritten comes back with its incoming value, whether
// or not a triangle is found.
bool TriangCalcCls::SeniPerLato(double NewAng1, double NewAng2, double NewLato1, double& RetLato2,
                                double& RetLato3, double& RetAng3, double& RetSuperf, double& RetPerim) {
    // Outputs that the law leaves unwritten keep what they came in with.
    TwoAnglesAndSideSolution Out{RetLato2, RetLato3, RetAng3, RetSuperf, RetPerim};
    const bool Found = laws::TwoAnglesAndOppositeSideByLawOfSines(NewAng1, NewAng2, NewLato1, Out);
    RetLato2 = Out.Side2;
    RetLato3 = Out.Side3;
    RetAng3 = Out.Angle3;
    RetSuperf = Out.Area;
    RetPerim = Out.Perimeter;
    return Found;
}

// Follows the same pattern, but with the side lying between the two angles; every output is copied
// back even when Found is false.
bool TriangCalcCls::DueAngLatoComp(double NewAng1, double NewAng2, double NewLato3, double& RetLato1,
                                   double& RetLato2, double& RetAng3, double& RetSuperf, double& RetPerim) {
    TwoAnglesAndIncludedSideSolution Out{RetLato1, RetLato2, RetAng3, RetSuperf, RetPerim};
    const bool Found = laws::TwoAnglesAndIncludedSideByLawOfSines(NewAng1, NewAng2, NewLato3, Out);
    RetLato1 = Out.Side1;
    RetLato2 = Out.Side2;
    RetAng3 = Out.Angle3;
    RetSuperf = Out.Area;
    RetPerim = Out.Perimeter;
    return Found;
}

// Returns only one triangle of the ambiguous case, reporting success as a bool; SeniPerAngolo
// below reports both triangles.
bool TriangCalcCls::SeniPerAngoloUno(double NewLato1, double NewLato2, double NewAng1, double& RetAng2,
                                     double& RetAng3, double& RetLato3, double& RetSuperf, double& RetPerim) {
    TwoSidesAndOppositeAngleTriangle Out{RetAng2, RetAng3, RetLato3, RetSuperf, RetPerim};
    const bool Found = laws::OneTwoSidesAndOppositeAngle(NewLato1, NewLato2, NewAng1, Out);
    RetAng2 = Out.Angle2;
    RetAng3 = Out.Angle3;
    RetLato3 = Out.Side3;
    RetSuperf = Out.Area;
    RetPerim = Out.Perimeter;
    return Found;
}

std::int16_t TriangCalcCls::SeniPerAngolo(double NewLato1, double NewLato2, double NewAng1, double& RetAng2,
                                          double& RetAng3, double& RetLato3, double& RetSuperf,
                                          double& RetPerim, double& RetAng2B, double& RetAng3B,
                                          double& RetLato3B, double& RetSuperfB, double& RetPerimB) {
    // Each solution has its own struct seeded from its five references; the law fills First and
    // Second, and all ten outputs are copied back whatever the result.
    TwoSidesAndOppositeAngleTriangle First{RetAng2, RetAng3, RetLato3, RetSuperf, RetPerim};
    TwoSidesAndOppositeAngleTriangle Second{RetAng2B, RetAng3B, RetLato3B, RetSuperfB, RetPerimB};
    // The result is passed through unchanged; the area-with-two-sides case goes on only when it is
    // -1.
    const std::int16_t Result =
        laws::TwoSidesAndOppositeAngleByLawOfSines(NewLato1, NewLato2, NewAng1, First, Second);
    RetAng2 = First.Angle2;
    RetAng3 = First.Angle3;
    RetLato3 = First.Side3;
    RetSuperf = First.Area;
    RetPerim = First.Perimeter;
    RetAng2B = Second.Angle2;
    RetAng3B = Second.Angle3;
    RetLato3B = Second.Side3;
    RetSuperfB = Second.Area;
    RetPerimB = Second.Perimeter;
    return Result;
}

} // namespace talmeo
