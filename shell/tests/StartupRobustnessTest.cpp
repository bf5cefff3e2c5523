// Start-up with a settings file that is nonsense, truncated or cannot be read: the program starts, its
// main window lies on the screen, and it still saves its position on exit where the file can be written.
#include "ShellTestFixture.h"
#include <talmeo/document/FormsTwips.h>
#include <talmeo/shell/frmMain.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <ostream>
#include <string>

namespace talmeo {
namespace {

QString SettingsFilePath() {
    return QSettings("TALMEO", "TALMEO").fileName();
}

void WriteSettingsFile(const QByteArray& Contents) {
    const QString Path = SettingsFilePath();
    QDir().mkpath(QFileInfo(Path).path());
    QFile::remove(Path);
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
    File.write(Contents);
}

bool OnSomeScreen(const QWidget* Window) {
    for (const QScreen* Screen : QGuiApplication::screens()) {
        if (Screen->availableGeometry().intersects(Window->frameGeometry()))
            return true;
    }
    return false;
}

struct BrokenFile {
    const char* Name;
    QByteArray Contents;
};

// The case's name where a test's parameter is printed (the contents are raw bytes).
void PrintTo(const BrokenFile& File, std::ostream* Out) {
    *Out << File.Name;
}

class StartupRobustnessTest : public ShellTest, public ::testing::WithParamInterface<BrokenFile> {
protected:
    void TearDown() override {
        ShellTest::TearDown();
        const QFileInfo Info(SettingsFilePath());
        if (Info.isDir())
            QDir(Info.filePath()).removeRecursively();
    }
};

TEST_P(StartupRobustnessTest, StartsOnScreenWithTheDefaultsForWhatCannotBeRead) {
    WriteSettingsFile(GetParam().Contents);
    frmMain* Main = StartMainWindow();
    ASSERT_NE(Main, nullptr);
    EXPECT_TRUE(Main->isVisible());
    EXPECT_TRUE(OnSomeScreen(Main)) << "frame at " << Main->frameGeometry().x() << ","
                                    << Main->frameGeometry().y();
    EXPECT_NE(Main->ActiveDocument(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    SettingsFiles, StartupRobustnessTest,
    ::testing::Values(
        BrokenFile{"Binary", QByteArray("\x00\xff\xfe[\x01Settings\x00]MainLeft=\xc3\x28\n\x7f\x80", 24)},
        BrokenFile{"Truncated", QByteArray("[Settings]\nMainLeft=15")},
        BrokenFile{"TruncatedInTheSection", QByteArray("[Sett")},
        BrokenFile{"Nonsense", QByteArray("[Settings]\nMainLeft=abc\nMainTop=1E999\nMainWidth=-5\n"
                                          "MainHeight=nan\n[Settings\n=====\n")},
        BrokenFile{"FarAway", QByteArray("[Settings]\nMainLeft=-900000\nMainTop=900000\nMainWidth=7000\n"
                                         "MainHeight=10500\n")},
        BrokenFile{"Lists", QByteArray("[Settings]\nMainLeft=1, 2, 3\nMainTop=@Variant(\\0\\0\\0\\x7f)\n")}),
    [](const ::testing::TestParamInfo<BrokenFile>& Info) { return std::string(Info.param.Name); });

TEST_F(ShellTest, AFolderInPlaceOfTheSettingsFileStopsNothing) {
    const QString Path = SettingsFilePath();
    QFile::remove(Path);
    ASSERT_TRUE(QDir().mkpath(Path)); // neither readable nor writable as a file
    frmMain* Main = StartMainWindow();
    EXPECT_TRUE(OnSomeScreen(Main));
    EXPECT_EQ(Main->frameGeometry(), TwipsRect(1500, 200, 7000, 10500));
    Main->close(); // Unload tries to save and cannot: nothing else happens
    QDir(Path).removeRecursively();
}

} // namespace
} // namespace talmeo

namespace talmeo {
namespace {

// Closed document windows wait for their deferred deletion; deleting the main window before that
// happens must not call back into it while it is being destroyed.
TEST_F(ShellTest, DeletingTheMainWindowRightAfterClosingItIsSafe) {
    frmMain* Main = StartMainWindow();
    MenuEntry(Main, "mnuFileNew")->trigger();
    Main->close();
    delete Main; // no events processed in between
    ProcessEvents();
    SUCCEED();
}

} // namespace
} // namespace talmeo
