#pragma once
// Colours of the forms layer are written 0xBBGGRR (blue in the high byte, red in the low byte), as the
// window descriptions give them; Qt wants QColor. SystemWindowBackground (ElementColors.h) stands for the
// platform's window background and is resolved here.

#include <QColor>

#include <cstdint>

namespace talmeo {

// The QColor of a 0xBBGGRR value; SystemWindowBackground gives the palette's base (field) colour.
QColor ColorFromBgr(std::uint32_t Bgr);

} // namespace talmeo
