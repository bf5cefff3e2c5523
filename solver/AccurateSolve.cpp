// The accurate computation of every case (see AccurateSolve.h): the case solved in double, and again in
// long double where double may not be enough (AccurateSolveCore.h holds the computation itself).
#include <talmeo/solver/AccurateSolve.h>

#include "AccurateSolveCore.h"

namespace talmeo {

namespace {

// The computation twice: in double, which is enough for almost every shape and fast everywhere, and in
// long double, for the shapes where double is not (a triangle refused, an angle or a supplement below
// ExtendedBelow, lengths far from 1). In WebAssembly long double is computed in software, so the quick
// route spares the page most of that cost.
constexpr double ExtendedBelow = 1e-3; // radians

} // namespace

AccurateSolution SolveAccurately(CaseFamily Family, const CaseAngles& K, const std::array<double, 9>& Given) {
    const AccurateSolution Quick = SolveAccuratelyIn<double>(Family, K, Given);
    if (Quick.Count > 0 && !Quick.ExtremeScale && Quick.SmallestAngle >= ExtendedBelow &&
        Quick.LargestSupplement >= ExtendedBelow)
        return Quick;
    return SolveAccuratelyIn<long double>(Family, K, Given);
}

} // namespace talmeo
