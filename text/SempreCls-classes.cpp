// Character classification: the character-type table, the predicates and the format checks.
#include <talmeo/text/Cp1252.h>
#include <talmeo/text/SempreChars.h>

#include <array>
#include <cstring>

namespace talmeo::sempre {

namespace {

// The label of every code page 1252 code, by code. A letter reads as its unaccented capital; note the
// rows that differ from the common reading: @ and & are letters, Ž ž are invisible, œ is "Com" while
// Œ is "E", Ç ç are "Greek", Ø ø read as zero and × as the letter X.
constexpr std::array<const char*, 256> CarTypeTable = {
    "SpaceTyp",  "Invisible", "Invisible", "Invisible",
    "Invisible", "Invisible", "Invisible", "Invisible", // 0
    "Invisible", "SpaceTyp",  "SpaceTyp",  "Invisible",
    "Invisible", "SpaceTyp",  "Invisible", "Invisible", // 8
    "Invisible", "Invisible", "Invisible", "Invisible",
    "Invisible", "Invisible", "Invisible", "Invisible", // 16
    "Invisible", "Invisible", "Invisible", "Invisible",
    "Invisible", "Invisible", "Invisible", "Invisible", // 24
    "SpaceTyp",  "Punct",     "Apexes",    "Strange",
    "CurrType",  "%",         "E",         "Apexes", // 32
    "OpenBr",    "CloseBr",   "*",         "+",
    "Punct",     "Line",      "Punct",     "Divis", // 40
    "Zero",      "1",         "2",         "3",
    "4",         "5",         "6",         "7", // 48
    "8",         "9",         "Punct",     "Punct",
    "OpenBr",    "=",         "CloseBr",   "Punct", // 56
    "A",         "A",         "B",         "C",
    "D",         "E",         "F",         "G", // 64
    "H",         "I",         "J",         "K",
    "L",         "M",         "N",         "O", // 72
    "P",         "Q",         "R",         "S",
    "T",         "U",         "V",         "W", // 80
    "X",         "Y",         "Z",         "OpenBr",
    "Divis",     "CloseBr",   "^",         "UpDwLine", // 88
    "Accent",    "A",         "B",         "C",
    "D",         "E",         "F",         "G", // 96
    "H",         "I",         "J",         "K",
    "L",         "M",         "N",         "O", // 104
    "P",         "Q",         "R",         "S",
    "T",         "U",         "V",         "W", // 112
    "X",         "Y",         "Z",         "OpenBr",
    "Stroke",    "CloseBr",   "Line",      "Invisible", // 120
    "CurrType",  "Invisible", "Punct",     "F",
    "Punct",     "UpDwLine",  "Strange",   "Strange", // 128
    "Accent",    "‰",         "S",         "OpenBr",
    "E",         "Invisible", "Invisible", "Invisible", // 136
    "Invisible", "Accent",    "Accent",    "Accent",
    "Accent",    "Strange",   "Line",      "Line", // 144
    "Accent",    "Com",       "S",         "CloseBr",
    "Com",       "Invisible", "Invisible", "Y", // 152
    "SpaceTyp",  "Strange",   "Strange",   "CurrType",
    "Strange",   "Strange",   "Stroke",    "Strange", // 160
    "Accent",    "Com",       "Apex",      "OpenBr",
    "Strange",   "Line",      "Com",       "UpDwLine", // 168
    "Apex",      "±",         "Exp",       "Exp",
    "Accent",    "Greek",     "Greek",     "Strange", // 176
    "Strange",   "Exp",       "Apex",      "CloseBr",
    "Fract",     "Fract",     "Fract",     "Strange", // 184
    "A",         "A",         "A",         "A",
    "A",         "A",         "A",         "Greek", // 192
    "E",         "E",         "E",         "E",
    "I",         "I",         "I",         "I", // 200
    "D",         "N",         "O",         "O",
    "O",         "O",         "O",         "X", // 208
    "Zero",      "U",         "U",         "U",
    "U",         "Y",         "Greek",     "Greek", // 216
    "A",         "A",         "A",         "A",
    "A",         "A",         "A",         "Greek", // 224
    "E",         "E",         "E",         "E",
    "I",         "I",         "I",         "I", // 232
    "D",         "N",         "O",         "O",
    "O",         "O",         "O",         "Divis", // 240
    "Zero",      "U",         "U",         "U",
    "U",         "Y",         "Greek",     "Y", // 248
};

// Only the ASCII digits, unlike IsNumberCar, which also takes every character the table labels
// Zero, such as Ø and ø.
bool IsDigitAscii(char32_t Car) {
    return Car >= U'0' && Car <= U'9';
}

// Capital letters fail here, so IsEmail rejects any address with an upper-case letter in it.
bool IsLowerOrDigitAscii(char32_t Car) {
    return (Car >= U'a' && Car <= U'z') || IsDigitAscii(Car);
}

// Groups of at least two group characters separated by single separators, with nothing around them.
template <typename IsGroupCar> bool IsMultiGroup(CharsView Text, char32_t Separator, IsGroupCar InGroup) {
    // The length of the group being read. It is cleared only at a separator that follows a group
    // of two or more, so "12,345" passes while "1,23", "12,,34" and "a12" fail.
    std::size_t count = 0;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        if (InGroup(Text[i])) {
            ++count;
            // Success comes only at the last character, and only if the final group is at least
            // two long; a single group such as "12" is enough.
            if (i + 1 == Text.size() && count >= 2)
                return true;
        } else if (Text[i] == Separator && count >= 2) {
            count = 0;
        } else {
            return false;
        }
    }
    // Reached by the empty text and by a text that ends in a separator, such as "12,".
    return false;
}

} // namespace

