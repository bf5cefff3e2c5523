// Uses the installed libraries the way an outside program does: only <talmeo/...> headers.
#include <talmeo/geo/GeoCls.h>
#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/text/SempreCls.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <cstdio>

int main() {
    talmeo::TriangCalcCls Calc;
    std::int16_t Outcome = -1;
    const double Sides[] = {3, 4, 5};
    for (std::int16_t Id = 1; Id <= 3; ++Id) {
        talmeo::TrigItemCls Side;
        Side.Id = Id;
        Side.Misura = Sides[Id - 1];
        Outcome = Calc.CalcWithThis(Side, talmeo::AngleDeg);
    }
    const talmeo::TrigCls Trig;
    const double Gamma = Trig.Angle1ToAngle2(talmeo::AngleRad, talmeo::AngleDeg, Calc.GetItem(6).Misura);
    talmeo::SempreCls Sempre;
    // From Rome to Milan, positions in radians.
    const talmeo::PuntoCls Rome{Trig.DegRad(12.4964), Trig.DegRad(41.9028)};
    const talmeo::PuntoCls Milan{Trig.DegRad(9.19), Trig.DegRad(45.4642)};
    talmeo::PolarCls Way;
    const bool Found = talmeo::GeoCls::PlanetCooToPolar(Rome, Milan, Way);
    std::printf("outcome %d gamma %s area %s\n%s\n%d %s\n", Outcome, talmeo::NumberText(Gamma).c_str(),
                talmeo::NumberText(Calc.GetSuperf()).c_str(), Sempre.StreetNorm("VIA g. pini 12").c_str(),
                Found, talmeo::NumberText(Way.Distanza).c_str());
    return 0;
}
