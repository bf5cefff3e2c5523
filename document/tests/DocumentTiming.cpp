// Times one commit of a document window: normalising the field, the recalculation, writing the eight
// fields, the marks, the outcome circle and the drawing, without the flash's 0.05-second pause.
// Prints the median and the mean over many commits; a figure, not a test.
#include "document/ElementColors.h"
#include "document/tests/DocumentTestAccess.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    talmeo::FillElementColors();
    talmeo::frmDocument Doc;
    Doc.show();
    if (!QTest::qWaitForWindowExposed(&Doc))
        std::fprintf(stderr, "the window was not exposed\n");
    using Access = talmeo::frmDocumentAccess;

    auto Measure = [&Doc](int Count) {
        std::vector<double> Micro;
        for (int I = 0; I < Count; ++I) {
            // Alternate between two sides so that every commit solves a new triangle.
            Doc.Text1[1]->setText(I % 2 == 0 ? QStringLiteral("90") : QStringLiteral("110"));
            QElapsedTimer Timer;
            Timer.start();
            Access::CommitElement(Doc, 1);
            Micro.push_back(static_cast<double>(Timer.nsecsElapsed()) / 1000.0);
        }
        std::sort(Micro.begin(), Micro.end());
        const double Mean =
            std::accumulate(Micro.begin(), Micro.end(), 0.0) / static_cast<double>(Micro.size());
        return std::pair{Micro[Micro.size() / 2], Mean};
    };

    Access::SetFlashPause(Doc, std::chrono::milliseconds(0));
    Measure(50); // warm-up
    const auto [Median, Mean] = Measure(2000);
    std::printf("commit without the flash pause: median %.3f ms, mean %.3f ms (2000 commits)\n",
                Median / 1000, Mean / 1000);
    Access::SetFlashPause(Doc, std::chrono::milliseconds(50));
    const auto [MedianFlash, MeanFlash] = Measure(20);
    std::printf("commit with the 0.05 s flash: median %.3f ms, mean %.3f ms (20 commits)\n",
                MedianFlash / 1000, MeanFlash / 1000);
    return 0;
}
