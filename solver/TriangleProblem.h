#pragma once
// TriangleProblem: one triangle problem as a front end shows it, without any window.
//
// How data flows through it: a front end gives an element by the text typed for it (Give), exactly as the
// calculator's field commits it: the text is read as a number (an angle in the problem's unit for Alfa,
// Beta, Gamma), must be greater than zero, is normalised to its number text, and the value that text shows
// (15 significant digits; converted to radians for an angle) goes to the solver's queue of the three most
// recent given elements. Once three different elements are given, every Give solves the triangle: the
// outcome says whether no, one or two triangles fit, and both result sets are read back as the window
// shows them (Shown: the number text and its value in the problem's unit, per element and set). Switching
// the unit changes only how angles are shown; choosing the second triangle changes which set Shown reads.
//
// The model is a plain value (no heap allocation per solve, no virtual calls): a batch makes one per
// problem. The window (document/frmDocument) and talmeo-cli solve both drive it.

#include "solver/ElementId.h"
#include "solver/Outcome.h"
#include "solver/SolveRoute.h"
#include "solver/TriangCalcCls.h"
#include "trig/AngleUnit.h"
#include "trig/Export.h"
#include "trig/TrigCls.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace talmeo {

// Which of the solver's two result sets.
enum class ResultSet : std::int16_t { First = 1, Second = 2 };

// The result sets that an outcome reports, in order: none, the first, the second, or both. Every front end
// (the window's copy and export, talmeo-cli, the Python module) lists the triangles found through it.
class ReportedSets {
public:
    constexpr explicit ReportedSets(Outcome Value) {
        if (ShowsFirstSet(Value))
            Sets[Count++] = ResultSet::First;
        if (ShowsSecondSet(Value))
            Sets[Count++] = ResultSet::Second;
    }
    constexpr const ResultSet* begin() const { return Sets.data(); }
    constexpr const ResultSet* end() const { return Sets.data() + Count; }
    constexpr std::size_t size() const { return Count; }

private:
    std::array<ResultSet, 2> Sets{};
    std::size_t Count = 0;
};

class TALMEO_EXPORT TriangleProblem {
public:
    // An empty problem (no element given, outcome InsufficientData) in unit Unit.
    explicit TriangleProblem(AngleUnit Unit = AngleUnit::Deg);

    // ---- Giving elements ---------------------------------------------------------------------------
    // Whether Text is what field Id accepts: a number (for an angle: valid in the unit and below a half
    // turn) greater than zero. TextValue gets the number read (in the unit); false changes nothing.
    bool ReadEntry(ElementId Id, std::string_view Text, double& TextValue) const;
    // Gives element Id by its typed text (as ReadEntry reads it, then normalised to its number text) and
    // solves. False, with the problem unchanged, when ReadEntry refuses the text.
    bool Give(ElementId Id, std::string_view Text);
    // Gives element Id by the value its field shows (the value of a normalised number text, in the unit
    // for an angle) and solves. Returns the outcome. A value that is not positive (in radians, for an
    // angle) leaves the queue as it was and gives Outcome::None.
    Outcome GiveShownValue(ElementId Id, double ShownValue);

    // ---- Unit and chosen triangle -------------------------------------------------------------------
    // The unit angles are read and shown in.
    AngleUnit Unit() const { return AngleUnitValue; }
    // Later entries are read, and angles shown, in Unit; the given values (radians) stay.
    void SetUnit(AngleUnit Unit);
    // Chooses the second triangle (true) or the first (false) for Shown. Only a problem with two
    // triangles has a second to choose: otherwise false and nothing changes. Every Give chooses the
    // first triangle again.
    bool ChooseSecond(bool Second);
    // Whether the second triangle is chosen.
    bool SecondChosen() const { return SecondChosenValue; }

    // ---- Reading the answer -----------------------------------------------------------------------
    // What the last Give found (InsufficientData before three different elements), and its status text.
    // @{
    Outcome LastOutcome() const { return OutcomeValue; }
    std::string_view StatusText() const { return OutcomeStatusText(OutcomeValue); }
    // @}
    // The set the window shows: the second for Outcome::SecondSetOnly or when chosen, else the first.
    ResultSet ShownSet() const;
    // Element Id of result set Set as the window shows it: sides as solved, angles in the unit, area and
    // perimeter as accepted. A set that the outcome does not report holds what earlier problems left
    // (never cleared, as in the window).
    double ShownValue(ResultSet Set, ElementId Id) const;
    // The same as number text.
    std::string ShownText(ResultSet Set, ElementId Id) const;
    // Element Id of the shown set (ShownSet), as value and as number text.
    // @{
    double ShownValue(ElementId Id) const { return ShownValue(ShownSet(), Id); }
    std::string ShownText(ElementId Id) const { return ShownText(ShownSet(), Id); }
    // @}
    // Element Id of result set Set as ShownValue, but an angle in radians.
    double Value(ResultSet Set, ElementId Id) const;
    // Which route computed result set Set (the classical routines, or the accurate computation that
    // replaced some of their values) and why.
    RouteNote Route(ResultSet Set) const {
        return Set == ResultSet::Second ? Calc.GetRouteB() : Calc.GetRoute();
    }
    // The element in queue slot Slot (1 the most recent .. 3); ElementId::Empty for an empty slot.
    ElementId GivenId(std::int16_t Slot) const;
    // Whether element Id was ever given to this problem and taken into the queue (a third angle pushes an
    // older one out of the queue, so the queue alone cannot tell that all three angles were given).
    bool WasGiven(ElementId Id) const { return (GivenMask >> ElementIndex(Id) & 1u) != 0; }
    // The solver, for what needs its records (worked solutions, the drawing). The window's drawing
    // writes into them (a right angle at B is drawn a hair smaller, and stays so in the set).
    // @{
    const TriangCalcCls& Solver() const { return Calc; }
    TriangCalcCls& Solver() { return Calc; }
    // @}

private:
    TriangCalcCls Calc;
    TrigCls Trig;
    AngleUnit AngleUnitValue;
    Outcome OutcomeValue = Outcome::InsufficientData;
    bool SecondChosenValue = false;
    unsigned GivenMask = 0; // bit ElementIndex(Id) set once Id was given
};

} // namespace talmeo
