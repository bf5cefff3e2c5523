#pragma once
// FigureLabels: the names and values written beside the drawn triangle (no toolkit involved). The window,
// `talmeo-cli draw` and any other front end lay them out here and only paint what comes back.
//
//   TriangleFigure (vertices, sides, arcs) + the shown set's texts (LabelTextsOf) ──► label requests:
//       vertex letters A, B, C; "a = 3" beside each side; "α = 36,8699°" beside each arc; the given
//       elements bold; the area and perimeter, when given, in the lower corners
//   + the figure's lines (FigureLinesOf: outcome circle, sides, arcs, overlays) + text sizes (LabelMetrics)
//   ──► PlaceLabels: each label at the cheapest free place around what it names (near first, then
//       farther with a leader line), never over a line, another label or another leader
//
// Sizes: a label's text is LabelFontPixels high on the window's drawing area (LabelReferenceSide pixels
// across); everything is laid out in the drawing's user units, so that the same layout, painted with the
// font scaled as the picture, fits at any size (a 360-pixel page as a printed page).

#include <talmeo/drawing/TriangleFigure.h>
#include <talmeo/solver/TriangleProblem.h>
#include <talmeo/trig/AngleUnit.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace talmeo {

inline constexpr double LabelReferenceSide = 376; // pixels: the window's drawing area
inline constexpr double LabelFontPixels = 12;     // text height on it
inline constexpr double UnitsPerReferencePixel = DrawingScaleWidth / LabelReferenceSide;
inline constexpr std::uint32_t LabelColor = 0x000000;  // 0xBBGGRR
inline constexpr std::uint32_t LeaderColor = 0x808080; // the thin line from a label to what it names
inline constexpr double LeaderWidth = 1;               // reference pixels

// The size of a text on the window's drawing area, in its pixels.
struct LabelTextSize {
    double Width = 0;
    double Height = 0;
};

// How big a text is written: the painting code measures with its font; tests supply fixed sizes.
class LabelMetrics {
public:
    virtual ~LabelMetrics() = default;
    // The advance width and the line height of Text (UTF-8) at LabelFontPixels, bold or regular.
    virtual LabelTextSize Measure(std::string_view Text, bool Bold) const = 0;
};

// A drawn line that labels keep clear of: a segment, a circle, or an arc counter-clockwise from
// StartAngle to EndAngle (radians). Width in reference pixels.
struct FigureLine {
    enum class ShapeKind : std::int16_t { Segment, Arc, Circle };
    ShapeKind Shape = ShapeKind::Segment;
    PuntoCls From, To; // a segment's ends
    PuntoCls Centre;   // an arc's or circle's centre
    double Radius = 0, StartAngle = 0, EndAngle = 0;
    double Width = 1;
    bool LeaderMayCross = false; // a leader line may cross it (the outcome circle around everything)
};

// What a label names.
enum class LabelKind : std::int16_t { Vertex, Side, Angle, Overlay, Note };

struct LabelRequest {
    std::string Text; // UTF-8
    bool Bold = false;
    std::uint32_t Color = LabelColor;
    LabelKind Kind = LabelKind::Vertex;
    PuntoCls Anchor;            // the point it names (a vertex, a side's midpoint, an arc's middle)
    PuntoCls Outward{0, 1};     // the preferred direction from Anchor (a unit vector)
    bool InsideAllowed = false; // may lie inside the triangle (angles beside their arcs, overlays)
    bool Corner = false;        // a note put in the image corner Anchor (no leader)
    // Where to try when no place is free around Anchor (an angle's vertex, outside): used when
    // HasSecondAnchor.
    bool HasSecondAnchor = false;
    PuntoCls SecondAnchor;
    PuntoCls SecondOutward{0, 1};
};

// A label as placed: its box in user units (y upwards), the text centred in it.
struct PlacedLabel {
    std::string Text;
    bool Bold = false;
    std::uint32_t Color = LabelColor;
    LabelKind Kind = LabelKind::Vertex;
    PuntoCls Anchor;
    double Left = 0, Bottom = 0, Width = 0, Height = 0;
    bool HasLeader = false;
    PuntoCls LeaderFrom, LeaderTo; // from next to Anchor to the box's edge
    bool InCornerList = false;     // no room near what it names: listed in a corner (its text names it)
    bool Fitted = true; // false: no free place was found, drawn at its preferred place all the same
};

// The room kept around lines and labels, in reference pixels.
inline constexpr double LabelLineClearance = 1.5; // beyond a line's half width
inline constexpr double LabelGap = 2;             // between two labels
inline constexpr double LabelPadding = 0.5;       // around a text inside its box

// Places Requests in their order, each at the cheapest place free of Lines, of the labels placed before
// and of their leaders, inside the drawing area; a label that may not lie inside the triangle Triangle
// stays out of it. Never fails: a label without a free place is put at its preferred place with Fitted
// false.
std::vector<PlacedLabel> PlaceLabels(const std::vector<LabelRequest>& Requests,
                                     const std::vector<FigureLine>& Lines,
                                     const std::array<PuntoCls, 3>& Triangle, const LabelMetrics& Metrics);

// The texts of the shown triangle's labels.
struct FigureLabelTexts {
    std::array<std::string, 3> Sides;  // "a = 3", "b = 4", "c = 5"
    std::array<std::string, 3> Angles; // "α = 36,8699°", ... in the problem's unit
    std::array<bool, 3> SideGiven{};
    std::array<bool, 3> AngleGiven{};
    std::string Area;      // "S = 6" when the area is given, else empty
    std::string Perimeter; // "2p = 12" when the perimeter is given, else empty
};

// A value as labels write it: six significant digits, through the number text (decimal comma).
std::string LabelNumberText(double Value);
// An angle (radians) in Unit as labels write it: "36,8699°", "40,9666 gon", "0,643501 rad", and in Dms the
// d.mmss number as the fields write it, to the second ("36,5212").
std::string LabelAngleText(double Radians, AngleUnit Unit, const TrigCls& Trig);
// The texts of result set Set of Problem, the elements in its queue marked given.
FigureLabelTexts LabelTextsOf(const TriangleProblem& Problem, ResultSet Set);

// The lines of a drawn triangle: the outcome circle (of width CircleWidth), the three sides and arcs.
std::vector<FigureLine> FigureLinesOf(const TriangleFigure& Figure, int CircleWidth);
// The requests for the vertex letters, the sides' and the angles' labels (and area and perimeter notes).
std::vector<LabelRequest> TriangleLabelRequests(const TriangleFigure& Figure, const FigureLabelTexts& Texts);

// The drawn triangle's vertices A', B', C'.
std::array<PuntoCls, 3> FigureVertices(const TriangleFigure& Figure);

// Whether the box (user units) keeps Clearance reference pixels clear of Line.
bool BoxClearOfLine(double Left, double Bottom, double Right, double Top, const FigureLine& Line,
                    double Clearance);
// Whether the segment P-Q keeps Clearance reference pixels clear of Line.
bool SegmentClearOfLine(const PuntoCls& P, const PuntoCls& Q, const FigureLine& Line, double Clearance);

} // namespace talmeo
