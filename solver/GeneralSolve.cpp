// The general solver: closed forms where a family has one, else the certified search over the shape.
//
// The search, chart by chart (each chart takes the two smaller excesses as coordinates u, v in
// [0, 1/2]^2): a box is dropped when a residual's interval over it excludes 0, or when the Krawczyk
// operator K(X) = m - Y F(m) + (I - Y J(X)) (X - m) misses it; a box that K maps into its own interior
// holds exactly one root (and that root is strictly inside the open triangle of shapes); otherwise the box
// shrinks to its intersection with K and is bisected. A box that gets down to 1e-7 of its coordinates
// without a decision lies at, or next to, a double root: Newton in long double from its centre decides
// it. Each root is polished by Newton in double, then in long double, in the chart where its largest
// excess is the computed one, and two roots count as one only when their sides agree to 1e-10.
// The depth-first search of a chart stops after 100000 boxes; the boxes still waiting then get a search
// each, with a smaller guard, and Newton from where each of those stops: the answer says (Complete) whether
// every box was decided.
#include "GeneralShape.h"

#include <talmeo/solver/GeneralSolve.h>
#include <talmeo/trig/Check.h>
#include <talmeo/trig/TrigCls.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace talmeo {

// In GeneralReasons.cpp.
namespace general {
std::optional<GeneralSolution> SolveDependent(const std::array<GeneralGiven, 3>& Given, AngleUnit Unit);
NoTriangleReason ReasonForNoGeneralTriangle(const std::array<GeneralGiven, 3>& Given, AngleUnit Unit);
NoTriangleReason GivenNotValid(const GeneralGiven& Given, AngleUnit Unit);
NoTriangleReason AnglesOnlyReason();
NoTriangleReason AnglePairTooLarge(const GeneralGiven& p, const GeneralGiven& q, AngleUnit Unit);
} // namespace general

