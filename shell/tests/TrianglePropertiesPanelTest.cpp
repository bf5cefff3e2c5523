// The properties panel under Visualizza: hidden at start, follows the active document and its second
// triangle, refreshes after each recalculation, shows a sentence when there is no triangle, copies its
// rows; and the overlay entries, off at start, reach every document window.
#include "DocumentTestAccess.h"
#include "ShellTestFixture.h"
#include <talmeo/shell/TrianglePropertiesPanel.h>
#include <talmeo/shell/frmMain.h>
#include <talmeo/solver/TriangleProperties.h>
#include <talmeo/trig/NumberText.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>

#include <utility>

namespace talmeo {
namespace {

// Helpers for the panel tests: they find the panel and the active document, type in the sides, and
// read a row from the panel's table by its caption.
class PropertiesPanelTest : public ShellTest {
protected:
    TrianglePropertiesPanel* Panel(frmMain* Main) {
        auto* Found = Main->findChild<TrianglePropertiesPanel*>();
        // A missing panel is recorded as a failure, but the test goes on; callers then receive
        // null.
        EXPECT_NE(Found, nullptr);
        return Found;
    }
    static frmDocument* Document(frmMain* Main) {
        // Null when no subwindow is active, for example after the last document has closed.
        return Main->ActiveDocument() != nullptr
                   ? qobject_cast<frmDocument*>(Main->ActiveDocument()->widget())
                   : nullptr;
    }
    // Gives the sides as typed values, one by one.
    static void GiveSides(frmDocument* Doc, const char* a, const char* b, const char* c) {
        frmDocumentAccess::SetFlashPause(*Doc, std::chrono::milliseconds(0));
        const char* Values[] = {a, b, c};
        // Element codes 1, 2 and 3 are the sides a, b and c, matched to Values by Id − 1. Each
        // value is committed before the next one is typed.
        for (std::int16_t Id = 1; Id <= 3; ++Id) {
            Doc->Text1(ElementOfCode(Id))->setText(QString::fromLatin1(Values[Id - 1]));
            // An assertion inside this void helper ends only the helper, not the calling test.
            ASSERT_TRUE(frmDocumentAccess::CommitElement(*Doc, ElementOfCode(Id)));
        }
    }
    static QString Value(TrianglePropertiesPanel* P, const char* Caption) {
        // The rows are searched in order and the first one whose caption matches wins.
        for (int Row = 0; Row < Named<QTableWidget>(P, "PropertiesTable")->rowCount(); ++Row)
            if (Named<QTableWidget>(P, "PropertiesTable")->item(Row, 0)->text() == QString::fromUtf8(Caption))
                return Named<QTableWidget>(P, "PropertiesTable")->item(Row, 1)->text();
        // A missing caption is reported and gives the empty text, so the caller's comparison fails
        // as well.
        ADD_FAILURE() << "no row " << Caption;
        return {};
    }
};

TEST_F(PropertiesPanelTest, HiddenAtStartAndShownFromTheViewMenu) {
    frmMain* Main = StartMainWindow();
    TrianglePropertiesPanel* P = Panel(Main);
    EXPECT_FALSE(P->isVisible());
    EXPECT_TRUE(Menu(Main, "mnuView")->actions().contains(MenuEntry(Main, "mnuViewProperties")));
    EXPECT_EQ(MenuEntry(Main, "mnuViewProperties")->text(), QString::fromUtf8("&Proprietà del triangolo"));
    EXPECT_EQ(MenuEntry(Main, "mnuViewHeights")->text(), QString::fromUtf8("&Altezze nel disegno"));
    for (QAction* Entry : {MenuEntry(Main, "mnuViewProperties"), MenuEntry(Main, "mnuViewHeights"),
                           MenuEntry(Main, "mnuViewMedians"), MenuEntry(Main, "mnuViewBisectors"),
                           MenuEntry(Main, "mnuViewIncircle")})
        EXPECT_FALSE(Entry->isChecked()) << Entry->text().toStdString();
    // Overlays is a set of bit flags, and it is empty at start.
    EXPECT_EQ(Document(Main)->Overlays(), 0u);

    MenuEntry(Main, "mnuViewProperties")->trigger();
    ProcessEvents();
    EXPECT_TRUE(P->isVisible());
    EXPECT_TRUE(MenuEntry(Main, "mnuViewProperties")->isChecked());
    EXPECT_EQ(P->windowTitle(), QString::fromUtf8("Proprietà del triangolo"));
    // The new document's equilateral triangle of side 100.
    EXPECT_EQ(Named<QLabel>(P, "DocumentCaption")->text(), "Talmeo 1");
    // The altitude of an equilateral triangle with side 100 is 50√3 ≈ 86.60. It is formatted
    // through NumberText so that it matches the panel's own formatting.
    EXPECT_EQ(Value(P, "Altezza relativa ad a"), QString::fromStdString(NumberText(50 * std::sqrt(3.0))));
    // In an equilateral triangle the bisector from each vertex coincides with the altitude.
    EXPECT_EQ(Value(P, "Bisettrice dell'angolo Gamma"), Value(P, "Altezza relativa a c"));
    EXPECT_EQ(Value(P, "Semiperimetro"), "150");
    // Coordinates are separated by a semicolon, because the comma is the decimal separator.
    EXPECT_EQ(Value(P, "Vertice B"), "(100; 0)");
    EXPECT_EQ(Value(P, "Tipo"), "equilatero, acutangolo");

    // Closing the panel with its own button also unchecks its menu entry.
    P->close(); // its own close button
    ProcessEvents();
    EXPECT_FALSE(MenuEntry(Main, "mnuViewProperties")->isChecked());
}

TEST_F(PropertiesPanelTest, RefreshesAfterEachRecalculationAndSaysWhenThereIsNoTriangle) {
    frmMain* Main = StartMainWindow();
    TrianglePropertiesPanel* P = Panel(Main);
    MenuEntry(Main, "mnuViewProperties")->trigger();
    // For the 3-4-5 right triangle the area is 6 and s = 6. That gives ha = 2·6/3 = 4, r = 6/6 =
    // 1, R = 5/2 = 2.5 and rc = 6/(6 − 5) = 6. The orthocentre is at the right angle, (4·4/5;
    // 4·3/5) = (3.2; 2.4).
    GiveSides(Document(Main), "3", "4", "5");
    EXPECT_EQ(Value(P, "Altezza relativa ad a"), "4");
    EXPECT_EQ(Value(P, "Raggio del cerchio inscritto"), "1");
    EXPECT_EQ(Value(P, "Raggio del cerchio circoscritto"), "2,5");
    EXPECT_EQ(Value(P, "Raggio del cerchio exinscritto relativo a c"), "6");
    EXPECT_EQ(Value(P, "Ortocentro"), "(3,2; 2,4)");
    EXPECT_EQ(Value(P, "Tipo"), "scaleno, rettangolo");
    EXPECT_TRUE(Named<QTableWidget>(P, "PropertiesTable")->isVisible());
    EXPECT_FALSE(Named<QLabel>(P, "EmptyNote")->isVisible());

    // Since 1 + 1 < 5, no triangle can be formed: the table hides and the note shows.
    GiveSides(Document(Main), "1", "1", "5");
    EXPECT_FALSE(Named<QTableWidget>(P, "PropertiesTable")->isVisible());
    EXPECT_TRUE(Named<QLabel>(P, "EmptyNote")->isVisible());
    EXPECT_EQ(Named<QLabel>(P, "EmptyNote")->text(),
              QString::fromUtf8("Nessun triangolo da descrivere: i dati non ne formano uno."));
}

TEST_F(PropertiesPanelTest, FollowsTheActiveDocumentAndItsSecondTriangle) {
    frmMain* Main = StartMainWindow();
    TrianglePropertiesPanel* P = Panel(Main);
    MenuEntry(Main, "mnuViewProperties")->trigger();
    QMdiSubWindow* First = Main->ActiveDocument();
    MenuEntry(Main, "mnuFileNew")->trigger();
    ProcessEvents();
    frmDocument* Second = Document(Main);
    ASSERT_NE(Second, qobject_cast<frmDocument*>(First->widget()));
    // A new document becomes the active one, and the panel follows it.
    EXPECT_EQ(P->FollowedDocument(), Second);
    EXPECT_EQ(Named<QLabel>(P, "DocumentCaption")->text(), "Talmeo 2");
    // Two triangles (unit Grad): a = 3, b = 4, Alfa = 30.
    frmDocumentAccess::SetFlashPause(*Second, std::chrono::milliseconds(0));
    // With a = 3, b = 4 and Alfa = 30 grad: b·sin(Alfa) ≈ 1.82 < a < b, so two triangles fit.
    // Element code 4 is Alfa.
    for (const auto& [Id, Text] : {std::pair<std::int16_t, const char*>{1, "3"}, {2, "4"}, {4, "30"}}) {
        Second->Text1(ElementOfCode(Id))->setText(QString::fromLatin1(Text));
        ASSERT_TRUE(frmDocumentAccess::CommitElement(*Second, ElementOfCode(Id)));
    }
    ASSERT_EQ(Second->GetLastOutcome(), Outcome::BothSets);
    const QString FirstSetHeight = Value(P, "Altezza relativa a c");
    // Setting the document's second check box switches the panel to the second triangle, and its
    // caption says so.
    Second->Check2()->SetValue(1);
    EXPECT_EQ(Named<QLabel>(P, "DocumentCaption")->text(), QString::fromUtf8("Talmeo 2, 2° triangolo"));
    // The expected values are computed from the document's second set of results, so the panel
    // must be showing that set and not the first.
    const TriangCalcCls& Calc = frmDocumentAccess::Calc(*Second);
    TriangleProperties Expected;
    ASSERT_TRUE(ComputeTriangleProperties(Calc.GetItemB(ElementId::a).Misura,
                                          Calc.GetItemB(ElementId::b).Misura,
                                          Calc.GetItemB(ElementId::c).Misura, Expected));
    EXPECT_EQ(Value(P, "Altezza relativa a c"), QString::fromStdString(NumberText(Expected.Heights[2])));
    EXPECT_NE(Value(P, "Altezza relativa a c"), FirstSetHeight);
    EXPECT_EQ(Value(P, "Tipo"), "scaleno, ottusangolo");

    // Activating the first document again brings back its equilateral triangle.
    Named<QMdiArea>(Main, "MdiArea")->setActiveSubWindow(First);
    ProcessEvents();
    EXPECT_EQ(Named<QLabel>(P, "DocumentCaption")->text(), "Talmeo 1");
    EXPECT_EQ(Value(P, "Tipo"), "equilatero, acutangolo");

    // The last document closed: nothing to describe.
    Named<QMdiArea>(Main, "MdiArea")->closeAllSubWindows();
    ProcessEvents();
    EXPECT_EQ(P->FollowedDocument(), nullptr);
    EXPECT_TRUE(Named<QLabel>(P, "EmptyNote")->isVisible());
}

TEST_F(PropertiesPanelTest, CopiesTheSelectedRows) {
    frmMain* Main = StartMainWindow();
    TrianglePropertiesPanel* P = Panel(Main);
    MenuEntry(Main, "mnuViewProperties")->trigger();
    GiveSides(Document(Main), "3", "4", "5");
    Named<QTableWidget>(P, "PropertiesTable")->selectRow(0);
    Named<QAction>(P, "CopyCommand")->trigger();
    // A copied row is its caption, a tab, its value and a line end.
    EXPECT_EQ(QApplication::clipboard()->text(), "Altezza relativa ad a\t4\n");
    EXPECT_EQ(Named<QAction>(P, "CopyCommand")->shortcut(), QKeySequence(QKeySequence::Copy));
}

// Toggling an overlay entry applies to every open document, and new documents start with the
// current choices. Toggling again clears the flags on both.
TEST_F(PropertiesPanelTest, OverlayEntriesReachEveryDocumentAndNewOnes) {
    frmMain* Main = StartMainWindow();
    frmDocument* First = Document(Main);
    MenuEntry(Main, "mnuViewHeights")->trigger();
    MenuEntry(Main, "mnuViewIncircle")->trigger();
    EXPECT_EQ(First->Overlays(), unsigned(frmDocument::OverlayHeights | frmDocument::OverlayIncircle));
    MenuEntry(Main, "mnuFileNew")->trigger();
    ProcessEvents();
    EXPECT_EQ(Document(Main)->Overlays(),
              unsigned(frmDocument::OverlayHeights | frmDocument::OverlayIncircle));
    MenuEntry(Main, "mnuViewHeights")->trigger();
    MenuEntry(Main, "mnuViewIncircle")->trigger();
    EXPECT_EQ(First->Overlays(), 0u);
    EXPECT_EQ(Document(Main)->Overlays(), 0u);
}

TEST_F(PropertiesPanelTest, LabelsEntryOffAtFirstReachesEveryDocumentAndIsKept) {
    frmMain* Main = StartMainWindow();
    QAction* Labels = MenuEntry(Main, "mnuViewLabels");
    EXPECT_EQ(Labels->text(), "&Etichette");
    EXPECT_TRUE(Menu(Main, "mnuView")->actions().contains(Labels));
    EXPECT_FALSE(Labels->isChecked());
    frmDocument* First = Document(Main);
    EXPECT_FALSE(First->Labels());
    Labels->trigger();
    EXPECT_TRUE(First->Labels());
    // With labels on, the drawing carries 9 labels.
    EXPECT_EQ(First->Drawing().Labels.size(), 9u);
    MenuEntry(Main, "mnuFileNew")->trigger();
    ProcessEvents();
    EXPECT_TRUE(Document(Main)->Labels());
    {
        QSettings Store(QStringLiteral("TALMEO"), QStringLiteral("TALMEO"));
        EXPECT_EQ(Store.value(QStringLiteral("Settings/DrawingLabels")).toString(), "1");
    }
    // The entry and its stored choice, as a panel of a later start reads them.
    TrianglePropertiesPanel Later(Main);
    QAction* LaterLabels = nullptr;
    for (QAction* Entry : Main->ViewMenu()->actions())
        if (Entry->objectName() == "mnuViewLabels")
            LaterLabels = Entry;
    ASSERT_NE(LaterLabels, nullptr);
    EXPECT_TRUE(LaterLabels->isChecked());
    // Turning labels off reaches the first document and stores "0".
    Labels->trigger();
    EXPECT_FALSE(First->Labels());
    QSettings Store(QStringLiteral("TALMEO"), QStringLiteral("TALMEO"));
    EXPECT_EQ(Store.value(QStringLiteral("Settings/DrawingLabels")).toString(), "0");
}

TEST_F(PropertiesPanelTest, DockedAtItsPlaceItShowsBothColumnsWhole) {
    frmMain* Main = StartMainWindow();
    TrianglePropertiesPanel* P = Panel(Main);
    MenuEntry(Main, "mnuViewProperties")->trigger();
    GiveSides(Document(Main), "3", "4", "5"); // the longest values: the vertices and centres
    const int MainWidthBefore = Main->width();
    P->setFloating(false); // as a double click on its title does
    ProcessEvents();
    ProcessEvents();
    ASSERT_FALSE(P->isFloating());
    EXPECT_EQ(Main->dockWidgetArea(P), Qt::RightDockWidgetArea);
    QTableWidget* Table = Named<QTableWidget>(P, "PropertiesTable");
    // Nothing to scroll sideways, and every caption and value fits its column.
    EXPECT_LE(Table->horizontalHeader()->length(), Table->viewport()->width());
    EXPECT_FALSE(Table->horizontalScrollBar()->isVisible());
    for (int Row = 0; Row < Table->rowCount(); ++Row)
        for (int Column = 0; Column < 2; ++Column)
            EXPECT_LE(Table->fontMetrics().horizontalAdvance(Table->item(Row, Column)->text()),
                      Table->columnWidth(Column))
                << Table->item(Row, Column)->text().toStdString();
    // The main window grew by the panel, so that the document windows keep their room.
    EXPECT_GT(Main->width(), MainWidthBefore);
}

} // namespace
} // namespace talmeo
