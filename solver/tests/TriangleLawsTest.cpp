// The free functions of the laws (TriangleLaws.h): the same values, bit for bit, as the solver's routines
// of the same laws, and no value where those routines find no triangle.
#include "SolverTestSupport.h"
#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/solver/TriangleLaws.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace talmeo {
namespace {

// Three parts of a problem: sides or angles, depending on the law.
struct Parts {
    double P1, P2, P3;
};

// Random parts: sides from 1e-3 to 1e3, angles in (0, pi), and the edge cases every law must refuse.
std::vector<Parts> Samples() {
    // The fixed seed makes the samples the same on every run.
    std::mt19937_64 Random(31);
    // Exponents from -3 to 3 spread sides logarithmically over 1e-3 to 1e3.
    std::uniform_real_distribution<double> Exponent(-3, 3);
    std::uniform_real_distribution<double> Angle(1e-6, TalmeoPi - 1e-6);
    std::vector<Parts> Out;
    // Each pass adds three samples: two sides and an angle; two angles below pi/2 each and a side;
    // and three sides whose third stays below Side1 + Side2. The last keeps one triangle
    // inequality, while the others depend on the draw.
    for (int i = 0; i < 2000; ++i) {
        const double Side1 = std::pow(10.0, Exponent(Random));
        const double Side2 = std::pow(10.0, Exponent(Random));
        Out.push_back({Side1, Side2, Angle(Random)});
        Out.push_back({Angle(Random) / 2, Angle(Random) / 2, Side1});
        Out.push_back({Side1, Side2, Side1 + Side2 * Angle(Random) / 4});
    }
    // Edge cases: a flat triangle, all zeros, angles of 0 and pi, two right angles, an equilateral
    // triangle, and sides near 1e300 whose squares overflow.
    for (const Parts& p : {Parts{1, 2, 3}, Parts{0, 0, 0}, Parts{3, 4, 0}, Parts{3, 4, TalmeoPi},
                           Parts{RightAngle, RightAngle, 1}, Parts{2, 2, 2}, Parts{1e300, 1e300, 1}})
        Out.push_back(p);
    return Out;
}

// Bitwise equality, so that a -0 or a NaN does not pass for another value.
bool Same(double Left, double Right) {
    // memcmp compares bits, so -0 differs from +0 and a NaN matches only the same NaN bits.
    return std::memcmp(&Left, &Right, sizeof(double)) == 0;
}

// Every sample is read as three sides, then as two sides with the included angle. The free
// function must find a triangle exactly when the solver routine does, with bit-equal outputs.
TEST(TriangleLawsTest, LawOfCosinesAsTheSolverRoutines) {
    for (const Parts& p : Samples()) {
        double A1 = 0, A2 = 0, A3 = 0, S = 0, P = 0;
        const bool Found = TriangCalcCls::TalmeoTreLati(p.P1, p.P2, p.P3, A1, A2, A3, S, P);
        const auto Three = SolveThreeSidesByLawOfCosines(p.P1, p.P2, p.P3);
        ASSERT_EQ(Three.has_value(), Found) << p.P1 << " " << p.P2 << " " << p.P3;
        if (Found) {
            EXPECT_TRUE(Same(Three->Angle1, A1) && Same(Three->Angle2, A2) && Same(Three->Angle3, A3) &&
                        Same(Three->Area, S) && Same(Three->Perimeter, P));
        }

        double L3 = 0;
        const bool FoundTwo = TriangCalcCls::Talmeo2Lat1AngComp(p.P1, p.P2, p.P3, A1, A2, L3, S, P);
        const auto Two = SolveTwoSidesAndAngleByLawOfCosines(p.P1, p.P2, p.P3);
        ASSERT_EQ(Two.has_value(), FoundTwo) << p.P1 << " " << p.P2 << " " << p.P3;
        if (FoundTwo) {
            EXPECT_TRUE(Same(Two->Angle1, A1) && Same(Two->Angle2, A2) && Same(Two->Side3, L3) &&
                        Same(Two->Area, S) && Same(Two->Perimeter, P));
        }
    }
}

// Here the parts are read as two angles and a side, with the side first opposite Ang1, then
// between the angles.
TEST(TriangleLawsTest, LawOfSinesAsTheSolverRoutines) {
    for (const Parts& p : Samples()) {
        double L2 = 0, L3 = 0, A3 = 0, S = 0, P = 0;
        const bool Found = TriangCalcCls::SeniPerLato(p.P1, p.P2, p.P3, L2, L3, A3, S, P);
        const auto Opposite = SolveTwoAnglesAndOppositeSideByLawOfSines(p.P1, p.P2, p.P3);
        ASSERT_EQ(Opposite.has_value(), Found) << p.P1 << " " << p.P2 << " " << p.P3;
        if (Found) {
            EXPECT_TRUE(Same(Opposite->Side2, L2) && Same(Opposite->Side3, L3) &&
                        Same(Opposite->Angle3, A3) && Same(Opposite->Area, S) &&
                        Same(Opposite->Perimeter, P));
        }

        double L1 = 0;
        const bool FoundIncluded = TriangCalcCls::DueAngLatoComp(p.P1, p.P2, p.P3, L1, L2, A3, S, P);
        const auto Included = SolveTwoAnglesAndIncludedSideByLawOfSines(p.P1, p.P2, p.P3);
        ASSERT_EQ(Included.has_value(), FoundIncluded);
        if (FoundIncluded) {
            EXPECT_TRUE(Same(Included->Side1, L1) && Same(Included->Side2, L2) &&
                        Same(Included->Angle3, A3) && Same(Included->Area, S) &&
                        Same(Included->Perimeter, P));
        }
    }
}

// SeniPerAngolo returns 0 when it finds no triangle, -1 when AtMostOne is set and 2 when a second
// triangle exists. B[0..4] hold the first triangle and B[5..9] the second. Counts show both
// branches get over 100 samples.
TEST(TriangleLawsTest, AmbiguousCaseAsTheSolverRoutine) {
    int Counts[3] = {};
    for (const Parts& p : Samples()) {
        double B[10] = {};
        const std::int16_t Result = TriangCalcCls::SeniPerAngolo(p.P1, p.P2, p.P3, B[0], B[1], B[2], B[3],
                                                                 B[4], B[5], B[6], B[7], B[8], B[9]);
        const auto Solved = SolveTwoSidesAndOppositeAngleByLawOfSines(p.P1, p.P2, p.P3);
        ASSERT_EQ(Solved.has_value(), Result != 0) << p.P1 << " " << p.P2 << " " << p.P3;
        if (!Solved)
            continue;
        ++Counts[Solved->Second ? 2 : 1];
        EXPECT_EQ(Solved->AtMostOne, Result == -1);
        EXPECT_EQ(Solved->Second.has_value(), Result == 2);
        const auto& F = Solved->First;
        EXPECT_TRUE(Same(F.Angle2, B[0]) && Same(F.Angle3, B[1]) && Same(F.Side3, B[2]) &&
                    Same(F.Area, B[3]) && Same(F.Perimeter, B[4]));
        if (Solved->Second) {
            const auto& T = *Solved->Second;
            EXPECT_TRUE(Same(T.Angle2, B[5]) && Same(T.Angle3, B[6]) && Same(T.Side3, B[7]) &&
                        Same(T.Area, B[8]) && Same(T.Perimeter, B[9]));
        }
    }
    EXPECT_GT(Counts[1], 100) << "one triangle";
    EXPECT_GT(Counts[2], 100) << "two triangles";
}

// The third side is checked before the found test, so Nepero writes L3 whenever the angle is below
// pi; the negated test also admits NaN. Feeding L3 back as three sides must give the same angles
// and Heron's area.
TEST(TriangleLawsTest, HalfAnglesAsTheSolverRoutine) {
    TriangCalcCls Calc;
    for (const Parts& p : Samples()) {
        double A1 = 0, A2 = 0, L3 = 0, S = 0;
        const bool Found = Calc.Nepero(p.P1, p.P2, p.P3, A1, A2, L3, S);
        const auto Solved = SolveTwoSidesAndAngleByHalfAngles(p.P1, p.P2, p.P3);
        ASSERT_EQ(Solved.has_value(), Found) << p.P1 << " " << p.P2 << " " << p.P3;
        EXPECT_TRUE(Same(ThirdSideByLawOfCosines(p.P1, p.P2, p.P3), L3) || !(p.P3 < TalmeoPi));
        if (!Found)
            continue;
        EXPECT_TRUE(Same(Solved->Angle1, A1) && Same(Solved->Angle2, A2) && Same(Solved->Side3, L3) &&
                    Same(Solved->Area, S));
        // The three sides give the same angles and Heron's area.
        const auto Sides = SolveThreeSidesByHalfAngles(p.P1, p.P2, L3);
        ASSERT_TRUE(Sides.has_value());
        EXPECT_TRUE(Same(Sides->Angle1, A1) && Same(Sides->Angle2, A2) &&
                    Same(Sides->Area, HeronArea(p.P1, p.P2, L3)));
    }
}

// 2, 4 and 40° fail because 4 * sin 40° is about 2.57, more than 2. The 1e300 sides overflow when
// squared. Two right angles leave no third angle.
TEST(TriangleLawsTest, TheRefusedCases) {
    EXPECT_FALSE(SolveThreeSidesByLawOfCosines(1, 2, 3));
    EXPECT_FALSE(SolveTwoSidesAndAngleByLawOfCosines(3, 4, TalmeoPi));
    EXPECT_FALSE(SolveTwoAnglesAndOppositeSideByLawOfSines(RightAngle, RightAngle, 1));
    EXPECT_FALSE(SolveTwoAnglesAndIncludedSideByLawOfSines(Deg(30), Deg(40), 0));
    EXPECT_FALSE(SolveTwoSidesAndOppositeAngleByLawOfSines(2, 4, Deg(40)));
    EXPECT_FALSE(SolveThreeSidesByHalfAngles(1e300, 1.5e300, 1e300));
    EXPECT_FALSE(SolveTwoSidesAndAngleByHalfAngles(1, 2, 0));
    EXPECT_FALSE(AnglesFitOneTriangle(RightAngle, RightAngle));
    EXPECT_TRUE(AnglesFitOneTriangle(Deg(30), Deg(60)));
}

TEST(TriangleLawsTest, TheThreeFourFiveTriangle) {
    const auto Solved = SolveThreeSidesByLawOfCosines(3, 4, 5);
    ASSERT_TRUE(Solved.has_value());
    // The solver's pi is short of the true one: its right angle and the true one agree to 14 digits.
    EXPECT_NEAR(Solved->Angle3, RightAngle, 1e-14);
    EXPECT_NEAR(Solved->Area, 6, 1e-14);
    EXPECT_EQ(Solved->Perimeter, 12);
    // A right angle opposite 5 and Angle1 give back the sides 3 and 4.
    const LawOfSinesParts Parts = LawOfSinesUnchecked(RightAngle, Solved->Angle1, 5);
    EXPECT_NEAR(Parts.Side2, 3, 1e-14);
    EXPECT_NEAR(Parts.Side3, 4, 1e-14);
    EXPECT_NEAR(AreaFromTwoSidesAndAngle(3, 4, RightAngle), 6, 1e-15);
}

} // namespace
} // namespace talmeo
