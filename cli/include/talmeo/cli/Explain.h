#pragma once
// The worked solution that `talmeo-cli solve --explain` prints after the solution.
//
// How data flows through it: the three given elements (as the solver's queue holds them: Id and Misura,
// angles in radians) and the angle unit of the command go in; the case is recognised from the element ids
// and solved once more by the solver's derivation-text routines, whose text (CR LF lines) comes back as
// plain "\n" lines.

#include <talmeo/solver/TrigItemCls.h>
#include <talmeo/trig/AngleUnit.h>

#include <array>
#include <cstdint>
#include <string>

namespace talmeo {
class TriangCalcCls;
}

namespace talmeo::cli {

// The worked solution for the given elements, angles in unit Unit where the routine takes a unit. Three
// sides, two sides with the angle between them, or a side with two angles have the solver's own worked
// texts; every other case has the library's worked solution (WorkedSolution), which ends with the reason
// when there is no triangle. Elements that are not three of a case give a single line saying so.
std::string ExplainGiven(const std::array<TrigItemCls, 3>& Given, AngleUnit Unit);

// The same for the three elements in Solver's queue (slots 1 to 3).
std::string ExplainSolution(const TriangCalcCls& Solver, AngleUnit Unit);

} // namespace talmeo::cli
