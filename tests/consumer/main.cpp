// Uses the installed libraries the way an outside program does: only <talmeo/...> headers.
#include <talmeo/geo/GeoCls.h>
#include <talmeo/solver/ElementId.h>
#include <talmeo/solver/Outcome.h>
#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/solver/TriangleProblem.h>
#include <talmeo/text/SempreCls.h>
#include <talmeo/trig/AngleUnit.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <cstdio>

int main() {
    // The problem model: elements given by their typed texts, results as the calculator shows them.
    talmeo::TriangleProblem Problem(talmeo::AngleUnit::Deg);
    Problem.Give(talmeo::ElementId::a, "3");
    Problem.Give(talmeo::ElementId::b, "4");
    Problem.Give(talmeo::ElementId::c, "5");
    // The solver itself: elements as records, angles in radians.
    talmeo::TriangCalcCls Calc;
    std::int16_t Code = -1;
    for (talmeo::ElementId Id : {talmeo::ElementId::a, talmeo::ElementId::b, talmeo::ElementId::c}) {
        talmeo::TrigItemCls Side;
        Side.Id = Id;
        Side.Misura = 2.0 + talmeo::ElementCode(Id);
        Code = talmeo::OutcomeCode(Calc.CalcWithThis(Side, talmeo::AngleUnit::Deg));
    }
    const talmeo::TrigCls Trig;
    const double Gamma = Trig.Angle1ToAngle2(talmeo::AngleUnit::Rad, talmeo::AngleUnit::Deg,
                                             Calc.GetItem(talmeo::ElementId::Gamma).Misura);
    talmeo::SempreCls Sempre;
    // From Rome to Milan, positions in radians.
    const talmeo::PuntoCls Rome{Trig.DegRad(12.4964), Trig.DegRad(41.9028)};
    const talmeo::PuntoCls Milan{Trig.DegRad(9.19), Trig.DegRad(45.4642)};
    talmeo::PolarCls Way;
    const bool Found = talmeo::GeoCls::PlanetCooToPolar(Rome, Milan, Way);
    std::printf("outcome %d gamma %s area %s\n%s\n%d %s\n%d %s\n", talmeo::OutcomeCode(Problem.LastOutcome()),
                Problem.ShownText(talmeo::ElementId::Gamma).c_str(),
                Problem.ShownText(talmeo::ElementId::Area).c_str(),
                Sempre.StreetNorm("VIA g. pini 12").c_str(), Found, talmeo::NumberText(Way.Distanza).c_str(),
                Code, talmeo::NumberText(Gamma).c_str());
    return 0;
}
