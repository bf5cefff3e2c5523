#pragma once
// FormsPictureBox: a drawing area with a user coordinate system, persistent drawing and line controls.
//
//   Circle / Arc (user coordinates, DrawWidth pixels) ──► kept image ──► paintEvent copies it
//   FormsLine end points / colour / width ──► painted on top of the image in paintEvent
//
// The user coordinate system maps ScaleLeft..ScaleLeft+ScaleWidth onto the inner width and
// ScaleTop..ScaleTop+ScaleHeight onto the inner height; a negative ScaleHeight makes y grow upwards.
// Radii are converted with the horizontal scale, so circles stay round. Cls clears the image but never
// the line controls. Refresh repaints at once, without waiting for the event loop.
// The area also keeps what it shows as a DrawingScene (the circles and arcs since the last Cls, and the
// line controls), painted by the same code at any size: Scene() for images, files and printing.

#include <talmeo/drawing/DrawingScene.h>

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

namespace talmeo {

class FormsPictureBox;

// A line control: a straight line between two points of its picture box's coordinate system.
class FormsLine {
public:
    // Moves both end points and has the picture box repaint the line.
    void Move(double NewX1, double NewY1, double NewX2, double NewY2);
    // Sets the line's colour (0xBBGGRR) and width (pixels).
    void SetBorder(std::uint32_t Color, int Width);
    // The end points, in the picture box's coordinate system.
    // @{
    double GetX1() const { return X1; }
    double GetY1() const { return Y1; }
    double GetX2() const { return X2; }
    double GetY2() const { return Y2; }
    // @}

private:
    friend class FormsPictureBox;
    explicit FormsLine(FormsPictureBox* NewOwner) : Owner(NewOwner) {}
    FormsPictureBox* Owner;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    std::uint32_t BorderColor = 0; // 0xBBGGRR
    int BorderWidth = 1;           // pixels
};

class FormsPictureBox : public QWidget {
    Q_OBJECT
public:
    explicit FormsPictureBox(QWidget* Parent);

    // The width in pixels of what Circle, Arc and Line draw from now on.
    void SetDrawWidth(int Pixels) { DrawWidth = Pixels; }
    int GetDrawWidth() const { return DrawWidth; }

    void SetBackColor(std::uint32_t Bgr);
    // Sets the user coordinate system (see above); ScaleWidth and ScaleHeight must not be 0.
    void SetScale(double Left, double Top, double Width, double Height);

    // Erases everything drawn (not the line controls).
    void Cls();
    // A circle around (X, Y) of Radius, in Color (0xBBGGRR), DrawWidth pixels wide.
    void Circle(double X, double Y, double Radius, std::uint32_t Color);
    // An arc of that circle, counter-clockwise from StartAngle to EndAngle (radians).
    void Arc(double X, double Y, double Radius, std::uint32_t Color, double StartAngle, double EndAngle);
    // A straight line from (X1, Y1) to (X2, Y2), in Color, DrawWidth pixels wide.
    void Line(double X1, double Y1, double X2, double Y2, std::uint32_t Color);
    // Repaints the area at once.
    void Refresh();

    // Labels (and their leaders) shown over everything until the next Cls; kept with the scene.
    void SetLabels(std::vector<DrawnSide> NewLeaders, std::vector<DrawnLabel> NewLabels);

    // A new line control of this area (owned by it).
    FormsLine* AddLine();

    // Pixel position of a user point inside the widget (for tests and drawing).
    QPointF ToPixels(double X, double Y) const;
    // The user point at a pixel position inside the widget (the inverse of ToPixels).
    QPointF ToUser(const QPointF& Pixel) const;
    // How many user units one pixel spans across (the horizontal scale, which radii use too).
    double UnitsPerPixel() const;
    // The drawn image, without the line controls.
    const QImage& Image() const { return Canvas; }
    // What the area shows, inside its frame, as a scene to paint elsewhere.
    DrawingScene Scene() const;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    double ScaleLeft = 0, ScaleTop = 0, ScaleWidth = 1, ScaleHeight = 1;
    int DrawWidth = 1; // pixels

    QRect InnerRect() const;
    DrawingMap Map() const;
    void EnsureCanvas();
    void Draw(const DrawnStroke& Stroke);
    QColor Back;
    QImage Canvas;
    std::vector<DrawnStroke> Strokes;  // drawn since the last Cls
    std::vector<DrawnSide> DrawnLines; // Line()'s segments since the last Cls
    std::vector<DrawnSide> LabelLeaders;
    std::vector<DrawnLabel> ShownLabels;
    std::vector<std::unique_ptr<FormsLine>> Lines;
};

} // namespace talmeo
