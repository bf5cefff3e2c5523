// The accurate computation of every case (see AccurateSolve.h). Each family reduces to one of three
// cores, each free of the cancellation that ruins needle-like triangles:
//  - three sides, through their excesses s - a, s - b, s - c formed without cancellation: the inradius
//    r = sqrt((s - a)(s - b)(s - c) / s), each angle 2 atan2(r, s - a), the area r s;
//  - two sides and the angle between them: the third side from the half angle, sqrt((u - v)^2 +
//    4 u v sin^2(W/2)), the two other angles by the law of tangents (and the smaller one by its own
//    tangent when their half difference nearly equals their half sum);
//  - a side with its opposite angle and the two other angles: the law of sines.
// The families with area or perimeter solve their equations for the sides in a form without
// cancellation (products of sums and differences of given values) and finish with one of the cores.
#include <talmeo/solver/AccurateSolve.h>

#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace talmeo {

namespace {

// Value times 2^Power, as std::ldexp gives it. Where the product is a normal number it is exact, and so
// equal to the library's; that is nearly always, and the multiplication is much cheaper than the call.
double ScaleByPowerOfTwo(double Value, int Power) {
    if (Power == 0 || Value == 0)
        return Value;
    if (Power >= std::numeric_limits<double>::min_exponent - 1 &&
        Power < std::numeric_limits<double>::max_exponent) {
        const std::uint64_t Bits = static_cast<std::uint64_t>(Power + 1023) << 52;
        double Factor = 0;
        std::memcpy(&Factor, &Bits, sizeof Factor);
        const double Product = Value * Factor;
        const double Magnitude = std::fabs(Product);
        if (Magnitude >= std::numeric_limits<double>::min() &&
            Magnitude <= std::numeric_limits<double>::max())
            return Product;
    }
    return std::ldexp(Value, Power);
}
long double ScaleByPowerOfTwo(long double Value, int Power) {
    return Power == 0 ? Value : std::ldexp(Value, Power);
}

// The computation twice: in double, which is enough for almost every shape and fast everywhere, and in
// long double, for the shapes where double is not (a triangle refused, an angle or a supplement below
// ExtendedBelow, lengths far from 1). In WebAssembly long double is computed in software, so the quick
// route spares the page most of that cost.
namespace quick {
using Real = double;
#include "AccurateSolveCore.inc"
} // namespace quick

namespace extended {
using Real = long double;
#include "AccurateSolveCore.inc"
} // namespace extended

constexpr double ExtendedBelow = 1e-3; // radians

} // namespace

AccurateSolution SolveAccurately(CaseFamily Family, const CaseAngles& K, const std::array<double, 9>& Given) {
    const AccurateSolution Quick = quick::Solver(Family, K, Given).Solve();
    if (Quick.Count > 0 && !Quick.ExtremeScale && Quick.SmallestAngle >= ExtendedBelow &&
        Quick.LargestSupplement >= ExtendedBelow)
        return Quick;
    return extended::Solver(Family, K, Given).Solve();
}

} // namespace talmeo
