// Street addresses and locality names.
#include <talmeo/text/Cp1252.h>
#include <talmeo/text/SempreChars.h>

#include <algorithm>
#include <array>
#include <vector>

namespace talmeo::sempre {

namespace {

// Head is matched against a run of leading words by exact, case-sensitive equality. Prefix
// replaces it and already carries the space before the rest of the street name.
struct StreetType {
    std::u32string_view Head;
    std::u32string_view Prefix;
};

// The street types, in the order they are tried. Every head starts with its group's letter, so one
// ordered list tried for exact equality gives the same answer as the groups by first character.
constexpr std::array<StreetType, 86> StreetTypes = {{
    {U"Borgo", U"Borgo "},
    {U"Bg", U"Borgo "},
    {U"Circonvallazione", U"Circonv "},
    {U"Circonv", U"Circonv "},
    {U"Contr", U"Contr "},
    {U"Contrada", U"Contr "},
    {U"Ctr", U"Contr "},
    {U"Crstto", U"Corsetto "},
    {U"Corsetto", U"Corsetto "},
    {U"C tto", U"Corsetto "},
    {U"Corso", U"Corso "},
    {U"C", U"Corso "},
    {U"Cortile", U"Cortile "},
    {U"Cort le", U"Cortile "},
    {U"Corte", U"Corte "},
    {U"Frazione", U"Fraz "},
    {U"Fraz", U"Fraz "},
    {U"Galleria", U"Gall "},
    {U"Gall", U"Gall "},
    {U"Interrato", U"Interr "},
    {U"Interr", U"Interr "},
    {U"Km", U"Km "},
    {U"Largo", U"Largo "},
    {U"Lgadige", U"Lgadige "},
    {U"Lung' Adige", U"Lgadige "},
    {U"Lungadige", U"Lgadige "},
    {U"Lg Adige", U"Lgadige "},
    {U"Lgarno", U"Lgarno "},
    {U"Lg Arno", U"Lgarno "},
    {U"Lglago", U"Lglago "},
    {U"Lg Lago", U"Lglago "},
    {U"Lungomare", U"Lgmare "},
    {U"Lg Mare", U"Lgmare "},
    {U"Lungo Mare", U"Lgmare "},
    {U"Lgmare", U"Lgmare "},
    {U"Lg Tevere", U"Lgtevere "},
    {U"Lungo Tevere", U"Lgtevere "},
    {U"Lgtevere", U"Lgtevere "},
    {U"Lg", U"Largo "},
    {U"Loc", U"Loc "},
    {U"Località", U"Loc "},
    {U"Palazzo", U"Palaz "},
    {U"Palazzina", U"Palaz "},
    {U"Palazz", U"Palaz "},
    {U"Palaz", U"Palaz "},
    {U"Passaggio", U"Passg "},
    {U"Passo", U"Pass "},
    {U"Piazza", U"Piazza "},
    {U"P", U"Piazza "},
    {U"Pzza", U"Piazza "},
    {U"Piazzale", U"Piazza "},
    {U"P le", U"Piazza "},
    {U"Pl ", U"Piazza "},
    {U"Piazzet", U"Piazzet "},
    {U"Piazzetta", U"Piazzet "},
    {U"P tta", U"Piazzet "},
    {U"Piazzol", U"Piazzola "},
    {U"Piazzola", U"Piazzola "},
    {U"P la", U"Piazzola "},
    {U"Portici", U"Portici "},
    {U"Port ci", U"Portici "},
    {U"Porta", U"Porta "},
    {U"Po ta", U"Porta "},
    {U"Quartiere", U"Quart "},
    {U"Quart", U"Quart "},
    {U"Salita", U"Sal "},
    {U"Sal", U"Sal "},
    {U"Stazione", U"Staz "},
    {U"Staz", U"Staz "},
    {U"Strada", U"Cstr "},
    {U"Stradella", U"Stradella "},
    {U"Stradone", U"Stradone "},
    {U"Traversa", U"Trav "},
    {U"Trav", U"Trav "},
    {U"V", U"Via "},
    {U"Via", U"Via "},
    {U"Vc", U"Vic "},
    {U"Vico", U"Vic "},
    {U"Vicolo", U"Vic "},
    {U"Vic", U"Vic "},
    {U"Viale", U"Viale "},
    {U"V le", U"Viale "},
    {U"Vl", U"Viale "},
    {U"Vil ", U"Villag "},
    {U"Villaggio", U"Villag "},
    {U"Vill ", U"Villag "},
}};

// Words that are never the street name before a house number.
constexpr std::array<std::u32string_view, 2> NotStreetNames = {U"Agenzia", U"Km"};

// Five-character windows (lower case) whose consonant ends a word that is not an abbreviation.
constexpr std::array<std::u32string_view, 48> KeptEndings = {
    U"guer ", U"vour ", U" del ", U" col ", U"riel ", U"icis ", U"rdan ", U"gran ", U"rgis ", U"nner ",
    U"drid ", U"mann ", U"omas ", U" don ", U"a in ", U"e in ", U"i in ", U"o in ", U" per ", U" sul ",
    U" con ", U"gnor ", U"urat ", U"inal ", U"gian ", U"guez ", U" tor ", U" val ", U"ncon ", U"dell ",
    U"ssen ", U"asal ", U"enos ", U"ison ", U"zart ", U"abus ", U"etis ", U"gton ", U"lips ", U"lter ",
    U"rand ", U"ires ", U"tein ", U"roux ", U"oven ", U"vich ", U"chov ", U"ezon "};

// Italian contractions written without their apostrophe: "d a" -> "d'a", "dell a" -> "dell'a".
constexpr std::array<std::u32string_view, 6> ShortContractions = {U" d a", U" d e", U" d i",
                                                                  U" d o", U" d u", U" d y"};
// Checked only on full seven-character windows, after the shorter rules have failed; Contracted
// keeps five characters, so " dell a" becomes " dell'a".
constexpr std::array<std::u32string_view, 18> LongContractions = {
    U" dell a", U" dell e", U" dell i", U" dell o", U" dell u", U" dell y",
    U" dall a", U" dall e", U" dall i", U" dall o", U" dall u", U" dall y",
    U" sull a", U" sull e", U" sull i", U" sull o", U" sull u", U" sull y"};

// Exact equality, so callers lower-case their window before using the lower-case lists, while
// NotStreetNames is compared with capitalised words.
template <std::size_t N> bool IsOneOf(CharsView Text, const std::array<std::u32string_view, N>& List) {
    for (std::u32string_view entry : List) {
        if (Text == entry)
            return true;
    }
    return false;
}

// "d a" -> "d'a": the first Keep characters, an apostrophe and the last character.
Chars Contracted(CharsView Window, std::size_t Keep) {
    // The characters between Keep and the last one, a single blank in every list here, are
    // dropped, giving Keep plus two characters.
    return Chars(Window.substr(0, Keep)) + U'\'' + Window.back();
}

} // namespace

// Runs the fold, then the street type, the comma before the house number and the abbreviation
// points, and ends with the number after " , ". The order matters: InsCommaNum only runs when no
// comma survived the fold, and the number split needs that comma.
Chars StreetNorm(Chars& LastTwoCar, CharsView Text) {
    if (Text.empty())
        return {};
    // Fold from the right. The rightmost comma separates the house number and survives as " , ";
    // the memory is deliberately not cleared, so the previous call's last characters still count.
    std::vector<Chars> pieces;
    pieces.reserve(Text.size());
    bool commaMet = false;
    for (std::size_t i = Text.size(); i > 0; --i) {
        if (cp1252::IsCombiningMark(Text[i - 1]))
            continue; // the accent of a decomposed letter: "a" + U+0300 folds as "à" does
        // Every further comma, that is, any comma left of the rightmost one, goes through
        // AlphaNumSpc and becomes a blank.
        if (!commaMet && Text[i - 1] == U',') {
            commaMet = true;
            // The comma piece bypasses AlphaNumSpc, so the memory is not updated and a letter and
            // a digit on the two sides of the comma are still compared.
            pieces.emplace_back(U" , ");
        } else {
            pieces.push_back(AlphaNumSpc(LastTwoCar, Text[i - 1]));
        }
    }
    Chars text;
    // Pieces were gathered right to left, so they are joined in reverse.
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece)
        text += *piece;

