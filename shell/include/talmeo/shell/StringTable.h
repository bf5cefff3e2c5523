#pragma once
// The program's string table: the visible texts of the menus and of the About box, looked up by number.
//
//   control's number (Tag, caption or tool tip) --ApplyResourceStrings--> LoadResString --> control's text
//
// Looking up a number that the table does not hold is a failure the caller handles (the control keeps its
// designed text); it is never a crash.

#include <QString>

#include <cstdint>
#include <optional>

namespace talmeo {

// The text of entry Number, or nothing when the table holds no such entry.
std::optional<QString> LoadResString(std::int16_t Number);

} // namespace talmeo
