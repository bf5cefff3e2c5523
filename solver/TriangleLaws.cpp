// The law of cosines, the law of sines and the half-angle formulas (TriangleLaws.h), each written once:
// the step-by-step form (TriangleLawsSteps.h) holds the arithmetic, the public form keeps its answer.
#include "TriangleLawsSteps.h"

#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <algorithm>
#include <cmath>

namespace talmeo {

namespace {

// The library's operations used here are const and stateless.
const TrigCls Library{};

// Sine of a half angle from its squared form; rounding in almost flat triangles can push the square a
// hair outside 0..1, where the square root or the arcsine would have no value.
double HalfAngleSine(double Square) {
    return std::sqrt(std::clamp(Square, 0.0, 1.0));
}

// The answer of a step-by-step law: its outputs on success, nothing otherwise.
template <class Solution, class Steps> std::optional<Solution> AnswerOf(Steps&& Run) {
    Solution Out;
    if (!Run(Out))
        return std::nullopt;
    return Out;
}

} // namespace

// ---- Single formulas --------------------------------------------------------------------------------

double AreaFromTwoSidesAndAngle(double Side1, double Side2, double Angle) {
    return ((Side1 * Side2) * std::sin(Angle)) / 2;
}

double HeronArea(double Side1, double Side2, double Side3) {
    const double s = (Side1 + Side2 + Side3) / 2;
    const double product = ((s * (s - Side1)) * (s - Side2)) * (s - Side3);
    // Almost flat triangles that pass the strict test can leave the product a hair below zero.
    return std::sqrt(product < 0 ? 0.0 : product);
}

double ThirdSideByLawOfCosines(double Side1, double Side2, double IncludedAngle) {
    const double square = (Side1 * Side1 + Side2 * Side2) - 2 * Side1 * Side2 * std::cos(IncludedAngle);
    return std::sqrt(square < 0 ? 0.0 : square);
}

bool AnglesFitOneTriangle(double Angle1, double Angle2) {
    return Angle1 > 0 && Angle2 > 0 && Angle1 + Angle2 < TalmeoPi;
}

LawOfSinesParts LawOfSinesUnchecked(double Angle1, double Angle2, double Side1) {
    return laws::LawOfSines(Angle1, Angle2, Side1);
}

// ---- Step by step -----------------------------------------------------------------------------------

namespace laws {

double LibraryArcsine(double NewSin) {
    // Far from +-1 the number text cannot be "1", so the library would take its arctangent formula.
    if (std::fabs(NewSin) < 0.99999999999)
        return std::atan(NewSin / std::sqrt(-NewSin * NewSin + 1));
    return Library.Asn(NewSin);
}

bool ThreeSidesByLawOfCosines(double Side1, double Side2, double Side3, ThreeSidesSolution& Out) {
    // The routine's own area decides: sides that form no triangle compute none, whatever value the
    // caller's area output came in with.
    double Area = 0;
    if (Side1 == Side2 && Side2 == Side3 && Side1 > 0) {
        Out.Angle1 = TalmeoPi / 3;
        Out.Angle2 = TalmeoPi / 3;
        Out.Angle3 = TalmeoPi / 3;
        Area = AreaFromTwoSidesAndAngle(Side1, Side2, Out.Angle3);
        Out.Area = Area;
    } else if (!(Side1 >= Side2 + Side3 || Side2 >= Side1 + Side3 || Side3 >= Side1 + Side2)) {
        Out.Angle1 =
            TriangCalcCls::Acn(((Side2 * Side2 + Side3 * Side3) - Side1 * Side1) / (2 * Side2 * Side3));
        Out.Angle2 =
            TriangCalcCls::Acn(((Side1 * Side1 + Side3 * Side3) - Side2 * Side2) / (2 * Side1 * Side3));
        // The third angle is the remainder, so the three always add up to the solver's pi.
        Out.Angle3 = TalmeoPi - (Out.Angle1 + Out.Angle2);
        Area = AreaFromTwoSidesAndAngle(Side1, Side2, Out.Angle3);
        Out.Area = Area;
    }
    if (Area > 0) {
        Out.Perimeter = Side1 + Side2 + Side3;
        return true;
    }
    return false;
}

bool TwoSidesAndAngleByLawOfCosines(double Side1, double Side2, double Angle3,
                                    TwoSidesAndAngleSolution& Out) {
    if (!(Angle3 > 0 && Angle3 < TalmeoPi && Side1 > 0 && Side2 > 0))
        return false;
    // The area of this case comes from the given angle, not from the one recomputed below.
    Out.Area = AreaFromTwoSidesAndAngle(Side1, Side2, Angle3);
    if (!(Out.Area > 0))
        return false;
    const double t = (Side1 * Side1 + Side2 * Side2) - 2 * Side1 * Side2 * std::cos(Angle3);
    if (!(t > 0))
        return false;
    Out.Side3 = std::sqrt(t);
    ThreeSidesSolution Sides;
    Sides.Angle1 = Out.Angle1;
    Sides.Angle2 = Out.Angle2;
    Sides.Perimeter = Out.Perimeter;
    const bool Found = ThreeSidesByLawOfCosines(Side1, Side2, Out.Side3, Sides);
    Out.Angle1 = Sides.Angle1;
    Out.Angle2 = Sides.Angle2;
    Out.Perimeter = Sides.Perimeter;
    return Found;
}

bool TwoAnglesAndIncludedSideByLawOfSines(double Angle1, double Angle2, double Side3,
                                          TwoAnglesAndIncludedSideSolution& Out) {
    if (!(AnglesFitOneTriangle(Angle1, Angle2) && Side3 > 0))
        return false;
    Out.Angle3 = (TalmeoPi - Angle1) - Angle2;
    // The third angle and its side by the law of sines; the first angle comes back up to rounding, and the
    // given one stands.
    TwoAnglesAndSideSolution Sines;
    Sines.Side2 = Out.Side2;
    Sines.Side3 = Out.Side1;
    Sines.Area = Out.Area;
    Sines.Perimeter = Out.Perimeter;
    const bool Found = TwoAnglesAndOppositeSideByLawOfSines(Out.Angle3, Angle2, Side3, Sines);
    Out.Side2 = Sines.Side2;
    Out.Side1 = Sines.Side3;
    Out.Area = Sines.Area;
    Out.Perimeter = Sines.Perimeter;
    return Found;
}

bool OneTwoSidesAndOppositeAngle(double Side1, double Side2, double Angle1,
                                 TwoSidesAndOppositeAngleTriangle& Out) {
    // The library's arcsine: a quotient a hair above 1 from rounding still gives a right angle.
    const double SinA = std::sin(Angle1);
    Out.Angle2 = LibraryArcsine(Side2 * SinA / Side1);
    Out.Angle3 = TalmeoPi - (Angle1 + Out.Angle2);
    Out.Side3 = (Side1 / SinA) * std::sin(Out.Angle3);
    Out.Area = AreaFromTwoSidesAndAngle(Side1, Side2, Out.Angle3);
    if (Out.Area > 0) {
        Out.Perimeter = Side1 + Side2 + Out.Side3;
        return true;
    }
    return false;
}

std::int16_t TwoSidesAndOppositeAngleByLawOfSines(double Side1, double Side2, double Angle1,
                                                  TwoSidesAndOppositeAngleTriangle& First,
                                                  TwoSidesAndOppositeAngleTriangle& Second) {
    if (Side1 >= Side2) {
        // The side opposite the angle is not the shorter: at most one triangle. Equal sides need an
        // acute angle (the base angles of an isosceles triangle).
        const double Limit = Side1 == Side2 ? RightAngle : TalmeoPi;
        if (!(Angle1 < Limit))
            return 0;
        return OneTwoSidesAndOppositeAngle(Side1, Side2, Angle1, First) ? std::int16_t{-1} : std::int16_t{0};
    }
    // The limit angle: the largest angle opposite Side1 that still reaches the other side. Its triangle
    // passes through First's third angle, third side and area.
    TwoSidesAndOppositeAngleTriangle LimitTriangle = First;
    const bool LimitFound = OneTwoSidesAndOppositeAngle(Side2, Side1, RightAngle, LimitTriangle);
    const double LimitAngle = LimitTriangle.Angle2;
    First.Angle3 = LimitTriangle.Angle3;
    First.Side3 = LimitTriangle.Side3;
    First.Area = LimitTriangle.Area;
    if (!LimitFound)
        return 0;
    if (EqualAt15Digits(LimitAngle, Angle1)) {
        // Right-angled at the vertex opposite Side2; the limit angle itself is used.
        return OneTwoSidesAndOppositeAngle(Side1, Side2, LimitAngle, First) ? std::int16_t{-1}
                                                                            : std::int16_t{0};
    }
    if (!(Angle1 < LimitAngle))
        return 0;
    if (!OneTwoSidesAndOppositeAngle(Side1, Side2, Angle1, First))
        return 0;
    // The second triangle takes the obtuse solution for the angle opposite Side2.
    Second.Angle2 = TalmeoPi - First.Angle2;
    Second.Angle3 = (TalmeoPi - Angle1) - Second.Angle2;
    TwoSidesAndAngleSolution Obtuse;
    Obtuse.Side3 = Second.Side3;
    Obtuse.Area = Second.Area;
    Obtuse.Perimeter = Second.Perimeter;
    const bool ObtuseFound = TwoSidesAndAngleByLawOfCosines(Side1, Side2, Second.Angle3, Obtuse);
    Second.Side3 = Obtuse.Side3;
    Second.Area = Obtuse.Area;
    Second.Perimeter = Obtuse.Perimeter;
    return ObtuseFound ? std::int16_t{2} : std::int16_t{1};
}

bool ThreeSidesByHalfAngles(double Side1, double Side2, double Side3, bool WantArea, HalfAngleSolution& Out) {
    if (Side1 == Side2 && Side2 == Side3) {
        Out.Angle1 = TalmeoPi / 3;
        Out.Angle2 = TalmeoPi / 3;
        Out.Angle3 = TalmeoPi / 3;
        if (WantArea)
            Out.Area = HeronArea(Side1, Side2, Side3);
        return true;
    }
    if (Side1 >= Side2 + Side3 || Side2 >= Side1 + Side3 || Side3 >= Side1 + Side2)
        return false;
    const double s = (Side1 + Side2 + Side3) / 2;
    Out.Angle1 = 2 * LibraryArcsine(HalfAngleSine(((s - Side2) * (s - Side3)) / (Side2 * Side3)));
    Out.Angle2 = 2 * LibraryArcsine(HalfAngleSine(((s - Side1) * (s - Side3)) / (Side1 * Side3)));
    Out.Angle3 = (TalmeoPi - Out.Angle1) - Out.Angle2;
    const double e = HeronArea(Side1, Side2, Side3);
    // Sides so long that their products overflow give no angles (NaN): that is no triangle either.
    if (!(e > 0) || std::isnan(Out.Angle3))
        return false;
    if (WantArea)
        Out.Area = e;
    return true;
}

bool TwoSidesAndAngleByHalfAngles(double Side1, double Side2, double Angle3, bool WantArea,
                                  TwoSidesAndAngleHalfAngleSolution& Out) {
    if (!(Angle3 < TalmeoPi))
        return false;
    Out.Side3 = ThirdSideByLawOfCosines(Side1, Side2, Angle3);
    HalfAngleSolution Angles;
    Angles.Angle1 = Out.Angle1;
    Angles.Angle2 = Out.Angle2;
    Angles.Area = Out.Area;
    const bool Found = ThreeSidesByHalfAngles(Side1, Side2, Out.Side3, WantArea, Angles);
    Out.Angle1 = Angles.Angle1;
    Out.Angle2 = Angles.Angle2;
    Out.Area = Angles.Area;
    return Found;
}

} // namespace laws

// ---- Answers ----------------------------------------------------------------------------------------

std::optional<ThreeSidesSolution> SolveThreeSidesByLawOfCosines(double Side1, double Side2, double Side3) {
    return AnswerOf<ThreeSidesSolution>(
        [&](ThreeSidesSolution& Out) { return laws::ThreeSidesByLawOfCosines(Side1, Side2, Side3, Out); });
}

std::optional<TwoSidesAndAngleSolution> SolveTwoSidesAndAngleByLawOfCosines(double Side1, double Side2,
                                                                            double Angle3) {
    return AnswerOf<TwoSidesAndAngleSolution>([&](TwoSidesAndAngleSolution& Out) {
        return laws::TwoSidesAndAngleByLawOfCosines(Side1, Side2, Angle3, Out);
    });
}

std::optional<TwoAnglesAndSideSolution>
SolveTwoAnglesAndOppositeSideByLawOfSines(double Angle1, double Angle2, double Side1) {
    return AnswerOf<TwoAnglesAndSideSolution>([&](TwoAnglesAndSideSolution& Out) {
        return laws::TwoAnglesAndOppositeSideByLawOfSines(Angle1, Angle2, Side1, Out);
    });
}

std::optional<TwoAnglesAndIncludedSideSolution>
SolveTwoAnglesAndIncludedSideByLawOfSines(double Angle1, double Angle2, double Side3) {
    return AnswerOf<TwoAnglesAndIncludedSideSolution>([&](TwoAnglesAndIncludedSideSolution& Out) {
        return laws::TwoAnglesAndIncludedSideByLawOfSines(Angle1, Angle2, Side3, Out);
    });
}

std::optional<TwoSidesAndOppositeAngleSolution>
SolveTwoSidesAndOppositeAngleByLawOfSines(double Side1, double Side2, double Angle1) {
    TwoSidesAndOppositeAngleSolution Out;
    TwoSidesAndOppositeAngleTriangle Second;
    const std::int16_t Result =
        laws::TwoSidesAndOppositeAngleByLawOfSines(Side1, Side2, Angle1, Out.First, Second);
    if (Result == 0)
        return std::nullopt;
    Out.AtMostOne = Result == -1;
    if (Result == 2)
        Out.Second = Second;
    return Out;
}

std::optional<HalfAngleSolution> SolveThreeSidesByHalfAngles(double Side1, double Side2, double Side3) {
    return AnswerOf<HalfAngleSolution>(
        [&](HalfAngleSolution& Out) { return laws::ThreeSidesByHalfAngles(Side1, Side2, Side3, true, Out); });
}

std::optional<TwoSidesAndAngleHalfAngleSolution> SolveTwoSidesAndAngleByHalfAngles(double Side1, double Side2,
                                                                                   double Angle3) {
    return AnswerOf<TwoSidesAndAngleHalfAngleSolution>([&](TwoSidesAndAngleHalfAngleSolution& Out) {
        return laws::TwoSidesAndAngleByHalfAngles(Side1, Side2, Angle3, true, Out);
    });
}

} // namespace talmeo
