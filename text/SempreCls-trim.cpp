// Trimming, spacing and tokens.
#include <talmeo/text/Cp1252.h>
#include <talmeo/text/SempreChars.h>

#include <stdexcept>

namespace talmeo::sempre {

namespace {

// A blank is only a space or a tab, so line breaks and other whitespace survive LeftTrim,
// RightTrim, RemoveSpace and RemoveMultiSpace.
bool IsBlank(char32_t Car) {
    return Car == U' ' || Car == U'\t';
}

// True when exactly one of IsAlphaCar and IsNumberCar holds, so a character that reads as neither,
// such as one outside code page 1252, is trimmed away by the NotAlphaNum functions.
bool IsLetterOrDigit(char32_t Car) {
    return IsAlphaCar(Car) != IsNumberCar(Car);
}

} // namespace

Chars LeftTrim(CharsView Text) {
    std::size_t first = 0;
    // An empty or all-blank text leaves first equal to the size, and the result is empty.
    while (first < Text.size() && IsBlank(Text[first]))
        ++first;
    return Chars(Text.substr(first));
}

Chars RightTrim(CharsView Text) {
    std::size_t end = Text.size();
    // end is one past the last kept character, so an all-blank text stops at 0 and gives an empty
    // result.
    while (end > 0 && IsBlank(Text[end - 1]))
        --end;
    return Chars(Text.substr(0, end));
}

Chars DoubleTrim(CharsView Text) {
    return LeftTrim(RightTrim(Text));
}

Chars TrimSpaces(CharsView Text) {
    // Only U' ' is searched for here, so tabs at either end stay; an empty or all-space text has
    // no non-space character and returns empty.
    const std::size_t first = Text.find_first_not_of(U' ');
    if (first == CharsView::npos)
        return {};
    const std::size_t last = Text.find_last_not_of(U' ');
    // Both finds work over the same non-space characters, so last is never before first: "  ab "
    // gives first 2, last 3 and length 2.
    return Chars(Text.substr(first, last - first + 1));
}

Chars RemoveSpace(CharsView Text) {
    Chars result;
    result.reserve(Text.size());
    for (char32_t car : Text) {
        if (!IsBlank(car))
            result += car;
    }
    return result;
}

Chars RemoveMultiSpace(CharsView Text) {
    Chars result;
    result.reserve(Text.size());
    // pendingBlank marks a run of blanks after the last kept character; it becomes one space only
    // when another non-blank follows, so trailing blanks vanish: " a \t b " gives "a b".
    bool pendingBlank = false;
    for (char32_t car : Text) {
        if (IsBlank(car)) {
            pendingBlank = true;
            continue;
        }
        // A leading run of blanks would give a leading space: it is left out here, which is the
        // same as trimming it from the result afterwards.
        if (pendingBlank && !result.empty())
            result += U' ';
        pendingBlank = false;
        result += car;
    }
    return result;
}

Chars LeftTrimNotAlphaNum(CharsView Text) {
    std::size_t first = 0;
    while (first < Text.size() && !IsLetterOrDigit(Text[first]))
        ++first;
    return Chars(Text.substr(first));
}

Chars RightTrimNotAlphaNum(CharsView Text) {
    std::size_t end = Text.size();
    while (end > 0 && !IsLetterOrDigit(Text[end - 1]))
        --end;
    return Chars(Text.substr(0, end));
}

Chars TrimNotAlphaNum(CharsView Text) {
    return LeftTrimNotAlphaNum(RightTrimNotAlphaNum(Text));
}

Chars UcaseInitWord(CharsView Text) {
    // Lowering everything first leaves only word starts to raise; only a space starts a word, so
    // "ab\tcd" gives "Ab\tcd".
    Chars result = Lower(Text);
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (i == 0 || (result[i] != U' ' && result[i - 1] == U' '))
            result[i] = cp1252::UpperCar(result[i]);
    }
    return result;
}

