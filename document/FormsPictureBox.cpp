/*
 * A drawing surface whose user coordinates are set by SetScale over the area inside a two-pixel
 * sunken frame. Circles and arcs are painted at once into an off-screen image, the canvas, and
 * also kept in Strokes. Lines, from Line and AddLine, and labels are kept only as data and painted
 * over the canvas on every paint. Scene gathers all of this so the drawing can be reproduced
 * elsewhere, and Cls clears the image and the kept lists. EnsureCanvas keeps the image matched to
 * the widget's size and the screen's pixel ratio.
 */
#include <talmeo/document/FormsPictureBox.h>

#include <talmeo/document/FormsColor.h>
#include <talmeo/trig/Check.h>
#include <talmeo/trig/TrigCls.h>

#include <QPainter>
#include <QResizeEvent>

#include <cmath>
#include <utility>

namespace talmeo {

namespace {
constexpr int BorderPixels = 2; // a sunken frame of two pixels around the inner area
} // namespace

// Only a repaint is needed: the line is painted from Scene's sides in paintEvent and is never
// burnt into the canvas.
void FormsLine::Move(double NewX1, double NewY1, double NewX2, double NewY2) {
    X1 = NewX1;
    Y1 = NewY1;
    X2 = NewX2;
    Y2 = NewY2;
    Owner->update();
}

void FormsLine::SetBorder(std::uint32_t Color, int Width) {
    BorderColor = Color;
    BorderWidth = Width;
    Owner->update();
}

FormsPictureBox::FormsPictureBox(QWidget* Parent) : QWidget(Parent), Back(Qt::white) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Cls refills the canvas and drops the strokes, lines and labels drawn so far, so setting a back
// colour after drawing erases the drawing.
void FormsPictureBox::SetBackColor(std::uint32_t Bgr) {
    Back = ColorFromBgr(Bgr);
    Cls();
}

// Width and height may be negative, which flips that axis; only zero is refused.
void FormsPictureBox::SetScale(double Left, double Top, double Width, double Height) {
    TALMEO_CHECK(Width != 0 && Height != 0, "a scale width or height of zero");
    ScaleLeft = Left;
    ScaleTop = Top;
    ScaleWidth = Width;
    ScaleHeight = Height;
}

// For example, a widget of 204×154 pixels gives an inner area at (2, 2) that is 200×150.
QRect FormsPictureBox::InnerRect() const {
    return rect().adjusted(BorderPixels, BorderPixels, -BorderPixels, -BorderPixels);
}

DrawingMap FormsPictureBox::Map() const {
    DrawingMap Result;
    Result.Inner = QRectF(InnerRect());
    Result.ScaleLeft = ScaleLeft;
    Result.ScaleTop = ScaleTop;
    Result.ScaleWidth = ScaleWidth;
    Result.ScaleHeight = ScaleHeight;
    return Result;
}

QPointF FormsPictureBox::ToPixels(double X, double Y) const {
    return Map().ToPixels(X, Y);
}

// Maps linearly over the inner area. With Left 0 and Width 10 on an inner area 200 pixels wide
// starting at x 2, pixel 102 gives 0 + 100 × 10 / 200 = 5.
QPointF FormsPictureBox::ToUser(const QPointF& Pixel) const {
    const QRectF Inner(InnerRect());
    return {ScaleLeft + (Pixel.x() - Inner.left()) * ScaleWidth / Inner.width(),
            ScaleTop + (Pixel.y() - Inner.top()) * ScaleHeight / Inner.height()};
}

// Only the horizontal scale is used, as an absolute value, so a flipped axis still gives a
// positive size. Width 10 over 200 pixels gives 0.05 units per pixel.
double FormsPictureBox::UnitsPerPixel() const {
    return std::abs(ScaleWidth) / InnerRect().width();
}

void FormsPictureBox::EnsureCanvas() {
    // The canvas has the screen's pixels: at a scale factor above 1 the drawing is as fine as the screen.
    const qreal Ratio = devicePixelRatioF();
    // A change of size or pixel ratio rebuilds the image and fills it with Back. Circles and arcs
    // painted before are then gone from the image, though Strokes still lists them. A widget of
    // 200×100 at ratio 1.5 gets an image of 300×150.
    if (Canvas.deviceIndependentSize().toSize() != size() || Canvas.devicePixelRatio() != Ratio) {
        Canvas = QImage((QSizeF(size()) * Ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        Canvas.setDevicePixelRatio(Ratio);
        Canvas.fill(Back);
    }
}

// Lines made by AddLine are kept, since Lines is not cleared.
void FormsPictureBox::Cls() {
    EnsureCanvas();
    Canvas.fill(Back);
    Strokes.clear();
    DrawnLines.clear();
    LabelLeaders.clear();
    ShownLabels.clear();
    update();
}

// The stroke is painted with the scale in force now and kept in Strokes for Scene.
void FormsPictureBox::Draw(const DrawnStroke& Stroke) {
    EnsureCanvas();
    QPainter Painter(&Canvas);
    PaintStroke(Painter, Map(), Stroke);
    Strokes.push_back(Stroke);
    update();
}

// The first value is true here and false in Arc, which alone passes angles. The pen width is
// DrawWidth at the time of the call.
void FormsPictureBox::Circle(double X, double Y, double Radius, std::uint32_t Color) {
    Draw({true, X, Y, Radius, ColorFromBgr(Color), DrawWidth, 0, 0});
}

void FormsPictureBox::Arc(double X, double Y, double Radius, std::uint32_t Color, double StartAngle,
                          double EndAngle) {
    Draw({false, X, Y, Radius, ColorFromBgr(Color), DrawWidth, StartAngle, EndAngle});
}

void FormsPictureBox::Line(double X1, double Y1, double X2, double Y2, std::uint32_t Color) {
    // Kept with the drawing, not burnt into the canvas: what is exported, copied or printed holds it too.
    DrawnLines.push_back({X1, Y1, X2, Y2, ColorFromBgr(Color), DrawWidth});
    update();
}

void FormsPictureBox::SetLabels(std::vector<DrawnSide> NewLeaders, std::vector<DrawnLabel> NewLabels) {
    LabelLeaders = std::move(NewLeaders);
    ShownLabels = std::move(NewLabels);
    update();
}

void FormsPictureBox::Refresh() {
    repaint();
}

// The picture owns each line. The returned pointer stays valid while the picture lives, because
// the vector holds unique_ptrs and is never cleared.
FormsLine* FormsPictureBox::AddLine() {
    Lines.push_back(std::unique_ptr<FormsLine>(new FormsLine(this)));
    return Lines.back().get();
}

// Layers from the bottom up are the canvas, the sides, the label leaders with the labels, and the
// frame, so nothing covers the frame. Scene copies every kept list on each paint.
void FormsPictureBox::paintEvent(QPaintEvent* /*Event*/) {
    EnsureCanvas();
    QPainter Painter(this);
    Painter.drawImage(0, 0, Canvas);
    PaintSides(Painter, Map(), Scene().Sides);
    PaintLabels(Painter, Map(), LabelLeaders, ShownLabels);
    // Sunken frame: dark above and left, light below and right.
    const QRect Outer = rect();
    Painter.setPen(palette().color(QPalette::Dark));
    Painter.drawLine(Outer.topLeft(), Outer.topRight());
    Painter.drawLine(Outer.topLeft(), Outer.bottomLeft());
    Painter.setPen(palette().color(QPalette::Shadow));
    Painter.drawLine(Outer.topLeft() + QPoint(1, 1), Outer.topRight() + QPoint(-1, 1));
    Painter.drawLine(Outer.topLeft() + QPoint(1, 1), Outer.bottomLeft() + QPoint(1, -1));
    Painter.setPen(palette().color(QPalette::Light));
    Painter.drawLine(Outer.bottomLeft(), Outer.bottomRight());
    Painter.drawLine(Outer.topRight(), Outer.bottomRight());
    Painter.setPen(palette().color(QPalette::Midlight));
    Painter.drawLine(Outer.bottomLeft() + QPoint(1, -1), Outer.bottomRight() + QPoint(-1, -1));
    Painter.drawLine(Outer.topRight() + QPoint(-1, 1), Outer.bottomRight() + QPoint(-1, -1));
}

DrawingScene FormsPictureBox::Scene() const {
    DrawingScene Result;
    Result.Back = Back;
    Result.ScaleLeft = ScaleLeft;
    Result.ScaleTop = ScaleTop;
    Result.ScaleWidth = ScaleWidth;
    Result.ScaleHeight = ScaleHeight;
    Result.Strokes = Strokes;
    Result.Sides = DrawnLines; // under the triangle's sides, as they are drawn over the canvas
    Result.Leaders = LabelLeaders;
    Result.Labels = ShownLabels;
    // AddLine's lines come after those from Line, so they are painted over them.
    for (const auto& Line : Lines)
        Result.Sides.push_back(
            {Line->X1, Line->Y1, Line->X2, Line->Y2, ColorFromBgr(Line->BorderColor), Line->BorderWidth});
    return Result;
}

// Rebuilding here clears the canvas on every resize, before the next paint.
void FormsPictureBox::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    EnsureCanvas();
}

} // namespace talmeo