// Characters outside code page 1252 get the empty label, which the label-based predicates below
// read as neither letter nor digit.
const char* CarTypeLabel(char32_t Car) {
    const int code = cp1252::Cp1252Code(Car);
    return code < 0 ? "" : CarTypeTable[static_cast<std::size_t>(code)];
}

// A letter is any character whose label is one capital, so @, & and × count as letters while Ç, ç
// and ß, labelled Greek, do not.
bool IsAlphaCar(char32_t Car) {
    const char* label = CarTypeLabel(Car);
    return std::strlen(label) == 1 && label[0] >= 'A' && label[0] <= 'Z';
}

// A digit has the label "Zero" or a single character from 1 to 9, so superscripts labelled Exp and
// the fractions are not digits.
bool IsNumberCar(char32_t Car) {
    const char* label = CarTypeLabel(Car);
    return std::strcmp(label, "Zero") == 0 || (std::strlen(label) == 1 && label[0] >= '1' && label[0] <= '9');
}

// The empty text passes, which AlphaNumSpc relies on when its memory is empty.
bool IsAlpha(CharsView Text) {
    for (char32_t car : Text) {
        if (!IsAlphaCar(car))
            return false;
    }
    return true;
}

// Like IsAlpha, this is true for the empty text.
bool IsNumber(CharsView Text) {
    for (char32_t car : Text) {
        if (!IsNumberCar(car))
            return false;
    }
    return true;
}

// No label is both letter and digit, so this is true exactly when the last character is either
// one: "ab-1" passes and "12-" fails.
bool IsAlphaNum(CharsView Text) {
    // Only the last character's verdict counts.
    return !Text.empty() && (IsAlphaCar(Text.back()) != IsNumberCar(Text.back()));
}

// The comparison is with plain capitals, so accented vowels such as à or É are not vowels here,
// while Y is.
bool IsVocalCar(char32_t Car) {
    const char32_t upper = cp1252::UpperCar(Car);
    return upper == U'A' || upper == U'E' || upper == U'I' || upper == U'O' || upper == U'U' || upper == U'Y';
}

// Only unaccented ASCII letters other than the six vowels qualify; ñ, ç and digits are neither
// vowel nor consonant.
bool IsConsonantCar(char32_t Car) {
    const char32_t upper = cp1252::UpperCar(Car);
    return !IsVocalCar(upper) && upper >= U'A' && upper <= U'Z';
}

// Plain ASCII letters, blanks and tabs only. Accented letters fail, and the empty text passes.
bool IsAlphaSpcTab(CharsView Text) {
    for (char32_t car : Text) {
        const bool plain =
            (car >= U'A' && car <= U'Z') || (car >= U'a' && car <= U'z') || car == U' ' || car == U'\t';
        if (!plain)
            return false;
    }
    return true;
}

// Digit groups joined by commas, for example "12,345" but not "12,3".
bool IsMultiNumComma(CharsView Text) {
    return IsMultiGroup(Text, U',', IsDigitAscii);
}

// Lower-case ASCII words and digits joined by points, for example "mario.rossi"; every part needs
// at least two characters.
bool IsMultiAlphaNumPoint(CharsView Text) {
    return IsMultiGroup(Text, U'.', IsLowerOrDigitAscii);
}

bool IsEmail(CharsView Text) {
    const std::size_t at = Text.find(U'@');
    if (at == CharsView::npos)
        return false;
    const bool user = IsMultiAlphaNumPoint(Text.substr(0, at));
    const bool domain = IsMultiAlphaNumPoint(Text.substr(at + 1));
    return user && domain;
}

// Collects every digit run of four or more as one number and joins them with commas. A single
// separator after a digit does not end a run, so "02 1234" gives "021234", while two separators in
// a row, as in "1234  5678", give "1234,5678".
bool IsTel(CharsView Text, Chars& RetTelString) {
    if (Text.empty())
        return false;
    // number is the run being read; found gathers finished runs, each behind a comma.
    Chars number;
    Chars found;
    bool afterDigit = false;
    const auto takeNumber = [&] {
        found += U',';
        found += number;
        number.clear();
    };
    for (char32_t car : Text) {
        const bool separator = car == U'-' || car == U' ' || car == U'.';
        if (IsDigitAscii(car)) {
            number += car;
            afterDigit = true;
        } else if (!separator) {
            // A run of up to three digits is not a number of its own: it joins the digits after it.
            if (number.size() > 3)
                takeNumber();
            afterDigit = false;
        } else if (afterDigit) {
            afterDigit = false;
        } else if (number.size() >= 4) {
            // The second separator in a row closes a run only if the run already has four digits;
            // a shorter run keeps growing.
            takeNumber();
        }
    }
    // A run still open at the end is kept under the same four-digit rule.
    if (number.size() > 3)
        takeNumber();
    // Without any run of four digits the result is false and RetTelString is left as it was.
    if (found.empty())
        return false;
    // Drops the comma that takeNumber put in front of the first number.
    RetTelString = found.substr(1);
    return true;
}

// Maps each character through UpperCar, so only the code page's letters change case and the length
// never changes.
Chars Upper(CharsView Text) {
    Chars result(Text);
    for (char32_t& car : result)
        car = cp1252::UpperCar(car);
    return result;
}

// The LowerCar counterpart of Upper; Œ, Š, Ž and Ÿ also map to their code page lower-case forms.
Chars Lower(CharsView Text) {
    Chars result(Text);
    for (char32_t& car : result)
        car = cp1252::LowerCar(car);
    return result;
}

} // namespace talmeo::sempre
