// The solver's own copies of the angle utilities.
#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/trig/TrigCls.h>

#include <gtest/gtest.h>

#include <cmath>

namespace talmeo {
namespace {

TEST(SolverAngleCopiesTest, ConversionsMatchTheLibrary) {
    const TriangCalcCls Calc;
    const TrigCls Trig;
    // Each value is checked against both readings, and EXPECT_EQ needs bit-for-bit equality, so
    // the solver's copies must give exactly the library's results, not just close ones.
    for (double v : {0.0, 0.5, 1.0, 10.3045, 45.0, 89.5959, 179.9999, TalmeoPi, 1E-7, 123.456789}) {
        EXPECT_EQ(Calc.DmsGrad(v), Trig.DmsGrad(v)) << v;
        EXPECT_EQ(Calc.DmsRad(v), Trig.DmsRad(v)) << v;
        EXPECT_EQ(Calc.GradDms(v), Trig.GradDms(v)) << v;
        EXPECT_EQ(Calc.GradRad(v), Trig.GradRad(v)) << v;
        EXPECT_EQ(Calc.RadDms(v), Trig.RadDms(v)) << v;
        EXPECT_EQ(Calc.RadGrad(v), Trig.RadGrad(v)) << v;
        EXPECT_EQ(Calc.IsDmsValue(v), Trig.IsDmsValue(v)) << v;
        EXPECT_EQ(Calc.IsDegValue(v), Trig.IsDegValue(v)) << v;
        EXPECT_EQ(Calc.IsGradValue(v), Trig.IsGradValue(v)) << v;
        EXPECT_EQ(Calc.IsSinValue(v), Trig.IsSinValue(v)) << v;
        EXPECT_EQ(Calc.IsCosValue(v), Trig.IsCosValue(v)) << v;
    }
    // Fixed anchors: pi radians is exactly 200 grads and 180 degrees, and 100 grads is exactly
    // RightAngle.
    EXPECT_EQ(Calc.RadGrad(TalmeoPi), 200);
    EXPECT_EQ(Calc.RadDms(TalmeoPi), 180);
    EXPECT_EQ(Calc.GradRad(100), RightAngle);
}

TEST(SolverAngleCopiesTest, RadianRangeSetsAFullTurnToZero) {
    const TriangCalcCls Calc;
    // IsRadianValue takes its argument by reference; both plus and minus FullTurn are accepted and
    // rewritten to 0.
    for (double v : {FullTurn, -FullTurn}) {
        double Value = v;
        EXPECT_TRUE(Calc.IsRadianValue(Value));
        EXPECT_EQ(Value, 0);
    }
    // A value that is rejected is left exactly as it was.
    double Outside = 6.3;
    EXPECT_FALSE(Calc.IsRadianValue(Outside));
    EXPECT_EQ(Outside, 6.3);
}

TEST(SolverAngleCopiesTest, ArcsineTakesTheRightAngleOnlyForExactlyOne) {
    const TriangCalcCls Calc;
    const TrigCls Trig;
    EXPECT_EQ(Calc.Asn(1), RightAngle);
    EXPECT_EQ(Calc.Asn(-1), -RightAngle);
    // A hair below 1: the library reads "1" at 15 digits, the solver keeps the arctangent formula.
    const double NearOne = 0.9999999999999999;
    EXPECT_EQ(Trig.Asn(NearOne), RightAngle);
    // Exact equality means the solver evaluates this same arctangent expression in the same order.
    EXPECT_EQ(Calc.Asn(NearOne), std::atan(NearOne / std::sqrt(-NearOne * NearOne + 1)));
    EXPECT_NE(Calc.Asn(NearOne), RightAngle);
    EXPECT_EQ(Calc.Asn(0.5), std::atan(0.5 / std::sqrt(0.75)));
    // A hair above 1 (left to us): the nearest end, never a NaN.
    EXPECT_EQ(Calc.Asn(1.0000000000000002), RightAngle);
    EXPECT_EQ(Calc.Asn(-1.0000000000000002), -RightAngle);
}

TEST(SolverAngleCopiesTest, Arccosine) {
    const TriangCalcCls Calc;
    EXPECT_EQ(Calc.Acn(1), 0);
    EXPECT_EQ(Calc.Acn(-1), TalmeoPi);
    // Acn is RightAngle minus the solver's arcsine formula, so this matches exactly.
    EXPECT_EQ(Calc.Acn(0.6), RightAngle - std::atan(0.6 / std::sqrt(-0.6 * 0.6 + 1)));
    // It agrees with std::acos only to within 1e-14, not exactly.
    EXPECT_NEAR(Calc.Acn(0.6), std::acos(0.6), 1E-14);
    // Just outside the range, Acn gives the nearest end (0 or pi) instead of a NaN, the same as
    // Asn does.
    EXPECT_EQ(Calc.Acn(1.0000000000000002), 0);
    EXPECT_EQ(Calc.Acn(-1.0000000000000002), TalmeoPi);
}

} // namespace
} // namespace talmeo
