// One solve per family of case keys: a fresh solver and its three CalcWithThis calls, from the elements
// of the scalene triangle 5, 6, 7 (given in radians). Plus the number text, which every shown value takes.
#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

namespace {

using talmeo::TriangCalcCls;
using talmeo::TrigItemCls;

// The eight elements of the triangle 5, 6, 7 (index = element id).
std::array<double, 9> Elements() {
    // The eight values are the scalene 5, 6, 7; slot 0 is filler, so that a one-based element id
    // indexes the array directly.
    const double a = 5, b = 6, c = 7;
    // Law of cosines: cos Alfa = (36 + 49 - 25) / 84 = 60/84, and cos Beta = (25 + 49 - 36) / 70 =
    // 38/70.
    const double Alfa = std::acos((b * b + c * c - a * a) / (2 * b * c));
    const double Beta = std::acos((a * a + c * c - b * b) / (2 * a * c));
    // Semiperimeter 9; Heron then gives sqrt(9 * 4 * 3 * 2) = sqrt(216), about 14.70, and the
    // perimeter is 18.
    const double s = (a + b + c) / 2;
    return {0,
            a,
            b,
            c,
            Alfa,
            Beta,
            talmeo::TalmeoPi - Alfa - Beta,
            std::sqrt(s * (s - a) * (s - b) * (s - c)),
            a + b + c};
}

// Key is a bit mask in which bit Id-1 selects element Id. For example, 7 selects a, b, c and 25
// selects a, Alfa, Beta. Every key benchmarked below has exactly three bits set, filling Given.
void SolveKey(benchmark::State& State, int Key) {
    const auto Values = Elements();
    std::array<TrigItemCls, 3> Given;
    std::size_t n = 0;
    for (std::int16_t Id = 1; Id <= 8; ++Id) {
        if (Key & (1 << (Id - 1))) {
            Given[n].Id = talmeo::ElementOfCode(Id);
            Given[n].Misura = Values[static_cast<std::size_t>(Id)];
            ++n;
        }
    }
    // Holds the last CalcWithThis result of the final iteration, which is checked after the loop.
    talmeo::Outcome Outcome = talmeo::Outcome::None;
    for (auto _ : State) {
        // A fresh solver each iteration, so the timing includes its construction and the solver
        // never starts from an earlier solve's state.
        TriangCalcCls Calc;
        for (const TrigItemCls& Item : Given)
            Outcome = Calc.CalcWithThis(Item, talmeo::AngleUnit::Rad);
        benchmark::DoNotOptimize(Outcome);
        benchmark::DoNotOptimize(Calc.GetPerim());
    }
    // None after the third element means these givens produced no triangle, so the timings would
    // not measure a solve.
    if (Outcome == talmeo::Outcome::None)
        State.SkipWithError("no triangle found");
}

// Closed forms.
BENCHMARK_CAPTURE(SolveKey, TreLati_k7, 7);
BENCHMARK_CAPTURE(SolveKey, DueLatiAngComp_k14, 14);
BENCHMARK_CAPTURE(SolveKey, LatoAngOppAng_k25, 25);
BENCHMARK_CAPTURE(SolveKey, LatoDueAngAdiac_k28, 28);
BENCHMARK_CAPTURE(SolveKey, DueLatiAngOpp_k11_two, 11);
BENCHMARK_CAPTURE(SolveKey, DueLatiAngOpp_k19_one, 19);
BENCHMARK_CAPTURE(SolveKey, Superf2Lati_k67, 67);
BENCHMARK_CAPTURE(SolveKey, SuperfLatoAngAdiac_k74, 74);
BENCHMARK_CAPTURE(SolveKey, DueAngSuperf_k88, 88);
BENCHMARK_CAPTURE(SolveKey, Perim2Lati_k131, 131);
BENCHMARK_CAPTURE(SolveKey, DueAngPerim_k152, 152);
BENCHMARK_CAPTURE(SolveKey, SuperfPerimLato_k193, 193);
BENCHMARK_CAPTURE(SolveKey, SuperfPerimAng_k200, 200);
// Bisections.
BENCHMARK_CAPTURE(SolveKey, SuperfLatoAngOpp_k73_bisection, 73);
BENCHMARK_CAPTURE(SolveKey, PerimLatoAngOpp_k137_bisection, 137);
BENCHMARK_CAPTURE(SolveKey, PerimLatoAngAdiac_k138_bisection, 138);

void NumberTextOf(benchmark::State& State) {
    // Fractions, tiny and huge exponents, an integer, a value a rounding step off 100, and a
    // negative.
    const double Values[] = {12.5, 0.6435011087932826, 1E-05, 1.5E+20, 36.869897645843956,
                             6,    100.00000000000013, -0.001};
    for (auto _ : State)
        for (double v : Values)
            benchmark::DoNotOptimize(talmeo::NumberText(v));
    // Eight numbers per iteration, so the rate is reported per number formatted.
    State.SetItemsProcessed(State.iterations() * static_cast<std::int64_t>(std::size(Values)));
}
BENCHMARK(NumberTextOf);

} // namespace
