// The drawing and the solution taken out of the window: the scene painted elsewhere is the window's
// drawing pixel for pixel, talmeo-cli draw's scene (SolvedScene) is the window's, and the solution holds
// each triangle found.
#include "DocumentFixture.h"
#include <talmeo/document/SolutionReport.h>

#include <talmeo/trig/NumberText.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace talmeo {
namespace {

class DocumentExport : public DocumentFixture {};

QImage Rgb(const QImage& Image) {
    return Image.convertToFormat(QImage::Format_RGB32);
}

// The drawing area as shown, inside its two-pixel frame.
QImage Shown(frmDocument& Doc) {
    return Rgb(Doc.Picture1()->grab().toImage().copy(2, 2, WindowDrawingSide, WindowDrawingSide));
}

// The window's scene painted at its own size is what the window shows; the scene that talmeo-cli draw
// makes from the same problem is the same picture, and drawing it changes nothing of the problem.
void ExpectSameDrawingEverywhere(frmDocument& Doc, ResultSet ShownSet) {
    ASSERT_EQ(Doc.Picture1()->width() - 4, WindowDrawingSide);
    ASSERT_EQ(Doc.GetProblem().ShownSet(), ShownSet);
    const QImage Window = Shown(Doc);
    EXPECT_EQ(Rgb(SceneImage(Doc.Drawing(), WindowDrawingSide)), Window);
    const std::string BetaBefore = Doc.GetProblem().ShownText(ShownSet, ElementId::Beta);
    const DrawingScene Cli = SolvedScene(Doc.GetProblem(), Doc.Drawing().Back);
    EXPECT_EQ(Rgb(SceneImage(Cli, WindowDrawingSide)), Window);
    EXPECT_EQ(Doc.GetProblem().ShownText(ShownSet, ElementId::Beta), BetaBefore);
}

TEST_F(DocumentExport, OneTriangleEverywhereTheSame) {
    auto Doc = OpenDocument();
    ExpectSameDrawingEverywhere(*Doc, ResultSet::First);
    Give(*Doc, 1, "3");
    Give(*Doc, 2, "5");
    Give(*Doc, 3, "4"); // a right angle at B
    ASSERT_EQ(Doc->GetLastOutcome(), Outcome::FirstSet);
    ExpectSameDrawingEverywhere(*Doc, ResultSet::First);
}

TEST_F(DocumentExport, TwoTrianglesAndFailureEverywhereTheSame) {
    auto Doc = OpenDocument();
    DocumentFixture::Click(Doc->Option1(AngleUnit::Deg));
    Give(*Doc, 1, "6");
    Give(*Doc, 2, "8");
    Give(*Doc, 4, "30");
    ASSERT_EQ(Doc->GetLastOutcome(), Outcome::BothSets);
    ExpectSameDrawingEverywhere(*Doc, ResultSet::First);
    DocumentFixture::Click(Doc->Check2());
    ExpectSameDrawingEverywhere(*Doc, ResultSet::Second);
    Give(*Doc, 1, "1");
    Give(*Doc, 2, "1");
    Give(*Doc, 3, "5");
    ASSERT_EQ(Doc->GetLastOutcome(), Outcome::None);
    ExpectSameDrawingEverywhere(*Doc, ResultSet::First);
}

TEST_F(DocumentExport, SolutionHoldsEachTriangleInTheShownUnit) {
    auto Doc = OpenDocument();
    DocumentFixture::Click(Doc->Option1(AngleUnit::Deg));
    Give(*Doc, 1, "6");
    Give(*Doc, 2, "8");
    Give(*Doc, 4, "30");
    ASSERT_EQ(Doc->GetLastOutcome(), Outcome::BothSets);
    DocumentFixture::Click(Doc->Check2()); // the second on display: its texts are the fields'
    const frmDocument::ShownSolution Solution = Doc->Solution();
    EXPECT_EQ(Solution.Status, "E' possibile costruire due triangoli");
    ASSERT_EQ(Solution.Triangles.size(), 2u);
    for (const ElementId Id : AllElements)
        EXPECT_EQ(Solution.Triangles[1][ElementIndex(Id)], Doc->Text1(Id)->text()) << ElementCaption(Id);
    EXPECT_EQ(Solution.Triangles[0][4], "30");
    EXPECT_EQ(Solution.Triangles[0][5],
              QString::fromStdString(NumberText(
                  frmDocumentAccess::Calc(*Doc).GetItem(ElementId::Beta).Misura * 180 / TalmeoPi)));
    EXPECT_NE(Solution.Triangles[0][3], Solution.Triangles[1][3]);
    // Each triangle's own properties: the semiperimeter is half of its perimeter as shown.
    ASSERT_EQ(Solution.Properties.size(), 2u);
    for (std::size_t t = 0; t < 2; ++t) {
        ASSERT_EQ(Solution.Properties[t].size(), 16u);
        EXPECT_EQ(Solution.Properties[t][14].first, "s");
        const ResultSet Set = t == 0 ? ResultSet::First : ResultSet::Second;
        EXPECT_EQ(Solution.Properties[t][14].second,
                  QString::fromStdString(NumberText(Doc->GetProblem().Value(Set, ElementId::Perimeter) / 2)));
        EXPECT_EQ(Solution.Properties[t][15].first, "tipo");
    }
    EXPECT_NE(Solution.Properties[0][14].second, Solution.Properties[1][14].second);

    Give(*Doc, 1, "1");
    Give(*Doc, 2, "1");
    Give(*Doc, 3, "5"); // no triangle
    ASSERT_EQ(Doc->GetLastOutcome(), Outcome::None);
    const frmDocument::ShownSolution None = Doc->Solution();
    EXPECT_EQ(None.Status, "Impossibile costruire triangoli");
    EXPECT_TRUE(None.Triangles.empty());
    EXPECT_TRUE(None.Properties.empty());
    // No triangle: the data and the reason, with its limit.
    EXPECT_EQ(SolutionPlainText(None),
              QString::fromUtf8("Impossibile costruire triangoli\n"
                                "Motivo: Il lato c (5) è troppo lungo: ogni lato deve essere minore della "
                                "somma degli altri due, a + b = 2.\n"
                                "Unità angolare: Deg\n"
                                "Elementi dati: a = 1; b = 1; c = 5\n"));
}

// The page printed (here into an SVG, which keeps its texts) and the HTML copy.
QString PrintedText(const frmDocument::ShownSolution& Solution) {
    QBuffer Buffer;
    Buffer.open(QIODevice::WriteOnly);
    QSvgGenerator Svg;
    Svg.setOutputDevice(&Buffer);
    Svg.setSize(QSize(800, 1100));
    QPainter Painter(&Svg);
    PaintSolutionPage(Painter, QRectF(0, 0, 800, 1100), QStringLiteral("Talmeo  1"), Solution,
                      DrawingScene{});
    Painter.end();
    return QString::fromUtf8(Buffer.data());
}

TEST_F(DocumentExport, ARedFieldIsNeverCopiedOrPrintedBesideResultsAndTheUnitIsAlwaysNamed) {
    auto Doc = OpenDocument();
    DocumentFixture::Click(Doc->Option1(AngleUnit::Deg));
    Give(*Doc, 1, "3");
    Give(*Doc, 2, "4");
    Give(*Doc, 3, "5");
    ASSERT_EQ(Doc->GetLastOutcome(), Outcome::FirstSet);
    DocumentFixture::Click(Doc->Text1(ElementId::a));
    QTest::keyClick(Doc->Text1(ElementId::a), Qt::Key_A, Qt::ControlModifier);
    Type(QStringLiteral("abc"));
    ASSERT_EQ(Doc->Text1(ElementId::a)->BackColor(), 0x0000FFu);

    const frmDocument::ShownSolution Solution = Doc->Solution();
    ASSERT_EQ(Solution.Triangles.size(), 1u);
    EXPECT_EQ(Solution.Triangles[0][ElementIndex(ElementId::a)], "3")
        << "the value the triangle was solved with";
    const QString Plain = SolutionPlainText(Solution);
    EXPECT_TRUE(Plain.startsWith(QString::fromUtf8("E' possibile costruire un solo triangolo\n"
                                                   "Unità angolare: Deg\n"
                                                   "Elementi dati: a = 3; b = 4; c = 5\n"
                                                   "Non valido, non usato: a = abc (Numero non valido)\n"
                                                   "a = 3\nb = 4\nc = 5\n")))
        << Plain.toStdString();
    EXPECT_EQ(Plain.count(QStringLiteral("abc")), 1);

    const QString Html = SolutionHtml(Solution, QStringLiteral("Talmeo  1"));
    const QString Printed = PrintedText(Solution);
    for (const QString& Out : {Html, Printed}) {
        EXPECT_TRUE(Out.contains(QString::fromUtf8("Unità angolare: Deg"))) << Out.toStdString();
        EXPECT_TRUE(Out.contains(QStringLiteral("Elementi dati: a = 3; b = 4; c = 5")));
        EXPECT_TRUE(Out.contains(QString::fromUtf8("Non valido, non usato: a = abc (Numero non valido)")));
        EXPECT_EQ(Out.count(QStringLiteral("abc")), 1);
    }

    // A valid text typed but not yet committed is not used either; Esc takes it back.
    QTest::keyClick(Doc->Text1(ElementId::a), Qt::Key_A, Qt::ControlModifier);
    Type(QStringLiteral("3,5"));
    const frmDocument::ShownSolution Typing = Doc->Solution();
    EXPECT_EQ(Typing.Triangles[0][ElementIndex(ElementId::a)], "3");
    EXPECT_EQ(Typing.NotUsed, QStringList{QStringLiteral("Non ancora usato: a = 3,5")});
    Key(Qt::Key_Escape);
    EXPECT_TRUE(Doc->Solution().NotUsed.isEmpty());
    EXPECT_EQ(Doc->Text1(ElementId::a)->text(), "3");
}

} // namespace
} // namespace talmeo
