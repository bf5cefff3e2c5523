#pragma once
// AngleUnit: the four angle units a user types and reads angles in, with their names.
//
// How data flows through it: a front end turns a unit name (the window's unit buttons, talmeo-cli's
// --unit) into an AngleUnit with AngleUnitFromName or by its button index; TrigCls reads angle texts in
// that unit (TextToAngle) and converts between units (Angle1ToAngle2); the names go back out through
// AngleUnitCaption (the window) and AngleUnitCliName (the command line and JSON).

#include <talmeo/trig/Check.h>
#include <talmeo/trig/Export.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace talmeo {

// The unit codes are the documented 16-bit codes: 0 Deg, 1 Dms (d.mmss), 2 Grad, 3 Rad.
enum class AngleUnit : std::int16_t { Deg = 0, Dms = 1, Grad = 2, Rad = 3 };

// The names of one unit.
struct AngleUnitName {
    AngleUnit Unit;           // the unit
    std::string_view Caption; // as the window's unit labels show it
    std::string_view CliName; // talmeo-cli's --unit value, and the unit's name in its JSON
};

// The one table of unit names, in code order.
inline constexpr std::array<AngleUnitName, 4> AngleUnitNames = {{{AngleUnit::Deg, "Deg", "deg"},
                                                                 {AngleUnit::Dms, "Dms", "dms"},
                                                                 {AngleUnit::Grad, "Grad", "grad"},
                                                                 {AngleUnit::Rad, "Rad", "rad"}}};

// True for the four units; a value cast from a code outside 0..3 is not one.
constexpr bool IsAngleUnit(AngleUnit Unit) {
    return static_cast<std::int16_t>(Unit) >= 0 && static_cast<std::int16_t>(Unit) <= 3;
}

// The unit's code 0..3 as an index; a value that is not a unit stops the program.
inline std::size_t AngleUnitIndex(AngleUnit Unit) {
    TALMEO_CHECK(IsAngleUnit(Unit), "angle unit code outside 0..3");
    return static_cast<std::size_t>(Unit);
}

// The unit of code 0..3 (a button index); any other code stops the program.
inline AngleUnit AngleUnitOfCode(int Code) {
    TALMEO_CHECK(Code >= 0 && Code <= 3, "angle unit code outside 0..3");
    return static_cast<AngleUnit>(Code);
}

// The unit's caption in the window (Deg, Dms, Grad, Rad).
inline std::string_view AngleUnitCaption(AngleUnit Unit) {
    return AngleUnitNames[AngleUnitIndex(Unit)].Caption;
}

// The unit's command-line name (deg, dms, grad, rad).
inline std::string_view AngleUnitCliName(AngleUnit Unit) {
    return AngleUnitNames[AngleUnitIndex(Unit)].CliName;
}

// The unit named Name ("deg", "Dms", "GRAD", ...: any case), or nothing for any other text.
TALMEO_TRIG_EXPORT std::optional<AngleUnit> AngleUnitFromName(std::string_view Name);

} // namespace talmeo
