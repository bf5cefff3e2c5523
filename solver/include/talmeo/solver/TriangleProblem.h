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
//
// Field entries: the window keeps nothing of its own about what its eight fields hold. Each element has
// a FieldEntry here: the text last committed or shown (with the full-precision value behind it), the
// text being edited, and what reading that text found (its value, or why it cannot be committed, with
// the limit it broke). The window forwards every edit (Edit), Esc (Revert), the focus entering a field
// (Examine), the focus leaving it (Normalize, then Commit), unit changes (SetUnit) and the second-
// triangle toggle (ChooseSecond), and shows the entries: text, red or not, and the reason. Each text is
// read once, when it is typed; the texts the model writes itself are judged from their values.
// Give and GiveShownValue, the command line's path, solve without touching the entries.

#include <talmeo/solver/ElementId.h>
#include <talmeo/solver/Export.h>
#include <talmeo/solver/Outcome.h>
#include <talmeo/solver/SolveRoute.h>
#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/trig/AngleUnit.h>
#include <talmeo/trig/TrigCls.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talmeo {

// Which of the solver's two result sets.
enum class ResultSet : std::int16_t { First = 1, Second = 2 };

// Why a field's text cannot be committed.
enum class EntryError : std::int16_t {
    None,
    NotANumber,       // not a number at all
    NotPositive,      // a number, but not greater than zero
    NotBelowHalfTurn, // an angle of a half turn or more in the unit (Limit: the half turn)
    DmsMinutes,       // a d.mmss angle whose minutes are not below 60 (Limit: 60)
    DmsSeconds,       // a d.mmss angle whose seconds are not below 60 (Limit: 60)
};

// The limits an angle is held to in one unit; 0 where the unit has no such part.
struct AngleEntryLimits {
    double HalfTurn; ///< an angle must be below this (a half turn in the unit)
    double Minutes;  ///< d.mmss minutes must be below this (Dms only)
    double Seconds;  ///< d.mmss seconds must be below this (Dms only)
};
// The one table of those limits, index = unit code (Deg, Dms, Grad, Rad).
inline constexpr std::array<AngleEntryLimits, 4> AngleEntryLimitTable{
    {{180, 0, 0}, {180, 60, 60}, {200, 0, 0}, {TalmeoPi, 0, 0}}};

// What reading one field's text found.
struct EntryCheck {
    bool Valid = false;                        ///< whether the text can be committed
    double Value = 0;                          // the number read, in the unit for an angle (valid texts only)
    EntryError Error = EntryError::NotANumber; ///< why not, for a text that is not valid
    double Limit = 0;                          // the limit that Error refers to (0 when it has none)
};

// Why the text cannot be committed, in Italian with its limit ("L'angolo deve essere minore
// dell'angolo piatto (180)"); empty for a valid text.
TALMEO_SOLVER_EXPORT std::string EntryErrorText(const EntryCheck& Check);

// One field as the window shows it.
struct FieldEntry {
    std::string CommittedText; // what the field showed after the last commit or display of results
    double CommittedValue = 0; // the full-precision value behind it (in the unit for an angle)
    EntryCheck CommittedCheck; // what that text reads as
    std::string Text;          // the text in the field now
    EntryCheck Check;          // what Text reads as
    bool Edited = false;       // Text was typed since the last commit or display
    bool Normalized = false;   // the typed Text was made its number text (Normalize), not to be done again
    bool Refused = false;      // shown as not committable (red): set by an edit, a refused commit or
                               // Examine; the model's own writes never set it, nor clear it from a
                               // refused typed text (that stays until it is mended or reverted)
};

// The result sets that an outcome reports, in order: none, the first, the second, or both. Every front end
// (the window's copy and export, talmeo-cli, the Python module) lists the triangles found through it.
class ReportedSets {
public:
    /// The sets that Value reports.
    constexpr explicit ReportedSets(Outcome Value) {
        if (ShowsFirstSet(Value))
            Sets[Count++] = ResultSet::First;
        if (ShowsSecondSet(Value))
            Sets[Count++] = ResultSet::Second;
    }
    /// The first reported set.
    constexpr const ResultSet* begin() const { return Sets.data(); }
    /// Past the last reported set.
    constexpr const ResultSet* end() const { return Sets.data() + Count; }
    /// How many sets are reported (0, 1 or 2).
    constexpr std::size_t size() const { return Count; }

private:
    std::array<ResultSet, 2> Sets{};
    std::size_t Count = 0;
};

