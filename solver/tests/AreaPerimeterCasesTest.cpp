// Cases with both area and perimeter (a side or an angle besides), and extreme data for every case with an
// area or a perimeter.
#include "CaseTestSupport.h"
#include "SolverTestSupport.h"
#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace talmeo {
namespace {

TEST(AreaPerimeterCasesTest, EveryKeySolvesTheReferenceTriangles) {
    ExpectKeysSolveReferenceTriangles({193, 194, 196}, 1e-9);
    // With the angle at the apex of an isosceles triangle the two roots coincide: the discriminant is then
    // only rounding, and its square root leaves the two sides good to about eight digits.
    ExpectKeysSolveReferenceTriangles({200, 208, 224}, 1e-7);
}

TEST(AreaPerimeterCasesTest, SideGivesTheTriangleAndItsMirrorImage) {
    // Key 193: area 6, perimeter 12, a = 3. The larger root goes to b.
    TriangCalcCls calc;
    EXPECT_EQ(GiveAll(calc, {{IdSuperf, 6}, {IdPerim, 12}, {IdA, 3}}), Outcome::BothSets);
    EXPECT_EQ(calc.GetItem(IdB).Misura, 5);
    EXPECT_EQ(calc.GetItem(IdC).Misura, 4);
    EXPECT_EQ(calc.GetItem(IdBeta).Misura, RightAngle);
    EXPECT_NEAR(calc.GetItem(IdAlfa).Misura, std::asin(0.6), 1e-14);
    EXPECT_NEAR(calc.GetItem(IdGamma).Misura, std::asin(0.8), 1e-14);
    EXPECT_EQ(calc.GetItemB(IdB).Misura, 4);
    EXPECT_EQ(calc.GetItemB(IdC).Misura, 5);
    EXPECT_EQ(calc.GetItemB(IdGamma).Misura, RightAngle);
    EXPECT_EQ(calc.GetItemB(IdAlfa).Misura, calc.GetItem(IdAlfa).Misura);
    for (const bool second : {false, true}) {
        EXPECT_EQ(second ? calc.GetSuperfB() : calc.GetSuperf(), 6);
        EXPECT_EQ(second ? calc.GetPerimB() : calc.GetPerim(), 12);
    }
}

TEST(AreaPerimeterCasesTest, AngleGivesTheTriangleAndItsMirrorImage) {
    // Key 200: area 6, perimeter 12, Alfa the right angle.
    TriangCalcCls calc;
    EXPECT_EQ(GiveAll(calc, {{IdSuperf, 6}, {IdPerim, 12}, {IdAlfa, RightAngle}}), Outcome::BothSets);
    EXPECT_NEAR(calc.GetItem(IdB).Misura, 4, 4e-14);
    EXPECT_NEAR(calc.GetItem(IdC).Misura, 3, 3e-14);
    EXPECT_TRUE(EqualAt15Digits(calc.GetItem(IdA).Misura, 5));
    EXPECT_NEAR(calc.GetItem(IdBeta).Misura, std::asin(0.8), 1e-14);
    EXPECT_EQ(calc.GetItemB(IdB).Misura, calc.GetItem(IdC).Misura);
    EXPECT_EQ(calc.GetItemB(IdBeta).Misura, calc.GetItem(IdGamma).Misura);
    EXPECT_EQ(calc.GetItemB(IdA).Misura, calc.GetItem(IdA).Misura);
}

TEST(AreaPerimeterCasesTest, IsoscelesAnswerIsOneTriangle) {
    // Key 193 on the equilateral triangle with side 1: the two roots come out exactly equal, so the mirror
    // image is the same triangle and only the first set is reported.
    const RefTriangle ref = TriangleFromSides(1, 1, 1);
    TriangCalcCls calc;
    ASSERT_EQ(GiveKey(calc, 193, ref), Outcome::FirstSet);
    EXPECT_EQ(calc.GetItem(IdB).Misura, 1);
    EXPECT_EQ(calc.GetItem(IdC).Misura, 1);
    EXPECT_EQ(calc.GetItemB(IdB).Misura, 0) << "the second set is not written";
}

TEST(AreaPerimeterCasesTest, NoTriangle) {
    struct Case {
        const char* Name;
        std::initializer_list<std::pair<ElementId, double>> Given;
    };
    const Case cases[] = {
        {"side, area too large for the perimeter", {{IdSuperf, 7}, {IdPerim, 12}, {IdA, 3}}},
        {"angle, area too large for the perimeter", {{IdSuperf, 7}, {IdPerim, 12}, {IdAlfa, RightAngle}}},
        {"side not shorter than half the perimeter", {{IdSuperf, 6}, {IdPerim, 12}, {IdA, 6}}},
        {"angle, no room for the third side", {{IdSuperf, 1}, {IdPerim, 12}, {IdAlfa, 0.05}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TriangCalcCls calc;
        EXPECT_EQ(GiveAll(calc, c.Given), Outcome::None);
        EXPECT_TRUE(NoNaNInResultSets(calc));
    }
}

// Every case with an area or a perimeter, on data at the ends of the double range: the solver answers,
// no result set holds a NaN, and no set with an overflowed value is accepted.
TEST(AreaPerimeterCasesTest, ExtremeDataNeverLeaveANaN) {
    const std::int16_t keys[] = {67,  69,  70,  74,  76,  81,  84,  97,  98,  73,  82,  100,
                                 88,  104, 112, 131, 133, 134, 137, 146, 164, 138, 140, 145,
                                 148, 161, 162, 152, 168, 176, 193, 194, 196, 200, 208, 224};
    const std::vector<double> lengths = {5e-324, 1e-300, 1, 1e300, 1.7976931348623157e308};
    const std::vector<double> angles = {5e-324, 1e-300, 1, 3.14159265358};
    for (const std::int16_t key : keys) {
        std::vector<std::int16_t> ids;
        for (std::int16_t id = 1; id <= 8; ++id) {
            if ((key >> (id - 1)) & 1)
                ids.push_back(id);
        }
        ASSERT_EQ(ids.size(), 3u);
        const auto& values0 = ids[0] >= 4 && ids[0] <= 6 ? angles : lengths;
        const auto& values1 = ids[1] >= 4 && ids[1] <= 6 ? angles : lengths;
        const auto& values2 = ids[2] >= 4 && ids[2] <= 6 ? angles : lengths;
        for (const double v0 : values0) {
            for (const double v1 : values1) {
                for (const double v2 : values2) {
                    SCOPED_TRACE("key " + std::to_string(key) + ": " + NumberText(v0) + " " + NumberText(v1) +
                                 " " + NumberText(v2));
                    TriangCalcCls calc;
                    const std::int16_t outcome = OutcomeCode(GiveAll(calc, {{ElementOfCode(ids[0]), v0},
                                                                            {ElementOfCode(ids[1]), v1},
                                                                            {ElementOfCode(ids[2]), v2}}));
                    ASSERT_GE(outcome, 0);
                    ASSERT_LE(outcome, 3);
                    EXPECT_TRUE(NoNaNInResultSets(calc));
                    for (std::int16_t id = 1; id <= 6; ++id) {
                        if (outcome == 1 || outcome == 3) {
                            EXPECT_TRUE(std::isfinite(calc.GetItem(ElementOfCode(id)).Misura))
                                << "element " << id;
                        }
                        if (outcome >= 2) {
                            EXPECT_TRUE(std::isfinite(calc.GetItemB(ElementOfCode(id)).Misura))
                                << "element " << id;
                        }
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace talmeo
