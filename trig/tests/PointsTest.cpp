// Points, polar displacements and the value holders.
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/NumberUse.h>
#include <talmeo/trig/ObjDblCls.h>
#include <talmeo/trig/ObjStrCls.h>
#include <talmeo/trig/PolarCls.h>
#include <talmeo/trig/PuntoCls.h>
#include <talmeo/trig/TrigCls.h>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace talmeo {
namespace {

// Default-constructed holders start at zero or with an empty string.
TEST(ValueHolders, NewHoldersStartEmpty) {
    EXPECT_EQ(ObjDblCls{}.DblObj, 0);
    EXPECT_EQ(ObjStrCls{}.StrObj, "");
    const PuntoCls p;
    EXPECT_EQ(p.X, 0);
    EXPECT_EQ(p.Y, 0);
    const PolarCls d;
    EXPECT_EQ(d.Angolo, 0);
    EXPECT_EQ(d.Distanza, 0);
}

// GetClone returns a copy and SetClone copies from another holder. After each, changing one side
// must leave the other unchanged, which shows that no state is shared.
TEST(ValueHolders, ClonesAreIndependentOfTheOriginal) {
    ObjDblCls n{2.5};
    ObjDblCls nc = n.GetClone();
    EXPECT_EQ(nc.DblObj, 2.5);
    nc.DblObj = 7;
    EXPECT_EQ(n.DblObj, 2.5);
    ObjDblCls target;
    target.SetClone(n);
    n.DblObj = 9;
    EXPECT_EQ(target.DblObj, 2.5);

    ObjStrCls s{"via Roma"};
    ObjStrCls sc = s.GetClone();
    sc.StrObj += " 1";
    EXPECT_EQ(s.StrObj, "via Roma");
    ObjStrCls st;
    st.SetClone(s);
    s.StrObj = std::string(1, 'x');
    EXPECT_EQ(st.StrObj, "via Roma");

    PuntoCls p{3, 4};
    PuntoCls pc = p.GetClone();
    pc.X = 10;
    EXPECT_EQ(p.X, 3);
    EXPECT_EQ(pc.Y, 4);
    PuntoCls pt;
    pt.SetClone(p);
    p.Y = -1;
    EXPECT_EQ(pt.X, 3);
    EXPECT_EQ(pt.Y, 4);

    PolarCls d{1.5, 8};
    PolarCls dc = d.GetClone();
    EXPECT_EQ(dc.Angolo, 1.5);
    dc.Distanza = 0;
    EXPECT_EQ(d.Distanza, 8);
    PolarCls dt;
    dt.SetClone(d);
    d.Angolo = 0;
    EXPECT_EQ(dt.Angolo, 1.5);
    EXPECT_EQ(dt.Distanza, 8);
}

// Both argument orders are checked, plus equal arguments, so the choice between them is seen to
// work either way.
TEST(NumberUse, MinAndMaxOfTwo) {
    EXPECT_EQ(NumberUse::MinOfTwo(2, 5), 2);
    EXPECT_EQ(NumberUse::MinOfTwo(5, 2), 2);
    EXPECT_EQ(NumberUse::MaxOfTwo(2, 5), 5);
    EXPECT_EQ(NumberUse::MaxOfTwo(5, 2), 5);
    EXPECT_EQ(NumberUse::MinOfTwo(-3, -3), -3);
    EXPECT_EQ(NumberUse::MaxOfTwo(-3, -3), -3);
}

// An end point reached from the origin, with the angle and distance expected for it. Name labels
// the case in printed output and in generated test names.
struct DirectionCase {
    const char* Name;
    double X2, Y2;
    double Angolo;
    double Distanza;
};

// The case's name where a test's parameter is printed.
void PrintTo(const DirectionCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// A parameterised fixture: one test body runs once for each DirectionCase listed at the
// instantiation below.
class TwoPointsFromOrigin : public testing::TestWithParam<DirectionCase> {};

// Besides the exact values, every angle must fall in the half-open range [0, FullTurn), so the
// East direction gives 0 and never FullTurn.
TEST_P(TwoPointsFromOrigin, DirectionInTheFullTurnAndDistance) {
    const DirectionCase& c = GetParam();
    const TrigCls t;
    const PuntoCls from{0, 0};
    const PuntoCls to{c.X2, c.Y2};
    const PolarCls p = t.TwoPointsDistAngle(from, to);
    EXPECT_DOUBLE_EQ(p.Angolo, c.Angolo);
    EXPECT_DOUBLE_EQ(p.Distanza, c.Distanza);
    EXPECT_GE(p.Angolo, 0);
    EXPECT_LT(p.Angolo, FullTurn);
    // Arguments are untouched.
    EXPECT_EQ(to.X, c.X2);
    EXPECT_EQ(to.Y, c.Y2);
}

// Namespace-scope constants are initialised in order of definition within the file. So Lib exists
// before Diagonal is computed, and both exist before the case list is built.
const TrigCls Lib;
// The NorthEast angle comes from the library's own arcsine, so the expected diagonal values carry
// the same rounding as the code under test.
const double Diagonal = Lib.Asn(1 / std::sqrt(2.0));

// Covers the four axes and the four diagonals, each derived from Diagonal by reflection about the
// axes. Coincident points give TalmeoPi with distance 0. The final lambda names each generated
// test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, TwoPointsFromOrigin,
    testing::Values(DirectionCase{"East", 1, 0, 0, 1}, DirectionCase{"North", 0, 1, RightAngle, 1},
                    DirectionCase{"West", -1, 0, TalmeoPi, 1},
                    DirectionCase{"South", 0, -1, ThreeQuarterTurn, 1},
                    DirectionCase{"NorthEast", 1, 1, Diagonal, std::sqrt(2.0)},
                    DirectionCase{"SouthEast", 1, -1, FullTurn - Diagonal, std::sqrt(2.0)},
                    DirectionCase{"NorthWest", -1, 1, TalmeoPi - Diagonal, std::sqrt(2.0)},
                    DirectionCase{"SouthWest", -1, -1, TalmeoPi + Diagonal, std::sqrt(2.0)},
                    DirectionCase{"SamePoint", 0, 0, TalmeoPi, 0}),
    [](const testing::TestParamInfo<DirectionCase>& i) { return std::string(i.param.Name); });

// The axis angles must equal these 15-significant-digit decimals exactly. Two coincident points
// away from the origin, (2,3) and (2,3), also give the West angle.
TEST(TwoPointsDistAngle, ExactConstantsOnTheAxes) {
    const TrigCls t;
    EXPECT_EQ(t.TwoPointsDistAngle({0, 0}, {0, 1}).Angolo, 1.570796326794895);
    EXPECT_EQ(t.TwoPointsDistAngle({0, 0}, {0, -1}).Angolo, 4.712388980384685);
    EXPECT_EQ(t.TwoPointsDistAngle({0, 0}, {-1, 0}).Angolo, 3.14159265358979);
    EXPECT_EQ(t.TwoPointsDistAngle({0, 0}, {1, 0}).Angolo, 0);
    EXPECT_EQ(t.TwoPointsDistAngle({2, 3}, {2, 3}).Angolo, 3.14159265358979);
    // The library diagonal lies within 1e-15 of a quarter of TalmeoPi.
    EXPECT_NEAR(Diagonal, TalmeoPi / 4, 1e-15);
}

// With angle 0 the whole distance lands on X exactly. With RightAngle, Y is exactly 5, while X is
// only tiny.
TEST(PolarCartes, LaysTheDisplacementFromTheOrigin) {
    const TrigCls t;
    const PuntoCls east = t.PolarCartes({0, 5});
    EXPECT_EQ(east.X, 5);
    EXPECT_EQ(east.Y, 0);
    const PuntoCls north = t.PolarCartes({RightAngle, 5});
    EXPECT_NEAR(north.X, 0, 1e-14);
    EXPECT_NE(north.X, 0); // the program's right angle is not exactly pi/2
    EXPECT_EQ(north.Y, 5);
}

// Measures the polar displacement between two points, then lays it from the same base again. The
// result must land back on the end point. The pairs include negative, large, fractional and
// coincident points.
TEST(BasePolarToCartes, RoundTripThroughTwoPointsDistAngle) {
    const TrigCls t;
    const PuntoCls pairs[][2] = {
        {{0, 0}, {3, 4}},          {{-2, 5}, {7, -1}},       {{1e4, -3e4}, {-45000, 12}},
        {{0.5, 0.5}, {0.5, -0.5}}, {{-10, -10}, {-20, -30}}, {{4, 4}, {4, 4}}};
    for (const auto& pr : pairs) {
        const PuntoCls base = pr[0];
        const PolarCls way = t.TwoPointsDistAngle(base, pr[1]);
        // A copy taken before the call, so any change BasePolarToCartes made to its polar argument
        // would show.
        const PolarCls wayCopy = way;
        const PuntoCls back = t.BasePolarToCartes(base, way);
        // The tolerance grows with size: for -45000 it is 1e-9 * 45001, about 4.5e-5.
        EXPECT_NEAR(back.X, pr[1].X, 1e-9 * (1 + std::fabs(pr[1].X)));
        EXPECT_NEAR(back.Y, pr[1].Y, 1e-9 * (1 + std::fabs(pr[1].Y)));
        EXPECT_EQ(base.X, pr[0].X); // arguments unchanged
        EXPECT_EQ(way.Angolo, wayCopy.Angolo);
        EXPECT_EQ(way.Distanza, wayCopy.Distanza);
    }
}

// An angle of 0 with distance 5 from (10,-20) must give exactly (15,-20). The displacement is
// added to the base point, not laid from the origin.
TEST(BasePolarToCartes, AddsTheBasePoint) {
    const TrigCls t;
    const PuntoCls q = t.BasePolarToCartes({10, -20}, {0, 5});
    EXPECT_EQ(q.X, 15);
    EXPECT_EQ(q.Y, -20);
}

} // namespace
} // namespace talmeo
