// The UTF-8 codec, the code page 1252 mapping and its case table.
#include <talmeo/text/Cp1252.h>

#include <array>
#include <cstdint>

namespace talmeo::cp1252 {

namespace {

// Codes 128 to 159 are the only ones whose character differs from the Unicode code point of the same
// number; the unassigned five map to the C1 controls of their own number.
constexpr std::array<char32_t, 32> HighControlRange = {
    U'\u20AC', U'\u0081', U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', U'\u008D', U'\u017D', U'\u008F',
    U'\u0090', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', U'\u009D', U'\u017E', U'\u0178'};

// Base letters of Latin Extended-A (U+0100 to U+017F) by canonical decomposition; '.' where the
// letter has none (stroke letters, dotless i, ligatures, the code page's own Œ œ Š š Ÿ Ž ž).
constexpr std::string_view LatinExtendedABase = "AaAaAaCcCcCcCcDd"  // 0100
                                                "..EeEeEeEeEeGgGg"  // 0110
                                                "GgGgHh..IiIiIiIi"  // 0120
                                                "I...JjKk.LlLlLl."  // 0130
                                                "...NnNnNn...OoOo"  // 0140
                                                "Oo..RrRrRrSsSsSs"  // 0150
                                                "..TtTt..UuUuUuUu"  // 0160
                                                "UuUuWwYy.ZzZz..."; // 0170

struct BaseLetter {
    char32_t Car;
    char Base;
};

// The letters of Latin Extended-B that Romanian, Vietnamese and pinyin use most.
constexpr std::array<BaseLetter, 20> LatinExtendedBBase = {{
    {U'\u01A0', 'O'}, {U'\u01A1', 'o'}, {U'\u01AF', 'U'}, {U'\u01B0', 'u'}, {U'\u01CD', 'A'},
    {U'\u01CE', 'a'}, {U'\u01CF', 'I'}, {U'\u01D0', 'i'}, {U'\u01D1', 'O'}, {U'\u01D2', 'o'},
    {U'\u01D3', 'U'}, {U'\u01D4', 'u'}, {U'\u01E6', 'G'}, {U'\u01E7', 'g'}, {U'\u01F8', 'N'},
    {U'\u01F9', 'n'}, {U'\u0218', 'S'}, {U'\u0219', 's'}, {U'\u021A', 'T'}, {U'\u021B', 't'},
}};

} // namespace

std::u32string DecodeUtf8(std::string_view Utf8) {
    std::u32string result;
    result.reserve(Utf8.size());
    std::size_t i = 0;
    while (i < Utf8.size()) {
        const auto lead = static_cast<unsigned char>(Utf8[i]);
        if (lead < 0x80U) {
            result.push_back(lead);
            ++i;
            continue;
        }
        // The sequence length and the range of the second byte; the narrow ranges after E0, ED, F0
        // and F4 shut out overlong forms, surrogates and values above U+10FFFF.
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2U && lead <= 0xDFU) {
            length = 2;
        } else if (lead >= 0xE0U && lead <= 0xEFU) {
            length = 3;
            low = lead == 0xE0U ? 0xA0 : 0x80;
            high = lead == 0xEDU ? 0x9F : 0xBF;
        } else if (lead >= 0xF0U && lead <= 0xF4U) {
            length = 4;
            low = lead == 0xF0U ? 0x90 : 0x80;
            high = lead == 0xF4U ? 0x8F : 0xBF;
        }
        char32_t value = lead & (0x7FU >> length);
        std::size_t taken = 1;
        while (length != 0 && taken < length && i + taken < Utf8.size()) {
            const auto next = static_cast<unsigned char>(Utf8[i + taken]);
            if (next < low || next > high)
                break;
            value = (value << 6U) | (next & 0x3FU);
            ++taken;
            low = 0x80;
            high = 0xBF;
        }
        if (length != 0 && taken == length) {
            result.push_back(value);
        } else {
            // One replacement for the longest start of a sequence that could still have been valid.
            result.push_back(ReplacementChar);
        }
        i += taken;
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view Text) {
    std::string result;
    result.reserve(Text.size());
    for (char32_t car : Text) {
        if (car > 0x10FFFF || (car >= 0xD800 && car <= 0xDFFF))
            car = ReplacementChar;
        if (car < 0x80) {
            result.push_back(static_cast<char>(car));
        } else if (car < 0x800) {
            result.push_back(static_cast<char>(0xC0U | (car >> 6U)));
            result.push_back(static_cast<char>(0x80U | (car & 0x3FU)));
        } else if (car < 0x10000) {
            result.push_back(static_cast<char>(0xE0U | (car >> 12U)));
            result.push_back(static_cast<char>(0x80U | ((car >> 6U) & 0x3FU)));
            result.push_back(static_cast<char>(0x80U | (car & 0x3FU)));
        } else {
            result.push_back(static_cast<char>(0xF0U | (car >> 18U)));
            result.push_back(static_cast<char>(0x80U | ((car >> 12U) & 0x3FU)));
            result.push_back(static_cast<char>(0x80U | ((car >> 6U) & 0x3FU)));
            result.push_back(static_cast<char>(0x80U | (car & 0x3FU)));
        }
    }
    return result;
}

int Cp1252Code(char32_t Car) {
    if (Car < 0x80 || (Car >= 0xA0 && Car <= 0xFF))
        return static_cast<int>(Car);
    for (std::size_t k = 0; k < HighControlRange.size(); ++k) {
        if (HighControlRange[k] == Car)
            return static_cast<int>(0x80 + k);
    }
    return -1;
}

char32_t FromCp1252(unsigned char Code) {
    if (Code >= 0x80 && Code < 0xA0)
        return HighControlRange[Code - 0x80U];
    return Code;
}

char32_t UpperCar(char32_t Car) {
    if ((Car >= U'a' && Car <= U'z') || (Car >= U'\u00E0' && Car <= U'\u00FE' && Car != U'\u00F7'))
        return Car - 0x20;
    switch (Car) {
    case U'\u0161': // š
        return U'\u0160';
    case U'\u0153': // œ
        return U'\u0152';
    case U'\u017E': // ž
        return U'\u017D';
    case U'\u00FF': // ÿ
        return U'\u0178';
    default:
        return Car;
    }
}

char32_t LowerCar(char32_t Car) {
    if ((Car >= U'A' && Car <= U'Z') || (Car >= U'\u00C0' && Car <= U'\u00DE' && Car != U'\u00D7'))
        return Car + 0x20;
    switch (Car) {
    case U'\u0160':
        return U'\u0161';
    case U'\u0152':
        return U'\u0153';
    case U'\u017D':
        return U'\u017E';
    case U'\u0178':
        return U'\u00FF';
    default:
        return Car;
    }
}

char32_t BaseLatinLetter(char32_t Car) {
    if (Car >= 0x100 && Car < 0x100 + LatinExtendedABase.size()) {
        const char base = LatinExtendedABase[Car - 0x100];
        return base == '.' ? 0 : static_cast<char32_t>(base);
    }
    for (const BaseLetter& entry : LatinExtendedBBase) {
        if (entry.Car == Car)
            return static_cast<char32_t>(entry.Base);
    }
    return 0;
}

bool IsCombiningMark(char32_t Car) {
    return Car >= 0x300 && Car <= 0x36F;
}

} // namespace talmeo::cp1252
