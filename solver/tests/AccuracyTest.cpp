// Accuracy at every shape: the result sets of every case key, and the properties, against a 50-digit
// reference, for needle-like, very obtuse, tiny and huge triangles. A result must lie within 1e-12
// relative of the exact answer for the doubles given, plus how far that answer moves when the given
// values move by 1e-15 relative (worked out by moving each given value in the reference).
#include "SolverTestSupport.h"
#include <talmeo/solver/AccurateSolve.h>
#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/solver/TriangCaseAccess.h>
#include <talmeo/solver/TriangleCase.h>
#include <talmeo/solver/TriangleProblem.h>
#include <talmeo/solver/TriangleProperties.h>
#include <talmeo/solver/TriangleReasons.h>
#include <talmeo/trig/NumberText.h>

#include <boost/math/constants/constants.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace talmeo {
namespace {

using Mp = boost::multiprecision::cpp_bin_float_50;
const Mp MpPi = boost::math::constants::pi<Mp>();

using MpSet = std::array<Mp, 9>; // a triangle by element id (index 0 unused)

constexpr double Tolerance = 1e-12;
constexpr double Nudge = 1e-15;

// The triangle on three sides (angles by the half-angle tangent, the area by Heron's formula).
std::optional<MpSet> FromSides(const Mp& a, const Mp& b, const Mp& c) {
    if (!(a > 0 && b > 0 && c > 0 && a < b + c && b < a + c && c < a + b))
        return std::nullopt;
    MpSet t;
    t[1] = a;
    t[2] = b;
    t[3] = c;
    const Mp s = (a + b + c) / 2;
    t[4] = 2 * atan(sqrt((s - b) * (s - c) / (s * (s - a))));
    t[5] = 2 * atan(sqrt((s - a) * (s - c) / (s * (s - b))));
    t[6] = 2 * atan(sqrt((s - a) * (s - b) / (s * (s - c))));
    t[7] = sqrt(s * (s - a) * (s - b) * (s - c));
    t[8] = a + b + c;
    return t;
}

// The reference solutions of a case from the given values (by id, angles in radians), each with all
// eight elements. Mirror families give both orientations.
std::vector<MpSet> Reference(const TriangleCase& C, const std::array<Mp, 9>& G) {
    const std::size_t X = C.Angles.X, Y = C.Angles.Y, Z = C.Angles.Z;
    const std::size_t x = X - 3, y = Y - 3, z = Z - 3;
    std::vector<MpSet> Out;
    const auto AddSides = [&](const Mp& lx, const Mp& ly, const Mp& lz) {
        std::array<Mp, 4> Side;
        Side[x] = lx;
        Side[y] = ly;
        Side[z] = lz;
        if (auto t = FromSides(Side[1], Side[2], Side[3]))
            Out.push_back(*t);
    };
    const auto Mirror = [&](const Mp& lx, const Mp& ly, const Mp& lz) {
        AddSides(lx, ly, lz);
        AddSides(lx, lz, ly);
    };
    const auto ByAngles = [&](const Mp& AngX, const Mp& AngY, const Mp& lx) {
        const Mp AngZ = MpPi - AngX - AngY;
        if (AngZ > 0)
            AddSides(lx, lx * sin(AngY) / sin(AngX), lx * sin(AngZ) / sin(AngX));
    };
    const Mp S = G[7], P = G[8];
    switch (C.Family) {
    case CaseFamily::TreLati:
        AddSides(G[x], G[y], G[z]);
        break;
    case CaseFamily::DueLatiAngComp:
        AddSides(G[x], G[y], sqrt(G[x] * G[x] + G[y] * G[y] - 2 * G[x] * G[y] * cos(G[Z])));
        break;
    case CaseFamily::LatoAngOppAng:
        ByAngles(G[X], G[Y], G[x]);
        break;
    case CaseFamily::LatoDueAngAdiac:
        ByAngles(MpPi - G[Y] - G[Z], G[Y], G[x]);
        break;
    case CaseFamily::DueLatiAngOpp: {
        const Mp Disc = G[x] * G[x] - pow(G[y] * sin(G[X]), 2);
        if (Disc < 0)
            break;
        for (int sign : {1, -1}) {
            const Mp lz = G[y] * cos(G[X]) + sign * sqrt(Disc);
            if (lz > 0)
                AddSides(G[x], G[y], lz);
        }
        break;
    }
    case CaseFamily::Superf2Lati: {
        const Mp Sine = 2 * S / (G[x] * G[y]);
        if (Sine > 1)
            break;
        const Mp Acute = asin(Sine);
        for (const Mp& AngZ : {Acute, MpPi - Acute})
            AddSides(G[x], G[y], sqrt(G[x] * G[x] + G[y] * G[y] - 2 * G[x] * G[y] * cos(AngZ)));
        break;
    }
    case CaseFamily::SuperfLatoAngAdiac: {
        const Mp lx = 2 * S / (G[y] * sin(G[Z]));
        AddSides(lx, G[y], sqrt(lx * lx + G[y] * G[y] - 2 * lx * G[y] * cos(G[Z])));
        break;
    }
    case CaseFamily::SuperfLatoAngOpp: {
        const Mp Product = 2 * S / sin(G[X]);
        const Mp Sum2 = G[x] * G[x] + 2 * Product * (1 + cos(G[X]));
        const Mp Diff2 = G[x] * G[x] - 2 * Product * (1 - cos(G[X]));
        if (Diff2 < 0)
            break;
        Mirror(G[x], (sqrt(Sum2) - sqrt(Diff2)) / 2, (sqrt(Sum2) + sqrt(Diff2)) / 2);
        break;
    }
    case CaseFamily::DueAngSuperf:
    case CaseFamily::DueAngPerim: {
        const Mp AngZ = MpPi - G[X] - G[Y];
        if (!(AngZ > 0))
            break;
        const Mp sX = sin(G[X]), sY = sin(G[Y]), sZ = sin(AngZ);
        const Mp lx =
            C.Family == CaseFamily::DueAngSuperf ? sqrt(2 * S * sX / (sY * sZ)) : P * sX / (sX + sY + sZ);
        AddSides(lx, lx * sY / sX, lx * sZ / sX);
        break;
    }
    case CaseFamily::Perim2Lati:
        AddSides(G[x], G[y], P - G[x] - G[y]);
        break;
    case CaseFamily::PerimLatoAngOpp: {
        const Mp u = P - G[x];
        const Mp Product = (u * u - G[x] * G[x]) / (2 * (1 + cos(G[X])));
        const Mp Diff2 = u * u - 4 * Product;
        if (Diff2 < 0 || u <= G[x])
            break;
        Mirror(G[x], (u - sqrt(Diff2)) / 2, (u + sqrt(Diff2)) / 2);
        break;
    }
    case CaseFamily::PerimLatoAngAdiac: {
        const Mp u = P - G[x];
        const Mp lz = (u * u - G[x] * G[x]) / (2 * (u - G[x] * cos(G[Y])));
        AddSides(G[x], u - lz, lz);
        break;
    }
    case CaseFamily::SuperfPerimLato:
    case CaseFamily::SuperfPerimAng: {
        const Mp s = P / 2;
        Mp lx = G[x];
        if (C.Family == CaseFamily::SuperfPerimAng)
            lx = P - (s + 2 * S * (1 + cos(G[X])) / (P * sin(G[X])));
        // (s - y) + (s - z) = x and (s - y)(s - z) = S^2 / (s (s - x)).
        const Mp Product = S * S / (s * (s - lx));
        const Mp Disc = lx * lx - 4 * Product;
        if (Disc < 0 || !(s > lx))
            break;
        const Mp e1 = (lx - sqrt(Disc)) / 2, e2 = (lx + sqrt(Disc)) / 2;
        Mirror(lx, s - e1, s - e2);
        break;
    }
    }
    return Out;
}

// The reference for angles in the solver's radians, where a half turn is its pi (3.14159265358979): the
// convention of its angle units, in which an angle given in degrees is exact.
const Mp MpSolverPi = Mp(TalmeoPi);

// The case's given values (by id) as 50-digit numbers.
std::array<Mp, 9> MpGiven(const TriangleCase& C) {
    std::array<Mp, 9> G{};
    for (std::size_t id = 1; id <= 8; ++id)
        G[id] = C.Given[id];
    return G;
}

std::vector<MpSet> SolverReference(const TriangleCase& C, const std::array<Mp, 9>& G) {
    std::array<Mp, 9> True = G;
    for (std::size_t id = 4; id <= 6; ++id)
        True[id] = G[id] * MpPi / MpSolverPi;
    auto Sets = Reference(C, True);
    for (auto& t : Sets)
        for (std::size_t id = 4; id <= 6; ++id)
            t[id] = t[id] * MpSolverPi / MpPi;
    return Sets;
}

using ReferenceFn = std::vector<MpSet> (*)(const TriangleCase&, const std::array<Mp, 9>&);

// Each element's allowance: how far the reference moves when each given value moves by 1e-15 relative,
// summed over the given values. Empty when a nudge changes the number of solutions (a boundary case).
std::optional<std::vector<MpSet>> Allowances(const TriangleCase& C, const std::array<Mp, 9>& G,
                                             const std::vector<MpSet>& Ref, ReferenceFn Solve = &Reference) {
    std::vector<MpSet> Allow(Ref.size());
    for (auto& a : Allow)
        a.fill(0);
    for (std::size_t id = 1; id <= 8; ++id) {
        if (C.Given[id] == 0)
            continue;
        std::vector<MpSet> Moves(Ref.size());
        for (auto& m : Moves)
            m.fill(0);
        for (double Sign : {1.0, -1.0}) {
            std::array<Mp, 9> Moved = G;
            Moved[id] *= 1 + Mp(Sign * Nudge);
            const auto Other = Solve(C, Moved);
            if (Other.size() != Ref.size())
                return std::nullopt;
            for (std::size_t j = 0; j < Ref.size(); ++j)
                for (std::size_t k = 1; k <= 8; ++k)
                    Moves[j][k] = std::max(Moves[j][k], Mp(abs(Other[j][k] - Ref[j][k])));
        }
        for (std::size_t j = 0; j < Ref.size(); ++j)
            for (std::size_t k = 1; k <= 8; ++k)
                Allow[j][k] += Moves[j][k];
    }
    return Allow;
}

// A triangle to make data from: its angles (radians) and the scale of its sides (a = Scale sin A, ...).
struct Shape {
    const char* Name;
    Mp A, B;
    Mp Scale;
};

std::vector<Shape> Shapes() {
    return {
        {"ordinary", Mp("0.6"), Mp("1.0"), Mp(3)},
        {"thin_0.101", Mp("0.101"), Mp("1.2"), Mp(5)},
        {"obtuse_0.101", Mp("0.042"), Mp("0.059"), Mp("0.3")},
        {"needle_1e-7", Mp("1e-7"), Mp("1.1"), Mp(10)},
        {"needle_isosceles_3e-9", Mp("3e-9"), (MpPi - Mp("3e-9")) / 2 - Mp("1e-4"), Mp(100000)},
        {"needle_2e-12", Mp("0.9"), Mp("2e-12"), Mp("0.5")},
        {"obtuse_1e-3", Mp("1e-3"), Mp("2.5e-3"), Mp(7)},
        {"obtuse_1e-6", Mp("3e-7"), Mp("1e-6"), Mp(2)},
        {"obtuse_1e-9", Mp("4e-9"), Mp("1e-9"), Mp("0.01")},
        {"tiny_1e-150", Mp("0.7"), Mp("1.3"), Mp("1e-150")},
        {"huge_1e150", Mp("0.7"), Mp("1.3"), Mp("1e150")},
        {"tiny_needle_1e-140", Mp("2e-6"), Mp("1.2"), Mp("1e-140")},
        {"huge_obtuse_1e140", Mp("1e-5"), Mp("3e-5"), Mp("1e140")},
    };
}

MpSet ShapeTriangle(const Shape& Sh) {
    const Mp C = MpPi - Sh.A - Sh.B;
    return *FromSides(Sh.Scale * sin(Sh.A), Sh.Scale * sin(Sh.B), Sh.Scale * sin(C));
}

// A triangle's elements rounded to doubles.
std::array<double, 9> Doubles(const MpSet& Set) {
    std::array<double, 9> Out{};
    for (std::size_t id = 1; id <= 8; ++id)
        Out[id] = static_cast<double>(Set[id]);
    return Out;
}

// The solver's set as element values (the accessors' area and perimeter for an accepted set).
std::array<double, 9> SolverSet(const TriangCalcCls& Calc, bool Second) {
    std::array<double, 9> v{};
    for (std::int16_t id = 1; id <= 8; ++id)
        v[static_cast<std::size_t>(id)] =
            Second ? Calc.GetItemB(ElementOfCode(id)).Misura : Calc.GetItem(ElementOfCode(id)).Misura;
    return v;
}

// How far Value lies outside the tolerance around Ref (<= 0 inside).
double Excess(double Value, const Mp& Ref, const Mp& Allow) {
    const Mp Bound = Tolerance * abs(Ref) + 2 * Allow + 4 * std::numeric_limits<double>::denorm_min();
    return static_cast<double>((abs(Mp(Value) - Ref) - Bound) / (abs(Ref) + 1e-300));
}

struct Checked {
    int Cases = 0;
    int Rescued = 0;   // sets the accurate route wrote or mended
    int Classical = 0; // sets the classical routines answered alone
};

// Solves case Key of the triangle of shape Sh and compares every set with the reference (or, for a
// refused triangle, that doubles cannot hold it and the reason says so).
void CheckKeyAtShape(const Shape& Sh, std::int16_t Key, Checked& Count) {
    const auto Given = GivenOf(Key, Doubles(ShapeTriangle(Sh)));
    TriangleCase C;
    ASSERT_TRUE(FindTriangleCase(Given, C));
    const auto G = MpGiven(C);
    const auto Ref = SolverReference(C, G);
    const auto Allow = Allowances(C, G, Ref, &SolverReference);
    const std::string Where =
        std::string(Sh.Name) + " (" + Sh.A.str(6) + ", " + Sh.B.str(6) + "), key " + std::to_string(Key);
    // The reference triangles that doubles can hold: sides that still form a triangle as doubles, and no
    // value beyond the double range. The others may be missing from the answer.
    std::size_t Holdable = 0;
    for (const MpSet& t : Ref) {
        std::array<double, 9> d{};
        bool Holds = true;
        for (std::size_t k = 1; k <= 8; ++k) {
            d[k] = static_cast<double>(t[k]);
            Holds = Holds && std::isfinite(d[k]) && d[k] >= std::numeric_limits<double>::min();
        }
        Holds = Holds && d[1] < d[2] + d[3] && d[2] < d[1] + d[3] && d[3] < d[1] + d[2];
        Holdable += Holds ? 1 : 0;
    }

    TriangCalcCls Calc;
    std::int16_t Outcome = -1;
    for (const TrigItemCls& g : Given)
        Outcome = OutcomeCode(Calc.CalcWithThis(g, AngleUnit::Rad));
    if (!Allow)
        return; // at a boundary of the data: the number of triangles is not fixed by them
    ++Count.Cases;
    if (Outcome == 0) {
        // Only a triangle that doubles cannot hold may be refused, and the reason says so.
        EXPECT_EQ(Holdable, 0u) << Where << ": a triangle that doubles hold was refused";
        if (!Ref.empty()) {
            const auto Reason = ReasonForNoTriangle(Calc, AngleUnit::Rad);
            EXPECT_TRUE(Reason.Code == ReasonCode::FlatterThanDoubles ||
                        Reason.Code == ReasonCode::OutOfRange)
                << Where << ": refused with reason " << ReasonCodeName(Reason.Code);
        }
        return;
    }
    const std::size_t Sets = Outcome == 3 ? 2 : 1;
    EXPECT_TRUE(Sets >= Holdable && Sets <= Ref.size()) << Where << ": outcome " << Outcome;
    for (std::size_t t = 0; t < Sets; ++t) {
        const bool Second = Outcome == 2 || t == 1;
        const auto v = SolverSet(Calc, Second);
        // The reference set nearest to the solver's (the two triangles in either order).
        std::size_t Best = 0;
        double BestWorst = 1e300;
        for (std::size_t j = 0; j < Ref.size(); ++j) {
            double Worst = -1e300;
            for (std::size_t k = 1; k <= 8; ++k)
                Worst = std::max(Worst, Excess(v[k], Ref[j][k], (*Allow)[j][k]));
            if (Worst < BestWorst) {
                BestWorst = Worst;
                Best = j;
            }
        }
        for (std::size_t k = 1; k <= 8; ++k)
            EXPECT_LE(Excess(v[k], Ref[Best][k], (*Allow)[Best][k]), 0)
                << Where << ", set " << t + 1 << ", element " << k << ": " << NumberText(v[k]) << " vs "
                << Ref[Best][k].str(20) << " (allowance " << (*Allow)[Best][k].str(3) << ")";
        const RouteNote Note = Second ? Calc.GetRouteB() : Calc.GetRoute();
        (Note.Route == SolveRoute::Accurate ? Count.Rescued : Count.Classical) += 1;
    }
}

TEST(AccuracyTest, EveryKeyAtEveryShapeMatchesTheReference) {
    Checked Count;
    for (const Shape& Sh : Shapes())
        for (std::int16_t Key : TriangCaseAccess::CaseKeys())
            CheckKeyAtShape(Sh, Key, Count);
    // Most cases are checked (not skipped as boundary cases), and the accurate route did work.
    EXPECT_GT(Count.Cases, 500);
    EXPECT_GT(Count.Rescued, 100);
}

// Each family's classical results are kept down to its limits (ClassicalAccuracyLimits): just inside
// them they must be accurate on their own. The shapes: the smallest angle just above Thin with the other
// two spread over the rest, and the largest angle just short of a half turn by Obtuse, its supplement
// shared between the two others in several ways.
std::vector<Shape> ShapesAtLimits(const ClassicalLimits& L) {
    const double Pi = TalmeoPi;
    const auto Inside = [&](double A, double B) {
        const double C = Pi - A - B;
        return std::min({A, B, C}) >= L.Thin * 1.0002 && Pi - std::max({A, B, C}) >= L.Obtuse * 1.0002;
    };
    std::vector<Shape> Out;
    const auto Add = [&](double A, double B) {
        if (Inside(A, B))
            Out.push_back({"at the limits", Mp(A), Mp(B), Mp(3)});
    };
    for (double f : {1.0005, 1.3, 1.9}) {
        const double A = L.Thin * f;
        for (double B : {0.05, 0.1, 0.2, 0.3, 0.5, 0.7, 1.0, 1.2, 1.5, 1.9, 2.2, 2.6, 2.9, 3.0, 3.1})
            Add(A, B);
        Add(A, A * 1.01);
    }
    for (double f : {1.0005, 1.3}) {
        const double Supplement = L.Obtuse * f;
        for (double g : {0.49, 0.45, 0.35, 0.25, 0.15, 0.1, 0.05, 0.02, 0.01})
            Add(Supplement * g, Supplement * (1 - g));
    }
    // And random shapes within four times the limits, of random size.
    std::mt19937_64 Random(20261213);
    std::uniform_real_distribution<double> U(0, 1);
    for (std::size_t Count = Out.size() + 30; Out.size() < Count;) {
        double A = 0, B = 0;
        if (Out.size() % 2 == 0) {
            A = L.Thin * std::exp(U(Random) * std::log(4.0));
            B = A + U(Random) * (Pi - 2 * A);
        } else {
            const double Supplement = L.Obtuse * std::exp(U(Random) * std::log(4.0));
            A = Supplement * (0.005 + 0.49 * U(Random));
            B = Supplement - A;
        }
        if (Inside(A, B))
            Out.push_back({"random at the limits", Mp(A), Mp(B), Mp(0.5 + 20 * U(Random))});
    }
    return Out;
}

TEST(AccuracyTest, ClassicalResultsAreAccurateInsideTheirLimits) {
    std::map<CaseFamily, std::vector<std::int16_t>> KeysOf;
    for (std::int16_t Key : TriangCaseAccess::CaseKeys()) {
        CaseFamily Family{};
        CaseAngles Angles;
        ASSERT_TRUE(TriangCaseAccess::Lookup(Key, Family, Angles));
        KeysOf[Family].push_back(Key);
    }
    ASSERT_EQ(KeysOf.size(), 15u);
    for (const auto& [Family, Keys] : KeysOf) {
        Checked Count;
        for (const Shape& Sh : ShapesAtLimits(ClassicalAccuracyLimits(Family)))
            for (std::int16_t Key : Keys)
                CheckKeyAtShape(Sh, Key, Count);
        // Most of these sets are the classical routines' own: the test is about them.
        EXPECT_GT(Count.Classical, 3 * Count.Rescued) << "family " << static_cast<int>(Family);
        EXPECT_GT(Count.Classical, 20) << "family " << static_cast<int>(Family);
    }
}

TEST(AccuracyTest, PropertiesAtEveryShapeMatchTheReference) {
    const auto Props = [](const MpSet& t) {
        const Mp &a = t[1], &b = t[2], &c = t[3], &K = t[7];
        const Mp s = t[8] / 2;
        std::array<Mp, 15> p;
        p[0] = 2 * K / a;
        p[1] = 2 * K / b;
        p[2] = 2 * K / c;
        p[3] = sqrt(2 * b * b + 2 * c * c - a * a) / 2;
        p[4] = sqrt(2 * a * a + 2 * c * c - b * b) / 2;
        p[5] = sqrt(2 * a * a + 2 * b * b - c * c) / 2;
        p[6] = 2 * b * c * cos(t[4] * MpPi / MpSolverPi / 2) / (b + c);
        p[7] = 2 * a * c * cos(t[5] * MpPi / MpSolverPi / 2) / (a + c);
        p[8] = 2 * a * b * cos(t[6] * MpPi / MpSolverPi / 2) / (a + b);
        p[9] = K / s;
        p[10] = a * b * c / (4 * K);
        p[11] = K / (s - a);
        p[12] = K / (s - b);
        p[13] = K / (s - c);
        p[14] = s;
        return p;
    };
    int Cases = 0;
    // Given by a side and two angles (the sides of a thin triangle then carry the data's digits only
    // through the angles), and by three sides.
    for (std::int16_t Key : {std::int16_t{49}, std::int16_t{25}, std::int16_t{7}, std::int16_t{88}}) {
        for (const Shape& Sh : Shapes()) {
            const auto Given = GivenOf(Key, Doubles(ShapeTriangle(Sh)));
            TriangleCase C;
            ASSERT_TRUE(FindTriangleCase(Given, C));
            const auto G = MpGiven(C);
            const auto Ref = SolverReference(C, G);
            TriangCalcCls Calc;
            std::int16_t Outcome = -1;
            for (const TrigItemCls& g : Given)
                Outcome = OutcomeCode(Calc.CalcWithThis(g, AngleUnit::Rad));
            if (Ref.size() != 1 || Outcome != 1)
                continue;
            const auto v = SolverSet(Calc, false);
            TriangleProperties P;
            ASSERT_TRUE(ComputeTriangleProperties(v[1], v[2], v[3], v[4], v[5], v[6], P));
            const auto Expected = Props(Ref[0]);
            // The allowance of each property: the reference moved by each given value's nudge.
            std::array<Mp, 15> Allow;
            Allow.fill(0);
            for (std::size_t id = 1; id <= 8; ++id) {
                if (C.Given[id] == 0)
                    continue;
                std::array<Mp, 15> Moves;
                Moves.fill(0);
                for (double Sign : {1.0, -1.0}) {
                    std::array<Mp, 9> Moved = G;
                    Moved[id] *= 1 + Mp(Sign * Nudge);
                    const auto Other = SolverReference(C, Moved);
                    ASSERT_EQ(Other.size(), 1u);
                    const auto q = Props(Other[0]);
                    for (std::size_t k = 0; k < 15; ++k)
                        Moves[k] = std::max(Moves[k], Mp(abs(q[k] - Expected[k])));
                }
                for (std::size_t k = 0; k < 15; ++k)
                    Allow[k] += Moves[k];
            }
            const auto Lengths = P.Lengths();
            for (std::size_t k = 0; k < 15; ++k)
                EXPECT_LE(Excess(Lengths[k], Expected[k], Allow[k]), 0)
                    << Sh.Name << ", key " << Key << ", " << LengthPropertyKeys[k] << ": "
                    << NumberText(Lengths[k]) << " vs " << Expected[k].str(20);
            ++Cases;
        }
    }
    EXPECT_GT(Cases, 30);
}

// ---- Problems typed as in the calculator (degrees), against the reference ----------------------------

struct Typed {
    ElementId Id;
    const char* Text;
};

// Solves the typed problem in degrees and checks every reported set against the reference for the values
// the fields show. Returns the problem for further checks.
TriangleProblem CheckTyped(const std::vector<Typed>& Entries, int ExpectedSets, const std::string& Name) {
    TriangleProblem Problem(AngleUnit::Deg);
    std::array<TrigItemCls, 3> Given;
    std::array<Mp, 9> G{};
    std::size_t n = 0;
    for (const Typed& e : Entries) {
        EXPECT_TRUE(Problem.Give(e.Id, e.Text)) << Name;
        const double Shown = NumberTextRounded(NumberTextValue(e.Text));
        const std::size_t id = ElementIndex(e.Id);
        Given[n].Id = e.Id;
        Given[n++].Misura = Shown;
        G[id] = IsAngle(e.Id) ? Mp(Shown) * MpPi / 180 : Mp(Shown);
    }
    TriangleCase C;
    EXPECT_TRUE(FindTriangleCase(Given, C)) << Name;
    const auto Ref = Reference(C, G);
    const auto Allow = Allowances(C, G, Ref);
    EXPECT_TRUE(Allow.has_value()) << Name;
    const Outcome Result = Problem.LastOutcome();
    const int Sets = Result == Outcome::BothSets ? 2 : (Result == Outcome::None ? 0 : 1);
    EXPECT_EQ(Sets, ExpectedSets) << Name;
    EXPECT_EQ(static_cast<std::size_t>(Sets), Ref.size()) << Name;
    if (!Allow || static_cast<std::size_t>(Sets) != Ref.size())
        return Problem;
    for (int t = 0; t < Sets; ++t) {
        const ResultSet Set =
            (Result == Outcome::SecondSetOnly || t == 1) ? ResultSet::Second : ResultSet::First;
        // Nearest reference set, as above.
        std::size_t Best = 0;
        double BestWorst = 1e300;
        for (std::size_t j = 0; j < Ref.size(); ++j) {
            double Worst = -1e300;
            for (ElementId Id : AllElements) {
                const std::size_t k = ElementIndex(Id);
                const Mp Factor = IsAngle(Id) ? Mp(180) / MpPi : Mp(1);
                Worst = std::max(
                    Worst, Excess(Problem.ShownValue(Set, Id), Ref[j][k] * Factor, (*Allow)[j][k] * Factor));
            }
            if (Worst < BestWorst) {
                BestWorst = Worst;
                Best = j;
            }
        }
        for (ElementId Id : AllElements) {
            const std::size_t k = ElementIndex(Id);
            const Mp Factor = IsAngle(Id) ? Mp(180) / MpPi : Mp(1);
            EXPECT_LE(Excess(Problem.ShownValue(Set, Id), Ref[Best][k] * Factor, (*Allow)[Best][k] * Factor),
                      0)
                << Name << ", element " << k << ": " << Problem.ShownText(Set, Id) << " vs "
                << Mp(Ref[Best][k] * Factor).str(20);
        }
    }
    return Problem;
}

// The needle-like triangles of the classic note "Miscalculating Area and Angles of a Needle-like
// Triangle" (1999), table 1, with a degenerate neighbour and an isosceles needle: every triangle is found,
// and every element is exact for the sides given.
TEST(AccuracyTest, ClassicNeedleLikeTriangles) {
    struct Row {
        const char *a, *b, *c;
        double Area; // the area to a few digits (0: no triangle)
    };
    const Row Rows[] = {
        {"100000", "99999.99979", "0.00029", 10},
        {"99999.99996", "99999.99994", "0.00003", 1.118033988},
        {"99999.99996", "0.00003", "99999.99994", 1.118033988},
        {"100000", "100000", "1.00005", 50002.49999937},
        {"10000", "5000.000001", "15000", 612.3724},
        {"99999.99999", "99999.99999", "200000", 0}, // not a triangle: a + b < c
        {"5.00000000001", "1e-11", "5.00000000001", 2.5e-11},
    };
    for (const Row& r : Rows) {
        const std::string Name = std::string(r.a) + ", " + r.b + ", " + r.c;
        const bool Exists = r.Area > 0;
        TriangleProblem Problem =
            CheckTyped({{ElementId::a, r.a}, {ElementId::b, r.b}, {ElementId::c, r.c}}, Exists ? 1 : 0, Name);
        if (Exists) {
            EXPECT_NEAR(Problem.ShownValue(ElementId::Area), r.Area, 1e-6 * r.Area) << Name;
        }
    }
    // The exact area for 100000, 100000, 1.00005 (the classical formulas were wrong from the 6th digit).
    TriangleProblem Problem(AngleUnit::Deg);
    Problem.Give(ElementId::a, "100000");
    Problem.Give(ElementId::b, "100000");
    Problem.Give(ElementId::c, "1.00005");
    EXPECT_EQ(Problem.ShownText(ElementId::Area), "50002,4999993749");
    EXPECT_EQ(Problem.Route(ResultSet::First).Route, SolveRoute::Accurate);
    EXPECT_EQ(Problem.Route(ResultSet::First).Cause, AccuracyCause::NeedleLike);
}

TEST(AccuracyTest, ThinObtuseAndExtremeExamples) {
    using E = ElementId;
    CheckTyped({{E::c, "1"}, {E::Alfa, "179.999"}, {E::Beta, "0.0005"}}, 1, "c=1 alfa=179.999 beta=0.0005");
    CheckTyped({{E::a, "0.000790000000000001"}, {E::b, "4938.12345678901"}, {E::c, "4938.12345678900"}}, 1,
               "needle from three sides");
    CheckTyped({{E::b, "1499.31820478846"}, {E::c, "1499.31838579431"}, {E::Alfa, "0.00000555813770664911"}},
               1, "needle from two sides and the angle between them");
    CheckTyped(
        {{E::a, "0.01728706561776"}, {E::Beta, "0.000305885657449861"}, {E::Gamma, "0.00187719947423292"}}, 1,
        "very obtuse from a side and two angles");
    TriangleProblem Tiny =
        CheckTyped({{E::a, "5e-150"}, {E::b, "3e-150"}, {E::c, "4e-150"}}, 1, "tiny 3-4-5");
    EXPECT_EQ(Tiny.ShownText(E::Alfa), "90");
    CheckTyped({{E::a, "5e150"}, {E::b, "3e150"}, {E::c, "4e150"}}, 1, "huge 3-4-5");
    CheckTyped({{E::a, "5e-140"}, {E::Beta, "0.0001"}, {E::Gamma, "0.0002"}}, 1, "tiny and very obtuse");
    // A right triangle keeps the classical texts, quirks included.
    TriangleProblem Right = CheckTyped({{E::a, "3"}, {E::b, "4"}, {E::c, "5"}}, 1, "3-4-5");
    EXPECT_EQ(Right.ShownText(E::Gamma), "90,0000000000001");
    EXPECT_EQ(Right.Route(ResultSet::First).Route, SolveRoute::Specified);
    EXPECT_EQ(Right.Route(ResultSet::First).Cause, AccuracyCause::None);
}

// Thin triangles of every smallest angle from 1e-7 to 6e-4 degrees, from a side and its two adjacent
// angles: every one is a triangle (none refused), exact for its data.
TEST(AccuracyTest, RandomThinTrianglesAreNeverRefused) {
    std::uint64_t State = 0x9e3779b97f4a7c15ULL;
    const auto Next = [&State] { // a fixed sequence in [0, 1)
        State = State * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(State >> 11) / 9007199254740992.0;
    };
    for (int i = 0; i < 150; ++i) {
        const double Smallest = std::pow(10.0, -7 + Next() * (7 + std::log10(6e-4)));
        const double Other = 1 + Next() * 178;
        const std::string Alfa = NumberText(180 - Other - Smallest), Beta = NumberText(Other);
        const std::string Name = "c=1 alfa=" + Alfa + " beta=" + Beta;
        CheckTyped({{ElementId::c, "1"}, {ElementId::Alfa, Alfa.c_str()}, {ElementId::Beta, Beta.c_str()}}, 1,
                   Name);
    }
}

TEST(AccuracyTest, NoTriangleReasonsOfTheirOwn) {
    EXPECT_EQ(ReasonCodeName(ReasonCode::FlatterThanDoubles), "flatter_than_doubles");
    EXPECT_EQ(ReasonCodeName(ReasonCode::CollinearPoints), "collinear_points");
    EXPECT_EQ(CollinearPointsReason().Code, ReasonCode::CollinearPoints);
    EXPECT_EQ(NoteCodeName(NoteCode::SidesLookAligned), "sides_look_aligned");
    // A triangle whose area lies below the smallest double.
    TriangCalcCls Tiny;
    Tiny.CalcWithThis(Element(IdA, 5e-200), AngleUnit::Rad);
    Tiny.CalcWithThis(Element(IdB, 3e-200), AngleUnit::Rad);
    EXPECT_EQ(Tiny.CalcWithThis(Element(IdC, 4e-200), AngleUnit::Rad), Outcome::None);
    EXPECT_EQ(ReasonForNoTriangle(Tiny, AngleUnit::Rad).Code, ReasonCode::OutOfRange);
}

// Triangles so flat that their sides, rounded to doubles, no longer satisfy the strict triangle inequality
// (one side equals the sum of the other two): each is solved, every element exact for the data, and the
// note says that the rounded sides look aligned. An ordinary neighbour gets no note.
TEST(AccuracyTest, TrianglesWhoseRoundedSidesLookAlignedAreSolved) {
    using E = ElementId;
    struct Row {
        std::vector<Typed> Given;
        int Sets;
        bool Note;
    };
    const Row Rows[] = {
        {{{E::a, "1365.50431241764"}, {E::b, "549.609144433777"}, {E::Gamma, "6.01640732859561E-7"}},
         1,
         true},
        {{{E::a, "430.419680698505"}, {E::b, "21.4530777504915"}, {E::Gamma, "4.0592742478751e-07"}},
         1,
         true},
        {{{E::a, "111.689693182097"}, {E::b, "1054.55988771355"}, {E::Gamma, "2.35749621892231e-07"}},
         1,
         true},
        {{{E::c, "815.895167983863"}, {E::Alfa, "179.999998993078"}, {E::Beta, "4.05281537897273E-07"}},
         1,
         true},
        {{{E::b, "549.609144433777"}, {E::c, "815.895167983863"}, {E::Beta, "4.05281537897273E-07"}},
         2,
         true},
        {{{E::a, "1365.50431241764"}, {E::b, "549.609144433777"}, {E::Area, "0.00394032123798677"}}, 2, true},
        {{{E::b, "549.609144433777"}, {E::Gamma, "6.01640732859561E-07"}, {E::Perimeter, "2731.00862483528"}},
         1,
         true},
        // The same sides with a wider angle: an ordinary thin triangle.
        {{{E::a, "1365.50431241764"}, {E::b, "549.609144433777"}, {E::Gamma, "6.01640732859561E-3"}},
         1,
         false},
    };
    for (const Row& r : Rows) {
        std::string Name;
        for (const Typed& t : r.Given)
            Name += std::string(Name.empty() ? "" : " ") +
                    std::string(ElementNames[ElementIndex(t.Id) - 1].CliName) + "=" + t.Text;
        const TriangleProblem Problem = CheckTyped(r.Given, r.Sets, Name);
        const auto Note = NoteForOutcome(Problem);
        EXPECT_EQ(Note.has_value(), r.Note) << Name;
        EXPECT_FALSE(ReasonForOutcome(Problem).has_value()) << Name;
        if (Note) {
            EXPECT_EQ(Note->Code, NoteCode::SidesLookAligned) << Name;
        }
    }
}

// A triangle with a value below the normal range of doubles (where a double keeps only a few significant
// digits) is refused as out of range, like one beyond the largest double; its neighbours just inside the
// range are solved.
TEST(AccuracyTest, ValuesBelowTheNormalRangeAreOutOfRange) {
    using E = ElementId;
    struct Row {
        std::vector<Typed> Given;
        bool Solved;
    };
    const Row Rows[] = {
        // Three vertices near 1e-160 apart: the area would be 2,69e-319.
        {{{E::a, "1.45621524828923E-159"}, {E::b, "9.50219456689469E-160"}, {E::c, "6.88653388507314E-160"}},
         false},
        {{{E::a, "4e-200"}, {E::b, "3e-200"}, {E::c, "5e-200"}}, false},
        {{{E::a, "5e-160"}, {E::b, "3e-160"}, {E::c, "4e-160"}}, false}, // area 6e-320
        {{{E::a, "5e-155"}, {E::b, "3e-155"}, {E::c, "4e-155"}}, false}, // area 6e-310
        {{{E::a, "1e-160"}, {E::b, "1e-160"}, {E::Gamma, "90"}}, false}, // area 5e-321
        {{{E::a, "5e-154"}, {E::b, "3e-154"}, {E::c, "4e-154"}}, true},  // area 6e-308, normal
        {{{E::a, "1e-150"}, {E::b, "1e-150"}, {E::Gamma, "90"}}, true},  // area 5e-301
    };
    for (const Row& r : Rows) {
        TriangleProblem Problem(AngleUnit::Deg);
        std::string Name;
        for (const Typed& t : r.Given) {
            Name += std::string(" ") + t.Text;
            EXPECT_TRUE(Problem.Give(t.Id, t.Text)) << Name;
        }
        if (r.Solved) {
            CheckTyped(r.Given, 1, Name);
            continue;
        }
        EXPECT_EQ(Problem.LastOutcome(), Outcome::None) << Name << ": area " << Problem.ShownText(E::Area);
        const auto Reason = ReasonForOutcome(Problem);
        ASSERT_TRUE(Reason.has_value()) << Name;
        EXPECT_EQ(Reason->Code, ReasonCode::OutOfRange) << Name;
    }
}

} // namespace
} // namespace talmeo
