// Company names: the legal-form designation in one short form at the end.
#include <talmeo/text/Cp1252.h>
#include <talmeo/text/SempreChars.h>

#include <array>

namespace talmeo::sempre {

namespace {

struct Designation {
    std::u32string_view Pattern;
    std::u32string_view ShortForm;
};

// Tried at each position in this order, so the longer forms win over their shorter parts. Patterns
// without a leading space also match at the end of a longer word ("Transrl").
constexpr std::array<Designation, 16> Designations = {{
    {U"SOCIETA IN NOME COLLETTIVO", U" Snc"},
    {U"SOC COOP R L", U" Soc Coop Rl"},
    {U"S C R L", U" Srl"},
    {U" S R L", U" Srl"},
    {U" S A S", U" Sas"},
    {U" S P A", U" Spa"},
    {U" S N C", U" Snc"},
    {U" SRL", U" Srl"},
    {U" R L", U" Srl"},
    {U"SCRL", U" Srl"},
    {U" SAS", U" Sas"},
    {U" SPA", U" Spa"},
    {U" SNC", U" Snc"},
    {U"SSNC", U" Snc"},
    {U"SRL", U" Srl"},
    {U"SNC", U" Snc"},
}};

// Whether Piece, upper-cased, equals Pattern.
bool EqualsUpperCased(CharsView Piece, CharsView Pattern) {
    if (Piece.size() != Pattern.size())
        return false;
    for (std::size_t k = 0; k < Piece.size(); ++k) {
        if (cp1252::UpperCar(Piece[k]) != Pattern[k])
            return false;
    }
    return true;
}

} // namespace

Chars RagSocNorm(Chars& LastTwoCar, CharsView Text) {
    if (Text.empty())
        return {};
    LastTwoCar.clear();
    const Chars text = FoldBackwards(LastTwoCar, Text);
    return RemoveMultiSpace(NormSoc(RemoveMultiSpace(UcaseInitWord(text))));
}

Chars NormSoc(CharsView Text) {
    if (Text.size() <= 5)
        return Chars(Text);
    for (std::size_t i = 0; i + 2 < Text.size(); ++i) {
        for (const Designation& entry : Designations) {
            const std::size_t end = i + entry.Pattern.size();
            if (end > Text.size() || !EqualsUpperCased(Text.substr(i, entry.Pattern.size()), entry.Pattern))
                continue;
            if (end == Text.size() || Text[end] == U' ')
                return Chars(Text.substr(0, i)) + Chars(entry.ShortForm);
        }
    }
    return Chars(Text);
}

Chars SocCar(CharsView Text) {
    const char32_t first = Text.empty() ? U' ' : Text[0];
    if (Chars(U",.;:-_").find(first) != Chars::npos)
        return U".";
    return Chars(1, first);
}

} // namespace talmeo::sempre
