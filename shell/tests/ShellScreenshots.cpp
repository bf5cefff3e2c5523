// shell_screenshots: puts the shell's windows on screen for a look, and saves what they show.
//   shell_screenshots <folder>  writes <folder>/main-tiled.png (the main window with three document
//   windows side by side), <folder>/file-menu.png and window-menu.png (those menus open) and
//   <folder>/about.png (the About box over the main window), each grabbed from the widget and, when
//   ImageMagick's import is found, also from the whole screen (*-screen.png).
// Settings go to a temporary folder, so the user's own placement is neither read nor changed.

#include "shell/StartApplication.h"
#include "shell/frmAbout.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// The main window's menus and entries, by name (objectName).
QMenu* Menu(const QObject* Window, const char* Name) {
    return Window->findChild<QMenu*>(QString::fromLatin1(Name));
}
QAction* MenuEntry(const QObject* Window, const char* Name) {
    return Window->findChild<QAction*>(QString::fromLatin1(Name));
}

void Save(QWidget* Window, const QString& Folder, const QString& Name) {
    QTest::qWait(300);
    Window->grab().save(Folder + "/" + Name + ".png");
    if (!QStandardPaths::findExecutable("import").isEmpty())
        QProcess::execute("import", {"-window", "root", Folder + "/" + Name + "-screen.png"});
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication Application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: shell_screenshots <folder>\n");
        return 2;
    }
    const QString Folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(Folder);
    QTemporaryDir Settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Settings.path());

    talmeo::frmMain* Main = talmeo::StartApplication();
    Main->setGeometry(20, 20, 1230, 760);
    MenuEntry(Main, "mnuFileNew")->trigger();
    MenuEntry(Main, "mnuWindowNewWindow")->trigger();
    MenuEntry(Main, "mnuWindowTileVertical")->trigger();
    if (!QTest::qWaitForWindowExposed(Main))
        return 1;
    Save(Main, Folder, "main-tiled");

    // The File menu, and the Window menu with its list of document windows.
    Main->menuBar()->setActiveAction(Menu(Main, "mnuFile")->menuAction());
    Save(Menu(Main, "mnuFile"), Folder, "file-menu");
    Menu(Main, "mnuFile")->hide();
    Main->menuBar()->setActiveAction(Menu(Main, "mnuWindow")->menuAction());
    Save(Menu(Main, "mnuWindow"), Folder, "window-menu");
    Menu(Main, "mnuWindow")->hide();

    auto* About = new talmeo::frmAbout(Main); // deleted with the main window
    About->show();
    if (!QTest::qWaitForWindowExposed(About))
        return 1;
    Save(About, Folder, "about");
    delete Main;
    return 0;
}
