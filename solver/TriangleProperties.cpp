#include <talmeo/solver/TriangleProblem.h>
#include <talmeo/solver/TriangleProperties.h>

#include <talmeo/trig/Check.h>
#include <talmeo/trig/TrigCls.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace talmeo {

namespace {

// Sides whose longest lies in this range are used as they are: every product of up to four of the
// quantities below stays well inside the double range. Others are scaled by a power of two first.
constexpr double UnscaledLow = 0x1p-200;
constexpr double UnscaledHigh = 0x1p+200;

// The properties of a valid triangle whose longest side lies in the unscaled range (or was scaled into
// it). x, y, z are s - a, s - b, s - c; K is the area.
void PropertiesOfScaled(double a, double b, double c, double s, double x, double y, double z, double K,
                        TriangleProperties& P) {
    const double TwoK = 2 * K;
    P.Heights = {TwoK / a, TwoK / b, TwoK / c};
    // 4 m_a^2 = 2 b^2 + 2 c^2 - a^2 = (b + c - a)(b + c + a) + (b - c)^2 = 4 s x + (b - c)^2.
    const double HalfBC = (b - c) / 2, HalfCA = (c - a) / 2, HalfAB = (a - b) / 2;
    P.Medians = {std::sqrt(s * x + HalfBC * HalfBC), std::sqrt(s * y + HalfCA * HalfCA),
                 std::sqrt(s * z + HalfAB * HalfAB)};
    // t_a^2 = b c (1 - a^2 / (b + c)^2) = 4 b c s x / (b + c)^2. Two roots, so that a needle's tiny
    // factors are never multiplied together.
    P.Bisectors = {2 * std::sqrt(b * c) * std::sqrt(s * x) / (b + c),
                   2 * std::sqrt(c * a) * std::sqrt(s * y) / (c + a),
                   2 * std::sqrt(a * b) * std::sqrt(s * z) / (a + b)};
    P.ExRadii = {K / x, K / y, K / z};
    P.InRadius = K / s;
    P.CircumRadius = ((a * b) * c) / (4 * K);
    P.Semiperimeter = s;

    // s x = b c cos^2(A/2) and y z = b c sin^2(A/2): their difference is b c cos A, with an error of a few
    // units in the last place of b c whatever the angle (the law of cosines would lose b^2 + c^2).
    const double CosAB = (x * s - y * z) / c; // b cos A: C's abscissa
    const double CosBA = (y * s - x * z) / c; // a cos B: C's distance from B along the axis
    const double Height = TwoK / c;           // b sin A: C's ordinate
    P.A = {};
    P.B.X = c;
    P.B.Y = 0;
    P.C.X = CosAB;
    P.C.Y = Height;
    P.Centroid.X = (c + CosAB) / 3;
    P.Centroid.Y = Height / 3;
    // The inscribed circle touches AB at distance s - a from A.
    P.Incenter.X = x;
    P.Incenter.Y = P.InRadius;
    // Above AB's midpoint at R cos C, where 2 a b cos C = 2 (z s - x y).
    P.Circumcenter.X = c / 2;
    P.Circumcenter.Y = c * (z * s - x * y) / (4 * K);
    // On C's altitude, where the altitude from A (perpendicular to BC) meets it.
    P.Orthocenter.X = CosAB;
    P.Orthocenter.Y = CosAB * CosBA / Height;
}

// Below this smallest angle (radians) the excesses s - a, s - b, s - c of a triangle come from its angles
// rather than its sides: the sides of a needle-like or very obtuse triangle, rounded to doubles, no longer
// fix the small excesses (nor the area), while its two smaller angles do.
constexpr double ThinAngle = 0.1;

// The semiperimeter s, the excesses Minus and the area K of the triangle with the (scaled) middle side q
// and the angles Corner (radians of the solver's pi; the largest, at index ip, is taken as the supplement
// of the other two). With the circumradius R = q / (2 sin Q): s - a = 4 R cos(A/2) sin(B/2) sin(C/2),
// s = 4 R cos(A/2) cos(B/2) cos(C/2), and K = r s with r = 4 R sin(A/2) sin(B/2) sin(C/2): products only.
void ExcessesFromAngles(double q, const std::array<double, 3>& Corner, std::size_t ip, std::size_t iq,
                        std::size_t ir, double& s, std::array<double, 3>& Minus, double& K) {
    using Real = long double;
    const Real ToTrue = 3.141592653589793238462643383279502884L / static_cast<Real>(TalmeoPi);
    std::array<Real, 3> HalfSin{}, HalfCos{};
    for (std::size_t k : {iq, ir}) {
        HalfSin[k] = std::sin(Corner[k] * ToTrue / 2);
        HalfCos[k] = std::cos(Corner[k] * ToTrue / 2);
    }
    const Real Supplement = (static_cast<Real>(Corner[iq]) + Corner[ir]) * ToTrue;
    HalfSin[ip] = std::cos(Supplement / 2);
    HalfCos[ip] = std::sin(Supplement / 2);
    const Real R = q / (4 * HalfSin[iq] * HalfCos[iq]);
    const Real Inradius = 4 * R * HalfSin[0] * HalfSin[1] * HalfSin[2];
    for (std::size_t k = 0; k < 3; ++k)
        Minus[k] = static_cast<double>(Inradius * HalfCos[k] / HalfSin[k]);
    const Real Semi = 4 * R * HalfCos[0] * HalfCos[1] * HalfCos[2];
    s = static_cast<double>(Semi);
    K = static_cast<double>(Inradius * Semi);
}

// a * Factor for each length and coordinate (Factor a power of two).
void ScaleBack(TriangleProperties& P, double Factor) {
    for (auto* Group : {&P.Heights, &P.Medians, &P.Bisectors, &P.ExRadii})
        for (double& v : *Group)
            v *= Factor;
    for (double* v : {&P.InRadius, &P.CircumRadius, &P.Semiperimeter})
        *v *= Factor;
    for (PuntoCls* Point : {&P.A, &P.B, &P.C, &P.Centroid, &P.Incenter, &P.Circumcenter, &P.Orthocenter}) {
        Point->X *= Factor;
        Point->Y *= Factor;
    }
}

} // namespace

