/*
 * Unit tests for TrigCls's angle side: the pi constants, the conversions between Deg, Dms, Grad
 * and Rad, the unit-name table, the one-degree walk, the remainder and normalisation helpers,
 * arcsine and arccosine, the range tests and NumNoMicro. Most checks compare doubles with
 * EXPECT_EQ, so they pin exact bits rather than closeness, and a conversion whose steps are
 * reordered fails here. The death tests match the TALMEO_CHECK messages, so those texts must
 * change together. Each test builds its own TrigCls, since AngleInPigreco keeps its counter in the
 * object.
 */
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <gtest/gtest.h>

#include <optional>

#include <cmath>
#include <cstring>

namespace talmeo {
namespace {

// TalmeoPi is pinned by its bit pattern, and the other three constants must be exact products of
// it, so changing any one literal fails this test.
TEST(AngleUnits, PiIsTheProgramsOwnConstant) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &TalmeoPi, sizeof bits);
    EXPECT_EQ(bits, 0x400921FB54442D11u);
    EXPECT_EQ(TalmeoPi / 2, RightAngle);
    EXPECT_EQ(2 * TalmeoPi, FullTurn);
    EXPECT_EQ(3 * RightAngle, ThreeQuarterTurn);
    TrigCls t;
    EXPECT_EQ(t.Pi(), TalmeoPi);
    EXPECT_EQ(t.DegPi(), 180);
    EXPECT_EQ(t.DmsPi(), 180);
    EXPECT_EQ(t.GradPi(), 200);
}

// Whole-number results are compared exactly: a half turn in radians must give exactly 180 degrees
// and exactly 200 grads.
TEST(AngleUnits, PlainConversions) {
    TrigCls t;
    EXPECT_EQ(t.RadDeg(TalmeoPi), 180);
    EXPECT_EQ(t.RadGrad(TalmeoPi), 200);
    EXPECT_EQ(t.RadDms(TalmeoPi), 180);
    EXPECT_EQ(t.DegRad(90), 1.570796326794895);
    EXPECT_EQ(t.DegRad(180), TalmeoPi);
    EXPECT_EQ(t.DegGrad(90), 100);
    EXPECT_EQ(t.GradDeg(100), 90);
    EXPECT_EQ(t.GradRad(100), RightAngle);
    // DegGrad goes through radians, not x * 200 / 180.
    EXPECT_EQ(t.DegGrad(33.3), t.RadGrad(t.DegRad(33.3)));
}

// d.mmss reads the fraction as minutes, then seconds: 10.3045 is 10 + 30/60 + 45/3600 = 10.5125.
TEST(AngleUnits, DmsToDegrees) {
    TrigCls t;
    EXPECT_EQ(NumberText(t.DmsDeg(10.3045)), "10,5125");
    EXPECT_EQ(t.DmsDeg(10.3), 10.5);
    // The minutes field is two digits, so 1.5 is 1 degree 50 minutes, not 5 minutes.
    EXPECT_EQ(t.DmsDeg(1.5), (1 * 3600.0 + 50 * 60.0) / 3600.0);
    EXPECT_EQ(t.DmsDeg(0.3), 0.5);
    EXPECT_EQ(t.DmsDeg(45), 45);
    // A fifth decimal is a tenth of a second: 10.30455 is 45.5 seconds.
    EXPECT_EQ(NumberText(t.DmsDeg(10.30455)), NumberText(10 + 30 / 60.0 + 45.5 / 3600.0));
}

TEST(AngleUnits, DegreesToDmsWithCarries) {
    TrigCls t;
    EXPECT_EQ(NumberText(t.DegDms(10.5125)), "10,3045");
    EXPECT_EQ(NumberText(t.DegDms(0.5)), "0,3");
    // 0.1 degree is 6 minutes, written with the field's leading zero as 0,06.
    EXPECT_EQ(NumberText(t.DegDms(0.1)), "0,06");
    // 0.99999 degree is 59.9994 minutes, that is 59 minutes and 59.964 seconds, so the seconds
    // keep their fraction as further digits.
    EXPECT_EQ(NumberText(t.DegDms(359.99999)), "359,5959964");
    // Seconds rounded to 60 carry through the minutes to 360 degrees, which becomes 0.
    EXPECT_EQ(t.DegDms(359.9999999999999), 0);
    EXPECT_EQ(NumberText(t.DegDms(29.99999999999999)), "30");
}

