// The problem model: giving elements by their typed text, the unit, the chosen triangle, what is shown;
// and the vocabulary it speaks (element ids, outcomes and their names).
#include "SolverTestSupport.h"
#include <talmeo/solver/ElementId.h>
#include <talmeo/solver/Outcome.h>
#include <talmeo/solver/TriangleProblem.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace talmeo {
namespace {

TEST(ElementIdTest, CommandLineNamesInAnyCaseWithTheirAliases) {
    struct Case {
        const char* Name;
        std::optional<ElementId> Id;
    };
    for (const Case& c :
         {Case{"a", ElementId::a}, Case{"B", ElementId::b}, Case{"C", ElementId::c},
          Case{"ALFA", ElementId::Alfa}, Case{"Gamma", ElementId::Gamma}, Case{"area", ElementId::Area},
          Case{"Superficie", ElementId::Area}, Case{"PERIMETER", ElementId::Perimeter},
          Case{"perimetro", ElementId::Perimeter}, Case{"", std::nullopt}, Case{"alpha", std::nullopt},
          Case{"d", std::nullopt}, Case{"aa", std::nullopt}})
        EXPECT_EQ(ElementIdFromCliName(c.Name), c.Id) << c.Name;
}

TEST(ElementIdTest, OneTableInIdOrder) {
    ASSERT_EQ(ElementNames.size(), AllElements.size());
    for (std::size_t k = 0; k < AllElements.size(); ++k) {
        const ElementId Id = AllElements[k];
        EXPECT_EQ(ElementNames[k].Id, Id);
        EXPECT_EQ(ElementCode(Id), static_cast<std::int16_t>(k + 1));
        EXPECT_EQ(ElementIdFromCliName(ElementNames[k].CliName), Id);
        EXPECT_EQ(IsAngle(Id), k >= 3 && k <= 5) << ElementNames[k].Caption;
        EXPECT_EQ(IsSide(Id), k <= 2) << ElementNames[k].Caption;
    }
    EXPECT_EQ(OppositeAngle(ElementId::b), ElementId::Beta);
    EXPECT_EQ(OppositeSide(ElementId::Gamma), ElementId::c);
    EXPECT_FALSE(IsElement(ElementId::Empty));
    EXPECT_EQ(ElementCaption(ElementId::Area), "Superficie");
    EXPECT_EQ(ElementCaption(ElementId::Perimeter), "Perimetro");
    EXPECT_EQ(NamesOf(ElementId::Alfa).JsonKey, "alfa");
}

TEST(OutcomeTest, StatusTexts) {
    EXPECT_EQ(OutcomeStatusText(Outcome::InsufficientData), "Dati insufficienti");
    EXPECT_EQ(OutcomeStatusText(Outcome::None), "Impossibile costruire triangoli");
    EXPECT_EQ(OutcomeStatusText(Outcome::FirstSet), "E' possibile costruire un solo triangolo");
    EXPECT_EQ(OutcomeStatusText(Outcome::SecondSetOnly), "E' possibile costruire un solo triangolo");
    EXPECT_EQ(OutcomeStatusText(Outcome::BothSets), "E' possibile costruire due triangoli");
}

TEST(OutcomeDeathTest, CodesOutsideTheOutcomesStop) {
    EXPECT_DEATH(OutcomeStatusText(static_cast<Outcome>(4)), "outcome code outside -1..3");
    EXPECT_DEATH(ElementOfCode(9), "element id outside 1..8");
    EXPECT_DEATH(ElementIndex(ElementId::Empty), "element id outside 1..8");
}

// The same elements handed to a bare solver the way the window's fields hand them: the value of the
// normalised text, an angle converted from the unit to radians.
TriangCalcCls SolvedDirectly(AngleUnit Unit, std::initializer_list<std::pair<ElementId, double>> Values) {
    const TrigCls Trig;
    TriangCalcCls Calc;
    for (const auto& [Id, Value] : Values) {
        const double Shown = NumberTextValue(NumberText(Value));
        Calc.CalcWithThis(Element(Id, IsAngle(Id) ? Trig.Angle1ToAngle2(Unit, AngleUnit::Rad, Shown) : Shown),
                          Unit);
    }
    return Calc;
}

TEST(TriangleProblemTest, StartsEmpty) {
    const TriangleProblem Problem(AngleUnit::Grad);
    EXPECT_EQ(Problem.LastOutcome(), Outcome::InsufficientData);
    EXPECT_EQ(Problem.StatusText(), "Dati insufficienti");
    EXPECT_EQ(Problem.Unit(), AngleUnit::Grad);
    for (std::int16_t Slot = 1; Slot <= 3; ++Slot)
        EXPECT_EQ(Problem.GivenId(Slot), ElementId::Empty);
}

TEST(TriangleProblemTest, TypedTextsGoInAsTheFieldsShowThem) {
    TriangleProblem Problem(AngleUnit::Deg);
    // A decimal point or comma, surplus digits beyond fifteen: the value used is the one shown.
    ASSERT_TRUE(Problem.Give(ElementId::a, "3.0000000000000001"));
    EXPECT_EQ(Problem.LastOutcome(), Outcome::InsufficientData);
    ASSERT_TRUE(Problem.Give(ElementId::b, "4,123456789012345678"));
    ASSERT_TRUE(Problem.Give(ElementId::Gamma, "70,5"));
    EXPECT_EQ(Problem.LastOutcome(), Outcome::FirstSet);
    EXPECT_EQ(Problem.GivenId(1), ElementId::Gamma);
    EXPECT_EQ(Problem.GivenId(3), ElementId::a);
    EXPECT_EQ(Problem.Solver().GetCodaItem(3).Misura, 3);
    EXPECT_EQ(Problem.Solver().GetCodaItem(2).Misura, NumberTextValue("4,12345678901235"));

    const TriangCalcCls Direct = SolvedDirectly(
        AngleUnit::Deg, {{ElementId::a, 3}, {ElementId::b, 4.123456789012345678}, {ElementId::Gamma, 70.5}});
    const TrigCls Trig;
    for (ElementId Id : AllElements) {
        const double Solved = Id == ElementId::Area        ? Direct.GetSuperf()
                              : Id == ElementId::Perimeter ? Direct.GetPerim()
                                                           : Direct.GetItem(Id).Misura;
        const double Shown =
            IsAngle(Id) ? Trig.Angle1ToAngle2(AngleUnit::Rad, AngleUnit::Deg, Solved) : Solved;
        EXPECT_EQ(Problem.ShownValue(ResultSet::First, Id), Shown) << ElementCaption(Id);
        EXPECT_EQ(Problem.ShownText(ResultSet::First, Id), NumberText(Shown)) << ElementCaption(Id);
        EXPECT_EQ(Problem.Value(ResultSet::First, Id), Solved) << ElementCaption(Id);
    }
}

TEST(TriangleProblemTest, RefusedTextsChangeNothing) {
    TriangleProblem Problem(AngleUnit::Grad);
    ASSERT_TRUE(Problem.Give(ElementId::a, "3"));
    ASSERT_TRUE(Problem.Give(ElementId::b, "4"));
    ASSERT_TRUE(Problem.Give(ElementId::c, "5"));
    const std::string Before = Problem.ShownText(ElementId::Alfa);
    struct Case {
        ElementId Id;
        const char* Text;
    };
    for (const Case& c :
         {Case{ElementId::a, "0"}, Case{ElementId::b, "-4"}, Case{ElementId::c, "abc"},
          Case{ElementId::Area, ""}, Case{ElementId::Perimeter, "1E309"}, Case{ElementId::Alfa, "200"},
          Case{ElementId::Beta, "-10"}, Case{ElementId::Gamma, "0"}}) {
        double Value = 0;
        EXPECT_FALSE(Problem.ReadEntry(c.Id, c.Text, Value)) << c.Text;
        EXPECT_FALSE(Problem.Give(c.Id, c.Text)) << c.Text;
        EXPECT_EQ(Problem.LastOutcome(), Outcome::FirstSet);
        EXPECT_EQ(Problem.GivenId(1), ElementId::c);
        EXPECT_EQ(Problem.ShownText(ElementId::Alfa), Before);
    }
    double Value = 0;
    EXPECT_TRUE(Problem.ReadEntry(ElementId::Alfa, "199,9", Value));
    EXPECT_EQ(Value, 199.9);
}

TEST(TriangleProblemTest, TheUnitChangesHowAnglesAreReadAndShown) {
    TriangleProblem Problem(AngleUnit::Grad);
    ASSERT_TRUE(Problem.Give(ElementId::a, "3"));
    ASSERT_TRUE(Problem.Give(ElementId::b, "4"));
    ASSERT_TRUE(Problem.Give(ElementId::Gamma, "100")); // a right angle in grad
    EXPECT_EQ(Problem.Solver().GetCodaItem(1).Misura, RightAngle);
    EXPECT_EQ(Problem.ShownText(ElementId::Gamma), "100");
    const double Radians = Problem.Value(ResultSet::First, ElementId::Alfa);
    const TrigCls Trig;
    for (const AngleUnitName& u : AngleUnitNames) {
        Problem.SetUnit(u.Unit);
        EXPECT_EQ(Problem.ShownValue(ElementId::Alfa), Trig.Angle1ToAngle2(AngleUnit::Rad, u.Unit, Radians))
            << u.CliName;
        EXPECT_EQ(Problem.ShownText(ElementId::c), "5") << u.CliName;
        EXPECT_EQ(Problem.LastOutcome(), Outcome::FirstSet);
    }
    Problem.SetUnit(AngleUnit::Deg);
    double Value = 0;
    EXPECT_FALSE(Problem.ReadEntry(ElementId::Alfa, "180", Value)) << "a half turn in degrees";
    EXPECT_TRUE(Problem.ReadEntry(ElementId::Alfa, "150", Value));
}

TEST(TriangleProblemTest, TheSecondTriangleIsChosenOnlyWhenThereAreTwo) {
    TriangleProblem Problem(AngleUnit::Deg);
    ASSERT_TRUE(Problem.Give(ElementId::a, "3"));
    ASSERT_TRUE(Problem.Give(ElementId::b, "4"));
    ASSERT_TRUE(Problem.Give(ElementId::Alfa, "30"));
    ASSERT_EQ(Problem.LastOutcome(), Outcome::BothSets);
    EXPECT_EQ(Problem.StatusText(), "E' possibile costruire due triangoli");
    EXPECT_EQ(Problem.ShownSet(), ResultSet::First);
    EXPECT_TRUE(Problem.ChooseSecond(true));
    EXPECT_EQ(Problem.ShownSet(), ResultSet::Second);
    EXPECT_EQ(Problem.ShownText(ElementId::c), Problem.ShownText(ResultSet::Second, ElementId::c));
    EXPECT_NE(Problem.ShownText(ResultSet::First, ElementId::c),
              Problem.ShownText(ResultSet::Second, ElementId::c));
    // A new entry shows the first triangle again.
    ASSERT_TRUE(Problem.Give(ElementId::Alfa, "30"));
    EXPECT_FALSE(Problem.SecondChosen());
    ASSERT_TRUE(Problem.Give(ElementId::Alfa, "100"));
    ASSERT_EQ(Problem.LastOutcome(), Outcome::None);
    EXPECT_FALSE(Problem.ChooseSecond(true));
    EXPECT_EQ(Problem.ShownSet(), ResultSet::First);
}

// What a field's text reads as, with the reason and limit from the one table per unit; a valid text reads
// exactly as the angle and number readers take it.
TEST(TriangleProblemTest, EachEntryIsReadOnceWithItsReasonAndLimit) {
    struct Case {
        AngleUnit Unit;
        ElementId Id;
        const char* Text;
        EntryError Error;
        double Limit;
        const char* Reason;
    };
    const Case Cases[] = {
        {AngleUnit::Deg, ElementId::a, "abc", EntryError::NotANumber, 0, "Numero non valido"},
        {AngleUnit::Deg, ElementId::a, "", EntryError::NotANumber, 0, "Numero non valido"},
        {AngleUnit::Deg, ElementId::Alfa, "1,2,3", EntryError::NotANumber, 0, "Numero non valido"},
        {AngleUnit::Deg, ElementId::b, "0", EntryError::NotPositive, 0,
         "Il valore deve essere maggiore di zero"},
        {AngleUnit::Deg, ElementId::Beta, "-30", EntryError::NotPositive, 0,
         "Il valore deve essere maggiore di zero"},
        {AngleUnit::Rad, ElementId::Beta, "6,28318530717958", EntryError::NotPositive, 0,
         "Il valore deve essere maggiore di zero"},
        {AngleUnit::Deg, ElementId::Alfa, "180", EntryError::NotBelowHalfTurn, 180,
         "L'angolo deve essere minore dell'angolo piatto (180)"},
        {AngleUnit::Deg, ElementId::Alfa, "360", EntryError::NotBelowHalfTurn, 180,
         "L'angolo deve essere minore dell'angolo piatto (180)"},
        {AngleUnit::Grad, ElementId::Gamma, "200", EntryError::NotBelowHalfTurn, 200,
         "L'angolo deve essere minore dell'angolo piatto (200)"},
        {AngleUnit::Rad, ElementId::Alfa, "3,14159265358979", EntryError::NotBelowHalfTurn, TalmeoPi,
         "L'angolo deve essere minore dell'angolo piatto (3,14159265358979)"},
        {AngleUnit::Dms, ElementId::Alfa, "180", EntryError::NotBelowHalfTurn, 180,
         "L'angolo deve essere minore dell'angolo piatto (180)"},
        {AngleUnit::Dms, ElementId::Alfa, "10,6", EntryError::DmsMinutes, 60,
         "I minuti devono essere minori di 60"},
        {AngleUnit::Dms, ElementId::Alfa, "10,3075", EntryError::DmsSeconds, 60,
         "I secondi devono essere minori di 60"},
        {AngleUnit::Dms, ElementId::Alfa, "10,3045", EntryError::None, 0, ""},
        {AngleUnit::Deg, ElementId::Alfa, "179,9", EntryError::None, 0, ""},
        {AngleUnit::Deg, ElementId::Area, "1e3", EntryError::None, 0, ""},
    };
    const TrigCls Trig;
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(AngleUnitCliName(c.Unit)) + " " + c.Text);
        const TriangleProblem Problem(c.Unit);
        const EntryCheck Check = Problem.CheckEntry(c.Id, c.Text);
        EXPECT_EQ(Check.Error, c.Error);
        EXPECT_EQ(Check.Valid, c.Error == EntryError::None);
        EXPECT_EQ(Check.Limit, c.Limit);
        EXPECT_EQ(EntryErrorText(Check), c.Reason);
        // The same verdict as the readers of numbers and angles, with the window's "above zero".
        double Value = 0;
        double Radians = 0;
        const bool Read = IsAngle(c.Id) ? Trig.TextToAngle(c.Text, c.Unit, Value, Radians)
                                        : Trig.TextToDouble(c.Text, Value);
        EXPECT_EQ(Check.Valid, Read && Value > 0);
        if (Check.Valid) {
            EXPECT_EQ(Check.Value, Value);
        }
    }
}

