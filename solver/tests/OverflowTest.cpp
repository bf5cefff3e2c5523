// Data whose triangle exists but whose area or perimeter lies beyond the double range: no set holding an
// infinity is ever accepted (found by fuzzing the solver's front).
#include "SolverTestSupport.h"
#include <talmeo/solver/TriangCalcCls.h>

#include <gtest/gtest.h>

#include <cmath>

namespace talmeo {
namespace {

TEST(SolverOverflow, AreaBeyondTheDoubleRangeIsNoTriangle) {
    TriangCalcCls solver;
    EXPECT_EQ(GiveAll(solver, {{IdAlfa, 1.0}, {IdBeta, 1.0}, {IdB, 1.0000000011416644e+300}}), Outcome::None);
    // The same shape at a representable size is solved.
    EXPECT_EQ(GiveAll(solver, {{IdB, 1e100}}), Outcome::FirstSet);
    EXPECT_TRUE(std::isfinite(solver.GetSuperf()));
}

TEST(SolverOverflow, PerimeterBeyondTheDoubleRangeIsNoTriangle) {
    TriangCalcCls solver;
    EXPECT_EQ(GiveAll(solver, {{IdA, 1e308}, {IdB, 1e308}, {IdC, 1e308}}), Outcome::None)
        << "the sides' sum overflows";
    EXPECT_EQ(solver.GetPerim(), 0);
}

} // namespace
} // namespace talmeo
