// shell_drag_probe: the main window on screen for a drag done from outside, as a user does it (xdotool
// moving the real pointer under a window manager; see drag-under-openbox.sh).
//   It opens the main window with the properties panel and the drawing's labels shown, then prints
//   "VERTEX <x> <y>": the screen position of vertex A of the active document's triangle. Then it reads
//   commands on its standard input, one a line:
//     shot <file>   saves the whole screen (window manager's frames included) as a PNG image
//     values        prints "VALUES a=.. b=.. c=.. marks=.. undo=0|1 redo=0|1 dragging=0|1 status=.."
//     frames        prints "FRAMES <count> wall median <ms> max <ms>, thread CPU median <ms> max <ms>":
//                   the time the program took for each pointer move over the drawing while a vertex
//                   was held (the move's handling and the repaint of the drawing that followed it)
//     quit          closes the main window
// Settings go to a temporary folder, so the user's own placement is neither read nor changed.

#include <talmeo/document/frmDocument.h>
#include <talmeo/shell/StartApplication.h>
#include <talmeo/shell/frmMain.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Times every pointer move delivered to the drawing area while a vertex is held, with the repaint it
// asked for (the events posted while it was handled).
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* Receiver, QEvent* Event) override {
        if (Event->type() != QEvent::MouseMove || Document == nullptr || Receiver != Document->Picture1() ||
            !Document->Dragging())
            return QApplication::notify(Receiver, Event);
        QElapsedTimer Clock;
        Clock.start();
        const double Cpu0 = ThreadCpuMs();
        const bool Result = QApplication::notify(Receiver, Event);
        Document->Picture1()->repaint();
        Frames.push_back(static_cast<double>(Clock.nsecsElapsed()) / 1e6);
        CpuFrames.push_back(ThreadCpuMs() - Cpu0);
        return Result;
    }

    QPointer<talmeo::frmDocument> Document;
    std::vector<double> Frames;    // wall-clock milliseconds
    std::vector<double> CpuFrames; // the thread's CPU milliseconds (what a busy machine does not inflate)

private:
    static double ThreadCpuMs() {
        timespec T{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &T);
        return static_cast<double>(T.tv_sec) * 1e3 + static_cast<double>(T.tv_nsec) / 1e6;
    }
};

QString Field(const talmeo::frmDocument* Doc, talmeo::ElementId Id) {
    return Doc->Text1(Id)->text();
}

} // namespace

int main(int argc, char* argv[]) {
    TimedApplication Application(argc, argv);
    QTemporaryDir Settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Settings.path());

    talmeo::frmMain* Main = talmeo::StartApplication();
    Main->setGeometry(40, 40, 900, 760);
    Main->findChild<QAction*>(QStringLiteral("mnuViewLabels"))->trigger();
    Main->findChild<QAction*>(QStringLiteral("mnuViewProperties"))->trigger();
    Main->activateWindow();
    if (!QTest::qWaitForWindowActive(Main))
        return 1;
    QTest::qWait(800); // the window manager's frame and the panel settle
    auto* Doc = qobject_cast<talmeo::frmDocument*>(Main->ActiveDocument()->widget());
    if (Doc == nullptr)
        return 1;
    Application.Document = Doc;

    const talmeo::FormsVertexHandle* Vertex = Doc->Vertice(talmeo::FigureVertex::A);
    const QPoint Global =
        Doc->Picture1()->mapToGlobal(Doc->Picture1()->ToPixels(Vertex->PointX(), Vertex->PointY()).toPoint());
    std::printf("VERTEX %d %d\n", Global.x(), Global.y());
    std::fflush(stdout);

    QSocketNotifier Input(0, QSocketNotifier::Read);
    QObject::connect(&Input, &QSocketNotifier::activated, Main, [&] {
        std::string Line;
        if (!std::getline(std::cin, Line) || Line == "quit") {
            Input.setEnabled(false);
            Main->close();
            return;
        }
        if (Line.rfind("shot ", 0) == 0) {
            QTest::qWait(100);
            const bool Saved =
                QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString(Line.substr(5)));
            std::printf("SHOT %s\n", Saved ? "saved" : "failed");
        } else if (Line == "values") {
            std::printf(
                "VALUES a=%s b=%s c=%s marks=%s,%s,%s undo=%d redo=%d dragging=%d status=%s\n",
                qPrintable(Field(Doc, talmeo::ElementId::a)), qPrintable(Field(Doc, talmeo::ElementId::b)),
                qPrintable(Field(Doc, talmeo::ElementId::c)),
                qPrintable(Doc->Check1(talmeo::ElementId::a)->Caption()),
                qPrintable(Doc->Check1(talmeo::ElementId::b)->Caption()),
                qPrintable(Doc->Check1(talmeo::ElementId::c)->Caption()), Doc->CanUndo() ? 1 : 0,
                Doc->CanRedo() ? 1 : 0, Doc->Dragging() ? 1 : 0, qPrintable(Doc->StatusBar1()->PanelText(1)));
        } else if (Line == "frames") {
            std::vector<double> Wall = Application.Frames;
            std::vector<double> Cpu = Application.CpuFrames;
            std::sort(Wall.begin(), Wall.end());
            std::sort(Cpu.begin(), Cpu.end());
            if (Wall.empty())
                std::printf("FRAMES 0\n");
            else
                std::printf("FRAMES %zu wall median %.3f max %.3f, thread CPU median %.3f max %.3f\n",
                            Wall.size(), Wall[Wall.size() / 2], Wall.back(), Cpu[Cpu.size() / 2], Cpu.back());
        }
        std::fflush(stdout);
    });
    const QPointer<talmeo::frmMain> Open(Main); // it goes when it closes
    const int Code = QApplication::exec();
    delete Open.data();
    return Code;
}