TEST(AngleUnits, Angle1ToAngle2) {
    TrigCls t;
    const double x = 1.2345;
    // A conversion into the same unit returns the value unchanged.
    for (const AngleUnitName& u : AngleUnitNames)
        EXPECT_EQ(t.Angle1ToAngle2(u.Unit, u.Unit, x), x);
    // A value cast from a code outside 0..3 is no unit.
    EXPECT_EQ(t.Angle1ToAngle2(static_cast<AngleUnit>(4), AngleUnit::Deg, x), 0);
    // A code below 0 counts as no unit, just as 4 does: both give 0 and the program does not stop.
    EXPECT_EQ(t.Angle1ToAngle2(AngleUnit::Deg, static_cast<AngleUnit>(-1), x), 0);
    EXPECT_EQ(t.Angle1ToAngle2(AngleUnit::Rad, AngleUnit::Deg, TalmeoPi), 180);
    EXPECT_EQ(t.Angle1ToAngle2(AngleUnit::Grad, AngleUnit::Rad, 100), RightAngle);
    // The expected values are built from the same two steps through degrees, so any other route
    // would differ in the last bit.
    EXPECT_EQ(t.Angle1ToAngle2(AngleUnit::Dms, AngleUnit::Rad, 10.3045), t.DegRad(t.DmsDeg(10.3045)));
    EXPECT_EQ(t.Angle1ToAngle2(AngleUnit::Rad, AngleUnit::Dms, TalmeoPi / 3),
              t.DegDms(t.RadDeg(TalmeoPi / 3)));
}

// Names match in any letter case but only as whole words: an empty text, a longer word, a prefix
// and a text with bytes outside ASCII all give nothing.
TEST(AngleUnits, NamesInAnyCase) {
    struct Case {
        const char* Name;
        std::optional<AngleUnit> Unit;
    };
    for (const Case& c :
         {Case{"deg", AngleUnit::Deg}, Case{"DEG", AngleUnit::Deg}, Case{"Dms", AngleUnit::Dms},
          Case{"gRaD", AngleUnit::Grad}, Case{"RAD", AngleUnit::Rad}, Case{"", std::nullopt},
          Case{"degree", std::nullopt}, Case{"de", std::nullopt},
          Case{"r\xC3\xA0"
               "d",
               std::nullopt}})
        EXPECT_EQ(AngleUnitFromName(c.Name), c.Unit) << c.Name;
    // Each table row must agree with its own lookups and index, so the table has to stay in code
    // order.
    for (const AngleUnitName& u : AngleUnitNames) {
        EXPECT_EQ(AngleUnitCliName(u.Unit), u.CliName);
        EXPECT_EQ(AngleUnitCaption(u.Unit), u.Caption);
        EXPECT_EQ(AngleUnitIndex(u.Unit), static_cast<std::size_t>(u.Unit));
    }
    EXPECT_EQ(AngleUnitCaption(AngleUnit::Dms), "Dms");
    EXPECT_EQ(AngleUnitCliName(AngleUnit::Grad), "grad");
}

TEST(AngleUnitsDeathTest, CodeOutsideTheUnitsStops) {
    EXPECT_DEATH(AngleUnitIndex(static_cast<AngleUnit>(4)), "angle unit code outside 0..3");
    EXPECT_DEATH(AngleUnitOfCode(-1), "angle unit code outside 0..3");
}

// The walk gives 0, then DegRad(1), and so on. After 360 calls (0..359) the 361st gives 0 again,
// and a second object starts from 0 because the counter is a member.
TEST(AngleUnits, AngleInPigrecoWalksOneDegreeAtATime) {
    TrigCls t;
    EXPECT_EQ(t.AngleInPigreco(), 0);
    EXPECT_EQ(t.AngleInPigreco(), t.DegRad(1));
    for (int i = 2; i < 360; ++i)
        t.AngleInPigreco();
    EXPECT_EQ(t.AngleInPigreco(), 0) << "the 361st call starts again";
    TrigCls other;
    EXPECT_EQ(other.AngleInPigreco(), 0) << "each object walks on its own";
}

// ModDbl keeps the dividend's sign (-7 mod 3 is -1). PositiveAngle folds that into [0, 2pi), so
// -pi/2 gives 3pi/2 and 7 gives 7 - 2pi, while 1E-09 comes out as 0.
TEST(AngleUnits, ModDblAndPositiveAngle) {
    TrigCls t;
    EXPECT_EQ(t.ModDbl(7, 3), 1);
    EXPECT_EQ(t.ModDbl(-7, 3), -1);
    EXPECT_EQ(t.ModDbl(7.5, 2), 1.5);
    EXPECT_EQ(t.PositiveAngle(-1.570796326794895), 4.712388980384685);
    EXPECT_EQ(t.PositiveAngle(7), 7 - FullTurn);
    EXPECT_EQ(t.PositiveAngle(FullTurn), 0);
    EXPECT_EQ(t.PositiveAngle(-FullTurn), 0);
    EXPECT_EQ(t.PositiveAngle(1E-09), 0);
    EXPECT_EQ(t.PositiveAngle(1), 1);
}

