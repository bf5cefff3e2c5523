// Trimming, spacing and tokens.
#include <talmeo/text/SempreCls.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace talmeo {
namespace {

// Only spaces and tabs count as blanks, so the no-break space survives DoubleTrim. RemoveSpace
// removes inner blanks too, not just the ends.
TEST(Trim, BlanksAreSpacesAndTabsOnly) {
    const SempreCls sempre;
    EXPECT_EQ(sempre.LeftTrim(" \t a b \t"), "a b \t");
    EXPECT_EQ(sempre.RightTrim(" \t a b \t"), " \t a b");
    EXPECT_EQ(sempre.DoubleTrim(" \t a b \t"), "a b");
    for (const char* blanks : {"", " ", "\t \t "}) {
        EXPECT_EQ(sempre.LeftTrim(blanks), "");
        EXPECT_EQ(sempre.RightTrim(blanks), "");
        EXPECT_EQ(sempre.DoubleTrim(blanks), "");
    }
    EXPECT_EQ(sempre.DoubleTrim("\u00A0a\u00A0"), "\u00A0a\u00A0"); // no-break space stays
    EXPECT_EQ(sempre.RemoveSpace(" a\tb c "), "abc");
}

// Each run of spaces and tabs becomes one space, and the ends are trimmed. A tab between words
// also becomes a space.
TEST(Trim, RemoveMultiSpaceJoinsWordsBySingleSpaces) {
    const SempreCls sempre;
    EXPECT_EQ(sempre.RemoveMultiSpace("  sole\tluna  "), "sole luna");
    EXPECT_EQ(sempre.RemoveMultiSpace("a \t  b   c"), "a b c");
    EXPECT_EQ(sempre.RemoveMultiSpace(" \t "), "");
    EXPECT_EQ(sempre.RemoveMultiSpace("Forlì  è"), "Forlì è");
}

// The edges are judged by IsAlphaNum, so «, (, ) and - are cut. LeftTrimNotAlphaNum leaves the
// right side as it is.
TEST(Trim, NotAlphaNumEdges) {
    const SempreCls sempre;
    EXPECT_EQ(sempre.RightTrimNotAlphaNum("Via Roma, 12 -"), "Via Roma, 12");
    EXPECT_EQ(sempre.LeftTrimNotAlphaNum("-- «Città» --"), "Città» --");
    EXPECT_EQ(sempre.TrimNotAlphaNum("--"), "");
    EXPECT_EQ(sempre.TrimNotAlphaNum("(@ç Ø)"), "@ç Ø"); // @ is a letter, Ø a digit, ç neither
    EXPECT_EQ(sempre.TrimNotAlphaNum("ā b ā"), "b");     // outside the code page: neither
}

// A word starts only at the beginning or after a space: its first letter goes upper case and the
// rest lower case. A tab, hyphen or apostrophe does not start a word. Case changes only for
// letters with a partner in the code page.
TEST(Trim, UcaseInitWordCapitalisesAfterSpacesOnly) {
    const SempreCls sempre;
    EXPECT_EQ(sempre.UcaseInitWord("VIA dell'ORTO"), "Via Dell'orto");
    EXPECT_EQ(sempre.UcaseInitWord("  sole  luna"), "  Sole  Luna");
    EXPECT_EQ(sempre.UcaseInitWord("sole\tluna-mare"), "Sole\tluna-mare");
    EXPECT_EQ(sempre.UcaseInitWord("CITTÀ ènna forlì ŠKODA œuvre ÿ"), "Città Ènna Forlì Škoda Œuvre Ÿ");
    EXPECT_EQ(sempre.UcaseInitWord("STRAßE µ ĀB"), "Straße µ Āb"); // no case outside the code page's letters
}

// Each call returns the text before the first separator and removes that text and the separator
// from scan. Two separators in a row give an empty token. With no separator found, or an empty
// one, the whole rest is returned and scan is emptied.
TEST(Tokens, GetNextStrConsumesTheScannedText) {
    const SempreCls sempre;
    std::string scan = "a,b,,c";
    std::vector<std::string> tokens;
    for (int call = 0; call < 4; ++call)
        tokens.push_back(sempre.GetNextStr(",", scan));
    EXPECT_EQ(tokens, (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(scan, "");
    EXPECT_EQ(sempre.GetNextStr(",", scan), "");

    scan = "Forlì;Città";
    EXPECT_EQ(sempre.GetNextStr("", scan), "Forlì;Città");
    EXPECT_EQ(scan, "");
    scan = "Forlì;Città";
    EXPECT_EQ(sempre.GetNextStr(",", scan), "Forlì;Città");
    EXPECT_EQ(scan, "");
}

// Trace: "a, b, c" gives "a" and leaves "b, c", then "b" and leaves "c". "c" is shorter than ", ",
// so it comes back whole.
TEST(Tokens, GetNextStrWithASeparatorLongerThanTheRestEndsTheTokens) {
    const SempreCls sempre;
    std::string scan = "a, b, c";
    EXPECT_EQ(sempre.GetNextStr(", ", scan), "a");
    EXPECT_EQ(sempre.GetNextStr(", ", scan), "b");
    EXPECT_EQ(scan, "c");
    EXPECT_EQ(sempre.GetNextStr(", ", scan), "c");
    EXPECT_EQ(scan, "");
}

// Overlapping matches count: "aa" in "aaaa" starts at characters 1, 2 and 3, so 3. Matches are
// counted in characters, so "à" is found twice.
TEST(Tokens, NumOfStrCountsOverlappingOccurrences) {
    const SempreCls sempre;
    EXPECT_EQ(sempre.NumOfStr("aa", "aaaa"), 3);
    EXPECT_EQ(sempre.NumOfStr("à", "Città à"), 2);
    EXPECT_EQ(sempre.NumOfStr("x", "abc"), 0);
    EXPECT_EQ(sempre.NumOfStr("abc", "abc"), 1);
    // Calls that would stop the program count nothing instead.
    EXPECT_EQ(sempre.NumOfStr("", "abc"), 0);
    EXPECT_EQ(sempre.NumOfStr("abcd", "abc"), 0);
    EXPECT_EQ(sempre.NumOfStr("", ""), 0);
}

// Returns the position, counted from the right with 1 as the last character, of the last character
// of the rightmost match. For "abcab" the last "bc" ends at its third character from the right. No
// match or an empty needle gives 0.
TEST(Tokens, RightInstrCountsFromTheRight) {
    const SempreCls sempre;
    EXPECT_EQ(sempre.RightInstr("a b c", " "), 2);
    EXPECT_EQ(sempre.RightInstr("abcab", "bc"), 3);
    EXPECT_EQ(sempre.RightInstr("abcabx", "ab"), 2); // counts to the end of the occurrence
    EXPECT_EQ(sempre.RightInstr("abc", "abc"), 1);
    EXPECT_EQ(sempre.RightInstr("abc", "abcd"), 0);
    EXPECT_EQ(sempre.RightInstr("abc", ""), 0);
    EXPECT_EQ(sempre.RightInstr("Città è", "à"), 3); // counted in characters, not bytes
}

// Start counts from the right with 1 as the last character, and marks the rightmost character of
// the result. Length reaches leftward from there: (2, 3) on "abcdef" gives "cde". A length
// reaching past the left end, or a negative length, throws.
TEST(Tokens, RightMidAddressesFromTheRight) {
    const SempreCls sempre;
    EXPECT_EQ(sempre.RightMid("abcdef", 1, 2), "ef");
    EXPECT_EQ(sempre.RightMid("abcdef", 2, 3), "cde");
    EXPECT_EQ(sempre.RightMid("abcdef", 6, 1), "a");
    EXPECT_EQ(sempre.RightMid("abcdef", 1, 0), "");
    EXPECT_EQ(sempre.RightMid("abcdef", -1, 2), ""); // starts after the end
    EXPECT_EQ(sempre.RightMid("Forlì", 1, 2), "lì");
    EXPECT_THROW(sempre.RightMid("abcdef", 6, 2), std::invalid_argument);
    EXPECT_THROW(sempre.RightMid("abcdef", 1, -1), std::invalid_argument);
}

// The input comes back only when it is exactly one of the listed separator characters, otherwise
// empty. "/" and the two-character ", " are not separators.
TEST(Tokens, MonogramSeparator) {
    const SempreCls sempre;
    for (const char* car : {"\t", " ", ",", ".", ";", ":", "-", "(", ")", "[", "]", "_"})
        EXPECT_EQ(sempre.MonogramSeparator(car), car);
    for (const char* text : {"", "a", "/", ", ", "à"})
        EXPECT_EQ(sempre.MonogramSeparator(text), "") << text;
}

// Text up to 50 characters is kept whole. Longer text is cut before the last comma among its first
// 51 characters: the list with commas at 21 and 42 keeps 41 characters. A comma only at 55 leaves
// the text unchanged.
TEST(Tokens, RTrimTelCutsAtACommaWithinFiftyCharacters) {
    const SempreCls sempre;
    const std::string fifty(50, '1');
    EXPECT_EQ(sempre.RTrimTel(fifty), fifty);
    const std::string commaAt51 = fifty + ",2345";
    EXPECT_EQ(sempre.RTrimTel(commaAt51), fifty);
    const std::string list = std::string(20, '1') + "," + std::string(20, '2') + "," + std::string(20, '3');
    EXPECT_EQ(sempre.RTrimTel(list), std::string(20, '1') + "," + std::string(20, '2'));
    const std::string onlyCommaAt55 = std::string(54, '1') + "," + std::string(5, '2');
    EXPECT_EQ(sempre.RTrimTel(onlyCommaAt55), onlyCommaAt55);
}

// The shared pointers themselves are exchanged, so each now holds the other's object rather than a
// copied value.
TEST(Tokens, SwapExchangesTheHoldersThemselves) {
    const SempreCls sempre;
    auto first = std::make_shared<ObjDblCls>();
    auto second = std::make_shared<ObjDblCls>();
    first->DblObj = 1;
    second->DblObj = 2;
    ObjDblCls* const firstHolder = first.get();
    ObjDblCls* const secondHolder = second.get();
    sempre.Swap(first, second);
    EXPECT_EQ(first.get(), secondHolder);
    EXPECT_EQ(second.get(), firstHolder);
    EXPECT_EQ(first->DblObj, 2);
    EXPECT_EQ(second->DblObj, 1);
}

// Each "ab  \t" piece is 5 characters. RemoveMultiSpace leaves "ab" pieces joined by single
// spaces, 20000 × 3 − 1 = 59999 characters. The appended x is the last character, so RightInstr
// gives 1.
TEST(Trim, LongTextsHaveNoLengthLimit) {
    const SempreCls sempre;
    std::string words;
    std::string joined;
    for (int i = 0; i < 20000; ++i) {
        words += "ab  \t";
        joined += "ab";
    }
    EXPECT_EQ(sempre.RemoveSpace(words), joined);
    EXPECT_EQ(sempre.RemoveMultiSpace(words).size(), 20000U * 3 - 1);
    EXPECT_EQ(sempre.RightInstr(words + "x", "x"), 1);
    EXPECT_EQ(sempre.NumOfStr("ab", words), 20000);
}

} // namespace
} // namespace talmeo
