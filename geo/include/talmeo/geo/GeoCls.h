#pragma once
// GeoCls: bearings and distances between positions on the Earth, and the distance from a position to a
// line.
//
// How data flows through it: positions come in as PuntoCls values with X the longitude and Y the latitude,
// in radians (TrigCls::TextToLongitu / TextToLatitu read them from text); each leg is solved as a plane
// right triangle by the solver's law of sines and half-angle formulas (the free functions of
// <talmeo/solver/TriangleLaws.h>); results go out as PolarCls values whose Angolo is a bearing (0 north,
// growing clockwise, in [0, 2pi)) and whose Distanza is in nautical miles.
//
// The operations keep no state: they are static, and no object is needed.

#include <talmeo/geo/Export.h>
#include <talmeo/trig/PolarCls.h>
#include <talmeo/trig/PuntoCls.h>

namespace talmeo {

class TALMEO_GEO_EXPORT GeoCls {
public:
    // The Earth's radius at latitude NewParall, in nautical miles (linear from pole to equator).
    static double RaggioTerra(double NewParall);
    // Whether a difference of coordinates is too large to work on: never.
    static bool TroppaDistanza(const double& DiffPlanetAngle);
    // Bearing and distance from CooFirst to CooSecond, the shorter way round. RetCooPolar is reset first,
    // so on failure (false: CooSecond on the equator or at a pole, off CooFirst's meridian and parallel)
    // it holds angle 0 and distance 0.
    static bool PlanetCooToPolar(const PuntoCls& CooFirst, const PuntoCls& CooSecond, PolarCls& RetCooPolar);
    // Distance from CooPoint to the line through CooLinePoint with bearing LineNordAngle: written into
    // RetCooToDistPolar (Distanza the distance, Angolo the bearing of the perpendicular towards the line);
    // RetScostToPistaCoo the offset of the perpendicular's foot along the line from CooLinePoint (positive
    // in the line's direction); RetRaccordo45 the length of the 45-degree joining course.
    static void DistPointToLine(const PuntoCls& CooPoint, const PuntoCls& CooLinePoint, double LineNordAngle,
                                PolarCls& RetCooToDistPolar, double& RetScostToPistaCoo,
                                double& RetRaccordo45);
};

} // namespace talmeo
