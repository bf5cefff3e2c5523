/*
 * Turns a solved triangle into a scene of strokes, side lines, leaders and labels in scene units,
 * and paints that scene through any QPainter, into an image or an SVG file. PaintScene builds a
 * DrawingMap that maps scene coordinates into the target rectangle and scales pen widths by the
 * target's width over WindowDrawingSide. SolvedScene builds the scene from a problem's outcome and
 * adds placed labels and overlays when asked. SaveScene writes the scene as PNG or SVG through a
 * save file that replaces the target only on success.
 */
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

// Linear map: with Inner.left 0, width 500, ScaleLeft -100 and ScaleWidth 200, X = 0 lands at 0 +
// 100 * 500 / 200 = 250. A negative ScaleHeight maps larger Y higher on screen.
QPointF DrawingMap::ToPixels(double X, double Y) const {
    return {Inner.left() + (X - ScaleLeft) * Inner.width() / ScaleWidth,
            Inner.top() + (Y - ScaleTop) * Inner.height() / ScaleHeight};
}

double DrawingMap::RadiusPixels(double Radius) const {
    // Only the horizontal scale is used, in absolute value, so a radius stays positive when
    // ScaleWidth is negative; circles come out round only where both axes share one scale.
    return Radius * (Inner.width() / std::abs(ScaleWidth));
}

void PaintStroke(QPainter& Painter, const DrawingMap& Map, const DrawnStroke& Stroke) {
    const double R = Map.RadiusPixels(Stroke.Radius);
    const QPointF Centre = Map.ToPixels(Stroke.X, Stroke.Y);
    // Saved and restored so that the pen, brush and antialiasing set here do not carry over into
    // later strokes and sides.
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
        // Angles are radians. An arc crossing angle zero ends below its start, so a full turn is
        // added: start 6 and end 0.5 give a span of 0.5 - 6 + FullTurn.
        double Span = Stroke.EndAngle - Stroke.StartAngle;
        if (Span < 0)
            Span += FullTurn;
        const QRectF Box(Centre.x() - R, Centre.y() - R, 2 * R, 2 * R);
        // On screen y grows downwards, and QPainterPath counts positive angles counter-clockwise as
        // seen: the same sense as the user coordinate system with y upwards.
        QPainterPath Path;
        // arcMoveTo places the path's current point at the arc's start; without it, arcTo would
        // first draw a straight line from the path's origin.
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
    // Clipped to the drawing area, so side lines reaching past the map's range stay inside the
    // target.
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
    // Rounded to a whole pixel size, never below 1: 0.3 gives 1, and 13.5 gives 14.
    Font.setPixelSize(std::max(1, static_cast<int>(std::lround(Pixels))));
    return Font;
}

LabelTextSize FontLabelMetrics::Measure(std::string_view Text, bool Bold) const {
    // Measured ten times larger, where rounding to whole pixels no longer matters.
    constexpr double Enlarged = 10;
    // A label size of 13 is measured at 130 pixels, and an advance of 412 there becomes 41.2.
    const QFontMetricsF Metrics(LabelFont(Bold, LabelFontPixels * Enlarged));
    const QString Line = QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
    return {Metrics.horizontalAdvance(Line) / Enlarged, Metrics.height() / Enlarged};
}

void PaintLabels(QPainter& Painter, const DrawingMap& Map, const std::vector<DrawnSide>& Leaders,
                 const std::vector<DrawnLabel>& Labels) {
    // Nothing to draw: returns before the painter's state is touched.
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
        // Boxes are stored by their bottom-left corner in scene units with y upwards, so the
        // corner at Bottom + Height is mapped as the pixel top-left.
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
        // TextDontClip lets text slightly larger than its box still show; the clip rectangle set
        // above still bounds it.
        Painter.drawText(Box, Qt::AlignCenter | Qt::TextDontClip, Label.Text);
    }
    Painter.restore();
}

void AddPlacedLabels(DrawingScene& Scene, const std::vector<LabelRequest>& Requests,
                     const std::vector<FigureLine>& Lines, const std::array<PuntoCls, 3>& Triangle) {
    // Measures with LabelFont, the same font PaintLabels draws with, so the placed boxes fit the
    // drawn text.
    const FontLabelMetrics Metrics;
    for (const PlacedLabel& Label : PlaceLabels(Requests, Lines, Triangle, Metrics)) {
        if (Label.HasLeader)
            Scene.Leaders.push_back({Label.LeaderFrom.X, Label.LeaderFrom.Y, Label.LeaderTo.X,
                                     Label.LeaderTo.Y, ColorOfBgr(LeaderColor),
                                     static_cast<int>(LeaderWidth)});
        Scene.Labels.push_back({QString::fromStdString(Label.Text), Label.Left, Label.Bottom, Label.Width,
                                Label.Height, Label.Bold, ColorOfBgr(Label.Color)});
    }
}

