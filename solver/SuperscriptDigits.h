#pragma once
// The superscript digits 0..9 in UTF-8, for powers of ten written in the worked solutions' text (10⁻⁹)
// and read back by their HTML setter. Internal to solver/.
#include <array>
#include <string_view>

namespace talmeo {

inline constexpr std::array<std::string_view, 10> SuperscriptDigits = {
    "\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074", "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
inline constexpr std::string_view SuperscriptMinus = "\u207B";

} // namespace talmeo
