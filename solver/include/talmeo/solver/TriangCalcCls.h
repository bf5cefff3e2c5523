#pragma once
// TriangCalcCls: the triangle solver.
//
// How data flows through it: the document window (or talmeo-cli) hands one element at a time to
// CalcWithThis. The element joins the queue of the three most recent given elements (TrigCoda). Once three
// different elements are queued, CalcFromCoda copies their values into the first result set (Item), builds
// the case key (bit Id-1 set for each given element), and calls the handler of that key from the dispatch
// table. The handler calls the case's solving routine and stores its outputs into Item (and ItemB for a
// second triangle). The acceptance check then turns the case result into the outcome code (0 none, 1 first
// set, 2 second set only, 3 both) and records area and perimeter of the accepted sets. Result sets are
// never cleared: each calculation overwrites what its case computes.

#include <talmeo/solver/ElementId.h>
#include <talmeo/solver/Export.h>
#include <talmeo/solver/Outcome.h>
#include <talmeo/solver/SolveRoute.h>
#include <talmeo/solver/TrigCoda.h>
#include <talmeo/solver/TrigItemCls.h>
#include <talmeo/trig/AngleUnit.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace talmeo {

// The three angle ids of a case, in the order the dispatch table gives them, and the sides x, y, z
// opposite them (x = X - 3, ...), worked out once when the table is built.
struct CaseAngles {
    // No case: every id 0.
    constexpr CaseAngles() = default;
    // The case of angles X, Y, Z; the sides follow from them.
    constexpr CaseAngles(ElementId AngleX, ElementId AngleY, ElementId AngleZ)
        : X(ElementCode(AngleX)), Y(ElementCode(AngleY)), Z(ElementCode(AngleZ)),
          x(ElementCode(OppositeSide(AngleX))), y(ElementCode(OppositeSide(AngleY))),
          z(ElementCode(OppositeSide(AngleZ))) {}
    // The ids stay numbers: the case routines index the result sets with them.
    // The angles (ids 4..6).
    // @{
    std::int16_t X = 0, Y = 0, Z = 0;
    // @}
    // The sides opposite them (ids 1..3).
    // @{
    std::int16_t x = 0, y = 0, z = 0;
    // @}
};

// The case key: bit Id - 1 set for each given element.
// @{
constexpr std::int16_t CaseKeyBit(ElementId Id) {
    return static_cast<std::int16_t>(1 << (ElementCode(Id) - 1));
}
constexpr std::int16_t CaseKey(ElementId First, ElementId Second, ElementId Third) {
    return static_cast<std::int16_t>(CaseKeyBit(First) | CaseKeyBit(Second) | CaseKeyBit(Third));
}
// @}

class TALMEO_SOLVER_EXPORT TriangCalcCls {
public:
    TriangCalcCls();

    // ---- Front -------------------------------------------------------------------------------
    // Gives one element (angles in radians) worked in unit NewAngTyp (a unit outside 0..3 stops the
    // program). Returns the outcome: InsufficientData until three different elements are given, then
    // None (no triangle, or a value that is not positive), FirstSet, SecondSetOnly or BothSets.
    Outcome CalcWithThis(const TrigItemCls& NewItem, AngleUnit NewAngTyp);

    // Element NumOfItem (a .. Perimeter; any other id stops the program) of the first / second result set.
    // @{
    TrigItemCls& GetItem(ElementId NumOfItem);
    const TrigItemCls& GetItem(ElementId NumOfItem) const;
    TrigItemCls& GetItemB(ElementId NumOfItem);
    const TrigItemCls& GetItemB(ElementId NumOfItem) const;
    // @}
    // Area and perimeter of the first / second result set, recorded when the set is accepted.
    // @{
    double GetSuperf() const { return Superf; }
    double GetPerim() const { return Perim; }
    double GetSuperfB() const { return SuperfB; }
    double GetPerimB() const { return PerimB; }
    // @}
    // The record in queue slot NumOfItem (1..3).
    // @{
    TrigItemCls& GetCodaItem(std::int16_t NumOfItem);
    const TrigItemCls& GetCodaItem(std::int16_t NumOfItem) const;
    // @}
    // The calculation flag: always false (no operation sets it).
    bool GetCalcFlag() const { return CalcFlag; }
    // Which route computed the first / second result set in the calculation that last wrote it: the
    // classical routines of its case, or the accurate computation that replaced some of their values.
    // @{
    RouteNote GetRoute() const { return RouteFirst; }
    RouteNote GetRouteB() const { return RouteSecond; }
    // @}

