// shell_screenshots: puts the shell's windows on screen for a look, and saves what they show.
//   shell_screenshots <folder>  writes <folder>/main-tiled.png (the main window with three document
//   windows side by side), <folder>/file-menu.png and window-menu.png (those menus open) and
//   <folder>/about.png (the About box over the main window), properties-floating.png (the properties
//   panel beside a main window as wide as the screen), properties-docked.png (the panel docked at its
//   place), print-preview.png (the print preview, the focus moved on by Tab until it reaches Stampa),
//   svolgimento.png, svolgimento-two.png and svolgimento-none.png (the worked solution of three sides,
//   of a problem with two triangles in Dms, and of one with none), aligned-note.png (the main window with a
//   triangle whose rounded sides look aligned, and the note), each grabbed from the widget and also
//   from the whole screen with the window manager's frames (*-screen.png).
// Settings go to a temporary folder, so the user's own placement is neither read nor changed.

#include <talmeo/document/frmDocument.h>
#include <talmeo/shell/StartApplication.h>
#include <talmeo/shell/TrianglePropertiesPanel.h>
#include <talmeo/shell/frmAbout.h>
#include <talmeo/shell/frmMain.h>
#include <talmeo/shell/frmSvolgimento.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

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
    QTest::qWait(600);
    Window->grab().save(Folder + "/" + Name + ".png");
    if (QScreen* Screen = QGuiApplication::primaryScreen())
        Screen->grabWindow(0).save(Folder + "/" + Name + "-screen.png");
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
    About->close();

    // The properties panel beside a main window as wide as the screen, then docked at its place.
    const QRect Available = Main->screen()->availableGeometry();
    Main->setGeometry(Available.adjusted(0, 30, 0, -200));
    QTest::qWait(800);
    auto* Panel = Main->findChild<talmeo::TrianglePropertiesPanel*>();
    MenuEntry(Main, "mnuViewProperties")->trigger();
    Save(Panel, Folder, "properties-floating");
    Main->setGeometry(20, 30, 480, 760);
    MenuEntry(Main, "mnuWindowCascade")->trigger();
    QTest::qWait(500);
    Panel->setFloating(false);
    Save(Main, Folder, "properties-docked");
    Panel->close();

    // The print preview: Tab until the focus reaches Stampa.
    QTimer::singleShot(1500, Main, [&Folder] {
        auto* Preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (Preview == nullptr)
            return;
        for (int Press = 0; Press < 40; ++Press) {
            auto* Button = qobject_cast<QToolButton*>(QApplication::focusWidget());
            if (Button != nullptr && Button->defaultAction() != nullptr &&
                Button->defaultAction()->text() == QStringLiteral("Stampa"))
                break;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        Save(Preview, Folder, "print-preview");
        Preview->reject();
    });
    MenuEntry(Main, "mnuFilePrint")->trigger();

    // The worked solution of the active document, then of two more problems typed into it.
    MenuEntry(Main, "mnuViewSvolgimento")->trigger();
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
    // A triangle so flat that its rounded sides look aligned: solved, with the note beside the status.
    Doc->Option1(talmeo::AngleUnit::Deg)->click();
    Give(1, "1365,50431241764");
    Give(2, "549,609144433777");
    Give(6, "6,01640732859561E-07");
    Save(Main, Folder, "aligned-note");
    delete Main;
    return 0;
}
