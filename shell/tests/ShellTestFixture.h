#pragma once
// The shell's GUI test fixture: real widgets on the headless platform, the settings store redirected to a
// temporary folder and emptied before each test, and a watchdog that fails the test when a modal dialog
// appears that the test did not announce with ExpectDialog.

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace talmeo {

class frmMain;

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
