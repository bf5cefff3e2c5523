#include "trig/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace talmeo {

namespace {

using TextBuffer = std::array<char, 40>;

// Writes the number text into Buffer without allocating; returns its length.
std::size_t FormatNumberText(double Value, TextBuffer& Buffer) {
    auto put = [&Buffer](std::string_view Text) {
        Text.copy(Buffer.data(), Text.size());
        return Text.size();
    };
    if (std::isnan(Value))
        return put("NaN");
    if (std::isinf(Value))
        return put(Value < 0 ? "-Inf" : "Inf");
    if (Value == 0.0)
        return put("0"); // also -0
    // General format with 15 digits is "%.15G": the exponent form is chosen after rounding.
    const auto result =
        std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), Value, std::chars_format::general, 15);
    const auto length = static_cast<std::size_t>(result.ptr - Buffer.data());
    for (std::size_t i = 0; i < length; ++i) {
        if (Buffer[i] == '.')
            Buffer[i] = ',';
        else if (Buffer[i] == 'e')
            Buffer[i] = 'E';
    }
    return length;
}

} // namespace

std::string NumberText(double Value) {
    TextBuffer buffer;
    return std::string(buffer.data(), FormatNumberText(Value, buffer));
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

bool MayShareNumberText(double A, double B) {
    // Equal texts of 15 significant digits, value r, put both within half a unit of the 15th digit of r,
    // so |A - B| <= 1e-14 |r|, and |r| exceeds max(|A|, |B|) by at most that half unit: 2e-14 leaves ample
    // room for the rounding of the bound itself.
    return !(std::fabs(A - B) > 2e-14 * std::max(std::fabs(A), std::fabs(B)));
}

bool EqualAt15Digits(double A, double B) {
    if (!MayShareNumberText(A, B))
        return false; // formatting skipped: they cannot share a text
    TextBuffer textA;
    TextBuffer textB;
    const std::size_t lengthA = FormatNumberText(A, textA);
    const std::size_t lengthB = FormatNumberText(B, textB);
    return std::string_view(textA.data(), lengthA) == std::string_view(textB.data(), lengthB);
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
