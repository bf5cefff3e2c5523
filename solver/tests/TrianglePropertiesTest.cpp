// Triangle properties against an independent computation: the triangle laid out by coordinates in a
// wider floating type (A at the origin, B at (c, 0), C from the law of cosines), each property found
// as plane geometry finds it (distance to a line, to a midpoint, to the point that divides the opposite
// side in the ratio of the adjacent sides; centres as weighted means of the vertices; the circumcentre
// from the perpendicular bisectors; the orthocentre from A + B + C - 2 O). Lengths must agree to 1e-12
// relative, coordinates to 1e-12 of the larger of the longest side and the coordinate.
#include <talmeo/solver/TriangleProperties.h>

#include "SolverTestSupport.h"
#include <talmeo/solver/TextLines.h>
#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/solver/TriangleProblem.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace talmeo {
namespace {

#if defined(__SIZEOF_FLOAT128__) && !defined(__clang__)
using Wide = __float128; // 113-bit significand
#else
using Wide = long double;
#endif

Wide WideSqrt(Wide v) {
    if (v <= 0)
        return 0;
    Wide y = std::sqrt(static_cast<long double>(v));
    for (int i = 0; i < 3; ++i) // Newton steps from the long double root: each doubles the digits
        y = (y + v / y) / 2;
    return y;
}

Wide WideAbs(Wide v) {
    return v < 0 ? -v : v;
}

struct WidePoint {
    Wide X = 0, Y = 0;
};

WidePoint Weighted(Wide wa, WidePoint A, Wide wb, WidePoint B, Wide wc, WidePoint C) {
    const Wide Sum = wa + wb + wc;
    return {(wa * A.X + wb * B.X + wc * C.X) / Sum, (wa * A.Y + wb * B.Y + wc * C.Y) / Sum};
}

Wide Distance(WidePoint P, WidePoint Q) {
    return WideSqrt((P.X - Q.X) * (P.X - Q.X) + (P.Y - Q.Y) * (P.Y - Q.Y));
}

// Distance of P from the line through Q and R.
Wide DistanceToLine(WidePoint P, WidePoint Q, WidePoint R) {
    const Wide Cross = (R.X - Q.X) * (P.Y - Q.Y) - (R.Y - Q.Y) * (P.X - Q.X);
    return WideAbs(Cross) / Distance(Q, R);
}

struct Reference {
    std::array<Wide, 15> Lengths{};    // in the order of LengthPropertyKeys
    std::array<WidePoint, 7> Points{}; // A, B, C, centroid, incentre, circumcentre, orthocentre
};

Reference ReferenceOf(double SideA, double SideB, double SideC) {
    const Wide a = SideA, b = SideB, c = SideC;
    const WidePoint A{0, 0};
    const WidePoint B{c, 0};
    const Wide Cx = (b * b + c * c - a * a) / (2 * c);
    const WidePoint C{Cx, WideSqrt(b * b - Cx * Cx)};
    const Wide s = (a + b + c) / 2;
    const WidePoint Mid[3] = {{(B.X + C.X) / 2, (B.Y + C.Y) / 2},
                              {(C.X + A.X) / 2, (C.Y + A.Y) / 2},
                              {(A.X + B.X) / 2, (A.Y + B.Y) / 2}};
    // The internal bisector from a vertex meets the opposite side where it divides it as the two
    // adjacent sides.
    const WidePoint Foot[3] = {Weighted(0, A, b, B, c, C), Weighted(a, A, 0, B, c, C),
                               Weighted(a, A, b, B, 0, C)};
    const WidePoint Incenter = Weighted(a, A, b, B, c, C);
    const WidePoint Excenter[3] = {Weighted(-a, A, b, B, c, C), Weighted(a, A, -b, B, c, C),
                                   Weighted(a, A, b, B, -c, C)};
    // The circumcentre lies on x = c / 2 at equal distance from A and C.
    const Wide Ox = c / 2;
    const Wide Oy = (C.X * C.X + C.Y * C.Y - 2 * Ox * C.X) / (2 * C.Y);
    const WidePoint Circumcenter{Ox, Oy};
    const WidePoint Orthocenter{A.X + B.X + C.X - 2 * Ox, A.Y + B.Y + C.Y - 2 * Oy};
    const WidePoint Centroid = Weighted(1, A, 1, B, 1, C);

    Reference R;
    R.Lengths = {DistanceToLine(A, B, C),
                 DistanceToLine(B, C, A),
                 DistanceToLine(C, A, B),
                 Distance(A, Mid[0]),
                 Distance(B, Mid[1]),
                 Distance(C, Mid[2]),
                 Distance(A, Foot[0]),
                 Distance(B, Foot[1]),
                 Distance(C, Foot[2]),
                 DistanceToLine(Incenter, A, B),
                 Distance(Circumcenter, A),
                 DistanceToLine(Excenter[0], B, C),
                 DistanceToLine(Excenter[1], C, A),
                 DistanceToLine(Excenter[2], A, B),
                 s};
    R.Points = {A, B, C, Centroid, Incenter, Circumcenter, Orthocenter};
    return R;
}

std::array<PuntoCls, 7> PointsOf(const TriangleProperties& P) {
    return {P.A, P.B, P.C, P.Centroid, P.Incenter, P.Circumcenter, P.Orthocenter};
}

constexpr std::array<const char*, 7> PointNames = {
    "A", "B", "C", "centroid", "incenter", "circumcenter", "orthocenter"};

// Empty when every property of the sides agrees with the reference; otherwise what differs.
std::string Disagreements(double a, double b, double c, const TriangleProperties& P) {
    const Reference R = ReferenceOf(a, b, c);
    std::ostringstream Out;
    Out.precision(17);
    const auto Lengths = P.Lengths();
    for (std::size_t k = 0; k < Lengths.size(); ++k) {
        const Wide Want = R.Lengths[k];
        // A length beyond the double range (an escribed circle of a triangle near its end) is infinite.
        const bool Agrees =
            Want > Wide(DBL_MAX) ? std::isinf(Lengths[k]) : WideAbs(Lengths[k] - Want) <= Wide(1e-12) * Want;
        if (!Agrees)
            Out << LengthPropertyKeys[k] << " = " << Lengths[k] << ", want " << static_cast<long double>(Want)
                << "; ";
    }
    const Wide Longest = std::max({a, b, c});
    const auto Points = PointsOf(P);
    for (std::size_t k = 0; k < Points.size(); ++k) {
        const WidePoint Want = R.Points[k];
        const auto Near = [&](double Got, Wide W) {
            return WideAbs(Got - W) <= Wide(1e-12) * std::max(Longest, WideAbs(W));
        };
        if (!Near(Points[k].X, Want.X) || !Near(Points[k].Y, Want.Y))
            Out << PointNames[k] << " = (" << Points[k].X << ", " << Points[k].Y << "), want ("
                << static_cast<long double>(Want.X) << ", " << static_cast<long double>(Want.Y) << "); ";
    }
    return Out.str();
}

struct ClassicCase {
    const char* Name;
    double a, b, c;
    SidesKind Sides;
    AnglesKind Angles;
};

class ClassicTriangles : public testing::TestWithParam<ClassicCase> {};

TEST_P(ClassicTriangles, AgreeWithCoordinateGeometry) {
    const ClassicCase& Case = GetParam();
    TriangleProperties P;
    ASSERT_TRUE(ComputeTriangleProperties(Case.a, Case.b, Case.c, P));
    EXPECT_EQ(Disagreements(Case.a, Case.b, Case.c, P), "");
    EXPECT_EQ(SidesKindName(P.Sides), SidesKindName(Case.Sides));
    EXPECT_EQ(AnglesKindName(P.Angles), AnglesKindName(Case.Angles));
    EXPECT_GT(P.C.Y, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClassicTriangles,
    testing::Values(
        ClassicCase{"Right345", 3, 4, 5, SidesKind::Scalene, AnglesKind::Right},
        ClassicCase{"RightAtA", 5, 3, 4, SidesKind::Scalene, AnglesKind::Right},
        ClassicCase{"Equilateral", 100, 100, 100, SidesKind::Equilateral, AnglesKind::Acute},
        ClassicCase{"IsoscelesRight", 1, 1, 1.4142135623730951, SidesKind::Isosceles, AnglesKind::Right},
        ClassicCase{"Obtuse120", 3, 5, 7, SidesKind::Scalene, AnglesKind::Obtuse},
        ClassicCase{"AcuteScalene", 5, 6, 7, SidesKind::Scalene, AnglesKind::Acute},
        ClassicCase{"NearlyFlat", 2, 1, 1.000000001, SidesKind::Scalene, AnglesKind::Obtuse},
        ClassicCase{"NearlyFlatIsosceles", 1, 1, 1.9999999999, SidesKind::Isosceles, AnglesKind::Obtuse},
        ClassicCase{"Needle", 1e-5, 1, 1, SidesKind::Isosceles, AnglesKind::Acute},
        // The two long sides differ by less than the tolerance, and so do the largest angles from a right
        // angle.
        ClassicCase{"NeedleWithinTolerance", 1e-7, 1, 1 + 1e-13, SidesKind::Isosceles, AnglesKind::Right},
        // Legs 1 and 1e6: the hypotenuse is within the tolerance of the long leg.
        ClassicCase{"ThinRight", 1000000.0000005, 1, 1e6, SidesKind::Isosceles, AnglesKind::Right},
        ClassicCase{"ThinObtuse", 1e6 + 1e-5, 1, 1e6, SidesKind::Scalene, AnglesKind::Obtuse},
        ClassicCase{"HugeScale", 3e300, 4e300, 5e300, SidesKind::Scalene, AnglesKind::Right},
        ClassicCase{"NearDoubleMax", 1.5e308, 1e308, 1e308, SidesKind::Isosceles, AnglesKind::Obtuse},
        ClassicCase{"TinyScale", 3e-300, 4e-300, 5e-300, SidesKind::Scalene, AnglesKind::Right},
        ClassicCase{"NearSmallestNormal", 2e-307, 3e-307, 4e-307, SidesKind::Scalene, AnglesKind::Obtuse}),
    [](const testing::TestParamInfo<ClassicCase>& Info) { return std::string(Info.param.Name); });

// Kinds right at the tolerance: rounding (a solved 3-4-5, a solved equilateral) keeps the kind, a
// difference a little above the tolerance changes it.
TEST(TriangleKinds, DecidedWithTheStatedTolerance) {
    struct Case {
        double a, b, c;
        SidesKind Sides;
        AnglesKind Angles;
    };
    const Case Cases[] = {
        {100, 100, 100 * (1 + 0.5e-12), SidesKind::Equilateral, AnglesKind::Acute},
        {100, 100, 100 * (1 + 2e-12), SidesKind::Isosceles, AnglesKind::Acute},
        {100 * (1 + 2e-12), 100, 100 * (1 - 2e-12), SidesKind::Scalene, AnglesKind::Acute},
        {3, 4, 5 * (1 + 0.2e-12), SidesKind::Scalene, AnglesKind::Right},
        {3, 4, 5 * (1 + 2e-12), SidesKind::Scalene, AnglesKind::Obtuse},
        {3, 4, 5 * (1 - 2e-12), SidesKind::Scalene, AnglesKind::Acute},
    };
    for (const Case& k : Cases) {
        TriangleProperties P;
        ASSERT_TRUE(ComputeTriangleProperties(k.a, k.b, k.c, P));
        EXPECT_EQ(SidesKindName(P.Sides), SidesKindName(k.Sides)) << k.a << " " << k.b << " " << k.c;
        EXPECT_EQ(AnglesKindName(P.Angles), AnglesKindName(k.Angles)) << k.a << " " << k.b << " " << k.c;
    }
}

TEST(TriangleKinds, OfSolvedResultSets) {
    struct Case {
        std::initializer_list<std::pair<ElementId, double>> Given;
        SidesKind Sides;
        AnglesKind Angles;
    };
    const Case Cases[] = {
        {{{IdA, 3}, {IdB, 4}, {IdGamma, Deg(90)}}, SidesKind::Scalene, AnglesKind::Right},
        {{{IdA, 100}, {IdBeta, Deg(60)}, {IdGamma, Deg(60)}}, SidesKind::Equilateral, AnglesKind::Acute},
        {{{IdA, 3}, {IdB, 3}, {IdGamma, Deg(90)}}, SidesKind::Isosceles, AnglesKind::Right},
        {{{IdSuperf, 6}, {IdPerim, 12}, {IdA, 5}}, SidesKind::Scalene, AnglesKind::Right},
        {{{IdA, 7}, {IdB, 5}, {IdGamma, Deg(38)}}, SidesKind::Scalene, AnglesKind::Obtuse},
    };
    for (const Case& k : Cases) {
        TriangCalcCls Calc;
        const Outcome Result = GiveAll(Calc, k.Given);
        ASSERT_TRUE(ShowsFirstSet(Result)) << Result;
        TriangleProperties P;
        ASSERT_TRUE(ComputeTriangleProperties(Calc.GetItem(IdA).Misura, Calc.GetItem(IdB).Misura,
                                              Calc.GetItem(IdC).Misura, P));
        EXPECT_EQ(SidesKindName(P.Sides), SidesKindName(k.Sides)) << Calc.GetItem(IdC).Misura;
        EXPECT_EQ(AnglesKindName(P.Angles), AnglesKindName(k.Angles)) << Calc.GetItem(IdC).Misura;
    }
}

TEST(TriangleProperties, NotATriangleLeavesTheResultUntouched) {
    const double Inf = std::numeric_limits<double>::infinity();
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const std::array<std::array<double, 3>, 9> Cases = {{{1, 2, 3},
                                                         {3, 1, 2},
                                                         {1, 1, 3},
                                                         {0, 1, 1},
                                                         {-1, 1, 1},
                                                         {1, 1, Inf},
                                                         {NaN, 1, 1},
                                                         {1e308, 1e308, 1e-300},
                                                         {1, 1, 2.0000000000000004}}};
    for (const auto& k : Cases) {
        TriangleProperties P;
        P.Semiperimeter = -7;
        EXPECT_FALSE(ComputeTriangleProperties(k[0], k[1], k[2], P)) << k[0] << " " << k[1] << " " << k[2];
        EXPECT_EQ(P.Semiperimeter, -7);
    }
}

// Random triangles of every shape (from nearly flat to needle-like) and scale (1e-290 to 1e290).
TEST(TriangleProperties, RandomTrianglesAgreeWithCoordinateGeometry) {
    std::mt19937_64 Rng(20261213);
    std::uniform_real_distribution<double> Unit(0, 1);
    int Checked = 0;
    for (int n = 0; n < 20000; ++n) {
        // s - a, s - b, s - c spread over twelve decades; the sides are their pairwise sums.
        const double x = std::pow(10.0, -12 * Unit(Rng)), y = std::pow(10.0, -12 * Unit(Rng)),
                     z = std::pow(10.0, -12 * Unit(Rng));
        const double Scale = std::pow(10.0, 580 * Unit(Rng) - 290);
        const double a = (y + z) * Scale, b = (z + x) * Scale, c = (x + y) * Scale;
        TriangleProperties P;
        if (!ComputeTriangleProperties(a, b, c, P))
            continue; // the rounded sides no longer form a triangle
        // The reference's own law of cosines loses digits on the flattest shapes: keep those it holds.
        const Reference R = ReferenceOf(a, b, c);
        if (R.Points[2].Y < Wide(1e-9) * std::max({a, b, c}))
            continue;
        ++Checked;
        const std::string Why = Disagreements(a, b, c, P);
        ASSERT_EQ(Why, "") << "sides " << std::hexfloat << a << " " << b << " " << c;
    }
    EXPECT_GT(Checked, 10000);
}

// Sides at the ends of the double range and in any ratio (also subnormal sides, which hold fewer digits):
// either no triangle, or results that are never NaN, with every length that cannot exceed the longest
// side finite and within rounding of it.
TEST(TriangleProperties, ExtremeSidesNeverGiveNaN) {
    const double Values[] = {std::numeric_limits<double>::denorm_min(),
                             1e-310,
                             DBL_MIN,
                             1e-300,
                             1e-20,
                             0.5,
                             1,
                             1 + 1e-15,
                             2,
                             1e20,
                             1e300,
                             DBL_MAX / 2,
                             DBL_MAX};
    int Triangles = 0;
    for (double a : Values)
        for (double b : Values)
            for (double c : Values) {
                TriangleProperties P;
                if (!ComputeTriangleProperties(a, b, c, P))
                    continue;
                ++Triangles;
                const double Longest = std::max({a, b, c});
                const auto Lengths = P.Lengths();
                for (std::size_t k = 0; k < Lengths.size(); ++k) {
                    EXPECT_FALSE(std::isnan(Lengths[k])) << LengthPropertyKeys[k] << " " << a << " " << b;
                    EXPECT_GE(Lengths[k], 0);
                }
                for (double v : {P.Heights[0], P.Heights[1], P.Heights[2], P.Medians[0], P.Medians[1],
                                 P.Medians[2], P.Bisectors[0], P.Bisectors[1], P.Bisectors[2], P.InRadius})
                    EXPECT_LE(v, Longest * (1 + 1e-12)) << a << " " << b << " " << c;
                for (const PuntoCls& Point : PointsOf(P))
                    EXPECT_FALSE(std::isnan(Point.X) || std::isnan(Point.Y)) << a << " " << b << " " << c;
            }
    EXPECT_GT(Triangles, 20);
}

} // namespace
} // namespace talmeo

