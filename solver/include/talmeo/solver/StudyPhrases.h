#pragma once
// The fixed phrases that open the steps of the worked solutions, shared by the solver's own worked texts
// (TriangCalcCls-study.cpp) and the worked solutions of every family (WorkedSolution.cpp).

#include <string_view>

namespace talmeo::study {

inline constexpr std::string_view LawOfSines = "Per il teorema dei SENI:";
inline constexpr std::string_view LawOfCosines = "Per il teorema di TALMEO:";
inline constexpr std::string_view AngleSum =
    "Visto che in un triangolo la somma degli angoli è pari a PIGRECO, per differenza:";
inline constexpr std::string_view AreaHeading =
    "Calcolo la SUPERFICIE con la misura di 2 lati e con l'angolo tra essi compreso:";

} // namespace talmeo::study