    // ---- Public solving routines (law of cosines, law of sines) ---------------------------------
    // The specified interface of these laws, kept for the callers that name it: thin wrappers over the
    // free functions of <talmeo/solver/TriangleLaws.h>, which new code uses. Outputs go through the Ret...
    // references; a routine that fails may leave some of them written (see each routine), and callers
    // store them only on success.

    // Three sides in; the angles opposite them, area and perimeter out. True when they form a triangle.
    static bool TalmeoTreLati(double NewLato1, double NewLato2, double NewLato3, double& RetAng1,
                              double& RetAng2, double& RetAng3, double& RetSuperf, double& RetPerim);
    // Two sides and the included angle in; the angles opposite the sides, the third side, area and
    // perimeter out. True when they form a triangle.
    static bool Talmeo2Lat1AngComp(double NewLat1, double NewLat2, double NewAng3, double& RetAng1,
                                   double& RetAng2, double& RetLat3, double& RetSuperf, double& RetPerim);
    // Two angles and the side opposite the first in; the other two sides, third angle, area and perimeter
    // out. True on success; nothing is written when the angles cannot belong to one triangle.
    static bool SeniPerLato(double NewAng1, double NewAng2, double NewLato1, double& RetLato2,
                            double& RetLato3, double& RetAng3, double& RetSuperf, double& RetPerim);
    // Two angles and the side between them in; the sides opposite them, the third angle, area and
    // perimeter out. True on success.
    static bool DueAngLatoComp(double NewAng1, double NewAng2, double NewLato3, double& RetLato1,
                               double& RetLato2, double& RetAng3, double& RetSuperf, double& RetPerim);
    // Two sides and the angle opposite the first in (the ambiguous case). Returns 0 (no triangle), -1 or 1
    // (one triangle, in the first outputs) or 2 (two triangles: the obtuse one in the ...B outputs).
    static std::int16_t SeniPerAngolo(double NewLato1, double NewLato2, double NewAng1, double& RetAng2,
                                      double& RetAng3, double& RetLato3, double& RetSuperf, double& RetPerim,
                                      double& RetAng2B, double& RetAng3B, double& RetLato3B,
                                      double& RetSuperfB, double& RetPerimB);

    // ---- Angle utilities (the solver's own copies) ---------------------------------------------
    // Same results as their TrigCls namesakes, except Asn (below).
    // @{
    static double DmsGrad(double NewValue);
    static double DmsRad(double NewValue);
    static double GradDms(double NewValue);
    static double GradRad(double NewValue);
    static double RadDms(double NewValue);
    static double RadGrad(double NewValue);
    // @}
    // Arcsine: +-pi/2 only when |NewSin| is exactly 1; the arctangent formula for every other value
    // (clamped to +-pi/2 where rounding leaves |NewSin| a hair above 1).
    static double Asn(double NewSin);
    // Arccosine: 0 for 1, pi for -1, else the arctangent formula (clamped at the domain edges).
    static double Acn(double NewValue);
    // True when 0 <= |v| < 2pi; a value of exactly +-2pi is set to 0 and passes.
    static bool IsRadianValue(double& NewValue);
    // Range tests with the results of their TrigCls namesakes.
    // @{
    static bool IsCosValue(double NewValue);
    static bool IsSinValue(double NewValue);
    static bool IsDmsValue(double NewValue);
    static bool IsDegValue(double NewValue);
    static bool IsGradValue(double NewValue);
    // @}

    // ---- Derivation texts ----------------------------------------------------------------------
    // Worked solutions in Italian, appended to *StudyStr line by line, each line ended by CR LF. A null
    // StudyStr, or one holding "*", asks for no text. A null output is not wanted (as an output left at
    // -1); RetSuperf of StudySeniPerLato is written only when it points to a value other than -1.

