#include <talmeo/drawing/FigureLabels.h>

#include <talmeo/trig/NumberText.h>

#include <algorithm>
#include <cmath>

#include <optional>

namespace talmeo {

namespace {

constexpr double K = UnitsPerReferencePixel;
constexpr double HalfSide = DrawingScaleWidth / 2;
constexpr double HalfTurn = 3.14159265358979323846; // geometry only: the placement's own angles

PuntoCls Punto(double X, double Y) {
    PuntoCls P;
    P.X = X;
    P.Y = Y;
    return P;
}

PuntoCls Plus(const PuntoCls& P, const PuntoCls& Q) {
    return Punto(P.X + Q.X, P.Y + Q.Y);
}

PuntoCls Minus(const PuntoCls& P, const PuntoCls& Q) {
    return Punto(P.X - Q.X, P.Y - Q.Y);
}

PuntoCls Times(const PuntoCls& P, double F) {
    return Punto(P.X * F, P.Y * F);
}

double Dot(const PuntoCls& P, const PuntoCls& Q) {
    return P.X * Q.X + P.Y * Q.Y;
}

double Cross(const PuntoCls& P, const PuntoCls& Q) {
    return P.X * Q.Y - P.Y * Q.X;
}

double Length(const PuntoCls& P) {
    return std::hypot(P.X, P.Y);
}

// P scaled to length 1; Fallback when P has no direction.
PuntoCls Unit(const PuntoCls& P, const PuntoCls& Fallback) {
    const double L = Length(P);
    return L > 0 && std::isfinite(L) ? Times(P, 1 / L) : Fallback;
}

PuntoCls Rotated(const PuntoCls& P, double Angle) {
    const double C = std::cos(Angle);
    const double S = std::sin(Angle);
    return Punto(P.X * C - P.Y * S, P.X * S + P.Y * C);
}

struct Box {
    double L = 0, B = 0, R = 0, T = 0;
    Box Grown(double By) const { return {L - By, B - By, R + By, T + By}; }
    bool Overlaps(const Box& Other) const { return L < Other.R && Other.L < R && B < Other.T && Other.B < T; }
    bool Contains(const PuntoCls& P) const { return P.X >= L && P.X <= R && P.Y >= B && P.Y <= T; }
};

// Whether any part of the segment P-Q lies inside the box (Liang-Barsky clipping).
bool SegmentMeetsBox(const PuntoCls& P, const PuntoCls& Q, const Box& Area) {
    double T0 = 0;
    double T1 = 1;
    const double Dx = Q.X - P.X;
    const double Dy = Q.Y - P.Y;
    const std::array<double, 4> Step{-Dx, Dx, -Dy, Dy};
    const std::array<double, 4> Room{P.X - Area.L, Area.R - P.X, P.Y - Area.B, Area.T - P.Y};
    for (std::size_t k = 0; k < 4; ++k) {
        if (Step[k] == 0) {
            if (Room[k] < 0)
                return false;
            continue;
        }
        const double T = Room[k] / Step[k];
        if (Step[k] < 0)
            T0 = std::max(T0, T);
        else
            T1 = std::min(T1, T);
        if (T0 > T1)
            return false;
    }
    return true;
}

// Whether the angle Angle lies on the arc counter-clockwise from Start over Span (radians), widened by
// Margin at both ends.
bool OnArc(double Angle, double Start, double Span, double Margin) {
    double Offset = std::fmod(Angle - Start + Margin, 2 * HalfTurn);
    if (Offset < 0)
        Offset += 2 * HalfTurn;
    return Offset <= Span + 2 * Margin;
}

double ArcSpan(const FigureLine& Line) {
    double Span = Line.EndAngle - Line.StartAngle;
    if (Span < 0)
        Span += FullTurn;
    return Span;
}

double PointSegmentDistance(const PuntoCls& P, const PuntoCls& A, const PuntoCls& B) {
    const PuntoCls AB = Minus(B, A);
    const double L2 = Dot(AB, AB);
    double T = L2 > 0 ? Dot(Minus(P, A), AB) / L2 : 0;
    T = std::clamp(T, 0.0, 1.0);
    return Length(Minus(P, Plus(A, Times(AB, T))));
}

bool SegmentsCross(const PuntoCls& P1, const PuntoCls& P2, const PuntoCls& Q1, const PuntoCls& Q2) {
    const double D1 = Cross(Minus(P2, P1), Minus(Q1, P1));
    const double D2 = Cross(Minus(P2, P1), Minus(Q2, P1));
    const double D3 = Cross(Minus(Q2, Q1), Minus(P1, Q1));
    const double D4 = Cross(Minus(Q2, Q1), Minus(P2, Q1));
    return ((D1 > 0) != (D2 > 0)) && ((D3 > 0) != (D4 > 0)) && D1 != 0 && D2 != 0 && D3 != 0 && D4 != 0;
}

double SegmentDistance(const PuntoCls& P1, const PuntoCls& P2, const PuntoCls& Q1, const PuntoCls& Q2) {
    if (SegmentsCross(P1, P2, Q1, Q2))
        return 0;
    return std::min({PointSegmentDistance(P1, Q1, Q2), PointSegmentDistance(P2, Q1, Q2),
                     PointSegmentDistance(Q1, P1, P2), PointSegmentDistance(Q2, P1, P2)});
}

bool InsideTriangle(const PuntoCls& P, const std::array<PuntoCls, 3>& T) {
    const double D1 = Cross(Minus(T[1], T[0]), Minus(P, T[0]));
    const double D2 = Cross(Minus(T[2], T[1]), Minus(P, T[1]));
    const double D3 = Cross(Minus(T[0], T[2]), Minus(P, T[2]));
    const bool Negative = D1 < 0 || D2 < 0 || D3 < 0;
    const bool Positive = D1 > 0 || D2 > 0 || D3 > 0;
    return !(Negative && Positive);
}

struct Candidate {
    double Distance = 0; // reference pixels from the anchor to the box
    double Turn = 0;     // radians away from the preferred direction
    double Cost = 0;
};

constexpr double LeaderFreeDistance = 5; // reference pixels: farther, a leader line shows what is named
constexpr double LeaderCheckStart = 4;   // a leader is checked from here on (next to the anchor, lines meet)
constexpr double LeaderDrawStart = 1.5;

// Every place tried around an anchor, cheapest first: near and in the preferred direction first.
const std::vector<Candidate>& Candidates() {
    static const std::vector<Candidate> List = [] {
        std::vector<Candidate> Result;
        const std::array<double, 30> Distances{1.5, 3,   4.5, 6,   8,   10,  13,  16,  20,  25,
                                               30,  36,  43,  50,  60,  70,  80,  95,  110, 125,
                                               140, 160, 180, 200, 225, 250, 280, 310, 340, 370};
        for (double D : Distances)
            for (int Step = -36; Step <= 36; ++Step) {
                const double Turn = Step * HalfTurn / 36;
                const double Cost =
                    D + 10 * std::abs(Turn) + (D > LeaderFreeDistance ? 8 : 0) + (Step == -36 ? 1e-3 : 0);
                Result.push_back({D, Turn, Cost});
            }
        std::stable_sort(Result.begin(), Result.end(),
                         [](const Candidate& P, const Candidate& Q) { return P.Cost < Q.Cost; });
        return Result;
    }();
    return List;
}

constexpr double CrowdRadius = 12;      // reference pixels: anchors closer than this crowd each other
constexpr double CrowdLeader = 16;      // the shortest leader of a crowded label
constexpr double LeaderSharedStart = 8; // reference pixels at a leader's start that another may come near

// The part of the segment From-To beyond its first LeaderSharedStart pixels: its new start.
PuntoCls Trimmed(const PuntoCls& From, const PuntoCls& To) {
    const double L = Length(Minus(To, From));
    const double Cut = std::min(1.0, LeaderSharedStart * K / std::max(L, 1e-300));
    return Plus(From, Times(Minus(To, From), Cut));
}

// The distance from P to the box (0 inside).
double BoxDistance(const PuntoCls& P, const Box& Area) {
    const double Dx = std::max({Area.L - P.X, 0.0, P.X - Area.R});
    const double Dy = std::max({Area.B - P.Y, 0.0, P.Y - Area.T});
    return std::hypot(Dx, Dy);
}

} // namespace

bool BoxClearOfLine(double Left, double Bottom, double Right, double Top, const FigureLine& Line,
                    double Clearance) {
    const Box Area = Box{Left, Bottom, Right, Top}.Grown(Clearance * K);
    if (Line.Shape == FigureLine::ShapeKind::Segment)
        return !SegmentMeetsBox(Line.From, Line.To, Area);
    // The circle's distances to the box: nearest and farthest point.
    const double Nx = std::max({Area.L - Line.Centre.X, 0.0, Line.Centre.X - Area.R});
    const double Ny = std::max({Area.B - Line.Centre.Y, 0.0, Line.Centre.Y - Area.T});
    const double Fx = std::max(std::abs(Area.L - Line.Centre.X), std::abs(Area.R - Line.Centre.X));
    const double Fy = std::max(std::abs(Area.B - Line.Centre.Y), std::abs(Area.T - Line.Centre.Y));
    if (Line.Radius < std::hypot(Nx, Ny) || Line.Radius > std::hypot(Fx, Fy))
        return true;
    if (Line.Shape == FigureLine::ShapeKind::Circle)
        return false;
    // An arc: its points half a pixel apart, each outside the grown box.
    const double Span = ArcSpan(Line);
    const int Count = static_cast<int>(std::min(20000.0, std::ceil(Span * Line.Radius / (0.5 * K)))) + 1;
    for (int k = 0; k <= Count; ++k) {
        const double Angle = Line.StartAngle + Span * k / Count;
        const PuntoCls P = Punto(Line.Centre.X + Line.Radius * std::cos(Angle),
                                 Line.Centre.Y + Line.Radius * std::sin(Angle));
        if (Area.Contains(P))
            return false;
    }
    return true;
}

bool SegmentClearOfLine(const PuntoCls& P, const PuntoCls& Q, const FigureLine& Line, double Clearance) {
    const double Room = Clearance * K;
    if (Line.Shape == FigureLine::ShapeKind::Segment)
        return SegmentDistance(P, Q, Line.From, Line.To) >= Room;
    const int Count = static_cast<int>(std::min(20000.0, std::ceil(Length(Minus(Q, P)) / (0.25 * K)))) + 1;
    const double Span = ArcSpan(Line);
    for (int k = 0; k <= Count; ++k) {
        const PuntoCls S = Plus(P, Times(Minus(Q, P), static_cast<double>(k) / Count));
        const PuntoCls Off = Minus(S, Line.Centre);
        if (std::abs(Length(Off) - Line.Radius) >= Room)
            continue;
        if (Line.Shape == FigureLine::ShapeKind::Circle)
            return false;
        const double Margin = Line.Radius > 0 ? Room / Line.Radius : 0;
        if (OnArc(std::atan2(Off.Y, Off.X), Line.StartAngle, Span, Margin))
            return false;
    }
    return true;
}

namespace {

// One pass of the placement, in the order Order; the labels come back in the requests' order.
struct Attempt {
    std::vector<PlacedLabel> Labels;
    int Unfitted = 0;
    double Cost = 0;
};

Attempt PlaceInOrder(const std::vector<LabelRequest>& Requests, const std::vector<LabelTextSize>& Sizes,
                     const std::vector<std::size_t>& Order, const std::vector<FigureLine>& Lines,
                     const std::array<PuntoCls, 3>& Triangle) {
    // Where several things to name crowd into a few pixels (the short side of a needle, a very obtuse
    // triangle drawn small), their labels keep away from the crowd on leaders, so that the others'
    // leaders can still get out.
    // A crowded label also leans away from the crowd's middle (B's angle to B's side of the crowd).
    std::vector<double> MinDistance(Requests.size(), 0);
    std::vector<PuntoCls> Lean(Requests.size());
    for (std::size_t i = 0; i < Requests.size(); ++i) {
        PuntoCls Sum = Requests[i].Anchor;
        int Count = 1;
        for (std::size_t j = 0; j < Requests.size(); ++j)
            if (i != j && !Requests[i].Corner && !Requests[j].Corner &&
                Length(Minus(Requests[i].Anchor, Requests[j].Anchor)) < CrowdRadius * K) {
                MinDistance[i] = CrowdLeader;
                Sum = Plus(Sum, Requests[j].Anchor);
                ++Count;
            }
        const PuntoCls Away = Minus(Requests[i].Anchor, Times(Sum, 1.0 / Count));
        Lean[i] = Length(Away) > 0.3 * K ? Unit(Away, Punto(0, 1)) : Punto(0, 0);
    }
    Attempt Result;
    Result.Labels.resize(Requests.size());
    std::vector<Box> Taken;
    std::vector<FigureLine> Leaders;
    const Box Inside{-HalfSide + K, -HalfSide + K, HalfSide - K, HalfSide - K};

    auto BoxIsFree = [&](const Box& Area, bool InsideAllowed) {
        if (Area.L < Inside.L || Area.R > Inside.R || Area.B < Inside.B || Area.T > Inside.T)
            return false;
        if (!InsideAllowed && InsideTriangle(Punto((Area.L + Area.R) / 2, (Area.B + Area.T) / 2), Triangle))
            return false;
        const Box Apart = Area.Grown(LabelGap * K);
        for (const Box& Other : Taken)
            if (Apart.Overlaps(Other))
                return false;
        for (const FigureLine& Line : Lines)
            if (!BoxClearOfLine(Area.L, Area.B, Area.R, Area.T, Line, Line.Width / 2 + LabelLineClearance))
                return false;
        for (const FigureLine& Leader : Leaders)
            if (!BoxClearOfLine(Area.L, Area.B, Area.R, Area.T, Leader, 1))
                return false;
        return true;
    };
    // From: where the leader starts to keep clear of labels and leaders; LinesFrom: of the figure's lines
    // (which meet at its anchor, and crowd around it on a tiny shape).
    auto LeaderIsFree = [&](const PuntoCls& From, const PuntoCls& LinesFrom, const PuntoCls& To) {
        FigureLine Thin;
        Thin.From = From;
        Thin.To = To;
        for (const Box& Other : Taken)
            if (!BoxClearOfLine(Other.L, Other.B, Other.R, Other.T, Thin, 1))
                return false;
        // Leaders may start close together (a vertex's letter and its angle): apart from their first
        // pixels, they keep a pixel apart.
        const PuntoCls FarFrom = Trimmed(From, To);
        for (const FigureLine& Leader : Leaders)
            if (SegmentsCross(From, To, Leader.From, Leader.To) ||
                SegmentDistance(FarFrom, To, Trimmed(Leader.From, Leader.To), Leader.To) < K)
                return false;
        for (std::size_t n = 0; n < Lines.size(); ++n)
            if (!Lines[n].LeaderMayCross &&
                !SegmentClearOfLine(LinesFrom, To, Lines[n], Lines[n].Width / 2 + 0.5))
                return false;
        return true;
    };

    for (const std::size_t Index : Order) {
        const LabelRequest& Request = Requests[Index];
        const double W = (Sizes[Index].Width + 2 * LabelPadding) * K;
        const double H = (Sizes[Index].Height + 2 * LabelPadding) * K;
        PlacedLabel& Label = Result.Labels[Index];
        Label.Text = Request.Text;
        Label.Bold = Request.Bold;
        Label.Color = Request.Color;
        Label.Kind = Request.Kind;
        Label.Anchor = Request.Anchor;
        Label.Width = W;
        Label.Height = H;
        const PuntoCls Outward = Unit(Request.Outward, Punto(0, 1));
        std::optional<Box> Chosen;
        if (Request.Corner) {
            // The corner's box, two pixels in from both edges.
            const double Left =
                Request.Anchor.X < 0 ? Request.Anchor.X + 2 * K : Request.Anchor.X - 2 * K - W;
            const double Bottom =
                Request.Anchor.Y < 0 ? Request.Anchor.Y + 2 * K : Request.Anchor.Y - 2 * K - H;
            const Box Area{Left, Bottom, Left + W, Bottom + H};
            if (BoxIsFree(Area, Request.InsideAllowed))
                Chosen = Area;
        }
        for (int Pass = 0; Pass < (Request.HasSecondAnchor ? 2 : 1) && !Chosen; ++Pass) {
            const PuntoCls Anchor = Pass == 0 ? Request.Anchor : Request.SecondAnchor;
            PuntoCls Preferred = Pass == 0 ? Outward : Unit(Request.SecondOutward, Punto(0, 1));
            if (Length(Lean[Index]) > 0)
                Preferred = Unit(Plus(Preferred, Times(Lean[Index], 2)), Preferred);
            const bool InsideAllowed = Pass == 0 && Request.InsideAllowed;
            if (Pass == 1)
                Label.Anchor = Anchor;
            for (const Candidate& Try : Candidates()) {
                if (Chosen)
                    break;
                if (Try.Distance < MinDistance[Index])
                    continue;
                // The box's side or corner nearest to the anchor at Distance in the direction tried: near an
                // axis the box is centred on the direction, elsewhere it has a corner towards the anchor.
                const PuntoCls Direction = Rotated(Preferred, Try.Turn);
                const PuntoCls Touch = Plus(Anchor, Times(Direction, Try.Distance * K));
                const PuntoCls Centre = Punto(Touch.X + std::clamp(3 * Direction.X, -1.0, 1.0) * W / 2,
                                              Touch.Y + std::clamp(3 * Direction.Y, -1.0, 1.0) * H / 2);
                const Box Area{Centre.X - W / 2, Centre.Y - H / 2, Centre.X + W / 2, Centre.Y + H / 2};
                if (!BoxIsFree(Area, InsideAllowed))
                    continue;
                bool Leader = false;
                PuntoCls From, To;
                if (BoxDistance(Anchor, Area) > LeaderFreeDistance * K) {
                    // The leader runs towards the box's centre and ends where it enters the box.
                    const PuntoCls Towards = Minus(Centre, Anchor);
                    const double Extent = std::min(Towards.X != 0 ? W / 2 / std::abs(Towards.X) : 1e300,
                                                   Towards.Y != 0 ? H / 2 / std::abs(Towards.Y)
                                                                  : 1e300); // of the way to the centre
                    const PuntoCls Way = Unit(Towards, Direction);
                    To = Plus(Anchor, Times(Towards, 1 - Extent));
                    const double LinesStart = MinDistance[Index] > 0 ? CrowdRadius : LeaderCheckStart;
                    if (!LeaderIsFree(Plus(Anchor, Times(Way, LeaderDrawStart * K)),
                                      Plus(Anchor, Times(Way, LinesStart * K)), To))
                        continue;
                    Leader = true;
                    From = Plus(Anchor, Times(Way, LeaderDrawStart * K));
                }
                Label.HasLeader = Leader;
                Label.LeaderFrom = From;
                Label.LeaderTo = To;
                Result.Cost += Try.Cost;
                Chosen = Area;
            }
        }
        if (!Chosen && Request.Kind != LabelKind::Vertex) {
            // A side's or an angle's label names itself ("a = 3"): without a place near what it names,
            // it goes into a list in a corner of the picture, outside the circle.
            for (std::size_t Corner = 0; Corner < 4 && !Chosen; ++Corner) {
                const bool Left = Corner % 2 == 0;
                const bool Low = Corner < 2;
                for (int Line = 0; Line < 4 && !Chosen; ++Line) {
                    const double X = Left ? -HalfSide + 2 * K : HalfSide - 2 * K - W;
                    const double Y = Low ? -HalfSide + 2 * K + Line * (H + LabelGap * K * 1.5)
                                         : HalfSide - 2 * K - H - Line * (H + LabelGap * K * 1.5);
                    const Box Area{X, Y, X + W, Y + H};
                    if (BoxIsFree(Area, false)) {
                        Chosen = Area;
                        Label.InCornerList = true;
                        Result.Cost += 1000; // far from what it names: any place near it is better
                        Label.HasLeader = false;
                    }
                }
            }
        }
        if (!Chosen) {
            // No free place: the preferred one, marked as not fitted.
            Label.Anchor = Request.Anchor;
            Label.Fitted = false;
            ++Result.Unfitted;
            const double Support = std::abs(Outward.X) * W / 2 + std::abs(Outward.Y) * H / 2;
            const PuntoCls Centre = Plus(Request.Anchor, Times(Outward, LabelLineClearance * K + Support));
            Chosen = Box{Centre.X - W / 2, Centre.Y - H / 2, Centre.X + W / 2, Centre.Y + H / 2};
        }
        Label.Left = Chosen->L;
        Label.Bottom = Chosen->B;
        Taken.push_back(*Chosen);
        if (Label.HasLeader) {
            FigureLine Line;
            Line.From = Label.LeaderFrom;
            Line.To = Label.LeaderTo;
            Line.Width = LeaderWidth;
            Leaders.push_back(Line);
        }
    }
    return Result;
}

} // namespace

std::vector<PlacedLabel> PlaceLabels(const std::vector<LabelRequest>& Requests,
                                     const std::vector<FigureLine>& Lines,
                                     const std::array<PuntoCls, 3>& Triangle, const LabelMetrics& Metrics) {
    std::vector<LabelTextSize> Sizes;
    for (const LabelRequest& Request : Requests)
        Sizes.push_back(Metrics.Measure(Request.Text, Request.Bold));
    // The requests' order first; where a crowded shape leaves a label without a place, orders that put
    // one kind of label before the others. The corner notes always come first.
    static constexpr std::array<std::array<LabelKind, 4>, 5> KindOrders{{
        {LabelKind::Vertex, LabelKind::Side, LabelKind::Angle, LabelKind::Overlay},
        {LabelKind::Angle, LabelKind::Side, LabelKind::Vertex, LabelKind::Overlay},
        {LabelKind::Side, LabelKind::Angle, LabelKind::Vertex, LabelKind::Overlay},
        {LabelKind::Vertex, LabelKind::Angle, LabelKind::Side, LabelKind::Overlay},
        {LabelKind::Overlay, LabelKind::Angle, LabelKind::Side, LabelKind::Vertex},
    }};
    std::optional<Attempt> Best;
    for (const auto& Kinds : KindOrders) {
        std::vector<std::size_t> Order;
        for (std::size_t k = 0; k < Requests.size(); ++k)
            if (Requests[k].Kind == LabelKind::Note)
                Order.push_back(k);
        for (const LabelKind Kind : Kinds)
            for (std::size_t k = 0; k < Requests.size(); ++k)
                if (Requests[k].Kind == Kind)
                    Order.push_back(k);
        // Each order as it is and with each kind's labels taken the other way round.
        for (int Reversed = 0; Reversed < 2; ++Reversed) {
            if (Reversed == 1)
                for (const LabelKind Kind : Kinds) {
                    const auto First = std::find_if(Order.begin(), Order.end(),
                                                    [&](std::size_t k) { return Requests[k].Kind == Kind; });
                    const auto Last = std::find_if(First, Order.end(),
                                                   [&](std::size_t k) { return Requests[k].Kind != Kind; });
                    std::reverse(First, Last);
                }
            Attempt Tried = PlaceInOrder(Requests, Sizes, Order, Lines, Triangle);
            // The fewest labels without a place, then the nearest and least turned.
            if (!Best || Tried.Unfitted < Best->Unfitted ||
                (Tried.Unfitted == Best->Unfitted && Tried.Cost < Best->Cost))
                Best = std::move(Tried);
        }
    }
    // A crowded shape may need an order of its own: shuffled orders, the same every time.
    std::uint32_t Seed = 12345;
    for (int Round = 0; Round < 40 && Best->Unfitted > 0; ++Round) {
        std::vector<std::size_t> Order;
        for (std::size_t k = 0; k < Requests.size(); ++k)
            if (Requests[k].Kind == LabelKind::Note)
                Order.push_back(k);
        const std::size_t Notes = Order.size();
        for (std::size_t k = 0; k < Requests.size(); ++k)
            if (Requests[k].Kind != LabelKind::Note)
                Order.push_back(k);
        for (std::size_t k = Order.size(); k > Notes + 1; --k) {
            Seed = Seed * 1664525u + 1013904223u;
            std::swap(Order[k - 1], Order[Notes + (Seed >> 8) % (k - Notes)]);
        }
        Attempt Tried = PlaceInOrder(Requests, Sizes, Order, Lines, Triangle);
        if (Tried.Unfitted < Best->Unfitted)
            Best = std::move(Tried);
    }
    return std::move(Best->Labels);
}

std::string LabelNumberText(double Value) {
    if (!std::isfinite(Value) || Value == 0)
        return NumberText(Value);
    const int Magnitude = static_cast<int>(std::floor(std::log10(std::abs(Value))));
    return NumberText(RoundHalfEven(Value, 5 - Magnitude));
}

std::string LabelAngleText(double Radians, AngleUnit Unit, const TrigCls& Trig) {
    switch (Unit) {
    case AngleUnit::Deg:
        return LabelNumberText(Trig.RadDeg(Radians)) + "\u00B0";
    case AngleUnit::Grad:
        return LabelNumberText(Trig.RadGrad(Radians)) + " gon";
    case AngleUnit::Rad:
        return LabelNumberText(Radians) + " rad";
    case AngleUnit::Dms: {
        // Rounded in seconds (six significant digits, at least to the second), so that 59,9999 seconds
        // never show as 60.
        const double Seconds = Trig.RadDeg(Radians) * 3600;
        int Places = 0;
        if (Seconds > 0)
            Places = std::max(0, 5 - static_cast<int>(std::floor(std::log10(Seconds))));
        const double Rounded = RoundHalfEven(Seconds, Places) / 3600;
        return NumberText(RoundHalfEven(Trig.DegDms(Rounded), 4 + Places));
    }
    }
    return NumberText(Radians);
}

FigureLabelTexts LabelTextsOf(const TriangleProblem& Problem, ResultSet Set) {
    static constexpr std::array<const char*, 3> SideNames{"a", "b", "c"};
    static constexpr std::array<const char*, 3> AngleNames{"\u03B1", "\u03B2", "\u03B3"};
    const TrigCls Trig;
    FigureLabelTexts Texts;
    auto Given = [&Problem](ElementId Id) {
        for (std::int16_t Slot = 1; Slot <= 3; ++Slot)
            if (Problem.GivenId(Slot) == Id)
                return true;
        return false;
    };
    for (std::size_t k = 0; k < 3; ++k) {
        const auto Side = static_cast<ElementId>(static_cast<std::int16_t>(1 + k));
        const auto Angle = static_cast<ElementId>(static_cast<std::int16_t>(4 + k));
        Texts.Sides[k] = std::string(SideNames[k]) + " = " + LabelNumberText(Problem.Value(Set, Side));
        Texts.Angles[k] = std::string(AngleNames[k]) + " = " +
                          LabelAngleText(Problem.Value(Set, Angle), Problem.Unit(), Trig);
        Texts.SideGiven[k] = Given(Side);
        Texts.AngleGiven[k] = Given(Angle);
    }
    if (Given(ElementId::Area))
        Texts.Area = "S = " + LabelNumberText(Problem.Value(Set, ElementId::Area));
    if (Given(ElementId::Perimeter))
        Texts.Perimeter = "2p = " + LabelNumberText(Problem.Value(Set, ElementId::Perimeter));
    return Texts;
}

std::array<PuntoCls, 3> FigureVertices(const TriangleFigure& Figure) {
    return {Figure.Sides[2].From, Figure.Sides[0].From, Figure.Sides[1].From};
}

std::vector<FigureLine> FigureLinesOf(const TriangleFigure& Figure, int CircleWidth) {
    std::vector<FigureLine> Lines;
    FigureLine Circle;
    Circle.Shape = FigureLine::ShapeKind::Circle;
    Circle.Centre = Figure.CircleCentre;
    Circle.Radius = Figure.CircleRadius;
    Circle.Width = CircleWidth;
    Circle.LeaderMayCross = true;
    Lines.push_back(Circle);
    for (const FigureSegment& Side : Figure.Sides) {
        FigureLine Line;
        Line.From = Side.From;
        Line.To = Side.To;
        Line.Width = SideWidth;
        Lines.push_back(Line);
    }
    for (const FigureArc& Arc : Figure.Arcs) {
        FigureLine Line;
        Line.Shape = FigureLine::ShapeKind::Arc;
        Line.Centre = Arc.Centre;
        Line.Radius = Arc.Radius;
        Line.StartAngle = Arc.StartAngle;
        Line.EndAngle = Arc.EndAngle;
        Line.Width = ArcWidth;
        Lines.push_back(Line);
    }
    return Lines;
}

namespace {

LabelRequest Request(const std::string& Text, bool Bold, LabelKind Kind, const PuntoCls& Anchor,
                     const PuntoCls& Outward, bool InsideAllowed, bool Corner) {
    LabelRequest Result;
    Result.Text = Text;
    Result.Bold = Bold;
    Result.Kind = Kind;
    Result.Anchor = Anchor;
    Result.Outward = Outward;
    Result.InsideAllowed = InsideAllowed;
    Result.Corner = Corner;
    return Result;
}

} // namespace

std::vector<LabelRequest> TriangleLabelRequests(const TriangleFigure& Figure, const FigureLabelTexts& Texts) {
    const std::array<PuntoCls, 3> V = FigureVertices(Figure); // A', B', C'
    std::vector<LabelRequest> Requests;
    // The notes first: their corners are fixed.
    if (!Texts.Area.empty())
        Requests.push_back(Request(Texts.Area, true, LabelKind::Note, Punto(-HalfSide, -HalfSide),
                                   Punto(1, 1), false, true));
    if (!Texts.Perimeter.empty())
        Requests.push_back(Request(Texts.Perimeter, true, LabelKind::Note, Punto(HalfSide, -HalfSide),
                                   Punto(-1, 1), false, true));
    // The interior bisector at each vertex (for a nearly straight angle: the normal towards the
    // opposite side).
    std::array<PuntoCls, 3> Bisector;
    for (std::size_t k = 0; k < 3; ++k) {
        const PuntoCls& P = V[(k + 1) % 3];
        const PuntoCls& Q = V[(k + 2) % 3];
        const PuntoCls Sum = Plus(Unit(Minus(P, V[k]), Punto(0, 0)), Unit(Minus(Q, V[k]), Punto(0, 0)));
        PuntoCls Normal = Unit(Punto(-(Q.Y - P.Y), Q.X - P.X), Punto(0, 1));
        if (Dot(Normal, Minus(Times(Plus(P, Q), 0.5), V[k])) < 0)
            Normal = Times(Normal, -1);
        Bisector[k] = Length(Sum) > 1e-3 ? Unit(Sum, Normal) : Normal;
    }
    static constexpr std::array<const char*, 3> Letters{"A", "B", "C"};
    for (std::size_t k = 0; k < 3; ++k)
        Requests.push_back(
            Request(Letters[k], false, LabelKind::Vertex, V[k], Times(Bisector[k], -1), false, false));
    // Side a runs between B' and C', opposite A'.
    for (std::size_t k = 0; k < 3; ++k) {
        const PuntoCls& P = V[(k + 1) % 3];
        const PuntoCls& Q = V[(k + 2) % 3];
        const PuntoCls Middle = Times(Plus(P, Q), 0.5);
        PuntoCls Normal = Unit(Punto(-(Q.Y - P.Y), Q.X - P.X), Times(Bisector[k], -1));
        if (Dot(Normal, Minus(Middle, V[k])) < 0)
            Normal = Times(Normal, -1);
        Requests.push_back(
            Request(Texts.Sides[k], Texts.SideGiven[k], LabelKind::Side, Middle, Normal, false, false));
    }
    // The arcs are at B', C', A' (Figure.Arcs order).
    static constexpr std::array<std::size_t, 3> ArcOfVertex{2, 0, 1};
    for (std::size_t k = 0; k < 3; ++k) {
        const FigureArc& Arc = Figure.Arcs[ArcOfVertex[k]];
        double Span = Arc.EndAngle - Arc.StartAngle;
        if (Span < 0)
            Span += FullTurn;
        const double Middle = Arc.StartAngle + Span / 2;
        const PuntoCls Direction = Punto(std::cos(Middle), std::sin(Middle));
        // Beside the arc inside the angle; where the angle has no room, outside at its vertex.
        LabelRequest Angle = Request(Texts.Angles[k], Texts.AngleGiven[k], LabelKind::Angle,
                                     Plus(Arc.Centre, Times(Direction, Arc.Radius)), Direction, true, false);
        Angle.HasSecondAnchor = true;
        Angle.SecondAnchor = V[k];
        Angle.SecondOutward = Times(Bisector[k], -1);
        Requests.push_back(Angle);
    }
    return Requests;
}

} // namespace talmeo
