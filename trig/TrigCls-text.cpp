// TrigCls: numbers and angles from typed text.
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace talmeo {

namespace {

// Scan states of the number reader.
enum ScanState : int {
    Start = 0,
    AfterSign = 1,
    WholeDigits = 2,
    AfterSeparator = 3,
    FractionDigits = 4,
    AfterE = 5,
    AfterExponentSign = 6,
    ExponentDigits = 7,
};

} // namespace

bool TrigCls::TextToDouble(std::string_view Text, double& TextValue) const {
    if (Text.empty())
        return false;
    if (ReadShortPlainDecimal(Text, TextValue))
        return true;
    int state = Start;
    std::size_t firstSignificant = 0; // F: position (from 1) of the first digit 1..9
    std::size_t separatorAt = 0;      // S: position (from 1) of the decimal separator
    std::size_t exponentAt = 0;       // position (from 1) of the "E"; the mantissa M lies before it,
                                      // the exponent X after it (the reader takes "." and "," alike)
    bool mantissaDigit = false;

    for (std::size_t index = 0; index < Text.size(); ++index) {
        const char ch = Text[index];
        const std::size_t position = index + 1;
        const bool sign = ch == '+' || ch == '-';
        const bool zero = ch == '0';
        const bool nonZero = ch >= '1' && ch <= '9';
        const bool point = ch == '.';
        const bool comma = ch == ',';
        const bool e = ch == 'E' || ch == 'e';
        switch (state) {
        case Start:
        case AfterSign:
        case WholeDigits:
            if (sign && state == Start) {
                state = AfterSign;
            } else if (zero || nonZero) {
                if (nonZero && firstSignificant == 0)
                    firstSignificant = position;
                mantissaDigit = true;
                state = WholeDigits;
            } else if (point || comma) {
                separatorAt = position;
                state = AfterSeparator;
            } else if (e && state == WholeDigits) {
                state = AfterE;
                exponentAt = position;
            } else {
                return false;
            }
            break;
        case AfterSeparator:
        case FractionDigits:
            if (zero || nonZero) {
                if (nonZero && firstSignificant == 0)
                    firstSignificant = position;
                mantissaDigit = true;
                state = FractionDigits;
            } else if (e && state == FractionDigits) {
                state = AfterE;
                exponentAt = position;
            } else {
                return false;
            }
            break;
        case AfterE:
            if (sign) {
                state = AfterExponentSign;
            } else if (zero || nonZero) {
                state = ExponentDigits;
            } else {
                return false;
            }
            break;
        case AfterExponentSign:
        case ExponentDigits:
            if (zero || nonZero) {
                state = ExponentDigits;
            } else {
                return false;
            }
            break;
        default:
            return false;
        }
    }

    if (state == AfterSign || state == AfterE || state == AfterExponentSign)
        return false;
    // A mantissa with no digit at all ("," or "-,") has no number to read: not a number.
    if (!mantissaDigit)
        return false;
    if (state == ExponentDigits) {
        // Overflow guard: the decimal exponent of the first significant digit.
        const std::string_view mantissa = Text.substr(0, exponentAt - 1);
        const double exponentValue = NumberTextValue(Text.substr(exponentAt));
        const double s = static_cast<double>(separatorAt);
        const double f = static_cast<double>(firstSignificant);
        const double d = firstSignificant < separatorAt ? exponentValue + s - f - 1 : exponentValue + s - f;
        if (d > 308 || (d == 308 && std::fabs(NumberTextValue(mantissa)) > 1.79769313486232))
            return false;
    }
    // A value beyond the largest double (1E309, 20E307) is not a number; one below the smallest reads
    // as the rounded double (1E-400 reads 0).
    return ReadNumberText(Text, TextValue);
}

bool TrigCls::TextToAngle(std::string_view Text, AngleUnit AngleType, double& TextValue,
                          double& RetRadValue) const {
    if (!TextToDouble(Text, TextValue))
        return false;
    switch (AngleType) {
    case AngleUnit::Deg:
        if (!IsDegValue(TextValue))
            return false;
        RetRadValue = DegRad(TextValue);
        break;
    case AngleUnit::Dms:
        if (!IsDmsValue(TextValue))
            return false;
        RetRadValue = DmsRad(TextValue);
        break;
    case AngleUnit::Grad:
        if (!IsGradValue(TextValue))
            return false;
        RetRadValue = GradRad(TextValue);
        break;
    case AngleUnit::Rad:
        if (!IsRadianValue(TextValue))
            return false;
        RetRadValue = TextValue;
        break;
    default:
        return false;
    }
    // A huge negative number passes the range tests (negative values do) but its conversion overflows:
    // an infinite angle is no angle.
    return RetRadValue < TalmeoPi && std::isfinite(RetRadValue);
}

bool TrigCls::TextToLatitu(std::string_view Text, AngleUnit AngleType, double& TextValue,
                           double& RetRadValue) const {
    return TextToAngle(Text, AngleType, TextValue, RetRadValue) && std::fabs(RetRadValue) <= RightAngle;
}

bool TrigCls::TextToLongitu(std::string_view Text, AngleUnit AngleType, double& TextValue,
                            double& RetRadValue) const {
    return TextToAngle(Text, AngleType, TextValue, RetRadValue) && std::fabs(RetRadValue) <= TalmeoPi;
}

} // namespace talmeo
