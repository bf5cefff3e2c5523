// Dragging a vertex: the sides follow the pointer, the vertex stops at the limits and says why, the
// release gives the sides as if typed, and the dragged figure is the solved one where nothing moved.
#include <talmeo/drawing/VertexDrag.h>
#include <talmeo/trig/NumberText.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace talmeo {
namespace {

// Each side is edited and then committed in the order a, b, c, as a user typing them would.
TriangleProblem Typed(const std::string& A, const std::string& B, const std::string& C) {
    TriangleProblem Problem;
    for (const auto& [Id, Text] : {std::pair{ElementId::a, A}, {ElementId::b, B}, {ElementId::c, C}}) {
        Problem.Edit(Id, Text);
        Problem.Commit(Id);
    }
    return Problem;
}

double Length(const PuntoCls& P, const PuntoCls& Q) {
    return std::hypot(Q.X - P.X, Q.Y - P.Y);
}

// A text that does not parse is recorded as a test failure, and 0 is returned.
double ReadText(const std::string& Text) {
    double Value = 0;
    EXPECT_TRUE(ReadNumberText(Text, Value)) << Text;
    return Value;
}

PuntoCls At(double X, double Y) {
    PuntoCls P;
    P.X = X;
    P.Y = Y;
    return P;
}

TEST(VertexDragTest, TheSidesFollowTheVertexAndTheReleaseGivesThemAsTyped) {
    TriangleProblem Problem = Typed("3", "4", "5");
    const auto Drag = StartVertexDrag(Problem);
    ASSERT_TRUE(Drag);
    // Vertices 0, 1, 2 are A, B, C, so side a runs from B to C. UnitLength scales drawing units
    // back to side lengths, so the 3-4-5 triangle gives a = 3.
    EXPECT_NEAR(Length(Drag->Vertices[1], Drag->Vertices[2]) * Drag->UnitLength, 3, 1e-12);
    const PuntoCls A = Drag->Vertices[0];
    // Moving A leaves B and C fixed, so side a keeps its exact text "3" while b and c are
    // recomputed from the new positions.
    const VertexDragStep Step = MoveVertex(*Drag, FigureVertex::A, At(A.X + 4000, A.Y - 9000));
    EXPECT_EQ(Step.Stop, DragStop::None);
    EXPECT_EQ(Step.SideTexts[0], "3"); // B and C stay: so does a
    EXPECT_NEAR(ReadText(Step.SideTexts[1]), Length(Step.Vertices[2], Step.Vertices[0]) * Drag->UnitLength,
                1e-13);
    EXPECT_NEAR(ReadText(Step.SideTexts[2]), Length(Step.Vertices[0], Step.Vertices[1]) * Drag->UnitLength,
                1e-13);
    EXPECT_NE(Step.SideTexts[1], "4");

    // After the commit, the given slots hold c, b, a in that order.
    CommitDraggedSides(Problem, Step);
    EXPECT_EQ(Problem.LastOutcome(), Outcome::FirstSet);
    EXPECT_EQ(Problem.GivenId(1), ElementId::c);
    EXPECT_EQ(Problem.GivenId(2), ElementId::b);
    EXPECT_EQ(Problem.GivenId(3), ElementId::a);
    for (std::size_t Side = 0; Side < 3; ++Side)
        EXPECT_EQ(Problem.Entry(ElementId(Side + 1)).Text, Step.SideTexts[Side]);
}

TEST(VertexDragTest, TheVertexStopsWhereTheTriangleWouldTurnFlatOrLeaveTheArea) {
    const TriangleProblem Problem = Typed("3", "4", "5");
    const auto Drag = StartVertexDrag(Problem);
    ASSERT_TRUE(Drag);
    const PuntoCls& B = Drag->Vertices[1];
    const PuntoCls& C = Drag->Vertices[2];
    struct Case {
        FigureVertex Vertex;
        PuntoCls Target;
        DragStop Stop;
    };
    // The first three targets would make the triangle degenerate. The last three lie far outside
    // the area or are NaN, and all of them must still stop with a usable triangle.
    const Case Cases[] = {
        {FigureVertex::A, At((B.X + C.X) / 2, (B.Y + C.Y) / 2 - 100), DragStop::Flat}, // across side a
        {FigureVertex::A, B, DragStop::Flat},                                          // onto vertex B
        {FigureVertex::C, At(B.X - 1000, B.Y), DragStop::Flat},                        // past B
        {FigureVertex::A, At(0, 1e9), DragStop::Border},
        {FigureVertex::B, At(-1e9, -1e9), DragStop::Border},
        {FigureVertex::B, At(std::nan(""), 0), DragStop::Border},
    };
    // The limit is converted to radians because the Value results are compared in radians.
    const double Limit = MinDragAngleDegrees * TalmeoPi / 180;
    for (const Case& C1 : Cases) {
        const VertexDragStep Step = MoveVertex(*Drag, C1.Vertex, C1.Target);
        EXPECT_EQ(Step.Stop, C1.Stop);
        // Each case is committed on a fresh copy so the cases cannot affect one another.
        TriangleProblem Released = Problem;
        CommitDraggedSides(Released, Step);
        ASSERT_EQ(Released.LastOutcome(), Outcome::FirstSet);
        const double Smallest = std::min({Released.Value(ResultSet::First, ElementId::Alfa),
                                          Released.Value(ResultSet::First, ElementId::Beta),
                                          Released.Value(ResultSet::First, ElementId::Gamma)});
        EXPECT_GE(Smallest, Limit * (1 - 1e-9));
        // A flat stop lands on the limit itself, not short of it.
        if (C1.Stop == DragStop::Flat) {
            EXPECT_NEAR(Smallest, Limit, 1e-9);
        }
        // Every vertex stays within ±50000 in both coordinates, even for targets at 1e9 or NaN.
        for (const PuntoCls& V : Step.Vertices)
            EXPECT_LE(std::max(std::fabs(V.X), std::fabs(V.Y)), 50000);
    }
    // Stop messages are Italian and use a decimal comma.
    EXPECT_EQ(DragStopText(DragStop::Flat, *Drag),
              "Il vertice si ferma qui: un angolo diventerebbe minore di 0,1°");
    EXPECT_EQ(DragStopText(DragStop::Border, *Drag), "Il vertice si ferma al bordo del disegno");
    EXPECT_EQ(DragStopText(DragStop::None, *Drag), "");
}

TEST(VertexDragTest, ANeedleMayWidenButNotNarrow) {
    // Sides 1, 1000 and 1000.5 give a start angle at A below the drag limit, yet the drag can
    // still start.
    const TriangleProblem Problem = Typed("1", "1000", "1000,5");
    const auto Drag = StartVertexDrag(Problem);
    ASSERT_TRUE(Drag);
    EXPECT_LT(Drag->MinAngle, MinDragAngleDegrees * TalmeoPi / 180);
    const PuntoCls& A = Drag->Vertices[0];
    const PuntoCls& B = Drag->Vertices[1];
    const PuntoCls& C = Drag->Vertices[2];
    // Towards side a's middle: the angle at A widens.
    const VertexDragStep Wider =
        MoveVertex(*Drag, FigureVertex::A, At((A.X + (B.X + C.X) / 2) / 2, (A.Y + (B.Y + C.Y) / 2) / 2));
    EXPECT_EQ(Wider.Stop, DragStop::None);
    // Away from it: the angle would narrow, the vertex stays.
    const VertexDragStep Narrower =
        MoveVertex(*Drag, FigureVertex::A, At(A.X + (A.X - (B.X + C.X) / 2), A.Y + (A.Y - (B.Y + C.Y) / 2)));
    EXPECT_EQ(Narrower.Stop, DragStop::Flat);
    EXPECT_NEAR(Narrower.Vertices[0].X, A.X, 1);
}

// For each triangle, the dragged figure built from the drag's start vertices must match the
// solver's own figure, arc for arc.
TEST(VertexDragTest, TheDraggedFigureOfTheStartIsTheSolvedFigure) {
    for (const auto& Sides :
         {std::array<std::string, 3>{"3", "4", "5"}, {"7", "3", "5"}, {"2", "2", "3,9"}}) {
        const TriangleProblem Problem = Typed(Sides[0], Sides[1], Sides[2]);
        const auto Drag = StartVertexDrag(Problem);
        ASSERT_TRUE(Drag);
        const TrigCls Trig;
        const TriangleFigure Solved = MakeTriangleFigure(Problem.Solver(), Trig, ResultSet::First);
        const TriangleFigure Dragged = MakeDraggedFigure(Drag->Vertices);
        EXPECT_NEAR(Dragged.CircleCentre.X, 0, 1e-6);
        EXPECT_NEAR(Dragged.CircleCentre.Y, 0, 1e-6);
        EXPECT_NEAR(Dragged.CircleRadius, OutcomeCircleRadius, 1e-6);
        for (std::size_t Index = 0; Index < 3; ++Index) {
            const FigureArc& One = Solved.Arcs[Index];
            const FigureArc& Other = Dragged.Arcs[Index];
            EXPECT_NEAR(One.Radius, Other.Radius, 1e-6);
            EXPECT_EQ(One.Color, Other.Color);
            EXPECT_NEAR(One.EndAngle - One.StartAngle, Other.EndAngle - Other.StartAngle, 1e-9);
            // remainder maps the difference into [-π, π], so start angles that differ by a full
            // turn still match.
            EXPECT_NEAR(std::remainder(One.StartAngle - Other.StartAngle, 2 * TalmeoPi), 0, 1e-9);
        }
    }
}

TEST(VertexDragTest, NothingToDragWithoutATriangle) {
    // Both an empty problem and sides 1, 2, 5, which make no triangle, give nothing to drag.
    EXPECT_FALSE(StartVertexDrag(TriangleProblem()));
    EXPECT_FALSE(StartVertexDrag(Typed("1", "2", "5")));
}

} // namespace
} // namespace talmeo
