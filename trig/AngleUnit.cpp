#include <talmeo/trig/AngleUnit.h>

namespace talmeo {

namespace {
// ASCII-only folding: unit names are ASCII, and the process locale must not matter.
char FoldAscii(char Ch) {
    return Ch >= 'A' && Ch <= 'Z' ? static_cast<char>(Ch - 'A' + 'a') : Ch;
}
} // namespace

std::optional<AngleUnit> AngleUnitFromName(std::string_view Name) {
    for (const AngleUnitName& Entry : AngleUnitNames) {
        if (Entry.CliName.size() != Name.size())
            continue;
        bool Same = true;
        for (std::size_t i = 0; i < Name.size() && Same; ++i)
            Same = FoldAscii(Name[i]) == Entry.CliName[i];
        if (Same)
            return Entry.Unit;
    }
    return std::nullopt;
}

} // namespace talmeo
