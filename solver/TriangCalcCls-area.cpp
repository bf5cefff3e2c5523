// Cases with the area (and not the perimeter): two sides, a side with an angle at one of its ends, a side
// with its opposite angle (bisection), two angles. Also the half-angle solution of two sides and the
// included angle (law of tangents) with Heron's area, which the perimeter cases share.
#include "TriangleLawsSteps.h"

#include <talmeo/solver/Bisection.h>
#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <algorithm>
#include <cmath>

namespace talmeo {

namespace {

// The value as its number text reads back: rounded to 15 significant digits. Two values are equal at 15
// digits exactly when these are equal (distinct 15-digit decimals are distinct doubles).
double RoundedTo15Digits(double Value) {
    return NumberTextValue(NumberText(Value));
}

} // namespace

bool TriangCalcCls::StoreCaseValues(std::array<TrigItemCls, 9>& Set,
                                    std::initializer_list<CaseValue> Values) {
    for (const CaseValue& value : Values) {
        if (std::isnan(value.Misura))
            return false;
    }
    for (const CaseValue& value : Values)
        Set[static_cast<std::size_t>(value.Id)].Misura = value.Misura;
    return true;
}

// ---- Half-angle formulas and Heron's area (the specified routines over TriangleLaws.h) ---------------

double TriangCalcCls::SuperfTreLati(double NewLato1, double NewLato2, double NewLato3) {
    return HeronArea(NewLato1, NewLato2, NewLato3);
}

bool TriangCalcCls::NeperoTreLati(double NewLato1, double NewLato2, double NewLato3, double& RetAng1,
                                  double& RetAng2, double& RetAng3, double& RetSuperf) {
    // An area handed in as -1 is not wanted; outputs that the formulas leave unwritten keep their values.
    HalfAngleSolution Out{RetAng1, RetAng2, RetAng3, RetSuperf};
    const bool Found = laws::ThreeSidesByHalfAngles(NewLato1, NewLato2, NewLato3, RetSuperf != -1, Out);
    RetAng1 = Out.Angle1;
    RetAng2 = Out.Angle2;
    RetAng3 = Out.Angle3;
    RetSuperf = Out.Area;
    return Found;
}

bool TriangCalcCls::Nepero(double NewLato1, double NewLato2, double NewAng3, double& RetAng1, double& RetAng2,
                           double& RetLato3, double& RetSuperf) {
    TwoSidesAndAngleHalfAngleSolution Out{RetAng1, RetAng2, RetLato3, RetSuperf};
    const bool Found = laws::TwoSidesAndAngleByHalfAngles(NewLato1, NewLato2, NewAng3, RetSuperf != -1, Out);
    RetAng1 = Out.Angle1;
    RetAng2 = Out.Angle2;
    RetLato3 = Out.Side3;
    RetSuperf = Out.Area;
    return Found;
}

bool TriangCalcCls::NeperoNoSuperf(double NewLato1, double NewLato2, double NewAng3, double& RetLato3,
                                   double& RetAng1, double& RetAng2) {
    double noSuperf = -1;
    return Nepero(NewLato1, NewLato2, NewAng3, RetAng1, RetAng2, RetLato3, noSuperf);
}

// ---- The area with two sides ----------------------------------------------------------------------------

std::int16_t TriangCalcCls::Superf2Lati(const CaseAngles& K, double NewSuperf, double NewLatoX,
                                        double NewLatoY) {
    const std::int16_t x = K.x;
    const std::int16_t y = K.y;
    const std::int16_t z = K.z;

    // The largest area for these sides is that of the right triangle on them.
    double angX0 = 0;
    double angY0 = 0;
    double latoZ0 = 0;
    double superfMax = 0;
    if (!Nepero(NewLatoX, NewLatoY, RightAngle, angX0, angY0, latoZ0, superfMax))
        return 0;
    // Rounding keeps the order, and values that cannot share a number text round to different ones: only
    // close values need rounding to be compared.
    double superf15 = NewSuperf;
    double superfMax15 = superfMax;
    if (MayShareNumberText(NewSuperf, superfMax)) {
        superf15 = RoundedTo15Digits(NewSuperf);
        superfMax15 = RoundedTo15Digits(superfMax);
    }
    if (superf15 > superfMax15)
        return 0;
    if (superf15 == superfMax15) {
        if (!StoreCaseValues(Item, {{z, latoZ0},
                                    {K.X, angX0},
                                    {K.Y, angY0},
                                    {K.Z, RightAngle},
                                    {8, (NewLatoX + NewLatoY) + latoZ0}}))
            return 0;
        return 1;
    }

    // The height onto x fixes the sine of Z; phi, the angle at the foot's far vertex, is its complement.
    const double h = 2 * NewSuperf / NewLatoX;
    double acuteZ = 0;
    double phi = 0;
    double unused[8] = {};
    if (SeniPerAngolo(NewLatoY, h, RightAngle, acuteZ, phi, unused[0], unused[1], unused[2], unused[3],
                      unused[4], unused[5], unused[6], unused[7]) != -1)
        return 0;

    double latoZ = 0;
    double angX = 0;
    double angY = 0;
    const double angZ = RightAngle - phi;
    const bool acuteFound =
        NeperoNoSuperf(NewLatoX, NewLatoY, angZ, latoZ, angX, angY) &&
        StoreCaseValues(
            Item, {{z, latoZ}, {K.X, angX}, {K.Y, angY}, {K.Z, angZ}, {8, (NewLatoX + NewLatoY) + latoZ}});

    double latoZB = 0;
    double angXB = 0;
    double angYB = 0;
    const double angZB = RightAngle + phi;
    if (!NeperoNoSuperf(NewLatoX, NewLatoY, angZB, latoZB, angXB, angYB) ||
        !StoreCaseValues(ItemB, {{7, NewSuperf},
                                 {x, NewLatoX},
                                 {y, NewLatoY},
                                 {z, latoZB},
                                 {K.X, angXB},
                                 {K.Y, angYB},
                                 {K.Z, angZB},
                                 {8, (NewLatoX + NewLatoY) + latoZB}}))
        return acuteFound ? 1 : 0;
    // Only the obtuse triangle exists: the first set would otherwise hold the new sides beside the
    // angles and third side of an earlier calculation, so give it a side that the acceptance refuses.
    if (!acuteFound)
        ItemAt(z).Misura = 0;
    return 2;
}

std::int16_t TriangCalcCls::CaseSuperf2Lati(const CaseAngles& K) {
    return Superf2Lati(K, ItemAt(7).Misura, ItemAt(K.x).Misura, ItemAt(K.y).Misura);
}

// ---- The area with a side and an angle at one of its ends ---------------------------------------------

bool TriangCalcCls::SuperfLatoAngAdiac(double NewSuperf, double NewLatoY, double NewAngZ, double& RetLatoX,
                                       double& RetLatoZ, double& RetAngX, double& RetAngY, double& RetPerim) {
    RetLatoX = ((2 * NewSuperf) / std::sin(NewAngZ)) / NewLatoY;
    double noSuperf = -1;
    if (!Nepero(RetLatoX, NewLatoY, NewAngZ, RetAngX, RetAngY, RetLatoZ, noSuperf))
        return false;
    RetPerim = (NewLatoY + RetLatoX) + RetLatoZ;
    return true;
}

std::int16_t TriangCalcCls::CaseSuperfLatoAngAdiac(const CaseAngles& K) {
    const std::int16_t x = K.x;
    const std::int16_t z = K.z;
    // Outputs that the routine leaves unwritten keep their earlier values.
    double latoX = ItemAt(x).Misura;
    double latoZ = ItemAt(z).Misura;
    double angX = ItemAt(K.X).Misura;
    double angY = ItemAt(K.Y).Misura;
    double perim = ItemAt(8).Misura;
    const bool found = SuperfLatoAngAdiac(ItemAt(7).Misura, ItemAt(K.y).Misura, ItemAt(K.Z).Misura, latoX,
                                          latoZ, angX, angY, perim);
    if (!StoreCaseValues(Item, {{x, latoX}, {z, latoZ}, {K.X, angX}, {K.Y, angY}, {8, perim}}))
        return 0;
    return found ? 1 : 0;
}

// ---- The area with a side and its opposite angle ------------------------------------------------------

bool TriangCalcCls::SuperfLatoAngOpp(double NewSuperf, double NewLatoX, double NewAngX, double& RetLatoY,
                                     double& RetLatoZ, double& RetAngY, double& RetAngZ) {
    // For a fixed side and opposite angle the area grows with Y up to the isosceles triangle. A model
    // that fails leaves the bounds (the model area underflows: the midpoint then stops moving).
    double angY = 0;
    // The model triangle of each pass, by the law of sines (SeniPerLato's steps, inline in this hot
    // loop); a model that fails keeps what it wrote or the last pass's values.
    TwoAnglesAndSideSolution Model;
    Bisect(NewSuperf, 0, (TalmeoPi - NewAngX) / 2, angY, [&](double Angle) {
        const bool Found = laws::TwoAnglesAndOppositeSideByLawOfSines(NewAngX, Angle, NewLatoX, Model);
        return BisectionPass{false, Found, Model.Area};
    });
    RetLatoY = Model.Side2;
    RetLatoZ = Model.Side3;
    RetAngY = angY;
    RetAngZ = Model.Angle3;
    return RoundHalfEven(NewSuperf / Model.Area, 3) == 1;
}

std::int16_t TriangCalcCls::CaseSuperfLatoAngOpp(const CaseAngles& K) {
    const std::int16_t x = K.x;
    const double latoX = ItemAt(x).Misura;
    double latoY = 0;
    double latoZ = 0;
    double angY = 0;
    double angZ = 0;
    if (!SuperfLatoAngOpp(ItemAt(7).Misura, latoX, ItemAt(K.X).Misura, latoY, latoZ, angY, angZ))
        return 0;
    if (!StoreCaseValues(
            Item, {{K.y, latoY}, {K.z, latoZ}, {K.Y, angY}, {K.Z, angZ}, {8, (latoX + latoY) + latoZ}}))
        return 0;
    return ApplyMirrorRule(K, true);
}

// ---- The area with two angles -------------------------------------------------------------------------

bool TriangCalcCls::DueAngSuperf(double NewSuperf, double NewAngX, double NewAngY, double& RetAngZ,
                                 double& RetLatoX, double& RetLatoY, double& RetLatoZ, double& RetPerim) {
    RetAngZ = TalmeoPi - (NewAngX + NewAngY);
    // The triangle with the same angles and side 1 opposite X, scaled to the area.
    double l2 = 0;
    double l3 = 0;
    double a3 = 0;
    double modelSuperf = 0;
    double modelPerim = 0;
    if (!SeniPerLato(NewAngX, NewAngY, 1, l2, l3, a3, modelSuperf, modelPerim))
        return false;
    const double k = std::sqrt(NewSuperf / modelSuperf);
    RetLatoX = k;
    RetLatoY = k * l2;
    RetLatoZ = k * l3;
    RetPerim = (RetLatoX + RetLatoY) + k * l3;
    return true;
}

std::int16_t TriangCalcCls::CaseDueAngSuperf(const CaseAngles& K) {
    const std::int16_t x = K.x;
    const std::int16_t y = K.y;
    const std::int16_t z = K.z;
    // Outputs that the routine leaves unwritten keep their earlier values.
    double angZ = ItemAt(K.Z).Misura;
    double latoX = ItemAt(x).Misura;
    double latoY = ItemAt(y).Misura;
    double latoZ = ItemAt(z).Misura;
    double perim = ItemAt(8).Misura;
    const bool found = DueAngSuperf(ItemAt(7).Misura, ItemAt(K.X).Misura, ItemAt(K.Y).Misura, angZ, latoX,
                                    latoY, latoZ, perim);
    if (!StoreCaseValues(Item, {{K.Z, angZ}, {x, latoX}, {y, latoY}, {z, latoZ}, {8, perim}}))
        return 0;
    return found ? 1 : 0;
}

} // namespace talmeo