Chars GetNextStr(CharsView Break, Chars& ScanString) {
    // A separator longer than what is left cannot occur in it: the rest is the last token.
    const std::size_t at = Break.empty() ? Chars::npos : ScanString.find(Break);
    if (at == Chars::npos) {
        // A moved-from string is valid but unspecified, so clear() is what guarantees that the
        // caller sees ScanString empty.
        Chars token = std::move(ScanString);
        ScanString.clear();
        return token;
    }
    Chars token = ScanString.substr(0, at);
    // Drops the token and the separator itself: Break ", " in "a, b, c" returns "a" and leaves "b,
    // c".
    ScanString.erase(0, at + Break.size());
    return token;
}

std::int64_t NumOfStr(CharsView SrchStr, CharsView ScanString) {
    // A longer SrchStr cannot fit, and an empty one would match at every position.
    if (SrchStr.empty() || SrchStr.size() > ScanString.size())
        return 0;
    std::int64_t count = 0;
    // Searching again from one past the last match, not from its end, counts overlaps: "aa" in
    // "aaa" is found at 0 and at 1, giving 2.
    for (std::size_t at = ScanString.find(SrchStr); at != CharsView::npos;
         at = ScanString.find(SrchStr, at + 1))
        ++count;
    return count;
}

Chars RightMid(CharsView Text, std::int64_t RightInit, std::int64_t LenString) {
    // Turns the 1-based position from the right into a 1-based start: "abcdef" with RightInit 2
    // and LenString 3 gives 6-2-3+2 = 3, so "cde".
    const std::int64_t start = static_cast<std::int64_t>(Text.size()) - RightInit - LenString + 2;
    if (start < 1)
        throw std::invalid_argument("RightMid: the substring would start before the text");
    if (LenString < 0)
        throw std::invalid_argument("RightMid: negative length");
    // Reached only when RightInit + LenString is below 2, as with RightInit 0 and LenString 1.
    // substr itself shortens a length that runs past the end.
    if (start > static_cast<std::int64_t>(Text.size()))
        return {};
    return Chars(Text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(LenString)));
}

std::int64_t RightInstr(CharsView Text, CharsView ToSearch) {
    if (ToSearch.empty() || ToSearch.size() > Text.size())
        return 0;
    const auto length = static_cast<std::int64_t>(Text.size());
    const auto searchLength = static_cast<std::int64_t>(ToSearch.size());
    // i is the position from the right of the candidate's last character, and its upper bound
    // leaves room for searchLength characters, so RightMid never throws. The last-character test
    // runs before any substring is built. For "abcabc" and "ab", i = 1 fails on 'c' and i = 2
    // matches, returning 2.
    for (std::int64_t i = 1; i <= length - searchLength + 1; ++i) {
        if (Text[static_cast<std::size_t>(length - i)] == ToSearch.back() &&
            RightMid(Text, i, searchLength) == ToSearch)
            return i;
    }
    return 0;
}

Chars MonogramSeparator(CharsView Text) {
    if (Text.size() != 1)
        return {};
    // Only the single code point is compared, so any other one-character text gives empty.
    if (Chars(U"\t ,.;:-()[]_").find(Text[0]) == Chars::npos)
        return {};
    return Chars(Text);
}

Chars RTrimTel(CharsView Tel) {
    constexpr std::size_t StoredWidth = 50;
    if (Tel.size() <= StoredWidth)
        return Chars(Tel);
    // The rightmost comma at position 51 or less (index 50 or less).
    const std::size_t comma = Tel.rfind(U',', StoredWidth);
    // Without a comma at index 50 or less the text comes back whole, even above 50 characters.
    // Otherwise the cut drops that comma and all after it, leaving at most 50 characters.
    if (comma == CharsView::npos)
        return Chars(Tel);
    return Chars(Tel.substr(0, comma));
}

} // namespace talmeo::sempre