class TALMEO_SOLVER_EXPORT TriangleProblem {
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

    // ---- Field entries ------------------------------------------------------------------------------
    // What Text reads as in field Id: a number (for an angle: valid in the unit and below a half turn)
    // greater than zero, or why not.
    EntryCheck CheckEntry(ElementId Id, std::string_view Text) const;
    // Field Id's entry.
    const FieldEntry& Entry(ElementId Id) const;
    // The user typed: field Id now holds Text ("," or "." alone becomes "0,"). Red when not valid.
    void Edit(ElementId Id, std::string_view Text);
    // Esc: field Id gets back its last committed text, in full, with what it reads as; nothing is given.
    void Revert(ElementId Id);
    // The focus entered field Id: a text it cannot leave (one the model wrote after a failure) is
    // refused at once.
    void Examine(ElementId Id);
    // The focus is about to leave field Id: a valid typed text becomes its number text (2.50 -> 2,5),
    // once (a second call finds it done). False, with the entry refused, when the text is not valid.
    bool Normalize(ElementId Id);
    // The focus left field Id (or its mark was clicked): the value its text stands for is given and the
    // triangle solved (an untouched text stands for the full-precision value behind it, a typed one for
    // the value of its number text). When the outcome holds a triangle, every entry then shows the
    // shown set, except a field that holds a refused typed text: that text stays, red, not used.
    // False, with nothing given and the entry refused, when the text is not valid. Normalizes the
    // text first, unless the window's Validate already did.
    bool Commit(ElementId Id);

    // ---- Unit and chosen triangle -------------------------------------------------------------------
    // The unit angles are read and shown in.
    AngleUnit Unit() const { return AngleUnitValue; }
    // Later entries are read, and angles shown, in Unit; the given values (radians) stay. The angle
    // entries show the shown set's angles in Unit (also after a failure: the solver's current set).
    void SetUnit(AngleUnit Unit);
    // Chooses the second triangle (true) or the first (false) for Shown. Only a problem with two
    // triangles has a second to choose: otherwise false and nothing changes. Every Give chooses the
    // first triangle again. The entries show the chosen set.
    bool ChooseSecond(bool Second);
    // Whether the second triangle is chosen.
    bool SecondChosen() const { return SecondChosenValue; }
    // The entries show Values (the eight elements in code order, angles in radians) as after a solve,
    // for a triangle solved elsewhere (GeneralProblem); the solver's result sets do not change.
    void ShowValues(const std::array<double, 8>& Values);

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
    // The element in queue slot Slot and its value as given (in the unit for an angle).
    double GivenValue(std::int16_t Slot) const;
    // Whether element Id was ever given to this problem and taken into the queue (a third angle pushes an
    // older one out of the queue, so the queue alone cannot tell that all three angles were given).
    bool WasGiven(ElementId Id) const { return (GivenMask >> ElementIndex(Id) & 1u) != 0; }
    // The solver, for what needs its records (worked solutions, reasons, the drawing); read only.
    const TriangCalcCls& Solver() const { return Calc; }

private:
    static std::size_t EntryIndex(ElementId Id) { return ElementIndex(Id) - 1; }
    // What a value read for field Id in the unit amounts to (the range tests of the unit, then above zero).
    EntryCheck CheckValue(ElementId Id, double Value) const;
    // Field Id shows element Id of Set, untouched.
    void ShowEntry(ElementId Id, ResultSet Set);
    // Field Id shows Value (in the unit for an angle), untouched.
    void ShowEntryValue(ElementId Id, double Value);
    void ShowEntries();
    // Field Id's entry, to change it (the entries are made on the first change).
    FieldEntry& EntryToChange(ElementId Id);

    TriangCalcCls Calc;
    // Made on the first change of an entry: a problem that is only given and read (the command line,
    // the batch, Python) never builds them; until then every entry is an empty field.
    std::optional<std::array<FieldEntry, 8>> Entries;
    TrigCls Trig;
    AngleUnit AngleUnitValue;
    Outcome OutcomeValue = Outcome::InsufficientData;
    bool SecondChosenValue = false;
    unsigned GivenMask = 0; // bit ElementIndex(Id) set once Id was given
};

} // namespace talmeo