    // Two angles and the side opposite the first, by the law of sines: the other sides, the third angle
    // and the area. False, with no text, when the angles add up to pi or more or the area is not positive.
    bool StudySeniPerLato(double NewAng1, double NewAng2, double NewLato1, double* RetLato2 = nullptr,
                          double* RetLato3 = nullptr, double* RetAng3 = nullptr, double* RetSuperf = nullptr,
                          std::string* StudyStr = nullptr);
    // Two sides and the angle between them, by the law of cosines: the angles opposite the sides, the
    // third side and the area (always written). Angles are written in radians; NewAngTyp is not used.
    // False, with no text, unless NewAng3 < pi, both sides are positive and the area is positive.
    bool StudyTalmeo2Lat1AngComp(AngleUnit NewAngTyp, double NewLat1, double NewLat2, double NewAng3,
                                 double* RetAng1 = nullptr, double* RetAng2 = nullptr,
                                 double* RetLat3 = nullptr, double* RetSuperf = nullptr,
                                 std::string* StudyStr = nullptr);
    // ---- end of Derivation texts ---------------------------------------------------------------

private:
    // ---- Derivation texts (private) ------------------------------------------------------------
    // The area from two sides and the angle between them, with its worked text (angle in unit NewAngTyp,
    // 0..3 when text is wanted). Returns the area.
    double StudySuperf2Lat1AngComp(AngleUnit NewAngTyp, double NewLato1, double NewLato2, double NewAng3,
                                   std::string& StudyStr);
    // The three sides in Items[1..3] solved into Items[4..8], with the worked text in unit NewAngTyp (no
    // text for a unit outside 0..3). False, with nothing changed, when the sides form no triangle.
    bool StudyTreLati(AngleUnit NewAngTyp, std::array<TrigItemCls, 9>& Items, std::string& StudyStr);
    // A radian angle in unit NewAngTyp (a unit outside 0..3 stops the program).
    double AngleInUnit(AngleUnit NewAngTyp, double NewRadAngle) const;
    // ---- end of Derivation texts (private) -----------------------------------------------------

    // The solver's own access to the case table and the private routines, for the reasons, the worked
    // solutions and the tests (TriangCaseAccess.h: internal, not installed).
    friend struct TriangCaseAccess;

    using CaseHandler = std::int16_t (TriangCalcCls::*)(const CaseAngles&);
    struct DispatchEntry;
    // Indexed by case key; entries without a handler are keys that cannot arise.
    static const std::array<DispatchEntry, 256>& DispatchTable();

    Outcome CalcFromCoda();
    // Element Id (1..8) of the first result set, for the case routines that work with ids as numbers.
    TrigItemCls& ItemAt(std::int16_t Id) { return Item[ElementIndex(static_cast<ElementId>(Id))]; }
    // Calls the handler of Key (a key outside the table stops the program); returns the case result.
    std::int16_t Dispatch(std::int16_t Key);
    // Where the case's classical routines may have lost digits or refused a triangle that exists (Ok1, Ok2:
    // whether the sets of CaseResult pass the acceptance check), solves the case (Key) accurately and
    // replaces the values that disagree, updating CaseResult. True when a value changed.
    bool MendInaccurate(std::int16_t Key, std::int16_t& CaseResult, bool Ok1, bool Ok2);
    // Records area and perimeter of the accepted sets and returns the outcome.
    Outcome RecordAccepted(bool FirstOk, bool SecondOk);
    // Turns a case result (0, 1, 2) into the outcome and records area and perimeter.
    Outcome Accept(std::int16_t CaseResult);
    // Mirror rule of the families fixed only up to exchanging y/z with Y/Z: fills ItemB with the mirror
    // image unless Y / Z is exactly 1. Returns the case result, 2 or 1.
    std::int16_t ApplyMirrorRule(const CaseAngles& K, bool RecomputePerimeter);