    text = RemoveMultiSpace(StreetPrefixFormat(UcaseInitWord(text)));
    // With no comma, InsCommaNum may add one before a trailing number; for example, "Via Pini 12"
    // becomes "Via Pini , 12".
    if (text.find(U',') == Chars::npos)
        text = InsCommaNum(text);
    text = PointAfterConson(text);
    // Takes the text after the first comma, trimmed, with inner blanks turned to slashes: "12 3"
    // gives "12/3". No comma, or nothing after it, gives the empty string.
    const Chars number = SlashInNum(NumOfStreet(text).value_or(Chars()));
    // With a number, the street part is rebuilt without it and the number is added back after a
    // single " , ". Otherwise the text goes on as it is, comma and all.
    if (!number.empty())
        text = PointOneCar(StreetNoNum(text)) + U" , " + number;
    else
        text = PointOneCar(text);
    return RightTrimNotAlphaNum(text);
}

Chars LocaNorm(Chars& LastTwoCar, CharsView Text) {
    if (Text.empty())
        return {};
    // Unlike StreetNorm, this clears the memory first and gives the comma no special role.
    LastTwoCar.clear();
    const Chars text = RemoveMultiSpace(FoldBackwards(LastTwoCar, Text));
    // A text left empty after the spaces are collapsed returns at once, before capitalising and
    // points.
    if (text.empty())
        return {};
    return PointAfterConson(UcaseInitWord(text));
}

