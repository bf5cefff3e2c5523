#pragma once
// The worked solution that `talmeo-cli solve --explain` prints after the solution.
//
// How data flows through it: the problem as the command solved it (its three given elements, its unit and
// its result sets) goes to the solver library's worked solution (WorkedSolution), the same one the
// window's Svolgimento and the Python module show; its CR LF lines come back as plain "\n" lines, or
// typeset in one HTML page.

#include "solver/TrigItemCls.h"
#include "trig/AngleUnit.h"

#include <array>
#include <string>

namespace talmeo {
class TriangCalcCls;
class TriangleProblem;
} // namespace talmeo

namespace talmeo::cli {

// The worked solution of Problem in "\n" lines: every case and every outcome, ending on the values the
// solution shows, or with the steps up to the failing test and the reason when there is no triangle.
// Elements that are not three of a case give a single line saying so.
std::string ExplainProblem(const TriangleProblem& Problem);

// The same as one self-contained HTML page; Result is the solution as the command writes it (status and
// elements), shown above the steps.
std::string ExplainProblemHtml(const TriangleProblem& Problem, const std::string& Result);

// The worked solution for the given elements (as the solver's queue holds them: slot 1, the most recent,
// first; angles in radians) solved afresh in Unit.
std::string ExplainGiven(const std::array<TrigItemCls, 3>& Given, AngleUnit Unit);

// The same for the three elements in Solver's queue (slots 1 to 3).
std::string ExplainSolution(const TriangCalcCls& Solver, AngleUnit Unit);

} // namespace talmeo::cli
