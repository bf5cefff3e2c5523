// Cases with the perimeter (placeholder handlers until the routines land).
#include "solver/TriangCalcCls.h"

namespace talmeo {
std::int16_t TriangCalcCls::CasePerim2Lati(const CaseAngles&) { return 0; }
std::int16_t TriangCalcCls::CasePerimLatoAngOpp(const CaseAngles&) { return 0; }
std::int16_t TriangCalcCls::CasePerimLatoAngAdiac(const CaseAngles&) { return 0; }
std::int16_t TriangCalcCls::CaseDueAngPerim(const CaseAngles&) { return 0; }
} // namespace talmeo
