/*
 * Converts between twips, 1440 to the inch, and pixels using the primary screen's logical DPI.
 * With no screen, or a DPI of 0, it takes 15 twips per pixel, as at 96 DPI, where 1440 twips are
 * 96 pixels.
 */
#include <talmeo/document/FormsTwips.h>

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace talmeo {

double TwipsPerPixel() {
    const QScreen* Screen = QGuiApplication::primaryScreen();
    const double Dpi = Screen != nullptr ? Screen->logicalDotsPerInchX() : 96.0;
    return Dpi > 0 ? 1440.0 / Dpi : 15.0;
}

int TwipsToPixels(double Twips) {
    return static_cast<int>(std::lround(Twips / TwipsPerPixel()));
}

double PixelsToTwips(int Pixels) {
    return std::round(Pixels * TwipsPerPixel());
}

QRect TwipsRect(int Left, int Top, int Width, int Height) {
    return {TwipsToPixels(Left), TwipsToPixels(Top), TwipsToPixels(Width), TwipsToPixels(Height)};
}

} // namespace talmeo
