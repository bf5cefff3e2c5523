#include <talmeo/drawing/FigureOverlays.h>

#include <array>
#include <cmath>
#include <string>

namespace talmeo {

namespace {

PuntoCls Punto(double X, double Y) {
    PuntoCls P;
    P.X = X;
    P.Y = Y;
    return P;
}

PuntoCls Between(const PuntoCls& P, const PuntoCls& Q, double T) {
    return Punto(P.X + (Q.X - P.X) * T, P.Y + (Q.Y - P.Y) * T);
}

LabelRequest OverlayLabel(std::string Text, std::uint32_t Color, const PuntoCls& Anchor,
                          const PuntoCls& Outward) {
    LabelRequest Request;
    Request.Text = std::move(Text);
    Request.Color = Color;
    Request.Kind = LabelKind::Overlay;
    Request.Anchor = Anchor;
    Request.Outward = Outward;
    Request.InsideAllowed = true;
    return Request;
}

} // namespace

FigureOverlays MakeFigureOverlays(const TriangleFigure& Figure, const TriangleProperties& P, unsigned Flags,
                                  bool Values) {
    FigureOverlays Result;
    if (Flags == 0)
        return Result;
    const std::array<PuntoCls, 3> Vertex = FigureVertices(Figure); // A', B', C'
    const PuntoCls& A1 = Vertex[0];
    const PuntoCls& B1 = Vertex[1];
    const PuntoCls& C1 = Vertex[2];
    // The drawn triangle is the real one moved, turned and scaled: a point of the properties' frame
    // (A at the origin, B on the x axis) goes to the same place relative to the drawn vertices.
    auto Drawn = [&](const PuntoCls& Q) {
        const double v = Q.Y / P.C.Y;
        const double u = (Q.X - v * P.C.X) / P.B.X;
        return Punto(A1.X + u * (B1.X - A1.X) + v * (C1.X - A1.X),
                     A1.Y + u * (B1.Y - A1.Y) + v * (C1.Y - A1.Y));
    };
    const CevianFeet Feet = FeetOf(P);
    static constexpr std::array<const char*, 3> Sides{"a", "b", "c"};
    auto Text = [Values](std::string Name, double Value) {
        return Values ? Name + " = " + LabelNumberText(Value) : Name;
    };
    // Each family's names sit at a different point of their lines, so that lines that coincide (an
    // isosceles triangle's height, median and bisector) keep their names apart.
    auto Cevians = [&](const std::array<PuntoCls, 3>& Ends, const std::array<double, 3>& Lengths,
                       const char* Name, std::uint32_t Color, double Along) {
        for (std::size_t k = 0; k < 3; ++k) {
            const PuntoCls Foot = Drawn(Ends[k]);
            Result.Segments.push_back({Vertex[k], Foot, Color});
            const double Dx = Foot.X - Vertex[k].X;
            const double Dy = Foot.Y - Vertex[k].Y;
            Result.Labels.push_back(OverlayLabel(Text(std::string(Name) + Sides[k], Lengths[k]), Color,
                                                 Between(Vertex[k], Foot, Along), Punto(-Dy, Dx)));
        }
    };
    if (Flags & OverlayHeightsFlag)
        Cevians(Feet.Heights, P.Heights, "h", OverlayHeightsColor, 0.5);
    if (Flags & OverlayMediansFlag)
        Cevians(Feet.Medians, P.Medians, "m", OverlayMediansColor, 0.65);
    if (Flags & OverlayBisectorsFlag)
        Cevians(Feet.Bisectors, P.Bisectors, "t", OverlayBisectorsColor, 0.35);
    if (Flags & OverlayIncircleFlag) {
        const PuntoCls Centre = Drawn(P.Incenter);
        const double Scale = std::hypot(B1.X - A1.X, B1.Y - A1.Y) / P.B.X;
        const double Radius = P.InRadius * Scale;
        Result.Circles.push_back({Centre, Radius, OverlayIncircleColor});
        Result.Labels.push_back(OverlayLabel(Text("r", P.InRadius), OverlayIncircleColor,
                                             Punto(Centre.X, Centre.Y + Radius), Punto(0, 1)));
    }
    if (Flags & OverlayCircumcircleFlag) {
        // The circle through the drawn vertices is the circumscribed circle: its radius to A'.
        const PuntoCls Centre = Figure.CircleCentre;
        Result.Segments.push_back({Centre, A1, OverlayCircumcircleColor});
        Result.Labels.push_back(OverlayLabel(Text("R", P.CircumRadius), OverlayCircumcircleColor,
                                             Between(Centre, A1, 0.5), Punto(-A1.Y, A1.X)));
    }
    return Result;
}

void AddOverlayLines(std::vector<FigureLine>& Lines, const FigureOverlays& Overlays) {
    for (const OverlaySegment& Segment : Overlays.Segments) {
        FigureLine Line;
        Line.From = Segment.From;
        Line.To = Segment.To;
        Line.Width = OverlayWidth;
        Lines.push_back(Line);
    }
    for (const OverlayCircle& Circle : Overlays.Circles) {
        FigureLine Line;
        Line.Shape = FigureLine::ShapeKind::Circle;
        Line.Centre = Circle.Centre;
        Line.Radius = Circle.Radius;
        Line.Width = OverlayWidth;
        Lines.push_back(Line);
    }
}

} // namespace talmeo
