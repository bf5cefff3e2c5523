// TrigCls: points and polar values in the plane (angles counter-clockwise from the X axis).
#include <talmeo/trig/TrigCls.h>

#include <cmath>

namespace talmeo {

PuntoCls TrigCls::PolarCartes(const PolarCls& NewCooPolari) const {
    PuntoCls q;
    q.X = NewCooPolari.Distanza * std::cos(NewCooPolari.Angolo);
    q.Y = NewCooPolari.Distanza * std::sin(NewCooPolari.Angolo);
    return q;
}

PuntoCls TrigCls::BasePolarToCartes(const PuntoCls& NewBasePoint, const PolarCls& NewPolar) const {
    PuntoCls q = PolarCartes(NewPolar);
    q.X = NewBasePoint.X + q.X;
    q.Y = NewBasePoint.Y + q.Y;
    return q;
}

PolarCls TrigCls::TwoPointsDistAngle(const PuntoCls& NewPunto1, const PuntoCls& NewPunto2) const {
    // The vector from the second point to the first; its opposite is the way from the first to the second.
    PuntoCls v;
    v.X = NewPunto1.X - NewPunto2.X;
    v.Y = NewPunto1.Y - NewPunto2.Y;
    return OppositeCartesPolar(v);
}

PolarCls TrigCls::CartesPolar(const PuntoCls& w) const {
    PolarCls p;
    const double r = std::sqrt(w.X * w.X + w.Y * w.Y);
    p.Distanza = r;
    p.Angolo = r != 0 ? Asn(w.Y / r) : 0;
    return p;
}

PolarCls TrigCls::OppositeCartesPolar(const PuntoCls& v) const {
    // Fold v into the first quadrant (a new point: v stays as it is), take the angle there, and unfold it
    // onto the direction of -v by the quadrant v came from.
    const PuntoCls w{std::fabs(v.X), std::fabs(v.Y)};
    PolarCls p = CartesPolar(w);
    const double a = p.Angolo;
    if (v.X < 0 && v.Y < 0)
        p.Angolo = a;
    else if (v.X < 0)
        p.Angolo = a != 0 ? FullTurn - a : 0;
    else if (v.Y < 0)
        p.Angolo = TalmeoPi - a;
    else
        p.Angolo = a + TalmeoPi;
    return p;
}

} // namespace talmeo
