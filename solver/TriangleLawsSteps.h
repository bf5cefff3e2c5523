#pragma once
// The laws of TriangleLaws.h as they compute, step by step: each writes its outputs into Out as it goes and
// returns whether the parts form a triangle, so that a failing call leaves exactly what it had written. The
// public functions keep only the answer; TriangCalcCls's routines pass the partial outputs on, as their
// callers have always seen them. Internal to solver/.

#include <talmeo/solver/TriangleLaws.h>
#include <talmeo/trig/TrigCls.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace talmeo::laws {

// std::sin of the last angle asked for, worked out again only for another angle.
class SineOfLast {
public:
    double operator()(double Angle) {
        if (!(Angle == LastAngle && std::signbit(Angle) == std::signbit(LastAngle))) {
            LastAngle = Angle;
            LastSine = std::sin(Angle);
        }
        return LastSine;
    }

private:
    double LastAngle = std::numeric_limits<double>::quiet_NaN();
    double LastSine = 0;
};

// LawOfSinesUnchecked. Inline, with the next one, because the searches call it many times over.
inline LawOfSinesParts LawOfSines(double Angle1, double Angle2, double Side1) {
    // The searches call this with one angle fixed: its sine is kept from the last call (the same value
    // std::sin gives, so every result is the same).
    thread_local SineOfLast FirstSine;
    thread_local SineOfLast SecondSine;
    LawOfSinesParts Out;
    const double Ratio = Side1 / FirstSine(Angle1); // the law of sines' common ratio
    Out.Side2 = Ratio * SecondSine(Angle2);
    Out.Angle3 = (TalmeoPi - Angle1) - Angle2;
    const double SineAngle3 = std::sin(Out.Angle3);
    Out.Side3 = Ratio * SineAngle3;
    Out.Area = ((Side1 * Out.Side2) * SineAngle3) / 2; // AreaFromTwoSidesAndAngle(Side1, Side2, Angle3)
    return Out;
}

// Writes nothing when the angles fail; else Side2, Side3, Angle3 and Area, and Perimeter on success.
inline bool TwoAnglesAndOppositeSideByLawOfSines(double Angle1, double Angle2, double Side1,
                                                 TwoAnglesAndSideSolution& Out) {
    if (!(Angle1 > 0 && Angle2 > 0 && Angle1 + Angle2 < TalmeoPi)) // AnglesFitOneTriangle
        return false;
    const LawOfSinesParts Parts = LawOfSines(Angle1, Angle2, Side1);
    Out.Side2 = Parts.Side2;
    Out.Side3 = Parts.Side3;
    Out.Angle3 = Parts.Angle3;
    Out.Area = Parts.Area;
    if (Out.Area > 0) {
        Out.Perimeter = Side1 + Out.Side2 + Out.Side3;
        return true;
    }
    return false;
}

// Writes Angle1..3 and Area when the sides pass the triangle inequality (or are equal and positive),
// Perimeter only on success.
bool ThreeSidesByLawOfCosines(double Side1, double Side2, double Side3, ThreeSidesSolution& Out);
// Writes Area once the checks on the given parts pass, Side3 once its square is positive, the rest as
// ThreeSidesByLawOfCosines does.
bool TwoSidesAndAngleByLawOfCosines(double Side1, double Side2, double Angle3, TwoSidesAndAngleSolution& Out);
// Writes nothing when the given parts fail; else Angle3 first, then as the law of sines with the third
// angle and the given side.
bool TwoAnglesAndIncludedSideByLawOfSines(double Angle1, double Angle2, double Side3,
                                          TwoAnglesAndIncludedSideSolution& Out);
// One triangle of the ambiguous case (no checks): writes everything but Perimeter, which only on success.
bool OneTwoSidesAndOppositeAngle(double Side1, double Side2, double Angle1,
                                 TwoSidesAndOppositeAngleTriangle& Out);
// The ambiguous case: 0 (no triangle), -1 or 1 (one triangle, in First) or 2 (two: the obtuse one in
// Second). First's Angle3, Side3 and Area may hold the limit triangle's values after a 0.
std::int16_t TwoSidesAndOppositeAngleByLawOfSines(double Side1, double Side2, double Angle1,
                                                  TwoSidesAndOppositeAngleTriangle& First,
                                                  TwoSidesAndOppositeAngleTriangle& Second);
// The half-angle formulas; Area is written only when WantArea, on success.
bool ThreeSidesByHalfAngles(double Side1, double Side2, double Side3, bool WantArea, HalfAngleSolution& Out);
// Writes Side3 once Angle3 < pi, then as ThreeSidesByHalfAngles.
bool TwoSidesAndAngleByHalfAngles(double Side1, double Side2, double Angle3, bool WantArea,
                                  TwoSidesAndAngleHalfAngleSolution& Out);

// The library's arcsine (+-pi/2 whenever |NewSin| reads "1" at 15 digits), writing the number text only
// when |NewSin| is that close to 1.
double LibraryArcsine(double NewSin);

} // namespace talmeo::laws
