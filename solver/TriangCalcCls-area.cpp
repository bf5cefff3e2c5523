// Cases with the area (placeholder handlers until the routines land).
#include "solver/TriangCalcCls.h"

namespace talmeo {
std::int16_t TriangCalcCls::CaseSuperf2Lati(const CaseAngles&) { return 0; }
std::int16_t TriangCalcCls::CaseSuperfLatoAngAdiac(const CaseAngles&) { return 0; }
std::int16_t TriangCalcCls::CaseSuperfLatoAngOpp(const CaseAngles&) { return 0; }
std::int16_t TriangCalcCls::CaseDueAngSuperf(const CaseAngles&) { return 0; }
} // namespace talmeo
