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

// Element Id of the triangle of semiperimeter 1 with excesses s (long double): angles in radians (true pi).
long double ShapeValue(GeneralElement Id, const Excesses<long double>& s);

} // namespace talmeo::general
