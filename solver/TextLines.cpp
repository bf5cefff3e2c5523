/*
 * Turns CRLF line ends into LF, and appends text with each of the characters & < > " replaced by
 * its markup entity.
 */
#include <talmeo/solver/TextLines.h>

namespace talmeo {

// A carriage return is dropped only when a line feed follows it, so "a\r\nb" becomes "a\nb" while
// a lone \r stays.
std::string LineFeedLines(std::string_view Text) {
    std::string Lines;
    Lines.reserve(Text.size());
    for (std::size_t i = 0; i < Text.size(); ++i)
        if (!(Text[i] == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n'))
            Lines += Text[i];
    return Lines;
}

void AppendMarkupEscaped(std::string& Out, std::string_view Text) {
    for (const char Ch : Text) {
        switch (Ch) {
        case '&':
            Out += "&amp;";
            break;
        case '<':
            Out += "&lt;";
            break;
        case '>':
            Out += "&gt;";
            break;
        case '"':
            Out += "&quot;";
            break;
        default:
            Out += Ch;
        }
    }
}

} // namespace talmeo
