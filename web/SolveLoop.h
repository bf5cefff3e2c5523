#pragma once
// The solve that the browser edition's figures time, the same in the page (web/TalmeoWeb.cpp) and in
// the desktop build's benchmark (bench/BenchWebSolveLoop.cpp): a fresh problem and its three elements,
// in turn three sides, a side with two angles, and two sides with an angle opposite one of them.

#include "solver/ElementId.h"
#include "solver/Outcome.h"
#include "solver/TriangleProblem.h"
#include "trig/AngleUnit.h"

namespace talmeo {

// Solves Count problems; returns how many had a triangle (so that no solve can be left out).
inline int SolveMany(int Count) {
    int Found = 0;
    for (int k = 0; k < Count; ++k) {
        TriangleProblem P(AngleUnit::Deg);
        const double s = 3 + (k % 97) * 0.01;
        switch (k % 3) {
        case 0:
            P.GiveShownValue(ElementId::a, s);
            P.GiveShownValue(ElementId::b, 4);
            P.GiveShownValue(ElementId::c, 5);
            break;
        case 1:
            P.GiveShownValue(ElementId::a, s);
            P.GiveShownValue(ElementId::Beta, 40);
            P.GiveShownValue(ElementId::Gamma, 60);
            break;
        default:
            P.GiveShownValue(ElementId::a, s);
            P.GiveShownValue(ElementId::b, 4);
            P.GiveShownValue(ElementId::Alfa, 30);
            break;
        }
        Found += ShowsFirstSet(P.LastOutcome()) || ShowsSecondSet(P.LastOutcome()) ? 1 : 0;
    }
    return Found;
}

} // namespace talmeo
