#pragma once
// talmeo-cli solve for problems with givens beyond the eight (heights, medians, bisectors, radii).
//
//   NAME=VALUE tokens --GeneralProblemOf (the last three different elements, values read as the window's
//   fields read them)--> SolveGeneral (solver/GeneralSolve.h) --> plain text, JSON, CSV rows
//
// Problems whose last three different elements are all among the eight never come here: they keep the
// problem model's road (TriangleProblem) and its output byte for byte.

#include <talmeo/solver/GeneralSolve.h>
#include <talmeo/trig/AngleUnit.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace talmeo::cli {

// Whether one of the tokens names an element beyond the eight (NAME=VALUE, NAME as
// GeneralElementFromCliName).
bool NamesFurtherElement(std::span<const std::string_view> Tokens);

// The answer for the tokens. False, with Why, when a token is not NAME=VALUE of an element with a valid
// value; Solved false when fewer than three different elements are given.
struct GeneralAnswer {
    bool Solved = false; // three different elements were given
    GeneralSolution Solution;
};
bool SolveGeneralTokens(std::span<const std::string_view> Tokens, AngleUnit Unit, GeneralAnswer& Answer,
                        std::string& Why);

// Whether the last three different elements of the tokens are all among the eight (then the problem
// model solves them); tokens that are not NAME=VALUE count as eight-element ones.
bool LastThreeAreOfTheEight(std::span<const std::string_view> Tokens);

// The outputs: plain text (status, reason when WithReason or undetermined, each triangle's 22 elements,
// properties when WithProperties), one JSON object, the worked solution.
std::string GeneralPlainText(const GeneralAnswer& Answer, AngleUnit Unit, bool WithReason,
                             bool WithProperties);
void AppendGeneralJson(std::string& Out, const GeneralAnswer& Answer, AngleUnit Unit, bool WithReason,
                       bool WithProperties);
std::string GeneralExplain(const GeneralAnswer& Answer, AngleUnit Unit);
// The outcome code of the answer (-1 too few or dependent data, 0 none, 1 one, 3 two or more triangles).
std::int16_t GeneralOutcomeCode(const GeneralAnswer& Answer);
// Element Id's value as shown: angles in Unit.
double GeneralShownValue(GeneralElement Id, double Value, AngleUnit Unit);

} // namespace talmeo::cli
