/*
 * Checks and escapes UTF-8 by hand. SequenceLength decides whether one well-formed sequence starts
 * at a position and how long it is. InvalidUtf8At and EscapedBytes both walk the text sequence by
 * sequence with it: the first stops at the first failure, the second keeps good characters and
 * writes bad or control bytes as \xHH. InvalidUtf8Message joins the two after dropping trailing
 * line breaks.
 */
#include "cli/InputBytes.h"

namespace talmeo::cli {

namespace {

// The length of the well-formed UTF-8 sequence that starts at Text[At], or 0 when it is ill-formed.
std::size_t SequenceLength(std::string_view Text, std::size_t At) {
    const auto byte = [&Text](std::size_t k) { return static_cast<unsigned char>(Text[k]); };
    const unsigned lead = byte(At);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned low = 0x80; // the second byte's range, narrowed where a lead byte allows less
    unsigned high = 0xBF;
    // C0 and C1 are left out because they could only start overlong two-byte forms, and F5 to FF
    // never start a sequence.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // overlong below
        else if (lead == 0xED)
            high = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90; // overlong below
        else if (lead == 0xF4)
            high = 0x8F; // beyond U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut short by the end of Text is ill-formed; for example, a lone E2 as the last
    // byte gives 0.
    if (Text.size() - At < length)
        return 0;
    // Only the second byte has a narrowed range. E0 9F 80 is refused because 9F is below A0, and
    // ED A0 80, a surrogate, because A0 is above 9F.
    if (byte(At + 1) < low || byte(At + 1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if ((byte(At + k) & 0xC0) != 0x80)
            return 0;
    return length;
}

void AppendHexByte(std::string& Out, unsigned char Byte) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    Out += "\\x";
    Out += Digits[Byte >> 4];
    Out += Digits[Byte & 0xF];
}

} // namespace

std::size_t InvalidUtf8At(std::string_view Text) {
    for (std::size_t i = 0; i < Text.size();) {
        const std::size_t length = SequenceLength(Text, i);
        if (length == 0)
            return i;
        i += length;
    }
    return std::string_view::npos;
}

std::string EscapedBytes(std::string_view Text) {
    std::string out;
    out.reserve(Text.size());
    for (std::size_t i = 0; i < Text.size();) {
        const auto byte = static_cast<unsigned char>(Text[i]);
        const std::size_t length = SequenceLength(Text, i);
        // A bad sequence is escaped one byte at a time, so each following byte gets its own check.
        // E2 82 followed by 'A' becomes \xE2\x82A.
        if (length == 0 || byte < 0x20 || byte == 0x7F) {
            AppendHexByte(out, byte);
            ++i;
        } else if (byte == '\\') {
            out += "\\\\";
            ++i;
        } else {
            out.append(Text.substr(i, length));
            i += length;
        }
    }
    return out;
}

std::string InvalidUtf8Message(std::string_view Subject, std::string_view Text) {
    // Only CR and LF are trimmed, and both are ASCII, so trimming never removes the byte being
    // reported.
    while (!Text.empty() && (Text.back() == '\n' || Text.back() == '\r'))
        Text.remove_suffix(1);
    return std::string(Subject) + " is not valid UTF-8 (byte " + std::to_string(InvalidUtf8At(Text) + 1) +
           "): '" + EscapedBytes(Text) + "'";
}

} // namespace talmeo::cli