namespace general {
namespace {

using G = GeneralElement;
constexpr long double ToTrue = TruePi / static_cast<long double>(TalmeoPi);
constexpr long double ToSolver = static_cast<long double>(TalmeoPi) / TruePi;

// ---- The triangle of a shape -----------------------------------------------------------------------

// The triangle with excesses s (semiperimeter 1) scaled so that given Ref has its value.
GeneralTriangle TriangleOf(const Excesses<long double>& s, const GeneralGiven& Ref) {
    // The 22 elements at semiperimeter 1, straight from the excesses (products and roots of positive
    // quantities only), then scaled.
    std::array<long double, GeneralElementCount> v{};
    const auto& e = s.e;
    std::array<long double, 3> Side{};
    for (std::size_t k = 0; k < 3; ++k)
        Side[k] = AtomValue(s, AtA + k);
    const long double K = std::sqrt(e[0] * e[1] * e[2]);
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t i = (k + 1) % 3, j = (k + 2) % 3;
        v[k] = Side[k];
        v[3 + k] = AngleValue(s, static_cast<int>(k)) * ToSolver;
        v[8 + k] = 2 * K / Side[k];
        v[11 + k] = std::sqrt(AtomValue(s, AtMA + k));
        v[14 + k] = 2 * std::sqrt(Side[i] * Side[j]) * std::sqrt(e[k]) / (1 + e[k]);
        v[19 + k] = K / e[k];
    }
    v[6] = K;
    v[7] = 2;
    v[17] = K;
    v[18] = Side[0] * Side[1] * Side[2] / (4 * K);
    const int k = NamesOf(Ref.Id).Degree;
    const long double F = v[GeneralIndex(Ref.Id)];
    const long double Scale = k == 1 ? Ref.Value / F : std::sqrt(Ref.Value / F);
    GeneralTriangle t;
    for (const GeneralElementName& n : GeneralElementNames()) {
        const std::size_t i = GeneralIndex(n.Id);
        long double Out = v[i];
        if (n.Degree == 1)
            Out *= Scale;
        else if (n.Degree == 2)
            Out *= Scale * Scale;
        t.Values[i] = static_cast<double>(Out);
    }
    return t;
}

// The excesses of the triangle with angles A, B, C (true radians, positive, sum pi), semiperimeter 1:
// x = tan(B/2) tan(C/2) / (sum of the three products), as r = (s - a) tan(A/2).
Excesses<long double> ExcessesOfAngles(long double A, long double B, long double C) {
    const long double ta = std::tan(A / 2), tb = std::tan(B / 2), tc = std::tan(C / 2);
    const long double p = tb * tc, q = tc * ta, r = ta * tb;
    const long double Sum = p + q + r; // = 1 exactly in real numbers
    Excesses<long double> s;
    s.e = {p / Sum, q / Sum, r / Sum};
    s.Big = static_cast<int>(std::max_element(s.e.begin(), s.e.end()) - s.e.begin());
    return s;
}

bool Finite(const GeneralTriangle& t) {
    for (double v : t.Values)
        if (!(std::isfinite(v) && v > 0))
            return false;
    return true;
}

// ---- The two residuals of a problem -----------------------------------------------------------------

struct Plan {
    std::array<Residual, 2> R;
    GeneralGiven Ref; // the length or area that fixes the scale
};

// Residuals: the angle (if any) and log(F_g)/k_g - log(F_ref)/k_ref against the same for the values.
Plan MakePlan(const std::array<GeneralGiven, 3>& Given) {
    Plan p;
    std::vector<GeneralGiven> Scaled;
    int n = 0;
    for (const GeneralGiven& g : Given) {
        if (IsGeneralAngle(g.Id)) {
            p.R[static_cast<std::size_t>(n)].Angle = AngleNumber(g.Id);
            p.R[static_cast<std::size_t>(n)].Target = g.Value * ToTrue;
            ++n;
        } else {
            Scaled.push_back(g);
        }
    }
    // The reference: a length rather than the area (a square root less).
    std::stable_sort(Scaled.begin(), Scaled.end(), [](const GeneralGiven& l, const GeneralGiven& r) {
        return NamesOf(l.Id).Degree < NamesOf(r.Id).Degree;
    });
    p.Ref = Scaled.front();
    const LogForm RefForm = LogFormOf(p.Ref.Id);
    const long double kr = NamesOf(p.Ref.Id).Degree;
    for (std::size_t i = 1; i < Scaled.size(); ++i) {
        const LogForm f = LogFormOf(Scaled[i].Id);
        const long double k = NamesOf(Scaled[i].Id).Degree;
        Residual& r = p.R[static_cast<std::size_t>(n++)];
        for (std::size_t a = 0; a < AtomCount; ++a)
            r.Form.Coef[a] = static_cast<double>(f.Coef[a] / k - RefForm.Coef[a] / kr);
        r.Form.Const = f.Const / k - RefForm.Const / kr -
                       (std::log(static_cast<long double>(Scaled[i].Value)) / k -
                        std::log(static_cast<long double>(p.Ref.Value)) / kr);
    }
    return p;
}

// ---- Newton ---------------------------------------------------------------------------------------------

// One Newton step in chart coordinates (u, v); false when the Jacobian is singular or not finite.
template <class F> bool NewtonStep(const Plan& p, int Big, F& u, F& v, F& Size) {
    const Dual<F> du(u, 1, 0), dv(v, 0, 1);
    const Excesses<Dual<F>> s = FromChart(Big, du, dv);
    Dual<F> r0, r1;
    if constexpr (std::is_same_v<F, long double>) {
        r0 = EvaluateLong(p.R[0], s);
        r1 = EvaluateLong(p.R[1], s);
    } else {
        r0 = Evaluate(p.R[0], s);
        r1 = Evaluate(p.R[1], s);
    }
    const F Det = r0.D0 * r1.D1 - r0.D1 * r1.D0;
    if (!(std::isfinite(static_cast<double>(Det))) || Det == 0)
        return false;
    F su = -(r1.D1 * r0.V - r0.D1 * r1.V) / Det;
    F sv = -(-r1.D0 * r0.V + r0.D0 * r1.V) / Det;
    if (!std::isfinite(static_cast<double>(su)) || !std::isfinite(static_cast<double>(sv)))
        return false;
    // Stay inside the chart's domain: never more than half way to a coordinate's zero.
    if (u + su <= 0)
        su = -u / 2;
    if (v + sv <= 0)
        sv = -v / 2;
    if (1 - (u + su) - (v + sv) <= 0) {
        su /= 2;
        sv /= 2;
    }
    u += su;
    v += sv;
    Size = std::max(std::fabs(su) / u, std::fabs(sv) / v);
    return true;
}

// The chart point of excesses e in the chart whose computed excess is Big.
void ToChart(const Excesses<long double>& s, int Big, long double& u, long double& v) {
    u = s.e[static_cast<std::size_t>((Big + 1) % 3)];
    v = s.e[static_cast<std::size_t>((Big + 2) % 3)];
}

// Newton from s, in the chart of the largest excess; false when it does not settle on a root.
bool Polish(const Plan& p, Excesses<long double>& s, int Iterations = 40) {
    for (int Round = 0; Round < 3; ++Round) {
        const int Big = static_cast<int>(std::max_element(s.e.begin(), s.e.end()) - s.e.begin());
        long double u = 0, v = 0;
        ToChart(s, Big, u, v);
        double ud = static_cast<double>(u), vd = static_cast<double>(v), Size = 1;
        for (int i = 0; i < Iterations && Size > 1e-16; ++i)
            if (!NewtonStep<double>(p, Big, ud, vd, Size))
                break;
        u = ud;
        v = vd;
        long double SizeL = 1;
        for (int i = 0; i < 6 && SizeL > 1e-19L; ++i)
            if (!NewtonStep<long double>(p, Big, u, v, SizeL))
                return false;
        s = FromChart(Big, u, v);
        // Settled in its own chart: done; else again in the chart of the new largest excess.
        if (static_cast<int>(std::max_element(s.e.begin(), s.e.end()) - s.e.begin()) == Big)
            break;
    }
    for (long double e : s.e)
        if (!(e > 0))
            return false;
    // The residuals, relative to what the arithmetic can reach.
    const long double r0 = EvaluateLong(p.R[0], s), r1 = EvaluateLong(p.R[1], s);
    return std::fabs(r0) < 1e-13L && std::fabs(r1) < 1e-13L;
}

// ---- The certified search ------------------------------------------------------------------------------

// A box in the logarithms of the chart's t and q: a needle or a flat triangle sits at large negative
// coordinates, where every residual is nearly affine in them, so that the Krawczyk test decides such
// boxes whole instead of meeting them again at every scale.
struct Box {
    Interval T, Q; // log t and log q
};

struct Found {
    Excesses<long double> Shape;
    bool Certified = false;
};

constexpr int MaxBoxesPerChart = 100000;  // the depth-first search's guard; no ordinary problem comes near it
constexpr int MaxBoxesPerWaiting = 2000;  // then each box still waiting gets this many
constexpr int MaxBoxesAfterGuard = 20000; // and all of them together this many
constexpr double UndecidedWidth = 1e-7;   // of the logarithms: t and q to 1e-7 of themselves
constexpr double SmallestLog = -184;      // t and q from 1e-80: no triangle of doubles is thinner

Excesses<long double> FromPolar(const PolarChart& c, long double t, long double q) {
    Excesses<long double> s;
    s.Big = c.Big;
    s.e[static_cast<std::size_t>(c.Big)] = 1 - t;
    s.e[static_cast<std::size_t>(c.Small)] = t * q;
    s.e[static_cast<std::size_t>(c.Other)] = t * (1 - q);
    return s;
}

void SearchChart(const Plan& p, const PolarChart& c, std::vector<Found>& Roots,
                 std::vector<Excesses<long double>>& Undecided, GeneralSearchRecord& Record) {
    std::vector<Box> Stack;
    Stack.reserve(64);
    // The ordinary shapes in one box, the thin ones (t or q below 1/64) in three more: bisecting the whole
    // range of the logarithms would first spend a dozen boxes on the way down from the thin end.
    const double Edge = -std::log(64.0), TopT = std::log(2.0 / 3), TopQ = -std::log(2.0);
    Stack.push_back({{SmallestLog, Edge}, {SmallestLog, Edge}});
    Stack.push_back({{SmallestLog, Edge}, {Edge, TopQ}});
    Stack.push_back({{Edge, TopT}, {SmallestLog, Edge}});
    Stack.push_back({{Edge, TopT}, {Edge, TopQ}});
    const PolarForm F0 = CompilePolar(p.R[0], c), F1 = CompilePolar(p.R[1], c);
    // One box: dropped, certified, left undecided, or split into two pushed on Pending.
    const auto Examine = [&](Box X, std::vector<Box>& Pending) {
        // Only boxes that meet the chart's region: other <= big, that is t (2 - q) <= 1.
        const Interval pt = Exp(X.T), pq = Exp(X.Q);
        if (pt.Lo * (2 - pq.Hi) > 1)
            return;
        // Exclusion by the plain enclosure first (most boxes end here), then with derivatives.
        PolarIntervals Plain(c, pt, pq);
        if (!Plain.Evaluate(F0).Contains(0) || !Plain.Evaluate(F1).Contains(0))
            return;
        PolarDuals WithDerivatives(Plain);
        const Dual<Interval> f0 = WithDerivatives.Evaluate(F0), f1 = WithDerivatives.Evaluate(F1);
        if (!f0.V.Contains(0) || !f1.V.Contains(0))
            return;
        // Krawczyk.
        const double m00 = f0.D0.Mid(), m01 = f0.D1.Mid(), m10 = f1.D0.Mid(), m11 = f1.D1.Mid();
        const double Det = m00 * m11 - m01 * m10;
        if (std::isfinite(Det) && Det != 0 && std::isfinite(m00) && std::isfinite(m01) &&
            std::isfinite(m10) && std::isfinite(m11)) {
            const double y00 = m11 / Det, y01 = -m01 / Det, y10 = -m10 / Det, y11 = m00 / Det;
            const double mt = X.T.Mid(), mq = X.Q.Mid();
            const Interval et = Exp(Interval(mt)), eq = Exp(Interval(mq));
            PolarIntervals AtMid(c, et, eq);
            const Interval g0 = AtMid.Evaluate(F0);
            const Interval g1 = AtMid.Evaluate(F1);
            const Interval Dt = X.T - Interval(mt), Dq = X.Q - Interval(mq);
            // The mean-value enclosure f(m) + J(X) (X - m): much tighter than the plain one on small boxes.
            if (!(g0 + f0.D0 * Dt + f0.D1 * Dq).Contains(0) || !(g1 + f1.D0 * Dt + f1.D1 * Dq).Contains(0))
                return;
            // I - Y J(X)
            const Interval c00 = Interval(1.0) - (Interval(y00) * f0.D0 + Interval(y01) * f1.D0);
            const Interval c01 = Interval(0.0) - (Interval(y00) * f0.D1 + Interval(y01) * f1.D1);
            const Interval c10 = Interval(0.0) - (Interval(y10) * f0.D0 + Interval(y11) * f1.D0);
            const Interval c11 = Interval(1.0) - (Interval(y10) * f0.D1 + Interval(y11) * f1.D1);
            const Interval K0 =
                Interval(mt) - (Interval(y00) * g0 + Interval(y01) * g1) + c00 * Dt + c01 * Dq;
            const Interval K1 =
                Interval(mq) - (Interval(y10) * g0 + Interval(y11) * g1) + c10 * Dt + c11 * Dq;
            if (Disjoint(K0, X.T) || Disjoint(K1, X.Q))
                return;
            if (K0.Lo > X.T.Lo && K0.Hi < X.T.Hi && K1.Lo > X.Q.Lo && K1.Hi < X.Q.Hi) {
                ++Record.Certified;
                Found r;
                r.Certified = true;
                r.Shape = FromPolar(c, std::exp(static_cast<long double>(K0.Mid())),
                                    std::exp(static_cast<long double>(K1.Mid())));
                Roots.push_back(r);
                return;
            }
            X.T = Intersect(X.T, K0);
            X.Q = Intersect(X.Q, K1);
        }
        const double wt = X.T.Width(), wq = X.Q.Width();
        // Undecided once either coordinate is down to the smallest width: near a root that is a double
        // root; elsewhere a point where the shape functions themselves are singular (a median of length
        // 0 at a flat isosceles triangle), where splitting the other coordinate would go on for ever.
        if (wt < UndecidedWidth || wq < UndecidedWidth) {
            Undecided.push_back(FromPolar(c, std::exp(static_cast<long double>(X.T.Mid())),
                                          std::exp(static_cast<long double>(X.Q.Mid()))));
            return;
        }
        // Split where the residuals change most across the box (the width weighted by the derivative):
        // along a flat triangle's edge they hardly depend on log q, and splitting there would only
        // repeat the same boxes at every scale.
        const auto Mag = [](const Interval& I) { return std::max(std::fabs(I.Lo), std::fabs(I.Hi)); };
        double et = std::max(Mag(f0.D0), Mag(f1.D0)) * wt, eq = std::max(Mag(f0.D1), Mag(f1.D1)) * wq;
        if (!std::isfinite(et) || !std::isfinite(eq) || std::isnan(et - eq)) {
            et = wt;
            eq = wq;
        }
        const bool SplitT = et >= eq;
        Box Lower = X, Upper = X;
        if (SplitT) {
            const double Mid = X.T.Mid();
            Lower.T.Hi = Mid;
            Upper.T.Lo = Mid;
        } else {
            const double Mid = X.Q.Mid();
            Lower.Q.Hi = Mid;
            Upper.Q.Lo = Mid;
        }
        Pending.push_back(Upper);
        Pending.push_back(Lower);
    };
    int Boxes = 0;
    while (!Stack.empty() && Boxes < MaxBoxesPerChart) {
        const Box X = Stack.back();
        Stack.pop_back();
        ++Boxes;
        Examine(X, Stack);
    }
    if (!Stack.empty()) {
        // The guard met: the search has been held in one region, most often a curve along which both
        // residuals nearly vanish (the givens of a needle can be nearly dependent), and the boxes still
        // waiting may hold roots. Each is searched on its own, largest first, with a guard of its own; the
        // answer is complete when none of them meets it.
        std::vector<Box> Pending;
        int Left = MaxBoxesAfterGuard;
        for (const Box& Waiting : Stack) {
            Pending.assign(1, Waiting);
            int Own = 0;
            while (!Pending.empty() && Own < MaxBoxesPerWaiting && Left > 0) {
                const Box X = Pending.back();
                Pending.pop_back();
                ++Own;
                --Left;
                Examine(X, Pending);
            }
            Boxes += Own;
            if (Pending.empty())
                continue;
            // Not decided: Newton in long double from the next box, as from an undecided box.
            Record.Complete = false;
            const Box& Next = Pending.back();
            Undecided.push_back(FromPolar(c, std::exp(static_cast<long double>(Next.T.Mid())),
                                          std::exp(static_cast<long double>(Next.Q.Mid()))));
        }
    }
    Record.Boxes += Boxes;
}

// Whether two triangles are the same within the tolerance of the answer (sides to 1e-10 relative).
bool SameTriangle(const GeneralTriangle& p, const GeneralTriangle& q) {
    for (G Id : {G::a, G::b, G::c})
        if (std::fabs(p[Id] - q[Id]) > 1e-10 * std::max(p[Id], q[Id]))
            return false;
    return true;
}

// Whether p comes before q: by a, then b, then c, values equal to 1e-12 counting as ties (two triangles
// that share a given side must not swap places on its last bit).
bool Before(const GeneralTriangle& p, const GeneralTriangle& q) {
    for (G Id : {G::a, G::b, G::c}) {
        if (std::fabs(p[Id] - q[Id]) <= 1e-12 * std::max(p[Id], q[Id]))
            continue;
        return p[Id] < q[Id];
    }
    return false;
}

void SortAndMerge(std::vector<GeneralTriangle>& Triangles) {
    // The kept triangles, sorted, grow at the front of the same vector (never past the one being read).
    std::size_t Kept = 0;
    for (std::size_t i = 0; i < Triangles.size(); ++i) {
        const GeneralTriangle t = Triangles[i];
        bool Seen = false;
        for (std::size_t k = 0; k < Kept; ++k)
            Seen = Seen || SameTriangle(Triangles[k], t);
        if (Seen)
            continue;
        // Insertion: a handful of triangles at most.
        std::size_t At = 0;
        while (At < Kept && !Before(t, Triangles[At]))
            ++At;
        for (std::size_t k = Kept; k > At; --k)
            Triangles[k] = Triangles[k - 1];
        Triangles[At] = t;
        ++Kept;
    }
    Triangles.resize(Kept);
}

void SearchAll(const std::array<GeneralGiven, 3>& Given, GeneralSolution& Out) {
    const Plan p = MakePlan(Given);
    std::vector<Found> Roots;
    for (int Big = 0; Big < 3; ++Big) {
        for (int Order = 0; Order < 2; ++Order) {
            PolarChart c;
            c.Big = Big;
            c.Small = (Big + 1 + Order) % 3;
            c.Other = (Big + 2 - Order) % 3;
            std::vector<Excesses<long double>> Here;
            SearchChart(p, c, Roots, Here, Out.Search);
            Out.Search.Undecided += static_cast<int>(Here.size());
            // Decided in long double: Newton from each undecided box's centre (at most a few hundred).
            const std::size_t Step = std::max<std::size_t>(1, Here.size() / 256);
            for (std::size_t i = 0; i < Here.size(); i += Step) {
                Found r;
                r.Shape = Here[i];
                Roots.push_back(r);
            }
        }
    }
    for (Found& r : Roots) {
        if (!Polish(p, r.Shape)) {
            if (!r.Certified)
                continue;
            // A certified root whose polish wandered: its certified box centre, unpolished, is still the
            // root to the box's width; polish once more from there with fewer steps.
        }
        const GeneralTriangle t = TriangleOf(r.Shape, p.Ref);
        if (Finite(t))
            Out.Triangles.push_back(t);
    }
    SortAndMerge(Out.Triangles);
}

// ---- Closed forms ---------------------------------------------------------------------------------------

const GeneralGiven* Find(const std::array<GeneralGiven, 3>& Given, G Id) {
    for (const GeneralGiven& g : Given)
        if (g.Id == Id)
            return &g;
    return nullptr;
}

// The triangle with sides a, b, c (true values), if they form one.
bool AddSides(long double a, long double b, long double c, GeneralSolution& Out) {
    GeneralTriangle t;
    if (!GeneralElementsOfSides(static_cast<double>(a), static_cast<double>(b), static_cast<double>(c), t))
        return false;
    Out.Triangles.push_back(t);
    return true;
}

// Two angles: the third is what is left, the other given fixes the size.
bool TwoAngles(const std::array<GeneralGiven, 3>& Given, AngleUnit Unit, GeneralSolution& Out) {
    std::array<long double, 3> Angle{};
    int Count = 0;
    const GeneralGiven* Other = nullptr;
    std::array<const GeneralGiven*, 2> Pair{};
    for (const GeneralGiven& g : Given) {
        if (IsGeneralAngle(g.Id)) {
            Angle[static_cast<std::size_t>(AngleNumber(g.Id))] = g.Value * ToTrue;
            Pair[static_cast<std::size_t>(Count++)] = &g;
        } else {
            Other = &g;
        }
    }
    if (Count != 2)
        return false;
    Out.Method = GeneralMethod::TwoAngles;
    const std::size_t Missing = Angle[0] == 0 ? 0 : (Angle[1] == 0 ? 1 : 2);
    Angle[Missing] = TruePi - Angle[(Missing + 1) % 3] - Angle[(Missing + 2) % 3];
    if (!(Pair[0]->Value + Pair[1]->Value < TalmeoPi) || !(Angle[Missing] > 0)) {
        Out.Status = GeneralStatus::NoTriangle;
        Out.Reason = AnglePairTooLarge(*Pair[0], *Pair[1], Unit);
        return true;
    }
    const GeneralTriangle t = TriangleOf(ExcessesOfAngles(Angle[0], Angle[1], Angle[2]), *Other);
    if (Finite(t))
        Out.Triangles.push_back(t);
    return true;
}

// The area of the triangle with sides p, q, r (Kahan's form, sides sorted); 0 when they form none.
long double KahanArea(long double p, long double q, long double r) {
    if (p < q)
        std::swap(p, q);
    if (q < r)
        std::swap(q, r);
    if (p < q)
        std::swap(p, q);
    const long double f = (r - (p - q));
    if (!(f > 0))
        return 0;
    return std::sqrt((p + (q + r)) * f * (r + (p - q)) * (p + (q - r))) / 4;
}

// Three heights: the sides are proportional to 1/ha, 1/hb, 1/hc; with K0 the area of the triangle of
// those reciprocals, the sides are (1/ha) / (2 K0), ...
bool ThreeHeights(const std::array<GeneralGiven, 3>& Given, GeneralSolution& Out) {
    const GeneralGiven *ha = Find(Given, G::ha), *hb = Find(Given, G::hb), *hc = Find(Given, G::hc);
    if (!ha || !hb || !hc)
        return false;
    Out.Method = GeneralMethod::ThreeHeights;
    const long double p = 1.0L / ha->Value, q = 1.0L / hb->Value, r = 1.0L / hc->Value;
    const long double K0 = KahanArea(p, q, r);
    if (K0 > 0)
        AddSides(p / (2 * K0), q / (2 * K0), r / (2 * K0), Out);
    return true;
}

// Three medians: a = (2/3) sqrt(2 mb^2 + 2 mc^2 - ma^2), ..., when the medians form a triangle.
bool ThreeMedians(const std::array<GeneralGiven, 3>& Given, GeneralSolution& Out) {
    const GeneralGiven *ma = Find(Given, G::ma), *mb = Find(Given, G::mb), *mc = Find(Given, G::mc);
    if (!ma || !mb || !mc)
        return false;
    Out.Method = GeneralMethod::ThreeMedians;
    GeneralTriangle Medians;
    if (!GeneralElementsOfSides(ma->Value, mb->Value, mc->Value, Medians))
        return true;
    // The sides are 4/3 of the medians of the triangle of the medians.
    AddSides(Medians[G::ma] * 4 / 3.0L, Medians[G::mb] * 4 / 3.0L, Medians[G::mc] * 4 / 3.0L, Out);
    return true;
}

// A side with the circumradius: sin of its opposite angle = side / (2 R), that angle or its supplement;
// with a second side (its angle likewise) or an angle not opposite the first side.
bool SideWithR(const std::array<GeneralGiven, 3>& Given, GeneralSolution& Out) {
    const GeneralGiven* R = Find(Given, G::R);
    if (!R)
        return false;
    // At most three of each (no heap: this family is solved in about a microsecond).
    std::array<std::pair<int, long double>, 3> Sines{}; // angle number, its sine
    std::array<std::pair<int, long double>, 3> Angles{};
    std::size_t SineCount = 0, AngleCount = 0;
    for (const GeneralGiven& g : Given) {
        const int Code = GeneralCode(g.Id);
        if (Code >= 1 && Code <= 3)
            Sines[SineCount++] = {Code - 1, g.Value / (2.0L * R->Value)};
        else if (IsGeneralAngle(g.Id))
            Angles[AngleCount++] = {AngleNumber(g.Id), g.Value * ToTrue};
    }
    if (SineCount == 0 || SineCount + AngleCount != 2)
        return false;
    Out.Method = SineCount == 2 ? GeneralMethod::TwoSidesAndR : GeneralMethod::SideAngleAndR;
    for (std::size_t i = 0; i < SineCount; ++i)
        if (!(Sines[i].second <= 1))
            return true; // a side longer than the diameter: no triangle
    // Each known angle: its value, or for a side both candidates.
    std::array<std::array<long double, 3>, 4> Candidates{};
    std::size_t CandidateCount = 0;
    const auto Options = [](long double Sine) {
        const long double Acute = std::asin(std::min(1.0L, Sine));
        return std::array<long double, 2>{Acute, TruePi - Acute};
    };
    const int k0 = Sines[0].first;
    for (long double A0 : Options(Sines[0].second)) {
        if (SineCount == 2) {
            for (long double A1 : Options(Sines[1].second)) {
                std::array<long double, 3>& t = Candidates[CandidateCount++];
                t[static_cast<std::size_t>(k0)] = A0;
                t[static_cast<std::size_t>(Sines[1].first)] = A1;
            }
        } else {
            std::array<long double, 3>& t = Candidates[CandidateCount++];
            t[static_cast<std::size_t>(k0)] = A0;
            t[static_cast<std::size_t>(Angles[0].first)] = Angles[0].second;
        }
    }
    Out.Triangles.reserve(CandidateCount);
    for (std::size_t i = 0; i < CandidateCount; ++i) {
        std::array<long double, 3>& t = Candidates[i];
        const std::size_t Missing = t[0] == 0 ? 0 : (t[1] == 0 ? 1 : 2);
        t[Missing] = TruePi - t[(Missing + 1) % 3] - t[(Missing + 2) % 3];
        // A right angle met twice (side = 2 R) is one triangle; no angle may be 0.
        if (!(t[0] > 1e-300L && t[1] > 1e-300L && t[2] > 1e-300L))
            continue;
        const GeneralTriangle Tri = TriangleOf(ExcessesOfAngles(t[0], t[1], t[2]), *R);
        if (Finite(Tri))
            Out.Triangles.push_back(Tri);
    }
    SortAndMerge(Out.Triangles);
    return true;
}

} // namespace
} // namespace general

