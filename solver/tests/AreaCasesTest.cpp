// Cases with the area: two sides (two triangles, one right triangle, none), a side with an adjacent angle, a
// side with its opposite angle (bisection, mirror image), two angles; and the half-angle routine Nepero.
#include "CaseTestSupport.h"
#include "SolverTestSupport.h"
#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <gtest/gtest.h>

#include <cmath>

namespace talmeo {
namespace {

TEST(AreaCasesTest, EveryKeySolvesTheReferenceTriangles) {
    ExpectKeysSolveReferenceTriangles({67, 69, 70, 74, 76, 81, 84, 97, 98, 88, 104, 112}, 1e-9);
    ExpectKeysSolveReferenceTriangles({73, 82, 100}, 1e-6);
}

TEST(AreaCasesTest, TwoSidesWithTheLargestAreaGiveOneRightTriangle) {
    // Keys 67, 69, 70: sides 3 and 4 of the pair, area 6; the angle between them is the right angle.
    struct Case {
        ElementId SideX, SideY, AngleZ, SideZ;
    };
    for (const Case& k :
         {Case{IdA, IdB, IdGamma, IdC}, Case{IdA, IdC, IdBeta, IdB}, Case{IdB, IdC, IdAlfa, IdA}}) {
        SCOPED_TRACE(k.AngleZ);
        TriangCalcCls calc;
        EXPECT_EQ(GiveAll(calc, {{k.SideX, 3}, {k.SideY, 4}, {IdSuperf, 6}}), Outcome::FirstSet);
        EXPECT_EQ(calc.GetItem(k.AngleZ).Misura, RightAngle);
        EXPECT_NEAR(calc.GetItem(k.SideZ).Misura, 5, 5e-14);
        EXPECT_EQ(calc.GetItem(IdSuperf).Misura, 6) << "the given area stays";
        EXPECT_NEAR(calc.GetPerim(), 12, 1e-13);
    }
}

TEST(AreaCasesTest, TwoSidesWithASmallerAreaGiveTheAcuteAndTheObtuseTriangle) {
    TriangCalcCls calc;
    EXPECT_EQ(GiveAll(calc, {{IdA, 3}, {IdB, 4}, {IdSuperf, 5}}), Outcome::BothSets);
    const double acute = std::asin(5.0 / 6.0); // sin Gamma = 2S / (a b)
    EXPECT_NEAR(calc.GetItem(IdGamma).Misura, acute, 1e-14);
    EXPECT_NEAR(calc.GetItemB(IdGamma).Misura, TalmeoPi - acute, 1e-14);
    EXPECT_NEAR(calc.GetItem(IdGamma).Misura * 180 / TalmeoPi, 56.443, 5e-4);
    EXPECT_NEAR(calc.GetItem(IdC).Misura, std::sqrt(25 - 4 * std::sqrt(11.0)), 1e-13);
    EXPECT_NEAR(calc.GetItemB(IdC).Misura, std::sqrt(25 + 4 * std::sqrt(11.0)), 1e-13);
    for (const ElementId id : {IdA, IdB, IdSuperf})
        EXPECT_EQ(calc.GetItemB(id).Misura, calc.GetItem(id).Misura) << "given element " << id;
    EXPECT_EQ(calc.GetSuperf(), 5);
    EXPECT_EQ(calc.GetSuperfB(), 5);
    EXPECT_EQ(calc.GetPerimB(), (3 + 4) + calc.GetItemB(IdC).Misura);
}

// Data that no triangle fits; the solver answers 0.
TEST(AreaCasesTest, NoTriangle) {
    struct Case {
        const char* Name;
        std::initializer_list<std::pair<ElementId, double>> Given;
    };
    const Case cases[] = {
        {"two sides, area above the largest", {{IdA, 3}, {IdB, 4}, {IdSuperf, 7}}},
        {"two sides, area just above the largest at 15 digits",
         {{IdA, 3}, {IdB, 4}, {IdSuperf, 6.00000000000002}}},
        {"side and opposite angle, area above the largest 6.75",
         {{IdA, 3}, {IdAlfa, std::asin(0.6)}, {IdSuperf, 100}}},
        {"two angles adding up to more than pi", {{IdAlfa, 2}, {IdBeta, 1.5}, {IdSuperf, 6}}},
        {"side and adjacent angle not below pi", {{IdB, 4}, {IdAlfa, TalmeoPi}, {IdSuperf, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TriangCalcCls calc;
        EXPECT_EQ(GiveAll(calc, c.Given), Outcome::None);
        EXPECT_TRUE(NoNaNInResultSets(calc));
    }
}

TEST(AreaCasesTest, SideAndAdjacentRightAngle) {
    // Key 74: area 6, b = 4, Alfa the right angle between b and c.
    TriangCalcCls calc;
    EXPECT_EQ(GiveAll(calc, {{IdSuperf, 6}, {IdB, 4}, {IdAlfa, RightAngle}}), Outcome::FirstSet);
    EXPECT_NEAR(calc.GetItem(IdC).Misura, 3, 3e-14);
    EXPECT_NEAR(calc.GetItem(IdA).Misura, 5, 5e-14);
    EXPECT_NEAR(calc.GetItem(IdBeta).Misura, std::asin(0.8), 1e-14);
    EXPECT_NEAR(calc.GetItem(IdPerim).Misura, 12, 1e-13);
}

TEST(AreaCasesTest, TwoAnglesAreTheAngleLeftByThemAndStoredOnFailure) {
    // Two angles adding up to pi or more: the remainder is stored and no triangle is found.
    TriangCalcCls calc;
    EXPECT_EQ(GiveAll(calc, {{IdAlfa, 2}, {IdBeta, 1.5}, {IdSuperf, 6}}), Outcome::None);
    EXPECT_EQ(calc.GetItem(IdGamma).Misura, TalmeoPi - 3.5);
}

TEST(AreaCasesTest, SideAndOppositeAngleFindTheTriangleAndItsMirrorImage) {
    // Key 73: area 6, a = 3, Alfa = asin 0.6.
    TriangCalcCls calc;
    EXPECT_EQ(GiveAll(calc, {{IdSuperf, 6}, {IdA, 3}, {IdAlfa, std::asin(0.6)}}), Outcome::BothSets);
    EXPECT_NEAR(calc.GetItem(IdBeta).Misura, std::asin(0.8), 1e-13);
    EXPECT_NEAR(calc.GetItem(IdB).Misura, 4, 1e-13);
    EXPECT_NEAR(calc.GetItem(IdC).Misura, 5, 1e-13);
    EXPECT_NEAR(calc.GetItem(IdGamma).Misura, RightAngle, 1e-13);
    EXPECT_EQ(calc.GetItem(IdPerim).Misura, (3 + calc.GetItem(IdB).Misura) + calc.GetItem(IdC).Misura);
    // The mirror image: Beta the right angle, b = 5, c = 4, and its own perimeter.
    EXPECT_EQ(calc.GetItemB(IdBeta).Misura, calc.GetItem(IdGamma).Misura);
    EXPECT_EQ(calc.GetItemB(IdB).Misura, calc.GetItem(IdC).Misura);
    EXPECT_EQ(calc.GetItemB(IdC).Misura, calc.GetItem(IdB).Misura);
    EXPECT_NEAR(calc.GetItemB(IdPerim).Misura, 12, 1e-12);
    EXPECT_NEAR(calc.GetSuperfB(), 6, 0);
}

TEST(AreaCasesTest, TwoAnglesGiveTheSidesToFifteenDigits) {
    // Key 88: area 6 with Alfa = asin 0.6 and Beta = asin 0.8.
    TriangCalcCls calc;
    EXPECT_EQ(GiveAll(calc, {{IdSuperf, 6}, {IdAlfa, std::asin(0.6)}, {IdBeta, std::asin(0.8)}}),
              Outcome::FirstSet);
    EXPECT_TRUE(EqualAt15Digits(calc.GetItem(IdA).Misura, 3));
    EXPECT_TRUE(EqualAt15Digits(calc.GetItem(IdB).Misura, 4));
    EXPECT_TRUE(EqualAt15Digits(calc.GetItem(IdC).Misura, 5));
    EXPECT_TRUE(EqualAt15Digits(calc.GetItem(IdPerim).Misura, 12));
    EXPECT_TRUE(EqualAt15Digits(calc.GetPerim(), 12));
}

TEST(AreaCasesTest, NeperoSolvesTwoSidesAndTheIncludedAngle) {
    TriangCalcCls calc;
    double ang1 = 0, ang2 = 0, lato3 = 0, superf = 0;
    ASSERT_TRUE(calc.Nepero(3, 4, RightAngle, ang1, ang2, lato3, superf));
    EXPECT_NEAR(lato3, 5, 5e-14);
    EXPECT_NEAR(ang1, std::asin(0.6), 1e-14);
    EXPECT_NEAR(ang2, std::asin(0.8), 1e-14);
    EXPECT_TRUE(EqualAt15Digits(superf, 6));

    // An area handed in as -1 is not wanted and not written.
    double noSuperf = -1;
    ASSERT_TRUE(calc.Nepero(3, 4, RightAngle, ang1, ang2, lato3, noSuperf));
    EXPECT_EQ(noSuperf, -1);

    // An angle of pi or more: False with nothing written.
    double untouched[4] = {7, 7, 7, 7};
    EXPECT_FALSE(calc.Nepero(3, 4, TalmeoPi, untouched[0], untouched[1], untouched[2], untouched[3]));
    for (const double v : untouched)
        EXPECT_EQ(v, 7);

    // Equal sides with an angle of pi/3: three equal angles of pi/3 and the area of the equilateral triangle.
    ASSERT_TRUE(calc.Nepero(2, 2, TalmeoPi / 3, ang1, ang2, lato3, superf));
    EXPECT_NEAR(lato3, 2, 1e-14);
    EXPECT_NEAR(ang1, TalmeoPi / 3, 1e-14);
    EXPECT_NEAR(superf, std::sqrt(3.0), 1e-14);
}

TEST(AreaCasesTest, NeperoRefusesFlatAndOverflowingTriangles) {
    TriangCalcCls calc;
    double ang1 = 0, ang2 = 0, lato3 = 0, superf = 0;
    // A vanishing angle leaves a third side of 1, and 1 + 1 = 2 is no triangle.
    EXPECT_FALSE(calc.Nepero(1, 2, 0, ang1, ang2, lato3, superf));
    // Sides whose squares overflow give no numbers, which is no triangle either.
    EXPECT_FALSE(calc.Nepero(1e200, 1.5e200, 1, ang1, ang2, lato3, superf));
    EXPECT_FALSE(calc.Nepero(1e300, 1e300, RightAngle, ang1, ang2, lato3, superf));
}

// The bisection on Beta ends for areas far below and far above what the side and angle allow, and on data
// whose model areas underflow or overflow; a test that finishes is the proof.
TEST(AreaCasesTest, SideAndOppositeAngleSearchEndsOnExtremeData) {
    struct Case {
        double Superf, LatoA, Alfa;
    };
    const Case cases[] = {
        {1e-300, 1, 1},
        {5e-324, 1, 1},
        {1e300, 1, 1},
        {1.7976931348623157e308, 1, 1},
        {1, 1e-300, 1},
        {1, 1e300, 1},
        {1e-300, 1e300, 1},
        {1e300, 1e-300, 3.14159265358},
        {1e-300, 1e-300, 1e-300},
        {1.7976931348623157e308, 1e300, 1e-300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NumberText(c.Superf) + " " + NumberText(c.LatoA) + " " + NumberText(c.Alfa));
        TriangCalcCls calc;
        const std::int16_t outcome =
            OutcomeCode(GiveAll(calc, {{IdSuperf, c.Superf}, {IdA, c.LatoA}, {IdAlfa, c.Alfa}}));
        EXPECT_GE(outcome, 0);
        EXPECT_LE(outcome, 3);
        EXPECT_TRUE(NoNaNInResultSets(calc));
    }
    // Far outside what side 1 and angle 1 allow (largest area about 0.9): no triangle.
    TriangCalcCls calc;
    EXPECT_EQ(GiveAll(calc, {{IdSuperf, 1e300}, {IdA, 1}, {IdAlfa, 1}}), Outcome::None);
}

} // namespace
} // namespace talmeo
