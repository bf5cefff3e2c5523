// The main window's menus as assistive technology reads them: every entry named by its caption without the
// mnemonic mark and without blanks around it, while the captions themselves stay as the string table has
// them.
#include "ShellTestFixture.h"
#include <talmeo/shell/frmMain.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSizeGrip>
#include <QStatusBar>

#include <functional>

namespace talmeo {
namespace {

using MenuAccessibility = ShellTest;

// Walks the menu bar's entries and their menus as a reader does, collecting (name, role) pairs.
void WalkMenus(QAccessibleInterface* Node, QStringList& Names, QList<QAccessible::Role>& Roles) {
    for (int Index = 0; Index < Node->childCount(); ++Index) {
        QAccessibleInterface* Child = Node->child(Index);
        ASSERT_NE(Child, nullptr);
        EXPECT_EQ(Node->indexOfChild(Child), Index);
        if (Child->role() == QAccessible::MenuItem) {
            Names << Child->text(QAccessible::Name);
            Roles << Child->role();
        }
        WalkMenus(Child, Names, Roles);
    }
}

TEST_F(MenuAccessibility, EntriesAreNamedWithoutMnemonicsOrBlanks) {
    frmMain* Main = StartMainWindow();
    QAccessibleInterface* Bar = QAccessible::queryAccessibleInterface(Main->menuBar());
    ASSERT_NE(Bar, nullptr);
    QStringList Names;
    QList<QAccessible::Role> Roles;
    WalkMenus(Bar, Names, Roles);
    const QStringList Expected{
        "File",           "Nuovo",    "Chiudi",         "Esci",       "Visualizza",
        "Barra di stato", "Finestra", "Nuova finestra", "Sovrapponi", "Affianca verticalmente",
        "Disponi icone",  "?",        "Informazioni su"};
    for (const QString& Name : Expected)
        EXPECT_TRUE(Names.contains(Name))
            << Name.toStdString() << " not among " << Names.join("|").toStdString();
    for (const QString& Name : Names)
        EXPECT_EQ(Name, Name.trimmed()) << '"' << Name.toStdString() << '"';
    // The caption keeps its table text, blank and all.
    EXPECT_EQ(MenuEntry(Main, "mnuHelpAbout")->text(), "&Informazioni su ");
}

TEST_F(MenuAccessibility, AnEntryReportsItsStateAndPlaceAndRunsItsCommand) {
    frmMain* Main = StartMainWindow();
    QAccessibleInterface* Entry = QAccessible::queryAccessibleInterface(MenuEntry(Main, "mnuViewStatusBar"));
    ASSERT_NE(Entry, nullptr);
    EXPECT_EQ(Entry->role(), QAccessible::MenuItem);
    EXPECT_EQ(Entry->text(QAccessible::Name), "Barra di stato");
    EXPECT_TRUE(Entry->state().checkable);
    EXPECT_TRUE(Entry->state().checked);
    ASSERT_NE(Entry->parent(), nullptr);
    EXPECT_EQ(Entry->parent()->object(), Menu(Main, "mnuView"));
    EXPECT_GE(Entry->parent()->indexOfChild(Entry), 0);

    QAccessibleInterface* New = QAccessible::queryAccessibleInterface(MenuEntry(Main, "mnuFileNew"));
    ASSERT_NE(New, nullptr);
    EXPECT_EQ(New->text(QAccessible::Accelerator),
              QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText));
    // Without a shortcut, Alt with the mnemonic letter, as the menu takes it.
    EXPECT_EQ(Entry->text(QAccessible::Accelerator),
              QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + "B");

    // The menu bar's entry holds its menu.
    QAccessibleInterface* Bar = QAccessible::queryAccessibleInterface(Main->menuBar());
    ASSERT_NE(Bar, nullptr);
    QAccessibleInterface* View = nullptr;
    for (int Index = 0; Index < Bar->childCount(); ++Index)
        if (Bar->child(Index)->text(QAccessible::Name) == "Visualizza")
            View = Bar->child(Index);
    ASSERT_NE(View, nullptr);
    ASSERT_EQ(View->childCount(), 1);
    EXPECT_EQ(View->child(0)->object(), Menu(Main, "mnuView"));

    // Pressing it through the accessibility interface runs the command: the status bar goes.
    QAccessibleActionInterface* Actions = Entry->actionInterface();
    ASSERT_NE(Actions, nullptr);
    ASSERT_TRUE(Actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    Actions->doAction(QAccessibleActionInterface::pressAction());
    ProcessEvents();
    EXPECT_FALSE(MenuEntry(Main, "mnuViewStatusBar")->isChecked());
    EXPECT_FALSE(Entry->state().checked);
}

TEST_F(MenuAccessibility, TheStatusBarsSizeGripHasAnItalianName) {
    frmMain* Main = StartMainWindow();
    auto* Grip = Named<QStatusBar>(Main, "sbStatusBar")->findChild<QSizeGrip*>();
    ASSERT_NE(Grip, nullptr);
    QAccessibleInterface* Read = QAccessible::queryAccessibleInterface(Grip);
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->text(QAccessible::Name), "Maniglia di ridimensionamento");
    EXPECT_EQ(Read->text(QAccessible::Description), "Trascinare per cambiare le dimensioni della finestra");
}

} // namespace
} // namespace talmeo
