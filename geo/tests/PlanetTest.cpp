// Earth radius, bearings between positions and the distance to a line.
#include <talmeo/geo/GeoCls.h>
#include <talmeo/trig/PolarCls.h>
#include <talmeo/trig/PuntoCls.h>
#include <talmeo/trig/TrigCls.h>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace talmeo {
namespace {

// Relative closeness for values computed along a different (but equivalent) path.
void ExpectClose(double Actual, double Expected, const char* What) {
    // The tolerance is absolute near zero and relative for large values: an expected 600 nautical
    // miles allows about 6e-10.
    EXPECT_NEAR(Actual, Expected, 1e-12 * (1 + std::fabs(Expected))) << What;
}

TEST(RaggioTerra, LinearFromPoleToEquator) {
    // At the equator the whole bulge is added; at either pole none, since the latitude's sign is
    // dropped; at half a right angle half the bulge.
    EXPECT_DOUBLE_EQ(GeoCls::RaggioTerra(0), (6356.912 + 21.476) / 1.852);
    EXPECT_DOUBLE_EQ(GeoCls::RaggioTerra(RightAngle), 6356.912 / 1.852);
    EXPECT_DOUBLE_EQ(GeoCls::RaggioTerra(-RightAngle), 6356.912 / 1.852);
    EXPECT_DOUBLE_EQ(GeoCls::RaggioTerra(RightAngle / 2), (6356.912 + 21.476 / 2) / 1.852);
    EXPECT_DOUBLE_EQ(GeoCls::RaggioTerra(-RightAngle / 2), (6356.912 + 21.476 / 2) / 1.852);
}

TEST(TroppaDistanza, NeverTooFar) {
    // Includes a negative difference and one far beyond any real coordinate.
    for (double d : {0.0, 1.0, -7.0, 1e300})
        EXPECT_FALSE(GeoCls::TroppaDistanza(d));
}

// Angolo is the expected bearing in radians and Distanza the expected distance in nautical miles,
// from First to Second.
struct BearingCase {
    const char* Name;
    PuntoCls First, Second;
    double Angolo, Distanza;
};

// The case's name where a test's parameter is printed.
void PrintTo(const BearingCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class PlanetBearing : public testing::TestWithParam<BearingCase> {};

TEST_P(PlanetBearing, BearingAndDistance) {
    const BearingCase& c = GetParam();
    // Starting from 9 and 9 shows that both fields are written; SamePosition relies on the reset
    // to get 0 and 0.
    PolarCls result{9, 9};
    ASSERT_TRUE(GeoCls::PlanetCooToPolar(c.First, c.Second, result));
    ExpectClose(result.Angolo, c.Angolo, "bearing");
    ExpectClose(result.Distanza, c.Distanza, "distance");
}

// Radii are taken at the second position's latitude, as PlanetCooToPolar does.
const double R05 = GeoCls::RaggioTerra(0.5);
const double R011 = GeoCls::RaggioTerra(0.11);
const double RAnti = GeoCls::RaggioTerra(0.6);
// dLon is -3 - 3 = -6, beyond a half turn, so it becomes -6 + 2pi, about 0.283 eastwards.
const double AntiEast = FullTurn - 6; // the short way from longitude 3 to -3, eastwards
const double AntiNorth = 0.6 - 0.5;
// The parallel's radius is RAnti cos(0.6), and with both differences positive the bearing is the
// angle from north itself.
const double AntiAngle = std::atan(RAnti * std::cos(0.6) * AntiEast / (AntiNorth * RAnti));

// NorthEast has legs 0.01 R cos(0.11) east and 0.01 R north, hence the arctangent of cos(0.11);
// SouthWest has the same legs with both signs negative, so a half turn is added.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanetBearing,
    testing::Values(BearingCase{"SamePosition", {0.3, 0.5}, {0.3, 0.5}, 0, 0},
                    BearingCase{"DueNorth", {0, 0.49}, {0, 0.5}, 0, (0.5 - 0.49) * R05},
                    BearingCase{"DueSouth", {0, 0.51}, {0, 0.5}, TalmeoPi, (0.51 - 0.5) * R05},
                    BearingCase{"DueEast", {0, 0.5}, {0.01, 0.5}, RightAngle, R05* std::cos(0.5) * 0.01},
                    BearingCase{
                        "DueWest", {0.01, 0.5}, {0, 0.5}, ThreeQuarterTurn, R05* std::cos(0.5) * 0.01},
                    BearingCase{"NorthEast",
                                {0, 0.1},
                                {0.01, 0.11},
                                std::atan(std::cos(0.11)),
                                0.01 * R011* std::sqrt(1 + std::cos(0.11) * std::cos(0.11))},
                    BearingCase{"SouthWest",
                                {0.01, 0.12},
                                {0, 0.11},
                                TalmeoPi + std::atan(std::cos(0.11)),
                                0.01 * R011* std::sqrt(1 + std::cos(0.11) * std::cos(0.11))},
                    BearingCase{"AcrossTheAntimeridian",
                                {3, 0.5},
                                {-3, 0.6},
                                AntiAngle,
                                std::hypot(RAnti* std::cos(0.6) * AntiEast, AntiNorth* RAnti)}),
    [](const testing::TestParamInfo<BearingCase>& i) { return std::string(i.param.Name); });

// All four pairs share |dLon| 0.02, |dLat| 0.01 and the second latitude 0.31, so only the quadrant
// changes.
TEST(PlanetCooToPolar, QuadrantsOfTheBearing) {
    PolarCls ne, se, sw, nw;
    ASSERT_TRUE(GeoCls::PlanetCooToPolar({0, 0.3}, {0.02, 0.31}, ne));
    ASSERT_TRUE(GeoCls::PlanetCooToPolar({0, 0.32}, {0.02, 0.31}, se));
    ASSERT_TRUE(GeoCls::PlanetCooToPolar({0.02, 0.32}, {0, 0.31}, sw));
    ASSERT_TRUE(GeoCls::PlanetCooToPolar({0.02, 0.3}, {0, 0.31}, nw));
    EXPECT_GT(ne.Angolo, 0);
    EXPECT_LT(ne.Angolo, RightAngle);
    EXPECT_DOUBLE_EQ(se.Angolo, TalmeoPi - ne.Angolo);
    EXPECT_DOUBLE_EQ(sw.Angolo, TalmeoPi + ne.Angolo);
    EXPECT_DOUBLE_EQ(nw.Angolo, FullTurn - ne.Angolo);
    // Exact equality holds because the same legs go through the same computation.
    EXPECT_EQ(ne.Distanza, se.Distanza);
    EXPECT_EQ(ne.Distanza, nw.Distanza);
}

TEST(PlanetCooToPolar, SecondPositionOnTheEquatorFailsWithAnEmptyResult) {
    // Starting from 1 and 2 shows the reset; with the second latitude 0 the parallel's triangle
    // would have two right angles and cannot be solved.
    PolarCls result{1, 2};
    EXPECT_FALSE(GeoCls::PlanetCooToPolar({0.1, 0.2}, {0.2, 0}, result));
    EXPECT_EQ(result.Angolo, 0);
    EXPECT_EQ(result.Distanza, 0);
    // On the equator along the meridian or the parallel there is no triangle to solve: it works.
    EXPECT_TRUE(GeoCls::PlanetCooToPolar({0.2, 0.1}, {0.2, 0}, result));
    // A zero latitude difference takes the parallel branch.
    EXPECT_TRUE(GeoCls::PlanetCooToPolar({0.1, 0}, {0.2, 0}, result));
}

// H is the perpendicular distance, S the offset of its foot along the line and Bearing the bearing
// of the perpendicular.
struct LineCase {
    const char* Name;
    PuntoCls Point, LinePoint;
    double LineNordAngle;
    double H, S, Bearing;
};

// The case's name where a test's parameter is printed.
void PrintTo(const LineCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class DistanceToLine : public testing::TestWithParam<LineCase> {};

TEST_P(DistanceToLine, PerpendicularOffsetAndJoiningCourse) {
    const LineCase& c = GetParam();
    PolarCls toLine{7, 7}; // an existing object: overwritten, not replaced
    // Both starting values differ from every expected result, so the test sees that each output is
    // written.
    double offset = 123;
    double raccordo = -5;
    GeoCls::DistPointToLine(c.Point, c.LinePoint, c.LineNordAngle, toLine, offset, raccordo);
    ExpectClose(toLine.Distanza, c.H, "distance to the line");
    ExpectClose(offset, c.S, "offset along the line");
    ExpectClose(toLine.Angolo, c.Bearing, "bearing of the perpendicular");
    // The law of cosines with two sides h and a right angle between them gives h times the square
    // root of 2.
    ExpectClose(raccordo, c.H * std::sqrt(2.0), "45-degree joining course");
}

// A point south-west of the line's position, exactly at 45 degrees: the east leg equals the north leg.
const double SwLat = 0.49;
// The east leg is R cos(0.5) times 0.01 / cos(0.5), that is 0.01 R, equal to the north leg (0.5 -
// 0.49) R.
const double SwLon = -0.01 / std::cos(0.5);
// The distance comes from PlanetCooToPolar itself, so only the line's geometry is tested against
// it.
const double SwD = [] {
    PolarCls p;
    GeoCls::PlanetCooToPolar({SwLon, SwLat}, {0, 0.5}, p);
    return p.Distanza;
}();
const double D001 = 0.01 * R05;

// In OnTheLineAhead the way to the line's position is a half turn, psi works out to 0, s is d and
// the bearing is a three-quarter turn; OnTheLineBehind gives psi a half turn, s is -d and the
// bearing is a quarter turn.
INSTANTIATE_TEST_SUITE_P(
    Cases, DistanceToLine,
    testing::Values(
        LineCase{"SouthWestOfANorthboundLine",
                 {SwLon, SwLat},
                 {0, 0.5},
                 0,
                 SwD* std::sin(TalmeoPi / 4),
                 -SwD* std::cos(TalmeoPi / 4),
                 RightAngle},
        LineCase{"OnTheLineAhead", {0, 0.51}, {0, 0.5}, 0, 0, D001, ThreeQuarterTurn},
        LineCase{"OnTheLineBehind", {0, 0.49}, {0, 0.5}, 0, 0, -D001, RightAngle},
        // The foot of the perpendicular is the line's position itself (a quarter turn between the two
        // directions): the whole distance is the perpendicular, and nothing lies along the line.
        LineCase{"FootAtTheLinePosition", {0, 0.51}, {0, 0.5}, RightAngle, D001, 0, TalmeoPi},
        LineCase{"FootAtTheLinePositionFromTheOtherSide", {0, 0.49}, {0, 0.5}, RightAngle, D001, 0, 0}),
    [](const testing::TestParamInfo<LineCase>& i) { return std::string(i.param.Name); });

TEST(DistPointToLine, ClosedFormAwayFromTheBoundaries) {
    // h = d |sin psi| and s = d cos psi, psi being the angle from the way towards the point to the line.
    const PuntoCls point{0.013, 0.47};
    const PuntoCls linePoint{0, 0.5};
    PolarCls p;
    ASSERT_TRUE(GeoCls::PlanetCooToPolar(point, linePoint, p));
    // Line bearings spread around the whole turn, to reach several of the branches on psi.
    for (double line : {0.3, 1.2, 2.0, 2.9, 3.5, 4.4, 5.0, 6.0}) {
        PolarCls toLine;
        double s = 0;
        double r45 = 0;
        GeoCls::DistPointToLine(point, linePoint, line, toLine, s, r45);
        // The angle from the way towards the point to the line, in the code's own convention.
        const double psi = TrigCls{}.PositiveAngle(line - p.Angolo + TalmeoPi);
        SCOPED_TRACE(line);
        EXPECT_NEAR(toLine.Distanza, p.Distanza * std::fabs(std::sin(psi)), 1e-9);
        EXPECT_NEAR(s, p.Distanza * std::cos(psi), 1e-9);
        const double bearing =
            TrigCls{}.PositiveAngle(p.Angolo + psi - (psi < TalmeoPi ? RightAngle : ThreeQuarterTurn));
        // Comparing by remainder of a full turn lets bearings near 0 and near 2pi match.
        EXPECT_NEAR(std::remainder(toLine.Angolo - bearing, FullTurn), 0, 1e-12);
    }
}

} // namespace
} // namespace talmeo