    // Area from two sides and the included angle: ((a * b) * sin(angle)) / 2, no checks.
    static double Superf2Lat1Ang(double NewLato1, double NewLato2, double NewAng);
    // One triangle of the ambiguous case: sides a, b and the angle A opposite a. True on success.
    static bool SeniPerAngoloUno(double NewLato1, double NewLato2, double NewAng1, double& RetAng2,
                                 double& RetAng3, double& RetLato3, double& RetSuperf, double& RetPerim);

    // Acceptance check of one result set (elements 1..6 of Item or ItemB).
    bool AcceptResultSet(const std::array<TrigItemCls, 9>& Set) const;
    // The acceptance check, with or without the strict triangle inequality on the sides.
    bool AcceptSet(const std::array<TrigItemCls, 9>& Set, bool StrictSides) const;
    // The acceptance check of a set after the accurate route: as AcceptResultSet, but a set that Note says
    // the accurate route wrote is also accepted when only the strict triangle inequality fails on its
    // rounded sides; Note then records that they look aligned.
    bool AcceptAccurateSet(const std::array<TrigItemCls, 9>& Set, RouteNote& Note) const;
    // Strict triangle inequality on three sides.
    static bool IsTriangLati(double NewLato1, double NewLato2, double NewLato3);
    // The three angles add up to pi at two decimal places.
    static bool IsTriangAngoli(double NewAng1, double NewAng2, double NewAng3);

    // Private copies of the plain angle conversions.
    static double GradDeg(double NewValue);
    static double RadDeg(double NewValue);
    static double DegRad(double NewValue);
    static double DegGrad(double NewValue);
    static double DmsDeg(double NewValue);
    static double DegDms(double NewValue);

    // Case handlers: each calls its family's routine, stores its outputs and returns the case result.
    std::int16_t CaseTreLati(const CaseAngles& K);
    std::int16_t CaseDueLatiAngComp(const CaseAngles& K);
    std::int16_t CaseLatoAngOppAng(const CaseAngles& K);
    std::int16_t CaseLatoDueAngAdiac(const CaseAngles& K);
    std::int16_t CaseDueLatiAngOpp(const CaseAngles& K);
    std::int16_t CaseSuperf2Lati(const CaseAngles& K);
    std::int16_t CaseSuperfLatoAngAdiac(const CaseAngles& K);
    std::int16_t CaseSuperfLatoAngOpp(const CaseAngles& K);
    std::int16_t CaseDueAngSuperf(const CaseAngles& K);
    std::int16_t CasePerim2Lati(const CaseAngles& K);
    std::int16_t CasePerimLatoAngOpp(const CaseAngles& K);
    std::int16_t CasePerimLatoAngAdiac(const CaseAngles& K);
    std::int16_t CaseDueAngPerim(const CaseAngles& K);
    std::int16_t CaseSuperfPerimLato(const CaseAngles& K);
    std::int16_t CaseSuperfPerimAng(const CaseAngles& K);

    // ---- Cases with the area (private routines) --------------------------------------------------
public:
    // Two sides and the included angle in (half-angle formulas); out: the angles opposite the two sides,
    // the third side, and the area unless RetSuperf comes in as -1. True when they form a triangle. The
    // specified interface over SolveTwoSidesAndAngleByHalfAngles (TriangleLaws.h).
    static bool Nepero(double NewLato1, double NewLato2, double NewAng3, double& RetAng1, double& RetAng2,
                       double& RetLato3, double& RetSuperf);

private:
    // One output of a case routine bound for element Id of a result set.
    struct CaseValue {
        std::int16_t Id;
        double Misura;
    };
    // Writes the values into Set in order. Writes nothing and returns false when one of them is not a
    // number (overflowing data), so that no NaN ever reaches a result set.
    static bool StoreCaseValues(std::array<TrigItemCls, 9>& Set, std::initializer_list<CaseValue> Values);

