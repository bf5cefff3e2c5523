/*
 * Checks the number text in both directions: writing a double as its text, reading a text back,
 * the quick reader for short plain decimals, the 15-digit rounding and comparison, and half-even
 * rounding to a number of places. One table of value/text pairs drives the writing test, the
 * read-back test and the locale test. That way all three agree on a single definition of each
 * text.
 */
#include <talmeo/trig/NumberText.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace talmeo {
namespace {

// A value together with the exact text NumberText must produce for it.
struct TextCase {
    double Value;
    const char* Text;
};

// A function-local static, so the table is built once and shared by three tests.
const std::vector<TextCase>& TextCases() {
    static const std::vector<TextCase> cases = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.0, "1"},
        {12.5, "12,5"},
        {-0.5, "-0,5"},
        {0.001, "0,001"},
        {0.0001, "0,0001"},
        {0.00001, "1E-05"},
        {1.5e20, "1,5E+20"},
        {1e15, "1E+15"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.9, "1E+15"}, // exponent form decided after rounding
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0, "0,666666666666667"},
        {100.0 * 100.0 * 0.4330127018922193, "4330,12701892219"},
        {1e308, "1E+308"},
        {1.7e-300, "1,7E-300"},
        {0.1 + 0.2, "0,3"},
    };
    return cases;
}

// Each value must give its text exactly. The separator is a comma, and the exponent is written
// with E, a sign and at least two digits. Negative zero writes as "0", and 0.0001 stays plain
// while 0.00001 becomes "1E-05".
TEST(NumberText, WritesTheSystemForm) {
    for (const auto& c : TextCases())
        EXPECT_EQ(NumberText(c.Value), c.Text) << "value " << c.Value;
}

// This round trip is checked on the text, not the value: whatever value a text reads as must write
// back as the same text. The value starts at -99, so a read that wrote nothing would show.
TEST(NumberText, ReadsItsOwnTextBack) {
    for (const auto& c : TextCases()) {
        double value = -99;
        ASSERT_TRUE(ReadNumberText(c.Text, value)) << c.Text;
        EXPECT_EQ(NumberText(value), c.Text);
    }
}

// Leading separators, a plus sign and underflow to zero are accepted. Overflow is refused:
// "20E307" is 2E308, past the largest double. A bare separator, an empty text and trailing junk
// are also refused.
TEST(NumberText, ReadingRules) {
    double value = 0;
    EXPECT_TRUE(ReadNumberText(",30", value));
    EXPECT_DOUBLE_EQ(value, 0.3);
    EXPECT_TRUE(ReadNumberText("+3", value));
    EXPECT_EQ(value, 3);
    EXPECT_TRUE(ReadNumberText("1E-400", value));
    EXPECT_EQ(value, 0);
    // Set to a known value so that any write made by a refused read is caught at the end.
    value = 7;
    EXPECT_FALSE(ReadNumberText("1E309", value));
    EXPECT_FALSE(ReadNumberText("20E307", value));
    EXPECT_FALSE(ReadNumberText(",", value));
    EXPECT_FALSE(ReadNumberText("", value));
    EXPECT_FALSE(ReadNumberText("1,2x", value));
    EXPECT_EQ(value, 7) << "a refused text leaves the value untouched";
}