bool GeneralElementsOfSides(double a, double b, double c, GeneralTriangle& Ret) {
    for (double v : {a, b, c})
        if (!(v > 0 && std::isfinite(v)))
            return false;
    // The excesses without cancellation (sorted p >= q >= r: p - q is exact, as in the properties).
    std::array<long double, 3> Side = {a, b, c};
    std::array<std::size_t, 3> o = {0, 1, 2};
    std::sort(o.begin(), o.end(), [&](std::size_t i, std::size_t j) { return Side[i] > Side[j]; });
    const long double p = Side[o[0]], q = Side[o[1]], r = Side[o[2]];
    std::array<long double, 3> Minus{};
    Minus[o[0]] = (r - (p - q)) / 2;
    Minus[o[1]] = (r + (p - q)) / 2;
    Minus[o[2]] = (p + (q - r)) / 2;
    if (!(Minus[o[0]] > 0))
        return false;
    const long double s = (p + (q + r)) / 2;
    general::Excesses<long double> Shape;
    Shape.e = {Minus[0] / s, Minus[1] / s, Minus[2] / s};
    Shape.Big = static_cast<int>(o[2]);
    GeneralGiven Ref{GeneralElement::Perimeter, static_cast<double>(2 * s)};
    Ret = general::TriangleOf(Shape, Ref);
    Ret.Values[0] = a; // the sides as given
    Ret.Values[1] = b;
    Ret.Values[2] = c;
    return general::Finite(Ret);
}

