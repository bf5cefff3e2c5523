#pragma once
// TriangleReasons: why three given elements make no triangle, and by how much.
//
// How data flows through it: after the solver answered outcome 0 for the three elements in its queue, the
// front end (document window, talmeo-cli) hands those elements (angles in radians) and its angle unit to
// ReasonForNoTriangle. The case is recognised from the solver's dispatch table (TriangleCase), the
// family's own condition is checked, and the reason comes back as a code, an Italian sentence and, where
// the data have one, the limit that the named element would have to respect.

#include <talmeo/solver/Export.h>
#include <talmeo/solver/Outcome.h>
#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/solver/TriangleProblem.h>
#include <talmeo/solver/TrigItemCls.h>
#include <talmeo/trig/AngleUnit.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talmeo {

// Why three given elements form no triangle.
enum class ReasonCode : std::int16_t {
    AnglesTooLarge,     // the given angles reach or pass a half turn
    TriangleInequality, // three sides break the triangle inequality
    SideTooShort,       // two sides and the angle opposite one: that side cannot reach the other
    AreaTooLarge,       // the area is larger than the other givens allow
    PerimeterTooSmall,  // the perimeter is below the range the other givens allow
    PerimeterTooLarge,  // the perimeter is above that range
    OutOfRange,         // values or results beyond the double range
    FlatterThanDoubles, // a triangle exists, but so flat that its sides as doubles no longer form one
    CollinearPoints,    // three vertices on one line, or coinciding: no triangle
    AnglesOnly,         // the three angles alone: they fix the shape, not the size (too few data)
    Other,              // anything else (data at the edge of the arithmetic's precision)
    // Givens beyond the eight (GeneralSolve.h):
    DependentData,  // a dependent triple whose values agree: they fix no single triangle
    RelationBroken, // a dependent triple whose values break the relation that ties them
    ElementLimit,   // one given beyond what another allows (r at most R / 2, ha at most b, ...)
    NoFittingShape, // no triangle has the three givens, though no simple bound is broken
};

// How the limit bounds the element it concerns.
enum class LimitBound : std::int16_t {
    AtLeast, // the element must be at least the limit
    Above,   // the element must be greater than the limit
    AtMost,  // the element must be at most the limit
    Below,   // the element must be less than the limit
};

// The reason for no triangle: its code, its Italian sentence and, where the data have one, the limit.
struct NoTriangleReason {
    ReasonCode Code = ReasonCode::Other; // what went wrong
    std::string Text;                    // one Italian sentence
    bool HasLimit = false;               // whether Limit, LimitId and Bound hold a limit
    double Limit = 0;                    // a length, an area or a perimeter, as the elements' own values
    std::int16_t LimitId = 0;            // the element the limit concerns (1..3 a side, 7 area, 8 perimeter;
                                         // 9..22 the further elements of GeneralSolve.h)
    LimitBound Bound = LimitBound::AtMost; // how the limit bounds that element
    std::int16_t LongSideId = 0;           // TriangleInequality: the side that is too long
};

// The command line's and JSON's name of a code: "angles_too_large", "triangle_inequality", ...
TALMEO_SOLVER_EXPORT std::string_view ReasonCodeName(ReasonCode Code);

// The reason why the three given elements (ids 1..8, angles in radians) make no triangle. Angles in the
// sentence are written in unit AngTyp. Meant for elements on which the solver answered 0; data
// that the family's condition admits get FlatterThanDoubles (a triangle exists, but its values as doubles
// do not form one), OutOfRange (a value beyond the double range) or Other (no triangle exists, by a
// margin below the arithmetic's precision).
TALMEO_SOLVER_EXPORT NoTriangleReason ReasonForNoTriangle(const std::array<TrigItemCls, 3>& Given,
                                                          AngleUnit AngTyp);

// The reason for three vertices that lie on one line or coincide.
TALMEO_SOLVER_EXPORT NoTriangleReason CollinearPointsReason();

// The same for the three elements in Solver's queue (slots 1 to 3).
TALMEO_SOLVER_EXPORT NoTriangleReason ReasonForNoTriangle(const TriangCalcCls& Solver, AngleUnit AngTyp);

// Why the problem's last calculation gave no triangle: for Outcome::None the reason above (angles in
// the problem's unit); for Outcome::InsufficientData after the three angles alone were given, AnglesOnly
// (they fix only the shape); nothing otherwise (a triangle was found, or too few elements were given).
TALMEO_SOLVER_EXPORT std::optional<NoTriangleReason> ReasonForOutcome(const TriangleProblem& Problem);

// A remark on the triangles found, for the place where a reason would stand.
enum class NoteCode : std::int16_t {
    SidesLookAligned, // so flat that its sides, rounded to doubles, look aligned; the values are accurate
    SearchIncomplete, // the general solver's search met its guards: its triangles are not certified
};

// A note on a problem that has triangles: its code and its Italian sentence.
struct ResultNote {
    NoteCode Code = NoteCode::SidesLookAligned; ///< what the note is about
    std::string Text;                           ///< one Italian sentence
    std::string Summary;                        ///< a few words for a narrow place (a status-bar panel)
};

// The command line's and JSON's name of a note's code: sides_look_aligned, search_incomplete.
TALMEO_SOLVER_EXPORT std::string_view NoteCodeName(NoteCode Code);

// The note of a code, with its sentence and its short form.
TALMEO_SOLVER_EXPORT ResultNote NoteOf(NoteCode Code);

// The note on the triangles of the problem's last calculation, if one of the reported sets needs one;
// nothing for an ordinary triangle or when there is no triangle.
TALMEO_SOLVER_EXPORT std::optional<ResultNote> NoteForOutcome(const TriangleProblem& Problem);

// A short form for a narrow place such as a status-bar panel: the limit as a condition ("serve a ≥ 2,5",
// "serve Superficie ≤ 6") where there is one, else a few words ("Angoli troppo grandi").
TALMEO_SOLVER_EXPORT std::string ReasonSummary(const NoTriangleReason& Reason);

} // namespace talmeo
