#pragma once
// FigureScene: the drawing of a problem as plain data, without any toolkit: the outcome circle, the arcs,
// the sides, the overlays, the labels' leaders and texts. One function builds it for every output: the
// window and talmeo-cli draw convert it to their Qt scene (DrawingScene), the page writes it as SVG text
// (FigureSvg).
//
//   TriangleProblem + SceneExtras ──► figure (TriangleFigure, or MakeDraggedFigure's for a triangle being
//   dragged) ──► the circle through its vertices in the outcome's colour, arcs,
//   sides ──► overlays (FigureOverlays) ──► label requests placed by FigureLabels with a LabelMetrics
//   ──► FigureScene (user units, 0xBBGGRR colours, UTF-8 texts)

#include <talmeo/drawing/FigureLabels.h>
#include <talmeo/drawing/FigureOverlays.h>
#include <talmeo/drawing/TriangleFigure.h>
#include <talmeo/drawing/VertexDrag.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace talmeo {

// A circle (Full) or an arc counter-clockwise from StartAngle to EndAngle (radians), in user units.
struct SceneStroke {
    bool Full = true;        // a whole circle, else an arc
    double X = 0;            // centre, user units
    double Y = 0;            // centre, user units
    double Radius = 0;       // user units
    std::uint32_t Color = 0; // 0xBBGGRR
    int Width = 1;           // pixels of the window's drawing area
    double StartAngle = 0;   // an arc's start, radians counter-clockwise
    double EndAngle = 0;     // an arc's end, radians counter-clockwise
};

// A straight line (a side, an overlay segment, a label's leader), in user units.
struct SceneLine {
    double X1 = 0;           // one end
    double Y1 = 0;           // one end
    double X2 = 0;           // the other end
    double Y2 = 0;           // the other end
    std::uint32_t Color = 0; // 0xBBGGRR
    int Width = 1;           // pixels of the window's drawing area
};

// A label's text centred in its box (user units, y upwards), LabelFontPixels high on the window's area.
struct SceneLabel {
    std::string Text;        // UTF-8
    double Left = 0;         // the box's left edge
    double Bottom = 0;       // the box's lower edge
    double Width = 0;        // the box's width
    double Height = 0;       // the box's height
    bool Bold = false;       // a given element's label
    std::uint32_t Color = 0; // 0xBBGGRR
};

// The whole picture in drawing order: strokes, then sides, then leaders, then labels.
struct FigureScene {
    std::uint32_t Back = 0xFFFFFF;           // background, 0xBBGGRR
    double ScaleLeft = DrawingScaleLeft;     // user coordinate of the left edge
    double ScaleTop = DrawingScaleTop;       // user coordinate of the top edge
    double ScaleWidth = DrawingScaleWidth;   // user width of the area
    double ScaleHeight = DrawingScaleHeight; // user height of the area (negative: y upwards)
    std::vector<SceneStroke> Strokes;        // in drawing order
    std::vector<SceneLine> Sides;            // over the strokes, clipped to the area
    std::vector<SceneLine> Leaders;          // thin lines from labels to what they name
    std::vector<SceneLabel> Labels;          // painted last
};

// What a drawing shows besides the window's specified picture.
struct SceneExtras {
    bool Labels = false;        // vertex letters, sides and angles with their values, the given ones bold
    unsigned Overlays = 0;      // FigureOverlay flags: heights, medians, ... each with its name
    bool OverlayValues = false; // the overlays' names with their lengths
    // A triangle being dragged: its vertices A', B', C' where the drag put them (MakeDraggedFigure).
    std::optional<std::array<PuntoCls, 3>> DragVertices;
};

// What the window shows after a recalculation of Calc with outcome Result, result set Shown on display:
// the failure picture, or the triangle with its outcome circle. Calc is only read.
FigureScene BuildSolvedScene(const TriangCalcCls& Calc, const TrigCls& Trig, Outcome Result, ResultSet Shown,
                             std::uint32_t Back);
// The problem's picture with Extras, its labels measured with Metrics (no extras: exactly the window's
// specified picture).
FigureScene BuildFigureScene(const TriangleProblem& Problem, std::uint32_t Back, const SceneExtras& Extras,
                             const LabelMetrics& Metrics);

// Requests laid out with Metrics around Lines (outside Triangle where they must be) and added to the
// scene's leaders and labels.
void AddPlacedLabels(FigureScene& Scene, const std::vector<LabelRequest>& Requests,
                     const std::vector<FigureLine>& Lines, const std::array<PuntoCls, 3>& Triangle,
                     const LabelMetrics& Metrics);

} // namespace talmeo
