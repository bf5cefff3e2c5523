#pragma once
// FigureOverlays: the heights, medians, angle bisectors, inscribed and circumscribed circles drawn over
// the triangle, with their names (ha, mb, tc, r, R) and, on request, their values (no toolkit involved).
//
//   the drawn vertices A', B', C' (TriangleFigure) + the triangle's properties (solver/TriangleProperties,
//   in their own frame: A at the origin, B on the x axis) ──► each point of that frame carried to the
//   same place relative to the drawn vertices ──► segments from each vertex to its foot, circles
//   ──► the lines that labels keep clear of, and a label request for each line

#include <talmeo/drawing/FigureLabels.h>
#include <talmeo/drawing/TriangleFigure.h>
#include <talmeo/solver/TriangleProperties.h>

#include <cstdint>
#include <vector>

namespace talmeo {

// Which overlays are drawn: any combination.
enum FigureOverlay : unsigned {
    OverlayHeightsFlag = 1,
    OverlayMediansFlag = 2,
    OverlayBisectorsFlag = 4,
    OverlayIncircleFlag = 8,
    OverlayCircumcircleFlag = 16, // the outcome circle is the circumscribed one: its radius to A' is drawn
};

// Colours (0xBBGGRR), apart from the arcs' and sides' and the outcome circle's; width in pixels.
inline constexpr std::uint32_t OverlayHeightsColor = 0xC00000;      // blue
inline constexpr std::uint32_t OverlayMediansColor = 0x008000;      // dark green
inline constexpr std::uint32_t OverlayBisectorsColor = 0xC000C0;    // purple
inline constexpr std::uint32_t OverlayIncircleColor = 0x0080FF;     // orange
inline constexpr std::uint32_t OverlayCircumcircleColor = 0x404040; // dark grey
inline constexpr int OverlayWidth = 2;

struct OverlaySegment {
    PuntoCls From, To;
    std::uint32_t Color = 0;
};
struct OverlayCircle {
    PuntoCls Centre;
    double Radius = 0;
    std::uint32_t Color = 0;
};

struct FigureOverlays {
    std::vector<OverlaySegment> Segments; // in drawing order: heights, medians, bisectors, circumradius
    std::vector<OverlayCircle> Circles;   // the inscribed circle
    std::vector<LabelRequest> Labels;     // a name for each line ("ha = 4,8" with values)
};

// The overlays Flags of the triangle drawn as Figure, whose properties are P. Values: the labels carry
// the lengths (six significant digits) after the names.
FigureOverlays MakeFigureOverlays(const TriangleFigure& Figure, const TriangleProperties& P, unsigned Flags,
                                  bool Values);

// The overlays' lines as lines that labels keep clear of.
void AddOverlayLines(std::vector<FigureLine>& Lines, const FigureOverlays& Overlays);

} // namespace talmeo
