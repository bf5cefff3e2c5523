// Modifica → Annulla / Ripristina: the active document's history of givens, their keys, and which
// document they act on.
#include "ShellTestFixture.h"
#include <talmeo/document/frmDocument.h>
#include <talmeo/shell/frmMain.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace talmeo {
namespace {

class HistoryMenuTest : public ShellTest {};

// Gives side Id the value Text as a click on its mark does.
void GiveSide(frmDocument* Doc, ElementId Id, const char* Text) {
    Doc->Text1(Id)->setText(QString::fromLatin1(Text));
    Doc->Check1(Id)->click();
}

QString SideA(const frmDocument* Doc) {
    return Doc->Text1(ElementId::a)->text();
}

TEST_F(HistoryMenuTest, AnnullaAndRipristinaFollowTheActiveDocumentsHistory) {
    frmMain* Main = StartMainWindow();
    QAction* Undo = MenuEntry(Main, "mnuEditUndo");
    QAction* Redo = MenuEntry(Main, "mnuEditRedo");
    EXPECT_EQ(Undo->text(), "&Annulla");
    EXPECT_EQ(Redo->text(), "&Ripristina");
    EXPECT_EQ(Undo->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(Redo->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
    frmDocument* First = Main->ActiveFrmDocument();
    ASSERT_NE(First, nullptr);
    EXPECT_FALSE(Undo->isEnabled()); // a new document has nothing to go back to
    EXPECT_FALSE(Redo->isEnabled());

    GiveSide(First, ElementId::a, "80");
    EXPECT_TRUE(Undo->isEnabled());
    Undo->trigger();
    EXPECT_EQ(SideA(First), "100");
    EXPECT_FALSE(Undo->isEnabled());
    EXPECT_TRUE(Redo->isEnabled());
    Redo->trigger();
    EXPECT_EQ(SideA(First), "80");

    // Each document has its own history: a new one has none, the first keeps its own.
    MenuEntry(Main, "mnuFileNew")->trigger();
    ProcessEvents();
    frmDocument* Second = Main->ActiveFrmDocument();
    ASSERT_NE(Second, First);
    EXPECT_FALSE(Undo->isEnabled());
    Undo->trigger();
    EXPECT_EQ(SideA(First), "80");
    auto* Area = Main->findChild<QMdiArea*>(QStringLiteral("MdiArea"));
    Area->setActiveSubWindow(Area->subWindowList(QMdiArea::CreationOrder).first());
    ProcessEvents();
    ASSERT_EQ(Main->ActiveFrmDocument(), First);
    EXPECT_TRUE(Undo->isEnabled());

    // The last document closed, nothing is left to undo.
    MenuEntry(Main, "mnuFileClose")->trigger();
    MenuEntry(Main, "mnuFileClose")->trigger();
    ProcessEvents();
    EXPECT_FALSE(Undo->isEnabled());
    EXPECT_FALSE(Redo->isEnabled());
}

TEST_F(HistoryMenuTest, CtrlZOnADocumentControlGoesBackOneStepOnly) {
    frmMain* Main = StartMainWindow();
    frmDocument* Doc = Main->ActiveFrmDocument();
    ASSERT_NE(Doc, nullptr);
    GiveSide(Doc, ElementId::a, "80");
    GiveSide(Doc, ElementId::a, "90");
    Doc->Check1(ElementId::b)->setFocus();
    // The window takes the key itself, before the menu's shortcut: one step, not two.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(SideA(Doc), "80");
    EXPECT_TRUE(MenuEntry(Main, "mnuEditUndo")->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(SideA(Doc), "90");
    EXPECT_FALSE(MenuEntry(Main, "mnuEditRedo")->isEnabled());
    // With the focus on none of the document's controls, the menu's keys act on it.
    QApplication::focusWidget()->clearFocus();
    ASSERT_FALSE(Doc->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(Main, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(SideA(Doc), "80");
    QTest::keyClick(Main, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(SideA(Doc), "90");
}

} // namespace
} // namespace talmeo
