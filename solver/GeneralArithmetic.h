#pragma once
// The arithmetic of the general solver's root search: closed intervals of doubles with outward rounding
// (each bound moved one double outwards with std::nextafter after every operation, which covers the
// half-unit rounding error of the operation and the one-unit error of the C library's log, sqrt and
// atan2), and forward-mode derivatives in two variables over any of double, long double or Interval.
//
// How data flows through it: the shape functions (GeneralShape.h) are templates over the number type;
// the search evaluates them on Interval (can a box hold a root?) and on Dual<Interval> (the Jacobian over
// a box, for the Krawczyk test), the polish on Dual<double> and Dual<long double>.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

// The interval operations are small and called in every box many times over: inlined into the search.
#if defined(__GNUC__) || defined(__clang__)
#define TALMEO_ALWAYS_INLINE [[gnu::always_inline]] inline
#else
#define TALMEO_ALWAYS_INLINE inline
#endif

namespace talmeo::general {

// std::nextafter(x, -inf) and std::nextafter(x, +inf), inline: the next double by its bits (the search
// rounds every bound of every operation, and the library call costs more than the operation).
TALMEO_ALWAYS_INLINE double Up(double x) {
    if (!(x < std::numeric_limits<double>::infinity()))
        return x; // +inf, NaN
    if (x == 0)
        return std::numeric_limits<double>::denorm_min();
    // memcpy rather than std::bit_cast, which the browser build's library (emscripten's) lacks.
    std::uint64_t Bits = 0;
    std::memcpy(&Bits, &x, sizeof Bits);
    // One step away from zero for a positive x, towards it for a negative one (the sign bit picks which).
    Bits = Bits + 1 - ((Bits >> 63) << 1);
    double Next = 0;
    std::memcpy(&Next, &Bits, sizeof Next);
    return Next;
}
TALMEO_ALWAYS_INLINE double Down(double x) {
    return -Up(-x);
}

// A closed interval [Lo, Hi]; Lo may be -inf and Hi +inf. An interval that holds NaN is the whole line.
struct Interval {
    double Lo = 0;
    double Hi = 0;
    Interval() = default;
    Interval(double Point) : Lo(Point), Hi(Point) {} // an exact point (a double or a constant)
    Interval(double L, double H) : Lo(L), Hi(H) {}
    static Interval Entire() {
        return {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    }
    double Mid() const { return Lo / 2 + Hi / 2; }
    double Width() const { return Hi - Lo; }
    bool Contains(double v) const { return Lo <= v && v <= Hi; }
};

TALMEO_ALWAYS_INLINE Interval Outward(double Lo, double Hi) {
    if (std::isnan(Lo) || std::isnan(Hi))
        return Interval::Entire();
    return {Down(Lo), Up(Hi)};
}

TALMEO_ALWAYS_INLINE Interval operator+(Interval p, Interval q) {
    return Outward(p.Lo + q.Lo, p.Hi + q.Hi);
}
TALMEO_ALWAYS_INLINE Interval operator-(Interval p, Interval q) {
    return Outward(p.Lo - q.Hi, p.Hi - q.Lo);
}
TALMEO_ALWAYS_INLINE Interval operator-(Interval p) {
    return {-p.Hi, -p.Lo};
}
TALMEO_ALWAYS_INLINE double MulBound(double x, double y) {
    // 0 times an infinite bound: the bound of a product over a closed set holding 0 is 0.
    if (x == 0 || y == 0)
        return 0;
    return x * y;
}
TALMEO_ALWAYS_INLINE Interval operator*(Interval p, Interval q) {
    constexpr double Inf = std::numeric_limits<double>::infinity();
    if (-Inf < p.Lo && p.Hi < Inf && -Inf < q.Lo && q.Hi < Inf) {
        // Finite bounds: the least and greatest of the four products from the signs alone (a rounded product
        // is monotonic in each operand), the same bounds as below.
        double Lo = 0, Hi = 0;
        if (p.Lo >= 0) {
            if (q.Lo >= 0) {
                Lo = p.Lo * q.Lo;
                Hi = p.Hi * q.Hi;
            } else if (q.Hi <= 0) {
                Lo = p.Hi * q.Lo;
                Hi = p.Lo * q.Hi;
            } else {
                Lo = p.Hi * q.Lo;
                Hi = p.Hi * q.Hi;
            }
        } else if (p.Hi <= 0) {
            if (q.Lo >= 0) {
                Lo = p.Lo * q.Hi;
                Hi = p.Hi * q.Lo;
            } else if (q.Hi <= 0) {
                Lo = p.Hi * q.Hi;
                Hi = p.Lo * q.Lo;
            } else {
                Lo = p.Lo * q.Hi;
                Hi = p.Lo * q.Lo;
            }
        } else {
            if (q.Lo >= 0) {
                Lo = p.Lo * q.Hi;
                Hi = p.Hi * q.Hi;
            } else if (q.Hi <= 0) {
                Lo = p.Hi * q.Lo;
                Hi = p.Lo * q.Lo;
            } else {
                Lo = std::min(p.Lo * q.Hi, p.Hi * q.Lo);
                Hi = std::max(p.Lo * q.Lo, p.Hi * q.Hi);
            }
        }
        return Outward(Lo, Hi);
    }
    const double a = MulBound(p.Lo, q.Lo), b = MulBound(p.Lo, q.Hi), c = MulBound(p.Hi, q.Lo),
                 d = MulBound(p.Hi, q.Hi);
    return Outward(std::min({a, b, c, d}), std::max({a, b, c, d}));
}
// c p for an exact point c (one product per bound, the sign of c known).
TALMEO_ALWAYS_INLINE Interval Scaled(double c, Interval p) {
    if (c == 0)
        return Interval(0.0);
    if (c > 0)
        return Outward(MulBound(c, p.Lo), MulBound(c, p.Hi));
    return Outward(MulBound(c, p.Hi), MulBound(c, p.Lo));
}
TALMEO_ALWAYS_INLINE Interval operator/(Interval p, Interval q) {
    if (q.Lo <= 0 && q.Hi >= 0)
        return Interval::Entire();
    if (q.Lo > 0 && q.Hi < std::numeric_limits<double>::infinity() &&
        -std::numeric_limits<double>::infinity() < p.Lo && p.Hi < std::numeric_limits<double>::infinity()) {
        // A positive finite divisor and a finite dividend: the four quotients' least and greatest are known
        // from the signs alone (a rounded quotient is monotonic in each operand), two divisions instead of
        // four, the same bounds.
        return Outward(p.Lo >= 0 ? p.Lo / q.Hi : p.Lo / q.Lo, p.Hi >= 0 ? p.Hi / q.Lo : p.Hi / q.Hi);
    }
    const double a = p.Lo / q.Lo, b = p.Lo / q.Hi, c = p.Hi / q.Lo, d = p.Hi / q.Hi;
    return Outward(std::min({a, b, c, d}), std::max({a, b, c, d}));
}
inline Interval& operator+=(Interval& p, Interval q) {
    return p = p + q;
}
inline Interval& operator-=(Interval& p, Interval q) {
    return p = p - q;
}
// The square of every value (not the product of two independent values).
TALMEO_ALWAYS_INLINE Interval Square(Interval p) {
    if (p.Lo >= 0)
        return Outward(p.Lo * p.Lo, p.Hi * p.Hi);
    if (p.Hi <= 0)
        return Outward(p.Hi * p.Hi, p.Lo * p.Lo);
    return {0, Up(std::max(p.Lo * p.Lo, p.Hi * p.Hi))};
}
// Square root and logarithm of the non-negative part (the shape quantities are positive: a negative lower
// bound is only the overestimate of interval arithmetic).
inline Interval Sqrt(Interval p) {
    const double Lo = p.Lo <= 0 ? 0 : std::max(0.0, Down(std::sqrt(p.Lo)));
    return {Lo, p.Hi <= 0 ? 0 : Up(std::sqrt(p.Hi))};
}
inline Interval Log(Interval p) {
    const double Inf = std::numeric_limits<double>::infinity();
    const double Lo = p.Lo <= 0 ? -Inf : Down(std::log(p.Lo));
    const double Hi = p.Hi <= 0 ? -Inf : Up(std::log(p.Hi));
    return {Lo, Hi};
}
inline Interval Exp(Interval p) {
    const double Lo = std::exp(p.Lo), Hi = p.Hi == p.Lo ? Lo : std::exp(p.Hi); // a point: one exp
    return {std::max(0.0, Down(Lo)), Up(Hi)};
}
// atan2(y, x) for y >= 0, x >= 0 (increasing in y, decreasing in x).
inline Interval Atan2(Interval y, Interval x) {
    const double yl = std::max(0.0, y.Lo), xl = std::max(0.0, x.Lo);
    return {std::max(0.0, Down(std::atan2(yl, x.Hi))), Up(std::atan2(y.Hi, xl))};
}
inline bool Disjoint(Interval p, Interval q) {
    return p.Hi < q.Lo || q.Hi < p.Lo;
}
inline Interval Intersect(Interval p, Interval q) {
    return {std::max(p.Lo, q.Lo), std::min(p.Hi, q.Hi)};
}

// The same names for plain floating types, so that one template serves every number type.
template <class F> F Scaled(double c, const F& p) {
    return F(c) * p;
}
template <class F> F Square(F x) {
    return x * x;
}
inline double Sqrt(double x) {
    return std::sqrt(std::max(0.0, x));
}
inline long double Sqrt(long double x) {
    return std::sqrt(std::max(0.0L, x));
}
inline double Log(double x) {
    return std::log(x);
}
inline long double Log(long double x) {
    return std::log(x);
}
inline double Atan2(double y, double x) {
    return std::atan2(y, x);
}
inline long double Atan2(long double y, long double x) {
    return std::atan2(y, x);
}

// A value with its derivatives with respect to the two shape coordinates.
template <class T> struct Dual {
    T V{};
    T D0{};
    T D1{};
    Dual() = default;
    Dual(double c) : V(c), D0(0.0), D1(0.0) {}
    Dual(T v, T d0, T d1) : V(v), D0(d0), D1(d1) {}
};
template <class T> TALMEO_ALWAYS_INLINE Dual<T> operator+(const Dual<T>& p, const Dual<T>& q) {
    return {p.V + q.V, p.D0 + q.D0, p.D1 + q.D1};
}
template <class T> TALMEO_ALWAYS_INLINE Dual<T> operator-(const Dual<T>& p, const Dual<T>& q) {
    return {p.V - q.V, p.D0 - q.D0, p.D1 - q.D1};
}
template <class T> TALMEO_ALWAYS_INLINE Dual<T> operator-(const Dual<T>& p) {
    return {-p.V, -p.D0, -p.D1};
}
template <class T> TALMEO_ALWAYS_INLINE Dual<T> operator*(const Dual<T>& p, const Dual<T>& q) {
    return {p.V * q.V, p.V * q.D0 + q.V * p.D0, p.V * q.D1 + q.V * p.D1};
}
template <class T> TALMEO_ALWAYS_INLINE Dual<T> operator/(const Dual<T>& p, const Dual<T>& q) {
    const T v = p.V / q.V;
    return {v, (p.D0 - v * q.D0) / q.V, (p.D1 - v * q.D1) / q.V};
}
// c p for an exact point c != 0 and p with interval parts: what Dual<Interval>(c) * p gives, bit for bit
// (each derivative part also gains p.V times the constant's derivative, the outward-rounded zero), at a third
// of its cost.
inline Dual<Interval> Scaled(double c, const Dual<Interval>& p) {
    if (c == 0)
        return Dual<Interval>(c) * p;
    // p.V * 0: every product 0, rounded outwards; adding it to a bound of magnitude 2^-1020 or more (or
    // infinite) leaves the bound as it is, so that the sum is the bound moved outwards once more.
    const auto PlusZero = [](const Interval& a) {
        constexpr double Tiny = 0x1p-1020;
        if (std::fabs(a.Lo) >= Tiny && std::fabs(a.Hi) >= Tiny)
            return Interval(Down(a.Lo), Up(a.Hi));
        const Interval Zero(-std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::denorm_min());
        return a + Zero;
    };
    return {Scaled(c, p.V), PlusZero(Scaled(c, p.D0)), PlusZero(Scaled(c, p.D1))};
}
template <class T> Dual<T> Square(const Dual<T>& p) {
    const T Twice = p.V + p.V;
    return {Square(p.V), Twice * p.D0, Twice * p.D1};
}
template <class T> Dual<T> Sqrt(const Dual<T>& p) {
    const T v = Sqrt(p.V);
    const T Twice = v + v;
    return {v, p.D0 / Twice, p.D1 / Twice};
}
template <class T> Dual<T> Log(const Dual<T>& p) {
    return {Log(p.V), p.D0 / p.V, p.D1 / p.V};
}
// e^p as a function of p's own coordinate k (the other derivative 0): the search's log coordinates.
template <class T> Dual<T> ExpOfCoordinate(const T& p, int k) {
    const T v = Exp(p);
    return k == 0 ? Dual<T>(v, v, T(0.0)) : Dual<T>(v, T(0.0), v);
}
template <class T> Dual<T> Atan2(const Dual<T>& y, const Dual<T>& x) {
    const T n = Square(x.V) + Square(y.V);
    return {Atan2(y.V, x.V), (x.V * y.D0 - y.V * x.D0) / n, (x.V * y.D1 - y.V * x.D1) / n};
}

} // namespace talmeo::general
