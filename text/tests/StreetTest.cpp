// Street addresses and locality names.
#include <talmeo/text/SempreCls.h>

#include <gtest/gtest.h>

#include <string>

namespace talmeo {
namespace {

struct Case {
    const char* Input;
    const char* Expected;
};

// StreetNorm folds and title-cases the text and puts a street type in front, "Via" when none is
// recognised. It inserts " , " before a trailing house number. "via roma 12/b" and "Via Roma,12/b"
// show that the slash before a letter survives only when a comma marks the number.
TEST(StreetNorm, StandardForms) {
    const Case cases[] = {
        {"", ""},
        {"VIA ROMA 12", "Via Roma , 12"},
        {"via g. pini 12", "Via G. Pini , 12"},
        {"Roma", "Via Roma"},
        {"Km 12", "Km. 12"},
        {"Via Roma,12/b", "Via Roma , 12/B"},
        {"via roma 12/b", "Via Roma 12 B"},
        {"Strada Alta 5", "Cstr. Alta , 5"},
        {"Cstr. Alta , 5", "Via Cstr. Alta , 5"},
        {"Piazza, della Vittoria, 3 B", "Piazza Della Vittoria , 3/B"}, // only the rightmost comma is kept
        {"corso garibaldi12", "Corso Garibaldi , 12"},
        {"v. d acqua 4", "Via D'Acqua , 4"},
        {"Pzza dell unità 1", "Piazza Dell'Unita , 1"},
        {"P.zza Dante 1", "Piazza Zza Dante , 1"}, // "P" alone is a street type
        {"lungo mare nord 8", "Lgmare Nord. , 8"}, // a final consonant reads as an abbreviation
        {"Via del Corso 10", "Via Del Corso , 10"},
        {"Via Cavour 3", "Via Cavour , 3"},
        {"Via Forlì 2", "Via Forli , 2"},
        {"VIA SANTA CROCE IN GERUSALEMME 7", "Via Santa Croce In Gerusalemme , 7"},
    };
    for (const Case& c : cases) {
        SempreCls sempre; // a fresh object: StreetNorm keeps the folding memory of earlier calls
        EXPECT_EQ(sempre.StreetNorm(c.Input), c.Expected) << c.Input;
    }
}

// Calls on one object share the folding memory, so earlier input can change a later result.
TEST(StreetNorm, DoesNotClearTheFoldingMemory) {
    SempreCls sempre;
    EXPECT_EQ(sempre.StreetNorm("Via Roma"), "Via Roma");
    // The rightmost character is judged against the "R" of Roma left in the memory.
    EXPECT_EQ(sempre.StreetNorm("Via Pini 3"), "Via Pini , 3");
    SempreCls fresh;
    EXPECT_EQ(fresh.AlphaNumSpc("R"), "R");
    EXPECT_EQ(fresh.StreetNorm("7"), "Via 7");
    SempreCls used;
    EXPECT_EQ(used.StreetNorm("Via Roma"), "Via Roma");
    // The trailing blank after the digit shows that a letter from "Via Roma" is still in the
    // memory.
    EXPECT_EQ(used.AlphaNumSpc("7"), "7 ");
    // A removed character on the right repeats what the memory holds: "1a" leaves a letter-digit pair.
    SempreCls shared;
    EXPECT_EQ(shared.StreetNorm("1a"), "Via 1 A");
    // ™ is removed and repeats what "1a" left in the memory, which yields the ", 1". A fresh
    // object gives plain "Via Roma".
    EXPECT_EQ(shared.StreetNorm("Roma™"), "Via Roma , 1");
    EXPECT_EQ(SempreCls().StreetNorm("Roma™"), "Via Roma");
}

// Broken bytes become blanks, decomposable letters fold to their base, and other characters become
// blanks. Input with nothing foldable still yields the default "Via".
TEST(StreetNorm, CharactersOutsideTheCodePageAndBrokenUtf8NeverStopIt) {
    const Case cases[] = {
        {"Strada Ștefan cel Mare 3", "Cstr. Stefan. Cel. Mare , 3"},
        {"ulica Łąkowa 5", "Via Ulica Akowa , 5"},
        {"Via Cafe\xCC\x81 2", "Via Cafe , 2"},
        {"Via Roma \xFF\xFE 12", "Via Roma , 12"},
        {"中文", "Via"},
        {"€", "Via"},
    };
    for (const Case& c : cases) {
        SempreCls sempre;
        EXPECT_EQ(sempre.StreetNorm(c.Input), c.Expected) << c.Input;
    }
}

// Heads are matched exactly and case-sensitively against the known street types. Text with no
// recognised head gets "Via " in front. These cases fix the current output for short and padded
// heads too.
TEST(StreetPrefixFormat, StreetTypes) {
    const SempreCls sempre;
    const Case cases[] = {
        {"", ""},
        {"Lungo Mare Nord", "Lgmare Nord"},
        {"Lg Pini", "Largo Pini"},
        {"Lg Arno 3", "Lgarno 3"},
        {"Roma 5", "Via Roma 5"},
        {"Strada Alta", "Cstr Alta"},
        {"Cstr Alta", "Via Cstr Alta"},
        {" Via Roma", "Via a Roma"}, // the tail is cut by length
        {"Località Pian", "Loc Pian"},
        {"P le Roma", "Piazza Roma"},
        {"Pl ", "Piazza "},
        {"Pl Roma", "Via Pl Roma"},
        {"Vil ", "Villag "},
        {"C Roma", "Corso Roma"},
        {"via Roma", "Via via Roma"}, // heads are compared exactly
    };
    for (const Case& c : cases)
        EXPECT_EQ(sempre.StreetPrefixFormat(c.Input), c.Expected) << c.Input;
}

// The comma goes between the name and the first digit after it, so "Via Roma-2 5" gives "Via Roma
// , 2 5". No comma is added when a letter follows the number, or when Km or Agenzia appear.
TEST(InsCommaNum, CommaAfterTheStreetName) {
    const SempreCls sempre;
    const Case cases[] = {
        {"Via Roma 12", "Via Roma , 12"},
        {"Via Roma", "Via Roma"},
        {"Km 12", "Km 12"},
        {"Agenzia 5", "Agenzia 5"},
        {"Via Agenzia 5", "Via Agenzia 5"},
        {"Via Km 5", "Via Km 5"},
        {"Via Roma 12 B", "Via Roma 12 B"},
        {"Via Città 3", "Via Città , 3"},
        {"Via Roma  12", "Via Roma ,  12"},
        {"Via Roma-2 5", "Via Roma , 2 5"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sempre.InsCommaNum(c.Input), c.Expected) << c.Input;
}

// Short prepositions such as D, Dell and Sull join the next word with an apostrophe. Other words
// ending in a consonant may gain a full stop, while Del, In and Al stay bare. The cases fix which
// words get a stop, including a lone letter.
TEST(PointAfterConson, FullStopsAndContractions) {
    const SempreCls sempre;
    const Case cases[] = {
        {"Via D Acqua", "Via D'Acqua"},
        {"Piazza Dell Unita", "Piazza Dell'Unita"},
        {"Str Naz", "Str. Naz."},
        {"Bel Colle", "Bel. Colle"},
        {"Piazza Tavour", "Piazza Tavour."},
        {"Piazza Tavour 3", "Piazza Tavour 3"},
        {"Via Del Corso", "Via Del Corso"},
        {"Via Sull Isola", "Via Sull'Isola"},
        {"Lungo Il Po In Riva", "Lungo Il. Po In Riva"},
        {"Porta Al Prato", "Porta Al Prato"},
        {"Santa Maria In Trastevere", "Santa Maria In Trastevere"},
        {"b", "b."},
        {"D", "D."},
        {"a", "a"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sempre.PointAfterConson(c.Input), c.Expected) << c.Input;
}

// PointOneCar puts a stop after single letters but not after a final one. NumOfStreet returns what
// follows the first comma, empty when the comma ends the text and nullopt when there is none.
// StreetNoNum trims and cuts at the comma but returns comma-free text untouched.
TEST(StreetSteps, PointOneCarNumOfStreetStreetNoNumSlashInNum) {
    const SempreCls sempre;
    EXPECT_EQ(sempre.PointOneCar("Via G Pini"), "Via G. Pini");
    EXPECT_EQ(sempre.PointOneCar("Via A B Pini"), "Via A. B. Pini");
    EXPECT_EQ(sempre.PointOneCar("Via Pini G"), "Via Pini G");
    EXPECT_EQ(sempre.NumOfStreet("Via Roma , 12 B , 3"), "12 B , 3");
    EXPECT_EQ(sempre.NumOfStreet("Via Roma"), std::nullopt);
    EXPECT_EQ(sempre.NumOfStreet("Via Roma,"), "");
    EXPECT_EQ(sempre.StreetNoNum(" Via Roma , 12"), "Via Roma");
    EXPECT_EQ(sempre.StreetNoNum(" Via Roma "), " Via Roma ");
    EXPECT_EQ(sempre.SlashInNum("12 B"), "12/B");
}

// A leading number with a comma moves to the end, and a trailing number gets a comma. "12 Via
// Roma" has no comma and stays. "Ø7" counts as a number because Ø is in the Zero row.
TEST(PutStreetNumLast, MovesTheHouseNumberToTheEnd) {
    const SempreCls sempre;
    const Case cases[] = {
        {"12, Via Roma", "Via Roma, 12"},
        {"Via Roma 12", "Via Roma, 12"},
        {"Via Roma, 12", "Via Roma, 12"},
        {"12 Via Roma", "12 Via Roma"},
        {"", ""},
        {"Via 3 Novembre 5", "Via 3 Novembre, 5"},
        {"Roma", "Roma"},
        {"Ø7, Via Roma", "Via Roma, Ø7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sempre.PutStreetNumLast(c.Input), c.Expected) << c.Input;
}

// Text made only of punctuation yields empty output. An apostrophe splits words, and the first
// part gets a stop when it ends in a consonant, as in "Nell.".
TEST(LocaNorm, LocalityNames) {
    const Case cases[] = {
        {"", ""},
        {" ,.;- ", ""},
        {"FORLÌ", "Forli"},
        {"reggio nell'emilia", "Reggio Nell. Emilia"},
        {"S. GIOVANNI IN PERSICETO", "S. Giovanni In Persiceto"},
        {"Città di Castello", "Citta Di Castello"},
        {"Borgo San Dalmazzo,CN", "Borgo San. Dalmazzo Cn."},
        {"Forli\xCC\x80"
         "2",
         "Forli 2"}, // a decomposed ì folds as the precomposed one
        {"Forlì2", "Forli 2"},
        {"Wrocław", "Wroc. Aw."}, // ł has no decomposition: a blank
    };
    for (const Case& c : cases) {
        SempreCls sempre;
        sempre.AlphaNumSpc("1"); // LocaNorm clears the memory first
        EXPECT_EQ(sempre.LocaNorm(c.Input), c.Expected) << c.Input;
    }
}

TEST(StreetNorm, LongAddresses) {
    SempreCls sempre;
    std::string longName;
    for (int i = 0; i < 8000; ++i)
        longName += "rossi ";
    const std::string normalised = sempre.StreetNorm("via " + longName + "12");
    EXPECT_EQ(normalised.substr(0, 16), "Via Rossi Rossi ");
    EXPECT_EQ(normalised.substr(normalised.size() - 10), "Rossi , 12");
    // The length is "Via " (4) plus 8000 "Rossi" joined by single blanks (6 × 8000 − 1 = 47999)
    // plus " , 12" (5), which is 48008.
    EXPECT_EQ(normalised.size(), 4 + 6 * 8000 - 1 + 5);
}

} // namespace
} // namespace talmeo
