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

} // namespace

std::size_t CWriteGeneral15(double Value, char* Buffer) {
    Scratch s;
    return CopyOut(s.data(), std::snprintf(s.data(), s.size(), "%.15g", Value), Buffer);
}

std::size_t CWriteShortestScientific(double Value, char* Buffer) {
    TALMEO_CHECK(std::isfinite(Value) && Value != 0, "shortest digits of zero or a non-finite value");
    Scratch text;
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
    if (x >= 0 && n <= x + 1)
        return CopyOut(out.data(), std::snprintf(out.data(), out.size(), "%.0f", Value), Buffer);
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
    const std::string text(First, Last); // strtod wants the text to end
    const double read = std::strtod(text.c_str(), nullptr);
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
