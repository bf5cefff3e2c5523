// Reading the stored placement: defaults for missing and unreadable values, and for a position that
// would leave the window off every screen.
#include "ShellTestFixture.h"
#include <talmeo/shell/MainWindowSettings.h>

#include <QSettings>

namespace talmeo {
namespace {

using MainWindowSettingsTest = ShellTest;

// A null text means the key is not stored at all, which differs from an empty text such as the one
// in the not-numbers row.
struct StoredCase {
    const char* Name;
    const char* Left;
    const char* Top;
    const char* Width;
    const char* Height;
    MainWindowPlacement Expected;
};

TEST_F(MainWindowSettingsTest, EachUnusableValueGivesItsOwnDefault) {
    // Each field falls back on its own. In the not-numbers row, sinistra, the empty text and 6000x
    // give 1500, 7000 and 10500 while 450 is kept. Blanks around a number and a decimal comma are
    // read. Zero and negative sizes are refused, negative positions are kept, and 1E+300, nan and
    // inf are refused.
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
        // The store is cleared for each case, so a key written by an earlier row cannot stand in
        // for one that this row leaves null.
        QSettings("TALMEO", "TALMEO").clear(); // an empty store for each case
        // Skipping null rather than storing an empty text keeps missing and empty as two separate
        // cases.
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
    // A fraction is written with a decimal comma, a whole number with no decimal part, and a
    // negative sign as it is.
    SaveMainWindowPlacement({1500, -200, 7000, 10500.5});
    EXPECT_EQ(StoredSetting("MainLeft"), "1500");
    EXPECT_EQ(StoredSetting("MainTop"), "-200");
    EXPECT_EQ(StoredSetting("MainWidth"), "7000");
    EXPECT_EQ(StoredSetting("MainHeight"), "10500,5");
}

TEST(KeepOnScreenTest, APositionOffEveryScreenGoesBackToTheDefault) {
    // Two screens side by side in pixels: the first spans x 0 to 1279, the second 1280 to 3199.
    const QList<QRect> Screens{{0, 0, 1280, 1024}, {1280, 0, 1920, 1080}};
    struct Case {
        const char* Name;
        MainWindowPlacement Stored;
        bool Kept;
    };
    // At 15 twips per pixel, 30000 twips is x 2000, which is on the second screen. 3200 * 15 - 30
    // is x 3198, which leaves two pixels visible and is refused. A top of -100 twips (about -7
    // pixels) is kept, but -20000 (about -1333) is not.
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
        // Only the position is reset; width and height come back unchanged in every row.
        const MainWindowPlacement Placed = KeepOnScreen(Each.Stored, Screens, 15);
        const double ExpectedLeft = Each.Kept ? Each.Stored.Left : 1500;
        const double ExpectedTop = Each.Kept ? Each.Stored.Top : 200;
        EXPECT_EQ(Placed.Left, ExpectedLeft) << Each.Name;
        EXPECT_EQ(Placed.Top, ExpectedTop) << Each.Name;
        EXPECT_EQ(Placed.Width, Each.Stored.Width) << Each.Name;
        EXPECT_EQ(Placed.Height, Each.Stored.Height) << Each.Name;
    }
}

TEST(FitToScreenTest, AWindowLargerThanTheAvailableAreaFitsIt) {
    // 1920x1080 at a scale factor of 1.5: 1280x720 logical pixels, a panel of 30 at the bottom.
    const QRect Available(0, 0, 1280, 690);
    struct Case {
        const char* Name;
        MainWindowPlacement Stored;
        MainWindowPlacement Expected;
    };
    // Traces at 15 twips per pixel. A height of 10500 is 700 pixels, taller than 690, so it
    // becomes 690 * 15 = 10350 and the top moves to 0. A top of 400 pixels with a height of 600
    // ends at 1000, so the top moves to 90 pixels, which is 1350. A left of 1000 pixels with a
    // width of 466.67 ends past 1280, so the left becomes 19200 - 7000 = 12200.
    const Case Cases[] = {
        {"fits: unchanged, even between pixels", {1500, 200, 7000, 10000}, {1500, 200, 7000, 10000}},
        {"the default is too tall", {1500, 200, 7000, 10500}, {1500, 0, 7000, 10350}},
        {"too tall and too wide", {1500, 600, 30000, 12000}, {0, 0, 19200, 10350}},
        {"fits in size, bottom edge below the area", {1500, 6000, 7000, 9000}, {1500, 1350, 7000, 9000}},
        {"right edge beyond the area", {15000, 200, 7000, 9000}, {12200, 200, 7000, 9000}},
        {"partly above and left", {-300, -150, 7000, 9000}, {0, 0, 7000, 9000}},
    };
    for (const Case& Each : Cases) {
        const MainWindowPlacement Fitted = FitToScreen(Each.Stored, Available, 15);
        EXPECT_EQ(Fitted.Left, Each.Expected.Left) << Each.Name;
        EXPECT_EQ(Fitted.Top, Each.Expected.Top) << Each.Name;
        EXPECT_EQ(Fitted.Width, Each.Expected.Width) << Each.Name;
        EXPECT_EQ(Fitted.Height, Each.Expected.Height) << Each.Name;
    }
    // A second screen to the right: its own area, at its own origin.
    const MainWindowPlacement OnSecond = FitToScreen({20000, 200, 7000, 20000}, {1280, 0, 1920, 1040}, 15);
    EXPECT_EQ(OnSecond.Top, 0);
    EXPECT_EQ(OnSecond.Height, 1040 * 15);
    EXPECT_EQ(OnSecond.Left, 20000);
}

TEST_F(MainWindowSettingsTest, TheMaximisedStateKeepsTheNormalEdgesBesideTheFourKeys) {
    EXPECT_FALSE(ReadMainWindowState().Maximized) << "nothing stored";
    // The normal edges go to separate MainNormal keys, so the four placement keys stay free for
    // the maximised frame.
    SaveMainWindowState({true, {1500, 200.5, 7000, 10500}});
    EXPECT_EQ(StoredSetting("MainMaximized"), "1");
    EXPECT_EQ(StoredSetting("MainNormalTop"), "200,5");
    EXPECT_EQ(StoredSetting("MainLeft"), "<missing>") << "the four keys are the placement's own";
    const MainWindowState Read = ReadMainWindowState();
    EXPECT_TRUE(Read.Maximized);
    EXPECT_EQ(Read.Normal.Left, 1500);
    EXPECT_EQ(Read.Normal.Top, 200.5);
    EXPECT_EQ(Read.Normal.Width, 7000);
    EXPECT_EQ(Read.Normal.Height, 10500);

    // One unreadable normal edge is enough for the whole state to read as not maximised.
    StoreSetting("MainNormalWidth", "largo");
    EXPECT_FALSE(ReadMainWindowState().Maximized) << "an unreadable normal edge: not maximised";

    // Saving a state that is not maximised removes the normal keys written before, since
    // MainNormalLeft reads missing afterwards.
    SaveMainWindowState({false, {}});
    EXPECT_EQ(StoredSetting("MainMaximized"), "0");
    EXPECT_EQ(StoredSetting("MainNormalLeft"), "<missing>");
    EXPECT_FALSE(ReadMainWindowState().Maximized);
}

} // namespace
} // namespace talmeo