// A text starting with a digit is split at the first ", " and its halves are swapped: "12, Via
// Roma" becomes "Via Roma, 12". Without ", " it is returned unchanged, as is the empty text.
Chars PutStreetNumLast(CharsView Text) {
    if (Text.empty() || IsNumberCar(Text[0])) {
        const std::size_t comma = Text.find(U", ");
        if (comma == CharsView::npos)
            return Chars(Text);
        return Chars(Text.substr(comma + 2)) + U", " + Chars(Text.substr(0, comma));
    }
    // The last space (position 2 or later) before a digit and not after a comma.
    for (std::size_t i = Text.size() - 1; i >= 1; --i) {
        // Scanning from the right, the first blank before a digit becomes ", ", so "Via Roma 12"
        // gives "Via Roma, 12". A blank right after a comma is skipped, so an already formatted
        // text stays as it is.
        if (Text[i] == U' ' && i + 1 < Text.size() && IsNumberCar(Text[i + 1]) && Text[i - 1] != U',')
            return Chars(Text.substr(0, i)) + U", " + Chars(Text.substr(i + 1));
    }
    return Chars(Text);
}

// Tries the whole text as a head, then drops its last word each round, until a head equals an
// entry's Head or one word remains. "Via Pini" matches at "Via" and gives "Via " + "Pini", while
// "Pini 12" matches nothing and gets "Via " in front.
Chars StreetPrefixFormat(CharsView Text) {
    if (Text.empty())
        return {};
    // The head is a part of the text, so it is kept as a view: cutting word after word off a long
    // text then costs no copies.
    CharsView head = Text;
    for (;;) {
        for (const StreetType& type : StreetTypes) {
            if (head == type.Head) {
                // The tail is cut by length, so leading spaces of the input shift the cut.
                return Chars(type.Prefix) + TrimSpaces(Text.substr(head.size()));
            }
        }
        // A single word that matched nothing ends the search; the whole text, not the head, is
        // kept after the default prefix.
        if (head.find(U' ') == CharsView::npos)
            return U"Via " + TrimSpaces(Text);
        // The head loses the part that RightInstr measures from its right end. Blanks on both
        // sides are then trimmed so that the next comparison sees bare words.
        const std::int64_t fromRight = RightInstr(head, U" ");
        head = head.substr(0, head.size() - static_cast<std::size_t>(fromRight));
        head.remove_prefix(std::min(head.find_first_not_of(U' '), head.size()));
        head.remove_suffix(head.size() - std::min(head.find_last_not_of(U' ') + 1, head.size()));
    }
}

// Scans from the right for a run of letters that follows a blank and precedes one; the blank after
// that word is replaced by " , ". For example, "Via Pini 12 3" becomes "Via Pini , 12 3".
Chars InsCommaNum(CharsView Text) {
    bool spaceSeen = false;
    bool inWord = false;
    std::size_t wordEnd = 0; // index just past the word's last letter
    for (std::size_t i = Text.size(); i > 0; --i) {
        const char32_t car = Text[i - 1];
        if (inWord) {
            if (IsAlphaCar(car))
                continue;
            if (car == U' ') {
                const CharsView word = Text.substr(i, wordEnd - i);
                // A word that ends the text, as in "Via Roma", or one of NotStreetNames leaves the
                // text unchanged, and the search stops there.
                if (wordEnd == Text.size() || IsOneOf(word, NotStreetNames))
                    return Chars(Text);
                // The one character after the word, normally a space, gives way to " , ".
                return Chars(Text.substr(0, wordEnd)) + U" , " + Chars(Text.substr(wordEnd + 1));
            }
            // A digit or other mark inside the letters resets the search, which then goes on
            // further left.
            inWord = false;
            spaceSeen = false;
            wordEnd = 0;
        } else if (spaceSeen) {
            if (IsAlphaCar(car)) {
                inWord = true;
                spaceSeen = false;
                wordEnd = i;
            }
        } else if (car == U' ') {
            spaceSeen = true;
        } else if (IsAlphaCar(car) && i == Text.size()) {
            inWord = true;
            wordEnd = i;
        }
    }
    return Chars(Text);
}