void PaintScene(QPainter& Painter, const QRectF& Target, const DrawingScene& Scene) {
    DrawingMap Map;
    Map.Inner = Target;
    Map.ScaleLeft = Scene.ScaleLeft;
    Map.ScaleTop = Scene.ScaleTop;
    Map.ScaleWidth = Scene.ScaleWidth;
    Map.ScaleHeight = Scene.ScaleHeight;
    // Pen widths are given for the window's drawing: a target twice WindowDrawingSide wide draws
    // every line twice as thick.
    Map.PenScale = Target.width() / WindowDrawingSide;
    // Paint order decides what lies on top: the background first, then the circles and arcs, then
    // the sides, and the leaders and labels last.
    Painter.fillRect(Target, Scene.Back);
    for (const DrawnStroke& Stroke : Scene.Strokes)
        PaintStroke(Painter, Map, Stroke);
    PaintSides(Painter, Map, Scene.Sides);
    PaintLabels(Painter, Map, Scene.Leaders, Scene.Labels);
}

QImage SceneImage(const DrawingScene& Scene, int Side) {
    TALMEO_CHECK(Side > 0, "an image of no pixels");
    QImage Image(Side, Side, QImage::Format_ARGB32_Premultiplied);
    // Filled before painting because a new QImage's pixels are not initialised; PaintScene fills
    // the same colour again.
    Image.fill(Scene.Back);
    QPainter Painter(&Image);
    PaintScene(Painter, QRectF(0, 0, Side, Side), Scene);
    // Ending the painter before returning finishes all painting into the image.
    Painter.end();
    return Image;
}

// The lowest byte is red, the next green and the third blue: 0x0000FF is pure red and 0xFF0000
// pure blue, and any higher byte is ignored.
QColor ColorOfBgr(std::uint32_t Bgr) {
    return {static_cast<int>(Bgr & 0xFFu), static_cast<int>((Bgr >> 8) & 0xFFu),
            static_cast<int>((Bgr >> 16) & 0xFFu)};
}

namespace {

void AddSides(DrawingScene& Scene, const std::array<FigureSegment, 3>& Sides) {
    for (std::size_t Side = 0; Side < 3; ++Side)
        Scene.Sides.push_back({Sides[Side].From.X, Sides[Side].From.Y, Sides[Side].To.X, Sides[Side].To.Y,
                               ColorOfBgr(SideColors[Side + 1]), SideWidth});
}

// The circle through the figure's vertices in the outcome's colour, the arcs and the sides.
DrawingScene FigureScene(const TriangleFigure& Figure, const OutcomeCircle& Circle, QColor Back) {
    DrawingScene Scene;
    Scene.Back = Back;
    Scene.Strokes.push_back({true, Figure.CircleCentre.X, Figure.CircleCentre.Y, Figure.CircleRadius,
                             ColorOfBgr(Circle.Color), Circle.Width, 0, 0});
    for (const FigureArc& Arc : Figure.Arcs)
        Scene.Strokes.push_back({false, Arc.Centre.X, Arc.Centre.Y, Arc.Radius, ColorOfBgr(Arc.Color),
                                 ArcWidth, Arc.StartAngle, Arc.EndAngle});
    AddSides(Scene, Figure.Sides);
    return Scene;
}

} // namespace

DrawingScene SolvedScene(const TriangCalcCls& Calc, const TrigCls& Trig, Outcome Result, ResultSet Shown,
                         QColor Back) {
    const OutcomeCircle Circle = OutcomeCircleOf(Result, Shown);
    // An outcome showing neither result set has no triangle: the scene holds only the outcome's
    // circle at the origin with OutcomeCircleRadius and the fixed FailureSides.
    if (!ShowsFirstSet(Result) && !ShowsSecondSet(Result)) {
        DrawingScene Scene;
        Scene.Back = Back;
        Scene.Strokes.push_back(
            {true, 0, 0, OutcomeCircleRadius, ColorOfBgr(Circle.Color), Circle.Width, 0, 0});
        AddSides(Scene, FailureSides);
        return Scene;
    }
    return FigureScene(MakeTriangleFigure(Calc, Trig, Shown), Circle, Back);
}

DrawingScene SolvedScene(const TriangleProblem& Problem, QColor Back) {
    const TrigCls Trig;
    return SolvedScene(Problem.Solver(), Trig, Problem.LastOutcome(), Problem.ShownSet(), Back);
}

