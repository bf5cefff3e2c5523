// TriangCalcCls: worked solutions. Each routine solves its case with the same formulas as the plain
// routines and appends the steps, in Italian, to the caller's text: the theorem, the formula in symbols
// (Lat1..Lat3 the sides, Ang1..Ang3 the angles opposite them, PIGRECO for pi, Sup the area) and the
// formula with the numbers put in. Every line ends with CR LF; numbers are written as number text.
#include <talmeo/solver/StudyPhrases.h>
#include <talmeo/solver/TriangCalcCls.h>

#include <talmeo/trig/Check.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

namespace talmeo {

namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view NoText = "*";

using study::AngleSum;
using study::AreaHeading;
using study::LawOfCosines;
using study::LawOfSines;
constexpr std::string_view AreaFormula = "Sup = Lat1 * Lat2 * Sin(Ang3) / 2";

// One line made of text pieces and numbers, in order.
class Line {
public:
    Line& operator<<(std::string_view Piece) {
        Text += Piece;
        return *this;
    }
    Line& operator<<(double Value) {
        Text += NumberText(Value);
        return *this;
    }
    std::string Text;
};

void Append(std::string& StudyStr, const Line& L) {
    StudyStr += L.Text;
    StudyStr += LineEnd;
}

void Append(std::string& StudyStr, std::string_view Text) {
    StudyStr += Text;
    StudyStr += LineEnd;
}

// No text is wanted when the caller passes a null pointer or a string equal to NoText; the
// routines still compute and return their results.
bool TextWanted(const std::string* StudyStr) {
    return StudyStr != nullptr && *StudyStr != NoText;
}

} // namespace

// Converts an angle held in radians into the caller's unit, only for the numbers shown in the
// text; every calculation stays in radians. Each listed case returns, so the final return is
// reached only from the default branch.
double TriangCalcCls::AngleInUnit(AngleUnit NewAngTyp, double NewRadAngle) const {
    switch (NewAngTyp) {
    case AngleUnit::Deg:
        return RadDeg(NewRadAngle);
    case AngleUnit::Dms:
        return RadDms(NewRadAngle);
    case AngleUnit::Grad:
        return RadGrad(NewRadAngle);
    case AngleUnit::Rad:
        return NewRadAngle;
    default:
        TALMEO_CHECK(false, "worked solution: angle unit outside 0..3");
    }
    return 0;
}

// Law of sines with NewAng1 opposite NewLato1 and NewAng2 as the second angle. Outputs the caller
// did not hand in are written into locals, so the steps below can read them all the same way.
bool TriangCalcCls::StudySeniPerLato(double NewAng1, double NewAng2, double NewLato1, double* RetLato2,
                                     double* RetLato3, double* RetAng3, double* RetSuperf,
                                     std::string* StudyStr) {
    // Outputs the caller did not hand in behave as the -1 they default to.
    double lato2 = -1;
    double lato3 = -1;
    double ang3 = -1;
    double superf = -1;
    double& l2 = RetLato2 != nullptr ? *RetLato2 : lato2;
    double& l3 = RetLato3 != nullptr ? *RetLato3 : lato3;
    double& a3 = RetAng3 != nullptr ? *RetAng3 : ang3;
    double& sup = RetSuperf != nullptr ? *RetSuperf : superf;

    // Written as a negated test so that a NaN angle sum also fails. For example, 1.0 + 2.0 = 3.0 <
    // pi passes and leaves a third angle of about 0.1416.
    if (!(NewAng1 + NewAng2 < TalmeoPi))
        return false;
    // With NewLato1 = 2, NewAng1 = pi/6 (sine 0.5) and NewAng2 = pi/2, the second side is 2 / 0.5
    // * 1 = 4.
    l2 = (NewLato1 / std::sin(NewAng1)) * std::sin(NewAng2);
    a3 = (TalmeoPi - NewAng1) - NewAng2;
    if (a3 >= TalmeoPi)
        return false;
    // Continuing the example, a3 = pi/3, so l3 = 4 * sin(pi/3) ≈ 3.464.
    l3 = (NewLato1 / std::sin(NewAng1)) * std::sin(a3);
    const double e = Superf2Lat1Ang(NewLato1, l2, a3);
    // A zero first angle divides by zero: the area is then infinite or not a number, never a triangle.
    if (!(e > 0) || !std::isfinite(e))
        return false;
    // The area goes only into a slot that does not hold -1. A null RetSuperf, or a caller value of
    // -1, leaves it unset.
    if (sup != -1)
        sup = e;
    if (!TextWanted(StudyStr))
        return true;

    // Each step appends three lines: the theorem, the formula in symbols, and the formula with the
    // numbers. Angles are printed in radians, since no unit conversion is done here.
    std::string& text = *StudyStr;
    if (l2 != -1) {
        Append(text, LawOfSines);
        Append(text, "Lat2 = Lat1 / Sin(Ang1) * Sin(Ang2)");
        Append(text,
               Line() << l2 << " = " << NewLato1 << " / Sin(" << NewAng1 << ") * Sin(" << NewAng2 << ")");
    }
    if (a3 != -1) {
        Append(text, AngleSum);
        Append(text, "Ang3 = PIGRECO - (Ang1 + Ang2)");
        Append(text, Line() << a3 << " = " << TalmeoPi << " - (" << NewAng1 << " + " << NewAng2 << ")");
    }
    if (l3 != -1) {
        Append(text, LawOfSines);
        Append(text, "Lat3 = Lat1 / Sin(Ang1) * Sin(Ang3)");
        Append(text, Line() << l3 << " = " << NewLato1 << " / Sin(" << NewAng1 << ") * Sin(" << a3 << ")");
    }
    return true;
}

