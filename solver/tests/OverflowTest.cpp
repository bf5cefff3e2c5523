// Data whose triangle exists but whose area or perimeter lies beyond the double range: no set holding an
// infinity is ever accepted (found by fuzzing the solver's front).
#include "solver/TriangCalcCls.h"

#include <gtest/gtest.h>

#include <cmath>

namespace talmeo {
namespace {

std::int16_t Give(TriangCalcCls& Solver, std::int16_t Id, double Value) {
    TrigItemCls item;
    item.Id = Id;
    item.Misura = Value;
    return Solver.CalcWithThis(item, 3);
}

TEST(SolverOverflow, AreaBeyondTheDoubleRangeIsNoTriangle) {
    TriangCalcCls solver;
    Give(solver, 4, 1.0);
    Give(solver, 5, 1.0);
    EXPECT_EQ(Give(solver, 2, 1.0000000011416644e+300), 0);
    // The same shape at a representable size is solved.
    EXPECT_EQ(Give(solver, 2, 1e100), 1);
    EXPECT_TRUE(std::isfinite(solver.GetSuperf()));
}

TEST(SolverOverflow, PerimeterBeyondTheDoubleRangeIsNoTriangle) {
    TriangCalcCls solver;
    Give(solver, 1, 1e308);
    Give(solver, 2, 1e308);
    EXPECT_EQ(Give(solver, 3, 1e308), 0) << "the sides' sum overflows";
    EXPECT_EQ(solver.GetPerim(), 0);
}

} // namespace
} // namespace talmeo
