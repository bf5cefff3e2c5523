// Visualizza > Svolgimento: a window beside the main window (not modal) with the worked solution of the
// active document window, in a fixed-width font, selectable and copyable, written again whenever that
// document recalculates or changes unit, and following the active document.
#include "document/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/frmSvolgimento.h"
#include "shell/tests/ShellTestFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

namespace talmeo {
namespace {

using SvolgimentoTest = ShellTest;

frmDocument* ActiveDocument(frmMain* Main) {
    return qobject_cast<frmDocument*>(Main->ActiveDocument()->widget());
}

frmSvolgimento* OpenSvolgimento(frmMain* Main) {
    MenuEntry(Main, "mnuViewSvolgimento")->trigger();
    auto* Window = Main->findChild<frmSvolgimento*>();
    EXPECT_NE(Window, nullptr);
    return Window;
}

TEST_F(SvolgimentoTest, TheViewMenuOpensTheWorkedSolutionOfTheActiveDocument) {
    frmMain* Main = StartMainWindow();
    EXPECT_EQ(MenuEntry(Main, "mnuViewSvolgimento")->text(), "S&volgimento");
    EXPECT_TRUE(Menu(Main, "mnuView")->actions().contains(MenuEntry(Main, "mnuViewSvolgimento")));
    frmSvolgimento* Window = OpenSvolgimento(Main);
    ASSERT_NE(Window, nullptr);
    EXPECT_TRUE(Window->isVisible());
    EXPECT_TRUE(Window->isWindow());
    EXPECT_FALSE(Window->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Window->windowTitle(), "Svolgimento");
    EXPECT_TRUE(Named<QPlainTextEdit>(Window, "Text1")->isReadOnly());
    EXPECT_TRUE(Named<QPlainTextEdit>(Window, "Text1")->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_TRUE(QFontInfo(Named<QPlainTextEdit>(Window, "Text1")->font()).fixedPitch());
    frmDocument* Doc = ActiveDocument(Main);
    EXPECT_EQ(Named<QPlainTextEdit>(Window, "Text1")->toPlainText(), Doc->WorkedText());
    EXPECT_TRUE(Named<QPlainTextEdit>(Window, "Text1")
                    ->toPlainText()
                    .contains("Dato che i tre lati sono uguali")); // 100, 100, 100

    // Copying what is selected puts it on the clipboard.
    Named<QPlainTextEdit>(Window, "Text1")->selectAll();
    Named<QPlainTextEdit>(Window, "Text1")->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), Doc->WorkedText());

    // The main window stays usable: the same menu entry again keeps one window.
    OpenSvolgimento(Main);
    EXPECT_EQ(Main->findChildren<frmSvolgimento*>().size(), 1);
}

TEST_F(SvolgimentoTest, RefreshedOnRecalculationAndUnitAndFollowsTheActiveDocument) {
    frmMain* Main = StartMainWindow();
    frmSvolgimento* Window = OpenSvolgimento(Main);
    ASSERT_NE(Window, nullptr);
    frmDocument* First = ActiveDocument(Main);

    First->Option1->Button(0)->click(); // Deg
    EXPECT_TRUE(Named<QPlainTextEdit>(Window, "Text1")
                    ->toPlainText()
                    .startsWith("Angoli misurati con gradi Sessadecimali"));
    EXPECT_EQ(Named<QPlainTextEdit>(Window, "Text1")->toPlainText(), First->WorkedText());

    // A recalculation: the text follows (a committed value, as the window commits it).
    First->Text1[3]->setText("300");
    First->Check1[3]->click();
    EXPECT_EQ(First->GetLastOutcome(), 0);
    EXPECT_TRUE(Named<QPlainTextEdit>(Window, "Text1")
                    ->toPlainText()
                    .endsWith(QString::fromUtf8(
                        "Impossibile costruire triangoli: Il lato c (300) è troppo lungo: ogni lato deve "
                        "essere minore della somma degli altri due, a + b = 200.\n")))
        << Named<QPlainTextEdit>(Window, "Text1")->toPlainText().toStdString();

    // A second document becomes the active one: the window shows it.
    MenuEntry(Main, "mnuFileNew")->trigger();
    ProcessEvents();
    frmDocument* Second = ActiveDocument(Main);
    ASSERT_NE(Second, First);
    EXPECT_EQ(Named<QPlainTextEdit>(Window, "Text1")->toPlainText(), Second->WorkedText());
    // The first one no longer writes into it.
    First->Option1->Button(3)->click();
    EXPECT_EQ(Named<QPlainTextEdit>(Window, "Text1")->toPlainText(), Second->WorkedText());

    // No document left.
    MenuEntry(Main, "mnuFileClose")->trigger();
    ProcessEvents();
    MenuEntry(Main, "mnuFileClose")->trigger();
    ProcessEvents();
    EXPECT_EQ(Named<QPlainTextEdit>(Window, "Text1")->toPlainText(), "Nessun triangolo aperto.");
}

} // namespace
} // namespace talmeo
