#pragma once
// The character layer under SempreCls: every text method once, on decoded characters.
//
//   SempreCls (UTF-8 in) --DecodeUtf8--> these functions (one char32_t per character) --EncodeUtf8--> out
//
// The pipelines (street addresses, localities, company names) chain these functions directly, so a
// text is decoded once and encoded once however many steps it passes. Positions in comments count
// from 1, as in the class's documentation; the code indexes from 0. The folding memory of
// AlphaNumSpc lives in the SempreCls object and is passed in by reference.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talmeo::sempre {

using Chars = std::u32string;
using CharsView = std::u32string_view;

// Character classification.
const char* CarTypeLabel(char32_t Car); // "" outside code page 1252
bool IsAlphaCar(char32_t Car);
bool IsNumberCar(char32_t Car);
bool IsAlpha(CharsView Text);
bool IsNumber(CharsView Text);
bool IsAlphaNum(CharsView Text);
bool IsVocalCar(char32_t Car);
bool IsConsonantCar(char32_t Car);
bool IsAlphaSpcTab(CharsView Text);
bool IsMultiNumComma(CharsView Text);
bool IsMultiAlphaNumPoint(CharsView Text);
bool IsEmail(CharsView Text);
bool IsTel(CharsView Text, Chars& RetTelString);

// Case, from the code page 1252 table.
Chars Upper(CharsView Text);
Chars Lower(CharsView Text);

// Trimming, spacing and tokens.
Chars LeftTrim(CharsView Text);
Chars RightTrim(CharsView Text);
Chars DoubleTrim(CharsView Text);
Chars TrimSpaces(CharsView Text); // spaces only, not tabs
Chars RemoveSpace(CharsView Text);
Chars RemoveMultiSpace(CharsView Text);
Chars LeftTrimNotAlphaNum(CharsView Text);
Chars RightTrimNotAlphaNum(CharsView Text);
Chars TrimNotAlphaNum(CharsView Text);
Chars UcaseInitWord(CharsView Text);
Chars GetNextStr(CharsView Break, Chars& ScanString);
std::int64_t NumOfStr(CharsView SrchStr, CharsView ScanString);
std::int64_t RightInstr(CharsView Text, CharsView ToSearch);
Chars RightMid(CharsView Text, std::int64_t RightInit,
               std::int64_t LenString); // throws std::invalid_argument
Chars MonogramSeparator(CharsView Text);
Chars RTrimTel(CharsView Tel);

// Folding and letter-digit separation.
Chars AlphaNumSpcOne(char32_t Car);
Chars AlphaNumSpc(Chars& LastTwoCar, char32_t Car);
// Feeds Text to AlphaNumSpc from its last character to its first, each piece put in front.
// Combining accents are left out before folding: "a" + U+0300 folds as "à" does, to "a".
Chars FoldBackwards(Chars& LastTwoCar, CharsView Text);

// Street addresses and localities.
Chars StreetNorm(Chars& LastTwoCar, CharsView Text);
Chars LocaNorm(Chars& LastTwoCar, CharsView Text);
Chars PutStreetNumLast(CharsView Text);
Chars StreetPrefixFormat(CharsView Text);
Chars InsCommaNum(CharsView Text);
Chars PointAfterConson(CharsView Text);
Chars PointOneCar(CharsView Text);
std::optional<Chars> NumOfStreet(CharsView Text);
Chars StreetNoNum(CharsView Text);
Chars SlashInNum(CharsView Text);

// Company names.
Chars RagSocNorm(Chars& LastTwoCar, CharsView Text);
Chars NormSoc(CharsView Text);
Chars SocCar(CharsView Text);

} // namespace talmeo::sempre