// A short plain decimal reads as the full reader reads it, as a value that its number text gives back:
// the readers may skip the rounding for it. Random texts of 1 to 15 digits with the separator anywhere.
TEST(NumberText, ShortPlainDecimalsReadAsTheirNumberTexts) {
    std::mt19937_64 random(20261213);
    for (int n = 0; n < 200000; ++n) {
        // Lengths cycle through 1 to 15 digits, so every length is tested equally often.
        const int digits = 1 + n % 15;
        std::string text;
        for (int i = 0; i < digits; ++i)
            text += static_cast<char>('0' + random() % 10);
        // The position ranges over 0 to digits+1. When it is digits+1, it is past the end and no
        // separator is inserted, so some texts are plain integers.
        const auto at = static_cast<std::size_t>(random() % static_cast<unsigned>(digits + 2));
        if (at <= text.size())
            text.insert(at, 1, random() % 2 ? ',' : '.');
        double value = -1;
        ASSERT_TRUE(ReadShortPlainDecimal(text, value)) << text;
        double full = -2;
        ASSERT_TRUE(ReadNumberText(text, full)) << text;
        // Both readers must agree, and 15-digit rounding must leave the value unchanged. That
        // second condition is what lets callers skip the rounding.
        ASSERT_EQ(value, full) << text;
        ASSERT_EQ(NumberTextRounded(value), value) << text;
    }
    // Refused by the quick reader: 16 digits, signs, exponents, two separators, a bare or empty
    // text, a leading space and a lowercase exponent.
    for (const char* text :
         {"1234567890123456", "0,1234567890123456", "-1", "+1", "1E5", "1,2,3", ",", "", " 1", "1e-3"}) {
        double value = 7;
        EXPECT_FALSE(ReadShortPlainDecimal(text, value)) << text;
        EXPECT_EQ(value, 7) << text;
    }
    // Where the rounding does change the value read, the text is not short.
    double value = 0;
    // Sixteen significant digits is one more than the text keeps, so the rounding moves this
    // value.
    ASSERT_TRUE(ReadNumberText("0,1234567890123456", value));
    EXPECT_NE(NumberTextRounded(value), value);
}

// 0.1+0.2 and 0.3 both write as "0,3", and 0.9999999999999999 rounds up to "1". By contrast,
// 1.00000000000001 has a 15th significant digit that is not zero, so its text differs from "1".
TEST(NumberText, EqualAt15DigitsComparesTexts) {
    EXPECT_TRUE(EqualAt15Digits(0.1 + 0.2, 0.3));
    EXPECT_TRUE(EqualAt15Digits(0.9999999999999999, 1.0));
    EXPECT_FALSE(EqualAt15Digits(1.00000000000001, 1.0));
}

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2, and 0.125 to two places
// gives 0.12.
TEST(NumberText, RoundHalfEvenToPlaces) {
    EXPECT_EQ(RoundHalfEven(2.5, 0), 2);
    EXPECT_EQ(RoundHalfEven(3.5, 0), 4);
    EXPECT_EQ(RoundHalfEven(-2.5, 0), -2);
    EXPECT_DOUBLE_EQ(RoundHalfEven(3.14159265358979, 2), 3.14);
    EXPECT_DOUBLE_EQ(RoundHalfEven(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(RoundHalfEven(1.23456789012, 8), 1.23456789);
}

// The process locale (QApplication sets it from the environment) must not change any text.
TEST(NumberText, UnchangedUnderACommaLocale) {
    // The names are tried in order, and the first one setlocale accepts is kept.
    const char* names[] = {"it_IT.UTF-8", "it_IT.utf8", "de_DE.UTF-8", "de_DE.utf8"};
    const char* chosen = nullptr;
    for (const char* name : names) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            chosen = name;
            break;
        }
    }
    if (chosen == nullptr)
        GTEST_SKIP() << "no comma locale installed (scripts/deps.sh generates it_IT.UTF-8)";
    // Confirms that the chosen locale really writes a decimal comma. Without this, passing would
    // prove nothing about locale independence.
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    EXPECT_STREQ(probe, "1,5") << "the locale in force should write a decimal comma";
    for (const auto& c : TextCases()) {
        EXPECT_EQ(NumberText(c.Value), c.Text);
        double value = 0;
        EXPECT_TRUE(ReadNumberText(c.Text, value));
    }
    double value = 0;
    // A point is still read as the separator while a comma locale is in force.
    EXPECT_TRUE(ReadNumberText("12.5", value));
    EXPECT_EQ(value, 12.5);
    // Puts the C locale back so later tests in the same process are not affected. No fatal
    // assertion comes before this line, so it is reached whenever a locale was set.
    std::setlocale(LC_ALL, "C");
}

} // namespace
} // namespace talmeo
