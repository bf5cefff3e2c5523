// Company names.
#include <talmeo/text/SempreCls.h>

#include <gtest/gtest.h>

#include <string>

namespace talmeo {
namespace {

struct Case {
    const char* Input;
    const char* Expected;
};

// Designations shrink to compact forms (Srl, Spa, Snc, Sas), and text after a recognised
// designation is dropped, as in "Gamma Spa Milano". Accents fold ("Città" becomes "Citta"), and
// characters outside the page with no base letter become blanks that are then collapsed.
TEST(RagSocNorm, StandardForms) {
    const Case cases[] = {
        {"ALFA BETA S.R.L.", "Alfa Beta Srl"},
        {"Delta & C. s.n.c.", "Delta E C Snc"},
        {"Alfa S.p.A.", "Alfa Spa"},
        {"Alfa S.C.R.L.", "Alfa Srl"},
        {"Coop. Sociale Soc. Coop. R.L.", "Coop Sociale Soc Coop Rl"},
        {"Alfa S.A.S. di Beta Gamma & C.", "Alfa Sas"},
        {"Società in nome collettivo Alfa", "Snc"},
        {"Transrl Beta", "Tran Srl"},
        {"   \t ", ""},
        {"Gamma Spa Milano", "Gamma Spa"},
        {"Fratelli Rossi", "Fratelli Rossi"},
        {"Bar Città 2000 srl", "Bar Citta 2000 Srl"},
        {"Łukasz Żółć sp. z o.o.", "Ukasz Zo C Sp Z O O"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SempreCls sempre;
        EXPECT_EQ(sempre.RagSocNorm(c.Input), c.Expected) << c.Input;
    }
}

// The memory is primed with a digit first. The plain outputs show no letter-digit split leaking
// into the names, which fits RagSocNorm resetting the memory before it folds.
TEST(RagSocNorm, ClearsTheFoldingMemoryFirst) {
    SempreCls sempre;
    sempre.AlphaNumSpc("1");
    EXPECT_EQ(sempre.RagSocNorm("Alfa"), "Alfa");
    EXPECT_EQ(sempre.RagSocNorm("Beta"), "Beta");
}

// Input is already folded, title-cased text. Spaced letters such as "S R L" and "R L" join into a
// designation, and everything after the designation is dropped.
TEST(NormSoc, Designations) {
    const SempreCls sempre;
    const Case cases[] = {
        {"Srl", "Srl"},
        {"A Srl", "A Srl"}, // five characters or fewer come back unchanged
        {"Alfa Srl", "Alfa Srl"},
        {"Alfa S R L", "Alfa Srl"},
        {"Alfa S N C Di Beta", "Alfa Snc"},
        {"Alfa Sas", "Alfa Sas"},
        {"Alfa R L", "Alfa Srl"},
        {"Alfa Ssnc", "Alfa  Snc"}, // the blanks are collapsed by RagSocNorm,
        {"Alfa Srls", "Alfa Srls"}, // not followed by a space
        {"Alfa Spa Beta Srl", "Alfa Spa"},
        {"Società Alfa", "Società Alfa"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sempre.NormSoc(c.Input), c.Expected) << c.Input;
}

// Returns the first whole UTF-8 character, as "àb" shows, or a blank for empty input. Only the six
// listed punctuation marks become a full stop; "/" is kept.
TEST(SocCar, PunctuationBecomesAFullStop) {
    const SempreCls sempre;
    EXPECT_EQ(sempre.SocCar(""), " ");
    EXPECT_EQ(sempre.SocCar("ab"), "a");
    for (const char* car : {",", ".", ";", ":", "-", "_"})
        EXPECT_EQ(sempre.SocCar(car), ".") << car;
    EXPECT_EQ(sempre.SocCar("/"), "/");
    EXPECT_EQ(sempre.SocCar("àb"), "à");
}

} // namespace
} // namespace talmeo