// Two sides and the angle between them. The unit argument is ignored, so angles are shown in
// radians.
bool TriangCalcCls::StudyTalmeo2Lat1AngComp(AngleUnit /*NewAngTyp*/, double NewLat1, double NewLat2,
                                            double NewAng3, double* RetAng1, double* RetAng2, double* RetLat3,
                                            double* RetSuperf, std::string* StudyStr) {
    double ang1 = -1;
    double ang2 = -1;
    double lat3 = -1;
    double superf = -1;
    double& a1 = RetAng1 != nullptr ? *RetAng1 : ang1;
    double& a2 = RetAng2 != nullptr ? *RetAng2 : ang2;
    double& l3 = RetLat3 != nullptr ? *RetLat3 : lat3;
    double& sup = RetSuperf != nullptr ? *RetSuperf : superf;

    if (!(NewAng3 < TalmeoPi && NewLat1 > 0 && NewLat2 > 0))
        return false;
    // For sides 3 and 4 with a right angle between them, t = 9 + 16 - 0 = 25, so l3 = 5.
    const double t = (NewLat1 * NewLat1 + NewLat2 * NewLat2) - 2 * NewLat1 * NewLat2 * std::cos(NewAng3);
    l3 = std::sqrt(t > 0 ? t : 0); // a hair below 0 only by rounding, for a nearly flat triangle
    // Unlike StudySeniPerLato, the area is written unconditionally.
    sup = Superf2Lat1Ang(NewLat1, NewLat2, NewAng3);
    if (!(sup > 0) || !std::isfinite(sup))
        return false;
    double unusedAng3 = 0;
    double unusedSuperf = 0;
    double unusedPerim = 0;
    // Only a1 and a2 are taken from the three-side solution; its third angle, area and perimeter
    // go to throwaway locals, so the given angle and the area above stand. For 3, 4, 5 the angles
    // are about 0.6435 and 0.9273.
    TalmeoTreLati(NewLat1, NewLat2, l3, a1, a2, unusedAng3, unusedSuperf, unusedPerim);
    if (!TextWanted(StudyStr))
        return true;

    std::string& text = *StudyStr;
    if (a1 != -1) {
        Append(text, LawOfCosines);
        Append(text, "Lat3 = Sqr(Lat1^2 + Lat2^2 - 2 * Lat1 * Lat2 * Cos(Ang3))");
        Append(text, Line() << l3 << " = Sqr(" << NewLat1 << "^2 + " << NewLat2 << "^2 - 2 * " << NewLat1
                            << " * " << NewLat2 << " * Cos(" << NewAng3 << "))");
    }
    // These two steps are always written. Their left-hand sides are the given NewLat2 and NewAng3,
    // so they serve as checks against the computed angles.
    Append(text, LawOfSines);
    Append(text, "Lat2 = Lat1 / Sin(Ang1) * Sin(Ang2)");
    Append(text, Line() << NewLat2 << " = " << NewLat1 << " / Sin(" << a1 << ") * Sin(" << a2 << ")");
    Append(text, AngleSum);
    Append(text, "Ang3 = PIGRECO - (Ang1 + Ang2)");
    Append(text, Line() << NewAng3 << " = " << TalmeoPi << " - (" << a1 << " + " << a2 << ")");
    if (l3 != -1) {
        Append(text, LawOfSines);
        Append(text, "Lat3 = Lat1 / Sin(Ang1) * Sin(Ang3)");
        Append(text, Line() << l3 << " = " << NewLat1 << " / Sin(" << a1 << ") * Sin(" << NewAng3 << ")");
    }
    return true;
}

