// The document window's reason for no triangle (the second status-bar panel and the tooltips) and its
// worked solution, refreshed on every recalculation and change of unit.
#include "document/tests/DocumentFixture.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>

namespace talmeo {
namespace {

using DocumentReason = DocumentFixture;

TEST_F(DocumentReason, NoTriangleShowsTheReasonBesideTheUnchangedStatusText) {
    auto Doc = OpenDocument();
    EXPECT_TRUE(Doc->StatusBar1->PanelText(2).isEmpty());
    EXPECT_FALSE(Doc->StatusBar1->findChild<QWidget*>("StatusBar1Panel2")->isVisible());
    const int SolvedWidth = Doc->StatusBar1->findChildren<QLabel*>().front()->width();

    Give(*Doc, 3, "300"); // sides 100, 100 and 300
    EXPECT_EQ(Doc->StatusBar1->PanelText(1), "Impossibile costruire triangoli");
    EXPECT_EQ(Doc->StatusBar1->PanelText(2), QString::fromUtf8("serve c < 200"));
    const QString Sentence = QString::fromUtf8("Il lato c (300) è troppo lungo: ogni lato deve essere minore "
                                               "della somma degli altri due, a + b = 200.");
    EXPECT_EQ(Doc->StatusBar1->PanelToolTip(1), Sentence);
    EXPECT_EQ(Doc->StatusBar1->PanelToolTip(2), Sentence);
    EXPECT_TRUE(Doc->StatusBar1->findChild<QWidget*>("StatusBar1Panel2")->isVisible());

    Give(*Doc, 3, "150"); // a triangle again: the panel goes, the status panel fills the bar as before
    EXPECT_EQ(Doc->StatusBar1->PanelText(1), "E' possibile costruire un solo triangolo");
    EXPECT_TRUE(Doc->StatusBar1->PanelText(2).isEmpty());
    EXPECT_TRUE(Doc->StatusBar1->PanelToolTip(1).isEmpty());
    EXPECT_FALSE(Doc->StatusBar1->findChild<QWidget*>("StatusBar1Panel2")->isVisible());
    QApplication::processEvents();
    EXPECT_EQ(Doc->StatusBar1->findChildren<QLabel*>().front()->width(), SolvedWidth);
}

TEST_F(DocumentReason, WorkedTextFollowsRecalculationsAndTheUnit) {
    auto Doc = OpenDocument();
    QSignalSpy Changed(Doc.get(), &frmDocument::SolutionChanged);
    Give(*Doc, 7, "4000"); // a, b = 100 and the area 4000: two triangles
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Doc->GetLastOutcome(), 3);
    const QString Grad = Doc->WorkedText();
    EXPECT_TRUE(Grad.startsWith("Angoli misurati con gradi Centesimali (angolo giro = 400)\n"))
        << Grad.toStdString();
    EXPECT_TRUE(Grad.contains("Secondo triangolo:\n"));
    // The angles of the shown triangle appear as in their fields.
    EXPECT_TRUE(Grad.contains("\tGamma = " + Doc->Text1[6]->text() + "\n")) << Grad.toStdString();

    Click(Doc->Option1->Button(3));
    EXPECT_EQ(Changed.count(), 2);
    const QString Rad = Doc->WorkedText();
    EXPECT_TRUE(Rad.startsWith("Angoli misurati in Radianti (angolo giro = 6,28318530717958)\n"));
    EXPECT_TRUE(Rad.contains("\tGamma = " + Doc->Text1[6]->text() + "\n")) << Rad.toStdString();

    Click(Doc->Check2); // the second triangle shown
    EXPECT_EQ(Changed.count(), 3);
    EXPECT_TRUE(Doc->WorkedText().contains("\tGamma = " + Doc->Text1[6]->text() + "\n"));

    Give(*Doc, 7, "6000"); // more than the largest area, 5000: the text ends with the reason
    const QString Failed = Doc->WorkedText();
    EXPECT_TRUE(
        Failed.endsWith("Impossibile costruire triangoli: " + Doc->StatusBar1->PanelToolTip(1) + "\n"))
        << Failed.toStdString();
    EXPECT_EQ(Doc->StatusBar1->PanelText(2), QString::fromUtf8("serve Superficie ≤ 5000"));
}

TEST_F(DocumentReason, AngleReasonsAreWrittenInTheWindowsUnit) {
    auto Doc = OpenDocument();
    Click(Doc->Option1->Button(0));
    Give(*Doc, 4, "100");
    Give(*Doc, 5, "90"); // c = 100 with Alfa 100 and Beta 90
    EXPECT_EQ(Doc->GetLastOutcome(), 0);
    EXPECT_TRUE(Doc->StatusBar1->PanelToolTip(1).contains("insieme misurano 190"))
        << Doc->StatusBar1->PanelToolTip(1).toStdString();
    Click(Doc->Option1->Button(2));
    EXPECT_TRUE(Doc->StatusBar1->PanelToolTip(1).contains(QString::fromUtf8("angolo piatto (200)")))
        << Doc->StatusBar1->PanelToolTip(1).toStdString();
    EXPECT_EQ(Doc->StatusBar1->PanelText(2), "Angoli troppo grandi");
}

} // namespace
} // namespace talmeo
