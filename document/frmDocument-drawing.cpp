// frmDocument: the outcome circle and the triangle drawn inscribed in it.
#include <talmeo/document/frmDocument.h>
#include <talmeo/drawing/TriangleFigure.h>
#include <talmeo/solver/TriangleProperties.h>
#include <talmeo/trig/Check.h>

#include <QThread>

#include <algorithm>
#include <cmath>

namespace talmeo {

namespace {
constexpr double CircleRadius = OutcomeCircleRadius;
// Overlay colours (0xBBGGRR), apart from the arcs' light yellow, green and cyan and the outcome circle.
constexpr std::uint32_t OverlayHeightsColor = 0xC00000;   // blue
constexpr std::uint32_t OverlayMediansColor = 0x008000;   // dark green
constexpr std::uint32_t OverlayBisectorsColor = 0xC000C0; // purple
constexpr std::uint32_t OverlayIncircleColor = 0x0080FF;  // orange

PuntoCls Punto(double X, double Y) {
    PuntoCls P;
    P.X = X;
    P.Y = Y;
    return P;
}

// The flash that ends on the circle's own width: "01" (thin, then thick) or "10".
std::string_view FlashPattern(const OutcomeCircle& Circle) {
    return Circle.Width == 1 ? "10" : "01";
}
} // namespace

void frmDocument::OutError() {
    for (std::size_t Side = 0; Side < 3; ++Side) {
        const FigureSegment& Segment = FailureSides[Side];
        SideLines[Side + 1]->Move(Segment.From.X, Segment.From.Y, Segment.To.X, Segment.To.Y);
    }
    const OutcomeCircle Circle = FailureCircle;
    FlashCircle(FlashPattern(Circle), Circle.Color);
    emit ResultsShown();
}

void frmDocument::VisTriang1() {
    // The circle of the outcome with the first set on show (the model knows whether the second is
    // chosen): green for the first of two, black for the only one.
    const Outcome Result = GetProblem().LastOutcome();
    if (Result == Outcome::BothSets || Result == Outcome::FirstSet) {
        const OutcomeCircle Circle = OutcomeCircleOf(Result, ResultSet::First);
        FlashCircle(FlashPattern(Circle), Circle.Color);
    }
    DrawTriangle(ResultSet::First);
}

void frmDocument::VisTriang2() {
    const OutcomeCircle Circle = OutcomeCircleOf(GetProblem().LastOutcome(), ResultSet::Second);
    FlashCircle(FlashPattern(Circle), Circle.Color);
    DrawTriangle(ResultSet::Second);
}

double frmDocument::MinDouble(double NewValue1, double NewValue2) const {
    return std::min(NewValue1, NewValue2); // NewValue2 only when it is the smaller
}

double frmDocument::ConcGraf(double NewLato, double Raggio) const {
    return NewLato / Raggio * 15000;
}

void frmDocument::FlashCircle(std::string_view Pattern, std::uint32_t Color) {
    TALMEO_CHECK(Pattern == "10" || Pattern == "01", "a flash pattern is \"10\" or \"01\"");
    const int FirstWidth = Pattern == "10" ? 5 : 1;
    const int SecondWidth = Pattern == "10" ? 1 : 5;
    Picture->Cls();
    Picture->SetDrawWidth(FirstWidth);
    Picture->Circle(0, 0, CircleRadius, Color);
    // The flash blocks the window on purpose: no other event is handled until it is over. A window that
    // is not on screen yet (the creation sequence solves before the caller shows it) has nothing to flash.
    Picture->Refresh();
    if (FlashPause.count() > 0 && Picture->isVisible())
        QThread::msleep(static_cast<unsigned long>(FlashPause.count()));
    Picture->Cls();
    Picture->SetDrawWidth(SecondWidth);
    Picture->Circle(0, 0, CircleRadius, Color);
}

void frmDocument::DrawTriangle(ResultSet Set) {
    Picture->SetDrawWidth(ArcWidth);
    // The figure reads the model and keeps its own copy of the values it draws.
    const TriangleProblem& Snapshot = GetProblem();
    const TriangleFigure Figure = MakeTriangleFigure(Snapshot.Solver(), Trig(), Set);
    for (std::size_t Side = 0; Side < 3; ++Side) {
        const FigureSegment& Segment = Figure.Sides[Side];
        SideLines[Side + 1]->Move(Segment.From.X, Segment.From.Y, Segment.To.X, Segment.To.Y);
        const FigureArc& Arc = Figure.Arcs[Side];
        Picture->Arc(Arc.Centre.X, Arc.Centre.Y, Arc.Radius, Arc.Color, Arc.StartAngle, Arc.EndAngle);
    }
    if (OverlayFlags != 0)
        DrawOverlays(Figure.Sides[2].From, Figure.Sides[0].From, Figure.Sides[1].From);
}

std::optional<ResultSet> frmDocument::ShownSet() const {
    const Outcome Found = GetProblem().LastOutcome();
    if (!ShowsFirstSet(Found) && !ShowsSecondSet(Found))
        return std::nullopt;
    return GetProblem().ShownSet();
}

bool frmDocument::ShownSides(std::array<double, 3>& RetSides) const {
    const std::optional<ResultSet> Shown = ShownSet();
    if (!Shown)
        return false;
    const ResultSet Set = *Shown;
    RetSides = {GetProblem().Value(Set, ElementId::a), GetProblem().Value(Set, ElementId::b),
                GetProblem().Value(Set, ElementId::c)};
    return true;
}

bool frmDocument::ShownProperties(TriangleProperties& RetProperties) const {
    const std::optional<ResultSet> Shown = ShownSet();
    if (!Shown)
        return false;
    const std::optional<TriangleProperties> Found = PropertiesOf(GetProblem(), *Shown);
    if (!Found)
        return false;
    RetProperties = *Found;
    return true;
}

void frmDocument::SetOverlays(unsigned Flags) {
    if (Flags == OverlayFlags)
        return;
    OverlayFlags = Flags;
    const std::optional<ResultSet> Shown = ShownSet();
    if (!Shown)
        return; // the failure picture has nothing to add
    // The picture as the last output left it, drawn again without the flash.
    const OutcomeCircle Circle = OutcomeCircleOf(GetProblem().LastOutcome(), *Shown);
    Picture->Cls();
    Picture->SetDrawWidth(Circle.Width);
    Picture->Circle(0, 0, CircleRadius, Circle.Color);
    DrawTriangle(*Shown);
}

void frmDocument::DrawOverlays(const PuntoCls& A1, const PuntoCls& B1, const PuntoCls& C1) {
    TriangleProperties P;
    if (!ShownProperties(P))
        return;
    // The drawn triangle is the real one moved, turned and scaled: a point of the properties' frame
    // (A at the origin, B on the x axis) goes to the same place relative to the drawn vertices.
    auto Drawn = [&](const PuntoCls& Q) {
        const double v = Q.Y / P.C.Y;
        const double u = (Q.X - v * P.C.X) / P.B.X;
        return Punto(A1.X + u * (B1.X - A1.X) + v * (C1.X - A1.X),
                     A1.Y + u * (B1.Y - A1.Y) + v * (C1.Y - A1.Y));
    };
    const std::array<PuntoCls, 3> Vertex = {A1, B1, C1};
    const CevianFeet Feet = FeetOf(P);
    const int SavedWidth = Picture->GetDrawWidth();
    Picture->SetDrawWidth(2);
    auto Segments = [&](const std::array<PuntoCls, 3>& Ends, std::uint32_t Color) {
        for (std::size_t k = 0; k < 3; ++k) {
            const PuntoCls Foot = Drawn(Ends[k]);
            Picture->Line(Vertex[k].X, Vertex[k].Y, Foot.X, Foot.Y, Color);
        }
    };
    if (OverlayFlags & OverlayHeights)
        Segments(Feet.Heights, OverlayHeightsColor);
    if (OverlayFlags & OverlayMedians)
        Segments(Feet.Medians, OverlayMediansColor);
    if (OverlayFlags & OverlayBisectors)
        Segments(Feet.Bisectors, OverlayBisectorsColor);
    if (OverlayFlags & OverlayIncircle) {
        const PuntoCls Centre = Drawn(P.Incenter);
        const double Scale = std::hypot(B1.X - A1.X, B1.Y - A1.Y) / P.B.X;
        Picture->Circle(Centre.X, Centre.Y, P.InRadius * Scale, OverlayIncircleColor);
    }
    Picture->SetDrawWidth(SavedWidth);
}

} // namespace talmeo
