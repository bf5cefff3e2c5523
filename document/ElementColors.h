#pragma once
// ElementColors: the colour of each element's field, indexed by element Id 1..8 (0xBBGGRR).
// Filled once at start-up by FillElementColors; read by every document window.

#include <array>
#include <cstdint>

namespace talmeo {

// Stands for "the system's window background colour" (area and perimeter); resolved when drawn.
inline constexpr std::uint32_t SystemWindowBackground = 0x80000005u;

extern std::array<std::uint32_t, 9> ElementColors; // index 0 unused

void FillElementColors();

} // namespace talmeo
