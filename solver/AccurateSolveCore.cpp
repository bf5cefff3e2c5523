// The accurate computation of every case in the number type Real (see AccurateSolve.h), compiled for
// double and for long double. Each family reduces to one of three cores, each free of the cancellation
// that ruins needle-like triangles:
//  - three sides, through their excesses s - a, s - b, s - c formed without cancellation: the inradius
//    r = sqrt((s - a)(s - b)(s - c) / s), each angle 2 atan2(r, s - a), the area r s;
//  - two sides and the angle between them: the third side from the half angle, sqrt((u - v)^2 +
//    4 u v sin^2(W/2)), the two other angles by the law of tangents (and the smaller one by its own
//    tangent when their half difference nearly equals their half sum);
//  - a side with its opposite angle and the two other angles: the law of sines.
// The families with area or perimeter solve their equations for the sides in a form without
// cancellation (products of sums and differences of given values) and finish with one of the cores.
#include "AccurateSolveCore.h"

#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace talmeo {

namespace {

// Value times 2^Power, as std::ldexp gives it. Where the product is a normal number it is exact, and so
// equal to the library's; that is nearly always, and the multiplication is much cheaper than the call.
double ScaleByPowerOfTwo(double Value, int Power) {
    if (Power == 0 || Value == 0)
        return Value;
    if (Power >= std::numeric_limits<double>::min_exponent - 1 &&
        Power < std::numeric_limits<double>::max_exponent) {
        const std::uint64_t Bits = static_cast<std::uint64_t>(Power + 1023) << 52;
        double Factor = 0;
        std::memcpy(&Factor, &Bits, sizeof Factor);
        const double Product = Value * Factor;
        const double Magnitude = std::fabs(Product);
        if (Magnitude >= std::numeric_limits<double>::min() &&
            Magnitude <= std::numeric_limits<double>::max())
            return Product;
    }
    return std::ldexp(Value, Power);
}
long double ScaleByPowerOfTwo(long double Value, int Power) {
    return Power == 0 ? Value : std::ldexp(Value, Power);
}

// The solver of a case, its three cores and its families, in the number type Real.
template <class Real> struct Core {
    static constexpr Real PiSolver = static_cast<Real>(TalmeoPi);
    static constexpr Real PiTrue = static_cast<Real>(3.141592653589793238462643383279502884L);
    static constexpr Real ToTrue = PiTrue / PiSolver; // solver radians to true radians
    static constexpr Real ToSolver = PiSolver / PiTrue;

    // An angle in solver radians with its supplement (the solver's pi minus the angle), each accurate.
    struct Angle {
        Real Value = 0;
        Real Sup = 0;
        Real Sin() const { return Value <= PiSolver / 2 ? std::sin(Value * ToTrue) : std::sin(Sup * ToTrue); }
        Real HalfSin() const { return std::sin(Value / 2 * ToTrue); }
        Real HalfCos() const { return std::sin(Sup / 2 * ToTrue); }
    };

    static Angle GivenAngle(double Value) { return {Value, PiSolver - Value}; }

    // The third angle of a triangle with angles U and V: the supplement of the larger less the smaller, so
    // that nothing cancels when the larger lies close to a half turn.
    static Angle Remainder(const Angle& U, const Angle& V) {
        return {U.Value >= V.Value ? U.Sup - V.Value : V.Sup - U.Value, U.Value + V.Value};
    }

    // An angle from its measure in true radians and that of its supplement.
    static Angle FromTrue(Real Value, Real Sup) { return {Value * ToSolver, Sup * ToSolver}; }

    static inline const Angle RightAngleExact{PiSolver / 2, PiSolver / 2};

    // The third angle of two given angles as the classical routines compute it in doubles: (pi - U) - V in
    // the law of sines, pi - (U + V) where the two lie at the ends of the given side.
    static double ThirdInDoubles(double U, double V, bool LawOfSines) {
        return LawOfSines ? (TalmeoPi - U) - V : TalmeoPi - (U + V);
    }

    // One triangle in the scaled frame, by element id.
    struct Triangle {
        std::array<Real, 4> Side{};    // 1..3
        std::array<Angle, 4> Corner{}; // 1..3, the angle opposite each side
        Real Area = 0;
    };

    // The excesses s - side of three sides (any order) without cancellation. False when they form no
    // triangle.
    static bool Excesses(const std::array<Real, 4>& Side, Real& s, std::array<Real, 4>& e) {
        std::size_t ip = 1, iq = 2, ir = 3;
        if (Side[ip] < Side[iq])
            std::swap(ip, iq);
        if (Side[iq] < Side[ir])
            std::swap(iq, ir);
        if (Side[ip] < Side[iq])
            std::swap(ip, iq);
        if (!(Side[ir] > 0))
            return false;
        // p - q is exact whenever q >= p / 2, and otherwise r - (p - q) < 0 anyway.
        const Real Diff = Side[ip] - Side[iq];
        e[ip] = (Side[ir] - Diff) / 2;
        if (!(e[ip] > 0))
            return false;
        e[iq] = (Side[ir] + Diff) / 2;
        e[ir] = (Side[ip] + (Side[iq] - Side[ir])) / 2;
        s = (Side[ip] + (Side[iq] + Side[ir])) / 2;
        return true;
    }

    // The angles and area of a triangle whose sides have the excesses e (and semiperimeter s).
    static void AnglesFromExcesses(Real s, const std::array<Real, 4>& e, Triangle& T) {
        const Real r = std::sqrt(e[1] * e[2] * e[3] / s); // the inradius
        for (std::size_t k = 1; k <= 3; ++k)
            T.Corner[k] = FromTrue(2 * std::atan2(r, e[k]), 2 * std::atan2(e[k], r));
        T.Area = r * s;
    }

    // Sides u, v and the angle W between them: the third side w and the angles U, V opposite u, v. Diff is
    // u - v where the caller knows it better than the difference of the rounded sides.
    static void SideAngleSide(Real u, Real v, const Angle& W, Real& w, Angle& U, Angle& V, Real& Area,
                              Real Diff) {
        const Real hs = W.HalfSin(), hc = W.HalfCos();
        const Real SinW = 2 * hs * hc, CosW = (hc - hs) * (hc + hs);
        w = std::hypot(Diff, 2 * std::sqrt(u * v) * hs);
        // Law of tangents: tan((U - V) / 2) = (u - v) / (u + v) * cot(W / 2).
        const Real Half = W.Sup / 2;
        const Real HalfDiff = std::atan2(Diff * hc, (u + v) * hs) * ToSolver;
        Real Uv = Half + HalfDiff, Vv = Half - HalfDiff;
        if (u >= v && Vv < Half / 16) {
            Vv = std::atan2(v * SinW, u - v * CosW) * ToSolver;
            Uv = W.Sup - Vv;
        } else if (u < v && Uv < Half / 16) {
            Uv = std::atan2(u * SinW, v - u * CosW) * ToSolver;
            Vv = W.Sup - Uv;
        }
        U = {Uv, W.Value + Vv};
        V = {Vv, W.Value + Uv};
        Area = u * v * SinW / 2;
    }

    static void SideAngleSide(Real u, Real v, const Angle& W, Real& w, Angle& U, Angle& V, Real& Area) {
        SideAngleSide(u, v, W, w, U, V, Area, u - v);
    }

    // Side u opposite U, and the angles V and W: the sides v and w opposite them.
    static void AngleAngleSide(Real u, const Angle& U, const Angle& V, const Angle& W, Real& v, Real& w,
                               Real& Area) {
        const Real SinU = U.Sin();
        v = u * V.Sin() / SinU;
        w = u * W.Sin() / SinU;
        Area = u * v * W.Sin() / 2;
    }

    // The case being solved, in the scaled frame.
    class Solver {
    public:
        Solver(CaseFamily Family, const CaseAngles& Angles, const std::array<double, 9>& Given)
            : F(Family), K(Angles), G(Given) {
            // The scale: a power of two that brings the largest given length (or the area's root) near 1.
            Real Largest = 0;
            for (std::size_t id : {1u, 2u, 3u, 8u})
                Largest = std::max(Largest, static_cast<Real>(Given[id]));
            if (Largest > 0)
                Exponent = std::ilogb(Largest);
            else if (Given[7] > 0)
                Exponent = std::ilogb(Given[7]) / 2;
            for (std::size_t id = 1; id <= 8; ++id) {
                const int Power = id == 7 ? 2 * Exponent : (id <= 3 || id == 8 ? Exponent : 0);
                S[id] = ScaleByPowerOfTwo(static_cast<Real>(Given[id]), -Power);
            }
        }

        AccurateSolution Solve();

    private:
        Real Len(std::int16_t Id) const { return S[static_cast<std::size_t>(Id)]; }
        Angle Ang(std::int16_t Id) const { return GivenAngle(G[static_cast<std::size_t>(Id)]); }
        // Side index (1..3) of angle id X (4..6), and the reverse.
        static std::size_t SideOf(std::int16_t AngleId) { return static_cast<std::size_t>(AngleId - 3); }

        // Adds a triangle to the solution (ignored when a value is not a number or not positive).
        void Add(const Triangle& T);
        bool Sss(const std::array<Real, 4>& Side, Triangle& T) const;

        CaseFamily F;
        CaseAngles K;
        std::array<double, 9> G;
        std::array<Real, 9> S{};
        int Exponent = 0;
        AccurateSolution Out;
    };
};

template <class Real> bool Core<Real>::Solver::Sss(const std::array<Real, 4>& Side, Triangle& T) const {
    Real s = 0;
    std::array<Real, 4> e{};
    if (!Excesses(Side, s, e))
        return false;
    T.Side = Side;
    AnglesFromExcesses(s, e, T);
    return true;
}

template <class Real> void Core<Real>::Solver::Add(const Triangle& T) {
    if (Out.Count >= 2)
        return;
    AccurateValues V{};
    for (std::size_t k = 1; k <= 3; ++k) {
        if (!(T.Side[k] > 0) || !(T.Corner[k].Value > 0) || !(T.Corner[k].Sup > 0))
            return;
        V[k] = static_cast<double>(ScaleByPowerOfTwo(T.Side[k], Exponent));
        V[k + 3] = static_cast<double>(T.Corner[k].Value);
    }
    if (!(T.Area > 0))
        return;
    V[7] = static_cast<double>(ScaleByPowerOfTwo(T.Area, 2 * Exponent));
    V[8] = static_cast<double>(ScaleByPowerOfTwo(T.Side[1] + T.Side[2] + T.Side[3], Exponent));
    // The given values stand as given.
    for (std::size_t id = 1; id <= 8; ++id)
        if (G[id] > 0)
            V[id] = G[id];
    for (std::size_t id = 1; id <= 8; ++id) {
        if (std::isnan(V[id]))
            return;
        // A triangle with a value that doubles cannot hold (beyond the largest, or below the smallest
        // normal one, where a double keeps only a few significant digits) exists, but cannot be given as
        // a result set.
        if (!std::isfinite(V[id]) || !(V[id] >= std::numeric_limits<double>::min())) {
            Out.OutOfRange = true;
            return;
        }
    }
    if (Out.Count == 0) {
        Real Smallest = T.Corner[1].Value, Sup = T.Corner[1].Sup;
        for (std::size_t k = 2; k <= 3; ++k) {
            Smallest = std::min(Smallest, T.Corner[k].Value);
            Sup = std::min(Sup, T.Corner[k].Sup);
        }
        Out.SmallestAngle = static_cast<double>(Smallest);
        Out.LargestSupplement = static_cast<double>(Sup);
    }
    Out.Sets[static_cast<std::size_t>(Out.Count++)] = V;
}

template <class Real> AccurateSolution Core<Real>::Solver::Solve() {
    Out.ExtremeScale = IsExtremeScale(G);
    const std::size_t x = SideOf(K.X), y = SideOf(K.Y), z = SideOf(K.Z);
    for (std::int16_t id = 4; id <= 6; ++id) {
        const double v = G[static_cast<std::size_t>(id)];
        if (v > 0 && !(v < TalmeoPi))
            return Out; // a given angle of a half turn or more
    }
    Triangle T;
    switch (F) {
    case CaseFamily::TreLati:
        if (Sss({0, Len(1), Len(2), Len(3)}, T))
            Add(T);
        break;
    case CaseFamily::DueLatiAngComp:
        T.Side[x] = Len(K.x);
        T.Side[y] = Len(K.y);
        T.Corner[z] = Ang(K.Z);
        SideAngleSide(T.Side[x], T.Side[y], T.Corner[z], T.Side[z], T.Corner[x], T.Corner[y], T.Area);
        Add(T);
        break;
    case CaseFamily::LatoAngOppAng:
    case CaseFamily::LatoDueAngAdiac: {
        // A side x with its opposite angle X, or with the angles Y and Z at its ends.
        const bool Opposite = F == CaseFamily::LatoAngOppAng;
        const Angle First = Opposite ? Ang(K.X) : Ang(K.Y);
        const Angle Second = Opposite ? Ang(K.Y) : Ang(K.Z);
        // Two angles leave room for a third as the classical routines compute it, in doubles: angles
        // that leave none there make no triangle, whatever digits lie beyond.
        if (!(ThirdInDoubles(static_cast<double>(First.Value), static_cast<double>(Second.Value), Opposite) >
              0))
            break;
        const Angle Third = Remainder(First, Second);
        if (!(Third.Value > 0))
            break;
        T.Corner[x] = Opposite ? First : Third;
        T.Corner[y] = Opposite ? Second : First;
        T.Corner[z] = Opposite ? Third : Second;
        T.Side[x] = Len(K.x);
        AngleAngleSide(T.Side[x], T.Corner[x], T.Corner[y], T.Corner[z], T.Side[y], T.Side[z], T.Area);
        Add(T);
        break;
    }
    case CaseFamily::DueLatiAngOpp: {
        // Sides x, y and the angle X opposite x: sin Y = y sin X / x by the law of sines, Y acute (and,
        // when x < y, obtuse too); Z the remainder, z by the law of sines.
        const Real lx = Len(K.x), ly = Len(K.y);
        const double GivenX = G[static_cast<std::size_t>(K.X)];
        const Angle X = Ang(K.X);
        const auto Finish = [&](const Angle& AngY) {
            if (!(X.Value + AngY.Value < PiSolver))
                return;
            Triangle t;
            t.Side[x] = lx;
            t.Corner[x] = X;
            t.Corner[y] = AngY;
            t.Corner[z] = Remainder(X, AngY);
            AngleAngleSide(lx, X, AngY, t.Corner[z], t.Side[y], t.Side[z], t.Area);
            t.Side[y] = ly;
            Add(t);
        };
        const auto Acute = [&](Real Sine) {
            const Real True = std::atan2(Sine, std::sqrt((1 - Sine) * (1 + Sine)));
            return FromTrue(True, PiTrue - True);
        };
        if (lx >= ly) {
            if (lx == ly && !(GivenX < RightAngle))
                break;
            Finish(Acute(ly * X.Sin() / lx));
            break;
        }
        if (!(GivenX < RightAngle))
            break;
        // The limit angle asin(x / y); an angle equal to it at 15 digits gives the right triangle.
        const Real Leg = std::sqrt((ly - lx) * (ly + lx));
        const double Limit = static_cast<double>(std::atan2(lx, Leg) * ToSolver);
        if (EqualAt15Digits(Limit, GivenX)) {
            Finish(RightAngleExact);
            break;
        }
        const Real Sine = ly * X.Sin() / lx;
        if (!(Sine < 1))
            break;
        const Angle Y = Acute(Sine);
        Finish(Y);
        Finish({Y.Sup, Y.Value}); // Y obtuse
        break;
    }
    case CaseFamily::Superf2Lati: {
        const Real lx = Len(K.x), ly = Len(K.y), Area = Len(7);
        const double Largest = static_cast<double>(ScaleByPowerOfTwo(lx * ly / 2, 2 * Exponent));
        const double Given = G[7];
        if (EqualAt15Digits(Given, Largest)) {
            T.Corner[z] = RightAngleExact;
        } else if (Given > Largest) {
            break;
        } else {
            const Real Sine = 2 * Area / (lx * ly);
            const Real Cosine = std::sqrt((1 - Sine) * (1 + Sine));
            const Real Acute = std::atan2(Sine, Cosine);
            T.Corner[z] = FromTrue(Acute, PiTrue - Acute);
        }
        T.Side[x] = lx;
        T.Side[y] = ly;
        const bool Right = T.Corner[z].Value == RightAngleExact.Value;
        for (int Pass = 0; Pass < (Right ? 1 : 2); ++Pass) {
            Triangle t = T;
            if (Pass == 1)
                t.Corner[z] = {T.Corner[z].Sup, T.Corner[z].Value}; // the obtuse angle
            Real Heron = 0;
            SideAngleSide(lx, ly, t.Corner[z], t.Side[z], t.Corner[x], t.Corner[y], Heron);
            t.Area = Area;
            Add(t);
        }
        break;
    }
    case CaseFamily::SuperfLatoAngAdiac: {
        // The side y and the angle Z at its end: the side x on Z's other arm from the area.
        const Angle Z = Ang(K.Z);
        const Real ly = Len(K.y), Area = Len(7);
        T.Side[y] = ly;
        T.Side[x] = 2 * Area / (ly * Z.Sin());
        T.Corner[z] = Z;
        Real Again = 0;
        SideAngleSide(T.Side[x], ly, Z, T.Side[z], T.Corner[x], T.Corner[y], Again);
        T.Area = Area;
        Add(T);
        break;
    }
    case CaseFamily::SuperfLatoAngOpp: {
        // y z = 2 S / sin X; (y + z)^2 = x^2 + 4 S cot(X/2) and (y - z)^2 = x^2 - 4 S tan(X/2).
        const Angle X = Ang(K.X);
        const Real lx = Len(K.x), Area = Len(7);
        const Real hs = X.HalfSin(), hc = X.HalfCos();
        const Real Root = 2 * std::sqrt(Area * hs / hc);
        const Real DiffSquare = (lx - Root) * (lx + Root);
        if (!(DiffSquare >= 0))
            break;
        const Real Sum = std::sqrt(lx * lx + 4 * Area * hc / hs);
        const Real Longer = (Sum + std::sqrt(DiffSquare)) / 2;
        const Real Shorter = (Area / (hs * hc)) / Longer;
        // The first triangle has the shorter side y (the search's Y below the isosceles one).
        T.Side[x] = lx;
        T.Side[y] = Shorter;
        T.Side[z] = Longer;
        T.Corner[x] = X;
        Real Again = 0, Product = 0;
        SideAngleSide(Shorter, Longer, X, Again, T.Corner[y], T.Corner[z], Product, -std::sqrt(DiffSquare));
        T.Area = Area;
        Add(T);
        break;
    }
    case CaseFamily::DueAngSuperf:
    case CaseFamily::DueAngPerim: {
        const Angle X = Ang(K.X), Y = Ang(K.Y);
        if (!(ThirdInDoubles(G[static_cast<std::size_t>(K.X)], G[static_cast<std::size_t>(K.Y)], true) > 0))
            break; // no room for a third angle, as the classical routines compute it
        const Angle Z = Remainder(X, Y);
        if (!(Z.Value > 0))
            break;
        const Real sX = X.Sin(), sY = Y.Sin(), sZ = Z.Sin();
        const Real lx = F == CaseFamily::DueAngSuperf ? std::sqrt(2 * Len(7) * sX / (sY * sZ))
                                                      : Len(8) * sX / ((sX + sY) + sZ);
        T.Corner[x] = X;
        T.Corner[y] = Y;
        T.Corner[z] = Z;
        T.Side[x] = lx;
        AngleAngleSide(lx, X, Y, Z, T.Side[y], T.Side[z], T.Area);
        Add(T);
        break;
    }
    case CaseFamily::Perim2Lati: {
        std::array<Real, 4> Side{};
        Side[x] = Len(K.x);
        Side[y] = Len(K.y);
        Side[z] = (Len(8) - Side[x]) - Side[y];
        if (Sss(Side, T))
            Add(T);
        break;
    }
    case CaseFamily::PerimLatoAngOpp: {
        // u = y + z = P - x; y z = (u - x)(u + x) / (4 cos^2(X/2)),
        // (y - z)^2 = (x - u sin(X/2))(x + u sin(X/2)) / cos^2(X/2).
        const Angle X = Ang(K.X);
        const Real lx = Len(K.x), u = Len(8) - lx;
        if (!(u > lx))
            break;
        const Real hs = X.HalfSin(), hc = X.HalfCos();
        // For a wide X, x - u sin(X/2) = (x - u) + u (1 - sin(X/2)), where 1 - sin(X/2) = 2 sin^2((pi - X) /
        // 4) keeps its digits when X lies close to a half turn.
        const Real Quarter = std::sin(X.Sup / 4 * ToTrue);
        const Real Short = hs > 0.5L ? (lx - u) + 2 * u * Quarter * Quarter : lx - u * hs;
        const Real DiffSquare = Short * (lx + u * hs);
        if (!(DiffSquare >= 0))
            break;
        const Real Longer = (u + std::sqrt(DiffSquare) / hc) / 2;
        const Real Shorter = ((u - lx) * (u + lx) / (4 * hc * hc)) / Longer;
        T.Side[x] = lx;
        T.Side[y] = Shorter;
        T.Side[z] = Longer;
        T.Corner[x] = X;
        Real Again = 0;
        SideAngleSide(Shorter, Longer, X, Again, T.Corner[y], T.Corner[z], T.Area,
                      -std::sqrt(DiffSquare) / hc);
        Add(T);
        break;
    }
    case CaseFamily::PerimLatoAngAdiac: {
        // x lies between the angles Y and Z; with u = y + z = P - x the law of cosines at Y gives
        // z = (u - x)(u + x) / (2 (u - x cos Y)), where u - x cos Y = (u - x) + 2 x sin^2(Y/2).
        const Angle Y = Ang(K.Y);
        const Real lx = Len(K.x), u = Len(8) - lx;
        if (!(u > lx))
            break;
        const Real hs = Y.HalfSin();
        const Real Den = 2 * ((u - lx) + 2 * lx * hs * hs);
        T.Side[x] = lx;
        T.Side[z] = (u - lx) * (u + lx) / Den;
        T.Side[y] = ((u - lx) * (u - lx) + 4 * u * lx * hs * hs) / Den;
        T.Corner[y] = Y;
        Real Again = 0;
        SideAngleSide(lx, T.Side[z], Y, Again, T.Corner[x], T.Corner[z], T.Area);
        Add(T);
        break;
    }
    case CaseFamily::SuperfPerimLato:
    case CaseFamily::SuperfPerimAng: {
        // The excesses of y and z are the roots of t^2 - (s - ... ) : (s - y) + (s - z) = x and
        // (s - y)(s - z) = S^2 / (s (s - x)), by Heron's formula.
        const Real Area = Len(7), s = Len(8) / 2;
        Real ex = 0, lx = 0;
        if (F == CaseFamily::SuperfPerimLato) {
            lx = Len(K.x);
            ex = (Len(8) - 2 * lx) / 2;
        } else {
            // s - x = r / tan(X/2) with the inradius r = S / s.
            const Angle X = Ang(K.X);
            ex = (Area / s) * (X.HalfCos() / X.HalfSin());
            lx = s - ex;
        }
        if (!(ex > 0) || !(lx > 0))
            break;
        const Real Product = (Area / s) * (Area / ex);
        const Real Root = 2 * std::sqrt(Product);
        const Real Disc = (lx - Root) * (lx + Root);
        if (!(Disc >= 0))
            break;
        const Real Larger = (lx + std::sqrt(Disc)) / 2;
        const Real Smaller = Product / Larger;
        std::array<Real, 4> e{};
        e[x] = ex;
        e[y] = Smaller; // the longer side y
        e[z] = Larger;
        T.Side[x] = F == CaseFamily::SuperfPerimLato ? lx : e[y] + e[z];
        T.Side[y] = ex + e[z];
        T.Side[z] = ex + e[y];
        AnglesFromExcesses(s, e, T);
        if (F == CaseFamily::SuperfPerimAng)
            T.Corner[x] = Ang(K.X);
        Add(T);
        break;
    }
    }
    return Out;
}

} // namespace

template <class Real>
AccurateSolution SolveAccuratelyIn(CaseFamily Family, const CaseAngles& K,
                                   const std::array<double, 9>& Given) {
    return typename Core<Real>::Solver(Family, K, Given).Solve();
}

template AccurateSolution SolveAccuratelyIn<double>(CaseFamily, const CaseAngles&,
                                                    const std::array<double, 9>&);
template AccurateSolution SolveAccuratelyIn<long double>(CaseFamily, const CaseAngles&,
                                                         const std::array<double, 9>&);

} // namespace talmeo
