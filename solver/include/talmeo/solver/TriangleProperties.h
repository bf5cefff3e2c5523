#pragma once
// TriangleProperties: what else a solved triangle holds besides its eight elements: heights, medians,
// angle bisectors, the radii of its inscribed, circumscribed and escribed circles, the semiperimeter,
// its vertices and centres in a fixed frame, and its kind.
//
// How data flows through it: every front end (the document window's drawing, properties panel and
// export, talmeo-cli solve --properties, the Python module, the browser page) asks PropertiesOf for a
// result set of its problem model; PropertiesOf hands the set's sides and angles as solved to
// ComputeTriangleProperties; the values come back in the sides' own unit, ready for the number text.
// Everything is computed from the three sides (and, for a needle-like or very obtuse triangle, from its
// two smaller angles: see the second overload), so that each value is exact (to 1e-12) for the
// triangle held.
//
// The frame: A at the origin, B on the positive x axis at (c, 0), C above the axis (y > 0).
//
// Numerics: with x = s - a, y = s - b, z = s - c (each formed from the sorted sides without
// cancellation), every length is a product, quotient or square root of positive quantities (Heron's
// formula in its cancellation-free form, a median as sqrt(s x + ((b - c) / 2)^2)); the differences
// that are inherent in a coordinate (b cos A = (x s - y z) / c) carry an error of a few units in the
// last place of the sides, never more. The sides are scaled by a power of two when they lie far from
// 1, so that no intermediate overflows or underflows where the result is representable; the results
// are never NaN.

#include <talmeo/solver/Export.h>
#include <talmeo/trig/PuntoCls.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace talmeo {

class TriangleProblem;
enum class ResultSet : std::int16_t;

// The kind of a triangle by its sides and by its angles. Two sides count as equal when they differ by
// at most KindTolerance of the longer; the largest angle counts as right when the sum of the squares of
// the two shorter sides differs from the square of the longest by at most KindTolerance of the latter.
enum class SidesKind : std::int16_t { Equilateral, Isosceles, Scalene };
enum class AnglesKind : std::int16_t { Acute, Right, Obtuse };
inline constexpr double KindTolerance = 1e-12;

// The command line's names of the kinds ("equilateral", "acute", ...) and their Italian adjectives
// ("equilatero", "acutangolo", ...).
TALMEO_SOLVER_EXPORT std::string_view SidesKindName(SidesKind Kind);
TALMEO_SOLVER_EXPORT std::string_view AnglesKindName(AnglesKind Kind);
TALMEO_SOLVER_EXPORT std::string_view SidesKindItalian(SidesKind Kind);
TALMEO_SOLVER_EXPORT std::string_view AnglesKindItalian(AnglesKind Kind);

struct TALMEO_SOLVER_EXPORT TriangleProperties {
    // Indexed by side: 0 for a, 1 for b, 2 for c.
    std::array<double, 3> SideLengths{};   // a, b, c as given
    std::array<double, 3> Heights{};       // ha, hb, hc: onto each side from the opposite vertex
    std::array<double, 3> Medians{};       // ma, mb, mc: from the opposite vertex to each side's midpoint
    std::array<double, 3> Bisectors{};     // ta, tb, tc: the opposite vertex's internal angle bisector
    std::array<double, 3> ExRadii{};       // ra, rb, rc: the escribed circle tangent to each side
    double InRadius = 0;                   // r
    double CircumRadius = 0;               // R
    double Semiperimeter = 0;              // s
    PuntoCls A;                            // vertex A, at the origin
    PuntoCls B;                            // vertex B, at (c, 0)
    PuntoCls C;                            // vertex C, above the x axis
    PuntoCls Centroid;                     // where the medians meet
    PuntoCls Incenter;                     // the inscribed circle's centre
    PuntoCls Circumcenter;                 // the circumscribed circle's centre
    PuntoCls Orthocenter;                  // where the heights' lines meet
    SidesKind Sides = SidesKind::Scalene;  // equilateral, isosceles or scalene
    AnglesKind Angles = AnglesKind::Acute; // acute, right or obtuse

    // The fifteen lengths in the order of LengthPropertyKeys.
    std::array<double, 15> Lengths() const;
};

// The keys of the lengths, as the command line names them.
inline constexpr std::array<std::string_view, 15> LengthPropertyKeys = {
    "ha", "hb", "hc", "ma", "mb", "mc", "ta", "tb", "tc", "r", "R", "ra", "rb", "rc", "s"};

// Where each height, median and internal bisector meets the side it goes to (or that side's line, for
// a height outside an obtuse triangle), in the frame of the vertices; indexed by side.
struct CevianFeet {
    std::array<PuntoCls, 3> Heights;   // the heights' feet
    std::array<PuntoCls, 3> Medians;   // the sides' midpoints
    std::array<PuntoCls, 3> Bisectors; // the internal bisectors' feet
};
TALMEO_SOLVER_EXPORT CevianFeet FeetOf(const TriangleProperties& Properties);

// The properties of the triangle with sides NewLatoA, NewLatoB, NewLatoC (opposite A, B, C). False, with
// RetProperties untouched, when the three are not positive finite lengths that form a triangle (strict
// triangle inequality, decided exactly).
TALMEO_SOLVER_EXPORT bool ComputeTriangleProperties(double NewLatoA, double NewLatoB, double NewLatoC,
                                                    TriangleProperties& RetProperties);
// The same for a solved triangle whose angles are known too (NewAlfa, NewBeta, NewGamma opposite the
// sides, radians of the solver's pi). For a needle-like or very obtuse triangle the sides held as doubles
// no longer fix the small differences s - a, s - b, s - c: they are then taken from the two smaller
// angles, so that every value is exact (to 1e-12) for the triangle the angles describe. Angles that are
// not positive are not used.
TALMEO_SOLVER_EXPORT bool ComputeTriangleProperties(double NewLatoA, double NewLatoB, double NewLatoC,
                                                    double NewAlfa, double NewBeta, double NewGamma,
                                                    TriangleProperties& RetProperties);

// The properties of result set Set of Problem, from its sides and its angles as solved (so that a
// needle-like or very obtuse triangle takes the accurate path of the second overload): what every front
// end shows. std::nullopt when the problem's outcome does not report Set (no triangle, too few elements,
// or the one triangle is the other set).
TALMEO_SOLVER_EXPORT std::optional<TriangleProperties> PropertiesOf(const TriangleProblem& Problem,
                                                                    ResultSet Set);

} // namespace talmeo
