// The worked solution of a problem with givens beyond the eight.
#include <talmeo/solver/GeneralSolve.h>

namespace talmeo {

std::string GeneralWorkedSolution(const GeneralSolution& Solution, AngleUnit Unit) {
    (void)Solution;
    (void)Unit;
    return {};
}

} // namespace talmeo
