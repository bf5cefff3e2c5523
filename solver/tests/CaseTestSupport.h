#pragma once
// Helpers for the tests of the cases with area and/or perimeter: reference triangles worked out
// independently (library acos, Heron's formula), and checks that compare the solver's result sets with them.

#include "SolverTestSupport.h"
#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/trig/TrigCls.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace talmeo {

// A triangle by element id (index 0 unused).
struct RefTriangle {
    std::array<double, 9> Value{};
};

// The reference triangle on three sides, worked out with the library's arccosine.
inline RefTriangle TriangleFromSides(double a, double b, double c) {
    RefTriangle t;
    t.Value[1] = a;
    t.Value[2] = b;
    t.Value[3] = c;
    t.Value[4] = std::acos((b * b + c * c - a * a) / (2 * b * c));
    t.Value[5] = std::acos((a * a + c * c - b * b) / (2 * a * c));
    t.Value[6] = std::acos((a * a + b * b - c * c) / (2 * a * b));
    const double s = (a + b + c) / 2;
    t.Value[7] = std::sqrt(s * (s - a) * (s - b) * (s - c));
    t.Value[8] = a + b + c;
    return t;
}

// Gives the elements of Ref named by the bits of Key (bit Id - 1), in increasing Id order.
inline Outcome GiveKey(TriangCalcCls& Calc, std::int16_t Key, const RefTriangle& Ref) {
    Outcome outcome = Outcome::InsufficientData;
    for (std::int16_t id = 1; id <= 8; ++id) {
        if ((Key >> (id - 1)) & 1)
            outcome = Calc.CalcWithThis(Element(ElementOfCode(id), Ref.Value[static_cast<std::size_t>(id)]),
                                        AngleUnit::Rad);
    }
    return outcome;
}

inline bool CloseTo(double Actual, double Expected, double Relative) {
    return std::fabs(Actual - Expected) <= Relative * std::fabs(Expected);
}

// The first (SecondSet false) or second result set, with the accessors' area and perimeter, against Ref.
inline ::testing::AssertionResult SetMatches(TriangCalcCls& Calc, bool SecondSet, const RefTriangle& Ref,
                                             double Relative) {
    for (std::int16_t id = 1; id <= 8; ++id) {
        const double actual =
            SecondSet ? Calc.GetItemB(ElementOfCode(id)).Misura : Calc.GetItem(ElementOfCode(id)).Misura;
        if (!CloseTo(actual, Ref.Value[static_cast<std::size_t>(id)], Relative))
            return ::testing::AssertionFailure() << "element " << id << " is " << actual << ", expected "
                                                 << Ref.Value[static_cast<std::size_t>(id)];
    }
    const double superf = SecondSet ? Calc.GetSuperfB() : Calc.GetSuperf();
    const double perim = SecondSet ? Calc.GetPerimB() : Calc.GetPerim();
    if (!CloseTo(superf, Ref.Value[7], Relative) || !CloseTo(perim, Ref.Value[8], Relative))
        return ::testing::AssertionFailure() << "area " << superf << " / perimeter " << perim << " reported";
    return ::testing::AssertionSuccess();
}

// Every set that the outcome reports is a true triangle (its angles, area and perimeter are those of its
// sides to 1e-9); the given elements of Ref are unchanged; and one set is Ref itself to Relative.
inline void ExpectSolvesTo(TriangCalcCls& Calc, Outcome Result, std::int16_t Key, const RefTriangle& Ref,
                           double Relative) {
    ASSERT_TRUE(ShowsFirstSet(Result) || ShowsSecondSet(Result)) << "no triangle for key " << Key;
    bool found = false;
    for (const bool second : {false, true}) {
        if (!(second ? ShowsSecondSet(Result) : ShowsFirstSet(Result)))
            continue;
        RefTriangle got;
        for (std::int16_t id = 1; id <= 8; ++id)
            got.Value[static_cast<std::size_t>(id)] =
                second ? Calc.GetItemB(ElementOfCode(id)).Misura : Calc.GetItem(ElementOfCode(id)).Misura;
        for (std::int16_t id = 1; id <= 8; ++id) {
            if ((Key >> (id - 1)) & 1) {
                EXPECT_EQ(got.Value[static_cast<std::size_t>(id)], Ref.Value[static_cast<std::size_t>(id)])
                    << "given element " << id << " changed";
            }
        }
        // The set must be the triangle on its own sides.
        const RefTriangle own = TriangleFromSides(got.Value[1], got.Value[2], got.Value[3]);
        EXPECT_TRUE(SetMatches(Calc, second, own, 1e-9)) << (second ? "second" : "first") << " set";
        found = found || SetMatches(Calc, second, Ref, Relative);
    }
    EXPECT_TRUE(found) << "no result set is the reference triangle";
}

// No element of either result set is NaN.
inline ::testing::AssertionResult NoNaNInResultSets(TriangCalcCls& Calc) {
    for (std::int16_t id = 1; id <= 8; ++id) {
        if (std::isnan(Calc.GetItem(ElementOfCode(id)).Misura) ||
            std::isnan(Calc.GetItemB(ElementOfCode(id)).Misura))
            return ::testing::AssertionFailure() << "element " << id << " is NaN";
    }
    if (std::isnan(Calc.GetSuperf()) || std::isnan(Calc.GetPerim()) || std::isnan(Calc.GetSuperfB()) ||
        std::isnan(Calc.GetPerimB()))
        return ::testing::AssertionFailure() << "a reported area or perimeter is NaN";
    return ::testing::AssertionSuccess();
}

// Reference triangles for the key tables: right, scalene acute, obtuse, isosceles, equilateral, thin.
inline const std::array<RefTriangle, 6>& ReferenceTriangles() {
    static const std::array<RefTriangle, 6> triangles = {
        TriangleFromSides(3, 4, 5), TriangleFromSides(5, 6, 7), TriangleFromSides(2, 3, 4),
        TriangleFromSides(2, 2, 3), TriangleFromSides(1, 1, 1), TriangleFromSides(1, 10, 10.5),
    };
    return triangles;
}

// Triangles with sides drawn from 0.1 to 10 by a fixed generator (the same ones on every platform).
inline std::vector<RefTriangle> SampleTriangles(int Count) {
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    const auto next = [&state] { // splitmix64, scaled to 0.1 .. 10
        std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        z ^= z >> 31;
        return 0.1 + 9.9 * static_cast<double>(z >> 11) / 9007199254740992.0;
    };
    std::vector<RefTriangle> triangles;
    while (static_cast<int>(triangles.size()) < Count) {
        const double a = next(), b = next(), c = next();
        if (a < b + c && b < a + c && c < a + b)
            triangles.push_back(TriangleFromSides(a, b, c));
    }
    return triangles;
}

// Every key solves every reference triangle back, with consistent result sets. The searches with a side and
// its opposite angle stop when two successive values agree at 15 digits; where the answer sits at the
// isosceles end of their interval the value is flat there, so they meet the reference only to about 1e-7.
inline void ExpectKeysSolveReferenceTriangles(std::initializer_list<std::int16_t> Keys, double Relative) {
    for (const std::int16_t key : Keys) {
        for (const RefTriangle& ref : ReferenceTriangles()) {
            SCOPED_TRACE("key " + std::to_string(key) + ", sides " + std::to_string(ref.Value[1]) + " " +
                         std::to_string(ref.Value[2]) + " " + std::to_string(ref.Value[3]));
            TriangCalcCls calc;
            const Outcome outcome = GiveKey(calc, key, ref);
            ExpectSolvesTo(calc, outcome, key, ref, Relative);
        }
    }
}

} // namespace talmeo
