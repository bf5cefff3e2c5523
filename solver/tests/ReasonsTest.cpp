// Reasons for no triangle: every case key gets the code of its family; every limit agrees with an
// independent computation (brute-force extremum of the free quantity, with the library's trigonometry),
// and data just inside the limit solve while data just outside do not.
#include "CaseTestSupport.h"
#include "SolverTestSupport.h"
#include <talmeo/solver/TriangleCase.h>
#include <talmeo/solver/TriangleProblem.h>
#include <talmeo/solver/TriangleReasons.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace talmeo {
namespace {

constexpr double TruePi = std::numbers::pi;

// The largest value of F on [Lo, Hi] for a function with one peak (golden-section search).
double PeakOf(const std::function<double(double)>& F, double Lo, double Hi) {
    const double g = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 200; ++i) {
        const double m1 = Hi - g * (Hi - Lo);
        const double m2 = Lo + g * (Hi - Lo);
        if (F(m1) < F(m2))
            Lo = m1;
        else
            Hi = m2;
    }
    return F((Lo + Hi) / 2);
}

Outcome Solve(const std::array<TrigItemCls, 3>& Given) {
    TriangCalcCls Calc;
    Outcome Last = Outcome::InsufficientData;
    for (const TrigItemCls& e : Given)
        Last = Calc.CalcWithThis(e, AngleUnit::Rad);
    return Last;
}

TriangleCase CaseOf(std::int16_t Key) {
    TriangleCase c;
    std::array<double, 9> ones;
    ones.fill(0.5);
    EXPECT_TRUE(FindTriangleCase(GivenOf(Key, ones), c)) << Key;
    return c;
}

// A failing variant of the scalene reference triangle for Key, the code it must get, and the element
// the limit bounds (0 when the code has no limit) with its independent value.
struct Failing {
    std::array<double, 9> Values;
    ReasonCode Code;
    std::int16_t LimitId = 0;
    double Limit = 0;
    double Inside = 1e-9;  // relative distance inside the limit that must solve
    double Outside = 1e-9; // relative distance outside it that must not
};

