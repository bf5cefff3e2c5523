#pragma once
// TriangleCase: which family of cases three given elements belong to, and the angles X, Y, Z of their
// case (x, y, z the sides opposite them), exactly as the solver's dispatch table names them.
//
// How data flows through it: the three given elements (ids 1..8) make the case key (bit Id-1 for each);
// the key is looked up in the solver's own dispatch table, so the reasons for no triangle and the worked
// solutions always speak of the case that the solver actually solved.

#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/solver/TrigItemCls.h>

#include <array>
#include <cstdint>

namespace talmeo {

// The fifteen families of cases, one per solving routine of the dispatcher.
enum class CaseFamily : std::int16_t {
    TreLati,            // three sides
    DueLatiAngComp,     // two sides and the angle between them
    LatoAngOppAng,      // a side, its opposite angle and another angle
    LatoDueAngAdiac,    // a side and the two angles at its ends
    DueLatiAngOpp,      // two sides and the angle opposite the first
    Superf2Lati,        // the area and two sides
    SuperfLatoAngAdiac, // the area, a side and an angle at one of its ends
    SuperfLatoAngOpp,   // the area, a side and its opposite angle (search)
    DueAngSuperf,       // the area and two angles
    Perim2Lati,         // the perimeter and two sides
    PerimLatoAngOpp,    // the perimeter, a side and its opposite angle (search)
    PerimLatoAngAdiac,  // the perimeter, a side and an angle at one of its ends (search)
    DueAngPerim,        // the perimeter and two angles
    SuperfPerimLato,    // area, perimeter and a side
    SuperfPerimAng,     // area, perimeter and an angle
};

struct TriangleCase {
    std::int16_t Key = 0;
    CaseFamily Family = CaseFamily::TreLati;
    CaseAngles Angles{ElementId::Alfa, ElementId::Beta, ElementId::Gamma};
    // The given values by element id (index 0 unused; elements not given hold 0).
    std::array<double, 9> Given{};
};

// The case of the three given elements (ids 1..8, angles in radians). False when they do not make one of
// the 55 keys of the dispatch table (fewer than three different elements, or the three angles).
bool FindTriangleCase(const std::array<TrigItemCls, 3>& Given, TriangleCase& Out);

// The case of the elements in Solver's queue (slots 1 to 3).
bool FindTriangleCase(const TriangCalcCls& Solver, TriangleCase& Out);

} // namespace talmeo
