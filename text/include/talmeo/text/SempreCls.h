#pragma once
// SempreCls: the text utilities for the short Italian texts of business records (names, street
// addresses, localities, company names, telephone numbers, e-mail addresses).
//
// How data flows through it: every method takes and returns UTF-8 text. Inside, the text is decoded
// once into characters (text/Cp1252.h), each character is classified and folded by its code page 1252
// code (text/SempreChars.h), and the result is encoded back. Invalid UTF-8 and characters outside the
// code page never stop the program: they read as neither letter nor digit, and folding turns them into
// their unaccented base letter (ā -> a) or a blank; the normalising pipelines drop combining accents
// first, so a decomposed "a" + U+0300 ends as the precomposed "à" does.
//
//   "VIA g. pini 12" --StreetNorm--> fold right to left (AlphaNumSpc, letter-digit memory)
//       --> UcaseInitWord --> StreetPrefixFormat --> RemoveMultiSpace --> InsCommaNum
//       --> PointAfterConson --> PointOneCar / number part --> "Via G. Pini , 12"
//
// Positions and lengths count characters, from 1. The only state is the folding memory LastTwoCar
// (the last two folded characters fed to AlphaNumSpc), which StreetNorm deliberately does not clear:
// one object must not be used from two threads at once; separate objects are independent.
// Upper- and lower-casing are those of the code page 1252 letters, never the process locale's.

#include <talmeo/text/Export.h>
#include <talmeo/trig/ObjDblCls.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace talmeo {

class TALMEO_TEXT_EXPORT SempreCls {
public:
    // --- Character classification ---

    // The character-type label of the one character NewCar ("A".."Z", "1".."9", "Zero", "SpaceTyp",
    // "Punct", ...); "" for a character outside code page 1252. Stops the program unless NewCar is
    // exactly one character.
    std::string CarType(std::string_view NewCar) const;
    // True when every character reads as a letter (accents, @, &, Œ, × included); true for "".
    bool IsAlpha(std::string_view NewString) const;
    // True when every character reads as a digit (Ø and ø included); true for "".
    bool IsNumber(std::string_view NewString) const;
    // Whether the last character is a letter or a digit; false for "".
    bool IsAlphaNum(std::string_view NewString) const;
    // True for A E I O U Y in either case (not accented). Stops the program unless one character.
    bool IsVocalAlpha(std::string_view NewCar) const;
    // True for the twenty plain consonants in either case. Stops the program unless one character.
    bool IsConsonantAlpha(std::string_view NewCar) const;
    // True when every character is A-Z, a-z, a space or a tab.
    bool IsAlphaSpcTab(std::string_view NewString) const;
    // True for comma-separated groups of at least two digits 0-9 ("12,345").
    bool IsMultiNumComma(std::string_view NewString) const;
    // True for full-stop-separated groups of at least two of a-z and 0-9 ("sole.luna").
    bool IsMultiAlphaNumPoint(std::string_view NewString) const;
    // True when both sides of the first "@" are such full-stop-separated groups.
    bool IsEmail(std::string_view NewString) const;
    // Finds the telephone numbers (runs of more than three digits) in a free text. True when at least
    // one was found: RetTelString then holds them, digits only, joined by commas; else it is untouched.
    bool IsTel(std::string_view NewString, std::string& RetTelString) const;

    // --- Trimming, spacing and tokens (a blank is a space or a tab) ---

