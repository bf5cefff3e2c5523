/*
 * Builds one QApplication on the offscreen platform for the whole run and points both settings
 * formats at a temporary folder. Each test then empties the "TALMEO" store and starts a 20 ms
 * watchdog. The watchdog hands each new modal dialog to the next handler queued by ExpectDialog,
 * or fails the test and closes the dialog. TearDown checks that every announced dialog appeared,
 * deletes the main window, closes the remaining visible windows and flushes deferred deletions.
 */
#include "ShellTestFixture.h"

#include <talmeo/shell/StartApplication.h>
#include <talmeo/shell/frmMain.h>

#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace talmeo {
namespace {

class QtEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        // The platform must be chosen before QApplication is constructed; a platform already set
        // in the environment is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Static because QApplication keeps references to argc and argv for its whole life.
        static int Argc = 1;
        static char Name[] = "shell_tests";
        static char* Argv[] = {Name, nullptr};
        Application_ = std::make_unique<QApplication>(Argc, Argv);
        // Before the first use of QSettings: nothing of the user's own settings is read or written.
        SettingsFolder_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(SettingsFolder_->isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, SettingsFolder_->path());
        // Both formats point at the folder, so a store opened in either one lands there.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, SettingsFolder_->path());
    }
    void TearDown() override {
        SettingsFolder_.reset();
        Application_.reset();
    }

private:
    std::unique_ptr<QApplication> Application_;
    std::unique_ptr<QTemporaryDir> SettingsFolder_;
};

// Registered during static initialisation, so the environment is in place before the first test
// runs.
[[maybe_unused]] ::testing::Environment* const Environment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace

void ShellTest::SetUp() {
    QSettings Store("TALMEO", "TALMEO");
    Store.clear();
    Store.sync();
    Watchdog_.setInterval(20);
    QObject::connect(&Watchdog_, &QTimer::timeout, [this] { Watch(); });
    Watchdog_.start();
}

void ShellTest::TearDown() {
    Watchdog_.stop();
    EXPECT_TRUE(Expected_.empty()) << Expected_.size() << " announced dialog(s) never appeared";
    // Main_ is a QPointer and is null if the window is already gone; deleting null does nothing.
    delete Main_.data();
    for (QWidget* Window : QApplication::topLevelWidgets()) {
        if (Window->isVisible())
            Window->close();
    }
    ProcessEvents();
}

void ShellTest::Watch() {
    QWidget* Modal = QApplication::activeModalWidget();
    if (Modal == nullptr || Modal == Handled_)
        return;
    // Handled_ stops a dialog that stays open over several ticks from being dispatched again.
    Handled_ = Modal;
    if (Expected_.empty()) {
        ADD_FAILURE() << "unexpected modal dialog \"" << Modal->windowTitle().toStdString() << "\"";
        if (auto* Dialog = qobject_cast<QDialog*>(Modal))
            Dialog->reject();
        else
            Modal->close();
        return;
    }
    // The handler is taken and popped before it runs, so a dialog it opens goes to the next queued
    // handler.
    const auto Handler = std::move(Expected_.front());
    Expected_.pop_front();
    Handler(Modal);
}

void ShellTest::ExpectDialog(std::function<void(QWidget*)> Handler) {
    Expected_.push_back(std::move(Handler));
}

frmMain* ShellTest::StartMainWindow() {
    Main_ = StartApplication();
    frmMain* Main = Main_.data();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Main));
    Main->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Main));
    ProcessEvents();
    return Main;
}

void ShellTest::StoreSetting(const char* Key, const QString& Value) {
    QSettings Store("TALMEO", "TALMEO");
    Store.beginGroup("Settings");
    // Written out when Store is destroyed on return.
    Store.setValue(Key, Value);
}

QString ShellTest::StoredSetting(const char* Key) {
    QSettings Store("TALMEO", "TALMEO");
    Store.beginGroup("Settings");
    return Store.value(Key, QStringLiteral("<missing>")).toString();
}

void ShellTest::ProcessEvents() {
    // processEvents alone does not run deleteLater deletions outside an event loop, so they are
    // sent before and after.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace talmeo
