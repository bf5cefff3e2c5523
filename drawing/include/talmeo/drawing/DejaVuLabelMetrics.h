#pragma once
// DejaVuLabelMetrics: the labels' text sizes without a toolkit or a font file, from a table of DejaVu
// Sans's advance widths and kerning pairs as Qt's painter measures the labels' font (generated once by
// drawing/tools/measure-dejavu.sh). A front end without Qt (the page) lays out its labels with it exactly
// as a desktop build measuring with this table would.
//
//   UTF-8 text ──► code points ──► advances + kerning of each neighbouring pair (1/64 pixel at ten
//   times LabelFontPixels) ──► width and line height at LabelFontPixels

#include <talmeo/drawing/FigureLabels.h>

#include <string_view>

namespace talmeo {

class DejaVuLabelMetrics : public LabelMetrics {
public:
    // The advance width and line height of Text at LabelFontPixels; a character the table lacks counts
    // as wide as an n.
    LabelTextSize Measure(std::string_view Text, bool Bold) const override;
};

// The font's ascent (above the baseline) at LabelFontPixels, bold or regular.
double LabelFontAscent(bool Bold);
// The font's descent (below the baseline) at LabelFontPixels, bold or regular.
double LabelFontDescent(bool Bold);

} // namespace talmeo
