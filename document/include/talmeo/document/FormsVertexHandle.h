#pragma once
// FormsVertexHandle: a point of a picture box that takes the focus, so that the keyboard can move it.
//
//   MoveTo(user point) ──► the handle is centred on the point's pixel
//   focus in ──► a dotted ring around the point (nothing at all is drawn while it has no focus)
//   key pressed / released ──► OnKeyPress / OnKeyRelease (the handler accepts what it uses)
//   focus out ──► OnLostFocus
//
// The mouse passes through it to the picture box, which does the dragging itself.

#include <QWidget>

#include <functional>

class QKeyEvent;

namespace talmeo {

class FormsPictureBox;

class FormsVertexHandle : public QWidget {
    Q_OBJECT
public:
    explicit FormsVertexHandle(FormsPictureBox* Picture);

    // Centres the handle on the point (X, Y) of its picture box's user coordinate system.
    void MoveTo(double X, double Y);
    // The point it is centred on, in user units.
    // @{
    double PointX() const { return X_; }
    double PointY() const { return Y_; }
    // @}

    std::function<void(QKeyEvent* Event)> OnKeyPress;
    std::function<void(QKeyEvent* Event)> OnKeyRelease;
    std::function<void()> OnLostFocus;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    FormsPictureBox* Picture_;
    double X_ = 0;
    double Y_ = 0;
};

} // namespace talmeo