// The field entries: an edit is read once; Esc brings back the whole committed text and gives nothing;
// an untouched field commits the full-precision value behind its text.
TEST(TriangleProblemTest, FieldEntriesFollowEditsCommitsAndEsc) {
    TriangleProblem Problem(AngleUnit::Deg);
    for (const auto& [Id, Text] : {std::pair{ElementId::a, "3"}, {ElementId::b, "4"}, {ElementId::c, "5"}}) {
        Problem.Edit(Id, Text);
        ASSERT_TRUE(Problem.Commit(Id));
    }
    ASSERT_EQ(Problem.LastOutcome(), Outcome::FirstSet);
    const FieldEntry Alfa = Problem.Entry(ElementId::Alfa);
    EXPECT_EQ(Alfa.CommittedText, Problem.ShownText(ElementId::Alfa));
    EXPECT_EQ(Alfa.CommittedValue, Problem.ShownValue(ElementId::Alfa));
    EXPECT_FALSE(Alfa.Edited);
    EXPECT_FALSE(Alfa.Refused);

    // Typing 180 goes through "1" and "18" (valid) to "180" (refused); Esc brings back all of the
    // committed text and gives nothing.
    for (const char* Typed : {"1", "18", "180"})
        Problem.Edit(ElementId::Alfa, Typed);
    EXPECT_TRUE(Problem.Entry(ElementId::Alfa).Refused);
    EXPECT_EQ(Problem.Entry(ElementId::Alfa).Check.Error, EntryError::NotBelowHalfTurn);
    EXPECT_FALSE(Problem.Commit(ElementId::Alfa));
    EXPECT_EQ(Problem.GivenId(1), ElementId::c);
    Problem.Revert(ElementId::Alfa);
    EXPECT_EQ(Problem.Entry(ElementId::Alfa).Text, Alfa.CommittedText);
    EXPECT_FALSE(Problem.Entry(ElementId::Alfa).Refused);
    EXPECT_EQ(Problem.GivenId(1), ElementId::c);
    // Committed untouched, it gives the full value behind its 15-digit text.
    ASSERT_TRUE(Problem.Commit(ElementId::Alfa));
    EXPECT_EQ(Problem.GivenId(1), ElementId::Alfa);
    EXPECT_EQ(Problem.GivenValue(1), Alfa.CommittedValue);

    // A typed text is normalised, and its value is the one the normalised text shows.
    Problem.Edit(ElementId::b, "4.00");
    ASSERT_TRUE(Problem.Normalize(ElementId::b));
    EXPECT_EQ(Problem.Entry(ElementId::b).Text, "4");
    Problem.Edit(ElementId::a, ".");
    EXPECT_EQ(Problem.Entry(ElementId::a).Text, "0,");
    EXPECT_EQ(Problem.Entry(ElementId::a).Check.Error, EntryError::NotPositive);

    // A unit change rewrites the angle entries; the second triangle rewrites them all.
    Problem.SetUnit(AngleUnit::Grad);
    EXPECT_EQ(Problem.Entry(ElementId::Gamma).Text, Problem.ShownText(ElementId::Gamma));
    EXPECT_EQ(Problem.Entry(ElementId::Gamma).CommittedText, "100");
}

