// The C library's route of the decimal conversions (the browser build's) against the standard library's:
// the same texts for a table of awkward values and for random ones, and the same readings.
#include "trig/CharsConversion.h"
#include "trig/NumberText.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#if TALMEO_HAS_FLOAT_CHARCONV

namespace talmeo {
namespace {

using TextBuffer = std::array<char, chars::WriteCapacity>;

// Reinterprets a 64-bit pattern as a double through memcpy. The patterns can yield NaN or
// infinity, and callers filter those out.
double FromBits(std::uint64_t Bits) {
    double value = 0;
    std::memcpy(&value, &Bits, sizeof value);
    return value;
}

// Runs one writer into a chars::WriteCapacity buffer and keeps only the length it returned, so two
// routes compare as plain strings.
std::string Written(std::size_t (*Write)(double, char*), double Value) {
    TextBuffer text;
    return std::string(text.data(), Write(Value, text.data()));
}

// Values where digits are decided at the edge: powers of two (a lopsided interval), ties, carries into
// the next power of ten, the ends of the double range, the magnitudes a triangle has.
std::vector<double> AwkwardValues() {
    std::vector<double> values = {1.0,
                                  0.1,
                                  0.2,
                                  0.3,
                                  1.0 / 3.0,
                                  2.0 / 3.0,
                                  12.5,
                                  100.0,
                                  4330.127018922193,
                                  66.66666666666667,
                                  1.5707963267948966,
                                  3.14159265358979,
                                  999999999999999.9,
                                  999999999999999.4,
                                  1e15,
                                  1e16,
                                  1e17,
                                  1e21,
                                  1e22,
                                  1e23,
                                  123456789012345678.0,
                                  1.2345678901234568e20,
                                  9007199254740992.0,
                                  9007199254740993.0,
                                  4503599627370495.5,
                                  0.001,
                                  0.0001,
                                  1e-5,
                                  9.999999999999999e-5,
                                  5e-324,
                                  2.2250738585072014e-308,
                                  2.2250738585072009e-308,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  1.7e-300,
                                  1e308,
                                  9.5,
                                  0.5,
                                  2.5e-16,
                                  0.30000000000000004,
                                  8.41e21,
                                  5.0e-10,
                                  1.0000000000000002,
                                  0.9999999999999999,
                                  359.9999999999999,
                                  90.00000000000009};
    // Every seventh power of two, with exponents -1074, -1067, ... up to 1019, which gives 300
    // values spanning the subnormal and normal ranges.
    for (int e = -1074; e <= 1023; e += 7)
        values.push_back(std::ldexp(1.0, e)); // powers of two
    // Every power of ten from 1e-320 (subnormal) to 1e308, 629 values as std::pow gives them.
    for (int e = -320; e <= 308; ++e)
        values.push_back(std::pow(10.0, e));
    // The size is fixed before the loop, so only the base values are expanded. Each one gains its
    // negation and its neighbours toward zero and toward +infinity.
    const std::size_t count = values.size();
    for (std::size_t i = 0; i < count; ++i) {
        values.push_back(-values[i]);
        values.push_back(std::nextafter(values[i], 0.0));
        values.push_back(std::nextafter(values[i], std::numeric_limits<double>::infinity()));
    }
    // The neighbour above the largest double is infinity. It is dropped here, and infinities get
    // their own check in WriteTheSameTexts.
    std::erase_if(values, [](double v) { return !std::isfinite(v); });
    return values;
}

// Random doubles: any bit pattern (finite), and values spread over the magnitudes of triangles.
std::vector<double> RandomValues(std::size_t Count) {
    // A fixed seed gives the same values on every run, so a failure can be reproduced.
    std::mt19937_64 random(20260613);
    std::uniform_real_distribution<double> exponent(-12, 12);
    std::vector<double> values;
    // Each pass adds one magnitude between 10^-12 and 10^12 and, when the pattern is finite, one
    // arbitrary double. With Count-1 values already present, a pass can therefore end at Count+1.
    while (values.size() < Count) {
        const double any = FromBits(random());
        if (std::isfinite(any))
            values.push_back(any);
        values.push_back(std::pow(10.0, exponent(random)));
    }
    return values;
}

class CharsRoutes : public ::testing::Test {
protected:
    // The C library's formatting and reading follow the process locale's decimal point, so each
    // test first sets the "C" locale.
    void SetUp() override { std::setlocale(LC_ALL, "C"); }
};

// Combines the awkward table with 20000 random values. ASSERT stops at the first mismatch, so one
// difference cannot flood the log.
TEST_F(CharsRoutes, WriteTheSameTexts) {
    std::vector<double> values = AwkwardValues();
    const std::vector<double> random = RandomValues(20000);
    values.insert(values.end(), random.begin(), random.end());
    for (const double v : values) {
        ASSERT_EQ(Written(chars::CWriteGeneral15, v), Written(chars::StdWriteGeneral15, v)) << v;
        ASSERT_EQ(Written(chars::CWriteShortest, v), Written(chars::StdWriteShortest, v)) << v;
        // The shortest scientific forms are compared only for values other than zero.
        if (v != 0) {
            ASSERT_EQ(Written(chars::CWriteShortestScientific, v),
                      Written(chars::StdWriteShortestScientific, v))
                << v;
        }
    }
    // Signed zeros and both infinities go through the shortest writer only, so that -0 and inf are
    // written alike by both routes.
    for (const double v :
         {0.0, -0.0, std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
        EXPECT_EQ(Written(chars::CWriteShortest, v), Written(chars::StdWriteShortest, v)) << v;
}

struct ReadOutcome {
    chars::ReadStatus Status;
    double Value;
};

ReadOutcome Read(chars::ReadStatus (*Reader)(const char*, const char*, double&), std::string_view Text) {
    // The value starts at a known number, so the outcome never depends on uninitialised memory.
    double value = -7.25;
    const chars::ReadStatus status = Reader(Text.data(), Text.data() + Text.size(), value);
    return {status, value};
}

// Both routes must give the same status. When both read the text, they must also give the same
// bits, and memcmp tells 0 from -0, which == would not.
void ExpectSameReading(std::string_view Text) {
    const ReadOutcome c = Read(chars::CReadDecimal, Text);
    const ReadOutcome s = Read(chars::StdReadDecimal, Text);
    EXPECT_EQ(c.Status, s.Status) << "'" << Text << "'";
    if (c.Status == chars::ReadStatus::Read && s.Status == chars::ReadStatus::Read) {
        EXPECT_EQ(std::memcmp(&c.Value, &s.Value, sizeof c.Value), 0) << "'" << Text << "'";
    }
}

// Fixed texts cover bare separators, signs, exponents with and without digits, spaces, hex, inf
// and nan spellings, the subnormal and overflow edges, huge exponents, long mantissas and
// malformed forms.
TEST_F(CharsRoutes, ReadTheSameTexts) {
    for (const char* text : {"0",
                             "-0",
                             "1",
                             "1.",
                             ".5",
                             "-.5",
                             "12.5",
                             "1e5",
                             "1E+5",
                             "1e-5",
                             ".5e1",
                             "1e",
                             "1e+",
                             "e5",
                             ".",
                             "-",
                             "",
                             "--3",
                             "+3",
                             " 1",
                             "1 ",
                             "0x10",
                             "inf",
                             "-inf",
                             "infinity",
                             "nan",
                             "nan(1)",
                             "1e-400",
                             "1e-310",
                             "4.9e-324",
                             "2.4e-324",
                             "2.5e-324",
                             "2.4703282292062328e-324",
                             "3e-324",
                             "1e309",
                             "1.7976931348623158e308",
                             "1.7976931348623159e308",
                             "0e999999",
                             "1e-9999999999999",
                             "123456789012345678901234567890e-350",
                             "0.000000000000000000000000000001e-300",
                             "9007199254740993",
                             "1.00000000000000011102230246251565404236316680908203125",
                             "1.5707963267948966192313216916398",
                             "100.",
                             "1..2",
                             "1.2.3",
                             "1e5.5",
                             "12a"})
        ExpectSameReading(text);
    // Every double's shortest and 15-digit texts, and texts of random digits.
    std::mt19937_64 random(7);
    // The texts both writers produce must read back alike through both readers.
    for (const double v : RandomValues(20000)) {
        ExpectSameReading(Written(chars::StdWriteShortest, v));
        ExpectSameReading(Written(chars::StdWriteGeneral15, v));
    }
    // Random mantissas of 1 to 30 digits with exponents from -340 to 320 reach subnormals,
    // underflow to zero and overflow.
    std::uniform_int_distribution<int> length(1, 30);
    std::uniform_int_distribution<int> exponent(-340, 320);
    for (int i = 0; i < 5000; ++i) {
        std::string digits;
        const int n = length(random);
        for (int k = 0; k < n; ++k)
            digits += static_cast<char>('0' + random() % 10);
        // The position lies in 0..n-1, so the point can go before any digit but never after the
        // last. With n = 1 the text is always ".d".
        digits.insert(random() % digits.size(), ".");
        ExpectSameReading(digits + "e" + std::to_string(exponent(random)));
    }
}

} // namespace
} // namespace talmeo

#endif
