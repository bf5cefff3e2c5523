// Property checks over many random well-formed triangles: for every combination of three given elements
// (all 55 keys), every set the solver accepts is a true triangle (law of sines, law of cosines, angles
// summing to a half turn), reproduces the given elements, holds no NaN or infinity, and the number of
// triangles found matches the kind of data given.
#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/trig/TrigCls.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace talmeo {
namespace {

using Elements = std::array<double, 9>; // index = element id

// Fills every element from two angles and side c with the law of sines. Slot 0 is unused, 1 to 3
// are sides, 4 to 6 their opposite angles, 7 the area and 8 the perimeter. With Alfa = Beta = π/3
// and c = 1, a = b = 1, the area is √3/4 and the perimeter is 3.
Elements MakeTriangle(double Alfa, double Beta, double c) {
    Elements e{};
    const double gamma = TalmeoPi - (Alfa + Beta);
    e[4] = Alfa;
    e[5] = Beta;
    e[6] = gamma;
    e[3] = c;
    e[1] = c * std::sin(Alfa) / std::sin(gamma);
    e[2] = c * std::sin(Beta) / std::sin(gamma);
    e[7] = e[1] * e[2] * std::sin(gamma) / 2;
    e[8] = e[1] + e[2] + e[3];
    return e;
}

bool Near(double Got, double Want, double Relative) {
    // The 1e-300 floor keeps the bound above zero when Want is 0, which leaves an almost exact
    // match there.
    return std::fabs(Got - Want) <= Relative * std::max(std::fabs(Want), 1e-300);
}

// One is a single triangle; MirrorPair and AcuteObtusePair are two; for Ambiguous the count
// depends on the values.
enum class Expect { One, MirrorPair, Ambiguous, AcuteObtusePair };

// How many triangles the data fix, by the kind of elements given.
Expect KindOf(const std::vector<int>& Ids) {
    int sides = 0, angles = 0;
    bool area = false, perimeter = false;
    for (int id : Ids) {
        if (id <= 3)
            ++sides;
        else if (id <= 6)
            ++angles;
        else if (id == 7)
            area = true;
        else
            perimeter = true;
    }
    // The angle opposite side id has id + 3.
    auto opposite = [&](int side) {
        for (int id : Ids)
            if (id == side + 3)
                return true;
        return false;
    };
    bool sideWithOppositeAngle = false;
    for (int id : Ids)
        if (id <= 3 && opposite(id))
            sideWithOppositeAngle = true;
    if (!area && !perimeter && sides == 2 && angles == 1 && sideWithOppositeAngle)
        return Expect::Ambiguous;
    // Two sides and the area fix only the sine of their included angle, which has an acute and an
    // obtuse solution.
    if (area && !perimeter && sides == 2)
        return Expect::AcuteObtusePair;
    // One side with its opposite angle, plus the area or the perimeter, fixes the other two sides
    // only as a pair, so swapping them gives a mirror triangle.
    if ((area || perimeter) && !(area && perimeter) && sides == 1 && angles == 1 && sideWithOppositeAngle)
        return Expect::MirrorPair;
    if (area && perimeter)
        return Expect::MirrorPair;
    return Expect::One;
}

struct SetView {
    std::array<double, 9> V{};
};

// Reads the first set or the B set; area and perimeter come from their own getters and overwrite
// slots 7 and 8.
SetView ReadSet(TriangCalcCls& Solver, bool Second) {
    SetView s;
    for (std::int16_t id = 1; id <= 8; ++id)
        s.V[id] =
            Second ? Solver.GetItemB(ElementOfCode(id)).Misura : Solver.GetItem(ElementOfCode(id)).Misura;
    s.V[7] = Second ? Solver.GetSuperfB() : Solver.GetSuperf();
    s.V[8] = Second ? Solver.GetPerimB() : Solver.GetPerim();
    return s;
}

std::string Describe(const Elements& T, const std::vector<int>& Ids) {
    std::ostringstream out;
    // Seventeen digits reproduce the failing triangle exactly from the message.
    out.precision(17);
    out << "triangle a=" << T[1] << " b=" << T[2] << " c=" << T[3] << " Alfa=" << T[4] << " Beta=" << T[5]
        << " Gamma=" << T[6] << "; given";
    for (int id : Ids)
        out << " " << id;
    return out.str();
}

void CheckSet(const SetView& S, const Elements& T, const std::vector<int>& Ids, const std::string& What) {
    constexpr double tol = 1e-9;
    for (int id = 1; id <= 8; ++id)
        ASSERT_TRUE(std::isfinite(S.V[id])) << What << ": element " << id;
    const double ka = S.V[1] / std::sin(S.V[4]);
    EXPECT_TRUE(Near(S.V[2] / std::sin(S.V[5]), ka, tol)) << What << ": law of sines (b)";
    EXPECT_TRUE(Near(S.V[3] / std::sin(S.V[6]), ka, tol)) << What << ": law of sines (c)";
    for (int k = 1; k <= 3; ++k) {
        // The other two sides cycle: k = 1 gives i = 2 and j = 3, k = 2 gives 3 and 1, k = 3 gives
        // 1 and 2. The tolerance scales with i² + j² because a small angle makes lhs − rhs a
        // cancellation.
        const int i = k % 3 + 1, j = (k + 1) % 3 + 1;
        const double lhs = S.V[k] * S.V[k];
        const double rhs = S.V[i] * S.V[i] + S.V[j] * S.V[j] - 2 * S.V[i] * S.V[j] * std::cos(S.V[k + 3]);
        EXPECT_TRUE(std::fabs(lhs - rhs) <= tol * (S.V[i] * S.V[i] + S.V[j] * S.V[j]))
            << What << ": law of cosines for side " << k;
    }
    EXPECT_TRUE(Near(S.V[4] + S.V[5] + S.V[6], TalmeoPi, tol)) << What << ": angle sum";
    for (int id : Ids)
        EXPECT_TRUE(Near(S.V[id], T[id], tol)) << What << ": given element " << id << " is " << S.V[id];
}

TEST(SolverProperties, EveryKeyOnRandomTriangles) {
    // A fixed seed makes every run test the same triangles.
    std::mt19937_64 random(20261212);
    std::uniform_real_distribution<double> angle(0.12, 2.6);
    // The exponent runs from −3 to 3, so c spans 0.001 to 1000.
    std::uniform_real_distribution<double> scale(-3, 3);
    std::vector<std::vector<int>> keys;
    // Three ids out of eight make 56 sets; dropping the three angles alone leaves 55.
    for (int i = 1; i <= 8; ++i)
        for (int j = i + 1; j <= 8; ++j)
            for (int k = j + 1; k <= 8; ++k)
                if (!(i == 4 && j == 5 && k == 6))
                    keys.push_back({i, j, k});
    ASSERT_EQ(keys.size(), 55u);

    int triangles = 0;
    while (triangles < 300) {
        const double alfa = angle(random), beta = angle(random);
        // Rejects a draw whose third angle would be under 0.12, matching the lower bound of the
        // first two.
        if (alfa + beta > TalmeoPi - 0.12)
            continue;
        const Elements t = MakeTriangle(alfa, beta, std::pow(10.0, scale(random)));
        ++triangles;
        for (const auto& ids : keys) {
            // A fresh solver for each key, so no earlier givens remain.
            TriangCalcCls solver;
            std::int16_t outcome = -1;
            for (int id : ids) {
                TrigItemCls item;
                item.Id = ElementOfCode(id);
                item.Misura = t[id];
                outcome = OutcomeCode(solver.CalcWithThis(item, AngleUnit::Rad));
            }
            const std::string what = Describe(t, ids);
            // Code 1 reads the first set, 2 the second, and 3 both; anything below 1 found no
            // triangle.
            ASSERT_GE(outcome, 1) << what;
            if (outcome == 1 || outcome == 3)
                CheckSet(ReadSet(solver, false), t, ids, what + " (first set)");
            if (outcome == 2 || outcome == 3)
                CheckSet(ReadSet(solver, true), t, ids, what + " (second set)");

            // When two angles are equal, the mirror triangle coincides with the first, so the
            // expected count of two is not checked.
            const bool isosceles = std::fabs(t[4] - t[5]) < 1e-6 || std::fabs(t[5] - t[6]) < 1e-6 ||
                                   std::fabs(t[4] - t[6]) < 1e-6;
            switch (KindOf(ids)) {
            case Expect::One:
                EXPECT_EQ(outcome, 1) << what;
                break;
            case Expect::MirrorPair:
                if (!isosceles) {
                    EXPECT_EQ(outcome, 3) << what;
                }
                break;
            case Expect::AcuteObtusePair:
                EXPECT_EQ(outcome, 3) << what;
                break;
            case Expect::Ambiguous: {
                // Side x, side y and the angle X opposite x: two triangles when X is acute and x lies
                // strictly between y sin X and y.
                int x = 0, y = 0;
                // x is the side whose opposite angle is given, and y is the other side.
                for (int id : ids)
                    if (id <= 3)
                        (std::find(ids.begin(), ids.end(), id + 3) != ids.end() ? x : y) = id;
                // With y = 4 and sin X = 0.5, x = 3 lies between 2 and 4, so two triangles; x = 5
                // gives one.
                const bool two = t[x + 3] < RightAngle && t[x] < t[y] && t[x] > t[y] * std::sin(t[x + 3]);
                EXPECT_EQ(outcome, two ? 3 : 1) << what;
                break;
            }
            }
        }
    }
}

} // namespace
} // namespace talmeo
