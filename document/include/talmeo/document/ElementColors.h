#pragma once
// ElementColors: the colour of each element's field, indexed by element Id 1..8 (0xBBGGRR). A constant
// table, shared by every document window.

#include <array>
#include <cstdint>

namespace talmeo {

// Stands for "the system's window background colour" (area and perimeter); resolved when drawn.
inline constexpr std::uint32_t SystemWindowBackground = 0x80000005u;

inline constexpr std::array<std::uint32_t, 9> ElementColors = {
    0,                      // index 0 unused
    0x80FFFF,               // a: light yellow
    0x80FF80,               // b: light green
    0xFFFF00,               // c: cyan
    0x80FFFF,               // Alfa: light yellow
    0x80FF80,               // Beta: light green
    0xFFFF00,               // Gamma: cyan
    SystemWindowBackground, // area
    SystemWindowBackground, // perimeter
};

} // namespace talmeo
