// The worked solution of `talmeo-cli solve --explain`.
#include <talmeo/cli/Explain.h>

#include <talmeo/solver/TextLines.h>
#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/solver/TriangleProblem.h>
#include <talmeo/solver/WorkedSolution.h>

#include <string>

namespace talmeo::cli {

namespace {

// Returned in place of a worked solution whenever the solution text comes back empty.
const std::string NotAvailable = "Soluzione commentata non disponibile per questi elementi dati.\n";

std::string OrNotAvailable(const std::string& Text) {
    // A non-empty solution is passed through LineFeedLines; an empty one becomes the fallback
    // message.
    return Text.empty() ? NotAvailable : LineFeedLines(Text);
}

} // namespace

// Unlike the two functions below, this returns the problem's worked lines as they come, with no
// fallback for empty text.
std::string ExplainProblem(const TriangleProblem& Problem) {
    return WorkedSolutionLines(Problem);
}

// Wraps the same worked lines, together with Result, in a page titled "Svolgimento".
std::string ExplainProblemHtml(const TriangleProblem& Problem, const std::string& Result) {
    return WorkedSolutionPage("Svolgimento", Result, ExplainProblem(Problem));
}

std::string ExplainGiven(const std::array<TrigItemCls, 3>& Given, AngleUnit Unit) {
    return OrNotAvailable(WorkedSolution(Given, Unit));
}

std::string ExplainSolution(const TriangCalcCls& Solver, AngleUnit Unit) {
    return OrNotAvailable(WorkedSolution(Solver, Unit));
}

} // namespace talmeo::cli
