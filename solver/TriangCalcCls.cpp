// The solver's front: CalcWithThis, the case key, the dispatch table, the acceptance check, the mirror rule.
#include "solver/TriangCalcCls.h"

#include "trig/Check.h"

namespace talmeo {

TriangCalcCls::TriangCalcCls() {}

std::int16_t TriangCalcCls::CalcWithThis(const TrigItemCls&, std::int16_t) {
    return -1;
}

std::int16_t TriangCalcCls::CalcFromCoda() {
    return -1;
}

TrigItemCls& TriangCalcCls::GetItem(std::int16_t NumOfItem) {
    return Item[static_cast<std::size_t>(NumOfItem)];
}
TrigItemCls& TriangCalcCls::GetItemB(std::int16_t NumOfItem) {
    return ItemB[static_cast<std::size_t>(NumOfItem)];
}
TrigItemCls& TriangCalcCls::GetCodaItem(std::int16_t NumOfItem) {
    return Coda.GetItem(NumOfItem);
}

std::int16_t TriangCalcCls::ApplyMirrorRule(const CaseAngles&, bool) {
    return 1;
}

bool TriangCalcCls::AcceptResultSet(const std::array<TrigItemCls, 9>&) const {
    return false;
}
bool TriangCalcCls::IsTriangLati(double, double, double) const {
    return false;
}
bool TriangCalcCls::IsTriangAngoli(double, double, double) const {
    return false;
}

std::int16_t TriangCalcCls::CaseTreLati(const CaseAngles&) {
    return 0;
}
std::int16_t TriangCalcCls::CaseDueLatiAngComp(const CaseAngles&) {
    return 0;
}
std::int16_t TriangCalcCls::CaseLatoAngOppAng(const CaseAngles&) {
    return 0;
}
std::int16_t TriangCalcCls::CaseLatoDueAngAdiac(const CaseAngles&) {
    return 0;
}
std::int16_t TriangCalcCls::CaseDueLatiAngOpp(const CaseAngles&) {
    return 0;
}

} // namespace talmeo
