#pragma once
// WorkedSolution: the worked solution of any of the 55 cases, in Italian, as the solver solves it.
//
// How data flows through it: the three given elements (angles in radians) are solved by a fresh solver,
// given in the order the queue received them; its result sets are the values the text ends on. The steps
// between are the solver's own routines for the case, called with the same arguments in the same order
// (law of cosines, law of sines, half-angle formulas, Heron's formula, the quadratic equations, the three
// searches), each written as a formula in element names and the same formula with the numbers put in.
// Angles are written in the unit given, like the fields; lengths as they are. Every line ends with
// CR LF. When the data make no triangle, the text ends with the reason (TriangleReasons).
//
// Text layout: the unit's heading; "Sono dati:" with the given elements; the steps common to both
// triangles; then "Soluzione:" (one triangle computed) or "Primo triangolo:" and "Secondo triangolo:",
// each with its steps and, for a triangle the solver accepts, "Risultato:" and one tab line per element.

#include <talmeo/solver/Export.h>
#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/solver/TrigItemCls.h>
#include <talmeo/trig/AngleUnit.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace talmeo {

class TriangleProblem;

// The worked solution of Problem as it stands: its three given elements in its unit, ending on the values
// its result sets hold (the values the window and the command line show), with a line on the accurate
// route where the solver took it. Empty when the problem does not hold three different elements of a case.
// This is the one worked solution of the window, the command line and the Python module.
TALMEO_SOLVER_EXPORT std::string WorkedSolution(const TriangleProblem& Problem);

// The same in lines ending with "\n", as the command line and the Python module give it; a single line
// saying that no worked solution is available when the problem does not hold three elements of a case.
TALMEO_SOLVER_EXPORT std::string WorkedSolutionLines(const TriangleProblem& Problem);

// The worked solution for the three given elements (ids 1..8, in the order the queue holds them: slot 1,
// the most recent, first), angles written in unit AngTyp. Empty when the elements are not three
// different ones of a case.
TALMEO_SOLVER_EXPORT std::string WorkedSolution(const std::array<TrigItemCls, 3>& Given, AngleUnit AngTyp);

// The same for the three elements in Solver's queue.
TALMEO_SOLVER_EXPORT std::string WorkedSolution(const TriangCalcCls& Solver, AngleUnit AngTyp);

// A worked solution's text (CR LF or LF lines) typeset as HTML: a fragment of block elements, for a
// rich-text view or a page. Equations in mathematical notation, their equal signs aligned.
TALMEO_SOLVER_EXPORT std::string WorkedSolutionHtml(std::string_view Text);

// The style sheet the fragment is written for.
TALMEO_SOLVER_EXPORT std::string WorkedSolutionStyle();

// One self-contained HTML page (no outside resources): Title, the Result in a preformatted block (left
// out when empty) and the worked solution Text typeset.
TALMEO_SOLVER_EXPORT std::string WorkedSolutionPage(std::string_view Title, std::string_view Result,
                                                    std::string_view Text);

} // namespace talmeo