std::vector<Failing> FailingVariants(std::int16_t Key) {
    const TriangleCase c = CaseOf(Key);
    const auto X = static_cast<std::size_t>(c.Angles.X), Y = static_cast<std::size_t>(c.Angles.Y),
               Z = static_cast<std::size_t>(c.Angles.Z);
    const std::size_t x = X - 3, y = Y - 3;
    const RefTriangle ref = TriangleFromSides(5, 6, 7);
    std::array<double, 9> v = ref.Value;
    std::vector<Failing> out;
    const auto Add = [&](std::array<double, 9> w, ReasonCode code, std::int16_t id = 0, double limit = 0,
                         double inside = 1e-9, double outside = 1e-9) {
        out.push_back(Failing{w, code, id, limit, inside, outside});
    };
    switch (c.Family) {
    case CaseFamily::TreLati: {
        for (std::size_t k = 1; k <= 3; ++k) {
            std::array<double, 9> w = v;
            double others = 0;
            for (std::size_t o = 1; o <= 3; ++o)
                if (o != k)
                    others += w[o];
            w[k] = others * 1.25;
            Add(w, ReasonCode::TriangleInequality, static_cast<std::int16_t>(k), others);
        }
        break;
    }
    case CaseFamily::DueLatiAngComp:
        v[x] = v[y] = 1e200;
        Add(v, ReasonCode::OutOfRange);
        break;
    case CaseFamily::SuperfLatoAngAdiac:
        v[y] = 1e-200;
        Add(v, ReasonCode::OutOfRange);
        break;
    case CaseFamily::LatoAngOppAng:
    case CaseFamily::DueAngSuperf:
    case CaseFamily::DueAngPerim:
        v[Y] = TalmeoPi - v[X] + 0.1;
        Add(v, ReasonCode::AnglesTooLarge);
        v[Y] = TalmeoPi - v[X]; // exactly a half turn together
        Add(v, ReasonCode::AnglesTooLarge);
        break;
    case CaseFamily::LatoDueAngAdiac:
        v[Z] = TalmeoPi - v[Y] + 0.1;
        Add(v, ReasonCode::AnglesTooLarge);
        break;
    case CaseFamily::DueLatiAngOpp: {
        // The distance from the far end of y to the line of z, by brute force over points of that line.
        const double vy = 8, vX = 0.7;
        const double dist = -PeakOf(
            [&](double t) { return -std::hypot(vy * std::cos(vX) - t, vy * std::sin(vX)); }, 0, 2 * vy);
        std::array<double, 9> w = v;
        w[y] = vy;
        w[X] = vX;
        w[x] = 0.8 * dist;
        Add(w, ReasonCode::SideTooShort, static_cast<std::int16_t>(x), dist);
        // The angle opposite the shorter side is not acute: that side must be longer than the other.
        w[X] = 1.9;
        w[x] = 7;
        Add(w, ReasonCode::SideTooShort, static_cast<std::int16_t>(x), vy, 1e-9, 1e-3);
        // Equal sides with an obtuse angle opposite one of them.
        w[x] = vy;
        Add(w, ReasonCode::AnglesTooLarge);
        break;
    }
    case CaseFamily::Superf2Lati: {
        const double peak = PeakOf([&](double g) { return v[x] * v[y] * std::sin(g) / 2; }, 0, TruePi);
        v[7] = 1.5 * peak;
        Add(v, ReasonCode::AreaTooLarge, 7, peak);
        break;
    }
    case CaseFamily::SuperfLatoAngOpp: {
        const double peak = PeakOf(
            [&](double b) {
                return v[x] * v[x] * std::sin(b) * std::sin(TruePi - v[X] - b) / (2 * std::sin(v[X]));
            },
            0, TruePi - v[X]);
        v[7] = 1.5 * peak;
        Add(v, ReasonCode::AreaTooLarge, 7, peak, 1e-6, 2e-3);
        break;
    }
    case CaseFamily::Perim2Lati: {
        std::array<double, 9> w = v;
        w[8] = 0.9 * 2 * std::max(v[x], v[y]);
        Add(w, ReasonCode::PerimeterTooSmall, 8, 2 * std::max(v[x], v[y]));
        w[8] = 1.1 * 2 * (v[x] + v[y]);
        Add(w, ReasonCode::PerimeterTooLarge, 8, 2 * (v[x] + v[y]));
        break;
    }
    case CaseFamily::PerimLatoAngOpp:
    case CaseFamily::PerimLatoAngAdiac: {
        const double other = c.Family == CaseFamily::PerimLatoAngOpp ? v[X] : v[Y];
        // The perimeter as the free angle tends to 0: the flat triangle, twice the side.
        const auto perimAt = [&](double free) {
            const double oppX = c.Family == CaseFamily::PerimLatoAngOpp ? other : TruePi - other - free;
            const double angY = c.Family == CaseFamily::PerimLatoAngOpp ? free : other;
            return v[x] * (1 + (std::sin(angY) + std::sin(TruePi - oppX - angY)) / std::sin(oppX));
        };
        std::array<double, 9> w = v;
        const double low = perimAt(1e-12);
        w[8] = 0.75 * low;
        Add(w, ReasonCode::PerimeterTooSmall, 8, low, 1e-6, 2e-3);
        if (c.Family == CaseFamily::PerimLatoAngOpp) {
            const double peak = PeakOf(perimAt, 0, TruePi - other);
            w[8] = 1.5 * peak;
            Add(w, ReasonCode::PerimeterTooLarge, 8, peak, 1e-6, 2e-3);
        }
        break;
    }
    case CaseFamily::SuperfPerimLato: {
        const double vx = v[x];
        // Heron's area over the split of P - x into y and z, largest at its peak.
        const auto peakArea = [&](double P) {
            return PeakOf(
                [&](double vy) {
                    const double vz = P - vx - vy, s = P / 2;
                    const double q = s * (s - vx) * (s - vy) * (s - vz);
                    return q > 0 ? std::sqrt(q) : 0.0;
                },
                (P - 2 * vx) / 2, P / 2); // where |y - z| < x
        };
        std::array<double, 9> w = v;
        const double peak = peakArea(v[8]);
        w[7] = 1.5 * peak;
        Add(w, ReasonCode::AreaTooLarge, 7, peak);
        // A perimeter below twice the side: the least perimeter whose largest area reaches S (bisection).
        w = v;
        w[8] = 1.5 * vx;
        double lo = 2 * vx, hi = 10 * vx;
        for (int i = 0; i < 200; ++i) {
            const double mid = (lo + hi) / 2;
            (peakArea(mid) < w[7] ? lo : hi) = mid;
        }
        Add(w, ReasonCode::PerimeterTooSmall, 8, lo);
        break;
    }
    case CaseFamily::SuperfPerimAng: {
        // For a fixed ratio r = y / z the perimeter fixes the scale: the area as a function of log r.
        const double vX = v[X], P = v[8];
        const double peak = PeakOf(
            [&](double logr) {
                const double r = std::exp(logr);
                const double per = r + 1 + std::sqrt(r * r + 1 - 2 * r * std::cos(vX));
                return P * P * r * std::sin(vX) / (2 * per * per);
            },
            -5, 5);
        v[7] = 1.5 * peak;
        Add(v, ReasonCode::AreaTooLarge, 7, peak);
        break;
    }
    }
    return out;
}

