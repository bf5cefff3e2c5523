#pragma once
// TextLines: the library's multi-line texts (the worked solution) end their lines with CR LF, as the
// calculator's text boxes want them; a terminal, a page, a file or a Python string wants LF alone.
// Every front end that hands such a text on converts it here, once. Texts put into HTML or SVG are
// escaped here too.

#include <talmeo/solver/Export.h>

#include <string>
#include <string_view>

namespace talmeo {

// Text with every CR LF made LF; a CR that no LF follows stays.
TALMEO_SOLVER_EXPORT std::string LineFeedLines(std::string_view Text);

// Appends Text to Out with the characters that markup (HTML, SVG) reserves written as entities
// (& < > and the double quote).
TALMEO_SOLVER_EXPORT void AppendMarkupEscaped(std::string& Out, std::string_view Text);

} // namespace talmeo
