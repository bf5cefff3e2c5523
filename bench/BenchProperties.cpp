// All properties of one solved triangle: heights, medians, bisectors, radii, semiperimeter, vertices,
// centres and kinds, from the three sides of a result set.
#include <talmeo/solver/TriangleProperties.h>

#include <benchmark/benchmark.h>

#include <array>

namespace {

void PropertiesOf(benchmark::State& State, double a, double b, double c) {
    talmeo::TriangleProperties P;
    for (auto _ : State) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(c);
        const bool Ok = talmeo::ComputeTriangleProperties(a, b, c, P);
        benchmark::DoNotOptimize(Ok);
        benchmark::DoNotOptimize(P);
    }
}

BENCHMARK_CAPTURE(PropertiesOf, scalene_5_6_7, 5.0, 6.0, 7.0);
BENCHMARK_CAPTURE(PropertiesOf, right_3_4_5, 3.0, 4.0, 5.0);
BENCHMARK_CAPTURE(PropertiesOf, nearly_flat, 2.0, 1.0, 1.000000001);
// Sides far from 1: the power-of-two scaling path.
BENCHMARK_CAPTURE(PropertiesOf, huge_scale, 3e300, 4e300, 5e300);

} // namespace
