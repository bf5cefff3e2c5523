#pragma once
// The shell's GUI test fixture: real widgets on the headless platform, the settings store redirected to a
// temporary folder and emptied before each test, and a watchdog that fails the test when a modal dialog
// appears that the test did not announce with ExpectDialog.

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>

namespace talmeo {

class frmMain;

// The control of type T named Name (its objectName) among Window's descendants. A test that asks for a
// control the window does not have stops here, saying which.
template <class T> T* Named(const QObject* Window, const char* Name) {
    T* Found = Window->findChild<T*>(QString::fromLatin1(Name));
    if (Found == nullptr) {
        std::fprintf(stderr, "no control named %s\n", Name);
        std::abort();
    }
    return Found;
}
// A menu entry (QAction) and a menu, by name.
// @{
inline QAction* MenuEntry(const QObject* Window, const char* Name) {
    return Named<QAction>(Window, Name);
}
inline QMenu* Menu(const QObject* Window, const char* Name) {
    return Named<QMenu>(Window, Name);
}
// @}

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The next modal dialog to appear is handed to Handler, which must close it.
    void ExpectDialog(std::function<void(QWidget*)> Handler);

    // Runs the program's start-up and waits until the main window is shown and active.
    frmMain* StartMainWindow();

    // Writes a settings value under application "TALMEO", section "Settings".
    static void StoreSetting(const char* Key, const QString& Value);
    // The stored text under Key, or "<missing>".
    static QString StoredSetting(const char* Key);

    // Lets pending events (deferred deletions among them) run.
    static void ProcessEvents();

private:
    void Watch();

    QTimer Watchdog_;
    QPointer<QWidget> Handled_;
    std::deque<std::function<void(QWidget*)>> Expected_;
    QPointer<frmMain> Main_;
};

} // namespace talmeo
