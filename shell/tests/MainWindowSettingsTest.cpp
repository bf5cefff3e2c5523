// Reading the stored placement: defaults for missing and unreadable values, and for a position that
// would leave the window off every screen.
#include "shell/MainWindowSettings.h"
#include "shell/tests/ShellTestFixture.h"

#include <QSettings>

namespace talmeo {
namespace {

using MainWindowSettingsTest = ShellTest;

struct StoredCase {
    const char* Name;
    const char* Left;
    const char* Top;
    const char* Width;
    const char* Height;
    MainWindowPlacement Expected;
};

TEST_F(MainWindowSettingsTest, EachUnusableValueGivesItsOwnDefault) {
    const StoredCase Cases[] = {
        {"all missing", nullptr, nullptr, nullptr, nullptr, {1500, 200, 7000, 10500}},
        {"all stored", "300", "450", "9000", "6000", {300, 450, 9000, 6000}},
        {"decimal comma", "300,5", " 450 ", "9000", "6000", {300.5, 450, 9000, 6000}},
        {"not numbers", "sinistra", "450", "", "6000x", {1500, 450, 7000, 10500}},
        {"negative position kept", "-600", "-300", "9000", "6000", {-600, -300, 9000, 6000}},
        {"no size", "300", "450", "0", "-15", {300, 450, 7000, 10500}},
        {"beyond any screen", "1E+300", "450", "9000", "1E+300", {1500, 450, 9000, 10500}},
        {"not finite", "300", "nan", "inf", "6000", {300, 200, 7000, 6000}},
    };
    for (const StoredCase& Case : Cases) {
        QSettings("TALMEO", "TALMEO").clear(); // an empty store for each case
        const auto Store = [](const char* Key, const char* Value) {
            if (Value != nullptr)
                StoreSetting(Key, QString::fromUtf8(Value));
        };
        Store("MainLeft", Case.Left);
        Store("MainTop", Case.Top);
        Store("MainWidth", Case.Width);
        Store("MainHeight", Case.Height);
        const MainWindowPlacement Read = ReadMainWindowPlacement();
        EXPECT_EQ(Read.Left, Case.Expected.Left) << Case.Name;
        EXPECT_EQ(Read.Top, Case.Expected.Top) << Case.Name;
        EXPECT_EQ(Read.Width, Case.Expected.Width) << Case.Name;
        EXPECT_EQ(Read.Height, Case.Expected.Height) << Case.Name;
    }
}

TEST_F(MainWindowSettingsTest, SavedTextsAreNumberTexts) {
    SaveMainWindowPlacement({1500, -200, 7000, 10500.5});
    EXPECT_EQ(StoredSetting("MainLeft"), "1500");
    EXPECT_EQ(StoredSetting("MainTop"), "-200");
    EXPECT_EQ(StoredSetting("MainWidth"), "7000");
    EXPECT_EQ(StoredSetting("MainHeight"), "10500,5");
}

TEST(KeepOnScreenTest, APositionOffEveryScreenGoesBackToTheDefault) {
    const QList<QRect> Screens{{0, 0, 1280, 1024}, {1280, 0, 1920, 1080}};
    struct Case {
        const char* Name;
        MainWindowPlacement Stored;
        bool Kept;
    };
    const Case Cases[] = {
        {"on the first screen", {1500, 200, 7000, 10500}, true},
        {"on the second screen", {30000, 1500, 7000, 10500}, true},
        {"partly above the top", {1500, -100, 7000, 10500}, true},
        {"left of every screen", {-90000, 200, 7000, 10500}, false},
        {"below every screen", {1500, 20000, 7000, 10500}, false},
        {"only a sliver at the right edge", {3200 * 15 - 30, 200, 7000, 10500}, false},
        {"title bar above the screen", {1500, -20000, 7000, 10500}, false},
    };
    for (const Case& Each : Cases) {
        const MainWindowPlacement Placed = KeepOnScreen(Each.Stored, Screens, 15);
        const double ExpectedLeft = Each.Kept ? Each.Stored.Left : 1500;
        const double ExpectedTop = Each.Kept ? Each.Stored.Top : 200;
        EXPECT_EQ(Placed.Left, ExpectedLeft) << Each.Name;
        EXPECT_EQ(Placed.Top, ExpectedTop) << Each.Name;
        EXPECT_EQ(Placed.Width, Each.Stored.Width) << Each.Name;
        EXPECT_EQ(Placed.Height, Each.Stored.Height) << Each.Name;
    }
}

} // namespace
} // namespace talmeo
