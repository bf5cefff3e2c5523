#pragma once
// TriangleFigure: what the drawing of a solved triangle holds, worked out from a result set of the solver
// (no toolkit involved). The document window and `talmeo-cli draw` both draw from it.
//
//   result set (a, b, c, Beta, Gamma) ──► triangle B, C, A ──► circumcentre O ──► each vertex moved onto
//   the outcome circle along its direction from O ──► sides B'C', C'A', A'B' and an arc at each vertex
//
// Coordinates are the drawing area's user units: (0, 0) in the middle, y upwards, the outcome circle of
// radius OutcomeCircleRadius around the origin. Angles in radians, counter-clockwise.

#include <talmeo/solver/Outcome.h>
#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/solver/TriangleProblem.h>
#include <talmeo/trig/PuntoCls.h>
#include <talmeo/trig/TrigCls.h>

#include <array>
#include <cstdint>

namespace talmeo {

inline constexpr double OutcomeCircleRadius = 45000;
// The drawing area's user coordinate system: left, top, width, height (a negative height: y upwards).
inline constexpr double DrawingScaleLeft = -50000;
inline constexpr double DrawingScaleTop = 50000;
inline constexpr double DrawingScaleWidth = 100000;
inline constexpr double DrawingScaleHeight = -100000;

// Colours are 0xBBGGRR; widths in pixels.
inline constexpr std::array<std::uint32_t, 4> SideColors{0, 0x00FFFF, 0x80FF80, 0xFFFF00}; // index = side
inline constexpr int SideWidth = 3;
inline constexpr int ArcWidth = 4;

// The outcome circle as the last recalculation leaves it.
struct OutcomeCircle {
    std::uint32_t Color = 0;
    int Width = 1;
};
inline constexpr OutcomeCircle FailureCircle{255, 5};       // no triangle, or too few elements
inline constexpr OutcomeCircle FirstOfTwoCircle{0xC000, 5}; // two triangles, the first one shown
inline constexpr OutcomeCircle OneTriangleCircle{0, 1};     // one triangle, or the second one shown

// The circle that ends the drawing of an outcome with the given set shown.
OutcomeCircle OutcomeCircleOf(Outcome Result, ResultSet Shown);

struct FigureSegment {
    PuntoCls From, To;
};

// The failure picture's sides: a fixed triangle standing on its tip.
inline constexpr std::array<FigureSegment, 3> FailureSides{
    {{{-20000, 20000}, {20000, 20000}}, {{20000, 20000}, {0, -20000}}, {{0, -20000}, {-20000, 20000}}}};

struct FigureArc {
    PuntoCls Centre;
    double Radius = 0;
    std::uint32_t Color = 0;
    double StartAngle = 0; // counter-clockwise from StartAngle to EndAngle
    double EndAngle = 0;
};

struct TriangleFigure {
    std::array<FigureSegment, 3> Sides{}; // a (B'C'), b (C'A'), c (A'B'), in the colours SideColors[1..3]
    std::array<FigureArc, 3> Arcs{};      // at B', C', A', in that order
    // The circle through the vertices: the outcome circle, or a dragged triangle's circumscribed circle.
    PuntoCls CircleCentre{};
    double CircleRadius = OutcomeCircleRadius; // that circle's radius
};

// The figure of result set Set of Calc, which it only reads: it works on its own copy of the set's
// values, in which a right angle at B is drawn a hair smaller. Nothing of the solver changes.
TriangleFigure MakeTriangleFigure(const TriangCalcCls& Calc, const TrigCls& Trig, ResultSet Set);

} // namespace talmeo
