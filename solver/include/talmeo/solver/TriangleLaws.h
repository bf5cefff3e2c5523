#pragma once
// The laws that solve a triangle from three of its parts: the law of cosines, the law of sines and the
// half-angle formulas, as free functions that return what they computed.
//
// How data flows through them: a caller hands in the given sides and angles (angles in radians, the
// solver's pi), a function checks them, evaluates its formulas in a fixed order and returns a result struct,
// or std::nullopt when the parts form no triangle. The solver's case routines, the geographic operations and
// the drawing all use these same functions, so that a value computed twice is the same to the last bit.
// TriangCalcCls keeps its routines of the same laws (TalmeoTreLati, Talmeo2Lat1AngComp, SeniPerLato,
// DueAngLatoComp, SeniPerAngolo, Nepero) with their out-parameters: they are thin wrappers over these.

#include <talmeo/solver/Export.h>

#include <optional>

namespace talmeo {

// ---- Single formulas --------------------------------------------------------------------------------

// The area from two sides and the angle between them: ((Side1 * Side2) * sin(Angle)) / 2, no checks.
TALMEO_SOLVER_EXPORT double AreaFromTwoSidesAndAngle(double Side1, double Side2, double Angle);
// Heron's formula on three sides (0 where rounding leaves the product a hair below zero), no checks.
TALMEO_SOLVER_EXPORT double HeronArea(double Side1, double Side2, double Side3);
// The third side by the law of cosines from two sides and the angle between them (0 where rounding leaves
// its square a hair below zero), no checks.
TALMEO_SOLVER_EXPORT double ThirdSideByLawOfCosines(double Side1, double Side2, double IncludedAngle);
// True when two angles can belong to one triangle: both positive and their sum below the solver's pi.
TALMEO_SOLVER_EXPORT bool AnglesFitOneTriangle(double Angle1, double Angle2);

// ---- Law of cosines ---------------------------------------------------------------------------------

// Three sides solved: the angles opposite them, the area and the perimeter.
struct ThreeSidesSolution {
    double Angle1 = 0;    // the angle opposite the first side (radians of the solver's pi)
    double Angle2 = 0;    // the angle opposite the second side
    double Angle3 = 0;    // the angle opposite the third side
    double Area = 0;      // the area
    double Perimeter = 0; // the perimeter
};
// Three sides in; the angles by the law of cosines (the third as pi minus the other two), the area from
// the first two sides and the third angle. Empty when the sides break the triangle inequality or the area is
// not positive.
TALMEO_SOLVER_EXPORT std::optional<ThreeSidesSolution>
SolveThreeSidesByLawOfCosines(double Side1, double Side2, double Side3);

// Two sides and the angle between them solved: the angles opposite the sides, the third side, the area
// (from the given angle) and the perimeter.
struct TwoSidesAndAngleSolution {
    double Angle1 = 0;    // the angle opposite the first side (radians of the solver's pi)
    double Angle2 = 0;    // the angle opposite the second side
    double Side3 = 0;     // the third side
    double Area = 0;      // the area
    double Perimeter = 0; // the perimeter
};
// Two sides and the included angle in; the third side by the law of cosines, then the three sides solved.
// Empty unless 0 < Angle3 < pi, both sides are positive and the triangle has a positive area.
TALMEO_SOLVER_EXPORT std::optional<TwoSidesAndAngleSolution>
SolveTwoSidesAndAngleByLawOfCosines(double Side1, double Side2, double Angle3);

// ---- Law of sines -----------------------------------------------------------------------------------

// What the law of sines gives for two angles and the side opposite the first, before any check.
struct LawOfSinesParts {
    double Side2 = 0;  // the side opposite the second angle
    double Side3 = 0;  // the third side
    double Angle3 = 0; // the angle opposite the third side
    double Area = 0;   // the area
};
// The law of sines without checks: the common ratio Side1 / sin(Angle1), Side2 and Side3 from it, Angle3 as
// (pi - Angle1) - Angle2 and the area ((Side1 * Side2) * sin(Angle3)) / 2.
TALMEO_SOLVER_EXPORT LawOfSinesParts LawOfSinesUnchecked(double Angle1, double Angle2, double Side1);

// Two angles and one side solved: the other two sides, the third angle, the area and the perimeter.
struct TwoAnglesAndSideSolution {
    double Side2 = 0;     // the side opposite the second angle
    double Side3 = 0;     // the third side
    double Angle3 = 0;    // the angle opposite the third side
    double Area = 0;      // the area
    double Perimeter = 0; // the perimeter
};
// Two angles and the side opposite the first in (Side2 and Side3 are opposite Angle2 and the third angle).
// Empty when the angles cannot belong to one triangle or the area is not positive.
TALMEO_SOLVER_EXPORT std::optional<TwoAnglesAndSideSolution>
SolveTwoAnglesAndOppositeSideByLawOfSines(double Angle1, double Angle2, double Side1);

// Two angles and the side between them solved: the sides opposite the angles, the third angle, the area
// and the perimeter.
struct TwoAnglesAndIncludedSideSolution {
    double Side1 = 0;     // the side opposite the first angle
    double Side2 = 0;     // the side opposite the second angle
    double Angle3 = 0;    // the angle opposite the third side
    double Area = 0;      // the area
    double Perimeter = 0; // the perimeter
};
// Two angles and the side between them in (Side3, opposite the third angle). Empty when the angles cannot
// belong to one triangle, the side is not positive or the area is not positive.
TALMEO_SOLVER_EXPORT std::optional<TwoAnglesAndIncludedSideSolution>
SolveTwoAnglesAndIncludedSideByLawOfSines(double Angle1, double Angle2, double Side3);

// One triangle of two sides and the angle opposite the first.
struct TwoSidesAndOppositeAngleTriangle {
    double Angle2 = 0;    // the angle opposite the second side
    double Angle3 = 0;    // the angle opposite the third side
    double Side3 = 0;     // the third side
    double Area = 0;      // the area
    double Perimeter = 0; // the perimeter
};
// The ambiguous case solved: one triangle or two.
struct TwoSidesAndOppositeAngleSolution {
    // The triangle with the acute angle opposite Side2 (the only one when Second is empty).
    TwoSidesAndOppositeAngleTriangle First;
    // The triangle with the obtuse angle opposite Side2, when it exists.
    std::optional<TwoSidesAndOppositeAngleTriangle> Second;
    // True when the side opposite the given angle is not the shorter one, so that one triangle at most
    // could exist (TriangCalcCls::SeniPerAngolo's result -1).
    bool AtMostOne = false;
};
// Two sides and the angle opposite the first (the ambiguous case) in. Empty when no triangle exists.
TALMEO_SOLVER_EXPORT std::optional<TwoSidesAndOppositeAngleSolution>
SolveTwoSidesAndOppositeAngleByLawOfSines(double Side1, double Side2, double Angle1);

// ---- Half-angle formulas ----------------------------------------------------------------------------

// Three sides solved by the half-angle formulas: the angles opposite them and Heron's area.
struct HalfAngleSolution {
    double Angle1 = 0; // the angle opposite the first side (radians of the solver's pi)
    double Angle2 = 0; // the angle opposite the second side
    double Angle3 = 0; // the angle opposite the third side
    double Area = 0;   // the area
};
// Three sides in; sin(A/2) = sqrt((s - b)(s - c) / (bc)) for the first two angles, the third as the rest of
// pi. Empty when the sides break the triangle inequality, Heron's area is not positive or the angles
// overflow.
TALMEO_SOLVER_EXPORT std::optional<HalfAngleSolution> SolveThreeSidesByHalfAngles(double Side1, double Side2,
                                                                                  double Side3);

// Two sides and the angle between them solved by the half-angle formulas.
struct TwoSidesAndAngleHalfAngleSolution {
    double Angle1 = 0; // the angle opposite the first side (radians of the solver's pi)
    double Angle2 = 0; // the angle opposite the second side
    double Side3 = 0;  // the third side
    double Area = 0;   // the area
};
// Two sides and the included angle in: the third side by ThirdSideByLawOfCosines, then the three sides by
// the half-angle formulas. Empty unless Angle3 < pi and the three sides form a triangle.
TALMEO_SOLVER_EXPORT std::optional<TwoSidesAndAngleHalfAngleSolution>
SolveTwoSidesAndAngleByHalfAngles(double Side1, double Side2, double Angle3);

} // namespace talmeo
