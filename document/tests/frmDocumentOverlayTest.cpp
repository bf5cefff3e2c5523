// The drawing overlays (heights, medians, bisectors, inscribed circle) and what the properties panel
// reads from a document window: the set on screen and the ResultsShown signal.
#include "DocumentFixture.h"
#include <talmeo/solver/TriangleProperties.h>
#include <talmeo/trig/NumberText.h>

#include <QImage>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <cmath>

namespace talmeo {
namespace {

struct Point {
    double X, Y;
};

// The drawn vertices A', B', C' from the side line controls (Line1(1) runs B'-C', Line1(2) C'-A').
struct Drawn {
    Point A, B, C;
};
Drawn Vertices(const frmDocument& Doc) {
    return {{Doc.Line1(ElementOfCode(2))->GetX2(), Doc.Line1(ElementOfCode(2))->GetY2()},
            {Doc.Line1(ElementOfCode(1))->GetX1(), Doc.Line1(ElementOfCode(1))->GetY1()},
            {Doc.Line1(ElementOfCode(1))->GetX2(), Doc.Line1(ElementOfCode(1))->GetY2()}};
}

Point Between(Point P, Point Q, double t) {
    return {P.X + t * (Q.X - P.X), P.Y + t * (Q.Y - P.Y)};
}

// Foot of the perpendicular from P onto the line through U and V.
Point Foot(Point P, Point U, Point V) {
    const double Dx = V.X - U.X, Dy = V.Y - U.Y;
    const double t = ((P.X - U.X) * Dx + (P.Y - U.Y) * Dy) / (Dx * Dx + Dy * Dy);
    return {U.X + t * Dx, U.Y + t * Dy};
}

// The drawing area as it is shown: the canvas with the sides and overlay lines over it.
QImage Shown(const frmDocument& Doc) {
    return Doc.Picture1()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// True when a pixel within two pixels of the user point P has about the colour Wanted.
bool ColourNear(const frmDocument& Doc, Point P, QColor Wanted) {
    const QImage Image = Shown(Doc);
    const QPoint Centre = Doc.Picture1()->ToPixels(P.X, P.Y).toPoint();
    for (int Dy = -2; Dy <= 2; ++Dy)
        for (int Dx = -2; Dx <= 2; ++Dx) {
            const QColor C = Image.pixelColor(Centre + QPoint(Dx, Dy));
            if (std::abs(C.red() - Wanted.red()) + std::abs(C.green() - Wanted.green()) +
                    std::abs(C.blue() - Wanted.blue()) <
                90)
                return true;
        }
    return false;
}

// Pixels of about the colour Wanted anywhere in the drawing.
int CountNear(const QImage& Image, QColor Wanted) {
    int Count = 0;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X) {
            const QColor C = Image.pixelColor(X, Y);
            if (std::abs(C.red() - Wanted.red()) + std::abs(C.green() - Wanted.green()) +
                    std::abs(C.blue() - Wanted.blue()) <
                60)
                ++Count;
        }
    return Count;
}

const QColor HeightsColour(0x00, 0x00, 0xC0);
const QColor MediansColour(0x00, 0x80, 0x00);
const QColor BisectorsColour(0xC0, 0x00, 0xC0);
const QColor IncircleColour(0xFF, 0x80, 0x00);

using DocumentOverlays = DocumentFixture;

TEST_F(DocumentOverlays, OffByDefaultAndOffAgainLeavesTheDrawingAsItWas) {
    auto Doc = OpenDocument();
    EXPECT_EQ(Doc->Overlays(), 0u);
    const QImage Plain = Shown(*Doc);
    Doc->SetOverlays(frmDocument::OverlayHeights | frmDocument::OverlayIncircle);
    EXPECT_NE(Shown(*Doc), Plain);
    // They belong to the drawing that is copied, exported and printed: three heights beside the three
    // sides, the inscribed circle after the outcome circle and the three arcs.
    const DrawingScene Scene = Doc->Drawing();
    EXPECT_EQ(Scene.Sides.size(), 6u);
    EXPECT_EQ(Scene.Strokes.size(), 5u);
    Doc->SetOverlays(0);
    EXPECT_EQ(Shown(*Doc), Plain);
}

TEST_F(DocumentOverlays, EachOverlayIsDrawnWhereItsDefinitionPutsIt) {
    auto Doc = OpenDocument();
    // An obtuse scalene triangle: its heights from A and B fall outside, its centres are apart.
    Give(*Doc, 1, "3");
    Give(*Doc, 2, "5");
    Give(*Doc, 3, "7");
    ASSERT_EQ(Doc->GetLastOutcome(), Outcome::FirstSet);
    const Drawn V = Vertices(*Doc);
    const Point MidBC = Between(V.B, V.C, 0.5);
    const Point MidCA = Between(V.C, V.A, 0.5);
    // The bisector from C meets AB where it divides it as b : a (here 5 : 3).
    const Point BisectorFootC = Between(V.A, V.B, 5.0 / 8);
    const Point HeightFootC = Foot(V.C, V.A, V.B);
    const Point HeightFootA = Foot(V.A, V.B, V.C);

    Doc->SetOverlays(frmDocument::OverlayHeights);
    EXPECT_TRUE(ColourNear(*Doc, Between(V.C, HeightFootC, 0.5), HeightsColour));
    EXPECT_TRUE(ColourNear(*Doc, Between(V.A, HeightFootA, 0.7), HeightsColour));
    EXPECT_FALSE(ColourNear(*Doc, Between(V.A, MidBC, 0.5), MediansColour));

    Doc->SetOverlays(frmDocument::OverlayMedians);
    EXPECT_TRUE(ColourNear(*Doc, Between(V.A, MidBC, 0.5), MediansColour));
    EXPECT_TRUE(ColourNear(*Doc, Between(V.B, MidCA, 0.3), MediansColour));
    EXPECT_FALSE(ColourNear(*Doc, Between(V.C, HeightFootC, 0.5), HeightsColour));

    Doc->SetOverlays(frmDocument::OverlayBisectors);
    EXPECT_TRUE(ColourNear(*Doc, Between(V.C, BisectorFootC, 0.5), BisectorsColour));

    // The inscribed circle: centre (a A + b B + c C) / (a + b + c), radius from the drawn scale.
    Doc->SetOverlays(frmDocument::OverlayIncircle);
    const double a = 3, b = 5, c = 7;
    const Point I{(a * V.A.X + b * V.B.X + c * V.C.X) / (a + b + c),
                  (a * V.A.Y + b * V.B.Y + c * V.C.Y) / (a + b + c)};
    const double Scale = std::hypot(V.C.X - V.B.X, V.C.Y - V.B.Y) / a;
    const double s = (a + b + c) / 2;
    const double r = std::sqrt((s - a) * (s - b) * (s - c) / s) * Scale;
    for (double Angle : {0.3, 2.0, 4.0})
        EXPECT_TRUE(ColourNear(*Doc, {I.X + r * std::cos(Angle), I.Y + r * std::sin(Angle)}, IncircleColour))
            << Angle;
    EXPECT_FALSE(ColourNear(*Doc, I, IncircleColour));
}

TEST_F(DocumentOverlays, StayOnThroughRecalculationsAndAreNotDrawnOnTheFailurePicture) {
    auto Doc = OpenDocument();
    Doc->SetOverlays(frmDocument::OverlayMedians);
    Give(*Doc, 1, "3");
    Give(*Doc, 2, "4");
    Give(*Doc, 3, "5");
    const Drawn V = Vertices(*Doc);
    EXPECT_TRUE(ColourNear(*Doc, Between(V.A, Between(V.B, V.C, 0.5), 0.5), MediansColour));
    EXPECT_GT(CountNear(Shown(*Doc), MediansColour), 50);
    Give(*Doc, 3, "9"); // no triangle
    ASSERT_EQ(Doc->GetLastOutcome(), Outcome::None);
    EXPECT_EQ(Doc->ShownSet(), std::nullopt);
    EXPECT_EQ(CountNear(Shown(*Doc), MediansColour), 0);
}

// The overlays' names (with their lengths on request) and the triangle's labels, which a new window
// does not show but every copy, export and print carries.
TEST_F(DocumentOverlays, LabelsOffInANewWindowOnInItsCopiesAndNamesOnEachOverlay) {
    auto Doc = OpenDocument();
    EXPECT_FALSE(Doc->Labels());
    const QImage Plain = Shown(*Doc);
    EXPECT_TRUE(Doc->Drawing().Labels.empty());
    const DrawingScene Copy = Doc->LabelledDrawing();
    ASSERT_EQ(Copy.Labels.size(), 9u);
    EXPECT_EQ(Copy.Labels[0].Text, "A");
    EXPECT_EQ(Copy.Labels[3].Text, "a = 100");
    EXPECT_EQ(Copy.Labels[6].Text, QString::fromUtf8("\u03B1 = 66,6667 gon")); // the new window's unit
    EXPECT_EQ(Copy.Sides.size(), Doc->Drawing().Sides.size());

    Doc->SetLabels(true);
    EXPECT_NE(Shown(*Doc), Plain);
    ASSERT_EQ(Doc->Drawing().Labels.size(), 9u);
    EXPECT_TRUE(Doc->Drawing().Labels[3].Bold); // a was given
    EXPECT_FALSE(Doc->Drawing().Labels[6].Bold);
    Doc->SetLabels(false);
    EXPECT_EQ(Shown(*Doc), Plain);

    Doc->SetOverlays(frmDocument::OverlayHeights | frmDocument::OverlayCircumcircle);
    QStringList Names;
    for (const DrawnLabel& Label : Doc->Drawing().Labels)
        Names << Label.Text;
    EXPECT_EQ(Names.join(QLatin1Char(' ')), "ha hb hc R");
    Doc->SetOverlays(frmDocument::OverlayMedians | frmDocument::OverlayValues);
    ASSERT_EQ(Doc->Drawing().Labels.size(), 3u);
    EXPECT_EQ(Doc->Drawing().Labels[0].Text,
              QString::fromStdString("ma = " + LabelNumberText(50 * std::sqrt(3.0))));
    // The copy holds the triangle's labels beside the overlays' names.
    EXPECT_EQ(Doc->LabelledDrawing().Labels.size(), 12u);
}

TEST_F(DocumentOverlays, ShownSetAndResultsShownFollowWhatTheWindowShows) {
    auto Doc = OpenDocument();
    std::array<double, 3> Sides{};
    ASSERT_TRUE(Doc->ShownSides(Sides));
    EXPECT_EQ(Sides, (std::array<double, 3>{100, 100, 100}));
    QSignalSpy Shown(Doc.get(), &frmDocument::ResultsShown);
    // Two triangles (unit Grad): a = 3, b = 4, Alfa = 30.
    Give(*Doc, 1, "3");
    Give(*Doc, 2, "4");
    Give(*Doc, 4, "30");
    ASSERT_EQ(Doc->GetLastOutcome(), Outcome::BothSets);
    EXPECT_EQ(Doc->ShownSet(), ResultSet::First);
    const int AfterSolving = static_cast<int>(Shown.count());
    EXPECT_GE(AfterSolving, 3);
    Doc->Check2()->SetValue(1);
    EXPECT_EQ(Doc->ShownSet(), ResultSet::Second);
    EXPECT_EQ(Shown.count(), AfterSolving + 1);
    ASSERT_TRUE(Doc->ShownSides(Sides));
    EXPECT_EQ(NumberText(Sides[2]), NumberText(frmDocumentAccess::Calc(*Doc).GetItemB(ElementId::c).Misura));
    EXPECT_NE(NumberText(Sides[2]), NumberText(frmDocumentAccess::Calc(*Doc).GetItem(ElementId::c).Misura));
    Doc->Option1(AngleUnitOfCode(0))->click(); // Deg
    EXPECT_EQ(Shown.count(), AfterSolving + 2);
    EXPECT_EQ(Doc->ShownSet(), ResultSet::Second);
}

} // namespace
} // namespace talmeo