DrawingScene SolvedScene(const TriangleProblem& Problem, QColor Back, const SceneExtras& Extras) {
    const Outcome Result = Problem.LastOutcome();
    const bool Shows = ShowsFirstSet(Result) || ShowsSecondSet(Result);
    // Without a triangle, or without labels, overlays or a drag, the plain scene is the same.
    if (!Shows || (!Extras.Labels && Extras.Overlays == 0 && !Extras.DragVertices))
        return SolvedScene(Problem, Back);
    const TrigCls Trig;
    const ResultSet Shown = Problem.ShownSet();
    // A triangle being dragged is drawn where the pointer put it, in the drag's fixed frame.
    const TriangleFigure Figure = Extras.DragVertices ? MakeDraggedFigure(*Extras.DragVertices)
                                                      : MakeTriangleFigure(Problem.Solver(), Trig, Shown);
    DrawingScene Scene = FigureScene(Figure, OutcomeCircleOf(Result, Shown), Back);
    // Only a drag was asked for here, so the dragged figure needs no labels.
    if (!Extras.Labels && Extras.Overlays == 0)
        return Scene;
    // Labels must keep clear of every drawn line, so this list holds the circle, sides and arcs
    // and later takes the overlay lines.
    std::vector<FigureLine> Lines = FigureLinesOf(Figure, OutcomeCircleOf(Result, Shown).Width);
    std::vector<LabelRequest> Requests;
    if (Extras.Labels)
        Requests = TriangleLabelRequests(Figure, LabelTextsOf(Problem, Shown));
    TriangleProperties P;
    // If the properties cannot be computed, the overlays are left out, but the labels are still
    // placed.
    if (Extras.Overlays != 0 &&
        ComputeTriangleProperties(Problem.Value(Shown, ElementId::a), Problem.Value(Shown, ElementId::b),
                                  Problem.Value(Shown, ElementId::c), Problem.Value(Shown, ElementId::Alfa),
                                  Problem.Value(Shown, ElementId::Beta),
                                  Problem.Value(Shown, ElementId::Gamma), P)) {
        // As the window draws them: the overlay lines under the sides, the inscribed circle after the arcs.
        const FigureOverlays Overlays = MakeFigureOverlays(Figure, P, Extras.Overlays, Extras.OverlayValues);
        std::vector<DrawnSide> Under;
        for (const OverlaySegment& Segment : Overlays.Segments)
            Under.push_back({Segment.From.X, Segment.From.Y, Segment.To.X, Segment.To.Y,
                             ColorOfBgr(Segment.Color), OverlayWidth});
        // PaintSides draws in vector order, so inserting at the front puts the overlay lines under
        // the triangle's sides.
        Scene.Sides.insert(Scene.Sides.begin(), Under.begin(), Under.end());
        for (const OverlayCircle& Circle : Overlays.Circles)
            Scene.Strokes.push_back({true, Circle.Centre.X, Circle.Centre.Y, Circle.Radius,
                                     ColorOfBgr(Circle.Color), OverlayWidth, 0, 0});
        AddOverlayLines(Lines, Overlays);
        // Overlay labels join the other requests, so all labels are placed together and keep clear
        // of one another.
        Requests.insert(Requests.end(), Overlays.Labels.begin(), Overlays.Labels.end());
    }
    AddPlacedLabels(Scene, Requests, Lines, FigureVertices(Figure));
    return Scene;
}

DrawingFormat DrawingFormatOf(const QString& FileName) {
    // The suffix is compared in lower case, so "Figure.PNG" is a PNG; any other suffix, or none,
    // gives Unknown.
    const QString Suffix = QFileInfo(FileName).suffix().toLower();
    if (Suffix == QLatin1String("png"))
        return DrawingFormat::Png;
    if (Suffix == QLatin1String("svg"))
        return DrawingFormat::Svg;
    return DrawingFormat::Unknown;
}

SaveOutcome SaveScene(const DrawingScene& Scene, const QString& FileName, DrawingFormat Format, int Side,
                      const QString& Title) {
    // The caller must settle the format first, for example with DrawingFormatOf.
    TALMEO_CHECK(Format != DrawingFormat::Unknown, "saving in no format");
    SaveOutcome Result;
    // QSaveFile writes to a temporary file and replaces FileName only on commit, so a failed save
    // leaves an existing file as it was.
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
        // Size and view box are both Side pixels square, so the SVG's user units match the painted
        // pixels.
        Svg.setSize(QSize(Side, Side));
        Svg.setViewBox(QRect(0, 0, Side, Side));
        Svg.setTitle(Title);
        Svg.setResolution(96);
        QPainter Painter;
        // If begin fails, nothing is painted and the save is reported as failed below.
        Written = Painter.begin(&Svg);
        if (Written) {
            PaintScene(Painter, QRectF(0, 0, Side, Side), Scene);
            Written = Painter.end();
        }
    }
    // A write that failed on the way (a full disk) shows in the file's error, too.
    if (!Written || File.error() != QFileDevice::NoError) {
        // The file's own error is preferred; a generic message covers an image or painter failure
        // that left the file without one.
        Result.Error =
            File.error() != QFileDevice::NoError ? File.errorString() : QStringLiteral("write error");
        // Discards the temporary file, so a partial drawing never replaces the target.
        File.cancelWriting();
        return Result;
    }
    if (!File.commit()) {
        Result.Error = File.errorString();
        return Result;
    }
    // Saved is set only after commit has put the file in place.
    Result.Saved = true;
    return Result;
}

} // namespace talmeo
