// frmDocument: the outcome circle and the triangle drawn inscribed in it.
#include <talmeo/document/frmDocument.h>
#include <talmeo/drawing/FigureOverlays.h>
#include <talmeo/drawing/TriangleFigure.h>
#include <talmeo/solver/TriangleProperties.h>
#include <talmeo/trig/Check.h>

#include <QThread>

#include <algorithm>
#include <cmath>

namespace talmeo {

namespace {
constexpr double CircleRadius = OutcomeCircleRadius;
constexpr std::uint32_t Red = FailureCircle.Color;
constexpr std::uint32_t Green = FirstOfTwoCircle.Color;
constexpr std::uint32_t Black = OneTriangleCircle.Color;
} // namespace

void frmDocument::OutError() {
    for (std::size_t Side = 0; Side < 3; ++Side) {
        const FigureSegment& Segment = FailureSides[Side];
        SideLines[Side + 1]->Move(Segment.From.X, Segment.From.Y, Segment.To.X, Segment.To.Y);
    }
    ShownSetValue.reset();
    FlashCircle("01", Red);
    emit ResultsShown();
}

void frmDocument::VisTriang1() {
    const Outcome Result = GetProblem().LastOutcome();
    if (Result == Outcome::BothSets && SecondBox->Value() == 0)
        FlashCircle("01", Green);
    else if (Result == Outcome::FirstSet)
        FlashCircle("10", Black);
    DrawTriangle(ResultSet::First);
}

void frmDocument::VisTriang2() {
    FlashCircle("10", Black);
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
    CircleColor = Color;
    CircleWidth = SecondWidth;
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
    const FigureOverlays Overlays = DrawOverlays(Figure);
    if (!LabelsOn && Overlays.Labels.empty())
        return;
    std::vector<DrawnSide> Leaders;
    std::vector<DrawnLabel> Labels;
    LayOutLabels(Figure, Set, Overlays, LabelsOn, Leaders, Labels);
    Picture->SetLabels(std::move(Leaders), std::move(Labels));
}

void frmDocument::LayOutLabels(const TriangleFigure& Figure, ResultSet Set, const FigureOverlays& Overlays,
                               bool Triangle, std::vector<DrawnSide>& RetLeaders,
                               std::vector<DrawnLabel>& RetLabels) const {
    std::vector<FigureLine> Lines = FigureLinesOf(Figure, CircleWidth);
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
    if (!ShownSetValue)
        return; // the failure picture has nothing to name
    Picture->Cls();
    Picture->SetDrawWidth(CircleWidth);
    Picture->Circle(0, 0, CircleRadius, CircleColor);
    DrawTriangle(*ShownSetValue);
}

bool frmDocument::ShownSides(std::array<double, 3>& RetSides) const {
    if (!ShownSetValue)
        return false;
    const ResultSet Set = *ShownSetValue;
    RetSides = {GetProblem().Value(Set, ElementId::a), GetProblem().Value(Set, ElementId::b),
                GetProblem().Value(Set, ElementId::c)};
    return true;
}

bool frmDocument::ShownProperties(TriangleProperties& RetProperties) const {
    if (!ShownSetValue)
        return false;
    const ResultSet Set = *ShownSetValue;
    const TriangleProblem& Shown = GetProblem();
    return ComputeTriangleProperties(Shown.Value(Set, ElementId::a), Shown.Value(Set, ElementId::b),
                                     Shown.Value(Set, ElementId::c), Shown.Value(Set, ElementId::Alfa),
                                     Shown.Value(Set, ElementId::Beta), Shown.Value(Set, ElementId::Gamma),
                                     RetProperties);
}

void frmDocument::SetOverlays(unsigned Flags) {
    if (Flags == OverlayFlags)
        return;
    OverlayFlags = Flags;
    if (!ShownSetValue)
        return; // the failure picture has nothing to add
    // The picture as the last output left it, drawn again without the flash.
    Picture->Cls();
    Picture->SetDrawWidth(CircleWidth);
    Picture->Circle(0, 0, CircleRadius, CircleColor);
    DrawTriangle(*ShownSetValue);
}

FigureOverlays frmDocument::DrawOverlays(const TriangleFigure& Figure) {
    TriangleProperties P;
    if (OverlayFlags == 0 || !ShownProperties(P))
        return {};
    const FigureOverlays Overlays =
        MakeFigureOverlays(Figure, P, OverlayFlags, (OverlayFlags & OverlayValues) != 0);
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