GeneralSolution SolveGeneral(const std::array<GeneralGiven, 3>& Given, const GeneralOptions& Options) {
    using namespace general;
    GeneralSolution Out;
    Out.Given = Given;
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = i + 1; j < 3; ++j)
            if (Given[i].Id == Given[j].Id) {
                Out.Status = GeneralStatus::NotDistinct;
                return Out;
            }
    int Angles = 0;
    for (const GeneralGiven& g : Given) {
        const bool Angle = IsGeneralAngle(g.Id);
        Angles += Angle ? 1 : 0;
        if (!(g.Value > 0 && std::isfinite(g.Value)) || (Angle && !(g.Value < TalmeoPi))) {
            Out.Status = GeneralStatus::NoTriangle;
            Out.Reason = GivenNotValid(g, Options.Unit);
            return Out;
        }
    }
    if (Angles == 3) {
        Out.Status = GeneralStatus::AnglesOnly;
        Out.Reason = AnglesOnlyReason();
        return Out;
    }
    if (auto Dependent = SolveDependent(Given, Options.Unit))
        return *Dependent;

    bool Closed = false;
    if (Angles == 2)
        Closed = TwoAngles(Given, Options.Unit, Out); // the shape is fixed: no search to do
    else if (Options.ClosedForms)
        Closed = ThreeHeights(Given, Out) || ThreeMedians(Given, Out) || SideWithR(Given, Out);
    if (!Closed) {
        Out.Method = GeneralMethod::Certified;
        SearchAll(Given, Out);
    }
    if (Out.Status == GeneralStatus::NoTriangle && Out.Reason)
        return Out;
    if (Out.Triangles.empty()) {
        Out.Status = GeneralStatus::NoTriangle;
        Out.Reason = ReasonForNoGeneralTriangle(Given, Options.Unit);
    } else {
        Out.Status = GeneralStatus::Triangles;
    }
    return Out;
}

} // namespace talmeo
