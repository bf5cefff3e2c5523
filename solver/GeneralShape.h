#pragma once
// The shape functions of the 22 elements, for the general solver (GeneralSolve.cpp).
//
// How data flows through it: a triangle of semiperimeter 1 is held by its excesses e = (x, y, z) =
// (1 - a, 1 - b, 1 - c), positive with sum 1; one of them (Big) is computed as 1 minus the other two,
// which are the coordinates. Every element other than an angle is, in logarithm, a constant plus a sum of
// multiples of the logarithms of twelve positive "atoms" (x, y, z, the sides, the sums of two sides, four
// times the squared medians over four); a residual that compares two elements adds their forms, so that an
// atom common to both cancels before any number is computed (ha / hb = b / a stays finite at a flat
// triangle, where ha and hb both vanish). The angles are 2 atan2(sqrt(y z), sqrt(x)) and its cyclic forms.

#include "GeneralArithmetic.h"

#include <talmeo/solver/GeneralSolve.h>

#include <array>
#include <cstddef>

namespace talmeo::general {

inline constexpr long double TruePi = 3.141592653589793238462643383279502884L;

enum Atom : std::size_t { AtX, AtY, AtZ, AtA, AtB, AtC, AtBC, AtCA, AtAB, AtMA, AtMB, AtMC, AtomCount };

// log F = Const + sum Coef[i] log(atom i), for a triangle of semiperimeter 1.
struct LogForm {
    std::array<double, AtomCount> Coef{};
    long double Const = 0;
};

// The form of element Id (not an angle).
LogForm LogFormOf(GeneralElement Id);
// The angle's number 0..2 (Alfa, Beta, Gamma), or -1.
inline int AngleNumber(GeneralElement Id) {
    return IsGeneralAngle(Id) ? GeneralCode(Id) - 4 : -1;
}

// The excesses of a chart point: coordinates u, v are e[(Big + 1) % 3], e[(Big + 2) % 3].
template <class T> struct Excesses {
    std::array<T, 3> e;
    int Big = 0;
};

template <class T> Excesses<T> FromChart(int Big, const T& u, const T& v) {
    Excesses<T> s;
    s.Big = Big;
    s.e[static_cast<std::size_t>((Big + 1) % 3)] = u;
    s.e[static_cast<std::size_t>((Big + 2) % 3)] = v;
    s.e[static_cast<std::size_t>(Big)] = T(1.0) - u - v;
    return s;
}

// e[i] - e[j], formed from the coordinates without the computed excess where possible.
template <class T> T ExcessDifference(const Excesses<T>& s, int i, int j) {
    const auto E = [&](int k) -> const T& { return s.e[static_cast<std::size_t>(k)]; };
    if (i != s.Big && j != s.Big)
        return E(i) - E(j);
    const int k = 3 - i - j; // the third, a coordinate
    if (i == s.Big)          // e[i] - e[j] = 1 - e[k] - 2 e[j]
        return T(1.0) - E(k) - T(2.0) * E(j);
    return T(2.0) * E(i) + E(k) - T(1.0); // e[i] - (1 - e[i] - e[k])
}

template <class T> T AtomValue(const Excesses<T>& s, std::size_t Which) {
    const auto E = [&](std::size_t k) -> const T& { return s.e[k]; };
    switch (Which) {
    case AtX:
    case AtY:
    case AtZ:
        return E(Which);
    case AtA:
    case AtB:
    case AtC: {
        const std::size_t i = Which - AtA;
        if (static_cast<int>(i) == s.Big) // the side opposite the largest excess: the sum of the others
            return E((i + 1) % 3) + E((i + 2) % 3);
        return T(1.0) - E(i);
    }
    case AtBC:
    case AtCA:
    case AtAB: // b + c = 2 s - a = 1 + x
        return T(1.0) + E(Which - AtBC);
    default: { // m_a^2 = s x + ((b - c) / 2)^2 with b - c = z - y
        const int i = static_cast<int>(Which - AtMA);
        const T d = ExcessDifference(s, (i + 2) % 3, (i + 1) % 3);
        return E(static_cast<std::size_t>(i)) + Square(d) * T(0.25);
    }
    }
}

// Angle k (radians, true pi): 2 atan2(sqrt(e[k+1] e[k+2]), sqrt(e[k])).
template <class T> T AngleValue(const Excesses<T>& s, int k) {
    const auto E = [&](int i) -> const T& { return s.e[static_cast<std::size_t>(i % 3)]; };
    return T(2.0) * Atan2(Sqrt(E(k + 1) * E(k + 2)), Sqrt(E(k)));
}

// A residual: an angle minus its target, or a log form minus its target (folded into Const).
struct Residual {
    int Angle = -1;         // 0..2: the angle's residual; -1: the log form's
    long double Target = 0; // the angle's value (radians, true pi)
    LogForm Form;           // the log ratio's form, its target folded into Const
};

template <class T> T Evaluate(const Residual& r, const Excesses<T>& s) {
    if (r.Angle >= 0)
        return AngleValue(s, r.Angle) - T(static_cast<double>(r.Target));
    T Sum(static_cast<double>(r.Form.Const));
    for (std::size_t i = 0; i < AtomCount; ++i)
        if (r.Form.Coef[i] != 0)
            Sum = Sum + T(r.Form.Coef[i]) * Log(AtomValue(s, i));
    return Sum;
}

// The same in long double, with the targets to full long double precision.
inline long double EvaluateLong(const Residual& r, const Excesses<long double>& s) {
    if (r.Angle >= 0)
        return AngleValue(s, r.Angle) - r.Target;
    long double Sum = r.Form.Const;
    for (std::size_t i = 0; i < AtomCount; ++i)
        if (r.Form.Coef[i] != 0)
            Sum += static_cast<long double>(r.Form.Coef[i]) * Log(AtomValue(s, i));
    return Sum;
}
inline Dual<long double> EvaluateLong(const Residual& r, const Excesses<Dual<long double>>& s) {
    Dual<long double> v = Evaluate(r, s);
    // Evaluate rounded the constant to double: put back the part lost.
    if (r.Angle >= 0)
        v.V += static_cast<long double>(static_cast<double>(r.Target)) - r.Target;
    else
        v.V += r.Form.Const - static_cast<long double>(static_cast<double>(r.Form.Const));
    return v;
}

// ---- The search's charts: the corner blown up -------------------------------------------------------
//
// Near the corner of a chart (both coordinates towards 0: a needle) every element ratio tends to a limit
// that depends only on the direction, so a square search would meet the same undecided boxes at every
// scale. The search therefore runs in t = small + other (the side opposite the largest excess) and
// q = small / t in [0, 1/2]: small = t q, other = t (1 - q), big = 1 - t. The logarithm of t is collected
// with its coefficient before any number is computed, so that it vanishes wherever the residual has a
// finite limit at the corner.
struct PolarChart {
    int Big = 0;   // the computed excess
    int Small = 1; // the excess t q
    int Other = 2; // the excess t (1 - q)
};

template <class T> T PolarRegularAtom(const PolarChart& c, std::size_t Which, const T& t, const T& q) {
    const auto Excess = [&](int i) -> T {
        if (i == c.Big)
            return T(1.0) - t;
        if (i == c.Small)
            return t * q;
        return t * (T(1.0) - q);
    };
    switch (Which) {
    case AtX:
    case AtY:
    case AtZ:
        return Excess(static_cast<int>(Which)); // only the big one is regular
    case AtA:
    case AtB:
    case AtC:
        return T(1.0) - Excess(static_cast<int>(Which - AtA)); // not the side opposite the big excess
    case AtBC:
    case AtCA:
    case AtAB:
        return T(1.0) + Excess(static_cast<int>(Which - AtBC));
    default: {
        const int i = static_cast<int>(Which - AtMA), j = (i + 2) % 3, k = (i + 1) % 3; // e_j - e_k
        T d;
        if (i == c.Big) // small - other, up to sign
            d = t * (T(1.0) - T(2.0) * q);
        else if (i == c.Small) // other - big
            d = t * (T(2.0) - q) - T(1.0);
        else // big - small
            d = T(1.0) - t * (T(1.0) + q);
        (void)j;
        (void)k;
        return Excess(i) + Square(d) * T(0.25);
    }
    }
}

template <class T> T PolarAngle(const PolarChart& c, int k, const T& t, const T& q) {
    if (k == c.Big) // tan(K/2) = sqrt(small other / big)
        return T(2.0) * Atan2(t * Sqrt(q * (T(1.0) - q)), Sqrt(T(1.0) - t));
    if (k == c.Small) // sqrt(other big / small)
        return T(2.0) * Atan2(Sqrt((T(1.0) - q) * (T(1.0) - t)), Sqrt(q));
    return T(2.0) * Atan2(Sqrt(q * (T(1.0) - t)), Sqrt(T(1.0) - q));
}

template <class T> T EvaluatePolar(const Residual& r, const PolarChart& c, const T& t, const T& q) {
    if (r.Angle >= 0)
        return PolarAngle(c, r.Angle, t, q) - T(static_cast<double>(r.Target));
    const auto& k = r.Form.Coef;
    const std::size_t Small = static_cast<std::size_t>(c.Small), Other = static_cast<std::size_t>(c.Other),
                      Big = static_cast<std::size_t>(c.Big);
    const double ct = k[AtX + Small] + k[AtX + Other] + k[AtA + Big];
    T Sum(static_cast<double>(r.Form.Const));
    if (ct != 0)
        Sum = Sum + Scaled(ct, Log(t));
    if (k[AtX + Small] != 0)
        Sum = Sum + Scaled(k[AtX + Small], Log(q));
    if (k[AtX + Other] != 0)
        Sum = Sum + Scaled(k[AtX + Other], Log(T(1.0) - q));
    for (std::size_t i = 0; i < AtomCount; ++i) {
        if (k[i] == 0 || i == AtX + Small || i == AtX + Other || i == AtA + Big)
            continue;
        Sum = Sum + Scaled(k[i], Log(PolarRegularAtom(c, i, t, q)));
    }
    return Sum;
}

// ---- The same residuals compiled for one chart, for the search -----------------------------------------
//
// EvaluatePolar walks the twelve coefficients and computes every atom and its logarithm afresh for each
// residual and each number type. The search evaluates both residuals on the same box, first as intervals,
// then with derivatives, so the forms are listed once per chart and each atom and each logarithm is
// computed once per box: the same operations in the same order as EvaluatePolar, hence the same bits.
enum PolarKind : int { KindLogT = -3, KindLogQ = -2, KindLogOneMinusQ = -1 }; // else a regular atom 0..11

struct PolarTerm {
    double Coef = 0;
    int Kind = KindLogT;
};

struct PolarForm {
    int Angle = -1;   // 0..2: the angle's residual; -1: the log form's
    double Const = 0; // the angle's target, or the form's constant, as EvaluatePolar rounds them
    int Count = 0;    // terms in use
    std::array<PolarTerm, AtomCount> Terms{};
};

inline PolarForm CompilePolar(const Residual& r, const PolarChart& c) {
    PolarForm f;
    f.Angle = r.Angle;
    if (r.Angle >= 0) {
        f.Const = static_cast<double>(r.Target);
        return f;
    }
    f.Const = static_cast<double>(r.Form.Const);
    const auto& k = r.Form.Coef;
    const std::size_t Small = static_cast<std::size_t>(c.Small), Other = static_cast<std::size_t>(c.Other),
                      Big = static_cast<std::size_t>(c.Big);
    const auto Add = [&f](double Coef, int Kind) {
        f.Terms[static_cast<std::size_t>(f.Count++)] = {Coef, Kind};
    };
    const double ct = k[AtX + Small] + k[AtX + Other] + k[AtA + Big];
    if (ct != 0)
        Add(ct, KindLogT);
    if (k[AtX + Small] != 0)
        Add(k[AtX + Small], KindLogQ);
    if (k[AtX + Other] != 0)
        Add(k[AtX + Other], KindLogOneMinusQ);
    for (std::size_t i = 0; i < AtomCount; ++i) {
        if (k[i] == 0 || i == AtX + Small || i == AtX + Other || i == AtA + Big)
            continue;
        Add(k[i], static_cast<int>(i));
    }
    return f;
}

// A box (or point) of a chart, as intervals: each logarithm computed at most once.
class PolarIntervals {
public:
    PolarIntervals(const PolarChart& Chart, const Interval& t, const Interval& q) : c(Chart), T(t), Q(q) {}