// For sides 3 and 4 with an included angle of pi/6, e = 3 * 4 * 0.5 / 2 = 3. The value is returned
// whether or not text is written.
double TriangCalcCls::StudySuperf2Lat1AngComp(AngleUnit NewAngTyp, double NewLato1, double NewLato2,
                                              double NewAng3, std::string& StudyStr) {
    const double e = ((NewLato1 * NewLato2) * std::sin(NewAng3)) / 2;
    if (StudyStr == NoText)
        return e;
    // Only the printed angle is converted to the caller's unit; e was already computed in radians.
    const double angle = AngleInUnit(NewAngTyp, NewAng3);
    Append(StudyStr, AreaHeading);
    Append(StudyStr, AreaFormula);
    Append(StudyStr, Line() << e << " = " << NewLato1 << " * " << NewLato2 << " * Sin(" << angle << ") /2");
    return e;
}

// Items 1 to 3 are the sides, 4 to 6 the angles, 7 the area and 8 the perimeter. When the sides
// form no triangle, Items is left unchanged.
bool TriangCalcCls::StudyTreLati(AngleUnit NewAngTyp, std::array<TrigItemCls, 9>& Items,
                                 std::string& StudyStr) {
    const double a = Items[1].Misura;
    const double b = Items[2].Misura;
    const double c = Items[3].Misura;
    double ang1 = 0;
    double ang2 = 0;
    double ang3 = 0;
    double superf = 0;
    double perim = 0;
    if (!TalmeoTreLati(a, b, c, ang1, ang2, ang3, superf, perim))
        return false;
    Items[4].Misura = ang1;
    Items[5].Misura = ang2;
    Items[6].Misura = ang3;
    Items[7].Misura = superf;
    Items[8].Misura = perim;
    // Results are stored before this test, so an invalid unit or NoText only suppresses the text.
    if (!IsAngleUnit(NewAngTyp) || StudyStr == NoText)
        return true;

    // Indexed through AngleUnitIndex; an equilateral angle is shown as this half turn divided by
    // 3.
    static constexpr std::array<double, 4> HalfTurnInUnit = {180, 180, 200, TalmeoPi};
    const std::size_t unit = AngleUnitIndex(NewAngTyp);
    // Equality is judged on the printed number text. Sides that differ only beyond the shown
    // digits take the equilateral branch, so the text matches what the reader sees.
    const bool allEqual = NumberText(a) == NumberText(b) && NumberText(b) == NumberText(c);

    // Only the first angle, by the law of cosines, and the area are shown here. For 3, 4, 5, Ang1
    // = ArcCos(32 / 40) ≈ 36.87 degrees.
    if (!allEqual) {
        Append(StudyStr, study::UnitHeading(NewAngTyp));
        Append(StudyStr, LawOfCosines);
        Append(StudyStr, "Ang1 = ArcCos((Lat2^2 + Lat3^2 - Lat1^2) / (2 * Lat2 * Lat3))");
        Append(StudyStr, Line() << AngleInUnit(NewAngTyp, ang1) << " = ArcCos((" << b << "^2 + " << c
                                << "^2 - " << a << "^2) / (2 * " << b << " * " << c << "))");
        Append(StudyStr, AreaHeading);
        Append(StudyStr, AreaFormula);
        // The area uses sides a and b with ang3, the angle between them.
        Append(StudyStr, Line() << superf << " = " << a << " * " << b << " * Sin("
                                << AngleInUnit(NewAngTyp, ang3) << ") / 2");
        return true;
    }

    const auto name = [&](std::size_t k) -> std::string_view { return Items[k].Nome; };
    const auto value = [&](std::size_t k) {
        // Angle elements are converted to the caller's unit; sides, area and perimeter print as
        // stored.
        return IsAngle(static_cast<ElementId>(k)) ? AngleInUnit(NewAngTyp, Items[k].Misura) : Items[k].Misura;
    };
    const auto tabLine = [&](std::size_t k) {
        Append(StudyStr, Line() << "\t" << name(k) << " = " << value(k));
    };
    Append(StudyStr, study::UnitHeading(NewAngTyp));
    Append(StudyStr, "Sono dati i tre lati:");
    for (std::size_t k : {1, 2, 3})
        tabLine(k);
    Append(StudyStr, "Dato che i tre lati sono uguali anche gli angoli lo sono:");
    Append(StudyStr, Line() << name(4) << " = " << name(5) << " = " << name(6) << " = "
                            << HalfTurnInUnit[unit] << " / 3");
    for (std::size_t k : {4, 5, 6})
        tabLine(k);
    Append(StudyStr, AreaHeading);
    Append(StudyStr,
           Line() << name(7) << " = " << name(1) << " * " << name(2) << " * Sin(" << name(6) << ") / 2");
    // For equal sides of 2 in degrees, this reads 2 * 2 * Sin(60) / 2, giving an area of about
    // 1.732.
    Append(StudyStr,
           Line() << name(7) << " = " << value(1) << " * " << value(2) << " * Sin(" << value(6) << ") / 2");
    // The worked solution ends with the area and perimeter values as tab-indented lines.
    tabLine(7);
    tabLine(8);
    return true;
}

} // namespace talmeo
