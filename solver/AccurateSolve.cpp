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

namespace talmeo {

namespace {

// Lengths inside this range, and areas inside its square, meet no overflow or underflow in the
// classical routines (their largest intermediate is a fourth power of a length).
constexpr double ScaleLow = 1e-60;
constexpr double ScaleHigh = 1e60;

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

bool IsExtremeScale(const std::array<double, 9>& Given) {
    for (std::size_t id : {1u, 2u, 3u, 8u})
        if (Given[id] > 0 && !(Given[id] >= ScaleLow && Given[id] <= ScaleHigh))
            return true;
    return Given[7] > 0 && !(Given[7] >= ScaleLow * ScaleLow && Given[7] <= ScaleHigh * ScaleHigh);
}

AccurateSolution SolveAccurately(CaseFamily Family, const CaseAngles& K, const std::array<double, 9>& Given) {
    const AccurateSolution Quick = quick::Solver(Family, K, Given).Solve();
    if (Quick.Count > 0 && !Quick.ExtremeScale && Quick.SmallestAngle >= ExtendedBelow &&
        Quick.LargestSupplement >= ExtendedBelow)
        return Quick;
    return extended::Solver(Family, K, Given).Solve();
}

} // namespace talmeo