    const PolarChart& Chart() const { return c; }
    const Interval& t() const { return T; }
    const Interval& q() const { return Q; }

    // The value of regular atom i (not one of the three whose logarithms are split).
    const Interval& Atom(int i) {
        const unsigned Bit = 1u << i;
        if (!(HaveAtom & Bit)) {
            Atoms[static_cast<std::size_t>(i)] = PolarRegularAtom(c, static_cast<std::size_t>(i), T, Q);
            HaveAtom |= Bit;
        }
        return Atoms[static_cast<std::size_t>(i)];
    }
    const Interval& LogOf(int Kind) {
        const unsigned Bit = 1u << (Kind + 3);
        Interval& l = Logs[static_cast<std::size_t>(Kind + 3)];
        if (!(HaveLog & Bit)) {
            if (Kind == KindLogT)
                l = Log(T);
            else if (Kind == KindLogQ)
                l = Log(Q);
            else if (Kind == KindLogOneMinusQ)
                l = Log(Interval(1.0) - Q);
            else
                l = Log(Atom(Kind));
            HaveLog |= Bit;
        }
        return l;
    }
    Interval Evaluate(const PolarForm& f) {
        if (f.Angle >= 0)
            return PolarAngle(c, f.Angle, T, Q) - Interval(f.Const);
        Interval Sum(f.Const);
        for (int i = 0; i < f.Count; ++i) {
            const PolarTerm& Term = f.Terms[static_cast<std::size_t>(i)];
            Sum = Sum + Scaled(Term.Coef, LogOf(Term.Kind));
        }
        return Sum;
    }

private:
    const PolarChart& c;
    Interval T, Q;
    unsigned HaveAtom = 0, HaveLog = 0;
    std::array<Interval, AtomCount> Atoms{};
    std::array<Interval, AtomCount + 3> Logs{};
};

// The same box with derivatives with respect to log t and log q; the values (and their logarithms) are
// those of the interval evaluation of the box, which Plain holds.
class PolarDuals {
public:
    explicit PolarDuals(PolarIntervals& p)
        : Plain(p), T(p.t(), p.t(), Interval(0.0)), Q(p.q(), Interval(0.0), p.q()) {}

