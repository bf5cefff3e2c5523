/*
 * Tests the three-slot queue of given elements, which keeps the most recent distinct elements with
 * the newest in slot 1. Each case gives elements in order through InCoda and reads the slots back
 * with GetItem. A repeated element moves to slot 1 with its new value while the others keep their
 * order. In the cases shown a fourth element drops the oldest, except that a third angle drops the
 * older of the two angles, so a side or an empty slot stays. Ids outside 1 to 8 change nothing,
 * the queue is full only with three distinct elements, and a slot outside 1 to 3 ends the program.
 */
#include "SolverTestSupport.h"
#include <talmeo/solver/TrigCoda.h>

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

namespace talmeo {
namespace {

// Marks an unfilled slot in the expected arrays.
constexpr ElementId Empty = ElementId::Empty;

// Slot contents as ids, slot 1 first.
std::array<ElementId, 3> Slots(TrigCoda& Coda) {
    return {Coda.GetItem(1).Id, Coda.GetItem(2).Id, Coda.GetItem(3).Id};
}

// Builds a queue by giving the elements in order, each with the value 10 * Id.
TrigCoda QueueOf(std::initializer_list<ElementId> GivenInOrder) {
    TrigCoda Coda;
    for (ElementId Id : GivenInOrder)
        Coda.InCoda(Element(Id, 10.0 * ElementCode(Id)));
    return Coda;
}

// After is the queue once GivenBefore and then Given have been given, slot 1 first.
struct QueueCase {
    const char* Name;
    std::vector<ElementId> GivenBefore; // oldest first
    ElementId Given;
    std::array<ElementId, 3> After;
};

// The case's name where a test's parameter is printed.
void PrintTo(const QueueCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class QueueRules : public ::testing::TestWithParam<QueueCase> {};

TEST_P(QueueRules, KeepsTheThreeMostRecentElements) {
    const QueueCase& Case = GetParam();
    TrigCoda Coda;
    for (ElementId Id : Case.GivenBefore)
        Coda.InCoda(Element(Id, 10.0 * ElementCode(Id)));
    // The value 1.5 differs from every 10 * Id value given before, so the check below proves a
    // repeated element's old value was replaced.
    Coda.InCoda(Element(Case.Given, 1.5));
    EXPECT_EQ(Slots(Coda), Case.After);
    EXPECT_EQ(Coda.GetItem(1).Misura, 1.5) << "the element given last sits in slot 1 with its new value";
}

// Example for ThirdAngleKeepsTheSide: C, Alfa, Beta leave Beta, Alfa, C; Gamma then drops Alfa,
// the older angle, rather than C, the oldest element.
INSTANTIATE_TEST_SUITE_P(
    Examples, QueueRules,
    ::testing::Values(
        QueueCase{"EmptyThenA", {}, IdA, {IdA, Empty, Empty}},
        QueueCase{"RepeatMiddleKeepsOthers", {IdA, IdB, IdC}, IdB, {IdB, IdC, IdA}},
        QueueCase{"RepeatOldest", {IdA, IdB, IdC}, IdA, {IdA, IdC, IdB}},
        QueueCase{"AngleAfterSidesDropsOldest", {IdA, IdB, IdC}, IdAlfa, {IdAlfa, IdC, IdB}},
        QueueCase{"ThirdAngleKeepsTheSide", {IdC, IdAlfa, IdBeta}, IdGamma, {IdGamma, IdBeta, IdC}},
        QueueCase{"ThirdAngleKeepsEmptySlot", {IdAlfa, IdBeta}, IdGamma, {IdGamma, IdBeta, Empty}},
        QueueCase{"ThirdAngleAfterSideInSlot2", {IdBeta, IdC, IdAlfa}, IdGamma, {IdGamma, IdAlfa, IdC}},
        QueueCase{"AreaDropsOldest", {IdC, IdBeta, IdAlfa}, IdSuperf, {IdSuperf, IdAlfa, IdBeta}},
        QueueCase{"RepeatedAngleAmongTwoAngles", {IdC, IdAlfa, IdBeta}, IdAlfa, {IdAlfa, IdBeta, IdC}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(TrigCodaTest, IdsOutsideOneToEightLeaveTheQueueUnchanged) {
    TrigCoda Coda = QueueOf({IdA, IdB});
    // The codes 0, -1 and 9 lie outside 1 to 8; the cast builds ids that no named constant has.
    for (std::int16_t Code : {std::int16_t{0}, std::int16_t{-1}, std::int16_t{9}})
        Coda.InCoda(Element(static_cast<ElementId>(Code), 5));
    EXPECT_EQ(Slots(Coda), (std::array<ElementId, 3>{IdB, IdA, Empty}));
    EXPECT_FALSE(Coda.IsFull());
}

TEST(TrigCodaTest, SameElementThreeTimesKeepsTheOthers) {
    TrigCoda Coda = QueueOf({IdA, IdB, IdC});
    for (double Value : {1.0, 2.0, 3.0})
        Coda.InCoda(Element(IdB, Value));
    EXPECT_EQ(Slots(Coda), (std::array<ElementId, 3>{IdB, IdC, IdA}));
    EXPECT_EQ(Coda.GetItem(1).Misura, 3.0);
    EXPECT_TRUE(Coda.IsFull());
}

TEST(TrigCodaTest, FullOnlyWithThreeDifferentElements) {
    TrigCoda Coda;
    EXPECT_FALSE(Coda.IsFull());
    // Giving A twice fills one slot only, so after B there are two distinct elements and the queue
    // is not full.
    Coda.InCoda(Element(IdA, 1));
    Coda.InCoda(Element(IdA, 2));
    Coda.InCoda(Element(IdB, 2));
    EXPECT_FALSE(Coda.IsFull());
    Coda.InCoda(Element(IdSuperf, 2));
    EXPECT_TRUE(Coda.IsFull());
    // Slot numbers run from 1 to 3, element codes from 1 to 8.
    EXPECT_EQ(Coda.CodaFirst(), 1);
    EXPECT_EQ(Coda.CodaLast(), 3);
    EXPECT_EQ(Coda.ItemFirst(), 1);
    EXPECT_EQ(Coda.ItemLast(), 8);
}

TEST(TrigCodaDeathTest, SlotOutsideOneToThreeStopsTheProgram) {
    TrigCoda Coda;
    // The death test passes only if the message printed on stopping contains "queue slot".
    EXPECT_DEATH(Coda.GetItem(0), "queue slot");
    EXPECT_DEATH(Coda.GetItem(4), "queue slot");
}

} // namespace
} // namespace talmeo
