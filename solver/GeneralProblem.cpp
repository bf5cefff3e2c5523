/*
 * Joins the eight-element problem held in EightValue with fourteen further fields and keeps a
 * queue of the three most recently given distinct elements. A commit on either side goes through
 * Enter, which reorders the queue and calls Solve. When all three slots are filled and at least
 * one is not among the eight, SolveGeneral runs, and the chosen triangle's values are written back
 * into the eight's fields. Otherwise General is cleared and the eight's own solution stands. In
 * both cases ShownTriangle supplies the values that ShowFurther writes into the further fields,
 * and ChooseTriangle and SetUnit refresh them afterwards.
 */
#include <talmeo/solver/GeneralProblem.h>

#include <talmeo/trig/Check.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <algorithm>

namespace talmeo {

namespace {

// Maps codes 9..22 (ha up to rc) to the indices 0..13 of Further.
std::size_t FurtherIndex(GeneralElement Id) {
    TALMEO_CHECK(GeneralCode(Id) > 8 && GeneralCode(Id) <= static_cast<std::int16_t>(GeneralElementCount),
                 "further element code outside 9..22");
    return GeneralIndex(Id) - 8;
}

GeneralElement FurtherElement(std::size_t Index) {
    // This is the reverse mapping: index 0 gives code 9 (ha) and index 13 gives code 22 (rc).
    return static_cast<GeneralElement>(Index + 9);
}

} // namespace

GeneralProblem::GeneralProblem(AngleUnit Unit) : EightValue(Unit) {}

bool GeneralProblem::Commit(ElementId Id) {
    // Only a value the eight accepted enters the queue. The queue holds angles in radians, so an
    // angle is converted from the display unit first.
    if (!EightValue.Commit(Id))
        return false;
    // The value given, as TriangleProblem gives it: the committed value, an angle turned into radians.
    const double Value = EightValue.Entry(Id).CommittedValue;
    const TrigCls Trig;
    Enter(AsGeneralElement(Id), IsAngle(Id) ? Trig.Angle1ToAngle2(Unit(), AngleUnit::Rad, Value) : Value);
    return true;
}

const FieldEntry& GeneralProblem::FurtherEntry(GeneralElement Id) const {
    return Further[FurtherIndex(Id)];
}

void GeneralProblem::EditFurther(GeneralElement Id, std::string_view Text) {
    FieldEntry& Field = Further[FurtherIndex(Id)];
    // A lone separator becomes "0," so it still parses. Every further field, the area included, is
    // checked with the rules of side a.
    Field.Text = Text == "," || Text == "." ? std::string("0,") : std::string(Text);
    Field.Check = EightValue.CheckEntry(ElementId::a, Field.Text); // the rules of a length
    Field.Edited = true;
    Field.Normalized = false;
    Field.Refused = !Field.Check.Valid;
}

void GeneralProblem::RevertFurther(GeneralElement Id) {
    FieldEntry& Field = Further[FurtherIndex(Id)];
    Field.Text = Field.CommittedText;
    Field.Check = Field.CommittedCheck;
    Field.Edited = false;
    Field.Normalized = false;
    // An empty committed text is not marked refused; only a non-empty text that fails the check
    // is.
    Field.Refused = !Field.Text.empty() && !Field.Check.Valid;
}

bool GeneralProblem::CommitFurther(GeneralElement Id) {
    FieldEntry& Field = Further[FurtherIndex(Id)];
    // An invalid text is marked refused and nothing enters the queue.
    if (!Field.Check.Valid) {
        Field.Refused = true;
        return false;
    }
    // As a field of the eight: the value used is the one the normalised text shows.
    if (Field.Edited) {
        // The text is normalised and the value rounded to what that text shows, so the solver
        // receives exactly the number on screen. An unedited field re-enters its previous
        // committed value instead.
        Field.Text = NumberText(Field.Check.Value);
        Field.Check.Value = NumberTextRounded(Field.Check.Value);
    }
    const double Value = Field.Edited ? Field.Check.Value : Field.CommittedValue;
    Field.CommittedText = Field.Text;
    Field.CommittedValue = Value;
    Field.CommittedCheck = Field.Check;
    Field.Edited = false;
    Field.Normalized = false;
    Field.Refused = false;
    Enter(Id, Value);
    return true;
}

// The queue is three optional slots, newest in slot 0. The elements in front of an earlier copy of
// Id shift back one and overwrite that copy; if there is no copy, the oldest slot is dropped. For
// example, [a, b, c] entering c becomes [c, a, b]; entering Area then gives [Area, c, a].
void GeneralProblem::Enter(GeneralElement Id, double Value) {
    // The three most recent different elements, the newest first.
    auto Same = std::find_if(Queue.begin(), Queue.end(), [Id](const std::optional<GeneralGiven>& Given) {
        return Given && Given->Id == Id;
    });
    if (Same == Queue.end())
        Same = Queue.end() - 1;
    std::move_backward(Queue.begin(), Same, Same + 1);
    Queue[0] = GeneralGiven{Id, Value};
    Solve();
}

void GeneralProblem::Solve() {
    const bool Full =
        std::all_of(Queue.begin(), Queue.end(), [](const auto& Given) { return Given.has_value(); });
    const bool AnyFurther = std::any_of(
        Queue.begin(), Queue.end(), [](const auto& Given) { return Given && !IsOneOfTheEight(Given->Id); });
    // Every solve goes back to the first triangle.
    Chosen = 0;
    // Any case of fewer than three givens, or three from the eight alone, is left to the eight's
    // solver.
    if (!Full || !AnyFurther) {
        // The eight's problem: TriangleProblem has solved and shown it already.
        General.reset();
        ShowFurther();
        return;
    }
    GeneralOptions Options;
    Options.Unit = Unit();
    // The givens are passed newest first.
    General = SolveGeneral({*Queue[0], *Queue[1], *Queue[2]}, Options);
    ShowChosen();
    ShowFurther();
}

void GeneralProblem::ShowChosen() {
    // The first 8 entries of Values are copied as the eight, so the triangle's values must hold
    // the eight first, in their code order.
    if (const auto Shown = ShownTriangle()) {
        std::array<double, 8> Eight{};
        std::copy_n(Shown->Values.begin(), 8, Eight.begin());
        EightValue.ShowValues(Eight);
    }
}

void GeneralProblem::ShowFurther() {
    const auto Shown = ShownTriangle();
    if (!Shown)
        return; // a failure leaves every field as it was
    // Committed values always follow the shown triangle. The visible text follows too, except for
    // a typed text that was refused.
    for (std::size_t Index = 0; Index < FurtherElementCount; ++Index) {
        FieldEntry& Field = Further[Index];
        const double Value = (*Shown)[FurtherElement(Index)];
        Field.CommittedText = NumberText(Value);
        Field.CommittedValue = Value;
        // The check uses the rules of a length, the same as EditFurther.
        Field.CommittedCheck = EightValue.CheckEntry(ElementId::a, Field.CommittedText);
        if (Field.Edited && Field.Refused)
            continue; // a refused typed text stays, red, until it is mended or reverted
        Field.Text = Field.CommittedText;
        Field.Check = Field.CommittedCheck;
        Field.Edited = false;
        Field.Normalized = false;
        Field.Refused = !Field.Check.Valid;
    }
}

void GeneralProblem::SetUnit(AngleUnit NewUnit) {
    EightValue.SetUnit(NewUnit);
    // In the eight's mode EightValue redisplays itself; in the general mode the converted angles
    // must be pushed back in.
    if (General)
        ShowChosen();
}

const GeneralSolution& GeneralProblem::Solution() const {
    TALMEO_CHECK(General.has_value(), "the general solution of a problem of the eight");
    return *General;
}

std::size_t GeneralProblem::TriangleCount() const {
    // In the eight's mode the count is the number of result sets its outcome reports.
    return General ? General->Triangles.size() : ReportedSets(EightValue.LastOutcome()).size();
}

std::size_t GeneralProblem::ChosenTriangle() const {
    if (General)
        return Chosen;
    // The second triangle is index 1 only when the eight's outcome holds both sets and the second
    // is the one chosen.
    return EightValue.LastOutcome() == Outcome::BothSets && EightValue.SecondChosen() ? 1 : 0;
}

bool GeneralProblem::ChooseTriangle(std::size_t Index) {
    // An index past the count is refused and nothing changes.
    if (Index >= TriangleCount())
        return false;
    // In the eight's mode only a two-set outcome can switch; in the general mode the eight's
    // fields are rewritten from the new triangle.
    if (!General) {
        if (EightValue.LastOutcome() == Outcome::BothSets)
            EightValue.ChooseSecond(Index == 1);
    } else {
        Chosen = Index;
        ShowChosen();
    }
    ShowFurther();
    return true;
}

Outcome GeneralProblem::LastOutcome() const {
    return General ? GeneralOutcome(*General) : EightValue.LastOutcome();
}

std::string GeneralProblem::StatusText() const {
    return General ? GeneralStatusText(*General) : std::string(EightValue.StatusText());
}

// In the eight's mode a GeneralTriangle is built from the shown set's three sides. This fails,
// giving no triangle, when GeneralElementsOfSides refuses those sides.
std::optional<GeneralTriangle> GeneralProblem::ShownTriangle() const {
    if (General) {
        if (Chosen < General->Triangles.size())
            return General->Triangles[Chosen];
        return std::nullopt;
    }
    const Outcome Result = EightValue.LastOutcome();
    if (!ShowsFirstSet(Result) && !ShowsSecondSet(Result))
        return std::nullopt;
    const ResultSet Set = EightValue.ShownSet();
    GeneralTriangle Triangle;
    if (!GeneralElementsOfSides(EightValue.Value(Set, ElementId::a), EightValue.Value(Set, ElementId::b),
                                EightValue.Value(Set, ElementId::c), Triangle))
        return std::nullopt;
    // The eight as their routines solved them, to the last digit.
    for (const ElementId Id : AllElements)
        Triangle.Values[GeneralIndex(AsGeneralElement(Id))] = EightValue.Value(Set, Id);
    return Triangle;
}

std::string GeneralProblem::ShownText(GeneralElement Id) const {
    // In the eight's mode the eight's fields show EightValue's own text; every other element is
    // formatted from ShownTriangle, with angles converted out of radians.
    if (!General && IsOneOfTheEight(Id)) {
        const Outcome Result = EightValue.LastOutcome();
        if (!ShowsFirstSet(Result) && !ShowsSecondSet(Result))
            return {};
        return EightValue.ShownText(AsElementId(Id));
    }
    const auto Shown = ShownTriangle();
    if (!Shown)
        return {};
    const TrigCls Trig;
    const double Value = (*Shown)[Id];
    return NumberText(IsGeneralAngle(Id) ? Trig.Angle1ToAngle2(AngleUnit::Rad, Unit(), Value) : Value);
}

std::optional<GeneralGiven> GeneralProblem::Given(int Slot) const {
    // Slot 1 is the newest given and slot 3 the oldest; an empty slot comes back as nullopt.
    TALMEO_CHECK(Slot >= 1 && Slot <= 3, "queue slot outside 1..3");
    return Queue[static_cast<std::size_t>(Slot - 1)];
}

} // namespace talmeo
