#include <talmeo/drawing/DrawingScene.h>

#include <talmeo/trig/Check.h>

#include <QFileInfo>
#include <QFontMetricsF>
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

QFont LabelFont(bool Bold, double Pixels) {
    QFont Font(QStringLiteral("DejaVu Sans"));
    Font.setStyleHint(QFont::SansSerif);
    Font.setHintingPreference(QFont::PreferNoHinting);
    Font.setBold(Bold);
    Font.setPixelSize(std::max(1, static_cast<int>(std::lround(Pixels))));
    return Font;
}

LabelTextSize FontLabelMetrics::Measure(std::string_view Text, bool Bold) const {
    // Measured ten times larger, where rounding to whole pixels no longer matters.
    constexpr double Enlarged = 10;
    const QFontMetricsF Metrics(LabelFont(Bold, LabelFontPixels * Enlarged));
    const QString Line = QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
    return {Metrics.horizontalAdvance(Line) / Enlarged, Metrics.height() / Enlarged};
}

void PaintLabels(QPainter& Painter, const DrawingMap& Map, const std::vector<DrawnSide>& Leaders,
                 const std::vector<DrawnLabel>& Labels) {
    if (Leaders.empty() && Labels.empty())
        return;
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, true);
    Painter.setRenderHint(QPainter::TextAntialiasing, true);
    Painter.setClipRect(Map.Inner);
    // Leaders as paths: in an SVG file the side lines stay the only polylines.
    for (const DrawnSide& Leader : Leaders) {
        Painter.setPen(StrokePen(Leader.Color, Leader.Width, Map.PenScale));
        QPainterPath Path(Map.ToPixels(Leader.X1, Leader.Y1));
        Path.lineTo(Map.ToPixels(Leader.X2, Leader.Y2));
        Painter.drawPath(Path);
    }
    for (const DrawnLabel& Label : Labels) {
        const QPointF TopLeft = Map.ToPixels(Label.Left, Label.Bottom + Label.Height);
        const QPointF BottomRight = Map.ToPixels(Label.Left + Label.Width, Label.Bottom);
        const QRectF Box(TopLeft, BottomRight);
        // The text as high as on the window's drawing, scaled as the picture; a whole pixel size no
        // larger than that (the box was measured for the exact size).
        const double Pixels = LabelFontPixels * Map.Inner.width() / LabelReferenceSide;
        QFont Font = LabelFont(Label.Bold, Pixels);
        if (Pixels >= 1)
            Font.setPixelSize(static_cast<int>(std::floor(Pixels)));
        Painter.setFont(Font);
        Painter.setPen(Label.Color);
        Painter.drawText(Box, Qt::AlignCenter | Qt::TextDontClip, Label.Text);
    }
    Painter.restore();
}

void AddPlacedLabels(DrawingScene& Scene, const std::vector<LabelRequest>& Requests,
                     const std::vector<FigureLine>& Lines, const std::array<PuntoCls, 3>& Triangle) {
    FigureScene Placed;
    AddPlacedLabels(Placed, Requests, Lines, Triangle, FontLabelMetrics());
    const DrawingScene Converted = SceneOfFigure(Placed, Scene.Back);
    Scene.Leaders.insert(Scene.Leaders.end(), Converted.Leaders.begin(), Converted.Leaders.end());
    Scene.Labels.insert(Scene.Labels.end(), Converted.Labels.begin(), Converted.Labels.end());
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
    PaintLabels(Painter, Map, Scene.Leaders, Scene.Labels);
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

std::uint32_t BgrOfColor(const QColor& Color) {
    const QColor Rgb = Color.toRgb();
    return static_cast<std::uint32_t>(Rgb.red()) | static_cast<std::uint32_t>(Rgb.green()) << 8 |
           static_cast<std::uint32_t>(Rgb.blue()) << 16;
}

DrawingScene SceneOfFigure(const FigureScene& Scene, QColor Back) {
    DrawingScene Result;
    Result.Back = Back;
    Result.ScaleLeft = Scene.ScaleLeft;
    Result.ScaleTop = Scene.ScaleTop;
    Result.ScaleWidth = Scene.ScaleWidth;
    Result.ScaleHeight = Scene.ScaleHeight;
    for (const SceneStroke& S : Scene.Strokes)
        Result.Strokes.push_back(
            {S.Full, S.X, S.Y, S.Radius, ColorOfBgr(S.Color), S.Width, S.StartAngle, S.EndAngle});
    auto Lines = [](const std::vector<SceneLine>& From, std::vector<DrawnSide>& To) {
        for (const SceneLine& L : From)
            To.push_back({L.X1, L.Y1, L.X2, L.Y2, ColorOfBgr(L.Color), L.Width});
    };
    Lines(Scene.Sides, Result.Sides);
    Lines(Scene.Leaders, Result.Leaders);
    for (const SceneLabel& L : Scene.Labels)
        Result.Labels.push_back({QString::fromStdString(L.Text), L.Left, L.Bottom, L.Width, L.Height, L.Bold,
                                 ColorOfBgr(L.Color)});
    return Result;
}

DrawingScene SolvedScene(const TriangCalcCls& Calc, const TrigCls& Trig, Outcome Result, ResultSet Shown,
                         QColor Back) {
    return SceneOfFigure(BuildSolvedScene(Calc, Trig, Result, Shown, BgrOfColor(Back)), Back);
}

DrawingScene SolvedScene(const TriangleProblem& Problem, QColor Back) {
    return SolvedScene(Problem, Back, SceneExtras{});
}

DrawingScene SolvedScene(const TriangleProblem& Problem, QColor Back, const SceneExtras& Extras) {
    return SceneOfFigure(BuildFigureScene(Problem, BgrOfColor(Back), Extras, FontLabelMetrics()), Back);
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
