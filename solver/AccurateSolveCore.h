#pragma once
// AccurateSolveCore: the accurate computation of a case (AccurateSolve.h) in one number type, Real, with
// the lengths scaled by a power of two towards 1. Compiled for double and for long double
// (AccurateSolveCore.cpp); SolveAccurately chooses between the two. Internal to solver/.

#include <talmeo/solver/AccurateSolve.h>

#include <array>

namespace talmeo {

// Solves the case of Family with angles K from the given values (by id) in the number type Real.
template <class Real>
AccurateSolution SolveAccuratelyIn(CaseFamily Family, const CaseAngles& K,
                                   const std::array<double, 9>& Given);

extern template AccurateSolution SolveAccuratelyIn<double>(CaseFamily, const CaseAngles&,
                                                           const std::array<double, 9>&);
extern template AccurateSolution SolveAccuratelyIn<long double>(CaseFamily, const CaseAngles&,
                                                                const std::array<double, 9>&);

} // namespace talmeo
