// frmDocument: the outcome circle and the triangle drawn inscribed in it.
#include <talmeo/document/frmDocument.h>
#include <talmeo/drawing/FigureOverlays.h>
#include <talmeo/drawing/TriangleFigure.h>
#include <talmeo/solver/TriangleProperties.h>
#include <talmeo/trig/Check.h>

#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace talmeo {

namespace {
constexpr double CircleRadius = OutcomeCircleRadius;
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
    HideVertexHandles(); // no triangle, no vertex to move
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
    // The figure reads the model and keeps its own copy of the values it draws.
    const TriangleProblem& Snapshot = GetProblem();
    DrawFigure(MakeTriangleFigure(Snapshot.Solver(), Trig(), Set), Set, true);
}

void frmDocument::DrawFigure(const TriangleFigure& Figure, ResultSet Set, bool Labelled) {
    Picture->SetDrawWidth(ArcWidth);
    for (std::size_t Side = 0; Side < 3; ++Side) {
        const FigureSegment& Segment = Figure.Sides[Side];
        SideLines[Side + 1]->Move(Segment.From.X, Segment.From.Y, Segment.To.X, Segment.To.Y);
        const FigureArc& Arc = Figure.Arcs[Side];
        Picture->Arc(Arc.Centre.X, Arc.Centre.Y, Arc.Radius, Arc.Color, Arc.StartAngle, Arc.EndAngle);
    }
    PlaceVertexHandles(FigureVertices(Figure));
    const FigureOverlays Overlays = DrawOverlays(Figure);
    if (!LabelsOn && Overlays.Labels.empty())
        return;
    if (!Labelled) {
        // Laying the labels out takes longer than a frame: they come when the pointer rests.
        DragLabels->start();
        return;
    }
    std::vector<DrawnSide> Leaders;
    std::vector<DrawnLabel> Labels;
    LayOutLabels(Figure, Set, Overlays, LabelsOn, Leaders, Labels);
    Picture->SetLabels(std::move(Leaders), std::move(Labels));
}

void frmDocument::LayOutLabels(const TriangleFigure& Figure, ResultSet Set, const FigureOverlays& Overlays,
                               bool Triangle, std::vector<DrawnSide>& RetLeaders,
                               std::vector<DrawnLabel>& RetLabels) const {
    std::vector<FigureLine> Lines =
        FigureLinesOf(Figure, OutcomeCircleOf(GetProblem().LastOutcome(), Set).Width);
    AddOverlayLines(Lines, Overlays);
    std::vector<LabelRequest> Requests;
    if (Triangle)
        Requests = TriangleLabelRequests(Figure, LabelTextsOf(GetProblem(), Set));
    Requests.insert(Requests.end(), Overlays.Labels.begin(), Overlays.Labels.end());
    DrawingScene Placed;
    AddPlacedLabels(Placed, Requests, Lines, FigureVertices(Figure));
    RetLeaders = std::move(Placed.Leaders);
    RetLabels = std::move(Placed.Labels);
}

void frmDocument::SetLabels(bool On) {
    if (On == LabelsOn)
        return;
    LabelsOn = On;
    DescribeOutcome();
    RedrawShown();
}

void frmDocument::RedrawShown() {
    const std::optional<ResultSet> Shown = ShownSet();
    if (!Shown)
        return; // the failure picture has nothing to name or add
    // The picture as the last output left it, drawn again without the flash.
    const OutcomeCircle Circle = OutcomeCircleOf(GetProblem().LastOutcome(), *Shown);
    Picture->Cls();
    Picture->SetDrawWidth(Circle.Width);
    Picture->Circle(0, 0, CircleRadius, Circle.Color);
    DrawTriangle(*Shown);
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
    RedrawShown();
}

FigureOverlays frmDocument::OverlaysOf(const TriangleFigure& Figure) const {
    TriangleProperties P;
    if (OverlayFlags == 0 || !ShownProperties(P))
        return {};
    return MakeFigureOverlays(Figure, P, OverlayFlags, (OverlayFlags & OverlayValues) != 0);
}

FigureOverlays frmDocument::DrawOverlays(const TriangleFigure& Figure) {
    const FigureOverlays Overlays = OverlaysOf(Figure);
    const int SavedWidth = Picture->GetDrawWidth();
    Picture->SetDrawWidth(OverlayWidth);
    for (const OverlaySegment& Segment : Overlays.Segments)
        Picture->Line(Segment.From.X, Segment.From.Y, Segment.To.X, Segment.To.Y, Segment.Color);
    for (const OverlayCircle& Circle : Overlays.Circles)
        Picture->Circle(Circle.Centre.X, Circle.Centre.Y, Circle.Radius, Circle.Color);
    Picture->SetDrawWidth(SavedWidth);
    return Overlays;
}

} // namespace talmeo
