// The main window: start-up, the saved placement, the menus and the window commands.
#include "ShellTestFixture.h"
#include <talmeo/document/FormsTwips.h>
#include <talmeo/shell/frmMain.h>

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest-spi.h>

namespace talmeo {
namespace {

// Titles come in creation order, so expected lists do not depend on which document is active or on
// top.
QStringList DocumentTitles(const frmMain* Main) {
    QStringList Titles;
    for (const QMdiSubWindow* Child :
         Named<QMdiArea>(Main, "MdiArea")->subWindowList(QMdiArea::CreationOrder))
        Titles << Child->windowTitle();
    return Titles;
}

QRect PlacementInTwips(const QWidget* Window) {
    const QRect Outer = Window->frameGeometry();
    // Adds 0.5 before truncating, which rounds a positive pixel count times TwipsPerPixel to the
    // nearest whole twip, matching the stored whole-number texts.
    const auto Twips = [](int Pixels) { return static_cast<int>(Pixels * TwipsPerPixel() + 0.5); };
    return {Twips(Outer.x()), Twips(Outer.y()), Twips(Outer.width()), Twips(Outer.height())};
}

using MainWindowTest = ShellTest;

TEST_F(MainWindowTest, FirstRunOpensAtTheDefaultPlaceWithOneSolvedDocument) {
    frmMain* Main = StartMainWindow();
    // With no stored placement, the outer frame sits at the default 1500, 200, 7000 by 10500
    // twips.
    EXPECT_EQ(Main->frameGeometry(), TwipsRect(1500, 200, 7000, 10500));
    EXPECT_EQ(Main->windowTitle(), "TALMEO");
    // Document titles have two blanks between the name and the number, and the first run opens one
    // document numbered 1.
    EXPECT_EQ(DocumentTitles(Main), QStringList{"Talmeo  1"});
    EXPECT_EQ(Main->DocCounter(), 1);
    ASSERT_NE(Main->ActiveDocument(), nullptr);
    EXPECT_TRUE(Main->ActiveDocument()->isVisible());
    EXPECT_TRUE(MenuEntry(Main, "mnuFileClose")->isEnabled());
    EXPECT_TRUE(Named<QStatusBar>(Main, "sbStatusBar")->isVisible());
    EXPECT_EQ(Named<QLabel>(Main, "sbStatusBarPanel1")->text(), "TALMEO");
    EXPECT_EQ(StoredSetting("MainLeft"), "<missing>") << "nothing is written before the window closes";
}

TEST_F(MainWindowTest, DocumentWindowsHaveAFixedFrameWithoutMaximise) {
    frmMain* Main = StartMainWindow();
    QMdiSubWindow* Child = Main->ActiveDocument();
    ASSERT_NE(Child, nullptr);
    // Equal minimum and maximum sizes make the document frame fixed; the maximise hint is off
    // while the minimise hint stays on.
    EXPECT_EQ(Child->minimumSize(), Child->maximumSize());
    EXPECT_FALSE(Child->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(Child->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QStringList Commands;
    // Mnemonic marks are removed so the comparison is against plain texts; the empty string in the
    // list is the system menu's separator.
    for (const QAction* Command : Child->systemMenu()->actions())
        Commands << QString(Command->text()).remove(QLatin1Char('&'));
    // In Italian, as Qt's catalogue has it.
    EXPECT_EQ(Commands,
              (QStringList{"Ripristina", "Sposta", "Minimizza", "Sempre in primo piano", "", "Chiudi"}))
        << Commands.join(", ").toStdString();
}

TEST_F(MainWindowTest, ClosingSavesThePlacementAndTheNextStartRestoresIt) {
    frmMain* Main = StartMainWindow();
    // setGeometry sets the inside rect. The outer frame, and so the twips to expect, depend on the
    // platform's frame and are read back.
    Main->setGeometry(40, 50, 600, 420);
    ProcessEvents();
    // Both values are taken before Exit, because the window is gone afterwards and the second
    // start is compared to this outer rect.
    const QRect Expected = PlacementInTwips(Main);
    const QRect Outer = Main->frameGeometry();
    MenuEntry(Main, "mnuFileExit")->trigger();
    ProcessEvents();
    EXPECT_EQ(StoredSetting("MainLeft"), QString::number(Expected.x()));
    EXPECT_EQ(StoredSetting("MainTop"), QString::number(Expected.y()));
    EXPECT_EQ(StoredSetting("MainWidth"), QString::number(Expected.width()));
    EXPECT_EQ(StoredSetting("MainHeight"), QString::number(Expected.height()));

    frmMain* Again = StartMainWindow();
    EXPECT_EQ(Again->frameGeometry(), Outer);
    // The document counter is not stored, so the new run's first document is again number 1.
    EXPECT_EQ(DocumentTitles(Again), QStringList{"Talmeo  1"}) << "the count starts again in a new run";
}

TEST_F(MainWindowTest, ClosingWhileMinimisedSavesNothing) {
    // Only two keys are stored, so MainWidth still reading missing after close shows that no write
    // happened.
    StoreSetting("MainLeft", "3000");
    StoreSetting("MainTop", "1500");
    frmMain* Main = StartMainWindow();
    Main->move(10, 10);
    Main->showMinimized();
    ProcessEvents();
    ASSERT_TRUE(Main->isMinimized());
    Main->close();
    ProcessEvents();
    EXPECT_EQ(StoredSetting("MainLeft"), "3000");
    EXPECT_EQ(StoredSetting("MainTop"), "1500");
    EXPECT_EQ(StoredSetting("MainWidth"), "<missing>");
}

TEST_F(MainWindowTest, ClosingWhileMaximisedSavesTheMaximisedPlacement) {
    frmMain* Main = StartMainWindow();
    Main->showMaximized();
    // QTRY_VERIFY waits for the window manager to apply the maximise, and ProcessEvents lets the
    // placer see the resulting moves before the rect is read.
    QTRY_VERIFY(Main->isMaximized());
    ProcessEvents();
    const QRect Expected = PlacementInTwips(Main);
    // Guards the checks below: if maximising left the default frame, the stored keys would match
    // for the wrong reason.
    ASSERT_NE(Expected, TwipsRect(1500, 200, 7000, 10500)) << "maximising changed nothing";
    Main->close();
    ProcessEvents();
    // Closing while maximised stores the maximised frame in the four keys.
    EXPECT_EQ(StoredSetting("MainLeft"), QString::number(Expected.x()));
    EXPECT_EQ(StoredSetting("MainWidth"), QString::number(Expected.width()));
    EXPECT_EQ(StoredSetting("MainHeight"), QString::number(Expected.height()));
}

TEST_F(MainWindowTest, StoredValuesBetweenTwoPixelsSurviveARunUnchanged) {
    // None of these is a whole pixel at 15 twips per pixel: 1507 / 15 is about 100.5, and 10500,5
    // has a fraction.
    StoreSetting("MainLeft", "1507");
    StoreSetting("MainTop", "200");
    StoreSetting("MainWidth", "7001");
    StoreSetting("MainHeight", "10500,5");
    frmMain* Main = StartMainWindow();
    MenuEntry(Main, "mnuFileExit")->trigger();
    ProcessEvents();
    // A run that moves nothing writes the texts back exactly, not rounded to pixels.
    EXPECT_EQ(StoredSetting("MainLeft"), "1507");
    EXPECT_EQ(StoredSetting("MainTop"), "200");
    EXPECT_EQ(StoredSetting("MainWidth"), "7001");
    EXPECT_EQ(StoredSetting("MainHeight"), "10500,5");
    EXPECT_EQ(StoredSetting("MainMaximized"), "0");
}

TEST_F(MainWindowTest, AWindowMaximisedAtExitComesBackMaximisedAndKeepsItsNormalEdges) {
    StoreSetting("MainLeft", "3000");
    StoreSetting("MainTop", "1500");
    StoreSetting("MainWidth", "6000");
    StoreSetting("MainHeight", "7500");
    frmMain* Main = StartMainWindow();
    const QRect Normal = Main->frameGeometry();
    Main->showMaximized();
    // Waits for the frame to change as well as the state, so the maximised rect read next is the
    // one the window manager settled on.
    QTRY_VERIFY(Main->isMaximized() && Main->frameGeometry() != Normal);
    const QRect Maximised = Main->frameGeometry();
    MenuEntry(Main, "mnuFileExit")->trigger();
    ProcessEvents();
    EXPECT_EQ(StoredSetting("MainMaximized"), "1");
    // The four keys get the maximised size in whole pixels times 15, while the MainNormal keys
    // keep the stored texts.
    EXPECT_EQ(StoredSetting("MainWidth"), QString::number(Maximised.width() * 15)) << "the maximised size";
    EXPECT_EQ(StoredSetting("MainNormalLeft"), "3000");
    EXPECT_EQ(StoredSetting("MainNormalHeight"), "7500");

    frmMain* Again = StartMainWindow();
    EXPECT_TRUE(Again->isMaximized());
    // The second run opens maximised at the same frame and returns to the stored normal frame on
    // showNormal.
    EXPECT_EQ(Again->frameGeometry(), Maximised);
    Again->showNormal();
    QTRY_VERIFY(!Again->isMaximized());
    QTRY_COMPARE(Again->frameGeometry(), Normal);
    MenuEntry(Again, "mnuFileExit")->trigger();
    ProcessEvents();
    // After leaving maximised, Exit writes the normal edges into the four keys, writes the flag as
    // 0 and removes the MainNormal keys.
    EXPECT_EQ(StoredSetting("MainMaximized"), "0");
    EXPECT_EQ(StoredSetting("MainLeft"), "3000");
    EXPECT_EQ(StoredSetting("MainHeight"), "7500");
    EXPECT_EQ(StoredSetting("MainNormalLeft"), "<missing>");
}

TEST_F(MainWindowTest, AStoredSizeLargerThanTheScreenFitsItsAvailableArea) {
    StoreSetting("MainLeft", "1500");
    StoreSetting("MainTop", "3000");
    StoreSetting("MainWidth", "40000");
    StoreSetting("MainHeight", "40000");
    frmMain* Main = StartMainWindow();
    const QRect Available = Main->screen()->availableGeometry();
    EXPECT_EQ(Main->frameGeometry(), Available);
    EXPECT_TRUE(Main->statusBar()->isVisible());
    // A window cut to the available area keeps its status bar visible and on screen, since the
    // bar's top-left maps inside that area.
    EXPECT_TRUE(Available.contains(Main->statusBar()->mapToGlobal(QPoint(0, 0))));
}

TEST_F(MainWindowTest, UnreadableStoredValuesGiveTheirDefaults) {
    // Each unreadable value falls back on its own: sinistra gives left 1500 and the empty text
    // gives width 7000, while 450 and 6000 are used.
    StoreSetting("MainLeft", "sinistra");
    StoreSetting("MainTop", "450");
    StoreSetting("MainWidth", "");
    StoreSetting("MainHeight", "6000");
    frmMain* Main = StartMainWindow();
    EXPECT_EQ(Main->frameGeometry(), TwipsRect(1500, 450, 7000, 6000));
}

TEST_F(MainWindowTest, MenusReadTheirTableTextsAndKeepTheirSeparators) {
    frmMain* Main = StartMainWindow();
    // Captions are compared with their mnemonic marks, and the help entry keeps its trailing
    // blank.
    const std::pair<const char*, const char*> Expected[] = {
        {"mnuFile", "&File"},
        {"mnuFileNew", "Nu&ovo"},
        {"mnuFileClose", "&Chiudi"},
        {"mnuFileExit", "&Esci"},
        {"mnuView", "&Visualizza"},
        {"mnuViewStatusBar", "&Barra di stato"},
        {"mnuWindow", "Fi&nestra"},
        {"mnuWindowNewWindow", "Nuova &finestra"},
        {"mnuWindowCascade", "&Sovrapponi"},
        {"mnuWindowTileVertical", "Affianca &verticalmente"},
        {"mnuWindowArrangeIcons", "&Disponi icone"},
        {"mnuHelp", "&?"},
        {"mnuHelpAbout", "&Informazioni su "},
    };
    for (const auto& [Name, Text] : Expected) {
        // Entries are found by object name, and a missing one fails with its name printed.
        const auto* Entry = Main->findChild<QAction*>(Name);
        ASSERT_NE(Entry, nullptr) << Name;
        EXPECT_EQ(Entry->text(), QString::fromUtf8(Text)) << Name;
    }
    QStringList Bar;
    for (const QAction* Menu : Main->menuBar()->actions())
        Bar << Menu->text();
    // Modifica (and File's export and print entries) come on top of the specified menus, which keep
    // their entries and order.
    EXPECT_EQ(Bar, (QStringList{"&File", "&Modifica", "&Visualizza", "Fi&nestra", "&?"}));

    const QList<QAction*> File = Menu(Main, "mnuFile")->actions();
    // Seven entries: New, Close, a separator, two further entries at 3 and 4, a separator, and
    // Exit last.
    ASSERT_EQ(File.size(), 7);
    EXPECT_EQ(File[0], MenuEntry(Main, "mnuFileNew"));
    EXPECT_EQ(File[1], MenuEntry(Main, "mnuFileClose"));
    EXPECT_TRUE(File[2]->isSeparator());
    // The separator carries no caption text.
    EXPECT_TRUE(File[2]->text().isEmpty());
    EXPECT_TRUE(File[5]->isSeparator());
    EXPECT_EQ(File[6], MenuEntry(Main, "mnuFileExit"));
    const QList<QAction*> Window = Menu(Main, "mnuWindow")->actions();
    // The check is for at least five entries, since the Window menu also holds the document list
    // added when it is shown.
    ASSERT_GE(Window.size(), 5);
    EXPECT_TRUE(Window[1]->isSeparator());
    EXPECT_EQ(MenuEntry(Main, "mnuFileNew")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    // The status bar entry starts checked, matching the visible status bar.
    EXPECT_TRUE(MenuEntry(Main, "mnuViewStatusBar")->isChecked());
}

TEST_F(MainWindowTest, CtrlNOpensADocumentWindow) {
    frmMain* Main = StartMainWindow();
    // The key click goes to the main window, so Ctrl+N works through the shortcut without any menu
    // being opened.
    QTest::keyClick(Main, Qt::Key_N, Qt::ControlModifier);
    ProcessEvents();
    EXPECT_EQ(DocumentTitles(Main), (QStringList{"Talmeo  1", "Talmeo  2"}));
}

TEST_F(MainWindowTest, NumbersAreNotReusedAfterAWindowCloses) {
    frmMain* Main = StartMainWindow();
    // Closing the only document leaves the MDI area empty while the counter stays at 1.
    MenuEntry(Main, "mnuFileClose")->trigger();
    ProcessEvents();
    EXPECT_TRUE(Named<QMdiArea>(Main, "MdiArea")->subWindowList().isEmpty());
    MenuEntry(Main, "mnuFileNew")->trigger();
    ProcessEvents();
    // The next document is numbered 2, not 1.
    EXPECT_EQ(DocumentTitles(Main), QStringList{"Talmeo  2"});
    EXPECT_EQ(Main->ActiveDocument()->windowTitle(), "Talmeo  2");
}

TEST_F(MainWindowTest, ChiudiIsEnabledExactlyWhileADocumentIsActive) {
    frmMain* Main = StartMainWindow();
    // New window also opens a document and takes the next number.
    MenuEntry(Main, "mnuWindowNewWindow")->trigger();
    ProcessEvents();
    MenuEntry(Main, "mnuFileClose")->trigger(); // closes "Talmeo  2", the active one
    ProcessEvents();
    EXPECT_EQ(DocumentTitles(Main), QStringList{"Talmeo  1"});
    EXPECT_TRUE(MenuEntry(Main, "mnuFileClose")->isEnabled());

    MenuEntry(Main, "mnuFileClose")->trigger();
    ProcessEvents();
    EXPECT_EQ(Main->ActiveDocument(), nullptr);
    EXPECT_FALSE(MenuEntry(Main, "mnuFileClose")->isEnabled());

    MenuEntry(Main, "mnuWindowNewWindow")->trigger();
    ProcessEvents();
    EXPECT_TRUE(MenuEntry(Main, "mnuFileClose")->isEnabled());

    // A document window closed by its own close button counts the same.
    Main->ActiveDocument()->close();
    ProcessEvents();
    EXPECT_FALSE(MenuEntry(Main, "mnuFileClose")->isEnabled());
    MenuEntry(Main, "mnuFileNew")->trigger();
    ProcessEvents();
    EXPECT_TRUE(MenuEntry(Main, "mnuFileClose")->isEnabled());
    // Count trace: documents 1 and 2 come at the start, 3 from the second New window and 4 here;
    // only the open document is listed.
    EXPECT_EQ(DocumentTitles(Main), QStringList{"Talmeo  4"});
}

TEST_F(MainWindowTest, StatusBarEntryShowsAndHidesTheStatusBar) {
    frmMain* Main = StartMainWindow();
    // Triggering toggles both the check and the bar's visibility at once, without a turn of the
    // event loop.
    MenuEntry(Main, "mnuViewStatusBar")->trigger();
    EXPECT_FALSE(MenuEntry(Main, "mnuViewStatusBar")->isChecked());
    EXPECT_FALSE(Named<QStatusBar>(Main, "sbStatusBar")->isVisible());
    MenuEntry(Main, "mnuViewStatusBar")->trigger();
    EXPECT_TRUE(MenuEntry(Main, "mnuViewStatusBar")->isChecked());
    EXPECT_TRUE(Named<QStatusBar>(Main, "sbStatusBar")->isVisible());
}

TEST_F(MainWindowTest, WindowMenuListsTheDocumentsAndMarksTheActiveOne) {
    frmMain* Main = StartMainWindow();
    MenuEntry(Main, "mnuFileNew")->trigger();
    MenuEntry(Main, "mnuFileNew")->trigger();
    ProcessEvents();
    const QList<QMdiSubWindow*> Children =
        Named<QMdiArea>(Main, "MdiArea")->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(Children.size(), 3);
    Named<QMdiArea>(Main, "MdiArea")->setActiveSubWindow(Children[1]);

    // Emitting aboutToShow builds the document list without popping the menu up.
    emit Menu(Main, "mnuWindow")->aboutToShow();
    QList<QAction*> Entries = Menu(Main, "mnuWindow")->actions();
    // Nine entries: five fixed ones, a separator at 5, and one per document at 6 to 8.
    ASSERT_EQ(Entries.size(), 9);
    EXPECT_TRUE(Entries[5]->isSeparator());
    QStringList Texts;
    QList<bool> Marked;
    for (int Index = 6; Index < 9; ++Index) {
        Texts << Entries[Index]->text();
        Marked << Entries[Index]->isChecked();
    }
    // Each document entry gets a numeric mnemonic, &1 to &3, before its title; only the active
    // document, Children[1], is checked.
    EXPECT_EQ(Texts, (QStringList{"&1 Talmeo  1", "&2 Talmeo  2", "&3 Talmeo  3"}));
    EXPECT_EQ(Marked, (QList<bool>{false, true, false}));

    // Triggering the third entry activates its document.
    Entries[8]->trigger();
    EXPECT_EQ(Main->ActiveDocument(), Children[2]);
    // Shown again, the list is rebuilt rather than added to.
    emit Menu(Main, "mnuWindow")->aboutToShow();
    // There are still nine entries after a second aboutToShow, so the old document entries were
    // removed before the new ones were added.
    EXPECT_EQ(Menu(Main, "mnuWindow")->actions().size(), 9);
    EXPECT_TRUE(Menu(Main, "mnuWindow")->actions()[8]->isChecked());
}

class ArrangeTest : public ShellTest {
protected:
    frmMain* StartWithThreeDocuments() {
        frmMain* Main = StartMainWindow();
        // At 1500 by 900, the MDI viewport is wide enough for three fixed-size documents side by
        // side, which the tile test asserts.
        Main->resize(1500, 900);
        MenuEntry(Main, "mnuFileNew")->trigger();
        MenuEntry(Main, "mnuFileNew")->trigger();
        ProcessEvents();
        // Children holds the documents in creation order, which the arrange tests use as the order
        // of placement.
        Children = Named<QMdiArea>(Main, "MdiArea")->subWindowList(QMdiArea::CreationOrder);
        EXPECT_EQ(Children.size(), 3);
        return Main;
    }
    QList<QMdiSubWindow*> Children;
};

TEST_F(ArrangeTest, CascadeStepsEachWindowDownAndRight) {
    frmMain* Main = StartWithThreeDocuments();
    const QSize Size = Children[0]->size();
    for (QMdiSubWindow* Child : Children)
        Child->move(300, 200);
    MenuEntry(Main, "mnuWindowCascade")->trigger();
    ProcessEvents();
    EXPECT_EQ(Children[0]->pos(), QPoint(0, 0));
    for (int Index = 1; Index < 3; ++Index) {
        EXPECT_GT(Children[Index]->x(), Children[Index - 1]->x());
        EXPECT_GT(Children[Index]->y(), Children[Index - 1]->y());
        // Cascade moves windows but does not resize them, so each keeps the first one's size.
        EXPECT_EQ(Children[Index]->size(), Size) << "document windows keep their fixed size";
    }
}

TEST_F(ArrangeTest, TileVerticallyPutsTheWindowsSideBySide) {
    frmMain* Main = StartWithThreeDocuments();
    // Cascade runs first so that tiling starts from overlapping windows.
    MenuEntry(Main, "mnuWindowCascade")->trigger();
    MenuEntry(Main, "mnuWindowTileVertical")->trigger();
    ProcessEvents();
    // Share is the viewport width split in three; window Index is expected at Index * Share on the
    // top edge.
    const int Share = Named<QMdiArea>(Main, "MdiArea")->viewport()->width() / 3;
    // If a window were wider than its share, the layout would follow the rule checked in the next
    // test instead.
    ASSERT_GE(Share, Children[0]->width()) << "the test wants a main window wide enough for three";
    for (int Index = 0; Index < 3; ++Index)
        EXPECT_EQ(Children[Index]->pos(), QPoint(Index * Share, 0)) << Index;
}

TEST_F(ArrangeTest, TileVerticallyNeverOverlapsWindowsWiderThanTheirShare) {
    frmMain* Main = StartWithThreeDocuments();
    // At 500 pixels wide, each share is narrower than a document window.
    Main->resize(500, 700);
    ProcessEvents();
    MenuEntry(Main, "mnuWindowTileVertical")->trigger();
    ProcessEvents();
    for (int Index = 1; Index < 3; ++Index) {
        EXPECT_EQ(Children[Index]->y(), 0);
        // Each window starts where the previous one ends, so neighbours touch without overlapping.
        EXPECT_EQ(Children[Index]->x(), Children[Index - 1]->x() + Children[Index - 1]->width());
    }
}

TEST_F(ArrangeTest, ArrangeIconsLaysMinimisedWindowsAlongTheBottom) {
    frmMain* Main = StartWithThreeDocuments();
    MenuEntry(Main, "mnuWindowTileVertical")->trigger();
    Children[0]->showMinimized();
    Children[2]->showMinimized();
    ProcessEvents();
    // The icons are scattered after minimising, so the command has to move them.
    Children[0]->move(200, 100);
    Children[2]->move(10, 10);
    const QPoint Open = Children[1]->pos();
    MenuEntry(Main, "mnuWindowArrangeIcons")->trigger();
    ProcessEvents();
    const int Bottom = Named<QMdiArea>(Main, "MdiArea")->viewport()->height();
    // QRect's bottom is y + height - 1, hence Bottom - 1. The first icon sits at the left of the
    // bottom edge and the third directly to its right.
    EXPECT_EQ(Children[0]->geometry().bottomLeft(), QPoint(0, Bottom - 1));
    EXPECT_EQ(Children[2]->geometry().bottomLeft(), QPoint(Children[0]->width(), Bottom - 1));
    EXPECT_LT(Children[0]->height(), Children[1]->height()) << "minimised windows are icons";
    // The open window keeps the place tiling gave it.
    EXPECT_EQ(Children[1]->pos(), Open) << "open windows stay where they are";
}

void ShowAnUnannouncedMessage() {
    // exec blocks until the dialog closes; nothing here closes it except the fixture's watchdog.
    QMessageBox Message(QMessageBox::NoIcon, "Prova", "Messaggio", QMessageBox::Ok);
    Message.exec();
}

TEST_F(MainWindowTest, TheWatchdogFailsATestOnAnUnannouncedDialogAndClosesIt) {
    // EXPECT_NONFATAL_FAILURE passes only if the statement records exactly one non-fatal failure
    // containing this text. The statement cannot use local variables, hence the separate function.
    EXPECT_NONFATAL_FAILURE(ShowAnUnannouncedMessage(), "unexpected modal dialog \"Prova\"");
}

} // namespace
} // namespace talmeo
