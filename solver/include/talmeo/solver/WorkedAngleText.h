#pragma once
// How the worked solutions write an angle. Internal to solver/ (the worked solutions and their tests).

#include <talmeo/trig/AngleUnit.h>

#include <string>

namespace talmeo {

// An angle in radians as the worked solutions write it in Unit: the number text of the angle in the unit,
// or in Dms degrees, minutes and seconds with their sign (12°30'15,5", a minus sign U+2212 before a
// negative angle), the digits being those of the d.mmss text the field shows.
std::string WorkedAngleText(double Radians, AngleUnit Unit);

} // namespace talmeo
