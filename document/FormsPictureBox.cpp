#include "document/FormsPictureBox.h"

#include "document/FormsColor.h"
#include "trig/Check.h"
#include "trig/TrigCls.h"

#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

#include <cmath>

namespace talmeo {

namespace {
constexpr int BorderPixels = 2; // a sunken frame of two pixels around the inner area

double RadToDeg(double Radians) {
    return Radians * 180.0 / TalmeoPi;
}
} // namespace

void FormsLine::Move(double NewX1, double NewY1, double NewX2, double NewY2) {
    X1 = NewX1;
    Y1 = NewY1;
    X2 = NewX2;
    Y2 = NewY2;
    Owner->update();
}

FormsPictureBox::FormsPictureBox(QWidget* Parent) : QWidget(Parent), Back(Qt::white) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FormsPictureBox::SetBackColor(std::uint32_t Bgr) {
    Back = ColorFromBgr(Bgr);
    Cls();
}

void FormsPictureBox::SetScale(double Left, double Top, double Width, double Height) {
    TALMEO_CHECK(Width != 0 && Height != 0, "a scale width or height of zero");
    ScaleLeft = Left;
    ScaleTop = Top;
    ScaleWidth = Width;
    ScaleHeight = Height;
}

QRect FormsPictureBox::InnerRect() const {
    return rect().adjusted(BorderPixels, BorderPixels, -BorderPixels, -BorderPixels);
}

double FormsPictureBox::PixelsPerUnitX() const {
    return InnerRect().width() / std::abs(ScaleWidth);
}

QPointF FormsPictureBox::ToPixels(double X, double Y) const {
    const QRect Inner = InnerRect();
    return {Inner.left() + (X - ScaleLeft) * Inner.width() / ScaleWidth,
            Inner.top() + (Y - ScaleTop) * Inner.height() / ScaleHeight};
}

void FormsPictureBox::EnsureCanvas() {
    // The canvas has the screen's pixels: at a scale factor above 1 the drawing is as fine as the screen.
    const qreal Ratio = devicePixelRatioF();
    if (Canvas.deviceIndependentSize().toSize() != size() || Canvas.devicePixelRatio() != Ratio) {
        Canvas = QImage((QSizeF(size()) * Ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        Canvas.setDevicePixelRatio(Ratio);
        Canvas.fill(Back);
    }
}

void FormsPictureBox::Cls() {
    EnsureCanvas();
    Canvas.fill(Back);
    update();
}

void FormsPictureBox::Circle(double X, double Y, double Radius, std::uint32_t Color) {
    EnsureCanvas();
    // At scale 1 full circles stay crisp (no antialiasing): a thin one keeps its exact colour instead of
    // turning pale. Above it, where the canvas has more pixels than the window, they are antialiased.
    QPainter Painter(&Canvas);
    Painter.setRenderHint(QPainter::Antialiasing, Canvas.devicePixelRatio() > 1);
    Painter.setPen(QPen(ColorFromBgr(Color), DrawWidth, Qt::SolidLine, Qt::RoundCap));
    const double R = Radius * PixelsPerUnitX();
    Painter.drawEllipse(ToPixels(X, Y), R, R);
    update();
}

void FormsPictureBox::Arc(double X, double Y, double Radius, std::uint32_t Color, double StartAngle,
                          double EndAngle) {
    EnsureCanvas();
    double Span = EndAngle - StartAngle;
    if (Span < 0)
        Span += FullTurn;
    const double R = Radius * PixelsPerUnitX();
    const QPointF Centre = ToPixels(X, Y);
    const QRectF Box(Centre.x() - R, Centre.y() - R, 2 * R, 2 * R);
    // On screen y grows downwards, and QPainterPath counts positive angles counter-clockwise as seen:
    // the same sense as the user coordinate system with y upwards.
    QPainterPath Path;
    Path.arcMoveTo(Box, RadToDeg(StartAngle));
    Path.arcTo(Box, RadToDeg(StartAngle), RadToDeg(Span));
    QPainter Painter(&Canvas);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(QPen(ColorFromBgr(Color), DrawWidth, Qt::SolidLine, Qt::RoundCap));
    Painter.drawPath(Path);
    update();
}

void FormsPictureBox::Line(double X1, double Y1, double X2, double Y2, std::uint32_t Color) {
    EnsureCanvas();
    QPainter Painter(&Canvas);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(QPen(ColorFromBgr(Color), DrawWidth, Qt::SolidLine, Qt::RoundCap));
    Painter.drawLine(ToPixels(X1, Y1), ToPixels(X2, Y2));
    update();
}

void FormsPictureBox::Refresh() {
    repaint();
}

FormsLine* FormsPictureBox::AddLine() {
    Lines.push_back(std::unique_ptr<FormsLine>(new FormsLine(this)));
    return Lines.back().get();
}

void FormsPictureBox::paintEvent(QPaintEvent* /*Event*/) {
    EnsureCanvas();
    QPainter Painter(this);
    Painter.drawImage(0, 0, Canvas);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setClipRect(InnerRect());
    for (const auto& Line : Lines) {
        Painter.setPen(QPen(ColorFromBgr(Line->BorderColor), Line->BorderWidth, Qt::SolidLine, Qt::RoundCap));
        Painter.drawLine(ToPixels(Line->X1, Line->Y1), ToPixels(Line->X2, Line->Y2));
    }
    Painter.setClipping(false);
    Painter.setRenderHint(QPainter::Antialiasing, false);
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

void FormsPictureBox::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    EnsureCanvas();
}

} // namespace talmeo
