#pragma once
// PolarCls: a displacement by its direction and length.
//
// How data flows through it: TrigCls::TwoPointsDistAngle gives the displacement from one point to another,
// TrigCls::BasePolarToCartes lays a displacement from a point. In the plane Angolo is counted
// counter-clockwise from the X axis; the planetary operations (GeoCls, geo/) use it for a bearing (clockwise
// from north) and a distance in nautical miles.
//
// The values are plain members: a copy or a clone never shares them with the original.

#include <talmeo/trig/Export.h>

namespace talmeo {

class TALMEO_TRIG_EXPORT PolarCls {
public:
    double Angolo = 0;   // radians
    double Distanza = 0; // in the units of the coordinates

    // A new displacement with the same angle and distance.
    PolarCls GetClone() const { return *this; }
    // Takes the angle and distance of NewPoint; NewPoint is not changed.
    void SetClone(const PolarCls& NewPoint) { *this = NewPoint; }
};

} // namespace talmeo
