// Input bytes shown back: where UTF-8 breaks, and the escaped form of any bytes.
#include "cli/InputBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace talmeo::cli {
namespace {

// InvalidAt is the byte offset where the first broken sequence starts.
struct BytesCase {
    const char* Name;
    std::string_view Bytes;
    std::size_t InvalidAt; // npos: valid
    const char* Escaped;
};

using namespace std::string_view_literals;

TEST(InputBytes, FirstBrokenSequenceAndEscapedForm) {
    constexpr auto npos = std::string_view::npos;
    // The escaped form writes each byte of a broken sequence as uppercase \xHH, and so do control
    // characters and NUL even though they are valid UTF-8. A backslash is doubled so that a
    // literal "\xFF" in the input cannot be mistaken for an escape. For a sequence cut short, the
    // offset is that of its lead byte: 1 in "a\xe2\x82".
    const BytesCase Cases[] = {
        {"empty", ""sv, npos, ""},
        {"ascii", "a=3 b=4"sv, npos, "a=3 b=4"},
        {"two-byte letter", "perimetro\xc3\xa8"sv, npos, "perimetro\xc3\xa8"},
        {"euro sign", "\xe2\x82\xac"sv, npos, "\xe2\x82\xac"},
        {"four-byte character", "\xf0\x9f\x98\x80"sv, npos, "\xf0\x9f\x98\x80"},
        {"stray continuation byte", "c=\x80"sv, 2, "c=\\x80"},
        {"latin-1 byte", "superfici\xe8=3"sv, 9, "superfici\\xE8=3"},
        {"0xFF", "\xff"sv, 0, "\\xFF"},
        {"overlong slash", "\xc0\xaf"sv, 0, "\\xC0\\xAF"},
        {"overlong three bytes", "\xe0\x80\xaf"sv, 0, "\\xE0\\x80\\xAF"},
        {"surrogate", "\xed\xa0\x80"sv, 0, "\\xED\\xA0\\x80"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80"sv, 0, "\\xF4\\x90\\x80\\x80"},
        {"cut short at the end", "a\xe2\x82"sv, 1, "a\\xE2\\x82"},
        {"control characters", "a\tb\x1b[0m\x7f"sv, npos, "a\\x09b\\x1B[0m\\x7F"},
        {"NUL", "a\0b"sv, npos, "a\\x00b"},
        {"backslash doubled", "a\\xFF"sv, npos, "a\\\\xFF"},
    };
    for (const BytesCase& Each : Cases) {
        EXPECT_EQ(InvalidUtf8At(Each.Bytes), Each.InvalidAt) << Each.Name;
        EXPECT_EQ(IsValidUtf8(Each.Bytes), Each.InvalidAt == npos) << Each.Name;
        const std::string Escaped = EscapedBytes(Each.Bytes);
        EXPECT_EQ(Escaped, Each.Escaped) << Each.Name;
        // Whatever the input, the escaped form must itself be valid UTF-8.
        EXPECT_TRUE(IsValidUtf8(Escaped)) << Each.Name;
    }
}

TEST(InputBytes, QuotedInputKeepsValidTextAsItIs) {
    // Valid text is returned as it is, so a backslash stays single here, unlike in EscapedBytes.
    EXPECT_EQ(QuotedInput("a\\b"), "a\\b");
    EXPECT_EQ(QuotedInput("a\xff"), "a\\xFF");
}

TEST(InputBytes, MessageNamesTheByteAndLeavesTheLineBreakOut) {
    // "a=3 b=4 c=" is 10 bytes, so the 0xFF at offset 10 is reported as byte 11 (counted from 1),
    // and the trailing "\r\n" is left out of the quote.
    EXPECT_EQ(InvalidUtf8Message("the line", "a=3 b=4 c=\xff\r\n"),
              "the line is not valid UTF-8 (byte 11): 'a=3 b=4 c=\\xFF'");
}

} // namespace
} // namespace talmeo::cli
