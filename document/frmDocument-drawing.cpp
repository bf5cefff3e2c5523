// frmDocument: the outcome circle and the triangle drawn inscribed in it.
#include "document/frmDocument.h"
#include "solver/TriangleProperties.h"
#include "trig/Check.h"
#include "trig/NumberText.h"
#include "trig/PolarCls.h"
#include "trig/PuntoCls.h"

#include <QThread>

#include <algorithm>
#include <cmath>

namespace talmeo {

namespace {
constexpr double CircleRadius = 45000;
constexpr std::uint32_t Red = 255;
constexpr std::uint32_t Green = 0xC000;
constexpr std::uint32_t Black = 0;
// Overlay colours (0xBBGGRR), apart from the arcs' light yellow, green and cyan and the outcome circle.
constexpr std::uint32_t OverlayHeightsColor = 0xC00000;   // blue
constexpr std::uint32_t OverlayMediansColor = 0x008000;   // dark green
constexpr std::uint32_t OverlayBisectorsColor = 0xC000C0; // purple
constexpr std::uint32_t OverlayIncircleColor = 0x0080FF;  // orange

PolarCls Polar(double Angolo, double Distanza) {
    PolarCls P;
    P.Angolo = Angolo;
    P.Distanza = Distanza;
    return P;
}

PuntoCls Punto(double X, double Y) {
    PuntoCls P;
    P.X = X;
    P.Y = Y;
    return P;
}
} // namespace

void frmDocument::OutError() {
    Line1[1]->Move(-20000, 20000, 20000, 20000);
    Line1[2]->Move(20000, 20000, 0, -20000);
    Line1[3]->Move(0, -20000, -20000, 20000);
    ShownSetNumber = 0;
    FlashCircle("01", Red);
    emit ResultsShown();
}

void frmDocument::VisTriang1() {
    const Outcome Result = Problem().LastOutcome();
    if (Result == Outcome::BothSets && Check2->Value() == 0)
        FlashCircle("01", Green);
    else if (Result == Outcome::FirstSet)
        FlashCircle("10", Black);
    DrawTriangle(1);
}

void frmDocument::VisTriang2() {
    FlashCircle("10", Black);
    DrawTriangle(2);
}

double frmDocument::MinDouble(double NewValue1, double NewValue2) const {
    return std::min(NewValue1, NewValue2); // NewValue2 only when it is the smaller
}

double frmDocument::ConcGraf(double NewLato, double Raggio) const {
    return NewLato / Raggio * 15000;
}

void frmDocument::FlashCircle(std::string_view Pattern, std::uint32_t Color) {
    TALMEO_CHECK(Pattern == "10" || Pattern == "01", "a flash pattern is \"10\" or \"01\"");
    const int FirstWidth = Pattern == "10" ? 5 : 1;
    const int SecondWidth = Pattern == "10" ? 1 : 5;
    Picture1->Cls();
    Picture1->DrawWidth = FirstWidth;
    Picture1->Circle(0, 0, CircleRadius, Color);
    // The flash blocks the window on purpose: no other event is handled until it is over. A window that
    // is not on screen yet (the creation sequence solves before the caller shows it) has nothing to flash.
    Picture1->Refresh();
    if (FlashPause.count() > 0 && Picture1->isVisible())
        QThread::msleep(static_cast<unsigned long>(FlashPause.count()));
    Picture1->Cls();
    Picture1->DrawWidth = SecondWidth;
    Picture1->Circle(0, 0, CircleRadius, Color);
    CircleColor = Color;
    CircleWidth = SecondWidth;
}

void frmDocument::DrawTriangle(int Set) {
    TALMEO_CHECK(Set == 1 || Set == 2, "a result set is 1 or 2");
    // The drawing works on the solver's own records: the right-angle rule below writes into Beta.
    TriangCalcCls& Calc = Problem().Solver();
    auto Item = [&Calc, Set](std::int16_t Id) -> TrigItemCls& {
        return Set == 1 ? Calc.GetItem(ElementOfCode(Id)) : Calc.GetItemB(ElementOfCode(Id));
    };
    TrigCls& T = Trig();
    Picture1->DrawWidth = 4;

    // A right angle at B would put the circumcentre exactly on side BA, where the construction below
    // has no triangle to solve: Beta is drawn a hair smaller.
    bool RightAtB = false;
    if (NumberText(Item(5).Misura) == NumberText(1.5707963267949)) {
        Item(5).Misura = 1.5707963267948;
        RightAtB = true;
    }
    const double a = Item(1).Misura;
    const double b = Item(2).Misura;
    const double c = Item(3).Misura;
    const double Beta = Item(5).Misura;
    const double Gamma = Item(6).Misura;

    const PuntoCls B = Punto(0, 0);
    const PuntoCls C = Punto(a, 0);
    const PuntoCls A = T.BasePolarToCartes(B, Polar(Beta, c));

    // The circumcentre O closes the triangle M1-M2-O over the midpoints of BA and AC.
    const PuntoCls M1 = Punto(A.X / 2, A.Y / 2);
    const PuntoCls M2 = Punto((C.X - A.X) / 2 + A.X, A.Y / 2);
    const double h = TalmeoPi / 2;
    double AngleM1 = 0;
    double AngleM2 = 0;
    double Theta = 0;
    if (Beta > h) {
        AngleM1 = Beta - h;
        AngleM2 = h + Gamma;
        Theta = Beta - h;
    } else if (Gamma <= h) {
        AngleM1 = h - Beta;
        AngleM2 = h - Gamma;
        Theta = 2 * TalmeoPi - (h - Beta);
    } else {
        AngleM1 = h + Beta;
        AngleM2 = Gamma - h;
        Theta = h + Beta;
    }
    double d = 0;
    double RetLato2 = 0;
    double RetAng3 = 0;
    double RetSuperf = 0;
    double RetPerim = 0;
    // Refused only for an angle of exactly zero (a right angle at C): O is then M1 itself.
    if (!TriangCalcCls::DueAngLatoComp(AngleM2, AngleM1, M2.X - M1.X, d, RetLato2, RetAng3, RetSuperf,
                                       RetPerim))
        d = 0;
    const PuntoCls O = T.BasePolarToCartes(M1, Polar(Theta, d));
    const double R = T.TwoPointsDistAngle(O, A).Distanza;

    // Each vertex moves onto the outcome circle along its direction from O.
    const PuntoCls Origin = Punto(0, 0);
    auto OnCircle = [&](const PuntoCls& V) {
        return T.BasePolarToCartes(Origin, Polar(T.TwoPointsDistAngle(O, V).Angolo, CircleRadius));
    };
    const PuntoCls B1 = OnCircle(B);
    const PuntoCls C1 = OnCircle(C);
    const PuntoCls A1 = OnCircle(A);

    Line1[1]->Move(B1.X, B1.Y, C1.X, C1.Y);
    Picture1->Arc(B1.X, B1.Y, ConcGraf(MinDouble(a, c), R), 0x80FF80, 0, Beta + 0.00001);
    Line1[2]->Move(C1.X, C1.Y, A1.X, A1.Y);
    Picture1->Arc(C1.X, C1.Y, ConcGraf(MinDouble(a, b), R), 0xFFFF00, TalmeoPi - Gamma - 0.00001, TalmeoPi);
    Line1[3]->Move(A1.X, A1.Y, B1.X, B1.Y);
    Picture1->Arc(A1.X, A1.Y, ConcGraf(MinDouble(b, c), R), 0x00FFFF, TalmeoPi + Beta - 0.00001,
                  2 * TalmeoPi - Gamma);

    if (RightAtB)
        Item(5).Misura = NumberTextValue("1,5707963267948966192313216916398");
    if (OverlayFlags != 0)
        DrawOverlays(A1, B1, C1);
}

bool frmDocument::ShownSides(std::array<double, 3>& RetSides) {
    if (ShownSetNumber == 0)
        return false;
    const ResultSet Set = ShownSetNumber == 1 ? ResultSet::First : ResultSet::Second;
    RetSides = {Problem().Value(Set, ElementId::a), Problem().Value(Set, ElementId::b),
                Problem().Value(Set, ElementId::c)};
    return true;
}

void frmDocument::SetOverlays(unsigned Flags) {
    if (Flags == OverlayFlags)
        return;
    OverlayFlags = Flags;
    if (ShownSetNumber == 0)
        return; // the failure picture has nothing to add
    // The picture as the last output left it, drawn again without the flash.
    Picture1->Cls();
    Picture1->DrawWidth = CircleWidth;
    Picture1->Circle(0, 0, CircleRadius, CircleColor);
    DrawTriangle(ShownSetNumber);
}

void frmDocument::DrawOverlays(const PuntoCls& A1, const PuntoCls& B1, const PuntoCls& C1) {
    std::array<double, 3> Sides{};
    TriangleProperties P;
    if (!ShownSides(Sides) || !ComputeTriangleProperties(Sides[0], Sides[1], Sides[2], P))
        return;
    // The drawn triangle is the real one moved, turned and scaled: a point of the properties' frame
    // (A at the origin, B on the x axis) goes to the same place relative to the drawn vertices.
    auto Drawn = [&](const PuntoCls& Q) {
        const double v = Q.Y / P.C.Y;
        const double u = (Q.X - v * P.C.X) / P.B.X;
        return Punto(A1.X + u * (B1.X - A1.X) + v * (C1.X - A1.X),
                     A1.Y + u * (B1.Y - A1.Y) + v * (C1.Y - A1.Y));
    };
    const std::array<PuntoCls, 3> Vertex = {A1, B1, C1};
    const CevianFeet Feet = FeetOf(P);
    const int SavedWidth = Picture1->DrawWidth;
    Picture1->DrawWidth = 2;
    auto Segments = [&](const std::array<PuntoCls, 3>& Ends, std::uint32_t Color) {
        for (std::size_t k = 0; k < 3; ++k) {
            const PuntoCls Foot = Drawn(Ends[k]);
            Picture1->Line(Vertex[k].X, Vertex[k].Y, Foot.X, Foot.Y, Color);
        }
    };
    if (OverlayFlags & OverlayHeights)
        Segments(Feet.Heights, OverlayHeightsColor);
    if (OverlayFlags & OverlayMedians)
        Segments(Feet.Medians, OverlayMediansColor);
    if (OverlayFlags & OverlayBisectors)
        Segments(Feet.Bisectors, OverlayBisectorsColor);
    if (OverlayFlags & OverlayIncircle) {
        const PuntoCls Centre = Drawn(P.Incenter);
        const double Scale = std::hypot(B1.X - A1.X, B1.Y - A1.Y) / P.B.X;
        Picture1->Circle(Centre.X, Centre.Y, P.InRadius * Scale, OverlayIncircleColor);
    }
    Picture1->DrawWidth = SavedWidth;
}

} // namespace talmeo
