// Three sides, and two sides with the included angle.
#include "SolverTestSupport.h"
#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/trig/NumberText.h>

#include <gtest/gtest.h>

#include <cmath>

namespace talmeo {
namespace {

constexpr double Unset = -7; // a value no routine writes

struct Outputs {
    double Ang1 = Unset, Ang2 = Unset, Third = Unset, Superf = 0, Perim = Unset;
};

TEST(TalmeoTreLatiTest, EquilateralTriangle) {
    TriangCalcCls Calc;
    Outputs o;
    ASSERT_TRUE(Calc.TalmeoTreLati(100, 100, 100, o.Ang1, o.Ang2, o.Third, o.Superf, o.Perim));
    EXPECT_EQ(o.Ang1, TalmeoPi / 3);
    EXPECT_EQ(o.Ang2, TalmeoPi / 3);
    EXPECT_EQ(o.Third, TalmeoPi / 3);
    EXPECT_EQ(NumberText(o.Ang1), "1,0471975511966");
    EXPECT_EQ(o.Superf, 100.0 * 100.0 * std::sin(TalmeoPi / 3) / 2);
    EXPECT_EQ(o.Perim, 300);
}

TEST(TalmeoTreLatiTest, RightTriangle345) {
    TriangCalcCls Calc;
    Outputs o;
    ASSERT_TRUE(Calc.TalmeoTreLati(3, 4, 5, o.Ang1, o.Ang2, o.Third, o.Superf, o.Perim));
    // The own arccosine is a right angle minus an arctangent: acos to 14 digits.
    EXPECT_NEAR(o.Ang1, std::acos(0.8), 1E-14);
    EXPECT_NEAR(o.Ang2, std::acos(0.6), 1E-14);
    EXPECT_EQ(o.Ang1, RightAngle - std::atan(0.8 / std::sqrt(-0.8 * 0.8 + 1)));
    EXPECT_EQ(o.Third, TalmeoPi - (o.Ang1 + o.Ang2));
    EXPECT_TRUE(EqualAt15Digits(o.Third, RightAngle));
    EXPECT_TRUE(EqualAt15Digits(o.Superf, 6));
    EXPECT_EQ(o.Perim, 12);
}

TEST(TalmeoTreLatiTest, NoTriangleWritesNothing) {
    const double Cases[][3] = {{1, 2, 3}, {3, 1, 2}, {2, 3, 1}, {0, 0, 0}, {1, 1, 5}};
    for (const auto& s : Cases) {
        TriangCalcCls Calc;
        Outputs o;
        EXPECT_FALSE(Calc.TalmeoTreLati(s[0], s[1], s[2], o.Ang1, o.Ang2, o.Third, o.Superf, o.Perim))
            << s[0] << " " << s[1] << " " << s[2];
        EXPECT_EQ(o.Ang1, Unset);
        EXPECT_EQ(o.Third, Unset);
        EXPECT_EQ(o.Superf, 0);
        EXPECT_EQ(o.Perim, Unset);
    }
}

TEST(TalmeoTreLatiTest, NoTriangleWhateverAreaTheCallerHandsIn) {
    // The answer is the routine's own: an area output that comes in non-zero does not make 1, 2, 3 a
    // triangle, and it is left as it came.
    for (const double Incoming : {6.0, -1.0, 1E300}) {
        Outputs o;
        o.Superf = Incoming;
        EXPECT_FALSE(TriangCalcCls::TalmeoTreLati(1, 2, 3, o.Ang1, o.Ang2, o.Third, o.Superf, o.Perim))
            << "area output coming in as " << Incoming;
        EXPECT_EQ(o.Superf, Incoming);
        EXPECT_EQ(o.Perim, Unset);
    }
}

TEST(TalmeoTreLatiTest, AlmostFlatTriangleGivesNumbers) {
    // Almost flat triangles that pass the strict test, where rounding leaves one cosine at
    // 1.0000000000000002: the arccosine takes the nearest end, never a NaN.
    TriangCalcCls Calc;
    const double Sides[][3] = {{7.594006851707597, 0.5305241745296215, 7.063482677177976},
                               {2.750042152072576, 0.3769523424300394, 2.373089809642537}};
    for (const auto& s : Sides) {
        Outputs o;
        EXPECT_TRUE(Calc.TalmeoTreLati(s[0], s[1], s[2], o.Ang1, o.Ang2, o.Third, o.Superf, o.Perim));
        EXPECT_EQ(o.Ang2, 0) << "the nearest end of the arccosine";
        for (double v : {o.Ang1, o.Ang2, o.Third, o.Superf, o.Perim})
            EXPECT_FALSE(std::isnan(v)) << s[0] << " " << s[1] << " " << s[2];
    }
}

TEST(Talmeo2Lat1AngCompTest, RightAngleBetween3And4) {
    TriangCalcCls Calc;
    Outputs o;
    ASSERT_TRUE(Calc.Talmeo2Lat1AngComp(3, 4, RightAngle, o.Ang1, o.Ang2, o.Third, o.Superf, o.Perim));
    EXPECT_NEAR(o.Third, 5, 5E-14); // cos of the solver's right angle is about 1.6E-15, not 0
    EXPECT_EQ(o.Superf, 6);
    EXPECT_NEAR(o.Ang1, std::acos(0.8), 1E-14);
    EXPECT_NEAR(o.Ang2, std::acos(0.6), 1E-14);
    EXPECT_EQ(o.Perim, 3 + 4 + o.Third);
}

TEST(Talmeo2Lat1AngCompTest, AreaComesFromTheGivenAngle) {
    TriangCalcCls Calc;
    Outputs o;
    ASSERT_TRUE(Calc.Talmeo2Lat1AngComp(5, 7, 2.0, o.Ang1, o.Ang2, o.Third, o.Superf, o.Perim));
    EXPECT_EQ(o.Superf, ((5.0 * 7.0) * std::sin(2.0)) / 2);
    EXPECT_EQ(o.Third, std::sqrt((25.0 + 49.0) - 2 * 5.0 * 7.0 * std::cos(2.0)));
}

TEST(Talmeo2Lat1AngCompTest, RefusesAtOnce) {
    const double Cases[][3] = {{3, 4, 0}, {3, 4, TalmeoPi}, {3, 4, 4}, {0, 4, 1}, {3, -4, 1}};
    for (const auto& c : Cases) {
        TriangCalcCls Calc;
        Outputs o;
        o.Superf = Unset;
        EXPECT_FALSE(Calc.Talmeo2Lat1AngComp(c[0], c[1], c[2], o.Ang1, o.Ang2, o.Third, o.Superf, o.Perim));
        EXPECT_EQ(o.Superf, Unset) << "nothing written";
        EXPECT_EQ(o.Third, Unset);
    }
}

TEST(LawOfCosinesDispatchTest, StoresOnlyOnSuccess) {
    TriangCalcCls Calc;
    // Sides b, c and the angle Alfa between them (key 14).
    EXPECT_EQ(GiveAll(Calc, {{IdB, 4}, {IdC, 3}, {IdAlfa, RightAngle}}), Outcome::FirstSet);
    EXPECT_NEAR(Calc.GetItem(IdA).Misura, 5, 5E-14);
    EXPECT_NEAR(Calc.GetItem(IdGamma).Misura, std::acos(0.8), 1E-14);
    EXPECT_EQ(Calc.GetItem(IdAlfa).Misura, RightAngle) << "the given angle stands";
    EXPECT_EQ(Calc.GetSuperf(), 6);
    // A flat angle: refused, the earlier results stay.
    EXPECT_EQ(Calc.CalcWithThis(Element(IdAlfa, TalmeoPi), AngleUnit::Rad), Outcome::None);
    EXPECT_NEAR(Calc.GetItem(IdA).Misura, 5, 5E-14);
    EXPECT_EQ(Calc.GetItem(IdAlfa).Misura, TalmeoPi);
    EXPECT_EQ(Calc.GetSuperf(), 6);
}

} // namespace
} // namespace talmeo
