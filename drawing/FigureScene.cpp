/*
 * Builds the drawable scene for a triangle problem: the outcome circle, the angle arcs and the
 * sides, and optionally overlay lines and placed labels. BuildFigureScene reads the outcome and
 * the shown set from the problem. When neither solution set is shown, it hands off to
 * BuildSolvedScene, which draws the failure figure. Otherwise it draws the figure, from the drag
 * vertices while a drag is on, then gathers obstacle lines and label requests, adds overlays when
 * the properties can be computed, and places the labels last through AddPlacedLabels. The order of
 * Strokes and Sides is the drawing order.
 */
#include <talmeo/drawing/FigureScene.h>

#include <talmeo/solver/TriangleProperties.h>

namespace talmeo {

namespace {

void AddSides(FigureScene& Scene, const std::array<FigureSegment, 3>& Sides) {
    // Each side takes its colour from SideColors at index Side + 1, so entries 1 to 3 are used, in
    // vertex order.
    for (std::size_t Side = 0; Side < 3; ++Side)
        Scene.Sides.push_back({Sides[Side].From.X, Sides[Side].From.Y, Sides[Side].To.X, Sides[Side].To.Y,
                               SideColors[Side + 1], SideWidth});
}

// The circle through the figure's vertices in the outcome's colour, the arcs and the sides.
void AddFigure(FigureScene& Scene, const TriangleFigure& Figure, const OutcomeCircle& Circle) {
    // The circle must be pushed first: FigureSvgText marks the first full stroke as the outcome
    // circle and every later full stroke as an overlay.
    Scene.Strokes.push_back({true, Figure.CircleCentre.X, Figure.CircleCentre.Y, Figure.CircleRadius,
                             Circle.Color, Circle.Width, 0, 0});
    for (const FigureArc& Arc : Figure.Arcs)
        Scene.Strokes.push_back({false, Arc.Centre.X, Arc.Centre.Y, Arc.Radius, Arc.Color, ArcWidth,
                                 Arc.StartAngle, Arc.EndAngle});
    AddSides(Scene, Figure.Sides);
}

} // namespace

FigureScene BuildSolvedScene(const TriangCalcCls& Calc, const TrigCls& Trig, Outcome Result, ResultSet Shown,
                             std::uint32_t Back) {
    FigureScene Scene;
    Scene.Back = Back;
    const OutcomeCircle Circle = OutcomeCircleOf(Result, Shown);
    // With neither set shown there is no triangle, so a circle of OutcomeCircleRadius at the
    // origin and the fixed FailureSides are drawn instead.
    if (!ShowsFirstSet(Result) && !ShowsSecondSet(Result)) {
        Scene.Strokes.push_back({true, 0, 0, OutcomeCircleRadius, Circle.Color, Circle.Width, 0, 0});
        AddSides(Scene, FailureSides);
        return Scene;
    }
    AddFigure(Scene, MakeTriangleFigure(Calc, Trig, Shown), Circle);
    return Scene;
}

void AddPlacedLabels(FigureScene& Scene, const std::vector<LabelRequest>& Requests,
                     const std::vector<FigureLine>& Lines, const std::array<PuntoCls, 3>& Triangle,
                     const LabelMetrics& Metrics) {
    for (const PlacedLabel& Label : PlaceLabels(Requests, Lines, Triangle, Metrics)) {
        // Each placed label's leader goes into Leaders before its text goes into Labels.
        if (Label.HasLeader)
            Scene.Leaders.push_back({Label.LeaderFrom.X, Label.LeaderFrom.Y, Label.LeaderTo.X,
                                     Label.LeaderTo.Y, LeaderColor, static_cast<int>(LeaderWidth)});
        Scene.Labels.push_back(
            {Label.Text, Label.Left, Label.Bottom, Label.Width, Label.Height, Label.Bold, Label.Color});
    }
}

FigureScene BuildFigureScene(const TriangleProblem& Problem, std::uint32_t Back, const SceneExtras& Extras,
                             const LabelMetrics& Metrics) {
    const TrigCls Trig;
    const Outcome Result = Problem.LastOutcome();
    const ResultSet Shown = Problem.ShownSet();
    // The failure case is drawn by BuildSolvedScene's failure branch, so no labels or overlays are
    // added to it.
    if (!ShowsFirstSet(Result) && !ShowsSecondSet(Result))
        return BuildSolvedScene(Problem.Solver(), Trig, Result, Shown, Back);
    // A triangle being dragged is drawn where the pointer put it, in the drag's fixed frame.
    const TriangleFigure Figure = Extras.DragVertices ? MakeDraggedFigure(*Extras.DragVertices)
                                                      : MakeTriangleFigure(Problem.Solver(), Trig, Shown);
    FigureScene Scene;
    Scene.Back = Back;
    AddFigure(Scene, Figure, OutcomeCircleOf(Result, Shown));
    // Without labels or overlays there is nothing to place, so the scene is returned before the
    // obstacle lines are built.
    if (!Extras.Labels && Extras.Overlays == 0)
        return Scene;
    // These lines are the obstacles that PlaceLabels keeps labels away from. The outcome circle's
    // width is passed so that the circle's stroke is counted as drawn.
    std::vector<FigureLine> Lines = FigureLinesOf(Figure, OutcomeCircleOf(Result, Shown).Width);
    std::vector<LabelRequest> Requests;
    if (Extras.Labels)
        Requests = TriangleLabelRequests(Figure, LabelTextsOf(Problem, Shown));
    TriangleProperties P;
    // If ComputeTriangleProperties returns false, the overlays are left out, but the triangle's
    // own labels are still placed.
    if (Extras.Overlays != 0 &&
        ComputeTriangleProperties(Problem.Value(Shown, ElementId::a), Problem.Value(Shown, ElementId::b),
                                  Problem.Value(Shown, ElementId::c), Problem.Value(Shown, ElementId::Alfa),
                                  Problem.Value(Shown, ElementId::Beta),
                                  Problem.Value(Shown, ElementId::Gamma), P)) {
        // As the window draws them: the overlay lines under the sides, the inscribed circle after the arcs.
        const FigureOverlays Overlays = MakeFigureOverlays(Figure, P, Extras.Overlays, Extras.OverlayValues);
        std::vector<SceneLine> Under;
        for (const OverlaySegment& Segment : Overlays.Segments)
            Under.push_back(
                {Segment.From.X, Segment.From.Y, Segment.To.X, Segment.To.Y, Segment.Color, OverlayWidth});
        // Inserting at the front makes the overlay segments paint before the sides, and so under
        // them.
        Scene.Sides.insert(Scene.Sides.begin(), Under.begin(), Under.end());
        for (const OverlayCircle& Circle : Overlays.Circles)
            Scene.Strokes.push_back(
                {true, Circle.Centre.X, Circle.Centre.Y, Circle.Radius, Circle.Color, OverlayWidth, 0, 0});
        // The overlay geometry joins the obstacle lines. The overlay labels are placed after the
        // triangle's labels because they come later in Requests.
        AddOverlayLines(Lines, Overlays);
        Requests.insert(Requests.end(), Overlays.Labels.begin(), Overlays.Labels.end());
    }
    AddPlacedLabels(Scene, Requests, Lines, FigureVertices(Figure), Metrics);
    return Scene;
}

} // namespace talmeo
