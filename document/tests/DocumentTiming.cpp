// Times one commit of a document window: normalising the field, the recalculation, writing the eight
// fields, the marks, the outcome circle and the drawing, without the flash's 0.05-second pause; and one
// frame of a vertex dragged with the mouse (the move event, the recalculation, the eight fields, the
// marks, the status and the drawing, then the repaint of what changed), on triangles of several shapes.
// Prints wall-clock and thread CPU times over many commits (CPU time is what a busy machine does not
// inflate); a figure, not a test.
#include "DocumentTestAccess.h"

#include <QApplication>
#include <QtTest/QTest>

#include <algorithm>
#include <cmath>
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
    Doc.activateWindow();
    if (!QTest::qWaitForWindowActive(&Doc))
        std::fprintf(stderr, "the window was not activated\n");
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

    // Dragging vertex A round a small circle, 200 moves per shape.
    Access::SetFlashPause(Doc, std::chrono::milliseconds(0));
    struct Shape {
        const char* Name;
        const char* a;
        const char* b;
        const char* c;
    };
    const std::vector<Shape> Shapes{{"equilateral", "100", "100", "100"},
                                    {"right 3 4 5", "3", "4", "5"},
                                    {"obtuse 10 7 5", "10", "7", "5"},
                                    {"needle 1 100 100,5", "1", "100", "100,5"},
                                    {"flat 10 5 5,0001", "10", "5", "5,0001"}};
    std::vector<double> AllWall;
    for (const bool Extras : {false, true}) {
        // Then with the labels and every overlay drawn over the triangle.
        Doc.SetLabels(Extras);
        Doc.SetOverlays(Extras ? 63u : 0u);
        const std::string Kind = Extras ? "drag frame, labels, overlays, " : "drag frame, ";
        for (const Shape& Row : Shapes) {
            for (const auto& [Id, Text] :
                 {std::pair{talmeo::ElementId::a, Row.a}, std::pair{talmeo::ElementId::b, Row.b},
                  std::pair{talmeo::ElementId::c, Row.c}}) {
                Doc.Text1(Id)->setText(QString::fromUtf8(Text));
                Access::CommitElement(Doc, Id);
            }
            talmeo::FormsPictureBox* Picture = Doc.Picture1();
            const talmeo::FormsVertexHandle* Handle = Doc.Vertice(talmeo::FigureVertex::A);
            const QPoint Press = Picture->ToPixels(Handle->PointX(), Handle->PointY()).toPoint();
            QTest::mousePress(Picture, Qt::LeftButton, Qt::NoModifier, Press);
            std::vector<double> Wall;
            std::vector<double> Cpu;
            for (int I = 0; I < 200; ++I) {
                const double Turn = I * 2 * 3.141592653589793 / 50;
                const QPoint At = Press + QPoint(static_cast<int>(std::lround(40 * std::sin(Turn))),
                                                 static_cast<int>(std::lround(40 - 40 * std::cos(Turn))));
                const double Wall0 = Now(CLOCK_MONOTONIC);
                const double Cpu0 = Now(CLOCK_THREAD_CPUTIME_ID);
                QTest::mouseMove(Picture, At);
                QCoreApplication::processEvents(); // the repaint of what changed
                Cpu.push_back(Now(CLOCK_THREAD_CPUTIME_ID) - Cpu0);
                Wall.push_back(Now(CLOCK_MONOTONIC) - Wall0);
            }
            QTest::mouseRelease(Picture, Qt::LeftButton, Qt::NoModifier, Press);
            AllWall.insert(AllWall.end(), Wall.begin(), Wall.end());
            Report((Kind + Row.Name + ", wall:").c_str(), Wall);
            Report((Kind + Row.Name + ", thread CPU:").c_str(), Cpu);
        }
    }
    std::sort(AllWall.begin(), AllWall.end());
    std::printf("drag frames: median %.3f ms (%.0f frames per second), slowest %.3f ms (%.0f per second)\n",
                AllWall[AllWall.size() / 2], 1000 / AllWall[AllWall.size() / 2], AllWall.back(),
                1000 / AllWall.back());
    return 0;
}
