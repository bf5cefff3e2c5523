#include <talmeo/solver/ElementId.h>

#include <array>

namespace talmeo {

namespace {
// Names are folded into a buffer of this size: the longest command-line name must fit.
constexpr std::size_t LongestName = 10;
static_assert(
    [] {
        for (const ElementName& Entry : ElementNames)
            if (Entry.CliName.size() > LongestName || Entry.CliAlias.size() > LongestName)
                return false;
        return true;
    }(),
    "a command-line name longer than the folding buffer");
} // namespace

std::optional<ElementId> ElementIdFromCliName(std::string_view Name) {
    // The sides, named most, by their one letter.
    if (Name.size() == 1) {
        switch (Name[0]) {
        case 'a':
        case 'A':
            return ElementId::a;
        case 'b':
        case 'B':
            return ElementId::b;
        case 'c':
        case 'C':
            return ElementId::c;
        default:
            return std::nullopt;
        }
    }
    // The others folded to lower case (ASCII only: the process locale must not matter), then compared.
    std::array<char, LongestName> Lower{};
    if (Name.empty() || Name.size() > Lower.size())
        return std::nullopt;
    for (std::size_t i = 0; i < Name.size(); ++i)
        Lower[i] = Name[i] >= 'A' && Name[i] <= 'Z' ? static_cast<char>(Name[i] - 'A' + 'a') : Name[i];
    const std::string_view Folded(Lower.data(), Name.size());
    for (const ElementName& Entry : ElementNames)
        if (Folded == Entry.CliName || Folded == Entry.CliAlias)
            return Entry.Id;
    return std::nullopt;
}

} // namespace talmeo
