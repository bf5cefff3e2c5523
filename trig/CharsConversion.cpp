#include "trig/CharsConversion.h"

#include "trig/Check.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#if defined(__EMSCRIPTEN__)
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

// In a page the C library's printf and strtod work through long double, which WebAssembly emulates in
// software (tens of microseconds a call); the page's own number conversions give the same correctly
// rounded results, and know no locale either.
// clang-format off
EM_JS(int, TalmeoJsExponential, (double Value, int Digits, char* Out, int Room), {
    var text = Digits < 0 ? Value.toExponential() : Value.toExponential(Digits);
    stringToUTF8(text, Out, Room);
    return lengthBytesUTF8(text);
});
EM_JS(double, TalmeoJsNumber, (const char* Text, int Length), {
    var text = "";
    for (var i = 0; i < Length; ++i)
        text += String.fromCharCode(HEAPU8[Text + i]);
    return Number(text);
});
// clang-format on
#endif

namespace talmeo::chars {

namespace {

using Scratch = std::array<char, WriteCapacity>;

std::size_t CopyOut(const char* Text, int Length, char* Buffer) {
    TALMEO_CHECK(Length > 0 && static_cast<std::size_t>(Length) < WriteCapacity,
                 "a conversion longer than its room");
    std::memcpy(Buffer, Text, static_cast<std::size_t>(Length));
    return static_cast<std::size_t>(Length);
}

// Mantissa digits of a "%.*e" text as a whole number, and the decimal exponent of the first digit.
struct Scientific {
    bool Negative = false;
    std::uint64_t Digits = 0; // Count digits, the first nonzero
    int Count = 0;
    int Exponent = 0;
};

Scientific ParseScientific(const char* Text) {
    Scientific s;
    const char* p = Text;
    if (*p == '-') {
        s.Negative = true;
        ++p;
    }
    for (; *p != 'e'; ++p) {
        if (*p == '.')
            continue;
        s.Digits = s.Digits * 10 + static_cast<std::uint64_t>(*p - '0');
        ++s.Count;
    }
    s.Exponent = std::atoi(p + 1);
    return s;
}

// "d.ddde+XX" as printf's "%.*e" writes it (and std::to_chars's scientific form).
int FormatScientific(const Scientific& s, char* Out, std::size_t Room) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "%0*llu", s.Count, static_cast<unsigned long long>(s.Digits));
    std::string text;
    if (s.Negative)
        text += '-';
    text += digits[0];
    if (s.Count > 1) {
        text += '.';
        text.append(digits + 1, static_cast<std::size_t>(s.Count - 1));
    }
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", s.Exponent < 0 ? '-' : '+',
                  s.Exponent < 0 ? -s.Exponent : s.Exponent);
    text += exponent;
    return std::snprintf(Out, Room, "%s", text.c_str());
}

std::uint64_t PowerOfTen(int N) {
    std::uint64_t p = 1;
    for (int i = 0; i < N; ++i)
        p *= 10;
    return p;
}

// The neighbour of s with the same number of digits, one unit of its last digit up or down.
Scientific Neighbour(Scientific s, bool Up) {
    const std::uint64_t low = PowerOfTen(s.Count - 1);
    if (Up) {
        ++s.Digits;
        if (s.Digits == low * 10) {
            s.Digits = low;
            ++s.Exponent;
        }
    } else {
        if (s.Digits == low) {
            s.Digits = low * 10 - 1;
            --s.Exponent;
        } else {
            --s.Digits;
        }
    }
    return s;
}

bool ReadsBackAs(const char* Text, double Value) {
    return std::strtod(Text, nullptr) == Value;
}

#if defined(__EMSCRIPTEN__)
// "1.5e+7" as "1.5e+07": at least two exponent digits, as printf and std::to_chars write them.
int WidenExponent(char* Text, int Length) {
    char* e = static_cast<char*>(std::memchr(Text, 'e', static_cast<std::size_t>(Length)));
    if (e == nullptr || Length - static_cast<int>(e - Text) != 3)
        return Length;
    e[3] = e[2];
    e[2] = '0';
    return Length + 1;
}

