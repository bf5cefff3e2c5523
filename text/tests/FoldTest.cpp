// Character folding and the letter-digit memory.
#include <talmeo/text/Cp1252.h>
#include <talmeo/text/SempreCls.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace talmeo {
namespace {

std::string Utf8OfCode(int Code) {
    return cp1252::EncodeUtf8(std::u32string(1, cp1252::FromCp1252(static_cast<unsigned char>(Code))));
}

struct FoldRow {
    int From;
    int To;
    const char* Folded; // nullptr: the character itself
};

// The folding table as documented, one row per range of codes.
const FoldRow FoldRows[] = {
    {127, 144, ""},  {147, 159, ""},     {0, 8, ""},      {9, 10, " "},    {11, 12, ""},
    {13, 13, " "},   {14, 31, ""},       {32, 32, " "},   {33, 37, " "},   {38, 38, " E "},
    {39, 47, " "},   {48, 57, nullptr},  {58, 63, " "},   {64, 64, "a"},   {65, 90, nullptr},
    {91, 96, " "},   {97, 122, nullptr}, {123, 126, " "}, {145, 146, " "}, {160, 161, " "},
    {162, 162, "c"}, {163, 163, " L "},  {164, 166, " "}, {167, 167, "S"}, {168, 191, " "},
    {192, 198, "A"}, {199, 199, "C"},    {200, 203, "E"}, {204, 207, "I"}, {208, 208, "D"},
    {209, 209, "N"}, {210, 214, "O"},    {215, 215, "x"}, {216, 216, "0"}, {217, 220, "U"},
    {221, 221, "Y"}, {222, 222, "p"},    {223, 223, "B"}, {224, 230, "a"}, {231, 231, "c"},
    {232, 235, "e"}, {236, 239, "i"},    {240, 240, " "}, {241, 241, "n"}, {242, 246, "o"},
    {247, 247, " "}, {248, 248, "0"},    {249, 252, "u"}, {253, 253, "y"}, {254, 254, "p"},
    {255, 255, "y"},
};

TEST(AlphaNumSpcOne, FoldsEveryCodeAsTheTableSays) {
    const SempreCls sempre;
    std::vector<int> seen(256, 0);
    for (const FoldRow& row : FoldRows) {
        for (int code = row.From; code <= row.To; ++code) {
            ++seen[static_cast<std::size_t>(code)];
            const std::string car = Utf8OfCode(code);
            EXPECT_EQ(sempre.AlphaNumSpcOne(car), row.Folded ? std::string(row.Folded) : car)
                << "code " << code;
        }
    }
    for (int code = 0; code < 256; ++code)
        EXPECT_EQ(seen[static_cast<std::size_t>(code)], 1) << "code " << code;
}

TEST(AlphaNumSpcOne, CharactersOutsideTheCodePageFoldToTheirBaseLetterOrABlank) {
    const SempreCls sempre;
    struct Row {
        const char* Car;
        const char* Folded;
    };
    const Row rows[] = {
        {"ā", "a"},        {"Č", "C"},        {"ő", "o"}, {"Ș", "S"},
        {"ț", "t"},        {"Ư", "U"},        {"ǎ", "a"}, // base letters
        {"ł", " "},        {"đ", " "},        {"ı", " "}, {"中", " "},
        {"Ω", " "},        {"\xC2\x80", " "}, // none: blank
        {"\xE2\x82", " "}, {"\xFF", " "},     // not UTF-8
        {"\xCC\x80", " "},                    // a lone combining grave
    };
    for (const Row& row : rows)
        EXPECT_EQ(sempre.AlphaNumSpcOne(row.Car), row.Folded) << row.Car;
}

TEST(AlphaNumSpcOneDeathTest, OtherThanOneCharacterStopsTheProgram) {
    SempreCls sempre;
    EXPECT_DEATH(sempre.AlphaNumSpcOne(""), "AlphaNumSpcOne");
    EXPECT_DEATH(sempre.AlphaNumSpcOne("ab"), "AlphaNumSpcOne");
    EXPECT_DEATH(sempre.AlphaNumSpc("ab"), "AlphaNumSpc");
}

// Resets the memory (unless told not to), feeds Text from its last character to its first and
// collects the pieces as the callers do.
std::string FoldText(SempreCls& Sempre, const std::u32string& Text, bool Reset = true) {
    if (Reset) {
        EXPECT_EQ(Sempre.AlphaNumSpc(""), "");
    }
    std::string folded;
    for (auto car = Text.rbegin(); car != Text.rend(); ++car)
        folded = Sempre.AlphaNumSpc(cp1252::EncodeUtf8(std::u32string(1, *car))) + folded;
    return folded;
}

TEST(AlphaNumSpc, SeparatesLettersFromDigits) {
    SempreCls sempre;
    EXPECT_EQ(FoldText(sempre, U"Roma12"), "Roma 12");
    EXPECT_EQ(FoldText(sempre, U"12B"), "12 B");
    EXPECT_EQ(FoldText(sempre, U"Città & C."), "Citta  E  C ");
    EXPECT_EQ(FoldText(sempre, U"Forlì2"), "Forli 2");
    EXPECT_EQ(FoldText(sempre, U"1Ø2a"), "102 a"); // Ø folds to the digit zero
    EXPECT_EQ(FoldText(sempre, U"Łódź"), " odz");  // ł has no decomposition; ź has
}

TEST(AlphaNumSpc, PiecesFedOneByOne) {
    SempreCls sempre;
    EXPECT_EQ(sempre.AlphaNumSpc(""), "");
    EXPECT_EQ(sempre.AlphaNumSpc("2"), "2");
    EXPECT_EQ(sempre.AlphaNumSpc("1"), "1");
    EXPECT_EQ(sempre.AlphaNumSpc("a"), "a ");
    EXPECT_EQ(sempre.AlphaNumSpc("m"), "m");

    sempre.AlphaNumSpc("");
    EXPECT_EQ(sempre.AlphaNumSpc("€"), " "); // a removed character with an empty memory

    sempre.AlphaNumSpc("");
    EXPECT_EQ(sempre.AlphaNumSpc("x"), "x");
    EXPECT_EQ(sempre.AlphaNumSpc("€"), "x"); // the only character in the memory, once more

    sempre.AlphaNumSpc("");
    EXPECT_EQ(sempre.AlphaNumSpc("1"), "1");
    EXPECT_EQ(sempre.AlphaNumSpc("a"), "a ");
    EXPECT_EQ(sempre.AlphaNumSpc("™"), "a "); // memory "1a" still tells letter from digit

    sempre.AlphaNumSpc("");
    EXPECT_EQ(sempre.AlphaNumSpc("a"), "a");
    EXPECT_EQ(sempre.AlphaNumSpc("b"), "b");
    EXPECT_EQ(sempre.AlphaNumSpc("\xCC\x81"), " "); // outside the code page: never an empty piece
}

TEST(AlphaNumSpc, MemoryOutlivesATextUntilReset) {
    SempreCls sempre;
    FoldText(sempre, U"Roma12");                    // memory ends with "oR"
    EXPECT_EQ(FoldText(sempre, U"5", false), "5 "); // R stands right of the 5
    EXPECT_EQ(FoldText(sempre, U"5", true), "5");
}

} // namespace
} // namespace talmeo
