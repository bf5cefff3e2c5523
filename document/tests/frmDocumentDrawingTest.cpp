// The drawing: vertex positions read from the side line controls, the failure picture, and the outcome
// circle's colour and width read from the drawing area's pixels.
#include "DocumentFixture.h"
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <QImage>
#include <QtTest/QTest>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace talmeo {
namespace {

struct Point {
    double X, Y;
};

Point Start(const FormsLine* L) {
    return {L->GetX1(), L->GetY1()};
}
Point End(const FormsLine* L) {
    return {L->GetX2(), L->GetY2()};
}
double Dist(Point P, Point Q) {
    return std::hypot(P.X - Q.X, P.Y - Q.Y);
}

// Drawn vertices B', C', A' from Line1(1) B'-C', Line1(2) C'-A', Line1(3) A'-B'; the lines must join.
struct Drawn {
    Point B, C, A;
};
Drawn Vertices(const frmDocument& Doc) {
    const Drawn V{Start(Doc.Line1(ElementOfCode(1))), Start(Doc.Line1(ElementOfCode(2))),
                  Start(Doc.Line1(ElementOfCode(3)))};
    EXPECT_LT(Dist(End(Doc.Line1(ElementOfCode(1))), V.C), 1e-6);
    EXPECT_LT(Dist(End(Doc.Line1(ElementOfCode(2))), V.A), 1e-6);
    EXPECT_LT(Dist(End(Doc.Line1(ElementOfCode(3))), V.B), 1e-6);
    return V;
}

// The drawn triangle is inscribed in the circle of radius 45000, with side a horizontal, and similar to
// the real one (sides in the ratio a : b : c).
void ExpectInscribedAndSimilar(const frmDocument& Doc, double a, double b, double c) {
    const Drawn V = Vertices(Doc);
    for (Point P : {V.A, V.B, V.C})
        EXPECT_NEAR(std::hypot(P.X, P.Y), 45000, 1e-6);
    EXPECT_NEAR(V.B.Y, V.C.Y, 1e-6);
    EXPECT_LT(V.B.X, V.C.X);
    EXPECT_GT(V.A.Y, V.B.Y);
    const double Scale = Dist(V.B, V.C) / a;
    EXPECT_NEAR(Dist(V.C, V.A) / b, Scale, 1e-9 * Scale);
    EXPECT_NEAR(Dist(V.A, V.B) / c, Scale, 1e-9 * Scale);
}

struct Stroke {
    QColor Color; // the colour where the stroke is strongest
    int Width;    // pixels across the stroke
};

int Distance(QColor P, QColor Q) {
    return std::abs(P.red() - Q.red()) + std::abs(P.green() - Q.green()) + std::abs(P.blue() - Q.blue());
}

// Reads the outcome circle in a sector of 20 degrees around the direction furthest from the drawn
// vertices (no side and no arc lies there): the colour of its pixels, and its width as the number of
// its pixels over the sector's arc length.
Stroke CircleStroke(const frmDocument& Doc) {
    const Drawn V{Start(Doc.Line1(ElementOfCode(1))), Start(Doc.Line1(ElementOfCode(2))),
                  Start(Doc.Line1(ElementOfCode(3)))};
    double BestAngle = 0;
    double BestGap = -1;
    for (int Step = 0; Step < 360; ++Step) {
        const double Angle = Step * TalmeoPi / 180;
        double Gap = 1e9;
        for (Point P : {V.A, V.B, V.C})
            Gap = std::min(Gap, std::fabs(std::remainder(Angle - std::atan2(P.Y, P.X), 2 * TalmeoPi)));
        if (Gap > BestGap) {
            BestGap = Gap;
            BestAngle = Angle;
        }
    }
    const QImage& Image = Doc.Picture1()->Image();
    const QPointF Centre = Doc.Picture1()->ToPixels(0, 0);
    const double RadiusPixels = Doc.Picture1()->ToPixels(45000, 0).x() - Centre.x();
    const double HalfSector = 10 * TalmeoPi / 180;
    const QColor Back = Image.pixelColor(Centre.toPoint() + QPoint(3, 3));
    QColor Seen = Back;
    int Count = 0;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X) {
            const double Dx = X + 0.5 - Centre.x();
            const double Dy = Centre.y() - (Y + 0.5);
            if (std::fabs(std::hypot(Dx, Dy) - RadiusPixels) > 8 ||
                std::fabs(std::remainder(std::atan2(Dy, Dx) - BestAngle, 2 * TalmeoPi)) > HalfSector)
                continue;
            const QColor C = Image.pixelColor(X, Y);
            if (Distance(C, Back) > 100) {
                Seen = C;
                ++Count;
            }
        }
    return {Seen, static_cast<int>(std::lround(Count / (RadiusPixels * 2 * HalfSector)))};
}

