#pragma once
// DrawingScene: the drawing area's content as data (background, circles and arcs, side lines), and the one
// painting code that puts it on any QPainter (the window's area, an image, an SVG file, a printed page)
// at any size.
//
//   user units (DrawingMap: inner rectangle + user scale) ──► pixels of the target
//   PaintStroke: a circle (crisp) or an arc (antialiased), round caps
//   PaintSides:  the side lines on top, antialiased, clipped to the inner rectangle
//   PaintLabels: the labels' leaders and texts over everything (laid out by FigureLabels in user units,
//                the text scaled with the picture: LabelFontPixels on the window's 376-pixel area)
//
// Pen widths are pixels of the window's drawing area; PenScale multiplies them for other sizes, so that
// a larger image looks like the window's drawing enlarged.

#include <talmeo/drawing/FigureLabels.h>
#include <talmeo/drawing/FigureOverlays.h>
#include <talmeo/drawing/TriangleFigure.h>
#include <talmeo/drawing/VertexDrag.h>

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class QImage;
class QPainter;

namespace talmeo {

// The side of the window's drawing area inside its two-pixel frame, in pixels: pen widths are given for it.
inline constexpr int WindowDrawingSide = 376;

struct DrawingMap {
    QRectF Inner; // the target rectangle that the user coordinate system spans
    double ScaleLeft = DrawingScaleLeft, ScaleTop = DrawingScaleTop;
    double ScaleWidth = DrawingScaleWidth, ScaleHeight = DrawingScaleHeight;
    double PenScale = 1;

    QPointF ToPixels(double X, double Y) const;
    // A radius in pixels (with the horizontal scale, so circles stay round).
    double RadiusPixels(double Radius) const;
};

// A circle (Full) or an arc counter-clockwise from StartAngle to EndAngle (radians).
struct DrawnStroke {
    bool Full = true;
    double X = 0, Y = 0, Radius = 0;
    QColor Color;
    int Width = 1;
    double StartAngle = 0, EndAngle = 0;
};

struct DrawnSide {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    QColor Color;
    int Width = 1;
};

// A label's text centred in its box (user units, y upwards), written LabelFontPixels high on the
// window's drawing area and proportionally larger or smaller elsewhere.
struct DrawnLabel {
    QString Text;
    double Left = 0, Bottom = 0, Width = 0, Height = 0;
    bool Bold = false;
    QColor Color;
};

struct DrawingScene {
    QColor Back = Qt::white;
    double ScaleLeft = DrawingScaleLeft, ScaleTop = DrawingScaleTop;
    double ScaleWidth = DrawingScaleWidth, ScaleHeight = DrawingScaleHeight;
    std::vector<DrawnStroke> Strokes; // in drawing order
    std::vector<DrawnSide> Sides;     // painted over the strokes
    std::vector<DrawnSide> Leaders;   // thin lines from labels to what they name, over the sides
    std::vector<DrawnLabel> Labels;   // painted last
};

void PaintStroke(QPainter& Painter, const DrawingMap& Map, const DrawnStroke& Stroke);
void PaintSides(QPainter& Painter, const DrawingMap& Map, const std::vector<DrawnSide>& Sides);
// The leaders and the labels, over everything else.
void PaintLabels(QPainter& Painter, const DrawingMap& Map, const std::vector<DrawnSide>& Leaders,
                 const std::vector<DrawnLabel>& Labels);

// The labels' font: a sans-serif face at Pixels (fractional) on Painter's device.
QFont LabelFont(bool Bold, double Pixels);
// Text sizes as LabelFont writes them (measured large, without hinting, and scaled down, so that they
// hold at every size the picture is painted at).
class FontLabelMetrics : public LabelMetrics {
public:
    LabelTextSize Measure(std::string_view Text, bool Bold) const override;
};

// Requests laid out around Lines (outside Triangle where they must be) and added to the scene's leaders
// and labels.
void AddPlacedLabels(DrawingScene& Scene, const std::vector<LabelRequest>& Requests,
                     const std::vector<FigureLine>& Lines, const std::array<PuntoCls, 3>& Triangle);

// The whole scene into Target (background first); pens scaled to Target's width.
void PaintScene(QPainter& Painter, const QRectF& Target, const DrawingScene& Scene);
// The scene as a square image of Side pixels.
QImage SceneImage(const DrawingScene& Scene, int Side);

// The QColor of a 0xBBGGRR value.
QColor ColorOfBgr(std::uint32_t Bgr);

// What the window shows after a recalculation of Calc with outcome Result, result set Shown on display:
// the failure picture, or the triangle with its outcome circle. Back is the area's background. Calc is
// only read.
DrawingScene SolvedScene(const TriangCalcCls& Calc, const TrigCls& Trig, Outcome Result, ResultSet Shown,
                         QColor Back);
// The same for the problem as it stands (its outcome and its shown set).
DrawingScene SolvedScene(const TriangleProblem& Problem, QColor Back);
// What a drawing shows besides the window's specified picture.
struct SceneExtras {
    bool Labels = false;        // vertex letters, sides and angles with their values, the given ones bold
    unsigned Overlays = 0;      // FigureOverlay flags: heights, medians, ... each with its name
    bool OverlayValues = false; // the overlays' names with their lengths
    // A triangle being dragged: its vertices A', B', C' where the drag put them (MakeDraggedFigure).
    std::optional<std::array<PuntoCls, 3>> DragVertices;
};
// The problem's picture with Extras (none: exactly SolvedScene's picture).
DrawingScene SolvedScene(const TriangleProblem& Problem, QColor Back, const SceneExtras& Extras);

// Saving a scene as a square PNG or SVG image (the format follows the file name's extension, in any case).
enum class DrawingFormat { Unknown, Png, Svg };
DrawingFormat DrawingFormatOf(const QString& FileName);

struct SaveOutcome {
    bool Saved = false;
    bool OpenFailed = false; // the file could not even be created (no such folder, no permission)
    QString Error;           // the system's reason when not saved
};
// Writes through a QSaveFile: on any failure nothing is left under FileName (an existing file stays as
// it was). Title goes into the SVG's title.
SaveOutcome SaveScene(const DrawingScene& Scene, const QString& FileName, DrawingFormat Format, int Side,
                      const QString& Title);

} // namespace talmeo
