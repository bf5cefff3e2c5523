// A soak: 1,000 document windows opened (Nuovo) and closed (Chiudi) one after another in one main window.
// Nothing may pile up: after the last one the area holds only the first window, and the peak memory after
// a warm-up of 100 windows does not grow by more than a small allowance over the other 900.
// TALMEO_SOAK_WINDOWS sets the number of windows. Under AddressSanitizer, whose quarantine keeps freed
// memory on purpose, the memory figure is printed but not judged (its leak check judges instead).
#include "ShellTestFixture.h"
#include <talmeo/shell/frmMain.h>

#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <iostream>

#if defined(__SANITIZE_ADDRESS__)
#define TALMEO_SOAK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TALMEO_SOAK_UNDER_ASAN 1
#endif
#endif

namespace talmeo {
namespace {

// A line of /proc/self/status in kB ("VmHWM" the peak resident memory, "VmRSS" the current one), or -1.
long StatusKilobytes(const char* Name) {
    QFile Status(QStringLiteral("/proc/self/status"));
    if (!Status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray Prefix = QByteArray(Name) + ':';
    for (const QByteArray& Line : Status.readAll().split('\n')) {
        if (Line.startsWith(Prefix))
            return Line.mid(Prefix.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

using SoakTest = ShellTest;

TEST_F(SoakTest, AThousandDocumentWindowsOpenedAndClosedLeaveNothingBehind) {
    const int Windows = qEnvironmentVariableIsSet("TALMEO_SOAK_WINDOWS")
                            ? qEnvironmentVariableIntValue("TALMEO_SOAK_WINDOWS")
                            : 1000;
    constexpr int WarmUp = 100;
    ASSERT_GT(Windows, WarmUp);
    frmMain* Main = StartMainWindow();
    const auto OpenAndClose = [&](int Count) {
        for (int Index = 0; Index < Count; ++Index) {
            MenuEntry(Main, "mnuFileNew")->trigger();
            ProcessEvents(); // shown and painted
            MenuEntry(Main, "mnuFileClose")->trigger();
            ProcessEvents(); // released
        }
    };
    OpenAndClose(WarmUp);
    const long PeakAfterWarmUp = StatusKilobytes("VmHWM");
    const long ResidentAfterWarmUp = StatusKilobytes("VmRSS");
    OpenAndClose(Windows - WarmUp);
    const long Peak = StatusKilobytes("VmHWM");
    const long Resident = StatusKilobytes("VmRSS");

    std::cout << Windows << " document windows opened and closed: peak memory " << PeakAfterWarmUp
              << " kB after " << WarmUp << ", " << Peak << " kB after " << Windows << " (resident "
              << ResidentAfterWarmUp << " -> " << Resident << " kB)\n";
    EXPECT_EQ(Main->DocCounter(), Windows + 1);
    EXPECT_EQ(Named<QMdiArea>(Main, "MdiArea")->subWindowList().size(), 1);
    EXPECT_EQ(Named<QMdiArea>(Main, "MdiArea")->findChildren<QMdiSubWindow*>().size(), 1)
        << "closed windows still exist";
    ASSERT_GT(PeakAfterWarmUp, 0) << "no /proc/self/status here";
#if !defined(TALMEO_SOAK_UNDER_ASAN)
    // A leak of one window's widgets (a few kB each) would add megabytes over 900 windows.
    EXPECT_LE(Peak - PeakAfterWarmUp, 2048) << "peak memory grew while windows came and went";
#endif
}

} // namespace
} // namespace talmeo
