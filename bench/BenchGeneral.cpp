// The general solver (givens beyond the eight): the certified search on random problems, with the median
// and the slowest 1% of single solves as counters (wall time, and the thread's processor time, which a
// shared machine disturbs less), and two closed-form families.
#include <talmeo/solver/GeneralSolve.h>
#include <talmeo/trig/NumberText.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <random>
#include <vector>

namespace {

using talmeo::GeneralElement;
using talmeo::GeneralGiven;

// Random triangles (angles uniform over the open triangle of shapes) and random triples of the 22 with at
// least one element beyond the eight, not dependent, not the three angles, not a closed-form family.
std::vector<std::array<GeneralGiven, 3>> Problems(std::size_t Count) {
    std::mt19937_64 Rng(42);
    std::uniform_real_distribution<double> U(0.0, 1.0);
    std::uniform_int_distribution<int> Pick(1, 22);
    std::vector<std::array<GeneralGiven, 3>> Out;
    while (Out.size() < Count) {
        const double A = U(Rng) * 3.14159, B = U(Rng) * 3.14159;
        if (!(A + B < 3.14159))
            continue;
        const double C = 3.141592653589793 - A - B;
        talmeo::GeneralTriangle t;
        if (!talmeo::GeneralElementsOfSides(std::sin(A), std::sin(B), std::sin(C), t))
            continue;
        std::array<GeneralElement, 3> Ids{};
        for (auto& Id : Ids)
            Id = static_cast<GeneralElement>(Pick(Rng));
        if (Ids[0] == Ids[1] || Ids[1] == Ids[2] || Ids[0] == Ids[2])
            continue;
        int Further = 0, Angles = 0;
        for (GeneralElement Id : Ids) {
            Further += talmeo::IsOneOfTheEight(Id) ? 0 : 1;
            Angles += talmeo::IsGeneralAngle(Id) ? 1 : 0;
        }
        if (Further == 0 || Angles >= 2 || talmeo::DependentRelation(Ids[0], Ids[1], Ids[2]))
            continue;
        std::array<GeneralGiven, 3> g;
        for (std::size_t i = 0; i < 3; ++i)
            g[i] = {Ids[i], talmeo::NumberTextRounded(t[Ids[i]])};
        if (talmeo::SolveGeneral(g).Method != talmeo::GeneralMethod::Certified)
            continue;
        Out.push_back(g);
    }
    return Out;
}

// The calling thread's processor time in microseconds.
double ThreadMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

void BM_GeneralSolveCertified(benchmark::State& State) {
    static const auto Pool = Problems(2000);
    std::vector<double> Micro, Processor;
    Micro.reserve(1 << 16);
    Processor.reserve(1 << 16);
    std::size_t k = 0;
    for (auto _ : State) {
        const auto Start = std::chrono::steady_clock::now();
        const double StartProcessor = ThreadMicroseconds();
        auto s = talmeo::SolveGeneral(Pool[k]);
        benchmark::DoNotOptimize(s);
        Processor.push_back(ThreadMicroseconds() - StartProcessor);
        Micro.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - Start).count());
        k = (k + 1) % Pool.size();
    }
    std::sort(Micro.begin(), Micro.end());
    std::sort(Processor.begin(), Processor.end());
    if (!Micro.empty()) {
        const std::size_t Median = Micro.size() / 2,
                          Slowest = std::min(Micro.size() - 1, Micro.size() * 99 / 100);
        State.counters["median_us"] = Micro[Median];
        State.counters["p99_us"] = Micro[Slowest];
        State.counters["max_us"] = Micro.back();
        State.counters["median_cpu_us"] = Processor[Median];
        State.counters["p99_cpu_us"] = Processor[Slowest];
    }
}
BENCHMARK(BM_GeneralSolveCertified)->Iterations(20000);

void BM_GeneralClosedFormThreeHeights(benchmark::State& State) {
    const std::array<GeneralGiven, 3> g = {
        {{GeneralElement::ha, 4}, {GeneralElement::hb, 5}, {GeneralElement::hc, 6}}};
    for (auto _ : State) {
        auto s = talmeo::SolveGeneral(g);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_GeneralClosedFormThreeHeights);

void BM_GeneralClosedFormTwoSidesAndR(benchmark::State& State) {
    const std::array<GeneralGiven, 3> g = {
        {{GeneralElement::a, 4}, {GeneralElement::b, 5}, {GeneralElement::R, 3}}};
    for (auto _ : State) {
        auto s = talmeo::SolveGeneral(g);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_GeneralClosedFormTwoSidesAndR);

} // namespace
