// The main window's placement on its own: on a plain window that reports its events to the placer as the
// main window does, the stored outer edges come back, are written back, and fit the screen; a frame read
// while the window manager is still answering is not taken.
#include "ShellTestFixture.h"
#include <talmeo/document/FormsTwips.h>
#include <talmeo/shell/MainWindowPlacer.h>

#include <QEvent>
#include <QScreen>
#include <QTest>

#include <memory>
#include <optional>

namespace talmeo {
namespace {

// A window that tells its placer of every show, move, resize and state change, after handling it.
class PlacedWindow : public QWidget {
public:
    // The window passes itself to its placer's constructor and keeps the pointer public, so tests
    // can call Restore, Save and the queries on it directly.
    PlacedWindow() : Placer(new MainWindowPlacer(this)) {}
    MainWindowPlacer* Placer;

protected:
    // Each handler calls the base first, so the placer reads a geometry and state that the event
    // has already updated.
    void showEvent(QShowEvent* Event) override {
        QWidget::showEvent(Event);
        Placer->WindowChanged();
    }
    void moveEvent(QMoveEvent* Event) override {
        QWidget::moveEvent(Event);
        Placer->WindowChanged();
    }
    void resizeEvent(QResizeEvent* Event) override {
        QWidget::resizeEvent(Event);
        Placer->WindowChanged();
    }
    // Only WindowStateChange is forwarded; other kinds of change event say nothing about
    // placement.
    void changeEvent(QEvent* Event) override {
        QWidget::changeEvent(Event);
        if (Event->type() == QEvent::WindowStateChange)
            Placer->WindowChanged();
    }
};

class MainWindowPlacerTest : public ShellTest {
protected:
    // A window placed from the stored settings and shown.
    std::unique_ptr<PlacedWindow> ShowRestored() {
        auto Window = std::make_unique<PlacedWindow>();
        // Restore runs before show, so the window is first mapped with the stored edges.
        Window->Placer->Restore();
        Window->show();
        // This is EXPECT rather than ASSERT because gtest's fatal assertions compile only in
        // functions that return void, and this one returns the window.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        // Drains the move and resize events that arrive after mapping, so the placer has seen the
        // settled frame before the test looks.
        ProcessEvents();
        return Window;
    }
    // Writes the texts exactly as given, so tests can store decimal commas and unreadable values
    // that a number type could not carry.
    static void StorePlacement(const char* Left, const char* Top, const char* Width, const char* Height) {
        StoreSetting("MainLeft", QString::fromLatin1(Left));
        StoreSetting("MainTop", QString::fromLatin1(Top));
        StoreSetting("MainWidth", QString::fromLatin1(Width));
        StoreSetting("MainHeight", QString::fromLatin1(Height));
    }
};

TEST(MainWindowPlacerFrameTest, AFrameIsTakenOnlyWhenAWindowManagerCouldHaveDrawnIt) {
    const QRect Outer(100, 50, 600, 800);
    struct Row {
        const char* What;
        QRect Inside;
        std::optional<QSize> Frame; // nothing: not taken
    };
    // Frame is the outer size minus the inside size. For openbox's row that is 600 - 596 = 4 and
    // 800 - 773 = 27. The rows pin the limits: -1 and -2 are taken but -3 is not, and a height
    // difference of 200 is taken while 201 is not.
    const Row Rows[] = {
        {"no frame at all", Outer, QSize(0, 0)},
        {"openbox's frame", QRect(102, 75, 596, 773), QSize(4, 27)},
        {"a pixel short at a fractional scale", QRect(100, 50, 601, 800), QSize(-1, 0)},
        {"two pixels short", QRect(98, 50, 602, 800), QSize(-2, 0)},
        {"inside larger than the outer edges", QRect(97, 50, 603, 800), std::nullopt},
        {"a title bar of 200 pixels", QRect(100, 250, 600, 600), QSize(0, 200)},
        {"a resize not answered yet", QRect(100, 251, 600, 599), std::nullopt},
        {"inside twice as large", QRect(100, 50, 1200, 1600), std::nullopt},
    };
    for (const Row& r : Rows) {
        const std::optional<QSize> Frame = MainWindowPlacer::FrameOf(Outer, r.Inside);
        // Presence is compared first, so a taken-versus-refused mismatch is reported without
        // dereferencing an empty optional.
        EXPECT_EQ(Frame.has_value(), r.Frame.has_value()) << r.What;
        if (Frame && r.Frame) {
            EXPECT_EQ(*Frame, *r.Frame) << r.What;
        }
    }
}

TEST_F(MainWindowPlacerTest, StoredEdgesComeBackAndAreWrittenBackAsTheyWereRead) {
    // 9000,5 uses a decimal comma, and 1507 and 7001 are not multiples of 15, so none of these
    // edges falls on a whole pixel.
    StorePlacement("1507", "600", "7001", "9000,5");
    auto Window = ShowRestored();
    EXPECT_EQ(Window->frameGeometry(),
              QRect(TwipsToPixels(1507), TwipsToPixels(600), TwipsToPixels(7001), TwipsToPixels(9000.5)));
    EXPECT_EQ(Window->Placer->PlacedOuter(), Window->frameGeometry());
    EXPECT_TRUE(Window->Placer->OuterPending()) << "no frame is known yet";
    // Save writes back the texts that were read. Converting the pixel rect back would give
    // multiples of 15, such as 1500 or 1515 instead of 1507.
    Window->Placer->Save();
    EXPECT_EQ(StoredSetting("MainLeft"), "1507");
    EXPECT_EQ(StoredSetting("MainTop"), "600");
    EXPECT_EQ(StoredSetting("MainWidth"), "7001");
    EXPECT_EQ(StoredSetting("MainHeight"), "9000,5");
    // The maximised flag is written as 0 even though the store had none.
    EXPECT_EQ(StoredSetting("MainMaximized"), "0");
}

TEST_F(MainWindowPlacerTest, EdgesTheUserChangedAreWrittenInTwips) {
    auto Window = ShowRestored();
    // With nothing stored, the defaults of 1500, 200, 7000 and 10500 twips apply.
    EXPECT_EQ(Window->frameGeometry(), TwipsRect(1500, 200, 7000, 10500)) << "the defaults";
    Window->setGeometry(40, 50, 600, 420);
    ProcessEvents();
    const QRect Outer = Window->frameGeometry(); // the platform's frame around the inside given
    Window->Placer->Save();
    // Each edge the user set is written as a whole pixel count times 15 twips; no stored text is
    // carried over.
    EXPECT_EQ(StoredSetting("MainLeft"), QString::number(Outer.x() * 15));
    EXPECT_EQ(StoredSetting("MainTop"), QString::number(Outer.y() * 15));
    EXPECT_EQ(StoredSetting("MainWidth"), QString::number(Outer.width() * 15));
    EXPECT_EQ(StoredSetting("MainHeight"), QString::number(Outer.height() * 15));
}

TEST_F(MainWindowPlacerTest, AMinimisedWindowWritesNothing) {
    StorePlacement("3000", "1500", "6000", "7500");
    auto Window = ShowRestored();
    // Moving first means any write would show up as a changed MainLeft rather than the stored
    // 3000.
    Window->move(10, 10);
    Window->showMinimized();
    ProcessEvents();
    ASSERT_TRUE(Window->isMinimized());
    Window->Placer->Save();
    EXPECT_EQ(StoredSetting("MainLeft"), "3000");
    // The flag reads as <missing>, as keys never written do elsewhere here, so Save wrote nothing
    // at all.
    EXPECT_EQ(StoredSetting("MainMaximized"), "<missing>");
}

TEST_F(MainWindowPlacerTest, AMaximisedWindowKeepsItsNormalEdgesForTheNextRun) {
    StorePlacement("3000", "1500", "6000", "7500");
    auto Window = ShowRestored();
    const QRect Normal = Window->frameGeometry();
    Window->showMaximized();
    // The window manager answers a maximise asynchronously. QTRY_VERIFY polls until both the state
    // and the frame have changed, so Save sees the maximised frame.
    QTRY_VERIFY(Window->isMaximized() && Window->frameGeometry() != Normal);
    Window->Placer->Save();
    EXPECT_EQ(StoredSetting("MainMaximized"), "1");
    // The normal edges are the stored texts, not the maximised frame converted to twips.
    EXPECT_EQ(StoredSetting("MainNormalLeft"), "3000");
    EXPECT_EQ(StoredSetting("MainNormalWidth"), "6000");
    // Destroying the first window leaves only the store, so the second window starts as a fresh
    // run would.
    Window.reset();

    auto Again = ShowRestored();
    EXPECT_TRUE(Again->isMaximized());
    // While maximised, the placer still reports the normal outer rect it placed, and showNormal
    // returns the window there.
    EXPECT_EQ(Again->Placer->PlacedOuter(), Normal);
    Again->showNormal();
    QTRY_VERIFY(!Again->isMaximized());
    QTRY_COMPARE(Again->frameGeometry(), Normal);
}

TEST_F(MainWindowPlacerTest, AStoredSizeLargerThanTheScreenFitsItsAvailableArea) {
    // At 15 twips per pixel, 40000 twips is over 2666 pixels each way. The window is cut to the
    // screen's available area, position included.
    StorePlacement("1500", "3000", "40000", "40000");
    auto Window = ShowRestored();
    EXPECT_EQ(Window->frameGeometry(), Window->screen()->availableGeometry());
}

TEST_F(MainWindowPlacerTest, AWindowOffEveryScreenComesBackAtTheDefaultPosition) {
    // -300000 twips lies off every screen, so the position falls back to 1500, 200 while the
    // stored size is kept.
    StorePlacement("-300000", "-300000", "6000", "7500");
    auto Window = ShowRestored();
    EXPECT_EQ(Window->frameGeometry(), TwipsRect(1500, 200, 6000, 7500));
}

} // namespace
} // namespace talmeo
