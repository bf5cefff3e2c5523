// The number text takes a quick route through the shortest round-trip digits of a double; the text is
// defined by the exact conversion ("%.15G" with a decimal comma). These tests compare the two over
// values chosen to hit every branch of the quick route (halfway points at the 15th digit, carries into
// a new power of ten, both exponent-form edges, subnormals) and over random doubles. Set TALMEO_SOAK to
// a number of millions for a long run (TALMEO_SOAK=50 compares 50 million random values of each kind).
#include <talmeo/trig/NumberText.h>

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace talmeo {
namespace {

std::string ExactText(double Value) {
    if (std::isnan(Value))
        return "NaN";
    if (std::isinf(Value))
        return Value < 0 ? "-Inf" : "Inf";
    if (Value == 0.0)
        return "0";
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, Value, std::chars_format::general, 15).ptr;
    std::string text(buffer, end);
    for (char& ch : text) {
        if (ch == '.')
            ch = ',';
        else if (ch == 'e')
            ch = 'E';
    }
    return text;
}

std::string PlainShortest(double Value) {
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, Value).ptr);
}

// Compares every quick-route function with its definition; returns the number of mismatches (the first
// few are reported).
int Compare(double Value, int& Reported) {
    int failures = 0;
    auto report = [&](const std::string& What, const std::string& Got, const std::string& Want) {
        ++failures;
        if (++Reported <= 10)
            ADD_FAILURE() << What << " of " << PlainShortest(Value) << " (bits "
                          << std::bit_cast<std::uint64_t>(Value) << "): got " << Got << ", want " << Want;
    };
    const std::string want = ExactText(Value);
    const std::string text = NumberText(Value);
    if (text != want)
        report("NumberText", text, want);
    char textBuffer[NumberTextCapacity];
    char roundTripBuffer[NumberTextCapacity];
    const std::size_t length = WriteNumberText(Value, textBuffer);
    if (std::string(textBuffer, length) != want)
        report("WriteNumberText", std::string(textBuffer, length), want);
    const NumberTextLengths both = WriteNumberTextAndRoundTrip(Value, textBuffer, roundTripBuffer);
    if (std::string(textBuffer, both.Text) != want)
        report("WriteNumberTextAndRoundTrip text", std::string(textBuffer, both.Text), want);
    const std::string shortest = PlainShortest(Value);
    if (std::string(roundTripBuffer, both.RoundTrip) != shortest)
        report("WriteNumberTextAndRoundTrip round trip", std::string(roundTripBuffer, both.RoundTrip),
               shortest);
    const bool whole = std::isfinite(Value) && shortest.find_first_of(".e") == std::string::npos;
    if (both.RoundTripIsWhole != whole)
        report("WriteNumberTextAndRoundTrip whole", both.RoundTripIsWhole ? "whole" : "not whole",
               whole ? "whole" : "not whole");
    const double rounded = NumberTextRounded(Value);
    const double wantRounded = NumberTextValue(want);
    if (std::bit_cast<std::uint64_t>(rounded) != std::bit_cast<std::uint64_t>(wantRounded))
        report("NumberTextRounded", PlainShortest(rounded), PlainShortest(wantRounded));
    // Equal texts exactly when the texts are equal: against the neighbours, the text's own value and
    // values a few units of the 15th digit away.
    if (std::isfinite(Value)) {
        for (const double Other : {std::nextafter(Value, 0.0), std::nextafter(Value, HUGE_VAL), wantRounded,
                                   Value * (1 + 3e-15), Value * (1 - 6e-15), Value * (1 + 1.5e-14)}) {
            const bool sameText = ExactText(Other) == want;
            if (EqualAt15Digits(Value, Other) != sameText)
                report("EqualAt15Digits", PlainShortest(Other), sameText ? "equal" : "different");
        }
    }
    return failures;
}

double Decimal(const std::string& Text) {
    double value = 0;
    std::from_chars(Text.data(), Text.data() + Text.size(), value);
    return value;
}

// Values at and beside the edges of the quick route.
std::vector<double> EdgeValues() {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0,
                                  -1.0,
                                  0.1,
                                  0.0001,
                                  0.00001,
                                  0.000099999999999999995,
                                  999999999999999.0,
                                  999999999999999.4,
                                  999999999999999.5,
                                  999999999999999.9,
                                  1e15,
                                  1e16,
                                  1e21,
                                  1e22,
                                  1e23,
                                  123456789012345680000.0,
                                  9007199254740993.0,
                                  std::numeric_limits<double>::max(),
                                  -std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::min() / 3,
                                  1e-310,
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN(),
                                  0.1 + 0.2,
                                  1.0 / 3.0,
                                  2.0 / 3.0};
    // Exact 15th-digit halfway points and their neighbours: integers below 2^53 ending in 5, and
    // decimal ones in every magnitude.
    for (const char* mantissa : {"1.000000000000005", "1.234567890123455", "9.999999999999995",
                                 "4.999999999999995", "1.000000000000015", "2.500000000000005"}) {
        for (int exponent = -320; exponent <= 308; exponent += 1) {
            const double v = Decimal(std::string(mantissa) + "e" + std::to_string(exponent));
            for (double w : {v, std::nextafter(v, 0.0), std::nextafter(v, 1e300), -v})
                values.push_back(w);
        }
    }
    for (double v = 1234567890123455.0; v < 1234567890123555.0; v += 1.0)
        values.push_back(v);
    // Powers of ten and their neighbours (exponent-form edges at 1E-05 and 1E+15).
    for (int exponent = -323; exponent <= 308; ++exponent) {
        const double v = Decimal("1e" + std::to_string(exponent));
        for (double w : {v, std::nextafter(v, 0.0), std::nextafter(v, 1e308), v * 9.999999999999995})
            values.push_back(w);
    }
    return values;
}

long SoakMillions() {
    const char* soak = std::getenv("TALMEO_SOAK");
    return soak != nullptr ? std::strtol(soak, nullptr, 10) : 0;
}

TEST(NumberTextDigits, EdgeValuesMatchTheExactConversion) {
    int reported = 0;
    int failures = 0;
    for (double v : EdgeValues())
        failures += Compare(v, reported);
    EXPECT_EQ(failures, 0);
}

// Random bit patterns (every magnitude, subnormals, both signs), random values of the sizes triangles
// have, random short decimals (lengths and angles as typed, whose digits stop early), and random
// mantissas around the limits of the exact integer scaling.
TEST(NumberTextDigits, RandomValuesMatchTheExactConversion) {
    const long millions = SoakMillions();
    const long count = millions > 0 ? millions * 1000000 : 100000;
    std::mt19937_64 random(20261213);
    std::uniform_real_distribution<double> everyday(-6, 6);
    std::uniform_int_distribution<int> places(0, 12);
    std::uniform_int_distribution<std::int64_t> whole(1, 999999999999);
    int reported = 0;
    long failures = 0;
    for (long i = 0; i < count && reported < 10; ++i) {
        failures += Compare(std::bit_cast<double>(random()), reported);
        failures += Compare(std::pow(10.0, everyday(random)) * (1 + everyday(random) / 7), reported);
        failures += Compare(static_cast<double>(whole(random)) / std::pow(10.0, places(random)), reported);
        // Every mantissa, exponents from 2^-11 to 2^53: the magnitudes that take exact integer scaling.
        const std::uint64_t exponent = 1012 + random() % 64;
        failures += Compare(std::bit_cast<double>((exponent << 52) | (random() >> 12)), reported);
    }
    EXPECT_EQ(failures, 0);
}

} // namespace
} // namespace talmeo
