// One side with two angles, and two sides with an opposite angle.
#include "SolverTestSupport.h"
#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/trig/NumberText.h>

#include <gtest/gtest.h>

#include <cmath>

namespace talmeo {
namespace {

// Tests compare an output with this after a refusal, so any write on a failing path shows up as a
// changed value.
constexpr double Unset = -7;

// Fields follow SeniPerLato's outputs in call order; each starts at Unset except Superf, which
// starts at 0.
struct Outputs {
    double Lato2 = Unset, Lato3 = Unset, Ang3 = Unset, Superf = 0, Perim = Unset;
};

// Side 1 faces the 30 degree angle, so by the law of sines the side facing 60 degrees is sin 60 /
// sin 30 = sqrt 3, the third angle is a right angle and the hypotenuse is 2. The area is 1 * sqrt
// 3 / 2.
TEST(SeniPerLatoTest, ThirtySixtyNinety) {
    TriangCalcCls Calc;
    Outputs o;
    ASSERT_TRUE(Calc.SeniPerLato(Deg(30), Deg(60), 1, o.Lato2, o.Lato3, o.Ang3, o.Superf, o.Perim));
    EXPECT_TRUE(EqualAt15Digits(o.Lato2, std::sqrt(3.0)));
    EXPECT_TRUE(EqualAt15Digits(o.Ang3, RightAngle));
    EXPECT_TRUE(EqualAt15Digits(o.Lato3, 2));
    EXPECT_TRUE(EqualAt15Digits(o.Superf, std::sqrt(3.0) / 2));
    // Exact equality: the perimeter matches this sum of the returned sides bit for bit.
    EXPECT_EQ(o.Perim, 1 + o.Lato2 + o.Lato3);
}

// Rows: 90 + 90 and 100 + 90 degrees leave no third angle, then a zero and a negative angle; each
// is refused with Lato2 and Ang3 untouched.
TEST(SeniPerLatoTest, AnglesThatCannotShareATriangleWriteNothing) {
    const double Cases[][3] = {
        {Deg(90), Deg(90), 1}, {Deg(100), Deg(90), 1}, {0, Deg(30), 1}, {Deg(30), -0.1, 1}};
    for (const auto& c : Cases) {
        TriangCalcCls Calc;
        Outputs o;
        EXPECT_FALSE(Calc.SeniPerLato(c[0], c[1], c[2], o.Lato2, o.Lato3, o.Ang3, o.Superf, o.Perim));
        EXPECT_EQ(o.Lato2, Unset);
        EXPECT_EQ(o.Ang3, Unset);
    }
    // A zero side gives no positive area.
    TriangCalcCls Calc;
    Outputs o;
    // Only the refusal is checked here, not the untouched outputs.
    EXPECT_FALSE(Calc.SeniPerLato(Deg(30), Deg(60), 0, o.Lato2, o.Lato3, o.Ang3, o.Superf, o.Perim));
}

// Side 2 lies between the 30 and 60 degree angles, so the third angle is right and faces it: the
// side facing 30 degrees is 2 sin 30 = 1, the other is 2 sin 60 = sqrt 3.
TEST(DueAngLatoCompTest, SideBetweenTheAngles) {
    TriangCalcCls Calc;
    double Lato1 = Unset, Lato2 = Unset, Ang3 = Unset, Superf = 0, Perim = Unset;
    ASSERT_TRUE(Calc.DueAngLatoComp(Deg(30), Deg(60), 2, Lato1, Lato2, Ang3, Superf, Perim));
    EXPECT_NEAR(Lato1, 1, 2E-15); // sin of the program's 30 degrees
    EXPECT_TRUE(EqualAt15Digits(Lato2, std::sqrt(3.0)));
    EXPECT_TRUE(EqualAt15Digits(Ang3, RightAngle));
    EXPECT_EQ(Perim, 2 + Lato2 + Lato1);
    // A zero side and angles adding up to 180 degrees are both refused.
    EXPECT_FALSE(Calc.DueAngLatoComp(Deg(30), Deg(60), 0, Lato1, Lato2, Ang3, Superf, Perim));
    EXPECT_FALSE(Calc.DueAngLatoComp(Deg(120), Deg(60), 2, Lato1, Lato2, Ang3, Superf, Perim));
}

// The B fields hold the second triangle and are written only when the result is 2.
struct AmbiguousOutputs {
    double Ang2 = Unset, Ang3 = Unset, Lato3 = Unset, Superf = 0, Perim = Unset;
    double Ang2B = Unset, Ang3B = Unset, Lato3B = Unset, SuperfB = 0, PerimB = Unset;
};

// A fresh solver for each call. Result codes, as the rows below show: -1 one triangle, 2 two
// triangles, 0 none. Lato1 faces Ang1.
std::int16_t Ambiguous(double Lato1, double Lato2, double Ang1, AmbiguousOutputs& o) {
    TriangCalcCls Calc;
    return Calc.SeniPerAngolo(Lato1, Lato2, Ang1, o.Ang2, o.Ang3, o.Lato3, o.Superf, o.Perim, o.Ang2B,
                              o.Ang3B, o.Lato3B, o.SuperfB, o.PerimB);
}

double ToDegrees(double Radians) {
    return Radians * 180 / TalmeoPi;
}

// Worked rows: 3 facing 30 degrees with 4 gives sin Beta = 4 * 0.5 / 3 = 2/3 < 1, so two
// triangles. 2 facing 40 degrees gives 4 sin 40 / 2, about 1.29 > 1, so none. Equal sides with a
// right base angle would need a second right angle.
TEST(SeniPerAngoloTest, ResultCodes) {
    struct Row {
        const char* What;
        double Lato1, Lato2, Ang1;
        std::int16_t Result;
    };
    const Row Rows[] = {
        {"longer side opposite the angle", 4, 3, Deg(30), -1},
        {"shorter side opposite, two triangles", 3, 4, Deg(30), 2},
        {"shorter side too short", 2, 4, Deg(40), 0},
        {"isosceles, acute base angle", 3, 3, Deg(60), -1},
        {"isosceles, right base angle", 3, 3, Deg(90), 0},
        {"longer side, angle of pi", 4, 3, TalmeoPi, 0},
        {"longer side, obtuse angle", 4, 3, Deg(120), -1},
        {"shorter side, obtuse angle", 3, 4, Deg(120), 0},
    };
    for (const Row& r : Rows) {
        AmbiguousOutputs o;
        EXPECT_EQ(Ambiguous(r.Lato1, r.Lato2, r.Ang1, o), r.Result) << r.What;
    }
}

TEST(SeniPerAngoloTest, OneTriangleWhenTheLongerSideFacesTheAngle) {
    AmbiguousOutputs o;
    ASSERT_EQ(Ambiguous(4, 3, Deg(30), o), -1);
    // 3 * 0.5 / 4 = 0.375. The solver takes the arcsine as atan(x / sqrt(1 - x^2)); it matches
    // that formula exactly and std::asin to 1e-15.
    const double Sine = 3 * std::sin(Deg(30)) / 4;
    EXPECT_EQ(o.Ang2, std::atan(Sine / std::sqrt(-Sine * Sine + 1)));
    EXPECT_NEAR(o.Ang2, std::asin(0.375), 1E-15);
    EXPECT_EQ(o.Ang3, TalmeoPi - (Deg(30) + o.Ang2));
    EXPECT_EQ(o.Ang2B, Unset) << "the second outputs are not written";
}

// sin Beta = 2/3 gives Beta 41.81 degrees and Gamma 108.19. The mirror triangle has Beta' = 180 -
// 41.81 = 138.19 and Gamma' = 11.81.
TEST(SeniPerAngoloTest, TwoTriangles) {
    AmbiguousOutputs o;
    ASSERT_EQ(Ambiguous(3, 4, Deg(30), o), 2);
    EXPECT_NEAR(ToDegrees(o.Ang2), 41.81, 0.01);
    EXPECT_NEAR(ToDegrees(o.Ang3), 108.19, 0.01);
    EXPECT_NEAR(ToDegrees(o.Ang2B), 138.19, 0.01);
    EXPECT_NEAR(ToDegrees(o.Ang3B), 11.81, 0.01);
    EXPECT_EQ(o.Ang2B, TalmeoPi - o.Ang2);
    // The second triangle's third side comes from the law of cosines on the two given sides.
    EXPECT_EQ(o.Lato3B, std::sqrt((9.0 + 16.0) - 2 * 3.0 * 4.0 * std::cos(o.Ang3B)));
    // The law of cosines at Alfa gives 9 = 16 + c^2 - 8c cos 30, that is c^2 - 8 cos 30 c + 7 = 0,
    // so the two roots multiply to 16 - 9 = 7.
    EXPECT_NEAR(o.Lato3 * o.Lato3B, 16 - 9, 1E-12); // product of the two roots of the quadratic
    EXPECT_EQ(o.SuperfB, ((3.0 * 4.0) * std::sin(o.Ang3B)) / 2);
    EXPECT_EQ(o.PerimB, 3 + 4 + o.Lato3B);
}

TEST(SeniPerAngoloTest, LimitAngleGivesTheRightTriangle) {
    // The angle at which the shorter side just reaches the other one, as the solver computes it.
    const double Limit = std::atan(0.5 / std::sqrt(-0.5 * 0.5 + 1));
    AmbiguousOutputs o;
    ASSERT_EQ(Ambiguous(2, 4, Limit, o), -1);
    EXPECT_EQ(o.Ang2, RightAngle);
    EXPECT_TRUE(EqualAt15Digits(o.Lato3, std::sqrt(12.0)));
    EXPECT_EQ(o.Ang2B, Unset);
    // Just below the limit there are two triangles, just above none.
    EXPECT_EQ(Ambiguous(2, 4, Limit * (1 - 1E-9), o), 2);
    EXPECT_EQ(Ambiguous(2, 4, Limit * (1 + 1E-9), o), 0);
}

TEST(LawOfSinesDispatchTest, TwoSidesAndAnOppositeAngle) {
    TriangCalcCls Calc;
    // Key 11: a, b, Alfa with a the shorter: two triangles.
    ASSERT_EQ(GiveAll(Calc, {{IdA, 3}, {IdB, 4}, {IdAlfa, Deg(30)}}), Outcome::BothSets);
    EXPECT_NEAR(ToDegrees(Calc.GetItem(IdBeta).Misura), 41.81, 0.01);
    EXPECT_NEAR(ToDegrees(Calc.GetItemB(IdBeta).Misura), 138.19, 0.01);
    for (ElementId Given : {IdA, IdB, IdAlfa})
        EXPECT_EQ(Calc.GetItemB(Given).Misura, Calc.GetItem(Given).Misura);
    EXPECT_EQ(Calc.GetPerimB(), 3 + 4 + Calc.GetItemB(IdC).Misura);
    EXPECT_EQ(Calc.GetSuperfB(), Calc.GetItemB(IdSuperf).Misura);
    // Key 38: c, b and Gamma, with c the longer: one triangle.
    TriangCalcCls Other;
    EXPECT_EQ(GiveAll(Other, {{IdC, 4}, {IdB, 3}, {IdGamma, Deg(30)}}), Outcome::FirstSet);
    EXPECT_NEAR(Other.GetItem(IdBeta).Misura, std::asin(0.375), 1E-15);
    // Too short: none.
    EXPECT_EQ(Other.CalcWithThis(Element(IdC, 1), AngleUnit::Rad), Outcome::None);
}

TEST(LawOfSinesDispatchTest, SideAndTheAnglesAtItsEnds) {
    TriangCalcCls Calc;
    // Key 28: side c with Alfa and Beta; Gamma is worked out first.
    ASSERT_EQ(GiveAll(Calc, {{IdC, 2}, {IdAlfa, Deg(30)}, {IdBeta, Deg(60)}}), Outcome::FirstSet);
    EXPECT_NEAR(Calc.GetItem(IdA).Misura, 1, 2E-15);
    EXPECT_NEAR(Calc.GetItem(IdB).Misura, std::sqrt(3.0), 4E-15);
    EXPECT_EQ(Calc.GetItem(IdGamma).Misura, TalmeoPi - (Deg(30) + Deg(60)));
    EXPECT_EQ(Calc.GetItem(IdBeta).Misura, Deg(60)) << "the given angle stands";
    // Angles that add up to pi or more: no triangle, and Gamma holds the remainder.
    EXPECT_EQ(Calc.CalcWithThis(Element(IdBeta, Deg(150)), AngleUnit::Rad), Outcome::None);
    EXPECT_EQ(Calc.GetItem(IdGamma).Misura, TalmeoPi - (Deg(30) + Deg(150)));
    EXPECT_LE(Calc.GetItem(IdGamma).Misura, 0);
    EXPECT_EQ(Calc.CalcWithThis(Element(IdBeta, Deg(170)), AngleUnit::Rad), Outcome::None);
    EXPECT_LT(Calc.GetItem(IdGamma).Misura, 0);
}

TEST(LawOfSinesDispatchTest, SideItsOppositeAngleAndAnother) {
    TriangCalcCls Calc;
    // Key 50: b, Beta and Gamma.
    ASSERT_EQ(GiveAll(Calc, {{IdB, 1}, {IdBeta, Deg(30)}, {IdGamma, Deg(60)}}), Outcome::FirstSet);
    EXPECT_TRUE(EqualAt15Digits(Calc.GetItem(IdC).Misura, std::sqrt(3.0)));
    EXPECT_TRUE(EqualAt15Digits(Calc.GetItem(IdA).Misura, 2));
    EXPECT_TRUE(EqualAt15Digits(Calc.GetItem(IdAlfa).Misura, RightAngle));
    // 30 + 150 degrees leaves no third angle. The given Gamma is stored, while the derived a keeps
    // its earlier 2.
    EXPECT_EQ(Calc.CalcWithThis(Element(IdGamma, Deg(150)), AngleUnit::Rad), Outcome::None);
    EXPECT_EQ(Calc.GetItem(IdGamma).Misura, Deg(150));
    EXPECT_TRUE(EqualAt15Digits(Calc.GetItem(IdA).Misura, 2)) << "not stored after a failure";
}

} // namespace
} // namespace talmeo