TEST(AngleUnitsDeathTest, PositiveAngleStopsBeyondSixteenBitTurns) {
    TrigCls t;
    // 32768 is one more than the largest positive 16-bit count of turns, and -1e300 lies far
    // beyond it.
    EXPECT_DEATH(t.PositiveAngle(32768.0 * FullTurn), "whole turns");
    EXPECT_DEATH(t.PositiveAngle(-1e300), "whole turns");
}

TEST(AngleUnits, ArcsineAndArccosine) {
    TrigCls t;
    EXPECT_EQ(t.Asn(1), 1.570796326794895);
    EXPECT_EQ(t.Asn(-1), -1.570796326794895);
    EXPECT_EQ(t.Asn(0.9999999999999999), 1.570796326794895) << "its text is \"1\"";
    EXPECT_EQ(t.Asn(0), 0);
    // Asn must equal atan(x / sqrt(1 - x*x)) bit for bit, and Acn must equal pi/2 minus that.
    EXPECT_EQ(t.Asn(0.5), std::atan(0.5 / std::sqrt(-0.5 * 0.5 + 1)));
    EXPECT_EQ(t.Acn(1), 0);
    EXPECT_EQ(t.Acn(-1), TalmeoPi);
    EXPECT_EQ(t.Acn(0.8), RightAngle - std::atan(0.8 / std::sqrt(-0.8 * 0.8 + 1)));
    // Against std::acos only the first 15 characters of the texts are compared, because the two
    // routes may part in the last digits.
    EXPECT_EQ(NumberText(t.Acn(0.8)).substr(0, 15), NumberText(std::acos(0.8)).substr(0, 15));
    // A hair beyond the domain by rounding clamps to the nearest end: never a NaN.
    EXPECT_EQ(t.Acn(1 + 2e-16), 0);
    EXPECT_EQ(t.Acn(-1 - 2e-16), TalmeoPi);
    EXPECT_EQ(t.Asn(1.0000001), RightAngle);
}

TEST(AngleUnits, RangeTests) {
    TrigCls t;
    EXPECT_TRUE(t.IsDegValue(359.9));
    EXPECT_FALSE(t.IsDegValue(360));
    // Negative degrees pass at any size, while 360 already fails.
    EXPECT_TRUE(t.IsDegValue(-500));
    EXPECT_TRUE(t.IsGradValue(399.99));
    EXPECT_FALSE(t.IsGradValue(400));
    EXPECT_TRUE(t.IsSinValue(-1));
    EXPECT_FALSE(t.IsSinValue(1.0000001));
    EXPECT_TRUE(t.IsCosValue(1));
    EXPECT_FALSE(t.IsCosValue(-1.5));
    for (double v : {10.5959, 359.5959, 0.3, 45.0})
        EXPECT_TRUE(t.IsDmsValue(v)) << v;
    // Each of these has a field of 60 or more: 10.6 has 60 minutes, 10.596 has 60 seconds, and 0.7
    // has 70 minutes.
    for (double v : {10.6, 10.596, 360.0, 0.7})
        EXPECT_FALSE(t.IsDmsValue(v)) << v;

    double v = FullTurn;
    EXPECT_TRUE(t.IsRadianValue(v));
    EXPECT_EQ(v, 0);
    v = -FullTurn;
    EXPECT_TRUE(t.IsRadianValue(v));
    EXPECT_EQ(v, 0);
    // A failed radian test leaves the value as it was.
    v = 6.3;
    EXPECT_FALSE(t.IsRadianValue(v));
    EXPECT_EQ(v, 6.3);
    v = 3;
    EXPECT_TRUE(t.IsRadianValue(v));
}

TEST(AngleUnits, NumNoMicro) {
    TrigCls t;
    double r = -1;
    // The false result still writes the value: r holds 1E+20 afterwards.
    EXPECT_FALSE(t.NumNoMicro(1E+20, r));
    EXPECT_EQ(r, 1E+20);
    EXPECT_TRUE(t.NumNoMicro(1.5E-07, r));
    EXPECT_EQ(r, 1.5E-07);
    // 1E-16 is below 1E-14, so it becomes 0, while 1.5E-07 is kept.
    EXPECT_TRUE(t.NumNoMicro(1E-16, r));
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(t.NumNoMicro(2.5, r));
    EXPECT_EQ(r, 2.5);
}

} // namespace
} // namespace talmeo
