/*
 * Measures label text without asking a font engine. Each UTF-8 code point is looked up in tables
 * of advances and kerning pairs for a regular or a bold face. The widths are summed in 1/64-pixel
 * units at the table's tenfold size, then scaled down to pixels. FaceOf picks the face,
 * NextCodePoint walks the bytes, and AdvanceOf and KernOf search the tables. The two free
 * functions give the chosen face's ascent and descent in the same scale.
 */
#include <talmeo/drawing/DejaVuLabelMetrics.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace talmeo {

namespace {

struct FaceLines {
    long Height, Ascent, Descent; // 1/64 pixel
};
struct GlyphAdvance {
    char32_t Char;
    long Advance;
};
struct KernPair {
    char32_t First, Second;
    long Kern;
};

#include "DejaVuSansTable.inc"

constexpr double Enlarged = 10; // the table's font size over the labels' (divided, as Qt's sizes are)

struct Face {
    const FaceLines& Lines;
    const GlyphAdvance* AdvancesBegin;
    const GlyphAdvance* AdvancesEnd;
    const KernPair* KernsBegin;
    const KernPair* KernsEnd;
};

// Both faces are built once, on the first call, as function-local statics that point into the
// included tables.
const Face& FaceOf(bool Bold) {
    static const Face Regular{RegularLines, std::begin(RegularAdvances), std::end(RegularAdvances),
                              std::begin(RegularKerns), std::end(RegularKerns)};
    static const Face BoldFace{BoldLines, std::begin(BoldAdvances), std::end(BoldAdvances),
                               std::begin(BoldKerns), std::end(BoldKerns)};
    return Bold ? BoldFace : Regular;
}

long AdvanceOf(const Face& F, char32_t C) {
    // Binary search, so the advances table must be sorted by Char. A character the face lacks
    // measures as wide as 'n', and as 0 if 'n' itself is missing, so the recursion goes at most
    // one level deep.
    const auto Found = std::lower_bound(F.AdvancesBegin, F.AdvancesEnd, C,
                                        [](const GlyphAdvance& G, char32_t Key) { return G.Char < Key; });
    if (Found != F.AdvancesEnd && Found->Char == C)
        return Found->Advance;
    return C == U'n' ? 0 : AdvanceOf(F, U'n');
}

long KernOf(const Face& F, char32_t P, char32_t Q) {
    // Pairs are ordered by First, then by Second, so the kern table must be sorted that way; a
    // pair not in the table kerns by 0.
    const auto Found =
        std::lower_bound(F.KernsBegin, F.KernsEnd, std::pair(P, Q), [](const KernPair& K, auto Key) {
            return K.First < Key.first || (K.First == Key.first && K.Second < Key.second);
        });
    return Found != F.KernsEnd && Found->First == P && Found->Second == Q ? Found->Kern : 0;
}

// The next code point of UTF-8 Text from Pos (a malformed byte counts as one character).
char32_t NextCodePoint(std::string_view Text, std::size_t& Pos) {
    // A lead byte 0xC3 followed by 0xA9 gives C = 0x03, then (0x03 << 6) | 0x29 = 0xE9; text
    // ending early stops the loop with the bits read so far.
    const auto Lead = static_cast<unsigned char>(Text[Pos++]);
    int More = 0;
    char32_t C = Lead;
    if (Lead >= 0xF0) {
        More = 3;
        C = Lead & 0x07u;
    } else if (Lead >= 0xE0) {
        More = 2;
        C = Lead & 0x0Fu;
    } else if (Lead >= 0xC0) {
        More = 1;
        C = Lead & 0x1Fu;
    }
    for (; More > 0 && Pos < Text.size(); --More)
        C = (C << 6) | (static_cast<unsigned char>(Text[Pos++]) & 0x3Fu);
    return C;
}

} // namespace

LabelTextSize DejaVuLabelMetrics::Measure(std::string_view Text, bool Bold) const {
    const Face& F = FaceOf(Bold);
    long Width = 0;
    char32_t Previous = 0;
    for (std::size_t Pos = 0; Pos < Text.size();) {
        const char32_t C = NextCodePoint(Text, Pos);
        // Previous is 0 only before the first character, so that character gets no kern.
        Width += AdvanceOf(F, C) + (Previous != 0 ? KernOf(F, Previous, C) : 0);
        Previous = C;
    }
    // As Qt measures: a width in 1/64 pixel at the table's size, scaled down.
    return {static_cast<double>(Width) / 64 / Enlarged, static_cast<double>(F.Lines.Height) / 64 / Enlarged};
}

double LabelFontAscent(bool Bold) {
    return static_cast<double>(FaceOf(Bold).Lines.Ascent) / 64 / Enlarged;
}

double LabelFontDescent(bool Bold) {
    return static_cast<double>(FaceOf(Bold).Lines.Descent) / 64 / Enlarged;
}

} // namespace talmeo
