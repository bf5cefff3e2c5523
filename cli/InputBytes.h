#pragma once
// Input bytes as the command line shows them back: whatever a file or an argument holds, a message or an
// output record quotes it as valid UTF-8, so that a JSON or CSV writer downstream never meets a broken
// sequence and a terminal never receives a control character from the input.

#include <cstddef>
#include <string>
#include <string_view>

namespace talmeo::cli {

// Where the first ill-formed UTF-8 sequence of Text starts (counted from 0), or npos when Text is valid
// UTF-8 (overlong forms, surrogates and values beyond U+10FFFF are ill-formed).
std::size_t InvalidUtf8At(std::string_view Text);

inline bool IsValidUtf8(std::string_view Text) {
    return InvalidUtf8At(Text) == std::string_view::npos;
}

// Text with each byte of an ill-formed sequence and each control character written as \xHH (upper-case
// hexadecimal digits), and each backslash doubled, so that the escaped form names the bytes exactly;
// valid characters otherwise as they are.
std::string EscapedBytes(std::string_view Text);

// Text as a message quotes it: as it is when it is valid UTF-8, else EscapedBytes.
inline std::string QuotedInput(std::string_view Text) {
    return IsValidUtf8(Text) ? std::string(Text) : EscapedBytes(Text);
}

// "<Subject> is not valid UTF-8 (byte K): 'escaped text'": the message of a record or an argument refused
// for its bytes (K counts from 1). A line break at the end of Text is left out of the quote.
std::string InvalidUtf8Message(std::string_view Subject, std::string_view Text);

} // namespace talmeo::cli
