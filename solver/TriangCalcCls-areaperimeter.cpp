// Cases with both area and perimeter (placeholder handlers until the routines land).
#include "solver/TriangCalcCls.h"

namespace talmeo {
std::int16_t TriangCalcCls::CaseSuperfPerimLato(const CaseAngles&) { return 0; }
std::int16_t TriangCalcCls::CaseSuperfPerimAng(const CaseAngles&) { return 0; }
} // namespace talmeo