std::array<double, 15> TriangleProperties::Lengths() const {
    return {Heights[0],   Heights[1],   Heights[2],   Medians[0],   Medians[1],
            Medians[2],   Bisectors[0], Bisectors[1], Bisectors[2], InRadius,
            CircumRadius, ExRadii[0],   ExRadii[1],   ExRadii[2],   Semiperimeter};
}

CevianFeet FeetOf(const TriangleProperties& P) {
    const std::array<PuntoCls, 3> Vertex = {P.A, P.B, P.C};
    CevianFeet Feet;
    for (std::size_t k = 0; k < 3; ++k) {
        // Side k joins the other two vertices, U and V, and lies opposite Vertex[k].
        const PuntoCls& U = Vertex[(k + 1) % 3];
        const PuntoCls& V = Vertex[(k + 2) % 3];
        const PuntoCls& W = Vertex[k];
        const double Dx = V.X - U.X, Dy = V.Y - U.Y;
        // Projection of W onto the side's line, in units of the side's larger component (no overflow).
        const double Unit = std::max(std::fabs(Dx), std::fabs(Dy));
        const double Ux = Dx / Unit, Uy = Dy / Unit;
        const double t = ((W.X - U.X) / Unit * Ux + (W.Y - U.Y) / Unit * Uy) / (Ux * Ux + Uy * Uy);
        Feet.Heights[k].X = U.X + t * Dx;
        Feet.Heights[k].Y = U.Y + t * Dy;
        Feet.Medians[k].X = (U.X + V.X) / 2;
        Feet.Medians[k].Y = (U.Y + V.Y) / 2;
        // The bisector divides the side as the adjacent sides: |U foot| : |foot V| = |WU| : |WV|.
        const double ToU = P.SideLengths[(k + 2) % 3], ToV = P.SideLengths[(k + 1) % 3];
        const double f = ToU / (ToU + ToV);
        Feet.Bisectors[k].X = U.X + f * Dx;
        Feet.Bisectors[k].Y = U.Y + f * Dy;
    }
    return Feet;
}

std::string_view SidesKindName(SidesKind Kind) {
    switch (Kind) {
    case SidesKind::Equilateral:
        return "equilateral";
    case SidesKind::Isosceles:
        return "isosceles";
    case SidesKind::Scalene:
        return "scalene";
    }
    TALMEO_CHECK(false, "unknown kind by sides");
}

std::string_view AnglesKindName(AnglesKind Kind) {
    switch (Kind) {
    case AnglesKind::Acute:
        return "acute";
    case AnglesKind::Right:
        return "right";
    case AnglesKind::Obtuse:
        return "obtuse";
    }
    TALMEO_CHECK(false, "unknown kind by angles");
}

std::string_view SidesKindItalian(SidesKind Kind) {
    switch (Kind) {
    case SidesKind::Equilateral:
        return "equilatero";
    case SidesKind::Isosceles:
        return "isoscele";
    case SidesKind::Scalene:
        return "scaleno";
    }
    TALMEO_CHECK(false, "unknown kind by sides");
}

std::string_view AnglesKindItalian(AnglesKind Kind) {
    switch (Kind) {
    case AnglesKind::Acute:
        return "acutangolo";
    case AnglesKind::Right:
        return "rettangolo";
    case AnglesKind::Obtuse:
        return "ottusangolo";
    }
    TALMEO_CHECK(false, "unknown kind by angles");
}

