#pragma once
// The fixed phrases of the worked solutions: those of the solver's own worked texts
// (TriangCalcCls-study.cpp) and those of the worked solutions of every family (WorkedSolution.cpp), and the
// heading that names the angle unit, shared by both.

#include "trig/AngleUnit.h"
#include "trig/NumberText.h"
#include "trig/TrigCls.h"

#include <string>
#include <string_view>

namespace talmeo::study {

// The solver's own worked texts.
inline constexpr std::string_view LawOfSines = "Per il teorema dei SENI:";
inline constexpr std::string_view LawOfCosines = "Per il teorema del coseno:";
inline constexpr std::string_view AngleSum =
    "Visto che in un triangolo la somma degli angoli è pari a PIGRECO, per differenza:";
inline constexpr std::string_view AreaHeading =
    "Calcolo la SUPERFICIE con la misura di 2 lati e con l'angolo tra essi compreso:";

// The worked solutions of every family name the theorems as a textbook does.
inline constexpr std::string_view PlainLawOfSines = "Per il teorema dei seni:";
inline constexpr std::string_view PlainLawOfCosines = "Per il teorema del coseno:";
inline constexpr std::string_view PlainHeron = "Per la formula di Erone:";
inline constexpr std::string_view PlainHalfAngles = "Per le formule di bisezione:";
inline constexpr std::string_view PlainAngleSum =
    "La somma degli angoli di un triangolo è PIGRECO, per differenza:";
inline constexpr std::string_view PlainAreaHeading =
    "La superficie da due lati e dall'angolo tra essi compreso:";

// The first line of a worked solution: the unit and its full turn, in the unit's own notation, one
// heading per unit whatever the data.
inline std::string UnitHeading(AngleUnit Unit) {
    switch (Unit) {
    case AngleUnit::Deg:
        return "Angoli misurati con gradi Sessadecimali (angolo giro = 360)";
    case AngleUnit::Dms:
        return "Angoli misurati con gradi Sessagesimali (angolo giro = 360°)";
    case AngleUnit::Grad:
        return "Angoli misurati con gradi Centesimali (angolo giro = 400)";
    case AngleUnit::Rad:
        break;
    }
    return "Angoli misurati in Radianti (angolo giro = " + NumberText(2 * TalmeoPi) + ")";
}

} // namespace talmeo::study
