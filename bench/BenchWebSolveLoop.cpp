// The browser edition's solve, timed natively: the page times the same loop (web/SolveLoop.h), and
// web/bench/figures.mjs sets the two side by side.
#include "../web/SolveLoop.h"

#include <benchmark/benchmark.h>

namespace {

void WebSolveLoop(benchmark::State& State) {
    for (auto _ : State)
        benchmark::DoNotOptimize(talmeo::SolveMany(300));
    State.SetItemsProcessed(State.iterations() * 300);
}
BENCHMARK(WebSolveLoop);

} // namespace