bool ComputeTriangleProperties(double NewLatoA, double NewLatoB, double NewLatoC,
                               TriangleProperties& RetProperties) {
    return ComputeTriangleProperties(NewLatoA, NewLatoB, NewLatoC, 0, 0, 0, RetProperties);
}

bool ComputeTriangleProperties(double NewLatoA, double NewLatoB, double NewLatoC, double NewAlfa,
                               double NewBeta, double NewGamma, TriangleProperties& RetProperties) {
    std::array<double, 3> Side = {NewLatoA, NewLatoB, NewLatoC};
    for (double v : Side)
        if (!(v > 0 && std::isfinite(v)))
            return false;
    // The sides in decreasing order p >= q >= r, by index.
    std::size_t ip = 0, iq = 1, ir = 2;
    if (Side[ip] < Side[iq])
        std::swap(ip, iq);
    if (Side[iq] < Side[ir])
        std::swap(iq, ir);
    if (Side[ip] < Side[iq])
        std::swap(ip, iq);

    const double Longest = Side[ip];
    const bool Scaled = !(Longest >= UnscaledLow && Longest <= UnscaledHigh);
    int Exponent = 0;
    if (Scaled) {
        Exponent = std::ilogb(Longest);
        for (double& v : Side)
            v = std::scalbn(v, -Exponent);
    }
    const double p = Side[ip], q = Side[iq], r = Side[ir];
    // s - p, s - q, s - r without cancellation. p - q is exact: q >= p / 2 in any triangle (otherwise
    // q + r <= 2 q < p), and r - (p - q) > 0 is then exactly the triangle inequality.
    const double Diff = p - q;
    std::array<double, 3> Minus{}; // s - a, s - b, s - c
    Minus[ip] = (r - Diff) / 2;
    Minus[iq] = (r + Diff) / 2;
    Minus[ir] = (p + (q - r)) / 2;
    // A thin triangle whose angles are known takes its excesses from them: its sides, rounded, may even
    // look aligned (s - p = 0) while the triangle exists.
    const std::array<double, 3> Corner = {NewAlfa, NewBeta, NewGamma};
    const bool FromAngles =
        Corner[iq] > 0 && Corner[ir] > 0 && Corner[ir] < ThinAngle && Corner[iq] + Corner[ir] < TalmeoPi;
    if (!(Minus[ip] > 0) && !FromAngles)
        return false;
    double s = (p + (q + r)) / 2;
    // Heron's formula, the small factors s - p and s - q each paired with a large one.
    double K = std::sqrt(s * Minus[ip]) * std::sqrt(Minus[iq] * Minus[ir]);
    if (FromAngles)
        ExcessesFromAngles(q, Corner, ip, iq, ir, s, Minus, K);
    if (!(K > 0) || !(Minus[ip] > 0))
        return false; // beyond the double range even when scaled: a degenerate triangle

    TriangleProperties P;
    P.SideLengths = {NewLatoA, NewLatoB, NewLatoC};
    PropertiesOfScaled(Side[0], Side[1], Side[2], s, Minus[0], Minus[1], Minus[2], K, P);

    // q^2 + r^2 - p^2 = 2 (s (s - p) - (s - q)(s - r)), as b cos A above.
    const double Pythagoras = 2 * (s * Minus[ip] - Minus[iq] * Minus[ir]);
    if (std::fabs(Pythagoras) <= KindTolerance * (p * p))
        P.Angles = AnglesKind::Right;
    else
        P.Angles = Pythagoras < 0 ? AnglesKind::Obtuse : AnglesKind::Acute;
    if (p - r <= KindTolerance * p)
        P.Sides = SidesKind::Equilateral;
    else if (Diff <= KindTolerance * p || q - r <= KindTolerance * q)
        P.Sides = SidesKind::Isosceles;
    else
        P.Sides = SidesKind::Scalene;

    if (Scaled)
        ScaleBack(P, std::ldexp(1.0, Exponent));
    RetProperties = P;
    return true;
}

std::optional<TriangleProperties> PropertiesOf(const TriangleProblem& Problem, ResultSet Set) {
    const ReportedSets Reported(Problem.LastOutcome());
    if (std::find(Reported.begin(), Reported.end(), Set) == Reported.end())
        return std::nullopt;
    TriangleProperties P;
    if (!ComputeTriangleProperties(Problem.Value(Set, ElementId::a), Problem.Value(Set, ElementId::b),
                                   Problem.Value(Set, ElementId::c), Problem.Value(Set, ElementId::Alfa),
                                   Problem.Value(Set, ElementId::Beta), Problem.Value(Set, ElementId::Gamma),
                                   P))
        return std::nullopt;
    return P;
}

} // namespace talmeo
