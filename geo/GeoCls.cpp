// GeoCls: bearings and distances between positions on the Earth, and the distance to a line.
//
// Positions are PuntoCls values with X the longitude and Y the latitude, in radians; results are PolarCls
// values whose Angolo is a bearing (0 north, growing clockwise) and whose Distanza is in nautical miles.
// Each leg is solved as a plane right triangle by the solver's law of sines and half-angle formulas.
#include <talmeo/geo/GeoCls.h>

#include <talmeo/solver/TriangleLaws.h>
#include <talmeo/trig/TrigCls.h>

#include <cmath>
#include <cstdint>

namespace talmeo {

namespace {

constexpr double PolarRadiusKm = 6356.912;
constexpr double EquatorBulgeKm = 21.476; // equatorial radius minus polar radius
constexpr double KmPerNauticalMile = 1.852;

std::int16_t SignOf(double Value) {
    return Value > 0 ? 1 : (Value < 0 ? -1 : 0);
}

// The right triangle with hypotenuse NewHypotenuse and angle NewAng2: the leg opposite NewAng2, the other
// leg and the third angle. False (outputs untouched) when the angles cannot belong to one triangle.
bool SolveRightTriangle(double NewAng2, double NewHypotenuse, double& RetLato2, double& RetLato3,
                        double& RetAng3) {
    const auto Triangle = SolveTwoAnglesAndOppositeSideByLawOfSines(RightAngle, NewAng2, NewHypotenuse);
    if (!Triangle)
        return false;
    RetLato2 = Triangle->Side2;
    RetLato3 = Triangle->Side3;
    RetAng3 = Triangle->Angle3;
    return true;
}

} // namespace

double GeoCls::RaggioTerra(double NewParall) {
    return (PolarRadiusKm + EquatorBulgeKm * ((RightAngle - std::fabs(NewParall)) / RightAngle)) /
           KmPerNauticalMile;
}

bool GeoCls::TroppaDistanza(const double& /*DiffPlanetAngle*/) {
    return false;
}

bool GeoCls::PlanetCooToPolar(const PuntoCls& CooFirst, const PuntoCls& CooSecond, PolarCls& RetCooPolar) {
    RetCooPolar = PolarCls{};
    const double lat1 = CooFirst.Y;
    const double lon1 = CooFirst.X;
    const double lat2 = CooSecond.Y;
    const double lon2 = CooSecond.X;
    const double r = RaggioTerra(lat2);

    double dLon = lon2 - lon1;
    if (std::fabs(dLon) > TalmeoPi)
        dLon = dLon - SignOf(dLon) * FullTurn; // the shorter way round the globe
    if (TroppaDistanza(dLon))
        return false;
    const double dLat = lat2 - lat1;
    if (TroppaDistanza(dLat))
        return false;

    if (dLon == 0) {
        if (dLat == 0)
            return true; // angle 0, distance 0
        RetCooPolar.Distanza = std::fabs(dLat) * r;
        RetCooPolar.Angolo = dLat > 0 ? 0 : TalmeoPi;
        return true;
    }
    if (dLat == 0) {
        RetCooPolar.Angolo = dLon > 0 ? RightAngle : ThreeQuarterTurn;
        RetCooPolar.Distanza = r * std::cos(lat2) * std::fabs(dLon);
        return true;
    }

    // The radius of the parallel: hypotenuse r, angle at the Earth's centre a quarter turn minus |lat2|.
    double parallelRadius = 0;
    double unusedSide = 0;
    double unusedAngle = 0;
    if (!SolveRightTriangle(RightAngle - std::fabs(lat2), r, parallelRadius, unusedSide, unusedAngle))
        return false;
    const double eastLeg = parallelRadius * std::fabs(dLon);
    const double northLeg = std::fabs(dLat) * r;

    const auto Course = SolveTwoSidesAndAngleByHalfAngles(eastLeg, northLeg, RightAngle);
    if (!Course)
        return false;
    const double angEast = Course->Angle1;
    RetCooPolar.Distanza = Course->Side3;
    // The bearing by quadrant: angEast is the angle between north (or south) and the course.
    switch (SignOf(dLon) * 10 + SignOf(dLat)) {
    case 11:
        RetCooPolar.Angolo = angEast;
        break;
    case 9:
        RetCooPolar.Angolo = TalmeoPi - angEast;
        break;
    case -9:
        RetCooPolar.Angolo = FullTurn - angEast;
        break;
    default: // -11
        RetCooPolar.Angolo = TalmeoPi + angEast;
        break;
    }
    return true;
}

void GeoCls::DistPointToLine(const PuntoCls& CooPoint, const PuntoCls& CooLinePoint, double LineNordAngle,
                             PolarCls& RetCooToDistPolar, double& RetScostToPistaCoo, double& RetRaccordo45) {
    const TrigCls Trig;
    const auto PositiveAngle = [&Trig](double Angle) { return Trig.PositiveAngle(Angle); };
    PolarCls toLine;
    PlanetCooToPolar(CooPoint, CooLinePoint, toLine); // on failure it holds angle 0, distance 0
    const double theta = toLine.Angolo;
    const double d = toLine.Distanza;

    // At the line's position, the angle from the direction towards the point to the line's direction.
    const double psi = PositiveAngle(PositiveAngle(RightAngle - PositiveAngle(theta - RightAngle)) +
                                     PositiveAngle(LineNordAngle));

    double h = 0;
    double gamma = 0;
    double beta = 0;
    double& s = RetScostToPistaCoo;
    // The right triangle with hypotenuse d and angle omega at the line's position: h is the leg opposite
    // omega (the perpendicular), s the leg along the line, gamma the angle at the point. The law of sines
    // is taken without its area check: that fails only for a point at the line's position, where the
    // legs are 0 and gamma still counts.
    const auto solve = [&](double omega) {
        if (!AnglesFitOneTriangle(RightAngle, omega))
            return;
        const LawOfSinesParts Legs = LawOfSinesUnchecked(RightAngle, omega, d);
        h = Legs.Side2;
        s = Legs.Side3;
        gamma = Legs.Angle3;
    };

    if (psi == 0) {
        h = 0;
        s = d;
        beta = PositiveAngle(theta + RightAngle);
    } else if (psi == TalmeoPi) {
        h = 0;
        s = -d;
        beta = PositiveAngle(theta + RightAngle);
    } else if (psi == RightAngle || psi == ThreeQuarterTurn) {
        // The foot of the perpendicular is the line's position itself: the triangle is flat, so take the
        // limit of the general case (the whole distance is the perpendicular, nothing lies along the line).
        h = d;
        s = 0;
        beta = theta;
    } else if (psi <= RightAngle) {
        solve(psi);
        beta = theta - gamma;
    } else if (psi <= TalmeoPi) {
        solve(TalmeoPi - psi);
        beta = PositiveAngle(theta + gamma);
        s = -s;
    } else if (psi <= TalmeoPi + RightAngle) {
        solve(psi - TalmeoPi);
        s = -s;
        beta = PositiveAngle(theta - gamma);
    } else {
        solve(FullTurn - psi);
        beta = theta + gamma;
    }

    // The 45-degree joining course: the hypotenuse of the right isosceles triangle on h (also when h is 0
    // and there is no triangle).
    RetRaccordo45 = ThirdSideByLawOfCosines(h, h, RightAngle);

    RetCooToDistPolar.Distanza = h;
    RetCooToDistPolar.Angolo = PositiveAngle(beta);
}

} // namespace talmeo
