#pragma once
// Small helpers shared by the solver's tests.

#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/solver/TriangCaseAccess.h>
#include <talmeo/solver/TrigItemCls.h>
#include <talmeo/trig/TrigCls.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <utility>

namespace talmeo {

// Element ids by name.
inline constexpr ElementId IdA = ElementId::a, IdB = ElementId::b, IdC = ElementId::c,
                           IdAlfa = ElementId::Alfa, IdBeta = ElementId::Beta, IdGamma = ElementId::Gamma,
                           IdSuperf = ElementId::Area, IdPerim = ElementId::Perimeter;

// Element ids print as their numbers in test messages.
inline std::ostream& operator<<(std::ostream& Out, ElementId Id) {
    return Out << ElementCode(Id);
}
inline void PrintTo(ElementId Id, std::ostream* Out) {
    *Out << ElementCode(Id);
}
// Outcomes too.
inline std::ostream& operator<<(std::ostream& Out, Outcome Value) {
    return Out << OutcomeCode(Value);
}
inline void PrintTo(Outcome Value, std::ostream* Out) {
    *Out << OutcomeCode(Value);
}

// Degrees to radians with the program's pi, as the window converts them.
inline double Deg(double Degrees) {
    return Degrees * TalmeoPi / 180;
}

// A record as the document window builds it: Id and value, empty name.
inline TrigItemCls Element(ElementId Id, double Misura) {
    TrigItemCls Item;
    Item.Id = Id;
    Item.Misura = Misura;
    return Item;
}

// The three given elements of case key Key (bit Id - 1 for each), in id order, with the values of
// Values (by id).
inline std::array<TrigItemCls, 3> GivenOf(std::int16_t Key, const std::array<double, 9>& Values) {
    std::array<TrigItemCls, 3> Given;
    std::size_t n = 0;
    for (std::int16_t id = 1; id <= 8; ++id)
        if ((Key >> (id - 1)) & 1)
            Given[n++] = Element(ElementOfCode(id), Values[static_cast<std::size_t>(id)]);
    return Given;
}

// Gives the elements one by one to Calc (unit Rad) and returns the last outcome.
inline Outcome GiveAll(TriangCalcCls& Calc, std::initializer_list<std::pair<ElementId, double>> Elements) {
    Outcome Last = Outcome::InsufficientData;
    for (const auto& [Id, Value] : Elements)
        Last = Calc.CalcWithThis(Element(Id, Value), AngleUnit::Rad);
    return Last;
}

// The test suites' access to the solver's dispatcher and internals: the solver's one internal friend.
struct TriangCalcClsTestPeer {
    static std::int16_t Dispatch(TriangCalcCls& Calc, std::int16_t Key) {
        return TriangCaseAccess::Dispatch(Calc, Key);
    }
    static Outcome Accept(TriangCalcCls& Calc, std::int16_t CaseResult) {
        return TriangCaseAccess::Accept(Calc, CaseResult);
    }
    static std::int16_t Mirror(TriangCalcCls& Calc, CaseAngles K, bool RecomputePerimeter) {
        return TriangCaseAccess::ApplyMirrorRule(Calc, K, RecomputePerimeter);
    }
    static void SetRoute(TriangCalcCls& Calc, int Set, RouteNote Note) {
        TriangCaseAccess::SetRoute(Calc, Set, Note);
    }
};

} // namespace talmeo
