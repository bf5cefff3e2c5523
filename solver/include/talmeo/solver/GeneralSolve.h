#pragma once
// GeneralSolve: any three of the 22 elements of a triangle (the eight, the heights, medians, internal
// angle bisectors, the inradius, the circumradius and the exradii), and every triangle that fits them.
//
// How data flows through it: a front end turns NAME=VALUE into a GeneralGiven (GeneralElementFromCliName;
// angles in radians of the solver's pi, read in the problem's unit as the eight fields read them) and
// hands three of them to SolveGeneral when at least one is beyond the eight (problems of the eight alone
// stay with TriangleProblem and its routines, digits unchanged). SolveGeneral recognises a dependent
// triple (a = 2 R sin Alfa, ...) from its table, else uses a closed form where the family has one, else
// reduces the problem to the shape of the triangle and finds every root with a certified interval search;
// the answer holds every triangle (all 22 elements each), sorted by a then b, or the reason why there is
// none, and what the worked solution (GeneralWorkedSolution) writes out.
//
// The shape: the semiperimeter is fixed at 1 and the excesses x = s - a, y = s - b, z = s - c (positive,
// x + y + z = 1) describe the triangle; every element is a shape function times scale^0, ^1 or ^2. The
// search runs in three charts, each with the two smaller excesses as its coordinates, so that a thin or
// a very obtuse triangle is held with its small quantities to full relative precision.

#include <talmeo/solver/ElementId.h>
#include <talmeo/solver/Export.h>
#include <talmeo/solver/Outcome.h>
#include <talmeo/solver/TriangleReasons.h>
#include <talmeo/trig/AngleUnit.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talmeo {

// The 22 elements. The first eight have the codes of ElementId (ElementId itself stays the eight: the
// problem model, the window's fields and the 55 cases index by it).
enum class GeneralElement : std::int16_t {
    a = 1,
    b,
    c,
    Alfa,
    Beta,
    Gamma,
    Area,
    Perimeter,
    ha,
    hb,
    hc,
    ma,
    mb,
    mc,
    ta,
    tb,
    tc,
    r,
    R,
    ra,
    rb,
    rc,
};
inline constexpr std::size_t GeneralElementCount = 22; // the eight and the fourteen further elements

// The names of one element, and how it scales: Degree 0 (an angle), 1 (a length) or 2 (the area).
struct GeneralElementName {
    GeneralElement Id;            // the element
    std::string_view CliName;     // talmeo-cli's NAME, its plain-output name and its JSON key
    std::string_view CliAlias;    // a second NAME talmeo-cli accepts (empty when none)
    std::string_view Caption;     // the name in Italian texts (a, Alfa, Superficie, ha, r, ...)
    std::string_view Description; // what it is, in Italian: il raggio inscritto, ...
    int Degree;                   // 0 an angle, 1 a length, 2 the area
};
// The names of the 22 elements, in code order.
TALMEO_SOLVER_EXPORT const std::array<GeneralElementName, GeneralElementCount>& GeneralElementNames();
// The names of element Id.
TALMEO_SOLVER_EXPORT const GeneralElementName& NamesOf(GeneralElement Id);

// The element NAME stands for: the eight's names and aliases, ha hb hc ma mb mc ta tb tc ra rb rc,
// inradius and circumradius in any case; r and R only as written (r the inradius, R the circumradius).
TALMEO_SOLVER_EXPORT std::optional<GeneralElement> GeneralElementFromCliName(std::string_view Name);

// The element's code, 1..22 (the first eight as ElementId's).
constexpr std::int16_t GeneralCode(GeneralElement Id) {
    return static_cast<std::int16_t>(Id);
}
constexpr std::size_t GeneralIndex(GeneralElement Id) { // 0..21
    return static_cast<std::size_t>(GeneralCode(Id) - 1);
}
// Whether Id is one of the eight elements (sides, angles, area, perimeter).
constexpr bool IsOneOfTheEight(GeneralElement Id) {
    return GeneralCode(Id) <= 8;
}
// Whether Id is an angle (Alfa, Beta, Gamma).
constexpr bool IsGeneralAngle(GeneralElement Id) {
    return Id == GeneralElement::Alfa || Id == GeneralElement::Beta || Id == GeneralElement::Gamma;
}
// The element as one of the eight (IsOneOfTheEight only).
TALMEO_SOLVER_EXPORT ElementId AsElementId(GeneralElement Id);
// One of the eight elements as a general element.
TALMEO_SOLVER_EXPORT GeneralElement AsGeneralElement(ElementId Id);

// One given element: a length, the area, or an angle in radians of the solver's pi (TalmeoPi).
struct GeneralGiven {
    GeneralElement Id = GeneralElement::a; // which element
    double Value = 0;                      // its value (radians for an angle)
};