// Colours of the outcome circle as the stroke shows them (a thin antialiased stroke is a little pale).
MATCHER_P(LooksLike, Wanted, "") {
    return Distance(arg, Wanted) <= 80;
}

bool HasColorNear(const QImage& Image, QColor Wanted) {
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X) {
            const QColor C = Image.pixelColor(X, Y);
            if (Distance(C, Wanted) < 40)
                return true;
        }
    return false;
}

using DocumentDrawing = DocumentFixture;

TEST_F(DocumentDrawing, EquilateralTriangle) {
    auto Doc = OpenDocument();
    const Drawn V = Vertices(*Doc);
    const double Half = 45000 * std::sqrt(3.0) / 2;
    EXPECT_NEAR(V.A.X, 0, 1e-6);
    EXPECT_NEAR(V.A.Y, 45000, 1e-6);
    EXPECT_NEAR(V.B.X, -Half, 1e-6);
    EXPECT_NEAR(V.B.Y, -22500, 1e-6);
    EXPECT_NEAR(V.C.X, Half, 1e-6);
    EXPECT_NEAR(V.C.Y, -22500, 1e-6);
    EXPECT_NEAR(Doc->ConcGraf(100, 100 / std::sqrt(3.0)), 15000 * std::sqrt(3.0), 1e-6);
    const Stroke S = CircleStroke(*Doc);
    EXPECT_THAT(S.Color, LooksLike(QColor(0, 0, 0)));
    EXPECT_LE(S.Width, 2);
    // The three arcs are there in their colours.
    const QImage& Image = Doc->Picture1()->Image();
    EXPECT_TRUE(HasColorNear(Image, QColor(0x80, 0xFF, 0x80)));
    EXPECT_TRUE(HasColorNear(Image, QColor(0x00, 0xFF, 0xFF)));
    EXPECT_TRUE(HasColorNear(Image, QColor(0xFF, 0xFF, 0x00)));
}

TEST_F(DocumentDrawing, RightAngleAtBAndTheDegDisplay) {
    auto Doc = OpenDocument();
    Give(*Doc, 1, "3");
    Give(*Doc, 2, "5");
    Give(*Doc, 3, "4");
    ASSERT_EQ(Doc->GetLastOutcome(), Outcome::FirstSet);
    ExpectInscribedAndSimilar(*Doc, 3, 5, 4);
    const Drawn V = Vertices(*Doc);
    EXPECT_NEAR(V.A.X, -V.C.X, 1e-3); // A' and C' diametrically opposite
    EXPECT_NEAR(V.A.Y, -V.C.Y, 1e-3);
    EXPECT_EQ(Doc->Text1(ElementId::Beta)->text(), "100"); // Grad: still 100
    // The drawing adjusts Beta in its own copy only: the angle shown in any unit is the solver's, as a
    // problem that was never drawn shows it.
    TriangleProblem Undrawn(AngleUnit::Grad);
    for (const auto& [Id, Text] : {std::pair{ElementId::a, "3"}, {ElementId::b, "5"}, {ElementId::c, "4"}})
        ASSERT_TRUE(Undrawn.Give(Id, Text));
    EXPECT_EQ(Doc->GetProblem().Value(ResultSet::First, ElementId::Beta),
              Undrawn.Value(ResultSet::First, ElementId::Beta));
    for (const AngleUnit Unit : {AngleUnit::Deg, AngleUnit::Dms, AngleUnit::Rad}) {
        DocumentFixture::Click(Doc->Option1(Unit));
        Undrawn.SetUnit(Unit);
        EXPECT_EQ(Doc->Text1(ElementId::Beta)->text(),
                  QString::fromStdString(Undrawn.ShownText(ElementId::Beta)))
            << AngleUnitCliName(Unit);
    }
    DocumentFixture::Click(Doc->Option1(AngleUnit::Dms));
    EXPECT_EQ(Doc->Text1(ElementId::Beta)->text(), "90");
}

