// The worked solution of `talmeo-cli solve --explain`.
#include "cli/Explain.h"

#include "solver/TriangCalcCls.h"
#include "solver/TriangleProblem.h"
#include "solver/WorkedSolution.h"

#include <string>

namespace talmeo::cli {

namespace {

const std::string NotAvailable = "Soluzione commentata non disponibile per questi elementi dati.\n";

// The library's texts end their lines with CR LF; a terminal wants LF.
std::string TerminalLines(const std::string& Text) {
    std::string out;
    out.reserve(Text.size());
    for (std::size_t i = 0; i < Text.size(); ++i)
        if (!(Text[i] == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n'))
            out += Text[i];
    return out;
}

std::string OrNotAvailable(const std::string& Text) {
    return Text.empty() ? NotAvailable : TerminalLines(Text);
}

} // namespace

std::string ExplainProblem(const TriangleProblem& Problem) {
    return WorkedSolutionLines(Problem);
}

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
