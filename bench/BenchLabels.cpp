// The drawing's labels: placing them (FigureLabels' PlaceLabels, measured with the DejaVu Sans table the
// page uses) for ordinary, needle-like and very obtuse triangles, with and without every overlay; and a
// whole frame of the page's drawing (scene, labels, SVG text), which a vertex drag redraws at every move.
#include <talmeo/drawing/DejaVuLabelMetrics.h>
#include <talmeo/drawing/FigureScene.h>
#include <talmeo/drawing/FigureSvg.h>

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <utility>

namespace {

using talmeo::ElementId;

talmeo::TriangleProblem Given(std::initializer_list<std::pair<ElementId, const char*>> Elements) {
    talmeo::TriangleProblem Problem(talmeo::AngleUnit::Deg);
    for (const auto& [Id, Text] : Elements)
        Problem.Give(Id, Text);
    return Problem;
}

talmeo::TriangleProblem Shape(int Kind) {
    switch (Kind) {
    case 0:
        return Given({{ElementId::a, "3"}, {ElementId::b, "4"}, {ElementId::c, "5"}});
    case 1: // a needle: the short side crowds five labels into a few pixels
        return Given({{ElementId::a, "100"}, {ElementId::b, "100"}, {ElementId::c, "0,5"}});
    default: // very obtuse
        return Given({{ElementId::a, "10"}, {ElementId::b, "1"}, {ElementId::Gamma, "170"}});
    }
}

void PlaceTriangleLabels(benchmark::State& State, int Kind, unsigned Overlays) {
    const talmeo::TriangleProblem Problem = Shape(Kind);
    const talmeo::TrigCls Trig;
    const talmeo::TriangleFigure Figure =
        talmeo::MakeTriangleFigure(Problem.Solver(), Trig, Problem.ShownSet());
    std::vector<talmeo::FigureLine> Lines = talmeo::FigureLinesOf(Figure, 1);
    std::vector<talmeo::LabelRequest> Requests =
        talmeo::TriangleLabelRequests(Figure, talmeo::LabelTextsOf(Problem, Problem.ShownSet()));
    talmeo::TriangleProperties P;
    const auto V = [&](ElementId Id) { return Problem.Value(Problem.ShownSet(), Id); };
    if (Overlays != 0 &&
        talmeo::ComputeTriangleProperties(V(ElementId::a), V(ElementId::b), V(ElementId::c),
                                          V(ElementId::Alfa), V(ElementId::Beta), V(ElementId::Gamma), P)) {
        const talmeo::FigureOverlays Drawn = talmeo::MakeFigureOverlays(Figure, P, Overlays, true);
        talmeo::AddOverlayLines(Lines, Drawn);
        Requests.insert(Requests.end(), Drawn.Labels.begin(), Drawn.Labels.end());
    }
    const talmeo::DejaVuLabelMetrics Metrics;
    for (auto _ : State) {
        auto Placed = talmeo::PlaceLabels(Requests, Lines, talmeo::FigureVertices(Figure), Metrics);
        benchmark::DoNotOptimize(Placed);
    }
    State.counters["labels"] = static_cast<double>(Requests.size());
}

constexpr unsigned AllOverlays = 31;
BENCHMARK_CAPTURE(PlaceTriangleLabels, right_3_4_5, 0, 0u)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlaceTriangleLabels, needle, 1, 0u)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlaceTriangleLabels, obtuse_170, 2, 0u)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlaceTriangleLabels, right_3_4_5_all_overlays, 0, AllOverlays)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlaceTriangleLabels, needle_all_overlays, 1, AllOverlays)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlaceTriangleLabels, obtuse_170_all_overlays, 2, AllOverlays)
    ->Unit(benchmark::kMillisecond);

// The page's drawing of a labelled triangle: the scene with its placed labels, written as SVG.
void PageDrawingFrame(benchmark::State& State, int Kind) {
    const talmeo::TriangleProblem Problem = Shape(Kind);
    const talmeo::DejaVuLabelMetrics Metrics;
    talmeo::SceneExtras Extras;
    Extras.Labels = true;
    for (auto _ : State) {
        std::string Svg = talmeo::FigureSvgText(talmeo::BuildFigureScene(Problem, 0xFFFFFF, Extras, Metrics),
                                                376, "Talmeo");
        benchmark::DoNotOptimize(Svg);
    }
}

BENCHMARK_CAPTURE(PageDrawingFrame, right_3_4_5, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PageDrawingFrame, needle, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PageDrawingFrame, obtuse_170, 2)->Unit(benchmark::kMillisecond);

} // namespace
