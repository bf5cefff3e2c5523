#pragma once
// GeneralProblem: one triangle problem over the 22 elements as a front end shows it: the eight fields
// (a TriangleProblem, unchanged) and the fourteen further elements (heights, medians, bisectors, radii)
// that can be typed as data too, with one queue of the three most recent givens over both.
//
// How data flows through it: each given, of the eight or further, goes into the queue of the three most
// recent different elements. While those three are all of the eight, the problem is the eight's
// (TriangleProblem: its routines, digits and outcomes exactly as the eight fields give them). As soon as
// one of them is a further element, the three are solved by the general solver (SolveGeneral): every
// triangle that fits, any number of them, one of them chosen (the first after every given), and the eight
// fields and the further ones show the chosen triangle. The further fields have the same entry rules as
// the eight's lengths (a number above zero, red with the reason while it is not, Esc gives back the last
// committed text).

#include <talmeo/solver/Export.h>
#include <talmeo/solver/GeneralSolve.h>
#include <talmeo/solver/TriangleProblem.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace talmeo {

// The fourteen further elements, in code order (ha .. rc).
inline constexpr std::size_t FurtherElementCount = GeneralElementCount - 8;

class TALMEO_SOLVER_EXPORT GeneralProblem {
public:
    /// An empty problem in unit Unit.
    explicit GeneralProblem(AngleUnit Unit = AngleUnit::Deg);

    // ---- The eight fields ---------------------------------------------------------------------
    /// The eight fields' model, to read (and to forward edits, Esc, Examine, Normalize to).
    const TriangleProblem& Eight() const { return EightValue; }
    /// The same, to forward Edit, Revert, Examine and Normalize (commits go through Commit below).
    TriangleProblem& Eight() { return EightValue; }
    /// The focus left field Id of the eight: as TriangleProblem::Commit, and the given enters the queue.
    bool Commit(ElementId Id);

    // ---- The further fields -------------------------------------------------------------------
    /// Further element Id's entry (ha .. rc; any other stops the program).
    const FieldEntry& FurtherEntry(GeneralElement Id) const;
    /// The user typed Text into further field Id.
    void EditFurther(GeneralElement Id, std::string_view Text);
    /// Esc in further field Id: the last committed text comes back.
    void RevertFurther(GeneralElement Id);
    /// The focus left further field Id: its value is given and the problem solved. False, with nothing
    /// given and the entry refused, when the text is not valid.
    bool CommitFurther(GeneralElement Id);

    // ---- Unit and the triangle shown ----------------------------------------------------------
    /// The unit angles are read and shown in.
    AngleUnit Unit() const { return EightValue.Unit(); }
    /// Changes the unit (the givens stay).
    void SetUnit(AngleUnit Unit);
    /// Whether the three most recent givens include a further element (the general solver's problem).
    bool IsGeneral() const { return General.has_value(); }
    /// The general solver's answer (IsGeneral only; stops the program otherwise).
    const GeneralSolution& Solution() const;
    /// How many triangles fit (0, 1, 2, 3, ...).
    std::size_t TriangleCount() const;
    /// Which one is shown (0 the first).
    std::size_t ChosenTriangle() const;
    /// Shows triangle Index (below TriangleCount); false, with nothing changed, for any other.
    bool ChooseTriangle(std::size_t Index);

    // ---- Reading the answer -------------------------------------------------------------------
    /// The outcome (as TriangleProblem's; BothSets for two triangles or more).
    Outcome LastOutcome() const;
    /// Its status text ("E' possibile costruire 3 triangoli" for three).
    std::string StatusText() const;
    /// All 22 elements of the triangle shown (angles in radians); empty when none fits.
    std::optional<GeneralTriangle> ShownTriangle() const;
    /// Element Id of the triangle shown, as number text (angles in the unit); empty when none fits.
    std::string ShownText(GeneralElement Id) const;
    /// The element in queue slot Slot (1 the most recent .. 3); none for an empty slot.
    std::optional<GeneralGiven> Given(int Slot) const;

private:
    void Enter(GeneralElement Id, double Value);
    void Solve();
    // The eight fields show the chosen triangle of a general problem (nothing when none fits).
    void ShowChosen();
    void ShowFurther();

    TriangleProblem EightValue;
    std::array<FieldEntry, FurtherElementCount> Further{};
    std::array<std::optional<GeneralGiven>, 3> Queue{}; // the most recent first
    std::optional<GeneralSolution> General;
    std::size_t Chosen = 0;
};

} // namespace talmeo
