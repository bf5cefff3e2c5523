#pragma once
// Outcome: what one calculation found, and the status text that says it.
//
// How data flows through it: the solver answers a 16-bit outcome code (TriangCalcCls::CalcWithThis); the
// problem model (solver/TriangleProblem.h) keeps it as an Outcome; the window's status bar and talmeo-cli
// show OutcomeStatusText.

#include <talmeo/trig/Check.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace talmeo {

// What a calculation found; the codes are the solver's 16-bit outcome codes.
enum class Outcome : std::int16_t {
    InsufficientData = -1, // fewer than three different elements given
    None = 0,              // no triangle
    FirstSet = 1,          // one triangle, in the first result set
    SecondSetOnly = 2,     // one triangle, in the second result set
    BothSets = 3,          // two triangles
};

// The one table of status texts, indexed by code + 1.
inline constexpr std::array<std::string_view, 5> OutcomeStatusTexts = {
    "Dati insufficienti", "Impossibile costruire triangoli", "E' possibile costruire un solo triangolo",
    "E' possibile costruire un solo triangolo", "E' possibile costruire due triangoli"};

// The outcome's code -1..3.
constexpr std::int16_t OutcomeCode(Outcome Value) {
    return static_cast<std::int16_t>(Value);
}
// The status text of the outcome, as the window's status bar and talmeo-cli show it.
inline std::string_view OutcomeStatusText(Outcome Value) {
    const auto Code = OutcomeCode(Value);
    TALMEO_CHECK(Code >= -1 && Code <= 3, "outcome code outside -1..3");
    return OutcomeStatusTexts[static_cast<std::size_t>(Code + 1)];
}
// Whether the first (second) result set holds a triangle for this outcome.
// @{
constexpr bool ShowsFirstSet(Outcome Value) {
    return Value == Outcome::FirstSet || Value == Outcome::BothSets;
}
constexpr bool ShowsSecondSet(Outcome Value) {
    return Value == Outcome::SecondSetOnly || Value == Outcome::BothSets;
}
// @}

} // namespace talmeo
