// The solver's answer depends on the queued elements only: a solver that has solved other problems
// before (its result sets still hold their results) answers exactly as a fresh one given the same queue,
// with the same values and the same route. Each case solves a thin triangle whose classical routine fails
// and which the accurate route finds, first once and then again on the same solver, as a window does
// when the user gives again a value it already holds.
#include "SolverTestSupport.h"
#include <talmeo/solver/TriangCalcCls.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace talmeo {
namespace {

using Gift = std::pair<ElementId, double>;

struct HistoryCase {
    const char* Name;
    std::vector<Gift> Queue; // oldest first, angles in radians
};

void PrintTo(const HistoryCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

Outcome GiveIn(TriangCalcCls& Calc, const std::vector<Gift>& Gifts) {
    Outcome Found = Outcome::InsufficientData;
    for (const auto& [Id, Value] : Gifts)
        Found = Calc.CalcWithThis(Element(Id, Value), AngleUnit::Rad);
    return Found;
}

void ExpectSameSet(const TriangCalcCls& Used, const TriangCalcCls& Fresh, bool SetB) {
    for (std::int16_t k = 1; k <= 8; ++k) {
        const ElementId Id = ElementOfCode(k);
        EXPECT_EQ(SetB ? Used.GetItemB(Id).Misura : Used.GetItem(Id).Misura,
                  SetB ? Fresh.GetItemB(Id).Misura : Fresh.GetItem(Id).Misura)
            << (SetB ? "second" : "first") << " set, element " << k;
    }
    const RouteNote UsedRoute = SetB ? Used.GetRouteB() : Used.GetRoute();
    const RouteNote FreshRoute = SetB ? Fresh.GetRouteB() : Fresh.GetRoute();
    EXPECT_EQ(UsedRoute.Route, FreshRoute.Route) << (SetB ? "second" : "first") << " set";
    EXPECT_EQ(UsedRoute.Cause, FreshRoute.Cause) << (SetB ? "second" : "first") << " set";
}

class HistoryIndependenceTest : public testing::TestWithParam<HistoryCase> {};

TEST_P(HistoryIndependenceTest, SolvingAgainAnswersAsAFreshSolver) {
    const HistoryCase& Case = GetParam();
    TriangCalcCls Fresh;
    const Outcome Expected = GiveIn(Fresh, Case.Queue);
    ASSERT_TRUE(ShowsFirstSet(Expected) || ShowsSecondSet(Expected)) << "each case has a triangle";
    ASSERT_EQ(Fresh.GetRoute().Route, SolveRoute::Accurate) << "each case needs the accurate route";

    TriangCalcCls Used;
    ASSERT_EQ(GiveIn(Used, Case.Queue), Expected);
    // The same elements again: the queue is the same, and so must be the answer.
    EXPECT_EQ(GiveIn(Used, Case.Queue), Expected);
    const auto& [LastId, LastValue] = Case.Queue.back();
    EXPECT_EQ(Used.CalcWithThis(Element(LastId, LastValue), AngleUnit::Rad), Expected)
        << "the most recent element given once more";
    if (ShowsFirstSet(Expected))
        ExpectSameSet(Used, Fresh, false);
    if (ShowsSecondSet(Expected))
        ExpectSameSet(Used, Fresh, true);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, HistoryIndependenceTest,
    testing::Values(
        // Area, perimeter and a side (the document window's case: side b 6, perimeter about 912).
        HistoryCase{"SideBPerimeterArea",
                    {{IdB, 6.0000000000000222}, {IdPerim, 912.03896081510698}, {IdSuperf, 0.001}}},
        HistoryCase{
            "SideAAreaPerimeter",
            {{IdA, 0.43478898815702255}, {IdSuperf, 0.00012146665181323135}, {IdPerim, 186.67248695808021}}},
        // Area, perimeter and an angle: a needle angle, and an angle close to a half turn.
        HistoryCase{"NeedleBetaAreaPerimeter",
                    {{IdBeta, 0.00021590653877839245},
                     {IdSuperf, 5.7873091727940217e-07},
                     {IdPerim, 1500.1311648212813}}},
        HistoryCase{"ObtuseGammaPerimeterArea",
                    {{IdGamma, 3.1411882109948714},
                     {IdPerim, 251.92069010283439},
                     {IdSuperf, 5.0948243908637411e-09}}},
        // Two sides and the area: the outcome never changed, the second set's route did.
        HistoryCase{
            "TwoSidesTinyArea",
            {{IdA, 579.77420600941684}, {IdB, 217.47876393463756}, {IdSuperf, 0.0024990994760301114}}},
        HistoryCase{
            "SideCTinyAreaSideA",
            {{IdC, 0.74864126181589841}, {IdSuperf, 3.412087700160957e-09}, {IdA, 7.8473067778682895}}}),
    [](const testing::TestParamInfo<HistoryCase>& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace talmeo
