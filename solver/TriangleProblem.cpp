/*
 * Keeps the eight entry fields of a triangle problem and feeds their values to the solver (Calc).
 * A typed text goes through Edit, which checks it. Normalize rewrites the text once as its number
 * text. Commit then stores it as committed, passes the shown value to the solver through
 * GiveShownValue, and redraws every field when a triangle results. Give skips the fields and sends
 * a text's value straight to the solver. The solver works in radians while fields show the current
 * unit, and ShownSet decides which result set the fields show.
 */
#include <talmeo/solver/TriangleProblem.h>

#include <talmeo/trig/NumberText.h>

#include <cmath>

namespace talmeo {

// Limit-bearing errors append Check.Limit as number text, so the message shows the limit in the
// current angle unit.
std::string EntryErrorText(const EntryCheck& Check) {
    switch (Check.Error) {
    case EntryError::None:
        return {};
    case EntryError::NotANumber:
        return "Numero non valido";
    case EntryError::NotPositive:
        return "Il valore deve essere maggiore di zero";
    case EntryError::NotBelowHalfTurn:
        return "L'angolo deve essere minore dell'angolo piatto (" + NumberText(Check.Limit) + ")";
    case EntryError::DmsMinutes:
        return "I minuti devono essere minori di " + NumberText(Check.Limit);
    case EntryError::DmsSeconds:
        return "I secondi devono essere minori di " + NumberText(Check.Limit);
    }
    return {};
}

TriangleProblem::TriangleProblem(AngleUnit Unit) : AngleUnitValue(Unit) {
    TALMEO_CHECK(IsAngleUnit(Unit), "angle unit code outside 0..3");
}

EntryCheck TriangleProblem::CheckEntry(ElementId Id, std::string_view Text) const {
    TALMEO_CHECK(IsElement(Id), "element id outside 1..8");
    double Value = 0;
    // An unreadable text returns a default-constructed check; NotANumber is not set here.
    if (!Trig.TextToDouble(Text, Value))
        return {};
    return CheckValue(Id, Value);
}

EntryCheck TriangleProblem::CheckValue(ElementId Id, double Value) const {
    EntryCheck Check;
    Check.Error = EntryError::None;
    // Positivity is reported before the range and half-turn tests. Example: a degree value of 200
    // that passes the range test converts to about 3.49 rad, which is not below pi, so it is
    // refused with the half-turn limit.
    if (IsAngle(Id)) {
        // The unit's range test, then the half turn, as an angle text is read (TrigCls::TextToAngle); a
        // value of exactly a full turn in radians reads as 0.
        const AngleEntryLimits& Limits = AngleEntryLimitTable[AngleUnitIndex(AngleUnitValue)];
        bool InRange = false;
        double Radians = 0;
        switch (AngleUnitValue) {
        case AngleUnit::Deg:
            InRange = Trig.IsDegValue(Value);
            break;
        case AngleUnit::Dms:
            InRange = Trig.IsDmsValue(Value);
            break;
        case AngleUnit::Grad:
            InRange = Trig.IsGradValue(Value);
            break;
        case AngleUnit::Rad:
            InRange = Trig.IsRadianValue(Value);
            break;
        }
        if (!(Value > 0)) {
            Check.Error = EntryError::NotPositive;
            return Check;
        }
        // Only values in range are converted; otherwise Radians stays 0 and the refusal below
        // rests on InRange alone.
        if (InRange)
            Radians = Trig.Angle1ToAngle2(AngleUnitValue, AngleUnit::Rad, Value);
        // The isfinite test refuses conversions that give an infinity or NaN.
        if (!InRange || !(Radians < TalmeoPi) || !std::isfinite(Radians)) {
            Check.Error = EntryError::NotBelowHalfTurn;
            Check.Limit = Limits.HalfTurn;
            // A refused DMS value below 360 gets a more specific reason: too many minutes wins
            // over too many seconds, and either replaces the half-turn message.
            if (AngleUnitValue == AngleUnit::Dms && Value < 360) {
                double Minutes = 0;
                double Seconds = 0;
                Trig.DmsMinutesSeconds(Value, Minutes, Seconds);
                if (!(Minutes < Limits.Minutes)) {
                    Check.Error = EntryError::DmsMinutes;
                    Check.Limit = Limits.Minutes;
                } else if (!(Seconds < Limits.Seconds)) {
                    Check.Error = EntryError::DmsSeconds;
                    Check.Limit = Limits.Seconds;
                }
            }
            return Check;
        }
    } else if (!(Value > 0)) {
        Check.Error = EntryError::NotPositive;
        return Check;
    }
    // Valid and Value are set only on this path.
    Check.Valid = true;
    Check.Value = Value;
    return Check;
}

// TextValue is written only for a valid entry.
bool TriangleProblem::ReadEntry(ElementId Id, std::string_view Text, double& TextValue) const {
    const EntryCheck Check = CheckEntry(Id, Text);
    if (!Check.Valid)
        return false;
    TextValue = Check.Value;
    return true;
}

// Until a field is first changed, Entries is empty and every id reads the same static blank entry;
// EntryIndex still checks Id.
const FieldEntry& TriangleProblem::Entry(ElementId Id) const {
    static const FieldEntry Untouched;
    const std::size_t Index = EntryIndex(Id); // checks Id
    return Entries ? (*Entries)[Index] : Untouched;
}

FieldEntry& TriangleProblem::EntryToChange(ElementId Id) {
    // All entries are created together on the first change.
    if (!Entries)
        Entries.emplace();
    return (*Entries)[EntryIndex(Id)];
}

void TriangleProblem::Edit(ElementId Id, std::string_view Text) {
    FieldEntry& Field = EntryToChange(Id);
    // A lone separator is the start of a number below one.
    Field.Text = Text == "," || Text == "." ? std::string("0,") : std::string(Text);
    // The check is made on the stored text, so "." is judged as "0,".
    Field.Check = CheckEntry(Id, Field.Text);
    Field.Edited = true;
    // Clearing Normalized lets the next Normalize rewrite this new text.
    Field.Normalized = false;
    Field.Refused = !Field.Check.Valid;
}

void TriangleProblem::Revert(ElementId Id) {
    FieldEntry& Field = EntryToChange(Id);
    Field.Text = Field.CommittedText;
    Field.Check = Field.CommittedCheck;
    Field.Edited = false;
    Field.Normalized = false;
    Field.Refused = !Field.Check.Valid;
}

// Examine can only mark a field refused, never clear the mark.
void TriangleProblem::Examine(ElementId Id) {
    FieldEntry& Field = EntryToChange(Id);
    if (!Field.Check.Valid)
        Field.Refused = true;
}

bool TriangleProblem::Normalize(ElementId Id) {
    FieldEntry& Field = EntryToChange(Id);
    if (!Field.Check.Valid) {
        Field.Refused = true;
        return false;
    }
    Field.Refused = false;
    if (Field.Edited && !Field.Normalized) {
        // The value used is the one the normalised text shows; a text is normalised once, whether the
        // window's Validate or the commit gets to it first.
        Field.Text = NumberText(Field.Check.Value);
        Field.Check.Value = NumberTextRounded(Field.Check.Value);
        Field.Normalized = true;
    }
    return true;
}

bool TriangleProblem::Commit(ElementId Id) {
    if (!Normalize(Id))
        return false;
    FieldEntry& Field = EntryToChange(Id);
    // An unedited field resends its previous committed value, so committing without typing repeats
    // the solver call.
    const double Value = Field.Edited ? Field.Check.Value : Field.CommittedValue;
    Field.CommittedText = Field.Text;
    Field.CommittedValue = Value;
    Field.CommittedCheck = Field.Check;
    Field.Edited = false;
    Field.Normalized = false;
    GiveShownValue(Id, Value);
    // A failure leaves every field as it was; a triangle is shown in all eight.
    if (ShowsFirstSet(OutcomeValue) || ShowsSecondSet(OutcomeValue))
        ShowEntries();
    return true;
}

bool TriangleProblem::Give(ElementId Id, std::string_view Text) {
    // The field shows the normalised text, and the value used is the one it shows. The value of a short
    // plain decimal, the texts typed most, is already its number text's.
    double TextValue = 0;
    // A short plain decimal keeps its own value; any other text is parsed and then rounded to its
    // number text before use.
    const bool Short = ReadShortPlainDecimal(Text, TextValue);
    if (!Short && !Trig.TextToDouble(Text, TextValue))
        return false;
    if (!CheckValue(Id, TextValue).Valid)
        return false;
    GiveShownValue(Id, Short ? TextValue : NumberTextRounded(TextValue));
    return true;
}

Outcome TriangleProblem::GiveShownValue(ElementId Id, double ShownValue) {
    TrigItemCls Record;
    Record.Id = Id;
    Record.Misura =
        IsAngle(Id) ? Trig.Angle1ToAngle2(AngleUnitValue, AngleUnit::Rad, ShownValue) : ShownValue;
    // A new calculation drops any earlier choice of the second set.
    SecondChosenValue = false;
    OutcomeValue = Calc.CalcWithThis(Record, AngleUnitValue);
    // A non-positive measure is still passed to the solver but leaves its bit in GivenMask unset.
    if (Record.Misura > 0)
        GivenMask |= 1u << ElementIndex(Id);
    return OutcomeValue;
}

void TriangleProblem::SetUnit(AngleUnit Unit) {
    TALMEO_CHECK(IsAngleUnit(Unit), "angle unit code outside 0..3");
    AngleUnitValue = Unit;
    // Only the three angle fields change with the unit; the solver's radian values stay as they
    // are.
    for (const ElementId Id : {ElementId::Alfa, ElementId::Beta, ElementId::Gamma})
        ShowEntry(Id, ShownSet());
}

bool TriangleProblem::ChooseSecond(bool Second) {
    // A choice is possible only when both sets exist (outcome 3); every field is then redrawn from
    // the chosen set.
    if (OutcomeValue != Outcome::BothSets)
        return false;
    SecondChosenValue = Second;
    ShowEntries();
    return true;
}

void TriangleProblem::ShowValues(const std::array<double, 8>& Values) {
    for (const ElementId Id : AllElements) {
        const double Value = Values[EntryIndex(Id)];
        ShowEntryValue(Id, IsAngle(Id) ? Trig.Angle1ToAngle2(AngleUnit::Rad, AngleUnitValue, Value) : Value);
    }
}

void TriangleProblem::ShowEntry(ElementId Id, ResultSet Set) {
    ShowEntryValue(Id, ShownValue(Set, Id));
}

void TriangleProblem::ShowEntryValue(ElementId Id, double Value) {
    FieldEntry& Field = EntryToChange(Id);
    // The committed text, value and check always follow the shown value; the visible text follows
    // them only when no refused edit is pending.
    Field.CommittedText = NumberText(Value);
    Field.CommittedValue = Value;
    // Judged by the value the text reads back as, without reading the text.
    Field.CommittedCheck = CheckValue(Id, NumberTextRounded(Value));
    if (Field.Edited && Field.Refused) {
        // A typed text that was refused stays, red with its reason, until it is mended or Esc gives the
        // field back the committed text: it is not used, and nobody's typing vanishes. An angle is read
        // again, in what may be a new unit.
        Field.Check = CheckEntry(Id, Field.Text);
        Field.Refused = !Field.Check.Valid;
        Field.Normalized = false;
        return;
    }
    Field.Text = Field.CommittedText;
    Field.Check = Field.CommittedCheck;
    Field.Edited = false;
    Field.Normalized = false;
    // A valid committed check clears a refusal; an invalid one leaves Refused unchanged.
    if (Field.Check.Valid)
        Field.Refused = false;
}

void TriangleProblem::ShowEntries() {
    for (const ElementId Id : AllElements)
        ShowEntry(Id, ShownSet());
}

ResultSet TriangleProblem::ShownSet() const {
    // Example: outcome 2 shows the second set even when nothing was chosen.
    return OutcomeValue == Outcome::SecondSetOnly || SecondChosenValue ? ResultSet::Second : ResultSet::First;
}

double TriangleProblem::Value(ResultSet Set, ElementId Id) const {
    const bool Second = Set == ResultSet::Second;
    // Area and perimeter come from the solver's stored totals; the other elements come from its
    // result arrays, in radians for angles.
    switch (Id) {
    case ElementId::Area:
        return Second ? Calc.GetSuperfB() : Calc.GetSuperf();
    case ElementId::Perimeter:
        return Second ? Calc.GetPerimB() : Calc.GetPerim();
    default:
        return Second ? Calc.GetItemB(Id).Misura : Calc.GetItem(Id).Misura;
    }
}

double TriangleProblem::ShownValue(ResultSet Set, ElementId Id) const {
    const double Solved = Value(Set, Id);
    return IsAngle(Id) ? Trig.Angle1ToAngle2(AngleUnit::Rad, AngleUnitValue, Solved) : Solved;
}

std::string TriangleProblem::ShownText(ResultSet Set, ElementId Id) const {
    return NumberText(ShownValue(Set, Id));
}

ElementId TriangleProblem::GivenId(std::int16_t Slot) const {
    // Slot is a queue position 1..3 of the solver, holding the most recent given elements.
    return Calc.GetCodaItem(Slot).Id;
}

double TriangleProblem::GivenValue(std::int16_t Slot) const {
    const TrigItemCls& Item = Calc.GetCodaItem(Slot);
    // Angles come back in the current unit, lengths as stored.
    return IsAngle(Item.Id) ? Trig.Angle1ToAngle2(AngleUnit::Rad, AngleUnitValue, Item.Misura) : Item.Misura;
}

} // namespace talmeo
