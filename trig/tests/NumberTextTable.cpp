// Prints the number texts of a table of awkward doubles and of Count random ones (seeded), one per line
// as "<16 hexadecimal digits of the bits> <number text>": the desktop's texts, which the browser tests
// hold the browser build's against.
//   number_text_table [Count] [Seed]
#include "trig/NumberText.h"

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

// Copies the double's eight bytes into a 64-bit integer with memcpy, which gives the raw bit
// pattern that starts each printed line. For example, 1.0 gives 3ff0000000000000.
std::uint64_t BitsOf(double Value) {
    std::uint64_t Bits = 0;
    std::memcpy(&Bits, &Value, sizeof Bits);
    return Bits;
}

// The inverse of BitsOf. It turns a random 64-bit pattern into a double, and that double may be
// NaN, an infinity or a subnormal.
double FromBits(std::uint64_t Bits) {
    double Value = 0;
    std::memcpy(&Value, &Bits, sizeof Value);
    return Value;
}

} // namespace

// Count defaults to 2000 and Seed to 1. If Count is zero, negative or not a number (strtol then
// gives 0), only the fixed values are printed.
int main(int argc, char** argv) {
    const long Count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 2000;
    const unsigned long long Seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    std::vector<double> Values = {0.0,
                                  -0.0,
                                  1.0,
                                  0.1,
                                  1.0 / 3.0,
                                  2.0 / 3.0,
                                  12.5,
                                  0.001,
                                  0.0001,
                                  1e-5,
                                  999999999999999.0,
                                  999999999999999.9,
                                  1e15,
                                  1e16,
                                  1e21,
                                  1e22,
                                  1e23,
                                  4330.127018922193,
                                  66.66666666666667,
                                  1.5707963267948966,
                                  3.14159265358979,
                                  90.00000000000009,
                                  359.9999999999999,
                                  5e-324,
                                  2.2250738585072014e-308,
                                  std::numeric_limits<double>::max(),
                                  1.7e-300,
                                  123456789012345678.0,
                                  9007199254740993.0,
                                  0.30000000000000004};
    // Adds powers of two from the smallest subnormal, 2^-1074, in steps of 31 exponents: -1074,
    // -1043, and so on up to 2^1003.
    for (int e = -1074; e <= 1023; e += 31)
        Values.push_back(std::ldexp(1.0, e));
    // Adds powers of ten from the subnormal 1e-320 upward in steps of three, ending at 1e307.
    for (int e = -320; e <= 308; e += 3)
        Values.push_back(std::pow(10.0, e));
    // A fixed seed gives the same sequence every run. Without it, the desktop and browser lists
    // could not be compared line by line.
    std::mt19937_64 Random(Seed);
    std::uniform_real_distribution<double> Exponent(-12, 12);
    // Each pass adds two values, so 2*Count random values follow the fixed ones.
    for (long k = 0; k < Count; ++k) {
        const double Any = FromBits(Random());
        // NaN and infinite bit patterns are replaced by 1.0, so every random line holds a finite
        // value.
        Values.push_back(std::isfinite(Any) ? Any : 1.0);
        Values.push_back(std::pow(10.0, Exponent(Random)));
    }
    // PRIx64 with %016 pads each bit pattern to exactly 16 lowercase hexadecimal digits.
    for (const double Value : Values)
        std::printf("%016" PRIx64 " %s\n", BitsOf(Value), talmeo::NumberText(Value).c_str());
    return 0;
}