    // Three sides in: the angles opposite them by the half-angle formulas, and the area (Heron's formula)
    // unless RetSuperf comes in as -1. True when they form a triangle.
    static bool NeperoTreLati(double NewLato1, double NewLato2, double NewLato3, double& RetAng1,
                              double& RetAng2, double& RetAng3, double& RetSuperf);
    // Heron's area of three sides.
    static double SuperfTreLati(double NewLato1, double NewLato2, double NewLato3);
    // Nepero without the area.
    static bool NeperoNoSuperf(double NewLato1, double NewLato2, double NewAng3, double& RetLato3,
                               double& RetAng1, double& RetAng2);
    // The area with sides x and y of case K: fills the first set (acute angle between them) and the second
    // (obtuse angle); returns the case result 0, 1 or 2.
    std::int16_t Superf2Lati(const CaseAngles& K, double NewSuperf, double NewLatoX, double NewLatoY);
    // The area, a side y and the angle Z between y and the side x to be found. True on success.
    bool SuperfLatoAngAdiac(double NewSuperf, double NewLatoY, double NewAngZ, double& RetLatoX,
                            double& RetLatoZ, double& RetAngX, double& RetAngY, double& RetPerim);
    // The area, a side x and its opposite angle X, by bisection on Y. True when the search met the area.
    bool SuperfLatoAngOpp(double NewSuperf, double NewLatoX, double NewAngX, double& RetLatoY,
                          double& RetLatoZ, double& RetAngY, double& RetAngZ);
    // The area and two angles X, Y. True on success (RetAngZ is written in any case).
    bool DueAngSuperf(double NewSuperf, double NewAngX, double NewAngY, double& RetAngZ, double& RetLatoX,
                      double& RetLatoY, double& RetLatoZ, double& RetPerim);

    // ---- Cases with the perimeter (private routines) -------------------------------------------
    // The perimeter and two sides x, y. True when the third side P - (x + y) closes a triangle.
    bool Perim2Lati(double NewPerim, double NewLatoX, double NewLatoY, double& RetLatoZ, double& RetAngX,
                    double& RetAngY, double& RetAngZ, double& RetSuperf);
    // The perimeter, a side x and its opposite angle X, by bisection on Y. True when the search met the
    // perimeter (RetSuperf is written only then).
    bool PerimLatoAngOpp(double NewPerim, double NewLatoX, double NewAngX, double& RetLatoY, double& RetLatoZ,
                         double& RetAngY, double& RetAngZ, double& RetSuperf);
    // The perimeter, a side x and the angle Y at one end of it, by bisection on Z. True when the search met
    // the perimeter; nothing is written when a model triangle fails.
    bool PerimLatoAngAdiac(double NewPerim, double NewLatoX, double NewAngY, double& RetLatoY,
                           double& RetLatoZ, double& RetAngX, double& RetAngZ, double& RetSuperf);
    // The perimeter and two angles X, Y. True on success (RetAngZ is written in any case).
    bool DueAngPerim(double NewPerim, double NewAngX, double NewAngY, double& RetAngZ, double& RetLatoX,
                     double& RetLatoY, double& RetLatoZ, double& RetSuperf);

    // ---- Cases with both area and perimeter (private routines) ----------------------------------
    // The area, the perimeter and a side x: y (the longer) and z as roots of a quadratic, the angles by the
    // law of cosines. True on success.
    bool SuperfPerimLato(double NewSuperf, double NewPerim, double NewLatoX, double& RetLatoY,
                         double& RetLatoZ, double& RetAngX, double& RetAngY, double& RetAngZ);
    // The area, the perimeter and an angle X: y (the longer) and z as roots of a quadratic, x by the law of
    // cosines. True on success.
    bool SuperfPerimAng(double NewSuperf, double NewPerim, double NewAngX, double& RetAngY, double& RetAngZ,
                        double& RetLatoX, double& RetLatoY, double& RetLatoZ);

    // The eight elements with their ids and names and Misura 0, index 0 unused: what both result sets
    // hold at creation.
    static std::array<TrigItemCls, 9> NamedElements();

    std::array<TrigItemCls, 9> Item = NamedElements();
    std::array<TrigItemCls, 9> ItemB = NamedElements(); // a clone of each element of Item
    TrigCoda Coda;
    double Superf = 0;
    double Perim = 0;
    double SuperfB = 0;
    double PerimB = 0;
    AngleUnit AngTyp = AngleUnit::Deg;
    bool CalcFlag = false;
    RouteNote RouteFirst;
    RouteNote RouteSecond;
};

} // namespace talmeo
