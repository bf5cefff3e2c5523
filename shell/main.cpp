// talmeo: the triangle calculator's desktop program.
//
// Options: --quit-after-first-window (or TALMEO_QUIT_AFTER_FIRST_WINDOW=1 in the environment) ends the
// program as soon as the main window and its first document window have been shown and painted, without
// saving the window's placement; it serves start-up measurements.

#include <talmeo/shell/ApplicationInfo.h>
#include <talmeo/shell/StartApplication.h>
#include <talmeo/shell/frmMain.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    QElapsedTimer SinceStart;
    SinceStart.start();
    bool QuitAfterFirstWindow = qEnvironmentVariableIntValue("TALMEO_QUIT_AFTER_FIRST_WINDOW") != 0;
    for (int Index = 1; Index < argc; ++Index) {
        if (std::strcmp(argv[Index], "--quit-after-first-window") == 0)
            QuitAfterFirstWindow = true;
    }

#if defined(Q_OS_LINUX)
    // Without a display the toolkit would stop with an error of its own; say it plainly instead.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr,
                     "There is no graphical display here, so the calculator window cannot open; use the "
                     "command line instead, for example: talmeo-cli solve a=3 b=4 c=5\n");
        return 1;
    }
#endif

    QApplication Application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(talmeo::ApplicationTitle));
    QApplication::setApplicationVersion(talmeo::ApplicationVersionText());

    talmeo::frmMain* Main = talmeo::StartApplication();
    if (QuitAfterFirstWindow) {
        // Queued behind the show and paint events of the first windows.
        QTimer::singleShot(0, &Application, [&SinceStart, Main] {
            std::printf("first window shown after %lld ms\n", static_cast<long long>(SinceStart.elapsed()));
            std::fflush(stdout);
            delete Main;
            QApplication::quit();
        });
    }
    return QApplication::exec();
}
