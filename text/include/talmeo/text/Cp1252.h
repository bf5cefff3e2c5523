#pragma once
// The text library's codec: UTF-8 at the interface, characters of Windows code page 1252 inside.
//
//   UTF-8 bytes --DecodeUtf8--> code points --Cp1252Code--> 0..255 (or -1: outside the code page)
//   code points --EncodeUtf8--> UTF-8 bytes
//
// Text is held inside as code points (std::u32string), one element per character, so positions and
// lengths count characters and a character outside code page 1252 survives the methods that merely
// trim or split. Every table of the text library is indexed by the code page 1252 code of a character.
// Upper- and lower-casing come from the table of code page 1252 letters here, never from the process
// locale: the same text gives the same result on every machine.

#include <talmeo/text/Export.h>

#include <string>
#include <string_view>

namespace talmeo::cp1252 {

// Stands for each ill-formed piece of UTF-8 input.
inline constexpr char32_t ReplacementChar = U'\uFFFD';

// The characters of Utf8, one code point each. Never fails: an ill-formed sequence (stray
// continuation byte, truncated or overlong sequence, surrogate, value above U+10FFFF) becomes
// ReplacementChar, one for each maximal start of a sequence that could have been valid, as Unicode
// recommends: "\xE2\x82z" gives U+FFFD z.
TALMEO_TEXT_EXPORT std::u32string DecodeUtf8(std::string_view Utf8);

// The UTF-8 form of Text. Surrogates and values above U+10FFFF are written as ReplacementChar.
TALMEO_TEXT_EXPORT std::string EncodeUtf8(std::u32string_view Text);

// The code page 1252 code of Car (0..255), or -1 when the code page has no such character.
// The five codes that the code page leaves unassigned (129, 141, 143, 144, 157) stand for the
// control characters U+0081, U+008D, U+008F, U+0090, U+009D.
TALMEO_TEXT_EXPORT int Cp1252Code(char32_t Car);

// The character that code page 1252 code Code (0..255) stands for.
TALMEO_TEXT_EXPORT char32_t FromCp1252(unsigned char Code);

// Upper and lower case of a code page 1252 letter; every other character comes back unchanged
// (ß, µ, ª and º have no other case in the code page).
TALMEO_TEXT_EXPORT char32_t UpperCar(char32_t Car);
TALMEO_TEXT_EXPORT char32_t LowerCar(char32_t Car);

// The unaccented base letter of a Latin letter outside code page 1252 whose canonical Unicode
// decomposition starts with a plain letter A-Z or a-z (ā -> a, Č -> C, ő -> o, ș -> s), or 0 when
// there is none (ł, đ, ħ, non-Latin scripts, symbols).
TALMEO_TEXT_EXPORT char32_t BaseLatinLetter(char32_t Car);

// True for a combining diacritical mark (U+0300 to U+036F): the accent of a decomposed letter.
TALMEO_TEXT_EXPORT bool IsCombiningMark(char32_t Car);

} // namespace talmeo::cp1252