TEST(Reasons, EveryCaseKeyGetsItsFamilysReasonWithAnIndependentLimit) {
    const auto Keys = TriangCaseAccess::CaseKeys();
    ASSERT_EQ(Keys.size(), 55u);
    for (std::int16_t Key : Keys) {
        for (const Failing& f : FailingVariants(Key)) {
            const auto Given = GivenOf(Key, f.Values);
            SCOPED_TRACE("key " + std::to_string(Key));
            ASSERT_EQ(Solve(Given), Outcome::None) << "the variant must make no triangle";
            const NoTriangleReason r = ReasonForNoTriangle(Given, AngleUnit::Deg);
            EXPECT_EQ(ReasonCodeName(r.Code), ReasonCodeName(f.Code)) << r.Text;
            EXPECT_FALSE(r.Text.empty());
            EXPECT_EQ(r.HasLimit, f.LimitId != 0) << r.Text;
            if (f.LimitId == 0 || !r.HasLimit)
                continue;
            EXPECT_EQ(r.LimitId, f.LimitId);
            EXPECT_TRUE(CloseTo(r.Limit, f.Limit, 1e-9)) << r.Limit << " vs " << f.Limit << ": " << r.Text;
            EXPECT_NE(r.Text.find(NumberText(r.Limit)), std::string::npos) << r.Text;
            if (r.Code == ReasonCode::TriangleInequality) {
                EXPECT_EQ(r.LongSideId, f.LimitId);
            }

            // Just inside the limit the data solve; just outside they do not.
            const bool Upper = r.Bound == LimitBound::AtMost || r.Bound == LimitBound::Below;
            std::array<double, 9> inside = f.Values, outside = f.Values;
            const auto id = static_cast<std::size_t>(r.LimitId);
            inside[id] = r.Limit * (Upper ? 1 - f.Inside : 1 + f.Inside);
            outside[id] = r.Limit * (Upper ? 1 + f.Outside : 1 - f.Outside);
            EXPECT_GT(OutcomeCode(Solve(GivenOf(Key, inside))), 0)
                << "inside the limit: " << NumberText(inside[id]);
            EXPECT_EQ(Solve(GivenOf(Key, outside)), Outcome::None)
                << "outside the limit: " << NumberText(outside[id]);
        }
    }
}

