#include <talmeo/solver/ElementId.h>

namespace talmeo {

namespace {
// ASCII-only folding: element names are ASCII, and the process locale must not matter.
bool SameIgnoringCase(std::string_view Text, std::string_view LowerName) {
    if (Text.size() != LowerName.size() || LowerName.empty())
        return false;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const char Ch = Text[i] >= 'A' && Text[i] <= 'Z' ? static_cast<char>(Text[i] - 'A' + 'a') : Text[i];
        if (Ch != LowerName[i])
            return false;
    }
    return true;
}
} // namespace

std::optional<ElementId> ElementIdFromCliName(std::string_view Name) {
    for (const ElementName& Entry : ElementNames)
        if (SameIgnoringCase(Name, Entry.CliName) || SameIgnoringCase(Name, Entry.CliAlias))
            return Entry.Id;
    return std::nullopt;
}

} // namespace talmeo
