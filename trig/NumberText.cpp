#include <talmeo/trig/NumberText.h>

#include <talmeo/trig/CharsConversion.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <system_error>

namespace talmeo {

namespace {

using TextBuffer = std::array<char, NumberTextCapacity>;

// <bit>'s countr_zero and bit_width, which the standard library of the browser build lacks.
int TrailingZeroBits(std::uint64_t Nonzero) {
    return __builtin_ctzll(Nonzero);
}
int BitWidth(std::uint64_t Number) {
    return Number == 0 ? 0 : 64 - __builtin_clzll(Number);
}

// The exact conversion: general format with 15 digits ("%.15G": the exponent form is chosen after
// rounding), decimal comma, capital E. Every text is defined by it; the digit route below only
// avoids it where it provably gives the same text.
std::size_t ExactNumberText(double Value, char* Buffer) {
    const std::size_t length = chars::WriteGeneral15(Value, Buffer);
    for (std::size_t i = 0; i < length; ++i) {
        if (Buffer[i] == '.')
            Buffer[i] = ',';
        else if (Buffer[i] == 'e')
            Buffer[i] = 'E';
    }
    return length;
}

// The shortest decimal digits that read back as a double: Digit[0..Count), first and last nonzero,
// the first standing for 10^Exponent.
// The writers copy fixed blocks of 16 or 24 digits (cheaper than copying a count of them): the array
// has room for them past any digit they use.
struct DecimalDigits {
    std::array<char, 32> Digit{};
    int Count = 0;
    int Exponent = 0;
};

// Magnitude must be finite and positive. Taken from std::to_chars's shortest scientific form "d.ddde+XX".
void ShortestDigits(double Magnitude, DecimalDigits& Out) {
    std::array<char, 32> buffer;
    const char* end = buffer.data() + chars::WriteShortestScientific(Magnitude, buffer.data());
    const char* p = buffer.data();
    int count = 0;
    Out.Digit[static_cast<std::size_t>(count++)] = *p++;
    if (*p == '.') {
        for (++p; *p != 'e'; ++p)
            Out.Digit[static_cast<std::size_t>(count++)] = *p;
    }
    ++p; // 'e'
    const bool negative = *p == '-';
    int exponent = 0;
    for (++p; p < end; ++p)
        exponent = exponent * 10 + (*p - '0');
    Out.Count = count;
    Out.Exponent = negative ? -exponent : exponent;
}

// Rounds shortest digits to 15 significant digits, as the exact conversion rounds the double itself.
// For a normal double the two roundings agree: with 15 digits or fewer the digits are the nearest
// 15-digit number; with 17, no 16-digit number (so no halfway point) lies between the double and its
// digits; with 16, the closest 16-digit number to the double is its digits, so a halfway point can
// only be the digits themselves, ending in 5, and then only the exact value decides: false.
bool RoundTo15Digits(DecimalDigits& D) {
    if (D.Count <= 15)
        return true;
    if (D.Count == 16 && D.Digit[15] == '5')
        return false;
    const bool up = D.Digit[15] >= '5';
    D.Count = 15;
    if (up) {
        int i = 14;
        while (i >= 0 && D.Digit[static_cast<std::size_t>(i)] == '9')
            --i;
        if (i < 0) { // 999...9 becomes 1 of the next power of ten
            D.Digit[0] = '1';
            D.Count = 1;
            ++D.Exponent;
            return true;
        }
        ++D.Digit[static_cast<std::size_t>(i)];
        D.Count = i + 1;
    }
    while (D.Count > 1 && D.Digit[static_cast<std::size_t>(D.Count - 1)] == '0')
        --D.Count;
    return true;
}

char* CopyDigits(const DecimalDigits& D, int From, int To, char* Out) {
    for (int i = From; i < To; ++i)
        *Out++ = D.Digit[static_cast<std::size_t>(i)];
    return Out;
}

char* WriteExponent(int Exponent, char* Out) {
    *Out++ = Exponent < 0 ? '-' : '+';
    const int magnitude = Exponent < 0 ? -Exponent : Exponent;
    if (magnitude >= 100)
        *Out++ = static_cast<char>('0' + magnitude / 100);
    *Out++ = static_cast<char>('0' + magnitude / 10 % 10);
    *Out++ = static_cast<char>('0' + magnitude % 10);
    return Out;
}

// Blocks of digits copied whole: the buffers written have room past any text (NumberTextCapacity), and
// what lands past a text's end is not part of it.
inline void Copy16(char* To, const char* From) {
    std::memcpy(To, From, 16);
}
inline void Copy24(char* To, const char* From) {
    std::memcpy(To, From, 24);
}

// Digits D (Count of them, the first standing for 10^Exponent) in positional form with Separator, for
// 0 <= Exponent <= 14: at most 17 digits, so the blocks stay inside D.Digit and past the text by at most
// 16 characters.
char* WritePositional(const DecimalDigits& D, char Separator, char* p) {
    const int n = D.Count;
    const int x = D.Exponent;
    Copy16(p, D.Digit.data());
    if (n <= x + 1) {
        std::memset(p + n, '0', 16); // the whole part ends in zeros
        return p + x + 1;
    }
    Copy16(p + x + 2, D.Digit.data() + x + 1);
    p[x + 1] = Separator;
    return p + n + 1;
}

// Digits D with Exponent < 0 as "0" Separator, -Exponent - 1 zeros (at most 4 here), the digits.
char* WriteBelowOne(const DecimalDigits& D, char Separator, char* p) {
    const int zeros = -D.Exponent - 1;
    *p++ = '0';
    *p++ = Separator;
    std::memset(p, '0', 8);
    Copy24(p + zeros, D.Digit.data());
    return p + zeros + D.Count;
}

// The first digit, Separator and the others (none: the first alone), then Mark and the exponent.
char* WriteScientific(const DecimalDigits& D, char Separator, char Mark, char* p) {
    *p = D.Digit[0];
    if (D.Count > 1) {
        p[1] = Separator;
        Copy16(p + 2, D.Digit.data() + 1);
        p += D.Count + 1;
    } else {
        ++p;
    }
    *p++ = Mark;
    return WriteExponent(D.Exponent, p);
}

// The number text of rounded digits (at most 15), in the form "%.15G" gives them.
std::size_t WriteDigitsAsNumberText(bool Negative, const DecimalDigits& D, char* Buffer) {
    char* p = Buffer;
    if (Negative)
        *p++ = '-';
    const int x = D.Exponent;
    if (x < -4 || x >= 15)
        p = WriteScientific(D, ',', 'E', p);
    else if (x >= 0)
        p = WritePositional(D, ',', p);
    else
        p = WriteBelowOne(D, ',', p);
    return static_cast<std::size_t>(p - Buffer);
}

// std::to_chars's plain shortest form of the unrounded digits: fixed ("%f" style) or scientific
// ("%e" style, two exponent digits at least), whichever is shorter, fixed on a tie. False where the
// fixed form of a large number might not be the digits followed by zeros (left to std::to_chars).
bool WriteDigitsAsRoundTrip(bool Negative, const DecimalDigits& D, char* Buffer, NumberTextLengths& Lengths) {
    const int n = D.Count;
    const int x = D.Exponent;
    const int magnitude = x < 0 ? -x : x;
    const int scientific = n + (n > 1 ? 1 : 0) + 2 + (magnitude >= 100 ? 3 : 2);
    const int fixed = x >= 0 ? (n <= x + 1 ? x + 1 : n + 1) : 1 - x + n;
    char* p = Buffer;
    if (Negative)
        *p++ = '-';
    if (fixed <= scientific) {
        if (x >= 15)
            return false;
        p = x >= 0 ? WritePositional(D, '.', p) : WriteBelowOne(D, '.', p);
        Lengths.RoundTripIsWhole = x >= 0 && n <= x + 1;
    } else {
        p = WriteScientific(D, '.', 'e', p);
        Lengths.RoundTripIsWhole = false;
    }
    Lengths.RoundTrip = static_cast<std::size_t>(p - Buffer);
    return true;
}

// The round-trip form written by std::to_chars itself.
void WriteRoundTripByLibrary(double Value, char* Buffer, NumberTextLengths& Lengths) {
    const std::string_view Form(Buffer, chars::WriteShortest(Value, Buffer));
    Lengths.RoundTrip = Form.size();
    Lengths.RoundTripIsWhole = std::isfinite(Value) && Form.find_first_of(".e") == std::string_view::npos;
}

// ---- Exact scaling, for the magnitudes that triangles have ----------------------------------------
// A double x in [1E-3, 2^53) is m / 2^k with m < 2^53 (hidden bit included) and 0 <= k <= 62. Scaled by
// 10^P so that x 10^P lies in [10^17, 10^18), m 10^P (times 4, for the half-way bounds) stays below
// 2^128: the 18 leading digits of x, of the bounds of the interval of reals that read back as x, and
// whether anything follows them, come out exact from one multiplication and a shift. Eighteen digits
// are one more than any double needs, so the shortest form always drops at least one of them.
__extension__ typedef unsigned __int128 Uint128;

constexpr double ExactLow = 1e-3;
constexpr double ExactHigh = 9007199254740992.0; // 2^53

constexpr std::array<Uint128, 23> PowersOfTen = [] {
    std::array<Uint128, 23> powers{};
    Uint128 power = 1;
    for (auto& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

struct ExactScaled {
    std::uint64_t Vr = 0; // floor(x 10^P), 18 digits
    std::uint64_t Vp = 0; // floor of the upper bound (x + half an ulp) times 10^P
    std::uint64_t Vm = 0; // floor of the lower bound times 10^P
    bool VrExact = false; // x 10^P is a whole number
    bool VpExact = false;
    bool VmExact = false;
    bool EvenMantissa = false; // the bounds themselves read back as x (ties go to even)
    int P = 0;
};

// 10^k for k = -3..16, each at or above the exact power (the literals of the negative powers round up):
// a value at or above an entry has that decimal exponent at least.
constexpr std::array<double, 20> PowersAtOrAbove = {1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2, 1e3,
                                                    1e4,  1e5,  1e6,  1e7,  1e8,  1e9, 1e10,
                                                    1e11, 1e12, 1e13, 1e14, 1e15, 1e16};

// False when Magnitude lies outside [1E-3, 2^53).
bool ScaleExactly(double Magnitude, ExactScaled& S) {
    if (!(Magnitude >= ExactLow && Magnitude < ExactHigh))
        return false;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &Magnitude, sizeof bits);
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = 1075 - biased + 2; // x = 4m / 2^shift, shift >= 2
    const int binaryExponent = biased - 1023;
    // floor(binaryExponent log10 2): the decimal exponent of x, or one less; the table settles it but
    // for values a hair above a negative power of ten, which the loop below catches.
    int decimalGuess = (binaryExponent * 78913) >> 18; // -4 .. 15
    if (Magnitude >= PowersAtOrAbove[static_cast<std::size_t>(decimalGuess + 4)])
        ++decimalGuess;
    const bool lowerIsCloser = m == (std::uint64_t{1} << 52) && biased > 1; // the ulp below is half
    for (int p = 17 - decimalGuess;; --p) {
        const Uint128 power = PowersOfTen[static_cast<std::size_t>(p)];
        // One 64 by 64 bit multiplication where the power fits in 64 bits (values from 0.01 up).
        const Uint128 vr =
            p <= 19 ? Uint128{4 * m} * static_cast<std::uint64_t>(power) : Uint128{4 * m} * power;
        if ((vr >> shift) >= PowersOfTen[18])
            continue;                                              // the guess was one too small
        const Uint128 vp = vr + 2 * power;                         // (4m + 2) 10^P
        const Uint128 vm = vr - (lowerIsCloser ? 1u : 2u) * power; // (4m - 1 or 2) 10^P
        S.Vr = static_cast<std::uint64_t>(vr >> shift);
        S.Vp = static_cast<std::uint64_t>(vp >> shift);
        S.Vm = static_cast<std::uint64_t>(vm >> shift);
        // k 10^P is a multiple of 2^shift when k's and 10^P's factors two (P of them, P >= 2) make up
        // shift: 4m has two more than m, 4m + 2 one, 4m - 1 none, 4m - 2 one.
        const int twos = p;
        S.VrExact = shift <= TrailingZeroBits(m) + 2 + twos;
        S.VpExact = shift <= 1 + twos;
        S.VmExact = shift <= (lowerIsCloser ? 0 : 1) + twos;
        S.EvenMantissa = m % 2 == 0;
        S.P = p;
        return true;
    }
}

constexpr std::array<char, 200> DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

constexpr std::array<std::uint64_t, 20> Pow10 = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (auto& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// The count of decimal digits of Number (at least 1).
int DigitCount(std::uint64_t Number) {
    // floor(bits log10 2) is the count, or one less.
    const int guess = (static_cast<int>(BitWidth(Number | 1)) * 1233) >> 12;
    return std::max(1, guess + (Number >= Pow10[static_cast<std::size_t>(guess)] ? 1 : 0));
}

// Writes the Count digits of Number (below 10^Count) ending just before End, two at a time.
template <typename Unsigned> void WriteDigitsBackwards(Unsigned Number, int Count, char* End) {
    while (Count >= 2) {
        const auto pair = static_cast<std::size_t>(Number % 100) * 2;
        Number /= 100;
        End -= 2;
        End[0] = DigitPairs[pair];
        End[1] = DigitPairs[pair + 1];
        Count -= 2;
    }
    if (Count == 1)
        *--End = static_cast<char>('0' + Number);
}

// Number without its trailing decimal zeros; Zeros counts them.
std::uint64_t WithoutTrailingZeros(std::uint64_t Number, int& Zeros) {
    Zeros = 0;
    if (Number == 0 || Number % 10 != 0)
        return Number;
    Number /= 10;
    Zeros = 1;
    while (Number % 100000000 == 0) {
        Number /= 100000000;
        Zeros += 8;
    }
    if (Number % 10000 == 0) {
        Number /= 10000;
        Zeros += 4;
    }
    if (Number % 100 == 0) {
        Number /= 100;
        Zeros += 2;
    }
    if (Number % 10 == 0) {
        Number /= 10;
        Zeros += 1;
    }
    return Number;
}

// The digits of Number without its trailing zeros; the first stands for 10^(digits of Number - 1 +
// Offset).
void DigitsOf(std::uint64_t Number, int Offset, DecimalDigits& Out) {
    const int length = DigitCount(Number);
    int zeros = 0;
    Number = WithoutTrailingZeros(Number, zeros);
    const int count = length - zeros;
    char* const end = Out.Digit.data() + count;
    if (count > 8) {
        // The last eight digits with 32-bit arithmetic, the rest before them.
        WriteDigitsBackwards(static_cast<std::uint32_t>(Number % 100000000), 8, end);
        const std::uint64_t high = Number / 100000000;
        if (count - 8 <= 9)
            WriteDigitsBackwards(static_cast<std::uint32_t>(high), count - 8, end - 8);
        else
            WriteDigitsBackwards(high, count - 8, end - 8);
    } else {
        WriteDigitsBackwards(static_cast<std::uint32_t>(Number), count, end);
    }
    Out.Count = count;
    Out.Exponent = length - 1 + Offset;
}

// The shortest digits that read back as x, the closest to x of those (a tie going to the even digit),
// as std::to_chars chooses them: digits are dropped while the interval still holds a shorter number.
struct ShortestRounding {
    std::uint64_t Truncated = 0; // Vr without its last Removed digits
    int Removed = 0;             // at least 1: eighteen digits are more than any double needs
    bool Up = false;             // the shortest digits are Truncated + 1
};

ShortestRounding ShortestFromScaledParts(const ExactScaled& S) {
    std::uint64_t vr = S.Vr;
    std::uint64_t vp = S.Vp;
    std::uint64_t vm = S.Vm;
    if (S.VpExact && !S.EvenMantissa)
        --vp; // the upper bound itself does not read back as x
    bool vmTrailingZeros = S.VmExact && S.EvenMantissa;
    bool vrTrailingZeros = S.VrExact;
    int removed = 0;
    if (!vmTrailingZeros && !vrTrailingZeros) {
        // The common case: no tie to watch for, so digits may go two at a time; the last digit removed
        // decides the rounding.
        bool roundUp = false;
        while (vp / 100 > vm / 100) {
            roundUp = vr % 100 >= 50;
            vr /= 100;
            vp /= 100;
            vm /= 100;
            removed += 2;
        }
        while (vp / 10 > vm / 10) {
            roundUp = vr % 10 >= 5;
            vr /= 10;
            vp /= 10;
            vm /= 10;
            ++removed;
        }
        return {vr, removed, vr == vm || roundUp};
    }
    unsigned lastRemoved = 0;
    while (vp / 10 > vm / 10) {
        vmTrailingZeros = vmTrailingZeros && vm % 10 == 0;
        vrTrailingZeros = vrTrailingZeros && lastRemoved == 0;
        lastRemoved = static_cast<unsigned>(vr % 10);
        vr /= 10;
        vp /= 10;
        vm /= 10;
        ++removed;
    }
    if (vmTrailingZeros) {
        while (vm % 10 == 0) {
            vrTrailingZeros = vrTrailingZeros && lastRemoved == 0;
            lastRemoved = static_cast<unsigned>(vr % 10);
            vr /= 10;
            vp /= 10;
            vm /= 10;
            ++removed;
        }
    }
    if (vrTrailingZeros && lastRemoved == 5 && vr % 2 == 0)
        lastRemoved = 4; // exactly half way: to even
    return {vr, removed, (vr == vm && (!S.EvenMantissa || !vmTrailingZeros)) || lastRemoved >= 5};
}

// The 18 digits of Vr (10^17 <= Vr < 10^18), two halves of nine in 32-bit arithmetic.
void EighteenDigits(std::uint64_t Vr, char* Out) {
    WriteDigitsBackwards(static_cast<std::uint32_t>(Vr / 1000000000), 9, Out + 9);
    WriteDigitsBackwards(static_cast<std::uint32_t>(Vr % 1000000000), 9, Out + 18);
}

// The first Count digits of All, the last one raised by one when Up (false if that would carry, which
// the caller settles), without trailing zeros; the first stands for 10^Exponent.
bool LeadingDigits(const DecimalDigits& All, int Count, bool Up, int Exponent, DecimalDigits& Out) {
    // Up is as likely as not: added, not branched on.
    const auto last = static_cast<std::size_t>(Count - 1);
    if (Up & (All.Digit[last] == '9'))
        return false;
    Out.Digit = All.Digit;
    Out.Digit[last] = static_cast<char>(Out.Digit[last] + (Up ? 1 : 0));
    while (Count > 1 && Out.Digit[static_cast<std::size_t>(Count - 1)] == '0')
        --Count;
    Out.Count = Count;
    Out.Exponent = Exponent;
    return true;
}

// The number text's 15 digits as a whole number, rounded from the exact 18 and what follows them; false
// on an exact tie, which the exact conversion settles.
bool TextFromScaled(const ExactScaled& S, std::uint64_t& Text15) {
    std::uint64_t q = S.Vr / 1000;
    const unsigned rest = static_cast<unsigned>(S.Vr % 1000);
    if (rest == 500 && S.VrExact)
        return false;
    if (rest >= 500)
        ++q;
    Text15 = q;
    return true;
}

// The 15 digits of the number text (see TextFromScaled).
bool TextDigitsFromScaled(const ExactScaled& S, DecimalDigits& Out) {
    std::uint64_t q = 0;
    if (!TextFromScaled(S, q))
        return false;
    DigitsOf(q, 3 - S.P, Out); // q has 15 digits (16 when it rounded up to a power of ten)
    return true;
}

// Normal doubles take the digit route; zero, subnormals (whose shortest digits can be far fewer than
// the 15 their exact value shows), infinities and NaN do not.
bool TakesDigitRoute(double Value) {
    const double magnitude = std::fabs(Value);
    return magnitude >= std::numeric_limits<double>::min() && magnitude <= std::numeric_limits<double>::max();
}

// Writes the number text into Buffer without allocating; returns its length.
std::size_t FormatNumberText(double Value, char* Buffer) {
    auto put = [Buffer](std::string_view Text) {
        Text.copy(Buffer, Text.size());
        return Text.size();
    };
    if (std::isnan(Value))
        return put("NaN");
    if (std::isinf(Value))
        return put(Value < 0 ? "-Inf" : "Inf");
    if (Value == 0.0)
        return put("0"); // also -0
    if (TakesDigitRoute(Value)) {
        DecimalDigits digits;
        ExactScaled scaled;
        if (ScaleExactly(std::fabs(Value), scaled)) {
            if (TextDigitsFromScaled(scaled, digits))
                return WriteDigitsAsNumberText(Value < 0, digits, Buffer);
            return ExactNumberText(Value, Buffer);
        }
        ShortestDigits(std::fabs(Value), digits);
        if (RoundTo15Digits(digits))
            return WriteDigitsAsNumberText(Value < 0, digits, Buffer);
    }
    return ExactNumberText(Value, Buffer);
}

} // namespace

std::string NumberText(double Value) {
    TextBuffer buffer;
    return std::string(buffer.data(), FormatNumberText(Value, buffer.data()));
}

std::size_t WriteNumberText(double Value, char* Text) {
    return FormatNumberText(Value, Text);
}

NumberTextLengths WriteNumberTextAndRoundTrip(double Value, char* Text, char* RoundTrip) {
    ExactScaled scaled;
    if (ScaleExactly(std::fabs(Value), scaled)) {
        // Both texts are the leading digits of the 18 exact ones, rounded: converted once, then cut.
        const int exponent = 17 - scaled.P;
        DecimalDigits all;
        EighteenDigits(scaled.Vr, all.Digit.data());
        const ShortestRounding shortest = ShortestFromScaledParts(scaled);
        DecimalDigits digits;
        if (!LeadingDigits(all, 18 - shortest.Removed, shortest.Up, exponent, digits))
            DigitsOf(shortest.Truncated + 1, shortest.Removed - scaled.P, digits); // a carry
        NumberTextLengths lengths;
        if (!WriteDigitsAsRoundTrip(Value < 0, digits, RoundTrip, lengths))
            WriteRoundTripByLibrary(Value, RoundTrip, lengths);
        // Shortest digits of at most 15 are the number text's own: they lie closer to the value than half a
        // unit of the 15th digit, so no other 15-digit number is nearer.
        if (digits.Count <= 15) {
            lengths.Text = WriteDigitsAsNumberText(Value < 0, digits, Text);
            return lengths;
        }
        // Otherwise the first 15 of the exact digits, rounded by the three after them (an exact tie is
        // settled by the exact conversion).
        const char* rest = all.Digit.data() + 15;
        if (rest[0] == '5' && rest[1] == '0' && rest[2] == '0' && scaled.VrExact) {
            lengths.Text = ExactNumberText(Value, Text);
            return lengths;
        }
        if (!LeadingDigits(all, 15, rest[0] >= '5', exponent, digits))
            TextDigitsFromScaled(scaled, digits); // a carry
        lengths.Text = WriteDigitsAsNumberText(Value < 0, digits, Text);
        return lengths;
    }
    if (TakesDigitRoute(Value)) {
        DecimalDigits digits;
        ShortestDigits(std::fabs(Value), digits);
        NumberTextLengths lengths;
        if (!WriteDigitsAsRoundTrip(Value < 0, digits, RoundTrip, lengths))
            WriteRoundTripByLibrary(Value, RoundTrip, lengths);
        lengths.Text = RoundTo15Digits(digits) ? WriteDigitsAsNumberText(Value < 0, digits, Text)
                                               : ExactNumberText(Value, Text);
        return lengths;
    }
    NumberTextLengths lengths;
    lengths.Text = FormatNumberText(Value, Text);
    WriteRoundTripByLibrary(Value, RoundTrip, lengths);
    return lengths;
}

double NumberTextRounded(double Value) {
    ExactScaled scaled;
    if (ScaleExactly(std::fabs(Value), scaled)) {
        std::uint64_t text = 0; // the number text's value times 10^P
        if (TextFromScaled(scaled, text)) {
            text *= 1000;
            // The text reads back as Value when it lies in Value's interval (its ends only with an even
            // mantissa, as ties read to even).
            const bool belowTop =
                text < scaled.Vp || (text == scaled.Vp && (!scaled.VpExact || scaled.EvenMantissa));
            const bool aboveBottom =
                text > scaled.Vm || (text == scaled.Vm && scaled.VmExact && scaled.EvenMantissa);
            if (belowTop && aboveBottom)
                return Value;
        }
    }
    if (TakesDigitRoute(Value)) {
        DecimalDigits digits;
        ShortestDigits(std::fabs(Value), digits);
        if (digits.Count <= 15)
            return Value; // its number text is its shortest form, which reads back as Value
        if (RoundTo15Digits(digits)) {
            // The same decimal number as the number text, read by the same correctly rounded reader.
            std::array<char, 40> text;
            char* p = text.data();
            p = CopyDigits(digits, 0, digits.Count, p);
            *p++ = 'e';
            p = WriteExponent(digits.Exponent - (digits.Count - 1), p);
            double rounded = 0;
            if (chars::ReadDecimal(text.data(), p, rounded) == chars::ReadStatus::Read)
                return Value < 0 ? -rounded : rounded;
        }
    }
    return NumberTextValue(NumberText(Value));
}

bool ReadShortPlainDecimal(std::string_view Text, double& Value) {
    // The digits as a whole number and the power of ten to divide by are both exact in a double, so the
    // one correctly rounded division gives the double nearest to the decimal.
    static constexpr double PowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (Text.size() > 16)
        return false;
    std::uint64_t digits = 0;
    std::size_t count = 0;
    std::size_t separators = 0;
    std::size_t separatorAt = 0;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(Text[i])) - '0';
        if (digit <= 9) {
            digits = digits * 10 + digit;
            ++count;
        } else if (Text[i] == ',' || Text[i] == '.') {
            ++separators;
            separatorAt = i;
        } else {
            return false;
        }
    }
    if (count == 0 || count > 15 || separators > 1)
        return false;
    const std::size_t places = separators == 0 ? 0 : Text.size() - 1 - separatorAt;
    Value = static_cast<double>(digits) / PowersOfTen[places];
    return true;
}

bool ReadNumberText(std::string_view Text, double& Value) {
    if (Text.empty())
        return false;
    // A copy to put points for commas in: on the stack for the lengths people type.
    std::array<char, 64> shortCopy;
    std::string longCopy;
    std::span<char> work;
    if (Text.size() <= shortCopy.size()) {
        Text.copy(shortCopy.data(), Text.size());
        work = std::span<char>(shortCopy.data(), Text.size());
    } else {
        longCopy.assign(Text);
        work = std::span<char>(longCopy.data(), longCopy.size());
    }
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
    // The decimal reader wants a digit or a point first and knows no leading '+'.
    const char* first = work.data() + start;
    const char* last = work.data() + work.size();
    double parsed = 0.0;
    const chars::ReadStatus status = chars::ReadDecimal(first, last, parsed);
    if (status == chars::ReadStatus::NotANumber)
        return false;
    if (status == chars::ReadStatus::OutOfRange) {
        // Underflow reads as the rounded double (0 or the sign's zero); overflow is not a number. The
        // reader leaves the value untouched on range errors: the exponent's sign tells which side it is.
        const std::string_view copy(work.data(), work.size());
        const auto exponentAt = copy.find_first_of("eE");
        if (exponentAt == std::string_view::npos)
            return false;
        if (copy.find('-', exponentAt) == std::string_view::npos)
            return false; // a positive exponent that overflows
        parsed = 0.0;
    }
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
    // Where both scale exactly, the texts are equal when their 15-digit values are: compared as whole
    // numbers and powers of ten, without writing them.
    ExactScaled scaledA;
    ExactScaled scaledB;
    std::uint64_t digitsA = 0;
    std::uint64_t digitsB = 0;
    if (std::signbit(A) == std::signbit(B) && ScaleExactly(std::fabs(A), scaledA) &&
        ScaleExactly(std::fabs(B), scaledB) && TextFromScaled(scaledA, digitsA) &&
        TextFromScaled(scaledB, digitsB)) {
        constexpr std::uint64_t Rounded16 = 1000000000000000; // 10^15: rounded up to the next power of ten
        int powerA = scaledA.P;
        int powerB = scaledB.P;
        if (digitsA == Rounded16) {
            digitsA /= 10;
            --powerA;
        }
        if (digitsB == Rounded16) {
            digitsB /= 10;
            --powerB;
        }
        return digitsA == digitsB && powerA == powerB;
    }
    TextBuffer textA;
    TextBuffer textB;
    const std::size_t lengthA = FormatNumberText(A, textA.data());
    const std::size_t lengthB = FormatNumberText(B, textB.data());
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
