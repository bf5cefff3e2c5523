#include <talmeo/drawing/VertexDrag.h>

#include <talmeo/trig/Check.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <algorithm>
#include <cmath>

namespace talmeo {

namespace {

constexpr double DegreesPerRadian = 180 / TalmeoPi;

PuntoCls Punto(double X, double Y) {
    PuntoCls P;
    P.X = X;
    P.Y = Y;
    return P;
}

double Distance(const PuntoCls& P, const PuntoCls& Q) {
    return std::hypot(Q.X - P.X, Q.Y - P.Y);
}

// Twice the signed area of A, B, C: positive when B, C, A run counter-clockwise, as the figure draws them.
double TurnOf(const std::array<PuntoCls, 3>& V) {
    const PuntoCls& A = V[0];
    const PuntoCls& B = V[1];
    const PuntoCls& C = V[2];
    return (C.X - B.X) * (A.Y - B.Y) - (C.Y - B.Y) * (A.X - B.X);
}

// The angle at vertex P between the directions to Q and R (0..pi).
double AngleAt(const PuntoCls& P, const PuntoCls& Q, const PuntoCls& R) {
    const double Ux = Q.X - P.X, Uy = Q.Y - P.Y;
    const double Vx = R.X - P.X, Vy = R.Y - P.Y;
    return std::atan2(std::fabs(Ux * Vy - Uy * Vx), Ux * Vx + Uy * Vy);
}

double SmallestAngle(const std::array<PuntoCls, 3>& V) {
    return std::min({AngleAt(V[0], V[1], V[2]), AngleAt(V[1], V[2], V[0]), AngleAt(V[2], V[0], V[1])});
}

bool Proper(const std::array<PuntoCls, 3>& V, double MinAngle) {
    return TurnOf(V) > 0 && SmallestAngle(V) >= MinAngle;
}

bool InsideArea(const PuntoCls& P) {
    return P.X >= DrawingScaleLeft && P.X <= DrawingScaleLeft + DrawingScaleWidth && P.Y <= DrawingScaleTop &&
           P.Y >= DrawingScaleTop + DrawingScaleHeight;
}

} // namespace

std::optional<VertexDrag> StartVertexDrag(const TriangleProblem& Problem) {
    const Outcome Result = Problem.LastOutcome();
    if (!ShowsFirstSet(Result) && !ShowsSecondSet(Result))
        return std::nullopt;
    const TrigCls Trig;
    const ResultSet Shown = Problem.ShownSet();
    const TriangleFigure Figure = MakeTriangleFigure(Problem.Solver(), Trig, Shown);
    VertexDrag Drag;
    Drag.Vertices = {Figure.Sides[2].From, Figure.Sides[0].From, Figure.Sides[1].From};
    const double Drawn = Distance(Drag.Vertices[1], Drag.Vertices[2]);
    const double a = Problem.Value(Shown, ElementId::a);
    if (!(Drawn > 0) || !(a > 0) || !std::isfinite(a / Drawn))
        return std::nullopt;
    Drag.UnitLength = a / Drawn;
    Drag.Sides = {Problem.ShownText(Shown, ElementId::a), Problem.ShownText(Shown, ElementId::b),
                  Problem.ShownText(Shown, ElementId::c)};
    // A triangle already narrower than the limit may be dragged wider, never narrower.
    Drag.MinAngle = std::min(MinDragAngleDegrees / DegreesPerRadian, SmallestAngle(Drag.Vertices));
    return Drag;
}

VertexDragStep MoveVertex(const VertexDrag& Drag, FigureVertex Vertex, const PuntoCls& Target) {
    const auto Index = static_cast<std::size_t>(Vertex);
    TALMEO_CHECK(Index < 3, "vertex outside A..C");
    VertexDragStep Step;
    Step.Vertices = Drag.Vertices;
    const PuntoCls Start = Drag.Vertices[Index];
    auto Fits = [&](double T) {
        std::array<PuntoCls, 3> V = Drag.Vertices;
        V[Index] = Punto(Start.X + (Target.X - Start.X) * T, Start.Y + (Target.Y - Start.Y) * T);
        return InsideArea(V[Index]) && Proper(V, Drag.MinAngle);
    };
    // The places that fit are convex (a half-plane, two wedges, a disc's segment and a square), and the
    // start is one of them: they meet the way to the target in a segment that begins at the start.
    double Reached = 1;
    if (!std::isfinite(Target.X) || !std::isfinite(Target.Y)) {
        Step.Stop = DragStop::Border; // nowhere to go: the vertex stays
        Step.SideTexts = Drag.Sides;
        return Step;
    }
    if (!Fits(1)) {
        double Low = 0;
        double High = 1;
        for (int Halving = 0; Halving < 60 && High - Low > 1e-15; ++Halving) {
            const double Middle = (Low + High) / 2;
            (Fits(Middle) ? Low : High) = Middle;
        }
        Reached = Low;
        std::array<PuntoCls, 3> Beyond = Drag.Vertices;
        Beyond[Index] = Punto(Start.X + (Target.X - Start.X) * High, Start.Y + (Target.Y - Start.Y) * High);
        Step.Stop = InsideArea(Beyond[Index]) ? DragStop::Flat : DragStop::Border;
    }
    Step.Vertices[Index] =
        Punto(Start.X + (Target.X - Start.X) * Reached, Start.Y + (Target.Y - Start.Y) * Reached);
    // The side opposite the moved vertex keeps its text; the two others are measured.
    for (std::size_t Side = 0; Side < 3; ++Side) {
        if (Side == Index) {
            Step.SideTexts[Side] = Drag.Sides[Side];
            continue;
        }
        const double Length = Distance(Step.Vertices[(Side + 1) % 3], Step.Vertices[(Side + 2) % 3]);
        Step.SideTexts[Side] = NumberText(Length * Drag.UnitLength);
    }
    return Step;
}

std::string DragStopText(DragStop Stop, const VertexDrag& Drag) {
    switch (Stop) {
    case DragStop::None:
        return {};
    case DragStop::Flat:
        return "Il vertice si ferma qui: un angolo diventerebbe minore di " +
               NumberText(std::min(MinDragAngleDegrees, Drag.MinAngle * DegreesPerRadian)) + "°";
    case DragStop::Border:
        return "Il vertice si ferma al bordo del disegno";
    }
    return {};
}

void CommitDraggedSides(TriangleProblem& Problem, const VertexDragStep& Step) {
    const std::array<ElementId, 3> Sides{ElementId::a, ElementId::b, ElementId::c};
    for (std::size_t Side = 0; Side < 3; ++Side) {
        Problem.Edit(Sides[Side], Step.SideTexts[Side]);
        Problem.Commit(Sides[Side]);
    }
}

TriangleFigure MakeDraggedFigure(const std::array<PuntoCls, 3>& Vertices) {
    const PuntoCls& A = Vertices[0];
    const PuntoCls& B = Vertices[1];
    const PuntoCls& C = Vertices[2];
    TriangleFigure Figure;
    Figure.Sides = {{{B, C}, {C, A}, {A, B}}};
    const double a = Distance(B, C);
    const double b = Distance(C, A);
    const double c = Distance(A, B);
    auto Direction = [](const PuntoCls& From, const PuntoCls& To) {
        return std::atan2(To.Y - From.Y, To.X - From.X);
    };
    // As the solved figure: counter-clockwise from one side to the other, a third of the shorter side.
    const double Beta = AngleAt(B, C, A);
    const double Gamma = AngleAt(C, A, B);
    const double Alfa = AngleAt(A, B, C);
    const double AtB = Direction(B, C);
    const double AtC = Direction(C, B);
    const double AtA = Direction(A, C);
    Figure.Arcs[0] = {B, std::min(a, c) / 3, 0x80FF80, AtB, AtB + Beta + 0.00001};
    Figure.Arcs[1] = {C, std::min(a, b) / 3, 0xFFFF00, AtC - Gamma - 0.00001, AtC};
    Figure.Arcs[2] = {A, std::min(b, c) / 3, 0x00FFFF, AtA - Alfa - 0.00001, AtA};
    // The circumscribed circle's centre, from the three vertices.
    const double D = 2 * (A.X * (B.Y - C.Y) + B.X * (C.Y - A.Y) + C.X * (A.Y - B.Y));
    const double A2 = A.X * A.X + A.Y * A.Y;
    const double B2 = B.X * B.X + B.Y * B.Y;
    const double C2 = C.X * C.X + C.Y * C.Y;
    Figure.CircleCentre = Punto((A2 * (B.Y - C.Y) + B2 * (C.Y - A.Y) + C2 * (A.Y - B.Y)) / D,
                                (A2 * (C.X - B.X) + B2 * (A.X - C.X) + C2 * (B.X - A.X)) / D);
    Figure.CircleRadius = Distance(Figure.CircleCentre, A);
    return Figure;
}

} // namespace talmeo
