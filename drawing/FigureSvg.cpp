#include <talmeo/drawing/FigureSvg.h>

#include <talmeo/drawing/DejaVuLabelMetrics.h>
#include <talmeo/solver/TextLines.h>

#include <cmath>
#include <cstdint>

namespace talmeo {

namespace {

std::string ColorText(std::uint32_t Bgr) {
    // 0xBBGGRR as #rrggbb.
    static constexpr char Hex[] = "0123456789abcdef";
    std::string Css = "#";
    for (const unsigned Shift : {0u, 8u, 16u}) {
        const unsigned Byte = (Bgr >> Shift) & 0xFFu;
        Css += Hex[Byte >> 4];
        Css += Hex[Byte & 0xFu];
    }
    return Css;
}

std::string Escaped(std::string_view Text) {
    std::string Out;
    AppendMarkupEscaped(Out, Text);
    return Out;
}

// User units to the square's pixels, as DrawingMap does.
struct PixelMap {
    double Side = SvgReferenceSide;
    double ScaleLeft = DrawingScaleLeft, ScaleTop = DrawingScaleTop;
    double ScaleWidth = DrawingScaleWidth, ScaleHeight = DrawingScaleHeight;
    double X(double Ux) const { return (Ux - ScaleLeft) * Side / ScaleWidth; }
    double Y(double Uy) const { return (Uy - ScaleTop) * Side / ScaleHeight; }
    double Radius(double R) const { return R * (Side / std::abs(ScaleWidth)); }
};

std::string Attr(const char* Name, double Value) {
    return std::string(" ") + Name + "=\"" + SvgNumber(Value) + "\"";
}

std::string Attr(const char* Name, const std::string& Value) {
    return std::string(" ") + Name + "=\"" + Value + "\"";
}

std::string Pen(std::uint32_t Color, int Width, double PenScale) {
    return Attr("stroke", ColorText(Color)) + Attr("stroke-width", Width * PenScale) +
           " stroke-linecap=\"round\" fill=\"none\"";
}

std::string ArcPath(const PixelMap& Map, const SceneStroke& Arc) {
    double Span = Arc.EndAngle - Arc.StartAngle;
    if (Span < 0)
        Span += FullTurn;
    const double Cx = Map.X(Arc.X);
    const double Cy = Map.Y(Arc.Y);
    const double R = Map.Radius(Arc.Radius);
    // Counter-clockwise with y upwards is counter-clockwise as seen: on the square (y downwards) the
    // angles turn the other way, sweep flag 0. Halves, so that no piece is a whole turn.
    auto At = [&](double Angle) {
        return SvgNumber(Cx + R * std::cos(Angle)) + " " + SvgNumber(Cy - R * std::sin(Angle));
    };
    std::string D = "M " + At(Arc.StartAngle);
    const std::string Radii = " A " + SvgNumber(R) + " " + SvgNumber(R) + " 0 0 0 ";
    D += Radii + At(Arc.StartAngle + Span / 2);
    D += Radii + At(Arc.StartAngle + Span);
    return D;
}

} // namespace

std::string SvgNumber(double Value) {
    if (!std::isfinite(Value))
        return "0";
    const long long Thousandths = std::llround(Value * 1000);
    const bool Negative = Thousandths < 0;
    const unsigned long long Magnitude = Negative ? 0ull - static_cast<unsigned long long>(Thousandths)
                                                  : static_cast<unsigned long long>(Thousandths);
    std::string Text = (Negative ? "-" : "") + std::to_string(Magnitude / 1000);
    unsigned long long Fraction = Magnitude % 1000;
    if (Fraction != 0) {
        std::string Digits = std::to_string(Fraction);
        Digits.insert(0, 3 - Digits.size(), '0');
        while (Digits.back() == '0')
            Digits.pop_back();
        Text += "." + Digits;
    }
    return Text;
}

std::string FigureSvgText(const FigureScene& Scene, int Side, std::string_view Title) {
    PixelMap Map;
    Map.Side = Side;
    Map.ScaleLeft = Scene.ScaleLeft;
    Map.ScaleTop = Scene.ScaleTop;
    Map.ScaleWidth = Scene.ScaleWidth;
    Map.ScaleHeight = Scene.ScaleHeight;
    const double PenScale = static_cast<double>(Side) / SvgReferenceSide;
    const std::string S = std::to_string(Side);
    std::string Out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + S + "\" height=\"" + S +
                      "\" viewBox=\"0 0 " + S + " " + S + "\">\n";
    Out += "<title>" + Escaped(Title) + "</title>\n";
    Out += "<rect class=\"back\" width=\"" + S + "\" height=\"" + S + "\"" +
           Attr("fill", ColorText(Scene.Back)) + "/>\n";
    bool FirstCircle = true;
    for (const SceneStroke& Stroke : Scene.Strokes) {
        if (Stroke.Full) {
            // The first full circle is the outcome circle; the others are overlays.
            Out += std::string("<circle class=\"") + (FirstCircle ? "outcome" : "overlay") + "\"" +
                   Attr("cx", Map.X(Stroke.X)) + Attr("cy", Map.Y(Stroke.Y)) +
                   Attr("r", Map.Radius(Stroke.Radius)) + Pen(Stroke.Color, Stroke.Width, PenScale) + "/>\n";
            FirstCircle = false;
        } else {
            Out += "<path class=\"arc\"" + Attr("d", ArcPath(Map, Stroke)) +
                   Pen(Stroke.Color, Stroke.Width, PenScale) + "/>\n";
        }
    }
    // Sides, leaders and labels are clipped to the square as the painter clips them: by the image's own
    // edges (an SVG viewport clips what falls outside it).
    for (const SceneLine& Line : Scene.Sides)
        Out += "<line class=\"side\"" + Attr("x1", Map.X(Line.X1)) + Attr("y1", Map.Y(Line.Y1)) +
               Attr("x2", Map.X(Line.X2)) + Attr("y2", Map.Y(Line.Y2)) +
               Pen(Line.Color, Line.Width, PenScale) + "/>\n";
    for (const SceneLine& Line : Scene.Leaders)
        Out += "<line class=\"leader\"" + Attr("x1", Map.X(Line.X1)) + Attr("y1", Map.Y(Line.Y1)) +
               Attr("x2", Map.X(Line.X2)) + Attr("y2", Map.Y(Line.Y2)) +
               Pen(Line.Color, Line.Width, PenScale) + "/>\n";
    // The text as the painter writes it: a whole pixel size no larger than the labels' size scaled as the
    // picture, centred in its box (the baseline below the box's middle by half of ascent less descent).
    const double Exact = LabelFontPixels * Side / SvgReferenceSide;
    const double Pixels = Exact >= 1 ? std::floor(Exact) : Exact;
    for (const SceneLabel& Label : Scene.Labels) {
        const double Ratio = Pixels / LabelFontPixels;
        const double Middle = (Map.Y(Label.Bottom + Label.Height) + Map.Y(Label.Bottom)) / 2;
        const double Baseline =
            Middle + (LabelFontAscent(Label.Bold) - LabelFontDescent(Label.Bold)) * Ratio / 2;
        Out += "<text class=\"label\"" + Attr("x", Map.X(Label.Left + Label.Width / 2)) +
               Attr("y", Baseline) + " text-anchor=\"middle\" font-family=\"DejaVu Sans, sans-serif\"" +
               Attr("font-size", Pixels) + (Label.Bold ? " font-weight=\"bold\"" : "") +
               Attr("fill", ColorText(Label.Color)) + ">" + Escaped(Label.Text) + "</text>\n";
    }
    Out += "</svg>\n";
    return Out;
}

} // namespace talmeo
