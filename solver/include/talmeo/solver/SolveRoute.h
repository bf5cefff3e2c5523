#pragma once
// SolveRoute: which way a result set was computed.
//
// How data flows through it: the solver computes every result set by the classical routines of its case
// first. Where those lose digits (needle-like or very obtuse triangles, sides far from 1) or refuse a
// triangle that exists, an accurate computation of the same case replaces their values; the solver then
// notes, per result set, that the accurate route was taken and why. Front ends and worked solutions read
// the note (TriangCalcCls::Route, TriangleProblem::Route) to say so.

#include <cstdint>

namespace talmeo {

// The route that produced a result set's values.
enum class SolveRoute : std::int16_t {
    Specified = 0, // the classical routines of the case, every value as they computed it
    Accurate = 1,  // at least one value replaced by the accurate computation
};

// Why the accurate route was needed.
enum class AccuracyCause : std::int16_t {
    None = 0,         // the classical routines were accurate
    NeedleLike = 1,   // a very small angle: the classical formulas cancel
    VeryObtuse = 2,   // an angle close to a half turn: its supplement is lost in a difference from pi
    ExtremeScale = 3, // lengths or area far from 1: squares and products underflow or overflow
    Precision = 4,    // another loss of precision at the edge of the arithmetic
};

// The route of one result set and, for the accurate route, its cause.
struct RouteNote {
    SolveRoute Route = SolveRoute::Specified;  ///< how the set's values were computed
    AccuracyCause Cause = AccuracyCause::None; ///< why the accurate route was taken (None when it was not)
    /// The triangle is so flat that its sides, rounded to doubles, look aligned (one equals the sum of the
    /// other two); its values are the accurate ones all the same.
    bool SidesLookAligned = false;
};

} // namespace talmeo
