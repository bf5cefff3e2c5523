// TrigCls: angle units, conversions, arcsine/arccosine and range tests.
#include <talmeo/trig/Check.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <cmath>
#include <string>
#include <string_view>

namespace talmeo {

namespace {

// The sexagesimal parts of a d.mmss number text: minutes are the (at most) two digits after the comma,
// seconds everything after them, read as ",<mm>" * 100 and ",00<rest>" * 100^2.
struct SexagesimalParts {
    // Set only when the text has a comma; without one the value is whole and Minutes and Seconds
    // stay 0.
    bool HasComma = false;
    double Minutes = 0;
    double Seconds = 0;
};

// For "12,3045" minutes read ",30" giving 30 and seconds read ",0045" giving 45; for "12,5"
// minutes read ",5" giving 50.
SexagesimalParts ReadSexagesimal(const std::string& Text) {
    SexagesimalParts parts;
    const auto comma = Text.find(',');
    if (comma == std::string::npos)
        return parts;
    parts.HasComma = true;
    const std::string_view text(Text);
    std::string minutes(",");
    minutes.append(text.substr(comma + 1, 2));
    parts.Minutes = NumberTextValue(minutes) * 100;
    std::string seconds(",00");
    // With fewer than two digits after the comma, substr(comma + 3) would throw, so the seconds
    // stay ",00".
    if (comma + 3 <= text.size())
        seconds.append(text.substr(comma + 3));
    parts.Seconds = NumberTextValue(seconds) * (100.0 * 100.0);
    return parts;
}

// The text d.mmss values are read from: below one degree the text of value + 1, so it starts "1,".
std::string DmsText(double Value, double WholeDegrees) {
    return NumberText(WholeDegrees == 0 ? Value + 1 : Value);
}

} // namespace

double TrigCls::DegRad(double NewValue) const {
    return NewValue * TalmeoPi / 180;
}
double TrigCls::RadDeg(double NewValue) const {
    return NewValue * 180 / TalmeoPi;
}
double TrigCls::GradRad(double NewValue) const {
    return NewValue * TalmeoPi / 200;
}
double TrigCls::RadGrad(double NewValue) const {
    return NewValue * 200 / TalmeoPi;
}
double TrigCls::GradDeg(double NewValue) const {
    // 200 grads make 180 degrees, so 100 grads give 90.
    return NewValue * 180 / 200;
}
double TrigCls::DegGrad(double NewValue) const {
    // Goes through radians: 90 degrees become TalmeoPi / 2, then 100 grads.
    return RadGrad(DegRad(NewValue));
}
// Each d.mmss conversion passes through decimal degrees, using DmsDeg or DegDms.
double TrigCls::DmsRad(double NewValue) const {
    return DegRad(DmsDeg(NewValue));
}
double TrigCls::DmsGrad(double NewValue) const {
    return RadGrad(DmsRad(NewValue));
}
double TrigCls::GradDms(double NewValue) const {
    return DegDms(GradDeg(NewValue));
}
double TrigCls::RadDms(double NewValue) const {
    return DegDms(RadDeg(NewValue));
}

// For 12.3045: d = 12, minutes 30, seconds 45, so (43200 + 1800 + 45) / 3600 = 12.5125.
double TrigCls::DmsDeg(double NewValue) const {
    const double d = std::trunc(NewValue);
    const SexagesimalParts parts = ReadSexagesimal(DmsText(NewValue, d));
    return (d * (60.0 * 60.0) + parts.Minutes * 60 + parts.Seconds) / (60.0 * 60.0);
}

// For 12.5125: f = 30.75, m = 30, s = 45, so c = 12.3045. The text of c is then read back so that
// m and s are the rounded digits.
double TrigCls::DegDms(double NewValue) const {
    double d = std::trunc(NewValue);
    const double f = (NewValue - d) * 60;
    double m = std::trunc(f);
    double s = (f - m) * 60;
    const double c = d + m / 100 + s / (100.0 * 100.0);
    // Rounding the text to 15 digits is where seconds a hair below 60 become 60.
    std::string text = DmsText(c, std::trunc(c));
    if (text.find(',') != std::string::npos) {
        // The padding leaves the values read unchanged and makes sure a seconds field follows the
        // minutes.
        text += "0000";
        const SexagesimalParts parts = ReadSexagesimal(text);
        m = parts.Minutes;
        s = parts.Seconds;
        // Carries upward. For "10,5960": seconds 60 make minutes 60, which make d = 11, giving 11.
        if (s == 60) {
            m = m + 1;
            s = 0;
            if (m == 60) {
                d = d + 1;
                m = 0;
                if (d == 360)
                    d = 0;
            }
        }
    }
    return d + m / 100 + s / (100.0 * 100.0);
}

// Returns 0 for an invalid unit and the input unchanged for equal units, so the null diagonal of
// the table is never called.
double TrigCls::Angle1ToAngle2(AngleUnit AngleType1, AngleUnit AngleType2, double NewAngle1) const {
    if (!IsAngleUnit(AngleType1) || !IsAngleUnit(AngleType2))
        return 0;
    if (AngleType1 == AngleType2)
        return NewAngle1;
    using Conversion = double (TrigCls::*)(double) const;
    // Rows are the source unit and columns the target unit, in the order degrees, d.mmss, grads,
    // radians.
    static constexpr Conversion table[4][4] = {
        {nullptr, &TrigCls::DegDms, &TrigCls::DegGrad, &TrigCls::DegRad},
        {&TrigCls::DmsDeg, nullptr, &TrigCls::DmsGrad, &TrigCls::DmsRad},
        {&TrigCls::GradDeg, &TrigCls::GradDms, nullptr, &TrigCls::GradRad},
        {&TrigCls::RadDeg, &TrigCls::RadDms, &TrigCls::RadGrad, nullptr},
    };
    return (this->*table[AngleUnitIndex(AngleType1)][AngleUnitIndex(AngleType2)])(NewAngle1);
}

// Returns the counter in radians, then steps it one degree and wraps it at 360. Successive calls
// give 0, TalmeoPi / 180, and so on, back to 0 after 359 degrees.
double TrigCls::AngleInPigreco() {
    const double result = DegRad(DegreeCounter);
    DegreeCounter = DegreeCounter + 1;
    if (DegreeCounter == 360)
        DegreeCounter = 0;
    return result;
}

// trunc goes toward zero, so the remainder keeps the dividend's sign: (7.5, 2) gives 1.5 and
// (-7.5, 2) gives -1.5.
double TrigCls::ModDbl(double Dividendo, double Divisore) const {
    const double q = Dividendo / Divisore;
    return RoundHalfEven((q - std::trunc(q)) * Divisore, 8);
}

// With T = FullTurn: -2.5T gives n = 2 and 2T - 2.5T + T = 0.5T, and 2.5T gives 0.5T. Exact
// multiples give 0.
double TrigCls::PositiveAngle(double NewMaybeNegatAngle) const {
    const double turns = std::trunc(std::fabs(NewMaybeNegatAngle) / FullTurn);
    // Guards the int16 cast below.
    TALMEO_CHECK(turns < 32768, "PositiveAngle: the number of whole turns does not fit 16 bits");
    const auto n = static_cast<std::int16_t>(turns);
    if (ModDbl(NewMaybeNegatAngle, FullTurn) == 0)
        return 0;
    if (NewMaybeNegatAngle < 0)
        return n * FullTurn + NewMaybeNegatAngle + FullTurn;
    return NewMaybeNegatAngle - n * FullTurn;
}

double TrigCls::Asn(double NewSin) const {
    // atan(x / sqrt(1 - x*x)) divides by zero at |x| = 1, so values whose text reads 1 or that
    // exceed 1 go straight to the ends.
    if (NumberText(std::fabs(NewSin)) == "1" || std::fabs(NewSin) > 1)
        return NewSin < 0 ? -RightAngle : RightAngle; // beyond +-1 only by rounding: the nearest end
    return std::atan(NewSin / std::sqrt(-NewSin * NewSin + 1));
}

double TrigCls::Acn(double NewValue) const {
    // Handles the ends before the atan form, whose denominator is zero at plus or minus 1.
    if (NewValue >= 1)
        return 0; // exactly 1, or a hair above it by rounding
    if (NewValue <= -1)
        return TalmeoPi;
    return RightAngle - std::atan(NewValue / std::sqrt(-NewValue * NewValue + 1));
}

bool TrigCls::IsDegValue(double NewValue) const {
    // Only the whole part is compared, so 359.99 passes and 360 fails.
    return std::trunc(NewValue) < 360;
}
bool TrigCls::IsGradValue(double NewValue) const {
    return std::trunc(NewValue) < 400;
}
bool TrigCls::IsSinValue(double NewValue) const {
    return NewValue >= -1 && NewValue <= 1;
}
bool TrigCls::IsCosValue(double NewValue) const {
    return NewValue >= -1 && NewValue <= 1;
}

bool TrigCls::IsRadianValue(double& NewValue) const {
    const double a = std::fabs(NewValue);
    // NaN fails both tests and returns false.
    if (a >= 0 && a < FullTurn)
        return true;
    if (a == FullTurn) {
        // Exactly one full turn is rewritten through the reference to 0 and accepted.
        NewValue = 0;
        return true;
    }
    return false;
}

bool TrigCls::IsDmsValue(double NewValue) const {
    // Rejects infinities and NaN before any text is made from them.
    if (!std::isfinite(NewValue))
        return false;
    const double d = std::trunc(NewValue);
    const SexagesimalParts parts = ReadSexagesimal(DmsText(NewValue, d));
    // 12.3075 fails because its seconds read 75.
    return d >= -359 && d <= 359 && parts.Minutes >= 0 && parts.Minutes <= 59 && parts.Seconds >= 0 &&
           parts.Seconds < 60;
}

void TrigCls::DmsMinutesSeconds(double NewValue, double& RetMinutes, double& RetSeconds) const {
    const SexagesimalParts parts = ReadSexagesimal(DmsText(NewValue, std::trunc(NewValue)));
    RetMinutes = parts.Minutes;
    RetSeconds = parts.Seconds;
}

bool TrigCls::NumNoMicro(double NewValue, double& RetValue) const {
    const std::string text = NumberText(NewValue);
    // Large values are returned unchanged with false.
    if (text.find("E+") != std::string::npos) {
        RetValue = NewValue;
        return false;
    }
    if (text.find("E-") != std::string::npos) {
        // For 1E-20, value + 1 prints as "1" with no comma, so the result is 0 with true.
        // Otherwise the digits from the comma on are kept.
        const std::string shifted = NumberText(NewValue + 1);
        const auto comma = shifted.find(',');
        RetValue = comma == std::string::npos ? 0 : NumberTextValue(shifted.substr(comma));
        return true;
    }
    RetValue = NewValue;
    return true;
}

} // namespace talmeo
