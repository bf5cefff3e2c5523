/*
 * Supplies the program's version text and draws its picture, a dark-ringed pale disc holding an
 * upright yellow triangle. The picture is painted at any size by scaling one 64-unit drawing, and
 * six such sizes are gathered into the application icon.
 */
#include <talmeo/shell/ApplicationInfo.h>
#include <talmeo/trig/Version.h>

#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <cmath>

namespace talmeo {

// Keeps exactly three dot-separated whole numbers, and a missing or unreadable part becomes 0:
// "2.5" gives "2.5.0" and "1.x.3.4" gives "1.0.3".
QString ApplicationVersionText() {
    const QStringList Parts = QString::fromLatin1(TALMEO_VERSION_TEXT).split(QLatin1Char('.'));
    QStringList Numbers;
    for (int Index = 0; Index < 3; ++Index) {
        bool Read = false;
        const qulonglong Number = Index < Parts.size() ? Parts[Index].toULongLong(&Read) : 0;
        Numbers << QString::number(Read ? Number : 0);
    }
    return Numbers.join(QLatin1Char('.'));
}

QPixmap ApplicationPicture(int Size) {
    QPixmap Picture(Size, Size);
    Picture.fill(Qt::transparent);
    QPainter Painter(&Picture);
    Painter.setRenderHint(QPainter::Antialiasing);
    // Same drawing as shell/talmeo.svg, on a 64-unit square.
    Painter.scale(Size / 64.0, Size / 64.0);
    const QPointF Centre(32, 32);
    constexpr double Radius = 28;
    Painter.setPen(QPen(QColor(0x1f, 0x3a, 0x68), 3));
    Painter.setBrush(QColor(0xf4, 0xf7, 0xfb));
    Painter.drawEllipse(Centre, Radius, Radius);
    // The vertices on the circle, at 90, 210 and 330 degrees (screen y grows downwards).
    QPainterPath Triangle;
    constexpr double Vertices[] = {90.0, 210.0, 330.0};
    for (int Index = 0; Index < 3; ++Index) {
        const double Angle = Vertices[Index] * 3.14159265358979 / 180.0;
        // At 90 degrees the vertex is (32, 32 - 28) = (32, 4), the top of the circle; 210 and 330
        // degrees give (7.75, 46) and (56.25, 46).
        const QPointF Vertex(Centre.x() + Radius * std::cos(Angle), Centre.y() - Radius * std::sin(Angle));
        if (Index == 0)
            Triangle.moveTo(Vertex);
        else
            Triangle.lineTo(Vertex);
    }
    Triangle.closeSubpath();
    Painter.setPen(QPen(QColor(0xb0, 0x30, 0x20), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    Painter.setBrush(QColor(0xff, 0xff, 0x80));
    Painter.drawPath(Triangle);
    return Picture;
}

QIcon ApplicationIcon() {
    QIcon Icon;
    // Each size is painted on its own rather than scaled down from one large pixmap.
    for (const int Size : {16, 24, 32, 48, 64, 128})
        Icon.addPixmap(ApplicationPicture(Size));
    return Icon;
}

} // namespace talmeo