// A typed text is normalised once per commit: the window's Validate does it, and the commit that
// follows finds it done and gives the value the normalised text shows.
TEST(TriangleProblemTest, ATypedTextIsNormalisedOncePerCommit) {
    TriangleProblem Problem(AngleUnit::Deg);
    Problem.Edit(ElementId::a, "2.50");
    EXPECT_FALSE(Problem.Entry(ElementId::a).Normalized);
    ASSERT_TRUE(Problem.Normalize(ElementId::a));
    EXPECT_EQ(Problem.Entry(ElementId::a).Text, "2,5");
    EXPECT_TRUE(Problem.Entry(ElementId::a).Normalized);
    ASSERT_TRUE(Problem.Commit(ElementId::a));
    EXPECT_EQ(Problem.GivenValue(1), 2.5);
    EXPECT_EQ(Problem.Entry(ElementId::a).CommittedText, "2,5");
    EXPECT_FALSE(Problem.Entry(ElementId::a).Normalized);
    // A new keystroke after Normalize is normalised again by the commit.
    Problem.Edit(ElementId::b, "1");
    ASSERT_TRUE(Problem.Normalize(ElementId::b));
    Problem.Edit(ElementId::b, "1.0000000000000004");
    ASSERT_TRUE(Problem.Commit(ElementId::b));
    EXPECT_EQ(Problem.Entry(ElementId::b).CommittedText, "1");
    EXPECT_EQ(Problem.GivenValue(1), 1.0);
}