// One triangle: its 22 elements (index GeneralIndex; angles in radians of the solver's pi).
struct GeneralTriangle {
    std::array<double, GeneralElementCount> Values{}; // by GeneralIndex
    // Element Id of the triangle.
    double operator[](GeneralElement Id) const { return Values[GeneralIndex(Id)]; }
};

// What the general solver found.
enum class GeneralStatus : std::int16_t {
    Triangles,    // Triangles holds every triangle that fits (at least one)
    NoTriangle,   // none fits: Reason says why
    Undetermined, // a dependent triple whose values agree: infinitely many triangles (Reason names it)
    AnglesOnly,   // the three angles
    NotDistinct,  // two givens name the same element
};

// How the answer was found, for the worked solution.
enum class GeneralMethod : std::int16_t {
    None,          // not solved (dependent, angles only, ...)
    TwoAngles,     // two angles fix the shape, the third given the size
    ThreeHeights,  // the sides are inversely proportional to the heights
    ThreeMedians,  // the triangle of the medians
    TwoSidesAndR,  // law of sines: two sides and the circumradius
    SideAngleAndR, // law of sines: a side, an angle not opposite it and the circumradius
    Certified,     // the certified interval search over the shape
};

// What the certified search did, for the worked solution.
struct GeneralSearchRecord {
    int Boxes = 0;        // boxes examined
    int Certified = 0;    // boxes in which the Krawczyk test proved exactly one root
    int Undecided = 0;    // boxes left undecided at the smallest width or a guard (Newton in long double)
    bool Complete = true; // false when some box stayed undecided at the guards (then not certified)
};

// The answer for three given elements: every triangle that fits, or why none does.
struct GeneralSolution {
    std::array<GeneralGiven, 3> Given{};              // as handed in
    GeneralStatus Status = GeneralStatus::NoTriangle; // what was found
    GeneralMethod Method = GeneralMethod::None;       // how
    std::vector<GeneralTriangle> Triangles;           // sorted by a, then b
    std::optional<NoTriangleReason> Reason;           // NoTriangle, Undetermined, AnglesOnly
    std::string Relation;                             // a dependent triple's relation, as a = 2·R·sin(Alfa)
    GeneralSearchRecord Search;                       // the certified search's record (Method Certified)
};

// How to solve.
struct GeneralOptions {
    bool ClosedForms = true;         // false: the certified search even where a closed form exists (tests)
    AngleUnit Unit = AngleUnit::Deg; // the unit of the angles in the reason's sentence
};

// Every triangle that fits the three givens. Givens that are not positive finite numbers (or angles not
// below a half turn) give NoTriangle with the reason; never throws, never returns NaN.
TALMEO_SOLVER_EXPORT GeneralSolution SolveGeneral(const std::array<GeneralGiven, 3>& Given,
                                                  const GeneralOptions& Options = {});

// The note on the solution, for the place where a reason would stand: SearchIncomplete when the certified
// search left boxes undecided at its guards (Search.Complete false), else nothing.
TALMEO_SOLVER_EXPORT std::optional<ResultNote> GeneralNote(const GeneralSolution& Solution);

// The outcome code every front end shows for the solution: InsufficientData (-1) for dependent agreeing
// data or the three angles, None (0), FirstSet (1) for one triangle, BothSets (3) for two or more.
TALMEO_SOLVER_EXPORT Outcome GeneralOutcome(const GeneralSolution& Solution);
// Its status text: the outcome's, and "E' possibile costruire N triangoli" for more than two.
TALMEO_SOLVER_EXPORT std::string GeneralStatusText(const GeneralSolution& Solution);

// Whether the three elements are a dependent triple of the table (their values are tied by one relation
// whatever the triangle), and that relation's text.
TALMEO_SOLVER_EXPORT std::optional<std::string_view> DependentRelation(GeneralElement e1, GeneralElement e2,
                                                                       GeneralElement e3);

// The 22 elements of the triangle with sides a, b, c (angles in radians of the solver's pi); false when
// they form no triangle.
TALMEO_SOLVER_EXPORT bool GeneralElementsOfSides(double a, double b, double c, GeneralTriangle& Ret);

// The worked solution (Italian, lines ending with "\n"): the equations set up from the givens, the method,
// each triangle with its check (the givens recomputed from its sides), or the reason. Angles in Unit.
TALMEO_SOLVER_EXPORT std::string GeneralWorkedSolution(const GeneralSolution& Solution, AngleUnit Unit);

// The value of element Id written for a text: angles (radians of the solver's pi) in Unit.
TALMEO_SOLVER_EXPORT std::string GeneralValueText(GeneralElement Id, double Value, AngleUnit Unit);

} // namespace talmeo
