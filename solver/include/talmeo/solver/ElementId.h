#pragma once
// ElementId: the eight elements of a triangle, with their names.
//
// How data flows through it: a front end turns a name into an ElementId (ElementIdFromCliName for
// talmeo-cli's NAME=VALUE, the field index in the window), hands the element to the problem model
// (solver/TriangleProblem.h) or the solver (TrigItemCls::Id), and shows results under the element's
// caption or command-line name. Side k lies opposite angle k + 3.

#include <talmeo/solver/Export.h>
#include <talmeo/trig/Check.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace talmeo {

// The documented 16-bit element ids; Empty (-1) marks an empty slot of the given-elements queue.
enum class ElementId : std::int16_t {
    Empty = -1,
    a = 1,
    b = 2,
    c = 3,
    Alfa = 4,
    Beta = 5,
    Gamma = 6,
    Area = 7,
    Perimeter = 8,
};

// The names of one element.
struct ElementName {
    ElementId Id;              // the element
    std::string_view Caption;  // the element's Italian name, as the solver's records and texts carry it
    std::string_view CliName;  // talmeo-cli's NAME and plain-output name
    std::string_view CliAlias; // a second NAME talmeo-cli accepts (empty when none)
    std::string_view JsonKey;  // the key of the element in talmeo-cli's JSON
};

// The one table of element names, in id order (index = id - 1).
inline constexpr std::array<ElementName, 8> ElementNames = {{
    {ElementId::a, "a", "a", "", "a"},
    {ElementId::b, "b", "b", "", "b"},
    {ElementId::c, "c", "c", "", "c"},
    {ElementId::Alfa, "Alfa", "alfa", "", "alfa"},
    {ElementId::Beta, "Beta", "beta", "", "beta"},
    {ElementId::Gamma, "Gamma", "gamma", "", "gamma"},
    {ElementId::Area, "Superficie", "area", "superficie", "area"},
    {ElementId::Perimeter, "Perimetro", "perimeter", "perimetro", "perimeter"},
}};

// The eight elements in id order, for loops.
inline constexpr std::array<ElementId, 8> AllElements = {
    ElementId::a,    ElementId::b,     ElementId::c,    ElementId::Alfa,
    ElementId::Beta, ElementId::Gamma, ElementId::Area, ElementId::Perimeter};

// The id's number (-1, 1..8).
constexpr std::int16_t ElementCode(ElementId Id) {
    return static_cast<std::int16_t>(Id);
}
// True for the ids 1..8 (an element), 1..3 (a side), 4..6 (an angle).
// @{
constexpr bool IsElement(ElementId Id) {
    return ElementCode(Id) >= 1 && ElementCode(Id) <= 8;
}
constexpr bool IsSide(ElementId Id) {
    return ElementCode(Id) >= 1 && ElementCode(Id) <= 3;
}
constexpr bool IsAngle(ElementId Id) {
    return ElementCode(Id) >= 4 && ElementCode(Id) <= 6;
}
// @}
// The id as an index 1..8 into arrays indexed by id; any other id stops the program.
inline std::size_t ElementIndex(ElementId Id) {
    TALMEO_CHECK(IsElement(Id), "element id outside 1..8");
    return static_cast<std::size_t>(Id);
}
// The element of number 1..8; any other number stops the program.
inline ElementId ElementOfCode(int Code) {
    TALMEO_CHECK(Code >= 1 && Code <= 8, "element id outside 1..8");
    return static_cast<ElementId>(Code);
}
// The angle opposite side k (a -> Alfa, ...), and the side opposite an angle.
// @{
constexpr ElementId OppositeAngle(ElementId Side) {
    return static_cast<ElementId>(ElementCode(Side) + 3);
}
constexpr ElementId OppositeSide(ElementId Angle) {
    return static_cast<ElementId>(ElementCode(Angle) - 3);
}
// @}

// The names of element Id (1..8; any other id stops the program).
inline const ElementName& NamesOf(ElementId Id) {
    return ElementNames[ElementIndex(Id) - 1];
}
// The element's Italian name (a, Alfa, Superficie, ...).
inline std::string_view ElementCaption(ElementId Id) {
    return NamesOf(Id).Caption;
}

// The element that talmeo-cli's NAME stands for (its command-line name or alias, in any case), or
// nothing.
TALMEO_SOLVER_EXPORT std::optional<ElementId> ElementIdFromCliName(std::string_view Name);

} // namespace talmeo
