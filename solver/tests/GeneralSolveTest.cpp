// The general solver (any three of the 22 elements): names, the table of dependent triples against the
// Jacobian, closed forms against the certified search, an independent oracle on random triangles, thin
// shapes, near double roots and the reasons.
#include <talmeo/solver/GeneralSolve.h>
#include <talmeo/solver/TriangleProperties.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace talmeo {
namespace {

using G = GeneralElement;
// Long double pi for the oracle's own angles and for RandomShape; OracleElements scales its angles
// by TalmeoPi / TruePi so they compare with the solver's.
constexpr long double TruePi = 3.141592653589793238462643383279502884L;

// Relies on the enum's values being the codes 1 to 22, as AllTriples walks them.
G El(int Code) {
    return static_cast<G>(Code);
}

// ---- The independent oracle: the 22 elements from three sides, by other formulas -----------------------

// The elements of the triangle with sides a, b, c, from the properties code and Kahan's angles (long double);
// angles in radians of the solver's pi, as the solver gives them.
bool OracleElements(double a, double b, double c, std::array<double, 22>& v) {
    // Any input ComputeTriangleProperties rejects makes the oracle return false; callers take that
    // as no triangle, skipping the shape, stopping Newton or returning NaN.
    TriangleProperties P;
    if (!ComputeTriangleProperties(a, b, c, P))
        return false;
    std::array<long double, 3> s = {a, b, c};
    // Kahan: the angle opposite side x from the sorted sides, with the brackets as written.
    const auto Angle = [&](std::size_t k) {
        // Side x is opposite the angle; p and q are the other two, larger first. For 3-4-5 and x =
        // 5: q < x, mu = 3 - (4 - 5) = 4, num = 6 · 4 = 24, den = 12 · 2 = 24, so the angle is 2
        // atan 1, a right angle; for x = 3, mu = 2, num = 8, den = 72, angle 2 atan(1/3).
        std::array<long double, 3> t = s;
        const long double x = t[k];
        const long double y = t[(k + 1) % 3], z = t[(k + 2) % 3];
        const long double p = std::max(y, z), q = std::min(y, z);
        // mu = q - (p - x) or x - (p - q) following Kahan's case split.
        long double mu;
        if (q >= x)
            mu = x - (p - q);
        else
            mu = q - (p - x);
        const long double num = ((p - q) + x) * mu, den = (p + (q + x)) * ((p - x) + q);
        return 2 * std::atan(std::sqrt(num / den));
    };
    // The layout of v must follow GeneralIndex, since every test indexes it that way: sides 0-2,
    // angles 3-5, area 6 as ha · a / 2, perimeter 7, heights 8-10, medians 11-13, bisectors 14-16,
    // r 17, R 18, exradii 19-21.
    for (std::size_t k = 0; k < 3; ++k)
        v[k] = static_cast<double>(s[k]);
    for (std::size_t k = 0; k < 3; ++k)
        v[3 + k] = static_cast<double>(Angle(k) * static_cast<long double>(TalmeoPi) / TruePi);
    v[6] = P.Heights[0] * a / 2;
    v[7] = 2 * P.Semiperimeter;
    for (std::size_t k = 0; k < 3; ++k) {
        v[8 + k] = P.Heights[k];
        v[11 + k] = P.Medians[k];
        v[14 + k] = P.Bisectors[k];
        v[19 + k] = P.ExRadii[k];
    }
    v[17] = P.InRadius;
    v[18] = P.CircumRadius;
    return true;
}

// The oracle's residual for one given: log ratio for lengths and the area, difference for angles.
double OracleResidual(G Id, double Have, double Want) {
    // Angles by difference in radians; other elements by log ratio, so a length off by 1e-12 of
    // itself gives about 1e-12 at any scale. A non-positive ratio gives NaN or infinity, which
    // fails every comparison in Fits.
    if (IsGeneralAngle(Id))
        return Have - Want;
    return std::log(Have / Want);
}

// The Jacobian of the three elements' (log) values with respect to the logarithms of the sides, its
// determinant over the product of its rows' norms (0 for a dependent triple, order 1 for a well-posed one).
double NormalisedDeterminant(const std::array<G, 3>& Ids, double a, double b, double c) {
    // Column j is the central difference over a step h in the logarithm of side j, the sides
    // multiplied by e^h and e^-h. By Hadamard's inequality the result lies between 0 and 1. It is
    // NaN if either perturbed triangle is rejected; std::max(Largest, NaN) then keeps Largest, and
    // !(NaN > x) counts as ill-conditioned.
    std::array<std::array<double, 3>, 3> J{};
    const double h = 1e-5;
    for (std::size_t j = 0; j < 3; ++j) {
        std::array<double, 3> Plus = {a, b, c}, Minus = {a, b, c};
        Plus[j] *= std::exp(h);
        Minus[j] *= std::exp(-h);
        std::array<double, 22> vp{}, vm{};
        if (!OracleElements(Plus[0], Plus[1], Plus[2], vp) ||
            !OracleElements(Minus[0], Minus[1], Minus[2], vm))
            return std::nan("");
        for (std::size_t i = 0; i < 3; ++i) {
            const std::size_t e = GeneralIndex(Ids[i]);
            J[i][j] = IsGeneralAngle(Ids[i]) ? (vp[e] - vm[e]) / (2 * h) : std::log(vp[e] / vm[e]) / (2 * h);
        }
    }
    const double Det = J[0][0] * (J[1][1] * J[2][2] - J[1][2] * J[2][1]) -
                       J[0][1] * (J[1][0] * J[2][2] - J[1][2] * J[2][0]) +
                       J[0][2] * (J[1][0] * J[2][1] - J[1][1] * J[2][0]);
    double Norms = 1;
    for (const auto& Row : J)
        Norms *= std::sqrt(Row[0] * Row[0] + Row[1] * Row[1] + Row[2] * Row[2]);
    return std::fabs(Det) / Norms;
}

// Each unordered triple once (i < j < k): C(22, 3) = 1540, less the three angles (codes 4, 5, 6),
// which fix only the shape, leaves 1539.
std::vector<std::array<G, 3>> AllTriples() {
    std::vector<std::array<G, 3>> t;
    for (int i = 1; i <= 22; ++i)
        for (int j = i + 1; j <= 22; ++j)
            for (int k = j + 1; k <= 22; ++k)
                if (!(i == 4 && j == 5 && k == 6))
                    t.push_back({El(i), El(j), El(k)});
    return t;
}

// A random triangle by its angles (some thin), sides scaled to about Scale.
struct Shape {
    double a, b, c;
};
// Angles A and B are drawn uniformly below 3.1 and redrawn until the third exceeds 1e-7; the sides
// are Scale times the sines (law of sines), with Scale between 1e-2 and 1e2. With AllowThin, 15%
// of draws set A between 1e-7 and 1e-2.
Shape RandomShape(std::mt19937_64& Rng, bool AllowThin) {
    std::uniform_real_distribution<double> U(0.0, 1.0);
    for (;;) {
        double A = U(Rng) * 3.1, B = U(Rng) * 3.1;
        if (AllowThin && U(Rng) < 0.15)
            A = std::pow(10.0, -2 - 5 * U(Rng)); // a needle
        const double C = static_cast<double>(TruePi) - A - B;
        if (!(C > 1e-7))
            continue;
        const double Scale = std::pow(10.0, 4 * U(Rng) - 2);
        return {Scale * std::sin(A), Scale * std::sin(B), Scale * std::sin(C)};
    }
}

// Each value passes through its 15-digit text, so a given may differ from the oracle's exact value
// by about 1e-15 relative; the tolerances below allow for that over the conditioning.
std::array<GeneralGiven, 3> GivensOf(const std::array<G, 3>& Ids, const std::array<double, 22>& v) {
    std::array<GeneralGiven, 3> g;
    for (std::size_t i = 0; i < 3; ++i)
        g[i] = {Ids[i], NumberTextRounded(v[GeneralIndex(Ids[i])])}; // 15 significant digits
    return g;
}

// Whether the triangle fits the givens within Tolerance (relative for lengths, absolute for angles).
bool Fits(const std::array<G, 3>& Ids, const std::array<double, 22>& v, const std::array<GeneralGiven, 3>& g,
          double Tolerance) {
    for (std::size_t i = 0; i < 3; ++i)
        if (!(std::fabs(OracleResidual(Ids[i], v[GeneralIndex(Ids[i])], g[i].Value)) <= Tolerance))
            return false;
    return true;
}

// Sides are compared in order with a relative tolerance: a mirror image, with b and c swapped,
// counts as a different triangle here.
bool SameSides(const GeneralTriangle& t, double a, double b, double c, double Tolerance) {
    return std::fabs(t[G::a] - a) <= Tolerance * a && std::fabs(t[G::b] - b) <= Tolerance * b &&
           std::fabs(t[G::c] - c) <= Tolerance * c;
}

// Multi-start Newton in the logarithms of the sides on the oracle's residuals: the triangles it finds.
std::vector<Shape> MultiStart(const std::array<G, 3>& Ids, const std::array<GeneralGiven, 3>& g, double Scale,
                              std::mt19937_64& Rng, int Starts) {
    // Each start is a random shape rescaled to perimeter Scale, every third one possibly thin. Up
    // to 60 Newton steps on x, the logs of the sides, stop once the residuals sum below 1e-13; a
    // start that leaves the valid triangles, meets a singular Jacobian or runs out of steps adds
    // nothing. Roots may repeat. It draws from the caller's Rng, so the caller's later draws
    // shift.
    std::vector<Shape> Roots;
    for (int s = 0; s < Starts; ++s) {
        Shape t = RandomShape(Rng, s % 3 == 0);
        // Dividing by the perimeter: a shape 0.3, 0.4, 0.5 with Scale 12 starts at 3, 4, 5.
        std::array<double, 3> x = {std::log(t.a * Scale / (t.a + t.b + t.c)),
                                   std::log(t.b * Scale / (t.a + t.b + t.c)),
                                   std::log(t.c * Scale / (t.a + t.b + t.c))};
        bool Ok = false;
        for (int it = 0; it < 60; ++it) {
            std::array<double, 22> v{};
            if (!OracleElements(std::exp(x[0]), std::exp(x[1]), std::exp(x[2]), v))
                break;
            std::array<double, 3> F{};
            for (std::size_t i = 0; i < 3; ++i)
                F[i] = OracleResidual(Ids[i], v[GeneralIndex(Ids[i])], g[i].Value);
            if (std::fabs(F[0]) + std::fabs(F[1]) + std::fabs(F[2]) < 1e-13) {
                Ok = true;
                break;
            }
            std::array<std::array<double, 3>, 3> J{};
            bool Bad = false;
            // Forward differences with step 1e-7 in each log side; a rejected perturbed triangle
            // abandons the start.
            for (std::size_t j = 0; j < 3 && !Bad; ++j) {
                std::array<double, 3> y = x;
                y[j] += 1e-7;
                std::array<double, 22> w{};
                if (!OracleElements(std::exp(y[0]), std::exp(y[1]), std::exp(y[2]), w)) {
                    Bad = true;
                    break;
                }
                for (std::size_t i = 0; i < 3; ++i)
                    J[i][j] = (OracleResidual(Ids[i], w[GeneralIndex(Ids[i])], g[i].Value) - F[i]) / 1e-7;
            }
            if (Bad)
                break;
            // Cramer's rule.
            const auto Det3 = [](const std::array<std::array<double, 3>, 3>& M) {
                return M[0][0] * (M[1][1] * M[2][2] - M[1][2] * M[2][1]) -
                       M[0][1] * (M[1][0] * M[2][2] - M[1][2] * M[2][0]) +
                       M[0][2] * (M[1][0] * M[2][1] - M[1][1] * M[2][0]);
            };
            const double D = Det3(J);
            // Written as !(> 0) so a NaN determinant stops too.
            if (!(std::fabs(D) > 0))
                break;
            std::array<double, 3> Step{};
            for (std::size_t j = 0; j < 3; ++j) {
                auto M = J;
                for (std::size_t i = 0; i < 3; ++i)
                    M[i][j] = -F[i];
                // Each step is at most 0.5 in a log, so one step changes a side by at most a
                // factor e^0.5, about 1.65.
                Step[j] = std::clamp(Det3(M) / D, -0.5, 0.5);
            }
            for (std::size_t j = 0; j < 3; ++j)
                x[j] += Step[j];
        }
        if (Ok)
            Roots.push_back({std::exp(x[0]), std::exp(x[1]), std::exp(x[2])});
    }
    return Roots;
}

// ---- Names ---------------------------------------------------------------------------------------------

TEST(GeneralElementNames, RadiiAreCaseSensitiveTheOthersFold) {
    // r and R differ only by case and name different elements, so they are matched exactly while
    // HA, Mb, ALFA and the long names fold; unknown names give no value, and every listed CLI name
    // must map back to its element.
    EXPECT_EQ(GeneralElementFromCliName("r"), G::r);
    EXPECT_EQ(GeneralElementFromCliName("R"), G::R);
    EXPECT_EQ(GeneralElementFromCliName("inradius"), G::r);
    EXPECT_EQ(GeneralElementFromCliName("CircumRadius"), G::R);
    EXPECT_EQ(GeneralElementFromCliName("HA"), G::ha);
    EXPECT_EQ(GeneralElementFromCliName("Mb"), G::mb);
    EXPECT_EQ(GeneralElementFromCliName("tC"), G::tc);
    EXPECT_EQ(GeneralElementFromCliName("RA"), G::ra);
    EXPECT_EQ(GeneralElementFromCliName("A"), G::a);
    EXPECT_EQ(GeneralElementFromCliName("Superficie"), G::Area);
    EXPECT_EQ(GeneralElementFromCliName("ALFA"), G::Alfa);
    EXPECT_FALSE(GeneralElementFromCliName("hd").has_value());
    EXPECT_FALSE(GeneralElementFromCliName("s").has_value());
    for (const GeneralElementName& n : GeneralElementNames())
        EXPECT_EQ(GeneralElementFromCliName(n.CliName), n.Id) << n.CliName;
}

TEST(GeneralElementNames, TheEightKeepTheirCodes) {
    for (ElementId Id : AllElements) {
        EXPECT_EQ(GeneralCode(AsGeneralElement(Id)), ElementCode(Id));
        EXPECT_EQ(AsElementId(AsGeneralElement(Id)), Id);
        EXPECT_EQ(NamesOf(AsGeneralElement(Id)).CliName, NamesOf(Id).CliName);
    }
}

// ---- Dependent triples -----------------------------------------------------------------------------------

TEST(GeneralDependentTriples, TheTableHoldsExactlyTheTriplesWithASingularJacobian) {
    // Four scalene triangles; Largest is the best conditioning over them, so a triple passes as
    // independent if it is well-posed at one shape, while a table triple must be singular at all
    // four. A value between 1e-7 and 1e-4 fails either way.
    const std::array<Shape, 4> Shapes = {
        {{0.7, 0.9, 1.1}, {1.3, 0.5, 1.05}, {0.31, 0.77, 0.6}, {2.0, 1.4, 0.9}}};
    int Dependent = 0;
    for (const auto& Ids : AllTriples()) {
        double Largest = 0;
        for (const Shape& s : Shapes)
            Largest = std::max(Largest, NormalisedDeterminant(Ids, s.a, s.b, s.c));
        const bool InTable = DependentRelation(Ids[0], Ids[1], Ids[2]).has_value();
        const std::string Name = std::string(NamesOf(Ids[0]).CliName) + " " +
                                 std::string(NamesOf(Ids[1]).CliName) + " " +
                                 std::string(NamesOf(Ids[2]).CliName);
        if (InTable) {
            ++Dependent;
            EXPECT_LT(Largest, 1e-7) << Name << " is in the table but its Jacobian is not singular";
        } else {
            EXPECT_GT(Largest, 1e-4) << Name << " has a singular Jacobian but is not in the table";
        }
    }
    // The table holds 22 triples, so the other 1517 must all be well-posed.
    EXPECT_EQ(Dependent, 3 + 6 + 3 + 3 + 6 + 1);
}

// Data that satisfy the relation leave a one-parameter family: Undetermined, no triangles, and the
// reason names the relation.
TEST(GeneralDependentTriples, AgreeingDataFixNoSingleTriangle) {
    // a = 2 R sin(Alfa): 5 = 2 * 5 * sin(30 degrees).
    const GeneralSolution s = SolveGeneral({{{G::a, 5}, {G::Alfa, 30 * TalmeoPi / 180}, {G::R, 5}}});
    EXPECT_EQ(s.Status, GeneralStatus::Undetermined);
    ASSERT_TRUE(s.Reason.has_value());
    EXPECT_EQ(s.Reason->Code, ReasonCode::DependentData);
    EXPECT_NE(s.Reason->Text.find("a = 2·R·sin(Alfa)"), std::string::npos) << s.Reason->Text;
    EXPECT_TRUE(s.Triangles.empty());
}

// b · sin 30° = 1,5 is not 4: the reason gives the value the relation demands beside the given
// one.
TEST(GeneralDependentTriples, DisagreeingDataNameTheBrokenRelation) {
    const GeneralSolution s = SolveGeneral({{{G::ha, 4}, {G::b, 3}, {G::Gamma, 30 * TalmeoPi / 180}}});
    EXPECT_EQ(s.Status, GeneralStatus::NoTriangle);
    ASSERT_TRUE(s.Reason.has_value());
    EXPECT_EQ(s.Reason->Code, ReasonCode::RelationBroken);
    EXPECT_EQ(
        s.Reason->Text,
        "I dati non rispettano la relazione ha = b·sin(Gamma): con b = 3 e Gamma = 30 deve essere ha = 1,5, "
        "non 4.");
}

// ---- Reasons
// -----------------------------------------------------------------------------------------------

TEST(GeneralReasons, InradiusAboveHalfTheCircumradius) {
    // r = 3 exceeds 5 / 2; Limit is compared exactly, as 2.5 is exact in binary.
    const GeneralSolution s = SolveGeneral({{{G::r, 3}, {G::R, 5}, {G::a, 8}}});
    EXPECT_EQ(s.Status, GeneralStatus::NoTriangle);
    ASSERT_TRUE(s.Reason.has_value());
    EXPECT_EQ(
        s.Reason->Text,
        "Il raggio inscritto deve essere al massimo la metà del raggio circoscritto (R = 5, quindi r ≤ 2,5)");
    EXPECT_TRUE(s.Reason->HasLimit);
    EXPECT_EQ(s.Reason->Limit, 2.5);
}

// 1/3 + 1/4 = 7/12 is below 1/ha = 1, so ha must exceed 12/7, shown to 15 significant digits; for
// the medians, 6 is not below 2 + 3 = 5.
TEST(GeneralReasons, ThreeHeightsAndThreeMediansNameTheInequality) {
    const GeneralSolution h = SolveGeneral({{{G::ha, 1}, {G::hb, 3}, {G::hc, 4}}});
    EXPECT_EQ(h.Status, GeneralStatus::NoTriangle);
    ASSERT_TRUE(h.Reason.has_value());
    EXPECT_EQ(h.Reason->Code, ReasonCode::TriangleInequality);
    EXPECT_EQ(h.Reason->Text,
              "I reciproci delle tre altezze devono soddisfare la disuguaglianza triangolare: 1/ha < "
              "1/hb + 1/hc (hb = 3, hc = 4, quindi ha > 1,71428571428571)");
    const GeneralSolution m = SolveGeneral({{{G::ma, 2}, {G::mb, 3}, {G::mc, 6}}});
    ASSERT_TRUE(m.Reason.has_value());
    EXPECT_EQ(m.Reason->Text,
              "Le tre mediane devono soddisfare la disuguaglianza triangolare: mc < ma + mb (ma = "
              "2, mb = 3, quindi mc < 5)");
}

// ha is the distance from A to side a, and b ends at A, so ha ≤ b; here 4 > 3.
TEST(GeneralReasons, AHeightLongerThanASideFromItsVertex) {
    const GeneralSolution s = SolveGeneral({{{G::ha, 4}, {G::b, 3}, {G::mc, 5}}});
    EXPECT_EQ(s.Status, GeneralStatus::NoTriangle);
    ASSERT_TRUE(s.Reason.has_value());
    EXPECT_EQ(s.Reason->Text, "L'altezza ha deve essere al massimo il lato b (b = 3, quindi ha ≤ 3)");
}

// ---- Closed forms against the certified search ----------------------------------------------------------

struct ClosedCase {
    // Name becomes the instantiation's test name; Method is the closed form SolveGeneral must
    // report for these Ids.
    const char* Name;
    std::array<G, 3> Ids;
    GeneralMethod Method;
};

class GeneralClosedForms : public ::testing::TestWithParam<ClosedCase> {};

// Fixed seed, 40 ordinary shapes, givens rounded to 15 digits: the closed form and the certified
// search (ClosedForms off) must give the same count of triangles in the same order, with each of
// the 22 values within 1e-11 relative.
TEST_P(GeneralClosedForms, AgreeWithTheCertifiedSearch) {
    std::mt19937_64 Rng(12345);
    for (int n = 0; n < 40; ++n) {
        const Shape t = RandomShape(Rng, false);
        std::array<double, 22> v{};
        ASSERT_TRUE(OracleElements(t.a, t.b, t.c, v));
        const auto g = GivensOf(GetParam().Ids, v);
        GeneralOptions Search;
        Search.ClosedForms = false;
        const GeneralSolution Closed = SolveGeneral(g), General = SolveGeneral(g, Search);
        EXPECT_EQ(Closed.Method, GetParam().Method);
        EXPECT_EQ(General.Method, GeneralMethod::Certified);
        ASSERT_EQ(Closed.Triangles.size(), General.Triangles.size()) << n;
        for (std::size_t k = 0; k < Closed.Triangles.size(); ++k)
            for (std::size_t e = 0; e < 22; ++e)
                EXPECT_NEAR(Closed.Triangles[k].Values[e], General.Triangles[k].Values[e],
                            1e-11 * std::fabs(Closed.Triangles[k].Values[e]))
                    << n << " element " << e;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Families, GeneralClosedForms,
    ::testing::Values(ClosedCase{"ThreeHeights", {G::ha, G::hb, G::hc}, GeneralMethod::ThreeHeights},
                      ClosedCase{"ThreeMedians", {G::ma, G::mb, G::mc}, GeneralMethod::ThreeMedians},
                      ClosedCase{"TwoSidesAndR", {G::a, G::c, G::R}, GeneralMethod::TwoSidesAndR},
                      ClosedCase{"SideAngleAndR", {G::b, G::Alfa, G::R}, GeneralMethod::SideAngleAndR}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// ---- The oracle -------------------------------------------------------------------------------------------

struct OracleTally {
    // Problems counts judged and skipped problems alike; False, Missed, Refused and Extra each
    // also raise a failure.
    int Problems = 0, Skipped = 0, False = 0, Missed = 0, Refused = 0, Extra = 0;
};

// Dependent triples and shapes the oracle rejects are redrawn without counting, so exactly Count
// problems are counted. Each judged problem must be solved, every answer must fit the givens, the
// source triangle must be among the answers, and each root the multi-start search finds must be
// listed.
void RunOracle(std::uint64_t Seed, int Count, bool Thin, OracleTally& T) {
    std::mt19937_64 Rng(Seed);
    const auto Triples = AllTriples();
    std::uniform_int_distribution<std::size_t> Pick(0, Triples.size() - 1);
    while (T.Problems < Count) {
        const auto Ids = Triples[Pick(Rng)];
        if (DependentRelation(Ids[0], Ids[1], Ids[2]))
            continue;
        const Shape t = RandomShape(Rng, Thin);
        std::array<double, 22> v{};
        if (!OracleElements(t.a, t.b, t.c, v))
            continue;
        ++T.Problems;
        // Near a fold of the problem a 1e-15 change of the givens can merge or part two triangles: such
        // problems (the Jacobian nearly singular at the triangle) are counted, not judged.
        const double Condition = NormalisedDeterminant(Ids, t.a, t.b, t.c);
        if (!(Condition > 1e-6)) {
            ++T.Skipped;
            continue;
        }
        const auto g = GivensOf(Ids, v);
        const GeneralSolution s = SolveGeneral(g);
        if (s.Status != GeneralStatus::Triangles) {
            ++T.Refused;
            ADD_FAILURE() << "refused: " << NamesOf(Ids[0]).CliName << "=" << g[0].Value << " "
                          << NamesOf(Ids[1]).CliName << "=" << g[1].Value << " " << NamesOf(Ids[2]).CliName
                          << "=" << g[2].Value << (s.Reason ? " " + s.Reason->Text : std::string());
            continue;
        }
        // Tolerances grow as the conditioning shrinks: at Condition 1e-3, Tolerance is 1e-9.
        const double Tolerance = 1e-12 / Condition;
        bool FoundOwn = false;
        for (const GeneralTriangle& r : s.Triangles) {
            // Its own values fit the givens to 1e-12 times the conditioning; recomputed independently from
            // its sides, to the sides' conditioning.
            std::array<double, 22> Own{};
            std::copy(r.Values.begin(), r.Values.end(), Own.begin());
            std::array<double, 22> w{};
            const bool Valid = OracleElements(r[G::a], r[G::b], r[G::c], w);
            // Fits at 1e-12 checks the solver's own values; at 1e-9 / Condition (1e-6 for
            // Condition 1e-3) it checks the oracle's values recomputed from the answer's sides.
            if (!Fits(Ids, Own, g, 1e-12) || !Valid || !Fits(Ids, w, g, 1e-9 / Condition)) {
                ++T.False;
                ADD_FAILURE() << "false triangle a=" << r[G::a] << " b=" << r[G::b] << " c=" << r[G::c]
                              << " for " << NamesOf(Ids[0]).CliName << " " << NamesOf(Ids[1]).CliName << " "
                              << NamesOf(Ids[2]).CliName;
            }
            FoundOwn = FoundOwn || SameSides(r, t.a, t.b, t.c, std::max(1e-9, 1e-3 * Tolerance));
        }
        if (!FoundOwn) {
            ++T.Missed;
            ADD_FAILURE() << "missed the triangle a=" << t.a << " b=" << t.b << " c=" << t.c << " for "
                          << NamesOf(Ids[0]).CliName << " " << NamesOf(Ids[1]).CliName << " "
                          << NamesOf(Ids[2]).CliName;
        }
        // Every triangle an independent multi-start search finds is among the answers.
        for (const Shape& m : MultiStart(Ids, g, t.a + t.b + t.c, Rng, 8)) {
            bool Listed = false;
            for (const GeneralTriangle& r : s.Triangles)
                Listed = Listed || SameSides(r, m.a, m.b, m.c, 1e-7 / Condition);
            if (!Listed) {
                ++T.Extra;
                ADD_FAILURE() << "the multi-start search found a=" << m.a << " b=" << m.b << " c=" << m.c
                              << " not listed, for " << NamesOf(Ids[0]).CliName << "=" << g[0].Value << " "
                              << NamesOf(Ids[1]).CliName << "=" << g[1].Value << " "
                              << NamesOf(Ids[2]).CliName << "=" << g[2].Value << " (" << s.Triangles.size()
                              << " listed, the first a=" << s.Triangles[0][G::a] << ")";
            }
        }
    }
}

// TALMEO_GENERAL_ORACLE_COUNT sets the number of problems (a larger run than the default's few seconds);
// the tally is printed.
int OracleCount(int Default) {
    // A non-numeric, zero or negative value still gives at least one problem, through atoi's
    // result and the max.
    const char* Text = std::getenv("TALMEO_GENERAL_ORACLE_COUNT");
    return Text ? std::max(1, std::atoi(Text)) : Default;
}

void PrintTally(const char* Name, const OracleTally& T) {
    std::cout << Name << ": " << T.Problems << " problems, " << T.Skipped << " near a fold (not judged), "
              << T.False << " false, " << T.Missed << " missed, " << T.Refused << " refused, " << T.Extra
              << " found only by the multi-start search\n";
}

// Fixed seed; fewer than one problem in twenty may be skipped, Problems / 20 rounding down: with
// 120 problems, at most 5.
TEST(GeneralOracle, RandomTrianglesAndTriples) {
    OracleTally T;
    RunOracle(20261213, OracleCount(120), false, T);
    PrintTally("random", T);
    EXPECT_EQ(T.False, 0);
    EXPECT_EQ(T.Missed, 0);
    EXPECT_EQ(T.Refused, 0);
    EXPECT_EQ(T.Extra, 0);
    EXPECT_LT(T.Skipped, T.Problems / 20);
}

// Thin shapes are not held to the skip limit or to the multi-start comparison.
TEST(GeneralOracle, ThinShapes) {
    OracleTally T;
    RunOracle(777, OracleCount(60), true, T);
    PrintTally("thin", T);
    EXPECT_EQ(T.False, 0);
    EXPECT_EQ(T.Missed, 0);
    EXPECT_EQ(T.Refused, 0);
}

TEST(GeneralThinShapes, NeedlesAndFlatTrianglesAreFound) {
    struct Case {
        double a, b, c;
    };
    // A needle (Alfa about 2e-9), a very obtuse triangle (Alfa about pi - 2e-6), a right triangle.
    const std::array<Case, 3> Cases = {{{2e-9, 1, 1 + 1e-10}, {2 - 1e-12, 1, 1}, {3, 4, 5}}};
    const std::array<std::array<G, 3>, 4> Triples = {
        {{G::ha, G::mb, G::R}, {G::r, G::R, G::ma}, {G::a, G::rb, G::tc}, {G::hb, G::mc, G::ta}}};
    for (const Case& c : Cases) {
        std::array<double, 22> v{};
        ASSERT_TRUE(OracleElements(c.a, c.b, c.c, v));
        for (const auto& Ids : Triples) {
            std::array<GeneralGiven, 3> g;
            // The givens here are the oracle's exact values, not rounded to 15 digits.
            for (std::size_t i = 0; i < 3; ++i)
                g[i] = {Ids[i], v[GeneralIndex(Ids[i])]};
            const GeneralSolution s = SolveGeneral(g);
            ASSERT_EQ(s.Status, GeneralStatus::Triangles) << c.a << " " << NamesOf(Ids[0]).CliName;
            // At a flat triangle some ratios hardly change with the shape: the sides are then fixed only to
            // the givens' precision over the problem's conditioning.
            // (A needle too thin for the difference quotients: its sides to 1e-6.)
            const double Det = NormalisedDeterminant(Ids, c.a, c.b, c.c);
            // With Det 1e-5, Tolerance is max(1e-9, 1e-8) = 1e-8; a Det that is zero or NaN gives
            // the fixed 1e-6.
            const double Tolerance = Det > 0 ? std::max(1e-9, 1e-13 / Det) : 1e-6;
            bool Found = false;
            for (const GeneralTriangle& r : s.Triangles) {
                Found = Found || SameSides(r, c.a, c.b, c.c, Tolerance);
                for (std::size_t i = 0; i < 3; ++i)
                    EXPECT_NEAR(r[Ids[i]], g[i].Value, 1e-12 * g[i].Value);
            }
            EXPECT_TRUE(Found) << c.a << " " << c.b << " " << c.c << " " << NamesOf(Ids[0]).CliName << " "
                               << NamesOf(Ids[1]).CliName << " " << NamesOf(Ids[2]).CliName;
        }
    }
}

TEST(GeneralThinShapes, ASearchThatMeetsItsGuardSaysSo) {
    // hb, mc and ta of a needle are nearly dependent (ta is about twice mc for every needle with b near c):
    // the search meets its guard, still finds the needle by Newton, and the answer is marked incomplete;
    // the same three at an ordinary triangle are decided.
    struct Case {
        double a, b, c;
        bool Complete;
    };
    // The needle's search must be marked incomplete and the 3-4-5's complete; both answers must
    // still contain the source triangle within 1e-6.
    const std::array<Case, 2> Cases = {{{2e-9, 1, 1 + 1e-10, false}, {3, 4, 5, true}}};
    for (const Case& c : Cases) {
        std::array<double, 22> v{};
        ASSERT_TRUE(OracleElements(c.a, c.b, c.c, v));
        const std::array<G, 3> Ids = {G::hb, G::mc, G::ta};
        std::array<GeneralGiven, 3> g;
        for (std::size_t i = 0; i < 3; ++i)
            g[i] = {Ids[i], v[GeneralIndex(Ids[i])]};
        const GeneralSolution s = SolveGeneral(g);
        EXPECT_EQ(s.Search.Complete, c.Complete) << c.a;
        bool Found = false;
        for (const GeneralTriangle& r : s.Triangles)
            Found = Found || SameSides(r, c.a, c.b, c.c, 1e-6);
        EXPECT_TRUE(Found) << c.a;
    }
}

// ---- Near double roots ------------------------------------------------------------------------------------

TEST(GeneralDoubleRoots, TwoTrianglesCloseTogetherAreBothFoundAndNotDoubled) {
    // ha = 4, R = 3: mb = 5 has two triangles; far enough, none. Find the fold between them, then step just
    // inside it: two triangles whose sides differ by about the square root of the step.
    const auto Count = [](double mb) {
        return SolveGeneral({{{G::ha, 4}, {G::mb, mb}, {G::R, 3}}}).Triangles.size();
    };
    // Two keeps a value with two triangles, None one with none. None rises by 0.25 until the count
    // changes, which must be to zero; then bisection runs until the bracket is within 1e-13 of Two
    // or after 60 halvings.
    double Two = 5, None = 5;
    while (Count(None) == 2)
        None += 0.25;
    ASSERT_EQ(Count(None), 0u);
    for (int i = 0; i < 60 && None - Two > 1e-13 * Two; ++i) {
        const double Mid = (Two + None) / 2;
        (Count(Mid) == 2 ? Two : None) = Mid;
    }
    // Steps 1e-6 and 1e-9 below the fold make the two triangles' a differ by roughly 1e-3 and 3e-5
    // of itself, far above the 1e-10 demanded.
    for (double Step : {1e-6, 1e-9}) {
        const double mb = Two * (1 - Step);
        const GeneralSolution s = SolveGeneral({{{G::ha, 4}, {G::mb, mb}, {G::R, 3}}});
        ASSERT_EQ(s.Triangles.size(), 2u) << Step;
        const GeneralTriangle &p = s.Triangles[0], &q = s.Triangles[1];
        EXPECT_GT(std::fabs(p[G::a] - q[G::a]), 1e-10 * p[G::a]);
        for (const GeneralTriangle* t : {&p, &q}) {
            // Each triangle must reproduce the givens to 1e-12 relative: 4e-12 for ha = 4, 3e-12
            // for R = 3.
            EXPECT_NEAR((*t)[G::ha], 4, 4e-12);
            EXPECT_NEAR((*t)[G::mb], mb, 1e-12 * mb);
            EXPECT_NEAR((*t)[G::R], 3, 3e-12);
        }
        // The independent search agrees with the count.
        std::mt19937_64 Rng(5);
        // Thirty starts at perimeter 15 on the givens as the solution stores them; the 1e-5 is
        // loose because near the fold the two roots lie close and Newton converges slowly there.
        const std::array<G, 3> Ids = {G::ha, G::mb, G::R};
        for (const Shape& m : MultiStart(Ids, s.Given, 15, Rng, 30)) {
            bool Listed = false;
            for (const GeneralTriangle& r : s.Triangles)
                Listed = Listed || SameSides(r, m.a, m.b, m.c, 1e-5);
            EXPECT_TRUE(Listed) << m.a << " " << m.b << " " << m.c;
        }
    }
}

TEST(GeneralSolve, AnswersAreSortedByAThenB) {
    // r = 1, R = 3, ha = 4 give two mirror images with equal a, so the order falls to b: EXPECT_LE
    // for a, strict for b.
    const GeneralSolution s = SolveGeneral({{{G::r, 1}, {G::R, 3}, {G::ha, 4}}});
    ASSERT_EQ(s.Triangles.size(), 2u);
    EXPECT_LE(s.Triangles[0][G::a], s.Triangles[1][G::a]);
    EXPECT_LT(s.Triangles[0][G::b], s.Triangles[1][G::b]);
    // The mirror images: b and c swap.
    EXPECT_NEAR(s.Triangles[0][G::b], s.Triangles[1][G::c], 1e-12 * s.Triangles[0][G::b]);
}

} // namespace
} // namespace talmeo
