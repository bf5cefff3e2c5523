#pragma once
// PuntoCls: a point of the plane by its cartesian coordinates.
//
// How data flows through it: the drawing lays the triangle's vertices as points (TrigCls::BasePolarToCartes
// turns a base point and a displacement into a point, TrigCls::TwoPointsDistAngle two points into a
// displacement); the planetary operations (GeoCls, geo/) use it for positions, X the longitude and Y the
// latitude.
//
// The coordinates are plain values inside the point: a copy or a clone never shares them with the
// original, so changing a result never changes the point it came from.

#include <talmeo/trig/Export.h>

namespace talmeo {

class TALMEO_TRIG_EXPORT PuntoCls {
public:
    double X = 0; // grows to the right
    double Y = 0; // grows upwards

    // A new point with the same coordinates.
    PuntoCls GetClone() const { return *this; }
    // Takes the coordinates of NewPoint; NewPoint is not changed.
    void SetClone(const PuntoCls& NewPoint) { *this = NewPoint; }
};

} // namespace talmeo