// Moves through a seven-character window, adding a point after a consonant that precedes a blank,
// as in "G Pini" to "G. Pini", and after a consonant that ends the text. Short words, kept endings
// and contractions are copied whole and skipped, so their consonants get no point.
Chars PointAfterConson(CharsView Text) {
    Chars result;
    result.reserve(Text.size() + Text.size() / 4);
    std::size_t p = 0;
    while (p < Text.size()) {
        const CharsView window = Text.substr(p, 7);
        const std::size_t n = window.size();
        const bool consonantBeforeSpace = n >= 2 && IsConsonantCar(window[0]) && window[1] == U' ';
        Chars piece(1, window[0]);
        std::size_t step = 1;
        if (n == 1) {
            if (IsConsonantCar(window[0]))
                piece += U'.';
        } else if (n <= 3) {
            if (consonantBeforeSpace)
                piece += U'.';
        } else if (n == 4) {
            const Chars lower = Lower(window);
            if (consonantBeforeSpace) {
                piece += U'.';
            } else if (lower == U" in ") {
                piece = window;
                step = 4;
            } else if (IsOneOf(lower, ShortContractions)) {
                piece = Contracted(window, 2);
                step = 4;
            }
        } else {
            const Chars lower = Lower(window);
            const CharsView lower4 = CharsView(lower).substr(0, 4);
            // " in " and " al " are copied with their trailing blank, so the n or l never reaches
            // the consonant test.
            if (lower4 == U" in " || lower4 == U" al ") {
                piece = window.substr(0, 4);
                step = 4;
            } else if (IsOneOf(lower4, ShortContractions)) {
                piece = Contracted(window.substr(0, 4), 2);
                step = 4;
            } else if (IsOneOf(CharsView(lower).substr(0, 5), KeptEndings)) {
                piece = window.substr(0, 5);
                step = 5;
            } else if (n == 7 && IsOneOf(lower, LongContractions)) {
                piece = Contracted(window, 5);
                step = 7;
            } else if (consonantBeforeSpace) {
                piece += U'.';
            }
        }
        result += piece;
        p += step;
    }
    return result;
}

Chars PointOneCar(CharsView Text) {
    Chars result;
    result.reserve(Text.size() + Text.size() / 4);
    for (std::size_t i = 0; i < Text.size(); ++i) {
        // Puts a point after a single letter standing between blanks, so "Via A Moro" becomes "Via
        // A. Moro". A letter already followed by a point is left alone, because the point is not a
        // blank.
        if (i >= 2 && Text[i - 2] == U' ' && IsAlphaCar(Text[i - 1]) && Text[i] == U' ')
            result += U'.';
        if (i == 1 && Text[0] == U' ' && IsAlphaCar(Text[1]))
            result += U'.';
        result += Text[i];
    }
    return result;
}

// Gives nullopt only when there is no comma; a comma followed by nothing but blanks gives an empty
// string.
std::optional<Chars> NumOfStreet(CharsView Text) {
    const std::size_t comma = Text.find(U',');
    if (comma == CharsView::npos)
        return std::nullopt;
    return TrimSpaces(Text.substr(comma + 1));
}

// Returns the text before the first comma, trimmed; without a comma the text is returned whole and
// untrimmed.
Chars StreetNoNum(CharsView Text) {
    const std::size_t comma = Text.find(U',');
    if (comma == CharsView::npos)
        return Chars(Text);
    return TrimSpaces(Text.substr(0, comma));
}

// Each blank becomes a slash, one for one, so two blanks give two slashes.
Chars SlashInNum(CharsView Text) {
    Chars result(Text);
    for (char32_t& car : result) {
        if (car == U' ')
            car = U'/';
    }
    return result;
}

} // namespace talmeo::sempre
