#include <talmeo/drawing/DrawingScene.h>

#include <talmeo/trig/Check.h>

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cmath>

namespace talmeo {

namespace {

double RadToDeg(double Radians) {
    return Radians * 180.0 / TalmeoPi;
}

QPen StrokePen(const QColor& Color, int Width, double PenScale) {
    return QPen(Color, Width * PenScale, Qt::SolidLine, Qt::RoundCap);
}

} // namespace

QPointF DrawingMap::ToPixels(double X, double Y) const {
    return {Inner.left() + (X - ScaleLeft) * Inner.width() / ScaleWidth,
            Inner.top() + (Y - ScaleTop) * Inner.height() / ScaleHeight};
}

double DrawingMap::RadiusPixels(double Radius) const {
    return Radius * (Inner.width() / std::abs(ScaleWidth));
}

void PaintStroke(QPainter& Painter, const DrawingMap& Map, const DrawnStroke& Stroke) {
    const double R = Map.RadiusPixels(Stroke.Radius);
    const QPointF Centre = Map.ToPixels(Stroke.X, Stroke.Y);
    Painter.save();
    Painter.setPen(StrokePen(Stroke.Color, Stroke.Width, Map.PenScale));
    Painter.setBrush(Qt::NoBrush);
    if (Stroke.Full) {
        // At one device pixel per pixel full circles stay crisp (no antialiasing): a thin one keeps its
        // exact colour instead of turning pale. On a finer device (a scale factor above 1) they are
        // antialiased.
        const QPaintDevice* Device = Painter.device();
        Painter.setRenderHint(QPainter::Antialiasing, Device != nullptr && Device->devicePixelRatioF() > 1);
        Painter.drawEllipse(Centre, R, R);
    } else {
        double Span = Stroke.EndAngle - Stroke.StartAngle;
        if (Span < 0)
            Span += FullTurn;
        const QRectF Box(Centre.x() - R, Centre.y() - R, 2 * R, 2 * R);
        // On screen y grows downwards, and QPainterPath counts positive angles counter-clockwise as
        // seen: the same sense as the user coordinate system with y upwards.
        QPainterPath Path;
        Path.arcMoveTo(Box, RadToDeg(Stroke.StartAngle));
        Path.arcTo(Box, RadToDeg(Stroke.StartAngle), RadToDeg(Span));
        Painter.setRenderHint(QPainter::Antialiasing, true);
        Painter.drawPath(Path);
    }
    Painter.restore();
}

void PaintSides(QPainter& Painter, const DrawingMap& Map, const std::vector<DrawnSide>& Sides) {
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, true);
    Painter.setClipRect(Map.Inner);
    for (const DrawnSide& Side : Sides) {
        Painter.setPen(StrokePen(Side.Color, Side.Width, Map.PenScale));
        Painter.drawLine(Map.ToPixels(Side.X1, Side.Y1), Map.ToPixels(Side.X2, Side.Y2));
    }
    Painter.restore();
}

void PaintScene(QPainter& Painter, const QRectF& Target, const DrawingScene& Scene) {
    DrawingMap Map;
    Map.Inner = Target;
    Map.ScaleLeft = Scene.ScaleLeft;
    Map.ScaleTop = Scene.ScaleTop;
    Map.ScaleWidth = Scene.ScaleWidth;
    Map.ScaleHeight = Scene.ScaleHeight;
    Map.PenScale = Target.width() / WindowDrawingSide;
    Painter.fillRect(Target, Scene.Back);
    for (const DrawnStroke& Stroke : Scene.Strokes)
        PaintStroke(Painter, Map, Stroke);
    PaintSides(Painter, Map, Scene.Sides);
}

QImage SceneImage(const DrawingScene& Scene, int Side) {
    TALMEO_CHECK(Side > 0, "an image of no pixels");
    QImage Image(Side, Side, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Scene.Back);
    QPainter Painter(&Image);
    PaintScene(Painter, QRectF(0, 0, Side, Side), Scene);
    Painter.end();
    return Image;
}

