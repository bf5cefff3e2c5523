// The UTF-8 codec and the code page 1252 mapping.
#include <talmeo/text/Cp1252.h>

#include <gtest/gtest.h>

#include <string>

namespace talmeo::cp1252 {
namespace {

// For all 256 codes, mapping a code to its character and back gives the code again, and encoding
// to UTF-8 then decoding gives the character. 128 maps to €, so U+0080 has no code (-1), while 141
// maps to the control of the same value.
TEST(Codec, EveryCodePageCharacterRoundTrips) {
    for (int code = 0; code < 256; ++code) {
        const char32_t car = FromCp1252(static_cast<unsigned char>(code));
        EXPECT_EQ(Cp1252Code(car), code);
        EXPECT_EQ(DecodeUtf8(EncodeUtf8(std::u32string(1, car))), std::u32string(1, car));
    }
    EXPECT_EQ(FromCp1252(128), U'€');
    EXPECT_EQ(FromCp1252(141), U'\u008D');
    EXPECT_EQ(Cp1252Code(U'\u0080'), -1);
    EXPECT_EQ(Cp1252Code(U'ā'), -1);
}

// The four characters take one, two, three and four UTF-8 bytes.
TEST(Codec, DecodesCharactersOfEveryLength) {
    EXPECT_EQ(DecodeUtf8("aè€😀"), U"aè€😀");
    EXPECT_EQ(EncodeUtf8(U"aè€😀"), "aè€😀");
}

// A valid prefix cut short gives a single replacement, as "\xF0\x9F\x98" does. Overlong, surrogate
// and above-range forms give one replacement per byte. Encoding a lone surrogate gives the UTF-8
// of the replacement character.
TEST(Codec, IllFormedBytesBecomeReplacementCharacters) {
    const std::u32string R(1, ReplacementChar);
    EXPECT_EQ(DecodeUtf8("\xFF"), R);
    EXPECT_EQ(DecodeUtf8("a\x80z"), U"a" + R + U"z"); // stray continuation byte
    EXPECT_EQ(DecodeUtf8("\xC3"), R);
    EXPECT_EQ(DecodeUtf8("\xF0\x9F\x98"), R); // a four-byte sequence cut short
    EXPECT_EQ(DecodeUtf8("\xF8\x88\x80\x80\x80"),
              R + R + R + R +
                  R); // five-byte forms do not exist                         // truncated at the end
    EXPECT_EQ(DecodeUtf8("\xE2\x82z"), R + U"z");             // truncated in the middle
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), R + R);                 // overlong "/"
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), R + R + R);         // surrogate
    EXPECT_EQ(DecodeUtf8("\xF4\x90\x80\x80"), R + R + R + R); // above U+10FFFF
    EXPECT_EQ(EncodeUtf8(std::u32string(1, char32_t{0xD800})), "\xEF\xBF\xBD");
}

// lower and upper are paired by index, so both strings need the same length. The second loop
// covers characters with no case partner in the page: ß, µ, ª, º, symbols, digits and characters
// outside the page come back unchanged.
TEST(Codec, CaseTableOfTheCodePageLetters) {
    const std::u32string lower = U"abzàéìòùçñøþšœžÿ";
    const std::u32string upper = U"ABZÀÉÌÒÙÇÑØÞŠŒŽŸ";
    for (std::size_t i = 0; i < lower.size(); ++i) {
        EXPECT_EQ(UpperCar(lower[i]), upper[i]);
        EXPECT_EQ(LowerCar(upper[i]), lower[i]);
    }
    for (char32_t unchanged : std::u32string(U"ß µªº÷×1@ā")) {
        EXPECT_EQ(UpperCar(unchanged), unchanged);
        EXPECT_EQ(LowerCar(unchanged), unchanged);
    }
}

} // namespace
} // namespace talmeo::cp1252
