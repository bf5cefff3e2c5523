#pragma once
// AccurateSolve: every case of the solver computed so that no digit is lost to the triangle's shape or
// scale. Internal to solver/.
//
// How data flows through it: the solver hands in a case (family and angles X, Y, Z, as its dispatch
// table names them) and the three given values by element id (angles in radians of the solver's pi).
// The lengths are scaled by a power of two towards 1, the case is solved in extended precision with
// formulas that never subtract nearly equal rounded quantities (the sides' excesses over the half perimeter
// for three sides, the half angles for an angle between two sides, the law of tangents, angles by atan2), and
// the results are scaled back. The result sets come in the order of the classical routines of the case, so
// that the solver can compare them value by value.
//
// Angles follow the solver's convention: a half turn is its pi (3.14159265358979), so that an angle
// written in degrees reads as the exact degrees, and the remainder pi - (X + Y) of two given angles is
// exact. Every angle is carried with its supplement, worked out without cancellation, so that the sine
// of an angle close to a half turn keeps its digits.

#include <talmeo/solver/TriangleCase.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace talmeo {

// One triangle: the eight elements by id (index 0 unused).
using AccurateValues = std::array<double, 9>;

struct AccurateSolution {
    // How many triangles the data admit: 0, 1 or 2. For the families of the mirror rule only the first
    // set is given (its mirror image is the solver's to make).
    std::int16_t Count = 0;
    std::array<AccurateValues, 2> Sets{};
    // Whether the data lie far from 1 (lengths outside 1e-60..1e60, or an area outside the square of that
    // range), where the classical routines meet overflow or underflow.
    bool ExtremeScale = false;
    // Whether a triangle exists whose values doubles cannot hold (a length or the area beyond the largest
    // double, or below the smallest positive one): it is not among the sets.
    bool OutOfRange = false;
    // The smallest angle and the supplement of the largest, in radians, of the first triangle found.
    double SmallestAngle = 0;
    double LargestSupplement = 0;
};

// Solves the case of Family with angles K from the given values (by id; only the case's three matter).
AccurateSolution SolveAccurately(CaseFamily Family, const CaseAngles& K, const std::array<double, 9>& Given);

// Where a family's classical routines stay accurate: while every angle is at least Thin and the largest
// falls short of a half turn by at least Obtuse (radians), their results agree with the accurate ones to
// well within the promised 1e-12 (measured against a 50-digit reference over the shapes at these
// bounds: the worst is 1.2e-13). Closer to a needle or a flat angle they may lose digits, and the solver
// checks them against the accurate route. The families that give two angles keep their digits down to
// small angles; those that search over the perimeter lose them as the triangle turns obtuse.
struct ClassicalLimits {
    double Thin;
    double Obtuse;
};

constexpr ClassicalLimits ClassicalAccuracyLimits(CaseFamily Family) {
    switch (Family) {
    case CaseFamily::LatoAngOppAng:
    case CaseFamily::LatoDueAngAdiac:
    case CaseFamily::DueAngSuperf:
        return {0.01, 0.01};
    case CaseFamily::DueLatiAngOpp:
        return {0.03, 0.03};
    case CaseFamily::Superf2Lati:
        return {0.03, 0.1};
    case CaseFamily::TreLati:
    case CaseFamily::DueLatiAngComp:
    case CaseFamily::SuperfLatoAngAdiac:
    case CaseFamily::SuperfLatoAngOpp:
    case CaseFamily::Perim2Lati:
        return {0.05, 0.05};
    case CaseFamily::PerimLatoAngOpp:
    case CaseFamily::PerimLatoAngAdiac:
        return {0.02, 0.6};
    case CaseFamily::DueAngPerim:
        return {0.05, 0.7};
    case CaseFamily::SuperfPerimLato:
        return {0.2, 0.2};
    case CaseFamily::SuperfPerimAng:
        return {0.1, 0.1};
    }
    return {0.2, 0.7}; // not reached: the widest of the above
}

// Lengths inside this range, and areas inside its square, meet no overflow or underflow in the
// classical routines (their largest intermediate is a fourth power of a length).
inline constexpr double ScaleLow = 1e-60;
inline constexpr double ScaleHigh = 1e60;

// Whether a length (Id 1, 2, 3 or 8) or an area (Id 7) lies far enough from 1 that the classical routines
// may overflow or underflow (values not above zero are not given: never).
constexpr bool IsExtremeValue(std::size_t Id, double Value) {
    if (Id == 7)
        return Value > 0 && !(Value >= ScaleLow * ScaleLow && Value <= ScaleHigh * ScaleHigh);
    return Value > 0 && !(Value >= ScaleLow && Value <= ScaleHigh);
}

// Whether the given values lie far enough from 1 that the classical routines may overflow or underflow.
constexpr bool IsExtremeScale(const std::array<double, 9>& Given) {
    for (std::size_t Id : {1u, 2u, 3u, 7u, 8u})
        if (IsExtremeValue(Id, Given[Id]))
            return true;
    return false;
}

} // namespace talmeo
