#pragma once
// Twips: window positions and sizes are given in twips (1/1440 inch); the screen works in pixels.
// One helper converts them, from the primary screen's logical dots per inch (96 dpi: 15 twips a pixel).

#include <QRect>

namespace talmeo {

// Twips in one pixel on the primary screen (15 at 96 dpi; 15 when no screen is known).
double TwipsPerPixel();
// A length in twips as whole pixels, rounded to the nearest.
int TwipsToPixels(double Twips);
// A length in pixels as whole twips, rounded to the nearest.
double PixelsToTwips(int Pixels);
// A rectangle given by Left, Top, Width, Height in twips, in pixels.
QRect TwipsRect(int Left, int Top, int Width, int Height);

} // namespace talmeo