    std::string LeftTrim(std::string_view NewString) const;   // without leading blanks
    std::string RightTrim(std::string_view NewString) const;  // without trailing blanks
    std::string DoubleTrim(std::string_view NewString) const; // without either
    // The text with every space and tab removed.
    std::string RemoveSpace(std::string_view NewString) const;
    // The words joined by single spaces, nothing before or after them.
    std::string RemoveMultiSpace(std::string_view NewString) const;
    // From the first letter or digit on; "" when there is none.
    std::string LeftTrimNotAlphaNum(std::string_view NewString) const;
    // Up to the last letter or digit; "" when there is none.
    std::string RightTrimNotAlphaNum(std::string_view NewString) const;
    // From the first to the last letter or digit; "" when there is none.
    std::string TrimNotAlphaNum(std::string_view NewString) const;
    // Lower case, with the first character and each character after a space in upper case.
    std::string UcaseInitWord(std::string_view NewString) const;
    // The text of ScanString before the first Break; ScanString keeps what follows the separator.
    // Without Break in it (or with an empty Break) the whole rest is the token and ScanString empties.
    std::string GetNextStr(std::string_view Break, std::string& ScanString) const;
    // Occurrences of SrchStr in ScanString, overlapping ones counted; 0 for an empty SrchStr.
    std::int64_t NumOfStr(std::string_view SrchStr, std::string_view ScanString) const;
    // Position of the rightmost ToSearch counted from the right end (1: it ends the text); 0 if none.
    std::int64_t RightInstr(std::string_view NewString, std::string_view ToSearch) const;
    // The LenString characters whose last one is the RightInit-th from the right (fewer at the end).
    // Throws std::invalid_argument when that start lies before the text or LenString is negative.
    std::string RightMid(std::string_view NewString, std::int64_t RightInit, std::int64_t LenString) const;
    // NewCar itself when it is one separator character (tab space , . ; : - ( ) [ ] _), else "".
    std::string MonogramSeparator(std::string_view NewCar) const;
    // A comma-separated telephone list cut at a comma to at most 50 characters, when it can be.
    std::string RTrimTel(std::string_view NewTel) const;
    // Exchanges the two references; no holder is created, copied or changed.
    void Swap(std::shared_ptr<ObjDblCls>& Primo, std::shared_ptr<ObjDblCls>& Secondo) const;

    // --- Character folding and letter-digit separation ---

    // The plain form of the one character NewCar: "", one character or three (" E " for "&").
    // Stops the program unless NewCar is exactly one character.
    std::string AlphaNumSpcOne(std::string_view NewCar) const;
    // "" resets the folding memory and gives "". Otherwise the folded character, followed by a space
    // where it touches the previously fed one as letter and digit (characters are fed right to left).
    // Stops the program for two or more characters.
    std::string AlphaNumSpc(std::string_view NewCar);

    // --- Street addresses and localities ---

    // The address in its standard form ("via g. pini 12" -> "Via G. Pini , 12"). Uses the folding
    // memory without clearing it first.
    std::string StreetNorm(std::string_view NewString);
    // The locality name folded, capitalised and with full stops after abbreviations.
    std::string LocaNorm(std::string_view NewString);
    // A house number written first ("12, Via Roma") or after a space ("Via Roma 12") moved to the end
    // after ", ".
    std::string PutStreetNumLast(std::string_view NewString) const;
    // The street type replaced by its fixed prefix; "Via " in front when the text names none.
    std::string StreetPrefixFormat(std::string_view NewString) const;
    // " , " put after the last word that stands between a space and the house number.
    std::string InsCommaNum(std::string_view NewString) const;
    // Full stops after abbreviating consonants, apostrophes restored in contractions; "" for "".
    std::string PointAfterConson(std::string_view NewString) const;
    // A full stop after each single letter standing between spaces.
    std::string PointOneCar(std::string_view NewString) const;
    // The trimmed text after the first comma; no value when there is no comma.
    std::optional<std::string> NumOfStreet(std::string_view NewString) const;
    // The trimmed text before the first comma; the text unchanged when there is no comma.
    std::string StreetNoNum(std::string_view NewString) const;
    // Every space replaced by "/".
    std::string SlashInNum(std::string_view NewString) const;

    // --- Company names ---

    // The company name in its standard form ("ALFA BETA S.R.L." -> "Alfa Beta Srl"); "" for "".
    std::string RagSocNorm(std::string_view NewString);
    // The leftmost legal-form designation and all after it replaced by its short form (" Srl").
    std::string NormSoc(std::string_view NewString) const;
    // "." for one of , . ; : - _ as first character, else that character (a space for "").
    std::string SocCar(std::string_view NewCar) const;

private:
    // The last two folded characters fed to AlphaNumSpc.
    std::u32string LastTwoCar;
};

} // namespace talmeo