TEST(Reasons, SentencesNameTheElementsAndWriteAnglesInTheUnit) {
    // Side c with Alfa = 100 and Beta = 90 degrees: together 190.
    const std::array<TrigItemCls, 3> Given = {Element(IdC, 5), Element(IdAlfa, Deg(100)),
                                              Element(IdBeta, Deg(90))};
    const NoTriangleReason r = ReasonForNoTriangle(Given, AngleUnit::Deg);
    EXPECT_EQ(r.Code, ReasonCode::AnglesTooLarge);
    EXPECT_EQ(r.Text, "Gli angoli Alfa e Beta insieme misurano 190: raggiungono o superano un angolo piatto "
                      "(180) e al terzo angolo non resta ampiezza.");
    EXPECT_NE(ReasonForNoTriangle(Given, AngleUnit::Grad).Text.find("(200)"), std::string::npos);

    const std::array<TrigItemCls, 3> Sides = {Element(IdA, 1), Element(IdB, 2), Element(IdC, 3)};
    const NoTriangleReason t = ReasonForNoTriangle(Sides, AngleUnit::Deg);
    EXPECT_EQ(t.Text, "Il lato c (3) è troppo lungo: ogni lato deve essere minore della somma degli altri "
                      "due, a + b = 3.");
    EXPECT_EQ(t.Bound, LimitBound::Below);

    // Two sides and the angle opposite the shorter: 2, 4 and 40 degrees (the limit angle is 30).
    const std::array<TrigItemCls, 3> Short = {Element(IdA, 2), Element(IdB, 4), Element(IdAlfa, Deg(40))};
    const NoTriangleReason s = ReasonForNoTriangle(Short, AngleUnit::Deg);
    EXPECT_EQ(s.Code, ReasonCode::SideTooShort);
    EXPECT_EQ(s.LimitId, ElementCode(IdA));
    EXPECT_EQ(s.Bound, LimitBound::AtLeast);
    EXPECT_EQ(NumberText(s.Limit), NumberText(4 * std::sin(Deg(40))));
}

TEST(Reasons, SummariesStateTheLimitAsACondition) {
    const NoTriangleReason Sides =
        ReasonForNoTriangle({Element(IdA, 1), Element(IdB, 2), Element(IdC, 3)}, AngleUnit::Deg);
    EXPECT_EQ(ReasonSummary(Sides), "serve c < 3");
    const NoTriangleReason Area =
        ReasonForNoTriangle({Element(IdSuperf, 7), Element(IdA, 3), Element(IdB, 4)}, AngleUnit::Deg);
    EXPECT_EQ(ReasonSummary(Area), "serve Superficie ≤ 6");
    const NoTriangleReason Perimeter =
        ReasonForNoTriangle({Element(IdPerim, 7), Element(IdA, 3), Element(IdB, 4)}, AngleUnit::Deg);
    EXPECT_EQ(ReasonSummary(Perimeter), "serve Perimetro > 8");
    const NoTriangleReason Angles =
        ReasonForNoTriangle({Element(IdC, 2), Element(IdAlfa, 2), Element(IdBeta, 2)}, AngleUnit::Deg);
    EXPECT_EQ(ReasonSummary(Angles), "Angoli troppo grandi");
}

TEST(Reasons, CodeNames) {
    EXPECT_EQ(ReasonCodeName(ReasonCode::AnglesTooLarge), "angles_too_large");
    EXPECT_EQ(ReasonCodeName(ReasonCode::TriangleInequality), "triangle_inequality");
    EXPECT_EQ(ReasonCodeName(ReasonCode::SideTooShort), "side_too_short");
    EXPECT_EQ(ReasonCodeName(ReasonCode::AreaTooLarge), "area_too_large");
    EXPECT_EQ(ReasonCodeName(ReasonCode::PerimeterTooSmall), "perimeter_too_small");
    EXPECT_EQ(ReasonCodeName(ReasonCode::PerimeterTooLarge), "perimeter_too_large");
    EXPECT_EQ(ReasonCodeName(ReasonCode::OutOfRange), "out_of_range");
    EXPECT_EQ(ReasonCodeName(ReasonCode::AnglesOnly), "angles_only");
    EXPECT_EQ(ReasonCodeName(ReasonCode::Other), "other");
}

