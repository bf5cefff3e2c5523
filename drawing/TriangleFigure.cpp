#include <talmeo/drawing/TriangleFigure.h>

#include <talmeo/solver/TriangleLaws.h>
#include <talmeo/trig/Check.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/PolarCls.h>

#include <algorithm>

namespace talmeo {

namespace {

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

double MinOf(double NewValue1, double NewValue2) {
    return std::min(NewValue1, NewValue2); // NewValue2 only when it is the smaller
}

// One third of the drawn length of a side NewLato of a triangle of circumradius Raggio.
double ThirdOfDrawn(double NewLato, double Raggio) {
    return NewLato / Raggio * 15000;
}

} // namespace

OutcomeCircle OutcomeCircleOf(Outcome Result, ResultSet Shown) {
    if (!ShowsFirstSet(Result) && !ShowsSecondSet(Result))
        return FailureCircle;
    if (Result == Outcome::BothSets && Shown == ResultSet::First)
        return FirstOfTwoCircle;
    return OneTriangleCircle;
}

TriangleFigure MakeTriangleFigure(const TriangCalcCls& Calc, const TrigCls& T, ResultSet Set) {
    auto Value = [&Calc, Set](ElementId Id) {
        return Set == ResultSet::First ? Calc.GetItem(Id).Misura : Calc.GetItemB(Id).Misura;
    };
    const double a = Value(ElementId::a);
    const double b = Value(ElementId::b);
    const double c = Value(ElementId::c);
    double Beta = Value(ElementId::Beta);
    const double Gamma = Value(ElementId::Gamma);
    // A right angle at B would put the circumcentre exactly on side BA, where the construction below
    // has no triangle to solve: Beta is drawn a hair smaller (in this copy only).
    if (NumberText(Beta) == NumberText(1.5707963267949))
        Beta = 1.5707963267948;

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
    // Refused only for an angle of exactly zero (a right angle at C): O is then M1 itself.
    if (const auto Solved = SolveTwoAnglesAndIncludedSideByLawOfSines(AngleM2, AngleM1, M2.X - M1.X))
        d = Solved->Side1;
    const PuntoCls O = T.BasePolarToCartes(M1, Polar(Theta, d));
    const double R = T.TwoPointsDistAngle(O, A).Distanza;

    // Each vertex moves onto the outcome circle along its direction from O.
    const PuntoCls Origin = Punto(0, 0);
    auto OnCircle = [&](const PuntoCls& V) {
        return T.BasePolarToCartes(Origin, Polar(T.TwoPointsDistAngle(O, V).Angolo, OutcomeCircleRadius));
    };
    const PuntoCls B1 = OnCircle(B);
    const PuntoCls C1 = OnCircle(C);
    const PuntoCls A1 = OnCircle(A);

    TriangleFigure Figure;
    Figure.Sides = {{{B1, C1}, {C1, A1}, {A1, B1}}};
    Figure.Arcs[0] = {B1, ThirdOfDrawn(MinOf(a, c), R), 0x80FF80, 0, Beta + 0.00001};
    Figure.Arcs[1] = {C1, ThirdOfDrawn(MinOf(a, b), R), 0xFFFF00, TalmeoPi - Gamma - 0.00001, TalmeoPi};
    Figure.Arcs[2] = {A1, ThirdOfDrawn(MinOf(b, c), R), 0x00FFFF, TalmeoPi + Beta - 0.00001,
                      2 * TalmeoPi - Gamma};
    return Figure;
}

} // namespace talmeo