// "%.15g" from 60 correctly rounded digits: rounded again to 15, half to even where the digits after
// the fifteenth are a 5 and zeros (the exact value of a double a hair from such a tie differs from it
// long before the sixtieth digit), trailing zeros dropped, fixed or exponent form as "%g" chooses.
std::size_t GeneralFromExponential(double Value, char* Buffer) {
    Scratch text;
    TalmeoJsExponential(Value, 59, text.data(), static_cast<int>(text.size()));
    const char* p = text.data();
    std::string sign;
    if (*p == '-') {
        sign = "-";
        ++p;
    }
    std::string digits;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            digits += *p;
    int exponent = std::atoi(p + 1);
    const bool tie = digits[15] == '5' && digits.find_first_not_of('0', 16) == std::string::npos;
    const bool up = digits[15] > '5' || (digits[15] == '5' && (!tie || (digits[14] - '0') % 2 == 1));
    digits.resize(15);
    if (up) {
        int i = 14;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
            digits[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            digits.resize(15);
            ++exponent;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out = sign;
    const int n = static_cast<int>(digits.size());
    if (exponent < -4 || exponent >= 15) {
        out += digits[0];
        if (n > 1)
            out += "." + digits.substr(1);
        char tail[16];
        std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+',
                      exponent < 0 ? -exponent : exponent);
        out += tail;
    } else if (exponent >= 0) {
        if (n <= exponent + 1) {
            out += digits + std::string(static_cast<std::size_t>(exponent + 1 - n), '0');
        } else {
            out += digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                   digits.substr(static_cast<std::size_t>(exponent + 1));
        }
    } else {
        out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return CopyOut(out.data(), static_cast<int>(out.size()), Buffer);
}
#endif

} // namespace

std::size_t CWriteGeneral15(double Value, char* Buffer) {
    Scratch s;
#if defined(__EMSCRIPTEN__)
    if (std::isfinite(Value) && Value != 0)
        return GeneralFromExponential(Value, Buffer);
#endif
    return CopyOut(s.data(), std::snprintf(s.data(), s.size(), "%.15g", Value), Buffer);
}

std::size_t CWriteShortestScientific(double Value, char* Buffer) {
    TALMEO_CHECK(std::isfinite(Value) && Value != 0, "shortest digits of zero or a non-finite value");
    Scratch text;
#if defined(__EMSCRIPTEN__)
    {
        // The shortest digits that read back, the closest of them (a tie to even), as std::to_chars.
        const int length = TalmeoJsExponential(Value, -1, text.data(), static_cast<int>(text.size()));
        return CopyOut(text.data(), WidenExponent(text.data(), length), Buffer);
    }
#endif
    // The fewest digits that read back: at each length the correctly rounded digits are the closest, and
    // where the interval of reals that read back as Value is lopsided (a power of two) the neighbour on
    // the far side may read back when they do not.
    for (int precision = 0; precision <= 16; ++precision) {
        const int length = std::snprintf(text.data(), text.size(), "%.*e", precision, Value);
        if (ReadsBackAs(text.data(), Value))
            return CopyOut(text.data(), length, Buffer);
        const Scientific rounded = ParseScientific(text.data());
        const bool roundedAbove = std::fabs(std::strtod(text.data(), nullptr)) > std::fabs(Value);
        Scratch other;
        const int otherLength =
            FormatScientific(Neighbour(rounded, !roundedAbove), other.data(), other.size());
        if (ReadsBackAs(other.data(), Value))
            return CopyOut(other.data(), otherLength, Buffer);
    }
    return CopyOut(text.data(), std::snprintf(text.data(), text.size(), "%.16e", Value), Buffer);
}

std::size_t CWriteShortest(double Value, char* Buffer) {
    Scratch text;
    if (std::isnan(Value))
        return CopyOut(text.data(),
                       std::snprintf(text.data(), text.size(), "%s", std::signbit(Value) ? "-nan" : "nan"),
                       Buffer);
    if (std::isinf(Value))
        return CopyOut(text.data(), std::snprintf(text.data(), text.size(), "%s", Value < 0 ? "-inf" : "inf"),
                       Buffer);
    if (Value == 0)
        return CopyOut(text.data(),
                       std::snprintf(text.data(), text.size(), "%s", std::signbit(Value) ? "-0" : "0"),
                       Buffer);
    const std::size_t scientificLength = CWriteShortestScientific(Value, text.data());
    text[scientificLength] = '\0';
    const Scientific s = ParseScientific(text.data());
    // The fixed form when it is not longer (printf's "%f" digits of the shortest ones), as std::to_chars
    // chooses; a whole number is written with all its digits, exactly.
    const int n = s.Count;
    const int x = s.Exponent;
    const int fixed = (x >= 0 ? (n <= x + 1 ? x + 1 : n + 1) : 1 - x + n) + (s.Negative ? 1 : 0);
    if (fixed > static_cast<int>(scientificLength))
        return CopyOut(text.data(), static_cast<int>(scientificLength), Buffer);
    Scratch out;
    if (x >= 0 && n <= x + 1) {
        // A whole number, all its digits (exact in 64 bits up to 1.8E+19).
        const double magnitude = std::fabs(Value);
        if (magnitude < 18446744073709551616.0) {
            const int length = std::snprintf(out.data(), out.size(), "%s%llu", s.Negative ? "-" : "",
                                             static_cast<unsigned long long>(magnitude));
            return CopyOut(out.data(), length, Buffer);
        }
        return CopyOut(out.data(), std::snprintf(out.data(), out.size(), "%.0f", Value), Buffer);
    }
    // The shortest digits themselves, the point put in (not "%f" rounding, which for a power of two may
    // pick closer digits that do not read back).
    char digits[24];
    std::snprintf(digits, sizeof digits, "%0*llu", n, static_cast<unsigned long long>(s.Digits));
    std::string fixedText = s.Negative ? "-" : "";
    if (x >= 0) {
        fixedText.append(digits, static_cast<std::size_t>(x + 1));
        fixedText += '.';
        fixedText.append(digits + x + 1);
    } else {
        fixedText += "0.";
        fixedText.append(static_cast<std::size_t>(-x - 1), '0');
        fixedText += digits;
    }
    return CopyOut(fixedText.data(), static_cast<int>(fixedText.size()), Buffer);
}

ReadStatus CReadDecimal(const char* First, const char* Last, double& Value) {
    // The form std::from_chars reads in full: [-] digits [. digits] [(e|E) [+|-] digits], a digit in the
    // mantissa at least. Anything else (a second sign, blanks, hexadecimal, inf, nan) is not a number.
    const char* p = First;
    if (p < Last && *p == '-')
        ++p;
    bool digit = false;
    bool nonzero = false;
    for (; p < Last && *p >= '0' && *p <= '9'; ++p) {
        digit = true;
        nonzero = nonzero || *p != '0';
    }
    if (p < Last && *p == '.') {
        for (++p; p < Last && *p >= '0' && *p <= '9'; ++p) {
            digit = true;
            nonzero = nonzero || *p != '0';
        }
    }
    if (!digit)
        return ReadStatus::NotANumber;
    if (p < Last && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < Last && (*p == '+' || *p == '-'))
            ++p;
        const char* exponentDigits = p;
        while (p < Last && *p >= '0' && *p <= '9')
            ++p;
        if (p == exponentDigits)
            return ReadStatus::NotANumber;
    }
    if (p != Last)
        return ReadStatus::NotANumber;
#if defined(__EMSCRIPTEN__)
    // The form checked above is also JavaScript's.
    const double read = TalmeoJsNumber(First, static_cast<int>(Last - First));
#else
    const std::string text(First, Last); // strtod wants the text to end
    const double read = std::strtod(text.c_str(), nullptr);
#endif
    if (std::isinf(read) || (read == 0 && nonzero))
        return ReadStatus::OutOfRange;
    Value = read;
    return ReadStatus::Read;
}

