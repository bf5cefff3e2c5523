/*
 * Tests the TrigCls text readers. The plain number reader accepts a comma or a point, and its
 * quick route for plain decimals must match the general reader bit for bit. The angle readers
 * parse a number in a chosen unit, apply the unit's range test and convert to radians. They may
 * write the parsed value, and sometimes the converted one, even when they refuse. The latitude and
 * longitude readers add their own limits on top.
 */
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>

namespace talmeo {
namespace {

// Accepted forms include either separator, a leading or trailing separator, leading zeros and
// either exponent case. "0,00012E+4" is 0.00012 scaled by 10^4, giving 1.2. "1E-400" underflows to
// 0 and is still accepted.
TEST(TextToDouble, AcceptsNumbers) {
    const struct {
        const char* Text;
        double Value;
    } cases[] = {
        {"12,5", 12.5},
        {"12.5", 12.5},
        {"+3", 3},
        {"-0,5", -0.5},
        {".5", 0.5},
        {"5.", 5},
        {"5,", 5},
        {"007", 7},
        {"1e3", 1000},
        {"1,5E-3", 1.5E-03},
        {"1E+308", 1E+308},
        {"1,7E308", 1.7E+308},
        {"0", 0},
        {"-0,000", 0},
        {"1E-400", 0},
        {"0,00012E+4", 1.2},
        {"123456789012345678", 123456789012345678.0},
    };
    // Each value starts at -99, so an accepted text that wrote nothing would fail the equality.
    TrigCls t;
    for (const auto& c : cases) {
        double value = -99;
        EXPECT_TRUE(t.TextToDouble(c.Text, value)) << c.Text;
        EXPECT_EQ(value, c.Value) << c.Text;
    }
}

// Refused cases include surrounding spaces, repeated or mixed separators, exponents without digits
// or with fractions, and doubled or trailing signs. "5,E3" is refused although "5," alone is
// accepted. Overflow past the largest double is refused, as are a bare separator and a non-ASCII
// digit.
TEST(TextToDouble, RejectsEverythingElseAndLeavesTheValue) {
    const char* cases[] = {"",       " 5",  "5 ", "1,2,3", "1.2.3", "1.000,5", "E5",      "5,E3",
                           "1E",     "1E+", "+",  "--1",   "1-",    "0x10",    "1,8E308", "1E309",
                           "20E307", ",",   "-,", "+.",    ".",     "1e3.5",   "1E3E3",   "١"};
    TrigCls t;
    for (const char* text : cases) {
        double value = 42;
        EXPECT_FALSE(t.TextToDouble(text, value)) << text;
        EXPECT_EQ(value, 42) << text;
    }
}

// Plain decimals (digits and one separator) take a quick route; over random texts of every length, with
// the separator anywhere, they must read as the general reader reads them, bit for bit.
TEST(TextToDouble, PlainDecimalsReadAsTheGeneralReaderReadsThem) {
    std::mt19937_64 random(1213);
    TrigCls t;
    int mismatches = 0;
    for (int i = 0; i < 200000 && mismatches < 10; ++i) {
        // Lengths up to 18 digits reach past the 15 digits the number text keeps.
        const std::size_t length = 1 + random() % 18;
        std::string text;
        for (std::size_t k = 0; k < length; ++k)
            text += static_cast<char>('0' + random() % 10);
        // Three texts in four get a separator, placed at any position including either end; the
        // rest stay integers.
        if (random() % 4 != 0)
            text.insert(random() % (length + 1), 1, random() % 2 != 0 ? ',' : '.');
        double quick = -1;
        double general = -2;
        ASSERT_TRUE(t.TextToDouble(text, quick)) << text;
        ASSERT_TRUE(ReadNumberText(text, general)) << text;
        // Comparing bit patterns means any difference at all counts, not just one beyond a
        // tolerance.
        if (std::bit_cast<std::uint64_t>(quick) != std::bit_cast<std::uint64_t>(general)) {
            ++mismatches;
            ADD_FAILURE() << text << ": " << quick << " against " << general;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// The expected radians come from the same TrigCls conversions, so each accepted case checks that
// the reader gives exactly what those conversions give. In degrees, 180 and 360 are refused while
// negatives pass. In grads, 100 is RightAngle and 200 or more is refused. Seven radians is
// refused, and so is a unit code outside 0..3.
TEST(TextToAngle, ByUnit) {
    TrigCls t;
    const struct {
        const char* Text;
        AngleUnit Unit;
        bool Accepted;
        double Radians; // checked when accepted
    } cases[] = {
        {"90", AngleUnit::Deg, true, RightAngle},
        {"179,9999", AngleUnit::Deg, true, t.DegRad(179.9999)},
        {"180", AngleUnit::Deg, false, 0},
        {"360", AngleUnit::Deg, false, 0},
        {"-30", AngleUnit::Deg, true, t.DegRad(-30)},
        {"10,3045", AngleUnit::Dms, true, t.DegRad(t.DmsDeg(10.3045))},
        {"10,6", AngleUnit::Dms, false, 0},
        {"100", AngleUnit::Grad, true, RightAngle},
        {"200", AngleUnit::Grad, false, 0},
        {"399", AngleUnit::Grad, false, 0},
        {"400", AngleUnit::Grad, false, 0},
        {"3,14", AngleUnit::Rad, true, 3.14},
        {"3,14159265358979", AngleUnit::Rad, false, 0},
        {"7", AngleUnit::Rad, false, 0},
        {"1", static_cast<AngleUnit>(4), false, 0}, // a code outside 0..3
        {"abc", AngleUnit::Deg, false, 0},
    };
    for (const auto& c : cases) {
        double value = -1, radians = -1;
        EXPECT_EQ(t.TextToAngle(c.Text, c.Unit, value, radians), c.Accepted)
            << c.Text << " unit " << AngleUnitCliName(c.Unit);
        if (c.Accepted) {
            EXPECT_EQ(radians, c.Radians) << c.Text;
        }
    }
}

// Refusal does not mean nothing was written. Degrees 360 fails the range test before conversion,
// so radians keeps its start value. Grads 200 is converted to TalmeoPi first and then refused.
// Radians 6,28318530717958 is accepted and both outputs come back as 0.
TEST(TextToAngle, WritesTheValueEvenWhenTheAngleIsRefused) {
    TrigCls t;
    double value = -1, radians = -1;
    EXPECT_FALSE(t.TextToAngle("360", AngleUnit::Deg, value, radians));
    EXPECT_EQ(value, 360);
    EXPECT_EQ(radians, -1) << "the range test failed: radians untouched";
    EXPECT_FALSE(t.TextToAngle("200", AngleUnit::Grad, value, radians));
    EXPECT_EQ(radians, TalmeoPi) << "past the range test the converted value stays";
    EXPECT_TRUE(t.TextToAngle("6,28318530717958", AngleUnit::Rad, value, radians));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(radians, 0);
}

// "-,9E308" reads as -9E307. Being negative, it passes the range test, but the conversion
// overflows, so the angle is refused while the value is still written.
TEST(TextToAngle, AHugeNegativeNumberIsNoAngle) {
    // Negative values pass the unit's range test; the conversion of -9E307 degrees overflows.
    TrigCls t;
    for (AngleUnit unit : {AngleUnit::Deg, AngleUnit::Grad}) {
        double value = 0, radians = 0;
        EXPECT_FALSE(t.TextToAngle("-,9E308", unit, value, radians)) << "unit " << AngleUnitCliName(unit);
        EXPECT_EQ(value, -9E307);
    }
}

// Latitude accepts -45 and refuses -100; longitude accepts -179 and refuses -181.
TEST(TextToAngle, LatitudeAndLongitude) {
    TrigCls t;
    double value = 0, radians = 0;
    EXPECT_TRUE(t.TextToLatitu("-45", AngleUnit::Deg, value, radians));
    EXPECT_FALSE(t.TextToLatitu("-100", AngleUnit::Deg, value, radians));
    EXPECT_TRUE(t.TextToLongitu("-179", AngleUnit::Deg, value, radians));
    EXPECT_FALSE(t.TextToLongitu("-181", AngleUnit::Deg, value, radians));
}

} // namespace
} // namespace talmeo
