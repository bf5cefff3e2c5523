// Cases with the perimeter: two sides, a side with its opposite angle (bisection, mirror image), a side with
// an adjacent angle (bisection), two angles.
#include "CaseTestSupport.h"
#include "SolverTestSupport.h"
#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <gtest/gtest.h>

#include <cmath>

namespace talmeo {
namespace {

TEST(PerimeterCasesTest, EveryKeySolvesTheReferenceTriangles) {
    ExpectKeysSolveReferenceTriangles({131, 133, 134, 138, 140, 145, 148, 161, 162, 152, 168, 176}, 1e-9);
    ExpectKeysSolveReferenceTriangles({137, 146, 164}, 1e-6);
}

TEST(PerimeterCasesTest, TwoSides) {
    // Key 131: perimeter 12, a = 3, b = 4.
    TriangCalcCls calc;
    EXPECT_EQ(GiveAll(calc, {{IdPerim, 12}, {IdA, 3}, {IdB, 4}}), Outcome::FirstSet);
    EXPECT_EQ(calc.GetItem(IdC).Misura, 5);
    EXPECT_NEAR(calc.GetItem(IdGamma).Misura, RightAngle, 1e-14);
    EXPECT_TRUE(EqualAt15Digits(calc.GetItem(IdSuperf).Misura, 6));
    EXPECT_EQ(calc.GetPerim(), 12);
}

TEST(PerimeterCasesTest, TwoSidesClosingAnEquilateralTriangle) {
    // Perimeter 6 with a = b = 2: the third side is exactly 2, and three equal sides take the equilateral
    // path of the half-angle routine, with Heron's area.
    TriangCalcCls calc;
    EXPECT_EQ(GiveAll(calc, {{IdPerim, 6}, {IdA, 2}, {IdB, 2}}), Outcome::FirstSet);
    for (const ElementId id : {IdAlfa, IdBeta, IdGamma})
        EXPECT_EQ(calc.GetItem(id).Misura, TalmeoPi / 3);
    EXPECT_EQ(calc.GetItem(IdSuperf).Misura, std::sqrt(3.0));
}

TEST(PerimeterCasesTest, SideAndOppositeAngleFindTheTriangleAndItsMirrorImage) {
    // Key 137: perimeter 12, a = 3, Alfa = asin 0.6.
    TriangCalcCls calc;
    EXPECT_EQ(GiveAll(calc, {{IdPerim, 12}, {IdA, 3}, {IdAlfa, std::asin(0.6)}}), Outcome::BothSets);
    EXPECT_NEAR(calc.GetItem(IdBeta).Misura, std::asin(0.8), 1e-12);
    EXPECT_NEAR(calc.GetItem(IdB).Misura, 4, 1e-12);
    EXPECT_NEAR(calc.GetItem(IdC).Misura, 5, 1e-12);
    EXPECT_NEAR(calc.GetItem(IdSuperf).Misura, 6, 1e-12);
    EXPECT_EQ(calc.GetItem(IdPerim).Misura, 12) << "the given perimeter stays";
    EXPECT_EQ(calc.GetItemB(IdB).Misura, calc.GetItem(IdC).Misura);
    EXPECT_EQ(calc.GetItemB(IdGamma).Misura, calc.GetItem(IdBeta).Misura);
    EXPECT_EQ(calc.GetSuperfB(), calc.GetSuperf());
}

TEST(PerimeterCasesTest, SideAndAdjacentAngle) {
    // Key 145: perimeter 12, a = 3, Beta the right angle.
    TriangCalcCls calc;
    EXPECT_EQ(GiveAll(calc, {{IdPerim, 12}, {IdA, 3}, {IdBeta, RightAngle}}), Outcome::FirstSet);
    EXPECT_NEAR(calc.GetItem(IdB).Misura, 5, 5e-13);
    EXPECT_NEAR(calc.GetItem(IdC).Misura, 4, 5e-13);
    EXPECT_NEAR(calc.GetItem(IdAlfa).Misura, std::asin(0.6), 1e-13);
    EXPECT_NEAR(calc.GetItem(IdGamma).Misura, std::asin(0.8), 1e-13);
    EXPECT_NEAR(calc.GetItem(IdSuperf).Misura, 6, 1e-12);
    // The third side closes the given perimeter exactly.
    EXPECT_EQ(calc.GetItem(IdC).Misura, 12 - (3 + calc.GetItem(IdB).Misura));
}

TEST(PerimeterCasesTest, TwoAngles) {
    // Key 152: perimeter 12, Alfa = asin 0.6, Beta = asin 0.8.
    TriangCalcCls calc;
    EXPECT_EQ(GiveAll(calc, {{IdPerim, 12}, {IdAlfa, std::asin(0.6)}, {IdBeta, std::asin(0.8)}}),
              Outcome::FirstSet);
    EXPECT_NEAR(calc.GetItem(IdA).Misura, 3, 1e-14);
    EXPECT_NEAR(calc.GetItem(IdB).Misura, 4, 1e-14);
    EXPECT_NEAR(calc.GetItem(IdC).Misura, 5, 1e-14);
    EXPECT_NEAR(calc.GetItem(IdSuperf).Misura, 6, 1e-13);
    EXPECT_EQ(calc.GetItem(IdGamma).Misura, TalmeoPi - (std::asin(0.6) + std::asin(0.8)));
}

// Data that no triangle fits; the solver answers 0.
TEST(PerimeterCasesTest, NoTriangle) {
    struct Case {
        const char* Name;
        std::initializer_list<std::pair<ElementId, double>> Given;
    };
    const Case cases[] = {
        {"two sides leaving a third side of 0", {{IdPerim, 7}, {IdA, 3}, {IdB, 4}}},
        {"two sides longer than the perimeter", {{IdPerim, 6}, {IdA, 3}, {IdB, 4}}},
        {"side and opposite angle, perimeter below twice the side",
         {{IdPerim, 5.9}, {IdA, 3}, {IdAlfa, std::asin(0.6)}}},
        {"side and opposite angle, perimeter above the isosceles one",
         {{IdPerim, 1000}, {IdA, 3}, {IdAlfa, 1}}},
        {"two angles adding up to pi", {{IdPerim, 12}, {IdAlfa, 2}, {IdBeta, TalmeoPi - 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TriangCalcCls calc;
        EXPECT_EQ(GiveAll(calc, c.Given), Outcome::None);
        EXPECT_TRUE(NoNaNInResultSets(calc));
    }
}

TEST(PerimeterCasesTest, TwoVanishingAnglesMakeAVeryObtuseTriangle) {
    // The classical scaled sides of angles this small fail the strict triangle test by rounding; the
    // triangle exists (sides 3 - 3e-12, 3 - 3e-12, 6 - 6e-12 within doubles) and the accurate route finds it.
    TriangCalcCls calc;
    EXPECT_EQ(GiveAll(calc, {{IdPerim, 12}, {IdAlfa, 1e-6}, {IdBeta, 1e-6}}), Outcome::FirstSet);
    EXPECT_NEAR(calc.GetItem(IdA).Misura, 3, 1e-9);
    EXPECT_EQ(calc.GetItem(IdA).Misura, calc.GetItem(IdB).Misura);
    EXPECT_NEAR(calc.GetItem(IdGamma).Misura, TalmeoPi - 2e-6, 1e-15);
    EXPECT_EQ(calc.GetRoute().Route, SolveRoute::Accurate);
    EXPECT_EQ(calc.GetRoute().Cause, AccuracyCause::VeryObtuse);
    EXPECT_TRUE(NoNaNInResultSets(calc));
}

TEST(PerimeterCasesTest, AdjacentAngleSearchJustBelowTwiceTheSideLeavesANegativeThirdSide) {
    // Perimeter 5.998 with a = 3: the search drives Gamma toward 0, the model perimeter toward 6, and
    // 5.998 / 6 passes the three-decimal test; the third side P - (a + b) is negative, so the acceptance
    // refuses the set.
    TriangCalcCls calc;
    EXPECT_EQ(GiveAll(calc, {{IdPerim, 5.998}, {IdA, 3}, {IdBeta, 1}}), Outcome::None);
    EXPECT_LT(calc.GetItem(IdC).Misura, 0);
    EXPECT_NEAR(calc.GetItem(IdC).Misura, -0.002, 1e-9);
}

// About one well-formed problem in thirty brings a search to a midpoint that no longer moves before two
// successive values agree at 15 digits; the searches must end there too, with the triangle found.
TEST(PerimeterCasesTest, SearchesEndOnOrdinaryData) {
    for (const RefTriangle& ref : SampleTriangles(300)) {
        for (const std::int16_t key : {std::int16_t{73}, std::int16_t{137}, std::int16_t{145}}) {
            SCOPED_TRACE("key " + std::to_string(key) + ", sides " + NumberText(ref.Value[1]) + " " +
                         NumberText(ref.Value[2]) + " " + NumberText(ref.Value[3]));
            TriangCalcCls calc;
            ExpectSolvesTo(calc, GiveKey(calc, key, ref), key, ref, 1e-6);
        }
    }
}

// The two bisections end for perimeters far outside what the side and angle allow, and on data whose model
// triangles underflow or overflow; a test that finishes is the proof.
TEST(PerimeterCasesTest, SearchesEndOnExtremeData) {
    const double perimeters[] = {5e-324, 1e-300, 1, 1e300, 1.7976931348623157e308};
    const double sides[] = {1e-300, 1, 1e300};
    const double angles[] = {1e-300, 1, 3.14159265358};
    for (const ElementId angleId : {IdAlfa, IdBeta}) { // opposite the side a (key 137), or at its end (145)
        for (const double p : perimeters) {
            for (const double side : sides) {
                for (const double angle : angles) {
                    SCOPED_TRACE(std::to_string(ElementCode(angleId)) + " " + NumberText(p) + " " +
                                 NumberText(side) + " " + NumberText(angle));
                    TriangCalcCls calc;
                    const std::int16_t outcome =
                        OutcomeCode(GiveAll(calc, {{IdPerim, p}, {IdA, side}, {angleId, angle}}));
                    EXPECT_GE(outcome, 0);
                    EXPECT_LE(outcome, 3);
                    EXPECT_TRUE(NoNaNInResultSets(calc));
                }
            }
        }
    }
    // Far outside the possible range: no triangle. A perimeter of 1e300 with the side 1 and an angle of
    // 1 at its end is a true triangle, though (b = c = 5e299 up to a, Alfa = 1,68e-300): so flat that its
    // rounded sides look aligned.
    struct Row {
        ElementId AngleId;
        double Perimeter;
        Outcome Expected;
    };
    for (const Row& r : {Row{IdAlfa, 1e-300, Outcome::None}, Row{IdAlfa, 1e300, Outcome::None},
                         Row{IdBeta, 1e-300, Outcome::None}, Row{IdBeta, 1e300, Outcome::FirstSet}}) {
        TriangCalcCls calc;
        EXPECT_EQ(GiveAll(calc, {{IdPerim, r.Perimeter}, {IdA, 1}, {r.AngleId, 1}}), r.Expected)
            << r.AngleId << " " << r.Perimeter;
        EXPECT_EQ(calc.GetRoute().SidesLookAligned, r.Expected != Outcome::None);
    }
}

} // namespace
} // namespace talmeo
