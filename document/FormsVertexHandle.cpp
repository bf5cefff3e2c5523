/*
 * A small focusable widget laid over the picture box at a vertex given in user units. Mouse events
 * pass through it to the picture, and it draws a dotted ring only while it has the focus. It hands
 * its key presses, key releases and focus loss to callbacks.
 */
#include <talmeo/document/FormsVertexHandle.h>

#include <talmeo/document/FormsPictureBox.h>

#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace talmeo {

namespace {
constexpr int HandleSide = 17; // pixels: the ring around the point and room for its pen
} // namespace

FormsVertexHandle::FormsVertexHandle(FormsPictureBox* Picture) : QWidget(Picture), Picture_(Picture) {
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    resize(HandleSide, HandleSide);
}

// Centres the 17-pixel square on the point. A point mapped to pixel (100, 60) puts the widget's
// corner at (92, 52), since 17 / 2 is 8.
void FormsVertexHandle::MoveTo(double X, double Y) {
    X_ = X;
    Y_ = Y;
    const QPointF Centre = Picture_->ToPixels(X, Y);
    move(static_cast<int>(std::lround(Centre.x())) - HandleSide / 2,
         static_cast<int>(std::lround(Centre.y())) - HandleSide / 2);
}

void FormsVertexHandle::paintEvent(QPaintEvent* /*Event*/) {
    if (!hasFocus())
        return; // the picture shows through: the drawing looks as it does without the handles
    QPainter Painter(this);
    Painter.setRenderHint(QPainter::Antialiasing);
    QPen Ring(palette().color(QPalette::Highlight), 2, Qt::DotLine);
    Painter.setPen(Ring);
    Painter.setBrush(Qt::NoBrush);
    Painter.drawEllipse(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
}

// The event is ignored first, so the callback must accept the keys it handles. Any key it leaves
// ignored goes on to QWidget's handler.
void FormsVertexHandle::keyPressEvent(QKeyEvent* Event) {
    Event->ignore();
    if (OnKeyPress)
        OnKeyPress(Event);
    if (!Event->isAccepted())
        QWidget::keyPressEvent(Event);
}

void FormsVertexHandle::keyReleaseEvent(QKeyEvent* Event) {
    Event->ignore();
    if (OnKeyRelease)
        OnKeyRelease(Event);
    if (!Event->isAccepted())
        QWidget::keyReleaseEvent(Event);
}

void FormsVertexHandle::focusInEvent(QFocusEvent* Event) {
    QWidget::focusInEvent(Event);
    update();
}

// The repaint erases the ring; OnLostFocus runs after the focus has already moved.
void FormsVertexHandle::focusOutEvent(QFocusEvent* Event) {
    QWidget::focusOutEvent(Event);
    update();
    if (OnLostFocus)
        OnLostFocus();
}

} // namespace talmeo
