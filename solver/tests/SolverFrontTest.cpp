// The solver's front: the outcome codes, the carried-over results, the acceptance check, the mirror rule
// and the always-on checks.
#include "SolverTestSupport.h"
#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/trig/NumberText.h>

#include <gtest/gtest.h>

#include <cmath>

namespace talmeo {
namespace {

// Each element code from 1 to 8 is looked up in the first set (GetItem) and in the second set
// (GetItemB). Names is indexed by k - 1 because element codes start at 1. So a new solver already
// holds named records with the right ids and zero values, zero totals, a cleared calc flag and an
// empty first queue slot.
TEST(SolverFrontTest, NewSolverHoldsNamedEmptyResultSets) {
    TriangCalcCls Calc;
    const char* Names[] = {"a", "b", "c", "Alfa", "Beta", "Gamma", "Superficie", "Perimetro"};
    for (std::int16_t k = 1; k <= 8; ++k) {
        // Looping over pointers to both records lets one body check both result sets.
        for (TrigItemCls* Item : {&Calc.GetItem(ElementOfCode(k)), &Calc.GetItemB(ElementOfCode(k))}) {
            EXPECT_EQ(Item->Id, ElementOfCode(k));
            EXPECT_EQ(Item->Nome, Names[k - 1]);
            EXPECT_EQ(Item->Misura, 0);
        }
    }
    EXPECT_EQ(Calc.GetSuperf(), 0);
    EXPECT_EQ(Calc.GetPerimB(), 0);
    EXPECT_FALSE(Calc.GetCalcFlag());
    EXPECT_EQ(Calc.GetCodaItem(1).Id, ElementId::Empty);
}

// Giving a twice counts as one element, so the third call still lacks data. Only the third
// distinct id, c, starts a solution. For 3-4-5: Gamma is the right angle, area 3 * 4 / 2 = 6 and
// perimeter 3 + 4 + 5 = 12. The getters and the Area and Perimeter records both carry these
// values.
TEST(SolverFrontTest, AnswersMinusOneUntilThreeDifferentElements) {
    TriangCalcCls Calc;
    EXPECT_EQ(Calc.CalcWithThis(Element(IdA, 3), AngleUnit::Deg), Outcome::InsufficientData);
    EXPECT_EQ(Calc.CalcWithThis(Element(IdA, 3), AngleUnit::Deg), Outcome::InsufficientData);
    EXPECT_EQ(Calc.CalcWithThis(Element(IdB, 4), AngleUnit::Deg), Outcome::InsufficientData);
    EXPECT_EQ(Calc.CalcWithThis(Element(IdC, 5), AngleUnit::Deg), Outcome::FirstSet);
    // Gamma comes from an inverse cosine, so it is compared to 15 digits rather than bit for bit.
    EXPECT_TRUE(EqualAt15Digits(Calc.GetItem(IdGamma).Misura, RightAngle));
    EXPECT_EQ(Calc.GetSuperf(), 6);
    EXPECT_EQ(Calc.GetPerim(), 12);
    EXPECT_EQ(Calc.GetItem(IdSuperf).Misura, 6);
    EXPECT_EQ(Calc.GetItem(IdPerim).Misura, 12);
}

// A zero or negative value answers None and never enters the queue. Slot 1 still holds the newest
// given element (c) and slot 2 the one before it (b = 4).
TEST(SolverFrontTest, NonPositiveValueAnswersZeroAndLeavesTheQueue) {
    TriangCalcCls Calc;
    EXPECT_EQ(GiveAll(Calc, {{IdA, 3}, {IdB, 4}, {IdC, 5}}), Outcome::FirstSet);
    EXPECT_EQ(Calc.CalcWithThis(Element(IdB, 0), AngleUnit::Deg), Outcome::None);
    EXPECT_EQ(Calc.CalcWithThis(Element(IdB, -4), AngleUnit::Deg), Outcome::None);
    EXPECT_EQ(Calc.GetCodaItem(1).Id, IdC);
    EXPECT_EQ(Calc.GetCodaItem(2).Misura, 4) << "the earlier value of b stays queued";
    // The next positive value recalculates with b = 4 still given.
    EXPECT_EQ(Calc.CalcWithThis(Element(IdC, 6), AngleUnit::Deg), Outcome::FirstSet);
    // Recalculated from a = 3, b = 4, c = 6: 3 + 4 + 6 = 13.
    EXPECT_EQ(Calc.GetPerim(), 13);
    EXPECT_EQ(Calc.GetCodaItem(1).Id, IdC);
}

// The new c is written into its record even though the solve fails. The angles, the area record
// and the totals keep the 3-4-5 results.
TEST(SolverFrontTest, FailureKeepsEarlierResultsAndWritesTheGivenValues) {
    TriangCalcCls Calc;
    ASSERT_EQ(GiveAll(Calc, {{IdA, 3}, {IdB, 4}, {IdC, 5}}), Outcome::FirstSet);
    const double Alfa = Calc.GetItem(IdAlfa).Misura;
    EXPECT_EQ(Calc.CalcWithThis(Element(IdC, 10), AngleUnit::Deg), Outcome::None); // 3 + 4 < 10
    EXPECT_EQ(Calc.GetItem(IdC).Misura, 10);
    EXPECT_EQ(Calc.GetItem(IdAlfa).Misura, Alfa);
    EXPECT_EQ(Calc.GetItem(IdSuperf).Misura, 6);
    EXPECT_EQ(Calc.GetSuperf(), 6);
    EXPECT_EQ(Calc.GetPerim(), 12);
}

// a = 3, b = 4, Alfa = 30° is the ambiguous case. sin Beta = 4 * 0.5 / 3 = 2/3, which gives two
// triangles, and the second set holds the obtuse Beta (about 138.2°). Changing a to 5 leaves one
// triangle. The second set, including its a = 3, stays untouched.
TEST(SolverFrontTest, SecondTriangleCarriesOverAfterAOneTriangleOutcome) {
    TriangCalcCls Calc;
    ASSERT_EQ(GiveAll(Calc, {{IdA, 3}, {IdB, 4}, {IdAlfa, Deg(30)}}), Outcome::BothSets);
    const double BetaB = Calc.GetItemB(IdBeta).Misura;
    const double SuperfB = Calc.GetSuperfB();
    const double PerimB = Calc.GetPerimB();
    EXPECT_GT(BetaB, RightAngle);
    EXPECT_EQ(Calc.CalcWithThis(Element(IdA, 5), AngleUnit::Rad),
              Outcome::FirstSet); // a longer than b: one triangle
    EXPECT_EQ(Calc.GetItemB(IdBeta).Misura, BetaB);
    EXPECT_EQ(Calc.GetItemB(IdA).Misura, 3);
    EXPECT_EQ(Calc.GetSuperfB(), SuperfB);
    EXPECT_EQ(Calc.GetPerimB(), PerimB);
}

// A result set of the right triangle 3-4-5 written by hand.
void Write345(std::array<TrigItemCls*, 9> Set) {
    // Values[0] is unused. The angles are acos(0.8), opposite side 3, and acos(0.6), opposite side
    // 4. The perimeter slot holds 99 rather than 12, so a test can tell a copied perimeter from a
    // recomputed one.
    const double Values[] = {0, 3, 4, 5, std::acos(0.8), std::acos(0.6), RightAngle, 6, 99};
    for (std::size_t k = 1; k <= 8; ++k)
        Set[k]->Misura = Values[k];
}

// Collects pointers to the first set's records in slots 1 to 8 by element code; slot 0 stays null.
// The pointers are only usable while Calc lives.
std::array<TrigItemCls*, 9> SetA(TriangCalcCls& Calc) {
    std::array<TrigItemCls*, 9> Set{};
    for (std::int16_t k = 1; k <= 8; ++k)
        Set[static_cast<std::size_t>(k)] = &Calc.GetItem(ElementOfCode(k));
    return Set;
}

// The same as SetA for the second set.
std::array<TrigItemCls*, 9> SetB(TriangCalcCls& Calc) {
    std::array<TrigItemCls*, 9> Set{};
    for (std::int16_t k = 1; k <= 8; ++k)
        Set[static_cast<std::size_t>(k)] = &Calc.GetItemB(ElementOfCode(k));
    return Set;
}

// Each row gives a case result and spoils the first set, the second set, both or neither. It then
// checks the outcome and the totals: perimeter 12 and area 6 for each set the outcome shows, 0 for
// a set it hides. With a case result of 1 the second set never rescues an invalid first set.
TEST(SolverAcceptanceTest, OutcomeFollowsWhichSetsPass) {
    struct Row {
        std::int16_t CaseResult;
        bool FirstValid, SecondValid;
        Outcome Expected;
    };
    using enum Outcome;
    const Row Rows[] = {{0, true, true, None},      {1, true, true, FirstSet},
                        {1, false, true, None},     {2, true, true, BothSets},
                        {2, true, false, FirstSet}, {2, false, true, SecondSetOnly},
                        {2, false, false, None}};
    for (const Row& r : Rows) {
        TriangCalcCls Calc;
        Write345(SetA(Calc));
        Write345(SetB(Calc));
        if (!r.FirstValid)
            Calc.GetItem(IdBeta).Misura = -1;
        if (!r.SecondValid)
            Calc.GetItemB(IdC).Misura = 8; // breaks the ratios of the law of sines
        EXPECT_EQ(TriangCalcClsTestPeer::Accept(Calc, r.CaseResult), r.Expected)
            << "case result " << r.CaseResult;
        const bool First = ShowsFirstSet(r.Expected);
        const bool Second = ShowsSecondSet(r.Expected);
        // The reported perimeter is the sum of the sides, not the perimeter element.
        EXPECT_EQ(Calc.GetPerim(), First ? 12 : 0);
        EXPECT_EQ(Calc.GetSuperf(), First ? 6 : 0);
        EXPECT_EQ(Calc.GetPerimB(), Second ? 12 : 0);
        EXPECT_EQ(Calc.GetSuperfB(), Second ? 6 : 0);
    }
}

// Each row writes a, b, c, Alfa, Beta, Gamma into slots 1 to 6 (slot 0 unused) and breaks one
// condition; every row must answer None. In the flat row, 1 + 1 = 2 fails only the strict side
// inequality.
TEST(SolverAcceptanceTest, RejectsEachBrokenCondition) {
    struct Row {
        const char* What;
        std::array<double, 7> Values; // a, b, c, Alfa, Beta, Gamma (index 0 unused)
    };
    const double A = std::acos(0.8), B = std::acos(0.6);
    const Row Rows[] = {
        {"side not positive", {0, 0, 4, 5, A, B, RightAngle}},
        {"angle not a number", {0, 3, 4, 5, A, B, std::nan("")}},
        {"ratios of the law of sines differ", {0, 3.1, 4, 5, A, B, RightAngle}},
        {"angles do not add up to pi", {0, 3, 4, 5, A, B, 1.6}},
        // Ratios and angle sum pass at two decimals, only the strict side test refuses it.
        {"flat triangle", {0, 1, 1, 2, 1E-9, 1E-9, TalmeoPi - 2E-9}},
    };
    for (const Row& r : Rows) {
        TriangCalcCls Calc;
        for (std::int16_t k = 1; k <= 6; ++k)
            Calc.GetItem(ElementOfCode(k)).Misura = r.Values[static_cast<std::size_t>(k)];
        EXPECT_EQ(TriangCalcClsTestPeer::Accept(Calc, 1), Outcome::None) << r.What;
    }
}

// With X = Alfa the mirror keeps a and swaps b with c and Beta with Gamma, returning 2. With
// recompute on, the perimeter becomes 3 + 5 + 4 = 12 instead of the copied 99. With X = Beta the
// swap is a with c, and recompute off keeps 99.
TEST(SolverMirrorTest, SecondSetIsTheMirrorImage) {
    TriangCalcCls Calc;
    Write345(SetA(Calc));
    // Family with the area and an opposite angle: X = Alfa, so y, z = b, c trade with Beta, Gamma.
    EXPECT_EQ(TriangCalcClsTestPeer::Mirror(Calc, CaseAngles{IdAlfa, IdBeta, IdGamma}, true), 2);
    EXPECT_EQ(Calc.GetItemB(IdA).Misura, 3);
    EXPECT_EQ(Calc.GetItemB(IdB).Misura, 5);
    EXPECT_EQ(Calc.GetItemB(IdC).Misura, 4);
    EXPECT_EQ(Calc.GetItemB(IdBeta).Misura, RightAngle);
    EXPECT_EQ(Calc.GetItemB(IdGamma).Misura, std::acos(0.6));
    EXPECT_EQ(Calc.GetItemB(IdSuperf).Misura, 6);
    EXPECT_EQ(Calc.GetItemB(IdPerim).Misura, 12) << "recomputed as x + y + z";

    TriangCalcCls Other;
    Write345(SetA(Other));
    EXPECT_EQ(TriangCalcClsTestPeer::Mirror(Other, CaseAngles{IdBeta, IdAlfa, IdGamma}, false), 2);
    EXPECT_EQ(Other.GetItemB(IdA).Misura, 5);
    EXPECT_EQ(Other.GetItemB(IdC).Misura, 3);
    EXPECT_EQ(Other.GetItemB(IdPerim).Misura, 99) << "copied, not recomputed";
}

// When the two angles to be swapped are equal, the mirror returns 1 and writes nothing; 42 marks
// the untouched second set.
TEST(SolverMirrorTest, IsoscelesKeepsOneTriangle) {
    TriangCalcCls Calc;
    Write345(SetA(Calc));
    Calc.GetItem(IdBeta).Misura = Calc.GetItem(IdGamma).Misura;
    Calc.GetItemB(IdB).Misura = 42;
    EXPECT_EQ(TriangCalcClsTestPeer::Mirror(Calc, CaseAngles{IdAlfa, IdBeta, IdGamma}, true), 1);
    EXPECT_EQ(Calc.GetItemB(IdB).Misura, 42) << "the second set is not written";
}

// Out-of-range arguments abort with a message. These are unit casts outside the enum, element ids
// 0 and 9, queue slot 4, and case keys. Keys are bit masks with bit Id - 1 per given element. 56
// sets the three angle bits, 0 has no bit, 8 has one bit, 255 sets all eight, 256 sets a bit past
// element 8, and -1 is negative.
TEST(SolverFrontDeathTest, ProgrammingErrorsStopTheProgram) {
    TriangCalcCls Calc;
    EXPECT_DEATH(Calc.CalcWithThis(Element(IdA, 1), static_cast<AngleUnit>(4)), "angle unit");
    EXPECT_DEATH(Calc.CalcWithThis(Element(IdA, 1), static_cast<AngleUnit>(-1)), "angle unit");
    EXPECT_DEATH(Calc.GetItem(static_cast<ElementId>(0)), "element id");
    EXPECT_DEATH(Calc.GetItemB(static_cast<ElementId>(9)), "element id");
    EXPECT_DEATH(Calc.GetCodaItem(4), "queue slot");
    for (std::int16_t Key : {std::int16_t{56}, std::int16_t{0}, std::int16_t{8}, std::int16_t{255},
                             std::int16_t{256}, std::int16_t{-1}})
        EXPECT_DEATH(TriangCalcClsTestPeer::Dispatch(Calc, Key), "case key") << Key;
}

} // namespace
} // namespace talmeo
