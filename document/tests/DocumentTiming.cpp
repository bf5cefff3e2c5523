// Times one commit of a document window: normalising the field, the recalculation, writing the eight
// fields, the marks, the outcome circle and the drawing, without the flash's 0.05-second pause.
// Prints wall-clock and thread CPU times over many commits (CPU time is what a busy machine does not
// inflate); a figure, not a test.
#include "DocumentTestAccess.h"

#include <QApplication>
#include <QtTest/QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double Now(clockid_t Clock) {
    timespec T{};
    clock_gettime(Clock, &T);
    return static_cast<double>(T.tv_sec) * 1e3 + static_cast<double>(T.tv_nsec) / 1e6;
}

void Report(const char* What, std::vector<double> Ms) {
    std::sort(Ms.begin(), Ms.end());
    const std::size_t N = Ms.size();
    std::printf("%-34s p10 %.3f  median %.3f  p90 %.3f  max %.3f ms (%zu runs)\n", What, Ms[N / 10],
                Ms[N / 2], Ms[N * 9 / 10], Ms.back(), N);
}

} // namespace

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    talmeo::frmDocument Doc;
    Doc.show();
    if (!QTest::qWaitForWindowExposed(&Doc))
        std::fprintf(stderr, "the window was not exposed\n");
    using Access = talmeo::frmDocumentAccess;

    auto Measure = [&Doc](int Count, const char* Label) {
        std::vector<double> Wall;
        std::vector<double> Cpu;
        for (int I = 0; I < Count; ++I) {
            // Alternate between two sides so that every commit solves a new triangle.
            Doc.Text1(talmeo::ElementId::a)
                ->setText(I % 2 == 0 ? QStringLiteral("90") : QStringLiteral("110"));
            const double Wall0 = Now(CLOCK_MONOTONIC);
            const double Cpu0 = Now(CLOCK_THREAD_CPUTIME_ID);
            Access::CommitElement(Doc, talmeo::ElementId::a);
            Cpu.push_back(Now(CLOCK_THREAD_CPUTIME_ID) - Cpu0);
            Wall.push_back(Now(CLOCK_MONOTONIC) - Wall0);
        }
        if (Label != nullptr) {
            Report((std::string(Label) + ", wall:").c_str(), Wall);
            Report((std::string(Label) + ", thread CPU:").c_str(), Cpu);
        }
    };

    std::vector<double> Create;
    for (int I = 0; I < 20; ++I) {
        const double Wall0 = Now(CLOCK_MONOTONIC);
        talmeo::frmDocument Fresh; // built and solved, not yet shown
        Create.push_back(Now(CLOCK_MONOTONIC) - Wall0);
    }
    Report("new window (creation sequence):", Create);

    Access::SetFlashPause(Doc, std::chrono::milliseconds(0));
    Measure(50, nullptr); // warm-up
    Measure(2000, "commit without the pause");
    Access::SetFlashPause(Doc, std::chrono::milliseconds(50));
    Measure(20, "commit with the 0.05 s flash");
    return 0;
}
