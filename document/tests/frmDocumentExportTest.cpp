// The drawing and the solution taken out of the window: the scene painted elsewhere is the window's
// drawing pixel for pixel, talmeo-cli draw's scene (SolvedScene) is the window's, and the solution holds
// each triangle found.
#include "DocumentFixture.h"
#include <talmeo/document/SolutionReport.h>

#include <talmeo/trig/NumberText.h>

#include <QImage>
#include <gtest/gtest.h>

namespace talmeo {
namespace {

class DocumentExport : public DocumentFixture {};

QImage Rgb(const QImage& Image) {
    return Image.convertToFormat(QImage::Format_RGB32);
}

// The drawing area as shown, inside its two-pixel frame.
QImage Shown(frmDocument& Doc) {
    return Rgb(Doc.Picture1->grab().toImage().copy(2, 2, WindowDrawingSide, WindowDrawingSide));
}

// The window's scene painted at its own size is what the window shows; the scene that talmeo-cli draw
// makes from the same solver state and outcome is the same picture.
void ExpectSameDrawingEverywhere(frmDocument& Doc, int ShownSet) {
    ASSERT_EQ(Doc.Picture1->width() - 4, WindowDrawingSide);
    const QImage Window = Shown(Doc);
    EXPECT_EQ(Rgb(SceneImage(Doc.Drawing(), WindowDrawingSide)), Window);
    TriangCalcCls Copy = frmDocumentAccess::Calc(Doc); // SolvedScene may rewrite a right angle at B
    const TrigCls Trig;
    const DrawingScene Cli = SolvedScene(Copy, Trig, Doc.GetLastOutcome(), ShownSet, Doc.Drawing().Back);
    EXPECT_EQ(Rgb(SceneImage(Cli, WindowDrawingSide)), Window);
}

TEST_F(DocumentExport, OneTriangleEverywhereTheSame) {
    auto Doc = OpenDocument();
    ExpectSameDrawingEverywhere(*Doc, 1);
    Give(*Doc, 1, "3");
    Give(*Doc, 2, "5");
    Give(*Doc, 3, "4"); // a right angle at B
    ASSERT_EQ(Doc->GetLastOutcome(), 1);
    ExpectSameDrawingEverywhere(*Doc, 1);
}

TEST_F(DocumentExport, TwoTrianglesAndFailureEverywhereTheSame) {
    auto Doc = OpenDocument();
    DocumentFixture::Click(Doc->Option1->Button(static_cast<int>(AngleUnit::Deg)));
    Give(*Doc, 1, "6");
    Give(*Doc, 2, "8");
    Give(*Doc, 4, "30");
    ASSERT_EQ(Doc->GetLastOutcome(), 3);
    ExpectSameDrawingEverywhere(*Doc, 1);
    DocumentFixture::Click(Doc->Check2);
    ExpectSameDrawingEverywhere(*Doc, 2);
    Give(*Doc, 1, "1");
    Give(*Doc, 2, "1");
    Give(*Doc, 3, "5");
    ASSERT_EQ(Doc->GetLastOutcome(), 0);
    ExpectSameDrawingEverywhere(*Doc, 1);
}

TEST_F(DocumentExport, SolutionHoldsEachTriangleInTheShownUnit) {
    auto Doc = OpenDocument();
    DocumentFixture::Click(Doc->Option1->Button(static_cast<int>(AngleUnit::Deg)));
    Give(*Doc, 1, "6");
    Give(*Doc, 2, "8");
    Give(*Doc, 4, "30");
    ASSERT_EQ(Doc->GetLastOutcome(), 3);
    DocumentFixture::Click(Doc->Check2); // the second on display: its texts are the fields'
    const frmDocument::ShownSolution Solution = Doc->Solution();
    EXPECT_EQ(Solution.Status, "E' possibile costruire due triangoli");
    ASSERT_EQ(Solution.Triangles.size(), 2u);
    for (const ElementId Id : AllElements)
        EXPECT_EQ(Solution.Triangles[1][ElementIndex(Id)], Doc->Text1[ElementIndex(Id)]->text())
            << ElementCaption(Id);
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
    ASSERT_EQ(Doc->GetLastOutcome(), 0);
    const frmDocument::ShownSolution None = Doc->Solution();
    EXPECT_EQ(None.Status, "Impossibile costruire triangoli");
    EXPECT_TRUE(None.Triangles.empty());
    EXPECT_TRUE(None.Properties.empty());
    EXPECT_EQ(SolutionPlainText(None), "Impossibile costruire triangoli\n");
}

} // namespace
} // namespace talmeo