TEST_F(DocumentDrawing, RightAngleAtCAndObtuseTriangles) {
    struct Case {
        const char *a, *b, *c;
        double A, B, C;
    };
    for (const Case& T : {Case{"4", "3", "5", 4, 3, 5}, Case{"10", "7", "5", 10, 7, 5},
                          Case{"7", "10", "5", 7, 10, 5}, Case{"5", "7", "10", 5, 7, 10}}) {
        SCOPED_TRACE(T.a + std::string(" ") + T.b + " " + T.c);
        auto Doc = OpenDocument();
        Give(*Doc, 1, T.a);
        Give(*Doc, 2, T.b);
        Give(*Doc, 3, T.c);
        ASSERT_EQ(Doc->GetLastOutcome(), Outcome::FirstSet);
        ExpectInscribedAndSimilar(*Doc, T.A, T.B, T.C);
    }
    // Right angle at C: the circumcentre is the midpoint of BA, so B' and A' are opposite.
    auto Doc = OpenDocument();
    Give(*Doc, 1, "4");
    Give(*Doc, 2, "3");
    Give(*Doc, 3, "5");
    const Drawn V = Vertices(*Doc);
    EXPECT_NEAR(V.A.X, -V.B.X, 1e-3);
    EXPECT_NEAR(V.A.Y, -V.B.Y, 1e-3);
}

TEST_F(DocumentDrawing, FailurePicture) {
    auto Doc = OpenDocument();
    Give(*Doc, 1, "1");
    Give(*Doc, 2, "2");
    Give(*Doc, 3, "3");
    ASSERT_EQ(Doc->GetLastOutcome(), Outcome::None);
    const Drawn V = Vertices(*Doc);
    EXPECT_EQ(V.B.X, -20000);
    EXPECT_EQ(V.B.Y, 20000);
    EXPECT_EQ(V.C.X, 20000);
    EXPECT_EQ(V.C.Y, 20000);
    EXPECT_EQ(V.A.X, 0);
    EXPECT_EQ(V.A.Y, -20000);
    const Stroke S = CircleStroke(*Doc);
    EXPECT_THAT(S.Color, LooksLike(QColor(255, 0, 0)));
    EXPECT_GE(S.Width, 4);
    // No arcs: nothing of their colours is left in the drawing.
    const QImage& Image = Doc->Picture1()->Image();
    EXPECT_FALSE(HasColorNear(Image, QColor(0x80, 0xFF, 0x80)));
    EXPECT_FALSE(HasColorNear(Image, QColor(0x00, 0xFF, 0xFF)));
    EXPECT_FALSE(HasColorNear(Image, QColor(0xFF, 0xFF, 0x00)));
}

TEST_F(DocumentDrawing, CircleSignalsTheOutcome) {
    auto Doc = OpenDocument();
    DocumentFixture::Click(Doc->Option1(AngleUnit::Deg));
    Give(*Doc, 1, "6");
    Give(*Doc, 2, "8");
    Give(*Doc, 4, "30");
    ASSERT_EQ(Doc->GetLastOutcome(), Outcome::BothSets);
    Stroke S = CircleStroke(*Doc);
    EXPECT_THAT(S.Color, LooksLike(QColor(0, 0xC0, 0))); // two triangles, the first shown: thick green
    EXPECT_GE(S.Width, 4);
    DocumentFixture::Click(Doc->Check2());
    S = CircleStroke(*Doc);
    EXPECT_THAT(S.Color, LooksLike(QColor(0, 0, 0))); // the second shown: thin black
    EXPECT_LE(S.Width, 2);
    ExpectInscribedAndSimilar(*Doc, 6, 8, frmDocumentAccess::Calc(*Doc).GetItemB(ElementId::c).Misura);
    DocumentFixture::Click(Doc->Check2());
    S = CircleStroke(*Doc);
    EXPECT_THAT(S.Color, LooksLike(QColor(0, 0xC0, 0)));
    EXPECT_GE(S.Width, 4);
    ExpectInscribedAndSimilar(*Doc, 6, 8, frmDocumentAccess::Calc(*Doc).GetItem(ElementId::c).Misura);
}

} // namespace
} // namespace talmeo