namespace talmeo {
namespace {

// The feet: a height's foot makes a right angle with the side, a median's halves it, a bisector's
// divides it as the adjacent sides; each foot lies on the side's line.
TEST(CevianFeet, LieWhereTheirDefinitionsPutThem) {
    for (const auto& Sides : {std::array<double, 3>{3, 4, 5}, std::array<double, 3>{3, 5, 7},
                              std::array<double, 3>{5, 6, 7}, std::array<double, 3>{3e300, 4e300, 6e300}}) {
        TriangleProperties P;
        ASSERT_TRUE(ComputeTriangleProperties(Sides[0], Sides[1], Sides[2], P));
        const CevianFeet Feet = FeetOf(P);
        const std::array<PuntoCls, 3> Vertex = {P.A, P.B, P.C};
        const double L = std::max({Sides[0], Sides[1], Sides[2]});
        for (std::size_t k = 0; k < 3; ++k) {
            const PuntoCls U = Vertex[(k + 1) % 3], V = Vertex[(k + 2) % 3], W = Vertex[k];
            const auto Dist = [](PuntoCls p, PuntoCls q) {
                return std::hypot(p.X / 2 - q.X / 2, p.Y / 2 - q.Y / 2) * 2;
            };
            // On the side's line: the cross product with the side vanishes.
            for (const PuntoCls& F : {Feet.Heights[k], Feet.Medians[k], Feet.Bisectors[k]})
                EXPECT_NEAR(((F.X - U.X) / L) * ((V.Y - U.Y) / L) - ((F.Y - U.Y) / L) * ((V.X - U.X) / L), 0,
                            1e-14);
            EXPECT_NEAR(((W.X - Feet.Heights[k].X) / L) * ((V.X - U.X) / L) +
                            ((W.Y - Feet.Heights[k].Y) / L) * ((V.Y - U.Y) / L),
                        0, 1e-14);
            EXPECT_NEAR(Dist(Feet.Heights[k], W), P.Heights[k], 1e-13 * L);
            EXPECT_NEAR(Dist(Feet.Medians[k], U), Dist(Feet.Medians[k], V), 1e-14 * L);
            EXPECT_NEAR(Dist(Feet.Medians[k], W), P.Medians[k], 1e-13 * L);
            EXPECT_NEAR(Dist(Feet.Bisectors[k], W), P.Bisectors[k], 1e-13 * L);
            EXPECT_NEAR(Dist(Feet.Bisectors[k], U) / Dist(Feet.Bisectors[k], V), Dist(W, U) / Dist(W, V),
                        1e-13);
        }
    }
}

// PropertiesOf, what every front end shows: the reported sets only, from their sides and angles as
// solved, so that a needle-like triangle gets the accurate path.
TEST(PropertiesOf, TheReportedSetsFromTheirSidesAndAngles) {
    struct Case {
        const char* Name;
        std::vector<std::pair<ElementId, const char*>> Given;
    };
    const std::vector<Case> Cases = {
        {"three sides", {{ElementId::a, "3"}, {ElementId::b, "4"}, {ElementId::c, "5"}}},
        {"two triangles", {{ElementId::a, "3"}, {ElementId::b, "4"}, {ElementId::Alfa, "30"}}},
        {"a needle", {{ElementId::a, "1"}, {ElementId::Beta, "1E-09"}, {ElementId::Gamma, "2E-09"}}},
        {"none", {{ElementId::a, "1"}, {ElementId::b, "2"}, {ElementId::c, "5"}}},
        {"too few", {{ElementId::a, "1"}, {ElementId::b, "2"}}},
    };
    for (const Case& k : Cases) {
        SCOPED_TRACE(k.Name);
        TriangleProblem Problem(AngleUnit::Deg);
        for (const auto& [Id, Text] : k.Given)
            ASSERT_TRUE(Problem.Give(Id, Text));
        const ReportedSets Reported(Problem.LastOutcome());
        for (const ResultSet Set : {ResultSet::First, ResultSet::Second}) {
            const std::optional<TriangleProperties> Found = PropertiesOf(Problem, Set);
            const bool IsReported = std::find(Reported.begin(), Reported.end(), Set) != Reported.end();
            ASSERT_EQ(Found.has_value(), IsReported);
            if (!Found)
                continue;
            TriangleProperties Expected;
            ASSERT_TRUE(ComputeTriangleProperties(
                Problem.Value(Set, ElementId::a), Problem.Value(Set, ElementId::b),
                Problem.Value(Set, ElementId::c), Problem.Value(Set, ElementId::Alfa),
                Problem.Value(Set, ElementId::Beta), Problem.Value(Set, ElementId::Gamma), Expected));
            EXPECT_EQ(Found->Lengths(), Expected.Lengths());
            EXPECT_EQ(Found->C.X, Expected.C.X);
            EXPECT_EQ(Found->C.Y, Expected.C.Y);
        }
    }
}

TEST(LineFeedLines, CrLfBecomesLfAndNothingElseChanges) {
    const std::vector<std::pair<std::string, std::string>> Cases = {
        {"", ""}, {"a\r\nb\r\n", "a\nb\n"}, {"a\nb", "a\nb"}, {"a\rb\r", "a\rb\r"}, {"\r\r\n\n", "\r\n\n"},
    };
    for (const auto& [Text, Expected] : Cases)
        EXPECT_EQ(LineFeedLines(Text), Expected) << Text;
}

} // namespace
} // namespace talmeo