// A refused typed text stays in its field while other fields are committed and the results shown: it
// is not used, nobody's typing vanishes, and it goes only when it is mended or reverted.
TEST(TriangleProblemTest, ARefusedTypedTextStaysUntilMendedOrReverted) {
    TriangleProblem Problem(AngleUnit::Deg);
    for (const auto& [Id, Text] : {std::pair{ElementId::a, "3"}, {ElementId::b, "4"}, {ElementId::c, "5"}}) {
        Problem.Edit(Id, Text);
        ASSERT_TRUE(Problem.Commit(Id));
    }
    Problem.Edit(ElementId::a, "abc");
    EXPECT_FALSE(Problem.Commit(ElementId::a));
    Problem.Edit(ElementId::Alfa, "200");
    EXPECT_FALSE(Problem.Commit(ElementId::Alfa));
    Problem.Edit(ElementId::b, "6");
    ASSERT_TRUE(Problem.Commit(ElementId::b));
    ASSERT_EQ(Problem.LastOutcome(), Outcome::FirstSet);
    const FieldEntry& a = Problem.Entry(ElementId::a);
    EXPECT_EQ(a.Text, "abc");
    EXPECT_TRUE(a.Refused);
    EXPECT_EQ(EntryErrorText(a.Check), "Numero non valido");
    EXPECT_EQ(a.CommittedText, "3"); // the triangle of a = 3, b = 6, c = 5
    EXPECT_EQ(Problem.ShownText(ElementId::a), "3");
    EXPECT_EQ(Problem.Entry(ElementId::Alfa).Text, "200");
    EXPECT_EQ(Problem.Entry(ElementId::Alfa).CommittedText, Problem.ShownText(ElementId::Alfa));
    // In Grad 200 is still a half turn (refused, with the unit's limit); in Rad it is refused too.
    Problem.SetUnit(AngleUnit::Grad);
    EXPECT_EQ(Problem.Entry(ElementId::Alfa).Text, "200");
    EXPECT_EQ(EntryErrorText(Problem.Entry(ElementId::Alfa).Check),
              "L'angolo deve essere minore dell'angolo piatto (200)");
    // Esc gives back the committed text; mending commits the mended text.
    Problem.Revert(ElementId::Alfa);
    EXPECT_EQ(Problem.Entry(ElementId::Alfa).Text, Problem.ShownText(ElementId::Alfa));
    EXPECT_FALSE(Problem.Entry(ElementId::Alfa).Refused);
    Problem.Edit(ElementId::a, "4");
    ASSERT_TRUE(Problem.Commit(ElementId::a));
    EXPECT_EQ(Problem.Entry(ElementId::a).Text, "4");
    EXPECT_FALSE(Problem.Entry(ElementId::a).Refused);
}

} // namespace
} // namespace talmeo
