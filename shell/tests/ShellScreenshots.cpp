// shell_screenshots: puts the shell's windows on screen for a look, and saves what they show.
//   shell_screenshots <folder>  writes <folder>/main-tiled.png (the main window with three document
//   windows side by side), <folder>/file-menu.png and window-menu.png (those menus open) and
//   <folder>/about.png (the About box over the main window), <folder>/svolgimento.png,
//   svolgimento-two.png and svolgimento-none.png (the worked solution of three sides, of a problem with
//   two triangles in Dms, and of one with none), each grabbed from the widget and, when
//   ImageMagick's import is found, also from the whole screen (*-screen.png).
// Settings go to a temporary folder, so the user's own placement is neither read nor changed.

#include "document/frmDocument.h"
#include "shell/StartApplication.h"
#include "shell/frmAbout.h"
#include "shell/frmMain.h"
#include "shell/frmSvolgimento.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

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
    Main->mnuFileNew->trigger();
    Main->mnuWindowNewWindow->trigger();
    Main->mnuWindowTileVertical->trigger();
    if (!QTest::qWaitForWindowExposed(Main))
        return 1;
    Save(Main, Folder, "main-tiled");

    // The File menu, and the Window menu with its list of document windows.
    Main->menuBar()->setActiveAction(Main->mnuFile->menuAction());
    Save(Main->mnuFile, Folder, "file-menu");
    Main->mnuFile->hide();
    Main->menuBar()->setActiveAction(Main->mnuWindow->menuAction());
    Save(Main->mnuWindow, Folder, "window-menu");
    Main->mnuWindow->hide();

    auto* About = new talmeo::frmAbout(Main); // deleted with the main window
    About->show();
    if (!QTest::qWaitForWindowExposed(About))
        return 1;
    Save(About, Folder, "about");
    About->close();

    // The worked solution of the active document, then of two more problems typed into it.
    Main->mnuViewSvolgimento->trigger();
    auto* Svolgimento = Main->findChild<talmeo::frmSvolgimento*>();
    auto* Doc = qobject_cast<talmeo::frmDocument*>(Main->ActiveDocument()->widget());
    if (Svolgimento == nullptr || Doc == nullptr || !QTest::qWaitForWindowExposed(Svolgimento))
        return 1;
    const auto Give = [Doc](int Id, const char* Value) {
        Doc->Text1(talmeo::ElementOfCode(Id))->setText(QString::fromLatin1(Value));
        Doc->Check1(talmeo::ElementOfCode(Id))->click();
    };
    Doc->Text1(talmeo::ElementId::c)->setText("120");
    Doc->Check1(talmeo::ElementId::c)->click();
    Save(Svolgimento, Folder, "svolgimento");
    Doc->Option1(talmeo::AngleUnit::Dms)->click();
    Give(1, "3");
    Give(2, "4");
    Give(4, "30");
    Save(Svolgimento, Folder, "svolgimento-two");
    Give(4, "60");
    Save(Svolgimento, Folder, "svolgimento-none");
    delete Main;
    return 0;
}