TEST(Reasons, HugeEqualSidesAreOutOfRange) {
    // The equilateral triangle on sides 1E+200 has an area beyond the double range.
    TriangCalcCls Calc;
    ASSERT_EQ(GiveAll(Calc, {{IdA, 1e200}, {IdB, 1e200}, {IdC, 1e200}}), Outcome::None);
    EXPECT_EQ(ReasonForNoTriangle(Calc, AngleUnit::Deg).Code, ReasonCode::OutOfRange);
}

// The reason a problem reports: the no-triangle reason for outcome 0, the angles-only reason when the three
// angles alone were given (in any order, any unit, whether or not they add up to a half turn), nothing
// for too few elements or a triangle found.
TEST(Reasons, ReasonForOutcomeNamesTheAnglesAlone) {
    struct Case {
        const char* Name;
        AngleUnit Unit;
        std::vector<std::pair<ElementId, const char*>> Given;
        std::optional<ReasonCode> Expected;
    };
    const std::vector<Case> Cases = {
        {"three angles",
         AngleUnit::Deg,
         {{ElementId::Alfa, "60"}, {ElementId::Beta, "60"}, {ElementId::Gamma, "60"}},
         ReasonCode::AnglesOnly},
        {"three angles off a half turn",
         AngleUnit::Grad,
         {{ElementId::Gamma, "100"}, {ElementId::Alfa, "100"}, {ElementId::Beta, "100"}},
         ReasonCode::AnglesOnly},
        {"an angle given twice",
         AngleUnit::Deg,
         {{ElementId::Alfa, "60"}, {ElementId::Beta, "60"}, {ElementId::Alfa, "70"}},
         std::nullopt},
        {"two angles", AngleUnit::Deg, {{ElementId::Alfa, "60"}, {ElementId::Beta, "60"}}, std::nullopt},
        {"two sides", AngleUnit::Deg, {{ElementId::a, "3"}, {ElementId::b, "4"}}, std::nullopt},
        {"a side and three angles",
         AngleUnit::Deg,
         {{ElementId::a, "3"}, {ElementId::Alfa, "60"}, {ElementId::Beta, "60"}, {ElementId::Gamma, "60"}},
         std::nullopt},
        {"no triangle",
         AngleUnit::Deg,
         {{ElementId::a, "1"}, {ElementId::b, "1"}, {ElementId::c, "3"}},
         ReasonCode::TriangleInequality},
    };
    for (const Case& Each : Cases) {
        TriangleProblem Problem(Each.Unit);
        for (const auto& [Id, Text] : Each.Given)
            ASSERT_TRUE(Problem.Give(Id, Text)) << Each.Name;
        const std::optional<NoTriangleReason> Reason = ReasonForOutcome(Problem);
        ASSERT_EQ(Reason.has_value(), Each.Expected.has_value()) << Each.Name;
        if (!Reason)
            continue;
        EXPECT_EQ(Reason->Code, *Each.Expected) << Each.Name;
        if (Reason->Code == ReasonCode::AnglesOnly) {
            EXPECT_EQ(Problem.LastOutcome(), Outcome::InsufficientData) << Each.Name;
            EXPECT_EQ(Reason->Text, "I tre angoli fissano solo la forma del triangolo, non la sua grandezza: "
                                    "serve anche un lato, la superficie o il perimetro.");
            EXPECT_FALSE(Reason->HasLimit);
            EXPECT_EQ(ReasonSummary(*Reason), "Solo angoli: manca una misura");
        }
    }
}

} // namespace
} // namespace talmeo
