/*
 * Reads a bearing typed as text in one angle unit and checks it lies in that unit's range before
 * converting it to radians; it also builds the refusal message that callers show when the text is
 * not accepted.
 */
#include <talmeo/geo/BearingText.h>

#include <talmeo/trig/TrigCls.h>

namespace talmeo {

bool ReadBearingText(std::string_view Text, AngleUnit Unit, double& Radians) {
    const TrigCls Lib;
    double value = 0;
    // A NaN fails value >= 0 just as a negative value does, so both are refused here.
    if (!Lib.TextToDouble(Text, value) || !(value >= 0))
        return false;
    bool valid = false;
    // A unit outside these four cases leaves valid false, so the text is refused.
    switch (Unit) {
    case AngleUnit::Deg:
        valid = value < 360;
        break;
    case AngleUnit::Dms:
        valid = Lib.IsDmsValue(value);
        break;
    case AngleUnit::Grad:
        valid = value < 400;
        break;
    case AngleUnit::Rad:
        valid = value < FullTurn;
        break;
    }
    if (!valid)
        return false;
    // Reached only after the range check, so Radians is written only on success.
    Radians = Lib.Angle1ToAngle2(Unit, AngleUnit::Rad, value);
    return true;
}

std::string NotABearingMessage(std::string_view Text, AngleUnit Unit) {
    // Appended piece by piece: GCC 12 at -O3 takes "'" + std::string&& for overlapping copies (-Wrestrict).
    std::string Message = "'";
    Message += Text;
    Message += "' is not a bearing in ";
    Message += AngleUnitCliName(Unit);
    Message += " (from 0 up to, not including, a full turn)";
    return Message;
}

} // namespace talmeo
