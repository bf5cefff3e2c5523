// Every key of the dispatch table, solved from the elements of known triangles.
#include "SolverTestSupport.h"
#include <talmeo/solver/TriangCalcCls.h>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <sstream>
#include <vector>

namespace talmeo {
namespace {

TEST(DispatchTableTest, HoldsEveryThreeElementKeyButTheThreeAngles) {
    std::vector<std::int16_t> Expected;
    for (unsigned Key = 0; Key < 256; ++Key)
        if (std::popcount(Key) == 3 && Key != 56)
            Expected.push_back(static_cast<std::int16_t>(Key));
    EXPECT_EQ(TriangCaseAccess::CaseKeys(), Expected);
}

// The keys built from the elements' bits are the numbers the table is known by: one per family, with
// the lowest and highest bits and an order of arguments that is not the ids' order.
TEST(DispatchTableTest, KeysFromElementBitsAreTheDocumentedNumbers) {
    using enum ElementId;
    static_assert(CaseKeyBit(a) == 1 && CaseKeyBit(Perimeter) == 128);
    struct Row {
        std::int16_t Key, Documented;
    };
    const Row Rows[] = {
        {CaseKey(a, b, c), 7},
        {CaseKey(Alfa, c, b), 14},
        {CaseKey(a, Beta, Gamma), 49},
        {CaseKey(Area, b, a), 67},
        {CaseKey(Beta, Gamma, Area), 112},
        {CaseKey(Perimeter, a, b), 131},
        {CaseKey(Gamma, Beta, Perimeter), 176},
        {CaseKey(a, Area, Perimeter), 193},
        {CaseKey(Gamma, Area, Perimeter), 224},
    };
    for (const Row& r : Rows)
        EXPECT_EQ(r.Key, r.Documented);
}

// The eight elements of a triangle with sides a, b, c (index = element id), from the standard library.
std::array<double, 9> Reference(double a, double b, double c) {
    const double Alfa = std::acos((b * b + c * c - a * a) / (2 * b * c));
    const double Beta = std::acos((a * a + c * c - b * b) / (2 * a * c));
    const double s = (a + b + c) / 2;
    return {0,        a, b, c, Alfa, Beta, TalmeoPi - Alfa - Beta, std::sqrt(s * (s - a) * (s - b) * (s - c)),
            a + b + c};
}

// The set (first or second) that the outcome reports, with the accessors' area and perimeter.
bool SetMatches(TriangCalcCls& Calc, bool Second, const std::array<double, 9>& Want, std::string& Diff) {
    std::ostringstream Out;
    bool Ok = true;
    for (std::int16_t k = 1; k <= 8; ++k) {
        double Got = Second ? Calc.GetItemB(ElementOfCode(k)).Misura : Calc.GetItem(ElementOfCode(k)).Misura;
        if (k == 7)
            Got = Second ? Calc.GetSuperfB() : Calc.GetSuperf();
        if (k == 8)
            Got = Second ? Calc.GetPerimB() : Calc.GetPerim();
        const double w = Want[static_cast<std::size_t>(k)];
        if (!(std::fabs(Got - w) <= 1E-9 * w)) {
            Ok = false;
            Out << " element " << k << " is " << Got << ", wanted " << w << ";";
        }
    }
    Diff += Out.str();
    return Ok;
}

class EveryKey : public ::testing::TestWithParam<std::int16_t> {};

TEST_P(EveryKey, SolvesKnownTriangles) {
    const std::int16_t Key = GetParam();
    const double Triangles[][3] = {{5, 6, 7}, {4, 5, 8}, {9, 4, 6.5}};
    for (const auto& t : Triangles) {
        const auto Want = Reference(t[0], t[1], t[2]);
        TriangCalcCls Calc;
        std::int16_t Outcome = -1;
        for (std::int16_t Id = 1; Id <= 8; ++Id)
            if (Key & (1 << (Id - 1)))
                Outcome = OutcomeCode(Calc.CalcWithThis(
                    Element(ElementOfCode(Id), Want[static_cast<std::size_t>(Id)]), AngleUnit::Rad));
        ASSERT_NE(Outcome, 0) << "key " << Key << ", triangle " << t[0] << " " << t[1] << " " << t[2];
        ASSERT_NE(Outcome, -1);
        // One of the reported triangles is the one the elements came from.
        std::string Diff;
        const bool First = (Outcome == 1 || Outcome == 3) && SetMatches(Calc, false, Want, Diff);
        const bool Second = (Outcome == 2 || Outcome == 3) && SetMatches(Calc, true, Want, Diff);
        EXPECT_TRUE(First || Second) << "key " << Key << ", outcome " << Outcome << ", triangle " << t[0]
                                     << " " << t[1] << " " << t[2] << ":" << Diff;
    }
}

INSTANTIATE_TEST_SUITE_P(DispatchTable, EveryKey, ::testing::ValuesIn(TriangCaseAccess::CaseKeys()),
                         [](const auto& Info) { return "Key" + std::to_string(Info.param); });

} // namespace
} // namespace talmeo

namespace talmeo {
namespace {

// The right triangle 3-4-5 from every combination of three sides and angles. Given a leg, the hypotenuse
// and the angle opposite the leg (keys 13 and 22), the angle is exactly the limit angle: one triangle.
// Given the two legs and the angle opposite the shorter (key 11), a second, obtuse triangle fits too.
class RightTriangleFromSidesAndAngles : public ::testing::TestWithParam<std::int16_t> {};

TEST_P(RightTriangleFromSidesAndAngles, GivesOneTriangle345) {
    const std::int16_t Key = GetParam();
    const std::array<double, 9> Want = {0,          3, 4, 5, std::atan2(3.0, 4.0), std::atan2(4.0, 3.0),
                                        RightAngle, 6, 12};
    TriangCalcCls Calc;
    std::int16_t Outcome = -1;
    for (std::int16_t Id = 1; Id <= 6; ++Id)
        if (Key & (1 << (Id - 1)))
            Outcome = OutcomeCode(Calc.CalcWithThis(
                Element(ElementOfCode(Id), Want[static_cast<std::size_t>(Id)]), AngleUnit::Rad));
    ASSERT_EQ(Outcome, Key == 11 ? 3 : 1) << "key " << Key;
    for (std::int16_t k = 1; k <= 8; ++k)
        EXPECT_NEAR(Calc.GetItem(ElementOfCode(k)).Misura, Want[static_cast<std::size_t>(k)], 1E-13)
            << "key " << Key << ", element " << k;
    EXPECT_NEAR(Calc.GetSuperf(), 6, 1E-13);
    EXPECT_NEAR(Calc.GetPerim(), 12, 1E-13);
}

INSTANTIATE_TEST_SUITE_P(SidesAndAngles, RightTriangleFromSidesAndAngles,
                         ::testing::Values(7, 14, 21, 35, 25, 26, 41, 44, 50, 52, 28, 42, 49, 11, 13, 19, 22,
                                           37, 38),
                         [](const auto& Info) { return "Key" + std::to_string(Info.param); });

} // namespace
} // namespace talmeo