QColor ColorOfBgr(std::uint32_t Bgr) {
    return {static_cast<int>(Bgr & 0xFFu), static_cast<int>((Bgr >> 8) & 0xFFu),
            static_cast<int>((Bgr >> 16) & 0xFFu)};
}

DrawingScene SolvedScene(const TriangCalcCls& Calc, const TrigCls& Trig, Outcome Result, ResultSet Shown,
                         QColor Back) {
    DrawingScene Scene;
    Scene.Back = Back;
    const OutcomeCircle Circle = OutcomeCircleOf(Result, Shown);
    Scene.Strokes.push_back({true, 0, 0, OutcomeCircleRadius, ColorOfBgr(Circle.Color), Circle.Width, 0, 0});
    auto AddSides = [&Scene](const std::array<FigureSegment, 3>& Sides) {
        for (std::size_t Side = 0; Side < 3; ++Side)
            Scene.Sides.push_back({Sides[Side].From.X, Sides[Side].From.Y, Sides[Side].To.X, Sides[Side].To.Y,
                                   ColorOfBgr(SideColors[Side + 1]), SideWidth});
    };
    if (!ShowsFirstSet(Result) && !ShowsSecondSet(Result)) {
        AddSides(FailureSides);
        return Scene;
    }
    const TriangleFigure Figure = MakeTriangleFigure(Calc, Trig, Shown);
    for (const FigureArc& Arc : Figure.Arcs)
        Scene.Strokes.push_back({false, Arc.Centre.X, Arc.Centre.Y, Arc.Radius, ColorOfBgr(Arc.Color),
                                 ArcWidth, Arc.StartAngle, Arc.EndAngle});
    AddSides(Figure.Sides);
    return Scene;
}

DrawingScene SolvedScene(const TriangleProblem& Problem, QColor Back) {
    const TrigCls Trig;
    return SolvedScene(Problem.Solver(), Trig, Problem.LastOutcome(), Problem.ShownSet(), Back);
}

DrawingFormat DrawingFormatOf(const QString& FileName) {
    const QString Suffix = QFileInfo(FileName).suffix().toLower();
    if (Suffix == QLatin1String("png"))
        return DrawingFormat::Png;
    if (Suffix == QLatin1String("svg"))
        return DrawingFormat::Svg;
    return DrawingFormat::Unknown;
}

SaveOutcome SaveScene(const DrawingScene& Scene, const QString& FileName, DrawingFormat Format, int Side,
                      const QString& Title) {
    TALMEO_CHECK(Format != DrawingFormat::Unknown, "saving in no format");
    SaveOutcome Result;
    QSaveFile File(FileName);
    if (!File.open(QIODevice::WriteOnly)) {
        Result.OpenFailed = true;
        Result.Error = File.errorString();
        return Result;
    }
    bool Written = false;
    if (Format == DrawingFormat::Png) {
        Written = SceneImage(Scene, Side).save(&File, "PNG");
    } else {
        QSvgGenerator Svg;
        Svg.setOutputDevice(&File);
        Svg.setSize(QSize(Side, Side));
        Svg.setViewBox(QRect(0, 0, Side, Side));
        Svg.setTitle(Title);
        Svg.setResolution(96);
        QPainter Painter;
        Written = Painter.begin(&Svg);
        if (Written) {
            PaintScene(Painter, QRectF(0, 0, Side, Side), Scene);
            Written = Painter.end();
        }
    }
    // A write that failed on the way (a full disk) shows in the file's error, too.
    if (!Written || File.error() != QFileDevice::NoError) {
        Result.Error =
            File.error() != QFileDevice::NoError ? File.errorString() : QStringLiteral("write error");
        File.cancelWriting();
        return Result;
    }
    if (!File.commit()) {
        Result.Error = File.errorString();
        return Result;
    }
    Result.Saved = true;
    return Result;
}

} // namespace talmeo
