#pragma once
// FigureSvg: a FigureScene as the text of a square SVG image, without any toolkit: what the page shows and
// offers for download. It draws what PaintScene paints, in the same order and at the same sizes:
//
//   user units ──► pixels of a Side-pixel square (the scene's scale, y downwards)
//   background ──► full circles and arcs (class outcome, arc, overlay) ──► sides and overlay lines
//   ──► leaders ──► every label a <text> (class label), DejaVu Sans (sans-serif where it is missing) at
//   the painter's size, centred in its box; all clipped to the square by the image's own edges
//
// Pen widths scale with Side as PenScale does (Side / WindowDrawingSide); numbers are written with a
// point and at most three decimals, whatever the process's locale.

#include <talmeo/drawing/FigureScene.h>

#include <string>
#include <string_view>

namespace talmeo {

// The side, in pixels, that pen widths are given for (the window's drawing area).
inline constexpr int SvgReferenceSide = 376;

// Scene as a complete SVG document of Side by Side pixels, titled Title.
std::string FigureSvgText(const FigureScene& Scene, int Side, std::string_view Title);

// Value with a point and at most three decimals ("12.5", "-0.125", "3").
std::string SvgNumber(double Value);

} // namespace talmeo
