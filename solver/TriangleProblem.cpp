#include "solver/TriangleProblem.h"

#include "trig/NumberText.h"

namespace talmeo {

TriangleProblem::TriangleProblem(AngleUnit Unit) : AngleUnitValue(Unit) {
    TALMEO_CHECK(IsAngleUnit(Unit), "angle unit code outside 0..3");
}

bool TriangleProblem::ReadEntry(ElementId Id, std::string_view Text, double& TextValue) const {
    double Value = 0;
    bool Valid = false;
    if (IsAngle(Id)) {
        double Radians = 0;
        Valid = Trig.TextToAngle(Text, AngleUnitValue, Value, Radians);
    } else {
        TALMEO_CHECK(IsElement(Id), "element id outside 1..8");
        Valid = Trig.TextToDouble(Text, Value);
    }
    if (!Valid || !(Value > 0))
        return false;
    TextValue = Value;
    return true;
}

bool TriangleProblem::Give(ElementId Id, std::string_view Text) {
    double TextValue = 0;
    if (!ReadEntry(Id, Text, TextValue))
        return false;
    // The field shows the normalised text, and the value used is the one it shows.
    GiveShownValue(Id, NumberTextRounded(TextValue));
    return true;
}

Outcome TriangleProblem::GiveShownValue(ElementId Id, double ShownValue) {
    TrigItemCls Record;
    Record.Id = Id;
    Record.Misura =
        IsAngle(Id) ? Trig.Angle1ToAngle2(AngleUnitValue, AngleUnit::Rad, ShownValue) : ShownValue;
    SecondChosenValue = false;
    OutcomeValue = Calc.CalcWithThis(Record, AngleUnitValue);
    if (Record.Misura > 0)
        GivenMask |= 1u << ElementIndex(Id);
    return OutcomeValue;
}

void TriangleProblem::SetUnit(AngleUnit Unit) {
    TALMEO_CHECK(IsAngleUnit(Unit), "angle unit code outside 0..3");
    AngleUnitValue = Unit;
}

bool TriangleProblem::ChooseSecond(bool Second) {
    if (OutcomeValue != Outcome::BothSets)
        return false;
    SecondChosenValue = Second;
    return true;
}

ResultSet TriangleProblem::ShownSet() const {
    return OutcomeValue == Outcome::SecondSetOnly || SecondChosenValue ? ResultSet::Second : ResultSet::First;
}

double TriangleProblem::Value(ResultSet Set, ElementId Id) const {
    const bool Second = Set == ResultSet::Second;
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
    return Calc.GetCodaItem(Slot).Id;
}

} // namespace talmeo
