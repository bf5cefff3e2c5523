#include "trig/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace talmeo {

std::string NumberText(double Value) {
    if (std::isnan(Value))
        return "NaN";
    if (std::isinf(Value))
        return Value < 0 ? "-Inf" : "Inf";
    if (Value == 0.0)
        return "0"; // also -0
    std::array<char, 64> buffer{};
    // general format with 15 digits is "%.15G": the exponent form is chosen after rounding.
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), Value, std::chars_format::general, 15);
    std::string text(buffer.data(), result.ptr);
    for (char& ch : text) {
        if (ch == '.')
            ch = ',';
        else if (ch == 'e')
            ch = 'E';
    }
    return text;
}

bool ReadNumberText(std::string_view Text, double& Value) {
    if (Text.empty())
        return false;
    std::string work(Text);
    bool negative = false;
    std::size_t start = 0;
    if (work[0] == '+' || work[0] == '-') {
        negative = work[0] == '-';
        start = 1;
    }
    for (char& ch : work) {
        if (ch == ',')
            ch = '.';
    }
    if (start >= work.size())
        return false;
    // from_chars wants a digit or a point first and knows no leading '+'.
    const char* first = work.data() + start;
    const char* last = work.data() + work.size();
    double parsed = 0.0;
    const auto result = std::from_chars(first, last, parsed, std::chars_format::general);
    if (result.ptr != last)
        return false;
    if (result.ec == std::errc::result_out_of_range) {
        // Underflow reads as the rounded double (0 or the sign's zero); overflow is not a number.
        if (std::isinf(parsed) || std::fabs(parsed) >= 1.0)
            return false;
        // from_chars leaves the value untouched on range errors: work out which side it is.
        const auto exponentAt = work.find_first_of("eE");
        if (exponentAt == std::string::npos)
            return false;
        if (work.find('-', exponentAt) == std::string::npos)
            return false; // a positive exponent that overflows
        parsed = 0.0;
    } else if (result.ec != std::errc()) {
        return false;
    }
    if (!std::isfinite(parsed))
        return false;
    Value = negative ? -parsed : parsed;
    return true;
}

double NumberTextValue(std::string_view Text) {
    double value = 0.0;
    return ReadNumberText(Text, value) ? value : 0.0;
}

bool EqualAt15Digits(double A, double B) {
    return NumberText(A) == NumberText(B);
}

double RoundHalfEven(double Value, int Places) {
    if (!std::isfinite(Value))
        return Value;
    const double scale = std::pow(10.0, Places);
    const double scaled = Value * scale;
    if (!std::isfinite(scaled))
        return Value; // already far beyond the places asked for
    // nearbyint rounds halves to even in the default rounding mode.
    return std::nearbyint(scaled) / scale;
}

} // namespace talmeo
