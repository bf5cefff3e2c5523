#include "document/ElementColors.h"

namespace talmeo {

std::array<std::uint32_t, 9> ElementColors{};

void FillElementColors() {
    ElementColors[1] = ElementColors[4] = 0x80FFFF; // light yellow: a, Alfa
    ElementColors[2] = ElementColors[5] = 0x80FF80; // light green: b, Beta
    ElementColors[3] = ElementColors[6] = 0xFFFF00; // cyan: c, Gamma
    ElementColors[7] = ElementColors[8] = SystemWindowBackground;
}

} // namespace talmeo
