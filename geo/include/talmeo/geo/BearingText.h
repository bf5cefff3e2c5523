#pragma once
// A bearing typed as text: 0 north, clockwise, in one of the angle units. The command line and the Python
// module read the line's bearing of the distance to a line through here, so that both accept the same texts
// and refuse the others with the same words.
//
//   typed text --TrigCls::TextToDouble--> value in the unit --range of the unit--> radians

#include <talmeo/geo/Export.h>
#include <talmeo/trig/AngleUnit.h>

#include <string>
#include <string_view>

namespace talmeo {

// Whether Text is a bearing in Unit: a number from 0 up to, not including, a full turn (360 deg, 400
// grad, 2 pi rad; in dms a valid d.mmss value below 360). Radians gets the bearing in radians; false
// leaves it unchanged.
TALMEO_GEO_EXPORT bool ReadBearingText(std::string_view Text, AngleUnit Unit, double& Radians);

// "'<Text>' is not a bearing in <unit> (from 0 up to, not including, a full turn)", for a text that
// ReadBearingText refused (the caller puts the argument's name before it).
TALMEO_GEO_EXPORT std::string NotABearingMessage(std::string_view Text, AngleUnit Unit);

} // namespace talmeo
