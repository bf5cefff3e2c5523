/*
 * Tests the undo and redo history of a triangle problem. Each change runs inside History.Apply,
 * which reports whether the change altered any given. Undo and Redo then step the givens back and
 * forth, while the angle unit, set directly on the problem, stays as set. A second test pushes
 * more changes than the history holds and counts how many can still be undone.
 */
#include <talmeo/solver/ProblemHistory.h>

#include <gtest/gtest.h>

#include <string>

namespace talmeo {
namespace {

// Edits the field and then commits it, as typing a value and leaving the field would.
void Type(TriangleProblem& Problem, ElementId Id, const std::string& Text) {
    Problem.Edit(Id, Text);
    Problem.Commit(Id);
}

std::string Shown(const TriangleProblem& Problem, ElementId Id) {
    return Problem.Entry(Id).Text;
}

TEST(ProblemHistoryTest, UndoAndRedoWalkThroughTheGivensAndKeepTheUnit) {
    TriangleProblem Problem;
    ProblemHistory History;
    EXPECT_FALSE(History.CanUndo());
    // Each side is a separate change, so the history holds three entries before c becomes 6.
    for (const auto& [Id, Text] : {std::pair{ElementId::a, "3"}, {ElementId::b, "4"}, {ElementId::c, "5"}})
        EXPECT_TRUE(History.Apply(Problem, [&] { Type(Problem, Id, Text); }));
    ASSERT_EQ(Problem.LastOutcome(), Outcome::FirstSet);
    // With sides 3, 4 and 5, Gamma is the right angle; its degree text is kept to compare after
    // the unit round trip below.
    const std::string RightAngle = Shown(Problem, ElementId::Gamma);
    EXPECT_TRUE(History.Apply(Problem, [&] { Type(Problem, ElementId::c, "6"); }));
    EXPECT_EQ(Shown(Problem, ElementId::c), "6");

    // Committing a field that shows what it held changes no given: nothing to undo for it.
    EXPECT_FALSE(History.Apply(Problem, [&] { Problem.Commit(ElementId::a); }));

    // The unit changes outside Apply, so the undo that follows must not bring degrees back.
    Problem.SetUnit(AngleUnit::Grad);
    ASSERT_TRUE(History.Undo(Problem));
    EXPECT_EQ(Problem.Unit(), AngleUnit::Grad);
    // After undoing c = 6, Gamma is shown again in grad as a right angle (100), which proves the
    // shown values were recomputed in the current unit.
    EXPECT_EQ(Shown(Problem, ElementId::Gamma).substr(0, 3), "100");
    EXPECT_EQ(Shown(Problem, ElementId::c), "5");
    Problem.SetUnit(AngleUnit::Deg);
    EXPECT_EQ(Shown(Problem, ElementId::Gamma), RightAngle);
    EXPECT_EQ(Problem.GivenId(1), ElementId::c);
    ASSERT_TRUE(History.Undo(Problem));
    // Undoing c = 5 leaves only a and b, too few to solve.
    EXPECT_EQ(Problem.LastOutcome(), Outcome::InsufficientData);
    EXPECT_FALSE(Problem.WasGiven(ElementId::c));
    EXPECT_TRUE(History.CanRedo());

    // The two redos replay c = 5 and then c = 6; a third has nothing left.
    ASSERT_TRUE(History.Redo(Problem));
    ASSERT_TRUE(History.Redo(Problem));
    EXPECT_EQ(Shown(Problem, ElementId::c), "6");
    EXPECT_FALSE(History.Redo(Problem));

    // A new change drops what could be redone.
    ASSERT_TRUE(History.Undo(Problem));
    EXPECT_TRUE(History.Apply(Problem, [&] { Type(Problem, ElementId::a, "4"); }));
    EXPECT_FALSE(History.CanRedo());
}

TEST(ProblemHistoryTest, KeepsTheLastHundredChanges) {
    TriangleProblem Problem;
    ProblemHistory History;
    // Sets a to 1, 2, …, 120, one change each, so the first 20 changes fall out of a history of
    // 100.
    for (int Step = 1; Step <= 120; ++Step)
        History.Apply(Problem, [&] { Type(Problem, ElementId::a, std::to_string(Step)); });
    int Undone = 0;
    while (History.Undo(Problem))
        ++Undone;
    EXPECT_EQ(Undone, static_cast<int>(ProblemHistory::Depth));
    // The oldest change kept gave a = 21 over a = 20.
    EXPECT_EQ(Problem.GivenValue(1), 20);
}

} // namespace
} // namespace talmeo
