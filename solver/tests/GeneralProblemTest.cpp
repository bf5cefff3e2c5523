// The problem over 22 elements: one queue over the eight fields and the further ones, the eight's problems
// exactly as TriangleProblem solves them, the general ones with every triangle, entries with the eight's
// rules.
#include <talmeo/solver/GeneralProblem.h>

#include <talmeo/trig/NumberText.h>

#include <gtest/gtest.h>

#include <string>

namespace talmeo {
namespace {

// Edits a field of the eight through Eight() but commits through the problem itself, so the commit
// enters the problem's queue of givens; a failed ASSERT_TRUE here only returns from this helper,
// and the calling test goes on.
void Type(GeneralProblem& Problem, ElementId Id, const std::string& Text) {
    Problem.Eight().Edit(Id, Text);
    ASSERT_TRUE(Problem.Commit(Id));
}

// The further fields have their own edit and commit calls on the problem; as in Type, a failed
// commit ends only this helper.
void TypeFurther(GeneralProblem& Problem, GeneralElement Id, const std::string& Text) {
    Problem.EditFurther(Id, Text);
    ASSERT_TRUE(Problem.CommitFurther(Id));
}

// a = 7, Beta = 40 and c = 5 all belong to the eight, so the problem must stay plain and match a
// TriangleProblem fed the same edits and commits in outcome, status and every shown text.
TEST(GeneralProblemTest, TheEightStayTheEightsProblemAndTheFurtherFieldsShowItsTriangle) {
    GeneralProblem Problem;
    TriangleProblem Plain;
    for (const auto& [Id, Text] :
         {std::pair{ElementId::a, "7"}, {ElementId::Beta, "40"}, {ElementId::c, "5"}}) {
        Type(Problem, Id, Text);
        Plain.Edit(Id, Text);
        Plain.Commit(Id);
    }
    EXPECT_FALSE(Problem.IsGeneral());
    EXPECT_EQ(Problem.LastOutcome(), Plain.LastOutcome());
    EXPECT_EQ(Problem.StatusText(), Plain.StatusText());
    for (const ElementId Id : AllElements) {
        EXPECT_EQ(Problem.Eight().Entry(Id).Text, Plain.Entry(Id).Text);
        EXPECT_EQ(Problem.ShownText(AsGeneralElement(Id)), Plain.ShownText(Id));
    }
    // ha = 2 S / a
    const double Area = Plain.Value(ResultSet::First, ElementId::Area);
    // With a = 7, ha is twice the first set's area over 7; it is read back from the further
    // field's text, so the number formatting is checked too.
    double ha = 0;
    ASSERT_TRUE(ReadNumberText(Problem.FurtherEntry(GeneralElement::ha).Text, ha));
    EXPECT_NEAR(ha, 2 * Area / 7, 1e-13 * ha);
    EXPECT_EQ(Problem.TriangleCount(), 1u);
}

// b = 4 and c = 3 alone leave the problem unsolved; R = 2,5 completes three givens with one
// further element, so the problem turns general, its givens numbered from the most recent (1 is R)
// to the oldest of the three (3 is b).
TEST(GeneralProblemTest, AFurtherGivenMakesTheRecentThreeAGeneralProblemWithEveryTriangle) {
    GeneralProblem Problem;
    Type(Problem, ElementId::b, "4");
    Type(Problem, ElementId::c, "3");
    EXPECT_EQ(Problem.LastOutcome(), Outcome::InsufficientData);
    TypeFurther(Problem, GeneralElement::R, "2,5");
    ASSERT_TRUE(Problem.IsGeneral());
    EXPECT_EQ(Problem.Given(1)->Id, GeneralElement::R);
    EXPECT_EQ(Problem.Given(3)->Id, GeneralElement::b);
    // sin Beta = 0,8 and sin Gamma = 0,6: a right angle at A, or Beta obtuse.
    ASSERT_EQ(Problem.TriangleCount(), 2u);
    // b / (2R) = 4 / 5 and c / (2R) = 3 / 5: with Beta + Gamma a right angle, a = 2R = 5; the
    // obtuse Beta gives the other triangle.
    EXPECT_EQ(Problem.LastOutcome(), Outcome::BothSets);
    // The eight's fields show the shown triangle: the text of a, read back, must equal its value
    // exactly.
    const auto First = Problem.ShownTriangle();
    ASSERT_TRUE(First);
    double a = 0;
    ASSERT_TRUE(ReadNumberText(Problem.Eight().Entry(ElementId::a).Text, a));
    EXPECT_EQ(a, (*First)[GeneralElement::a]);
    EXPECT_EQ(Problem.FurtherEntry(GeneralElement::R).Text, "2,5");

    // ChooseTriangle counts from 0, so with two triangles 1 picks the second and 2 is refused.
    ASSERT_TRUE(Problem.ChooseTriangle(1));
    const auto Second = Problem.ShownTriangle();
    EXPECT_NE((*Second)[GeneralElement::a], (*First)[GeneralElement::a]);
    EXPECT_EQ(Problem.Eight().Entry(ElementId::a).Text, Problem.ShownText(GeneralElement::a));
    EXPECT_FALSE(Problem.ChooseTriangle(2));

    // Angles follow the unit.
    Problem.SetUnit(AngleUnit::Grad);
    double BetaGrad = 0;
    ASSERT_TRUE(ReadNumberText(Problem.Eight().Entry(ElementId::Beta).Text, BetaGrad));
    // A grad is pi / 200 radians, so Beta's text in grad is compared with the radian value times
    // 200 / TalmeoPi.
    EXPECT_NEAR(BetaGrad, (*Second)[GeneralElement::Beta] * 200 / TalmeoPi, 1e-12);

    // Three givens of the eight again: the eight's problem, as TriangleProblem solves it.
    Type(Problem, ElementId::a, "5");
    Type(Problem, ElementId::Gamma, "40");
    EXPECT_TRUE(Problem.IsGeneral()); // R is still among the three most recent
    // Only the three most recent givens count: after a and Gamma they are R, a, Gamma, still
    // general; retyping b pushes R out. The plain problem replays the same edits of the eight, in
    // grad, and never sees R.
    Type(Problem, ElementId::b, "4");
    EXPECT_FALSE(Problem.IsGeneral());
    TriangleProblem Plain(AngleUnit::Grad);
    for (const auto& [Id, Text] : {std::pair{ElementId::b, "4"},
                                   {ElementId::c, "3"},
                                   {ElementId::a, "5"},
                                   {ElementId::Gamma, "40"},
                                   {ElementId::b, "4"}}) {
        Plain.Edit(Id, Text);
        Plain.Commit(Id);
    }
    EXPECT_EQ(Problem.StatusText(), Plain.StatusText());
    for (const ElementId Id : AllElements)
        EXPECT_EQ(Problem.Eight().Entry(Id).Text, Plain.Entry(Id).Text);
}

// Refused text is not committed and leaves no given; reverting brings back the empty text, and a
// negative value gets its own check message.
TEST(GeneralProblemTest, FurtherFieldsKeepTheEntryRulesAndSayWhyThereIsNoTriangle) {
    GeneralProblem Problem;
    Problem.EditFurther(GeneralElement::ha, "abc");
    EXPECT_TRUE(Problem.FurtherEntry(GeneralElement::ha).Refused);
    EXPECT_FALSE(Problem.CommitFurther(GeneralElement::ha));
    EXPECT_FALSE(Problem.Given(1));
    Problem.RevertFurther(GeneralElement::ha);
    EXPECT_EQ(Problem.FurtherEntry(GeneralElement::ha).Text, "");
    Problem.EditFurther(GeneralElement::mb, "-2");
    EXPECT_EQ(EntryErrorText(Problem.FurtherEntry(GeneralElement::mb).Check),
              "Il valore deve essere maggiore di zero");

    // R = 5 and r = 3 break r ≤ R / 2 whatever a is: the problem is general with no triangle, a
    // reason is set, and the further fields stay empty.
    TypeFurther(Problem, GeneralElement::R, "5");
    TypeFurther(Problem, GeneralElement::r, "3");
    Type(Problem, ElementId::a, "8");
    ASSERT_TRUE(Problem.IsGeneral());
    EXPECT_EQ(Problem.LastOutcome(), Outcome::None);
    EXPECT_EQ(Problem.StatusText(), "Impossibile costruire triangoli");
    ASSERT_TRUE(Problem.Solution().Reason);
    EXPECT_FALSE(Problem.ShownTriangle());
    EXPECT_EQ(Problem.ShownText(GeneralElement::ha), "");
}

} // namespace
} // namespace talmeo
