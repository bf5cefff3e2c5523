// Cases with the perimeter (and not the area): two sides, a side with its opposite angle (bisection), a side
// with an angle at one of its ends (bisection), two angles.
#include "TriangleLawsSteps.h"

#include <talmeo/solver/Bisection.h>
#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

namespace talmeo {

// ---- The perimeter with two sides -----------------------------------------------------------------------

bool TriangCalcCls::Perim2Lati(double NewPerim, double NewLatoX, double NewLatoY, double& RetLatoZ,
                               double& RetAngX, double& RetAngY, double& RetAngZ, double& RetSuperf) {
    RetLatoZ = NewPerim - (NewLatoX + NewLatoY);
    return NeperoTreLati(NewLatoX, NewLatoY, RetLatoZ, RetAngX, RetAngY, RetAngZ, RetSuperf);
}

std::int16_t TriangCalcCls::CasePerim2Lati(const CaseAngles& K) {
    double latoZ = 0;
    double angX = 0;
    double angY = 0;
    double angZ = 0;
    double superf = 0;
    if (!Perim2Lati(ItemAt(8).Misura, ItemAt(K.x).Misura, ItemAt(K.y).Misura, latoZ, angX, angY, angZ,
                    superf))
        return 0;
    if (!StoreCaseValues(Item, {{K.z, latoZ}, {K.X, angX}, {K.Y, angY}, {K.Z, angZ}, {7, superf}}))
        return 0;
    return 1;
}

// ---- The perimeter with a side and its opposite angle ---------------------------------------------------

bool TriangCalcCls::PerimLatoAngOpp(double NewPerim, double NewLatoX, double NewAngX, double& RetLatoY,
                                    double& RetLatoZ, double& RetAngY, double& RetAngZ, double& RetSuperf) {
    // For a fixed side and opposite angle the perimeter grows with Y from 2x up to the isosceles triangle.
    double angY = 0;
    // The model triangle of each pass, by the law of sines (SeniPerLato's steps, inline in this hot
    // loop); a model that fails keeps what it wrote or the last pass's values.
    TwoAnglesAndSideSolution Model;
    double d = 0;
    bool modelFound = false;
    Bisect(NewPerim, 0, (TalmeoPi - NewAngX) / 2, angY, [&](double Angle) {
        modelFound = laws::TwoAnglesAndOppositeSideByLawOfSines(NewAngX, Angle, NewLatoX, Model);
        d = (NewLatoX + Model.Side2) + Model.Side3;
        return BisectionPass{false, true, d};
    });
    RetLatoY = Model.Side2;
    RetLatoZ = Model.Side3;
    RetAngY = angY;
    RetAngZ = Model.Angle3;
    // A model triangle that failed (an angle that underflowed, or X not below pi) is no answer.
    if (!modelFound || RoundHalfEven(NewPerim / d, 3) != 1)
        return false;
    RetSuperf = Model.Area;
    return true;
}

std::int16_t TriangCalcCls::CasePerimLatoAngOpp(const CaseAngles& K) {
    double latoY = 0;
    double latoZ = 0;
    double angY = 0;
    double angZ = 0;
    double superf = 0;
    if (!PerimLatoAngOpp(ItemAt(8).Misura, ItemAt(K.x).Misura, ItemAt(K.X).Misura, latoY, latoZ, angY, angZ,
                         superf))
        return 0;
    if (!StoreCaseValues(Item, {{K.y, latoY}, {K.z, latoZ}, {K.Y, angY}, {K.Z, angZ}, {7, superf}}))
        return 0;
    return ApplyMirrorRule(K, false);
}

// ---- The perimeter with a side and an angle at one of its ends ------------------------------------------

bool TriangCalcCls::PerimLatoAngAdiac(double NewPerim, double NewLatoX, double NewAngY, double& RetLatoY,
                                      double& RetLatoZ, double& RetAngX, double& RetAngZ, double& RetSuperf) {
    // The perimeter grows with Z from 2x without bound (X vanishes as Z nears pi - Y). A model triangle
    // that fails ends the search with no answer.
    double angZ = 0;
    double angX = 0;
    // The model triangle of each pass, by the law of sines (SeniPerLato's steps, inline in this hot loop).
    TwoAnglesAndSideSolution Model;
    double d = 0;
    const bool searched = Bisect(NewPerim, 0, TalmeoPi - NewAngY, angZ, [&](double Angle) {
        angX = TalmeoPi - (NewAngY + Angle);
        if (!laws::TwoAnglesAndOppositeSideByLawOfSines(angX, NewAngY, NewLatoX, Model))
            return BisectionPass{true, false, 0};
        d = (NewLatoX + Model.Side2) + Model.Side3;
        return BisectionPass{false, true, d};
    });
    if (!searched)
        return false;
    RetLatoY = Model.Side2;
    // The third side closes the given perimeter rather than the model's.
    RetLatoZ = NewPerim - (NewLatoX + Model.Side2);
    RetAngX = angX;
    RetAngZ = angZ;
    RetSuperf = Model.Area;
    return RoundHalfEven(NewPerim / d, 3) == 1;
}

std::int16_t TriangCalcCls::CasePerimLatoAngAdiac(const CaseAngles& K) {
    const std::int16_t y = K.y;
    const std::int16_t z = K.z;
    // Outputs that the routine leaves unwritten keep their earlier values; the area is handed in as 0.
    double latoY = ItemAt(y).Misura;
    double latoZ = ItemAt(z).Misura;
    double angX = ItemAt(K.X).Misura;
    double angZ = ItemAt(K.Z).Misura;
    double superf = 0;
    const bool found = PerimLatoAngAdiac(ItemAt(8).Misura, ItemAt(K.x).Misura, ItemAt(K.Y).Misura, latoY,
                                         latoZ, angX, angZ, superf);
    if (!StoreCaseValues(Item, {{y, latoY}, {z, latoZ}, {K.X, angX}, {K.Z, angZ}, {7, superf}}))
        return 0;
    return found ? 1 : 0;
}

// ---- The perimeter with two angles ----------------------------------------------------------------------

bool TriangCalcCls::DueAngPerim(double NewPerim, double NewAngX, double NewAngY, double& RetAngZ,
                                double& RetLatoX, double& RetLatoY, double& RetLatoZ, double& RetSuperf) {
    RetAngZ = TalmeoPi - (NewAngX + NewAngY);
    // The triangle with the same angles and side 1 opposite X, scaled to the perimeter.
    double l2 = 0;
    double l3 = 0;
    double a3 = 0;
    double modelSuperf = 0;
    double modelPerim = 0;
    if (!SeniPerLato(NewAngX, NewAngY, 1, l2, l3, a3, modelSuperf, modelPerim))
        return false;
    const double k = NewPerim / ((1 + l2) + l3);
    RetLatoX = k * 1;
    RetLatoY = k * l2;
    RetLatoZ = k * l3;
    double angX = 0;
    double angY = 0;
    double angZ = 0;
    // Extremely flat triangles can fail the strict triangle test through rounding of the scaled sides;
    // the acceptance would refuse them anyway, so that is no triangle.
    return NeperoTreLati(RetLatoX, RetLatoY, RetLatoZ, angX, angY, angZ, RetSuperf);
}

std::int16_t TriangCalcCls::CaseDueAngPerim(const CaseAngles& K) {
    const std::int16_t x = K.x;
    const std::int16_t y = K.y;
    const std::int16_t z = K.z;
    // Outputs that the routine leaves unwritten keep their earlier values; the area starts at 0 so that
    // Heron's formula writes it.
    double angZ = ItemAt(K.Z).Misura;
    double latoX = ItemAt(x).Misura;
    double latoY = ItemAt(y).Misura;
    double latoZ = ItemAt(z).Misura;
    double superf = 0;
    const bool found = DueAngPerim(ItemAt(8).Misura, ItemAt(K.X).Misura, ItemAt(K.Y).Misura, angZ, latoX,
                                   latoY, latoZ, superf);
    if (!StoreCaseValues(Item, {{K.Z, angZ}, {x, latoX}, {y, latoY}, {z, latoZ}, {7, superf}}))
        return 0;
    return found ? 1 : 0;
}

} // namespace talmeo
