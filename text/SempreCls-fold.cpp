// Character folding and the letter-digit memory.
#include <talmeo/text/Cp1252.h>
#include <talmeo/text/SempreChars.h>

#include <vector>

namespace talmeo::sempre {

namespace {

// The folded form of a code page 1252 character, by code. The rows below are tested in order, as the
// folding table lists them; the first that holds decides.
const char32_t* FoldCode(int Code) {
    const auto in = [Code](int From, int To) { return Code >= From && Code <= To; };
    if (in(127, 144) || in(147, 159) || in(0, 8) || in(11, 12) || in(14, 31))
        return U"";
    if (Code == 9 || Code == 10 || Code == 13 || Code == 32 || in(33, 37))
        return U" ";
    if (Code == '&')
        return U" E ";
    if (in(39, 47) || in(58, 63) || in(91, 96) || in(123, 126) || in(145, 146) || in(160, 161))
        return U" ";
    if (Code == '@')
        return U"a";
    if (Code == 0xA2) // ¢
        return U"c";
    if (Code == 0xA3) // £
        return U" L ";
    if (in(164, 166) || in(168, 191))
        return U" ";
    if (Code == 0xA7) // §
        return U"S";
    return nullptr; // a letter, a digit or an accented letter: see FoldLetter
}

char32_t FoldLetter(int Code) {
    if (Code < 128)
        return static_cast<char32_t>(Code); // digits and plain letters stay as they are
    const auto in = [Code](int From, int To) { return Code >= From && Code <= To; };
    if (in(0xC0, 0xC6))
        return U'A';
    if (Code == 0xC7)
        return U'C';
    if (in(0xC8, 0xCB))
        return U'E';
    if (in(0xCC, 0xCF))
        return U'I';
    if (Code == 0xD0)
        return U'D';
    if (Code == 0xD1)
        return U'N';
    if (in(0xD2, 0xD6))
        return U'O';
    if (Code == 0xD7) // ×
        return U'x';
    if (Code == 0xD8 || Code == 0xF8) // Ø ø: the digit zero
        return U'0';
    if (in(0xD9, 0xDC))
        return U'U';
    if (Code == 0xDD)
        return U'Y';
    if (Code == 0xDE || Code == 0xFE) // Þ þ
        return U'p';
    if (Code == 0xDF) // ß
        return U'B';
    if (in(0xE0, 0xE6))
        return U'a';
    if (Code == 0xE7)
        return U'c';
    if (in(0xE8, 0xEB))
        return U'e';
    if (in(0xEC, 0xEF))
        return U'i';
    if (Code == 0xF0 || Code == 0xF7) // ð ÷
        return U' ';
    if (Code == 0xF1)
        return U'n';
    if (in(0xF2, 0xF6))
        return U'o';
    if (in(0xF9, 0xFC))
        return U'u';
    return U'y'; // ý ÿ
}

} // namespace

Chars AlphaNumSpcOne(char32_t Car) {
    int code = cp1252::Cp1252Code(Car);
    if (code < 0) {
        // Outside the code page: a Latin letter folds to its base letter, anything else to a blank.
        // Never to nothing: an empty piece would make AlphaNumSpc repeat the character fed before.
        const char32_t base = cp1252::BaseLatinLetter(Car);
        return base != 0 ? Chars(1, base) : Chars(U" ");
    }
    if (const char32_t* folded = FoldCode(code))
        return Chars(folded);
    return Chars(1, FoldLetter(code));
}

Chars AlphaNumSpc(Chars& LastTwoCar, char32_t Car) {
    const Chars folded = AlphaNumSpcOne(Car);
    LastTwoCar += folded;
    if (LastTwoCar.size() > 2)
        LastTwoCar.erase(0, LastTwoCar.size() - 2);
    if (LastTwoCar.size() == 1)
        return LastTwoCar;
    // Fed from right to left, the first character of the memory stands right of the current one.
    // The empty memory counts as both letter and digit, so it gives a blank.
    const CharsView right = CharsView(LastTwoCar).substr(0, LastTwoCar.empty() ? 0 : 1);
    const CharsView current = LastTwoCar.empty() ? CharsView() : CharsView(LastTwoCar).substr(1);
    if ((IsAlpha(right) && IsNumber(current)) || (IsNumber(right) && IsAlpha(current)))
        return Chars(current) + U' ';
    return folded;
}

Chars FoldBackwards(Chars& LastTwoCar, CharsView Text) {
    // Pieces come last first; putting each in front would cost time quadratic in the text's length.
    std::vector<Chars> pieces;
    pieces.reserve(Text.size());
    for (std::size_t i = Text.size(); i > 0; --i) {
        if (!cp1252::IsCombiningMark(Text[i - 1]))
            pieces.push_back(AlphaNumSpc(LastTwoCar, Text[i - 1]));
    }
    Chars result;
    result.reserve(Text.size() + Text.size() / 4);
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece)
        result += *piece;
    return result;
}

} // namespace talmeo::sempre