    Dual<Interval> Evaluate(const PolarForm& f) {
        if (f.Angle >= 0)
            return PolarAngle(Plain.Chart(), f.Angle, T, Q) - Dual<Interval>(f.Const);
        Dual<Interval> Sum(f.Const);
        for (int i = 0; i < f.Count; ++i) {
            const PolarTerm& Term = f.Terms[static_cast<std::size_t>(i)];
            Sum = Sum + Scaled(Term.Coef, LogOf(Term.Kind));
        }
        return Sum;
    }

private:
    // Log of a dual number whose value's logarithm is known.
    static Dual<Interval> LogWith(const Interval& LogV, const Dual<Interval>& p) {
        return {LogV, p.D0 / p.V, p.D1 / p.V};
    }
    const Dual<Interval>& LogOf(int Kind) {
        const unsigned Bit = 1u << (Kind + 3);
        Dual<Interval>& l = Logs[static_cast<std::size_t>(Kind + 3)];
        if (!(HaveLog & Bit)) {
            if (Kind == KindLogT)
                l = LogWith(Plain.LogOf(Kind), T);
            else if (Kind == KindLogQ)
                l = LogWith(Plain.LogOf(Kind), Q);
            else if (Kind == KindLogOneMinusQ)
                l = LogWith(Plain.LogOf(Kind), Dual<Interval>(1.0) - Q);
            else
                l = LogWith(Plain.LogOf(Kind),
                            PolarRegularAtom(Plain.Chart(), static_cast<std::size_t>(Kind), T, Q));
            HaveLog |= Bit;
        }
        return l;
    }

    PolarIntervals& Plain;
    Dual<Interval> T, Q;
    unsigned HaveLog = 0;
    std::array<Dual<Interval>, AtomCount + 3> Logs{};
};

// Element Id of the triangle of semiperimeter 1 with excesses s (long double): angles in radians (true pi).
long double ShapeValue(GeneralElement Id, const Excesses<long double>& s);

} // namespace talmeo::general