#if TALMEO_HAS_FLOAT_CHARCONV

std::size_t StdWriteGeneral15(double Value, char* Buffer) {
    Scratch s;
    const auto r = std::to_chars(s.data(), s.data() + s.size(), Value, std::chars_format::general, 15);
    return CopyOut(s.data(), static_cast<int>(r.ptr - s.data()), Buffer);
}

std::size_t StdWriteShortestScientific(double Value, char* Buffer) {
    Scratch s;
    const auto r = std::to_chars(s.data(), s.data() + s.size(), Value, std::chars_format::scientific);
    return CopyOut(s.data(), static_cast<int>(r.ptr - s.data()), Buffer);
}

std::size_t StdWriteShortest(double Value, char* Buffer) {
    Scratch s;
    const auto r = std::to_chars(s.data(), s.data() + s.size(), Value);
    return CopyOut(s.data(), static_cast<int>(r.ptr - s.data()), Buffer);
}

ReadStatus StdReadDecimal(const char* First, const char* Last, double& Value) {
    double read = 0;
    const auto r = std::from_chars(First, Last, read, std::chars_format::general);
    if (r.ptr != Last)
        return ReadStatus::NotANumber;
    if (r.ec == std::errc::result_out_of_range)
        return ReadStatus::OutOfRange;
    if (r.ec != std::errc() || !std::isfinite(read))
        return ReadStatus::NotANumber;
    Value = read;
    return ReadStatus::Read;
}

#endif

} // namespace talmeo::chars
