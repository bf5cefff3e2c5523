// Character classification: the character-type table, the predicates and the format checks.
#include <talmeo/text/Cp1252.h>
#include <talmeo/text/SempreCls.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace talmeo {
namespace {

// Turns a code-page byte value into the UTF-8 text of its character. It maps the byte with
// FromCp1252 and encodes the one-character string, so the classifiers under test get characters,
// not raw bytes.
std::string Utf8OfCode(int Code) {
    return cp1252::EncodeUtf8(std::u32string(1, cp1252::FromCp1252(static_cast<unsigned char>(Code))));
}

// Inclusive at both ends, so Range(1, 8) gives the eight codes 1 to 8. A From greater than To
// gives an empty list.
std::vector<int> Range(int From, int To) {
    std::vector<int> codes;
    for (int code = From; code <= To; ++code)
        codes.push_back(code);
    return codes;
}

// Concatenates the pieces in order and keeps duplicates. Catching a code listed twice is left to
// the test that reads the rows.
std::vector<int> Join(std::initializer_list<std::vector<int>> Pieces) {
    std::vector<int> codes;
    for (const auto& piece : Pieces)
        codes.insert(codes.end(), piece.begin(), piece.end());
    return codes;
}

// The character-type table row by row, as documented: label and the codes of its row.
std::vector<std::pair<std::string, std::vector<int>>> DocumentedRows() {
    // Rows whose codes are listed one by one. The digits 1 to 9 and the remaining plain letters
    // are appended below, because each of those rows holds only the character itself and, for
    // letters, its lower case.
    std::vector<std::pair<std::string, std::vector<int>>> rows = {
        {"SpaceTyp", {0, 9, 10, 13, 32, 160}},
        {"Invisible", Join({Range(1, 8), {11, 12}, Range(14, 31), {127, 129, 141, 143, 144, 157, 142, 158}})},
        {"Punct", {33, 44, 46, 58, 59, 63, 130, 132}},
        {"Apexes", {34, 39}},
        {"OpenBr", {40, 60, 91, 123, 139, 171}},
        {"CloseBr", {41, 62, 93, 125, 155, 187}},
        {"CurrType", {36, 163, 128}},
        {"^", {94}},
        {"%", {37}},
        {"‰", {137}},
        {"Line", {45, 126, 150, 151, 173}},
        {"*", {42}},
        {"+", {43}},
        {"Divis", {47, 92, 247}},
        {"±", {177}},
        {"=", {61}},
        {"Zero", {48, 216, 248}},
        {"A", Join({{64, 65, 97}, Range(192, 198), Range(224, 230)})},
        {"D", {68, 100, 208, 240}},
        {"E", Join({{69, 101}, Range(200, 203), Range(232, 235), {38, 140}})},
        {"F", {70, 102, 131}},
        {"I", Join({{73, 105}, Range(204, 207), Range(236, 239)})},
        {"N", {78, 110, 209, 241}},
        {"O", Join({{79, 111}, Range(210, 214), Range(242, 246)})},
        {"S", {83, 115, 138, 154}},
        {"U", Join({{85, 117}, Range(217, 220), Range(249, 252)})},
        {"X", {88, 120, 215}},
        {"Y", {89, 121, 221, 253, 255, 159}},
        {"UpDwLine", {95, 175, 133}},
        {"Stroke", {124, 166}},
        {"Accent", {96, 168, 180, 136, 145, 146, 147, 148, 152}},
        {"Strange", {35, 134, 135, 149, 161, 162, 164, 165, 167, 172, 183, 184, 191}},
        {"Com", {169, 174, 153, 156}},
        {"Apex", {170, 176, 186}},
        {"Exp", {178, 179, 185}},
        {"Fract", {188, 189, 190}},
        {"Greek", {181, 182, 199, 222, 223, 231, 254}},
    };
    // Each digit is its own row, labelled with its own text: digit 1 gives label "1" and code 49.
    for (int digit = 1; digit <= 9; ++digit)
        rows.push_back({std::to_string(digit), {'0' + digit}});
    // Each of these letters gets its upper-case code and the code 32 higher, which is its lower
    // case: 'B' (66) gives {66, 98}. The other plain letters have explicit rows above because they
    // share a row with further codes.
    for (char letter : std::string("BCGHJKLMPQRTVWZ"))
        rows.push_back({std::string(1, letter), {letter, letter + 32}});
    return rows;
}

TEST(CarType, EveryCodeStandsInExactlyOneRowAndGetsItsLabel) {
    std::map<int, std::string> expected;
    for (const auto& [label, codes] : DocumentedRows()) {
        for (int code : codes) {
            // emplace reports false in .second when the code is already in the map. A code listed
            // under two labels is then flagged, and the first label stays as the expected one.
            EXPECT_TRUE(expected.emplace(code, label).second) << "code " << code << " in two rows";
        }
    }
    // No duplicates plus 256 entries means the rows cover every code of the page exactly once.
    // ASSERT stops the test before labels are compared against an incomplete table.
    ASSERT_EQ(expected.size(), 256U);
    const SempreCls sempre;
    for (const auto& [code, label] : expected)
        EXPECT_EQ(sempre.CarType(Utf8OfCode(code)), label) << "code " << code;
}

TEST(CarType, CharactersOutsideTheCodePageHaveNoLabel) {
    const SempreCls sempre;
    EXPECT_EQ(sempre.CarType("ā"), "");
    EXPECT_EQ(sempre.CarType("中"), "");
    // Characters with no code-page code get the empty label instead of a row of the table.
    EXPECT_EQ(sempre.CarType("\xC2\x80"), ""); // U+0080: not one of the code page's five controls
    EXPECT_EQ(sempre.CarType("\xFF"), "");     // not UTF-8 at all
}

// CarType and the vowel and consonant checks accept exactly one character. The death message must
// contain the method's name, which the second argument matches as a pattern.
TEST(CarTypeDeathTest, OtherThanOneCharacterStopsTheProgram) {
    const SempreCls sempre;
    EXPECT_DEATH(sempre.CarType(""), "CarType");
    EXPECT_DEATH(sempre.CarType("ab"), "CarType");
    EXPECT_DEATH(sempre.IsVocalAlpha("ae"), "IsVocalAlpha");
    EXPECT_DEATH(sempre.IsConsonantAlpha(""), "IsConsonantAlpha");
}

// Expectations follow the table's rows, not how a character looks: Œ, ƒ, × and Ÿ sit in letter
// rows and count as letters, while ç, ß, ž and œ sit in other rows and do not. Ø and ø are in the
// Zero row and count as digits. IsAlphaNum must equal the union of the other two on each row.
TEST(Predicates, TrickyCharacters) {
    const SempreCls sempre;
    struct Row {
        const char* Car;
        bool Alpha;
        bool Number;
    };
    const Row rows[] = {
        {"@", true, false},  {"&", true, false},  {"Ø", false, true},  {"ø", false, true},
        {"ç", false, false}, {"Ç", false, false}, {"ž", false, false}, {"Ž", false, false},
        {"œ", false, false}, {"Œ", true, false},  {"×", true, false},  {"ß", false, false},
        {"ƒ", true, false},  {"Ÿ", true, false},  {"à", true, false},  {"ā", false, false},
        {"0", false, true},  {"%", false, false}, {" ", false, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(sempre.IsAlpha(row.Car), row.Alpha) << row.Car;
        EXPECT_EQ(sempre.IsNumber(row.Car), row.Number) << row.Car;
        EXPECT_EQ(sempre.IsAlphaNum(row.Car), row.Alpha || row.Number) << row.Car;
    }
}

// Empty text passes IsAlpha and IsNumber, since no character fails, yet fails IsAlphaNum. "-1"
// passes IsAlphaNum while "a-" fails, so on whole texts IsAlphaNum is not a per-character union of
// the other two.
TEST(Predicates, WholeTexts) {
    const SempreCls sempre;
    EXPECT_TRUE(sempre.IsAlpha(""));
    EXPECT_TRUE(sempre.IsNumber(""));
    EXPECT_FALSE(sempre.IsAlphaNum(""));
    EXPECT_TRUE(sempre.IsAlpha("Città"));
    EXPECT_FALSE(sempre.IsAlpha("Français"));
    // ø is in the Zero row, so it keeps "1ø0" numeric.
    EXPECT_TRUE(sempre.IsNumber("1ø0"));
    EXPECT_TRUE(sempre.IsAlphaNum("-1"));
    EXPECT_FALSE(sempre.IsAlphaNum("a-"));
    EXPECT_TRUE(sempre.IsAlphaSpcTab(""));
    EXPECT_TRUE(sempre.IsAlphaSpcTab("Via\tRoma "));
    // IsAlpha accepts "Città" but IsAlphaSpcTab rejects it, so the latter allows a narrower set of
    // letters besides its blanks.
    EXPECT_FALSE(sempre.IsAlphaSpcTab("Città"));
}

// y counts as a vowel, but accented vowels such as è and À do not. ç is no consonant either, and
// neither are digits.
TEST(Predicates, VowelsAndConsonants) {
    const SempreCls sempre;
    EXPECT_TRUE(sempre.IsVocalAlpha("y"));
    EXPECT_TRUE(sempre.IsVocalAlpha("E"));
    EXPECT_FALSE(sempre.IsVocalAlpha("è"));
    EXPECT_FALSE(sempre.IsVocalAlpha("À"));
    EXPECT_TRUE(sempre.IsConsonantAlpha("b"));
    EXPECT_TRUE(sempre.IsConsonantAlpha("Z"));
    EXPECT_FALSE(sempre.IsConsonantAlpha("y"));
    EXPECT_FALSE(sempre.IsConsonantAlpha("ç"));
    EXPECT_FALSE(sempre.IsConsonantAlpha("1"));
    EXPECT_FALSE(sempre.IsConsonantAlpha("š")); // upper-cases to Š, which is no plain letter
}

// IsMultiNumComma expects groups of at least two digits joined by single commas: "12,3" fails on
// its one-digit group and "1" fails outright. IsMultiAlphaNumPoint expects groups of at least two
// lower-case plain letters or digits joined by single dots, so "a.bc", "Sole.luna" and "città"
// fail.
TEST(FormatChecks, GroupsOfDigitsAndLetters) {
    const SempreCls sempre;
    for (const char* text : {"12", "12,345,67"})
        EXPECT_TRUE(sempre.IsMultiNumComma(text)) << text;
    for (const char* text : {"", "1", "12,3", "12,,34", ",12", "12,", "12 ,34"})
        EXPECT_FALSE(sempre.IsMultiNumComma(text)) << text;
    for (const char* text : {"sole.luna", "ab.c1"})
        EXPECT_TRUE(sempre.IsMultiAlphaNumPoint(text)) << text;
    for (const char* text : {"", "a.bc", "Sole.luna", "sole_luna", "sole..luna", "sole.", "città"})
        EXPECT_FALSE(sempre.IsMultiAlphaNumPoint(text)) << text;
}

// Both sides of the @ must follow the lower-case dotted-group shape: "s.luna" fails on its
// one-letter group, "so-le" on its hyphen and "ab_cd" on its underscore. A second @ or an empty
// side also fails.
TEST(FormatChecks, Email) {
    const SempreCls sempre;
    EXPECT_TRUE(sempre.IsEmail("sole.luna@ab12.cd34"));
    for (const char* text : {"", "sole.luna", "s.luna@ab12.cd34", "@ab12.cd34", "sole@luna@ab.cd",
                             "Sole@ab.cd", "so-le@ab.cd", "sole@ab_cd.it", "sole@"})
        EXPECT_FALSE(sempre.IsEmail(text)) << text;
}

// IsTel writes the digit runs it finds joined by commas. Single spaces, hyphens, slashes, dots and
// letters inside a run are skipped, so "12a34567" gives "1234567". Texts whose digits come to two
// or three in all find nothing.
TEST(FormatChecks, TelephoneNumbers) {
    const SempreCls sempre;
    struct Row {
        const char* Text;
        const char* Numbers;
    };
    const Row found[] = {
        {"06 123456", "06123456"},
        {"06-1234, 333 4444", "061234,3334444"},
        {"12a34567", "1234567"},
        {"Tel. 06/5550 - fax", "065550"},
        {"1234  5678", "1234,5678"}, // a second separator in a row ends a long run
        {"tel 0612.34.56 cell 333-1234567", "06123456,3331234567"},
    };
    for (const Row& row : found) {
        // Pre-filled so the test can tell that IsTel overwrites the output on success and leaves
        // it alone when it finds nothing.
        std::string numbers = "untouched";
        EXPECT_TRUE(sempre.IsTel(row.Text, numbers)) << row.Text;
        EXPECT_EQ(numbers, row.Numbers) << row.Text;
    }
    for (const char* text : {"", "tel 12", "1 2 3", "abc"}) {
        std::string numbers = "untouched";
        EXPECT_FALSE(sempre.IsTel(text, numbers)) << text;
        EXPECT_EQ(numbers, "untouched") << text;
    }
}

// The 20000 groups make "12" plus 19999 copies of ",34": 2 + 3 × 19999 = 59999 characters. The
// single run of 40000 sevens must come back as one 40000-digit number.
TEST(FormatChecks, LongTextsHaveNoLengthLimit) {
    const SempreCls sempre;
    std::string digits;
    for (int group = 0; group < 20000; ++group)
        digits += group == 0 ? "12" : ",34";
    EXPECT_GT(digits.size(), 40000U);
    EXPECT_TRUE(sempre.IsMultiNumComma(digits));
    std::string numbers;
    EXPECT_TRUE(sempre.IsTel(std::string(40000, '7'), numbers));
    EXPECT_EQ(numbers.size(), 40000U);
}

} // namespace
} // namespace talmeo
