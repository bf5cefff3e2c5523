#pragma once
// TrigCls: the library of angle and plane-geometry operations. (The geographic operations, which use the
// solver, are GeoCls in geo/.)
//
// How data flows through it: a typed text becomes a number (TextToDouble) or an angle in the window's
// unit (TextToAngle, which also converts it to radians through the unit conversions below); the solver
// works in radians only and uses Asn for its arcsines; results go back to the window's unit through
// Angle1ToAngle2(AngleUnit::Rad, unit, value) and become text through NumberText. The d.mmss conversions work
// on the number text itself, so that what the user reads is what was converted.
//
// Every formula uses the program's own pi (TalmeoPi), never a library constant.

#include <talmeo/trig/AngleUnit.h>
#include <talmeo/trig/Export.h>
#include <talmeo/trig/PolarCls.h>
#include <talmeo/trig/PuntoCls.h>

#include <cstdint>
#include <string_view>

namespace talmeo {

// The program's pi: the double nearest to 3.14159265358979 (seven units in the last place below pi).
inline constexpr double TalmeoPi = 3.14159265358979;
inline constexpr double RightAngle = 1.570796326794895;       // exactly TalmeoPi / 2
inline constexpr double FullTurn = 6.28318530717958;          // exactly 2 * TalmeoPi
inline constexpr double ThreeQuarterTurn = 4.712388980384685; // exactly 3 * RightAngle

class TALMEO_TRIG_EXPORT TrigCls {
public:
    // ---- Angle units and conversions ---------------------------------------------------------
    // Half turn in units 3, 0, 1, 2.
    // @{
    double Pi() const { return TalmeoPi; }
    double DegPi() const { return 180; }
    double DmsPi() const { return 180; }
    double GradPi() const { return 200; }
    // @}

    // Conversions, named "from unit" + "to unit"; each evaluated in a fixed order (last bit matters).
    // @{
    double DegRad(double NewValue) const;
    double RadDeg(double NewValue) const;
    double GradRad(double NewValue) const;
    double RadGrad(double NewValue) const;
    double GradDeg(double NewValue) const;
    double DegGrad(double NewValue) const;
    double DmsDeg(double NewValue) const;
    double DegDms(double NewValue) const;
    double DmsRad(double NewValue) const;
    double DmsGrad(double NewValue) const;
    double GradDms(double NewValue) const;
    double RadDms(double NewValue) const;
    // @}

    // NewAngle1 converted from unit AngleType1 to AngleType2; 0 when either is not a unit (a code outside
    // 0..3).
    double Angle1ToAngle2(AngleUnit AngleType1, AngleUnit AngleType2, double NewAngle1) const;

    // Next angle (radians) of a walk around the circle in steps of one degree: 0, 1, ..., 359, 0, ...
    double AngleInPigreco();

    // Angle brought into [0, 2*pi). Stops the program when |a| / 2pi does not fit 16 bits.
    double PositiveAngle(double NewMaybeNegatAngle) const;

    // Remainder of Dividendo / Divisore, rounded to 8 decimal places (half to even). Divisore != 0.
    double ModDbl(double Dividendo, double Divisore) const;

    // Arcsine in radians; a value whose number text is "1" in magnitude gives +-pi/2.
    double Asn(double NewSin) const;
    // Arccosine in radians.
    double Acn(double NewValue) const;

    // Range tests.
    // @{
    bool IsDegValue(double NewValue) const;
    bool IsGradValue(double NewValue) const;
    bool IsSinValue(double NewValue) const;
    bool IsCosValue(double NewValue) const;
    bool IsDmsValue(double NewValue) const;
    // @}
    // The minutes and seconds of the d.mmss value NewValue, as IsDmsValue reads them from its number text
    // (10,3075 gives 30 and 75), so that a refused value can say which part is out of range.
    void DmsMinutesSeconds(double NewValue, double& RetMinutes, double& RetSeconds) const;
    // True when 0 <= |v| < 2pi; a value of exactly +-2pi is set to 0 and passes.
    bool IsRadianValue(double& NewValue) const;

    // RetValue gets NewValue without digits below 1E-14 (see the number text); false for "E+" texts.
    bool NumNoMicro(double NewValue, double& RetValue) const;

    // ---- Numbers and angles from text ------------------------------------------------------
    // True when Text is a number ("12,5", "12.5", "-1,5E-3"); TextValue then holds it, else untouched.
    bool TextToDouble(std::string_view Text, double& TextValue) const;
    // True when Text is an angle valid in unit AngleType and below a half turn. TextValue gets the
    // number whenever the text is one; RetRadValue the angle in radians once the range test passes.
    bool TextToAngle(std::string_view Text, AngleUnit AngleType, double& TextValue,
                     double& RetRadValue) const;
    // As TextToAngle, for a latitude (at most a quarter turn) / a longitude (at most a half turn).
    // @{
    bool TextToLatitu(std::string_view Text, AngleUnit AngleType, double& TextValue,
                      double& RetRadValue) const;
    bool TextToLongitu(std::string_view Text, AngleUnit AngleType, double& TextValue,
                       double& RetRadValue) const;
    // @}

    // ---- Points and polar values -------------------------------------------------------------
    // Angles here are counted counter-clockwise from the X axis, in radians. Every result is a new value:
    // the arguments are never changed.
    // The end point of NewCooPolari laid from the origin.
    PuntoCls PolarCartes(const PolarCls& NewCooPolari) const;
    // The end point of NewPolar laid from NewBasePoint.
    PuntoCls BasePolarToCartes(const PuntoCls& NewBasePoint, const PolarCls& NewPolar) const;
    // Distance and direction (in [0, 2pi)) from NewPunto1 to NewPunto2; equal points give angle pi.
    PolarCls TwoPointsDistAngle(const PuntoCls& NewPunto1, const PuntoCls& NewPunto2) const;
    // ---- end of Points and polar values ------------------------------------------------------

private:
    // ---- Points and polar values (private) ---------------------------------------------------
    // Distance of w from the origin and the angle whose sine is Y / distance (0 at the origin).
    PolarCls CartesPolar(const PuntoCls& w) const;
    // Distance and direction, in [0, 2pi), of -v.
    PolarCls OppositeCartesPolar(const PuntoCls& v) const;
    // ---- end of Points and polar values (private) --------------------------------------------

    std::int32_t DegreeCounter = 0; // AngleInPigreco's walk
};

} // namespace talmeo
