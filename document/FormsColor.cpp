/*
 * Turns a 0xBBGGRR value into a QColor; the SystemWindowBackground marker instead becomes the
 * application palette's current Base colour.
 */
#include <talmeo/document/FormsColor.h>

#include <talmeo/document/ElementColors.h>

#include <QApplication>
#include <QPalette>

namespace talmeo {

QColor ColorFromBgr(std::uint32_t Bgr) {
    if (Bgr == SystemWindowBackground)
        return QApplication::palette().color(QPalette::Base);
    return {static_cast<int>(Bgr & 0xFFu), static_cast<int>((Bgr >> 8) & 0xFFu),
            static_cast<int>((Bgr >> 16) & 0xFFu)};
}

} // namespace talmeo
