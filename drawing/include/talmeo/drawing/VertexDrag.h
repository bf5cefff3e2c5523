#pragma once
// VertexDrag: reshaping the drawn triangle by moving one of its vertices (no toolkit involved): the
// window and the page both drag through it.
//
//   the shown triangle's figure (TriangleFigure) ──► StartVertexDrag: the vertices A', B', C' as drawn and
//   the length one user unit stands for ──► MoveVertex: one vertex towards the pointer, stopped where
//   the triangle would turn too flat or leave the drawing area ──► the sides a, b, c as number texts
//   ──► CommitDraggedSides: given as if typed (every frame to a copy of the problem, on release to the
//   problem itself) ──► MakeDraggedFigure: the triangle drawn where it was dragged, in the fixed frame
//   of the drag (the vertex stays under the pointer), with its circumscribed circle
//
// Coordinates are the drawing area's user units (TriangleFigure.h).

#include <talmeo/drawing/TriangleFigure.h>
#include <talmeo/solver/TriangleProblem.h>
#include <talmeo/trig/PuntoCls.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace talmeo {

// A vertex of the drawn triangle, each opposite the side of its letter.
enum class FigureVertex : std::int16_t { A = 0, B = 1, C = 2 };

// The names of the vertices' controls, for assistive technology and tests (index = FigureVertex).
inline constexpr std::array<const char*, 3> FigureVertexNames{"Vertice A", "Vertice B", "Vertice C"};

// Every angle of a dragged triangle stays at least this wide (degrees), or as wide as the narrowest angle
// the drag started from, when that was narrower.
inline constexpr double MinDragAngleDegrees = 0.1;

// Why a vertex stopped short of where it was moved.
enum class DragStop : std::int16_t {
    None,  // it went where it was moved
    Flat,  // farther, an angle would fall below the limit (or the triangle turn over)
    Border // farther, it would leave the drawing area
};

struct VertexDrag {
    std::array<PuntoCls, 3> Vertices{}; // A', B', C' as drawn when the drag started
    std::array<std::string, 3> Sides{}; // the sides a, b, c shown then, as number texts
    double UnitLength = 1;              // the length of one user unit
    double MinAngle = 0;                // no angle may become narrower (radians)
};

struct VertexDragStep {
    std::array<PuntoCls, 3> Vertices{};     // A', B', C' after the move
    std::array<std::string, 3> SideTexts{}; // the sides a, b, c they make, as number texts
    DragStop Stop = DragStop::None;         // why the vertex stopped short, if it did
};

// A drag of the triangle that Problem shows; none when it shows no triangle.
std::optional<VertexDrag> StartVertexDrag(const TriangleProblem& Problem);
// Vertex moved towards Target (the others stay): as far along the way from where the drag started as
// the triangle stays a proper one inside the drawing area.
VertexDragStep MoveVertex(const VertexDrag& Drag, FigureVertex Vertex, const PuntoCls& Target);
// Why the vertex stopped, in Italian (empty for DragStop::None).
std::string DragStopText(DragStop Stop, const VertexDrag& Drag);
// Gives the step's sides to Problem as if they had been typed into the fields a, b and c, in that order.
void CommitDraggedSides(TriangleProblem& Problem, const VertexDragStep& Step);
// The triangle with vertices A', B', C' drawn where they are: sides, arcs as the solved figure has them,
// and the circle through the three vertices.
TriangleFigure MakeDraggedFigure(const std::array<PuntoCls, 3>& Vertices);

} // namespace talmeo
