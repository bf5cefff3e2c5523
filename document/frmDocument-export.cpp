// frmDocument: the solution and the drawing as they are shown, for the clipboard, files and printing.
#include "document/frmDocument.h"
#include "solver/TriangleProperties.h"
#include "trig/NumberText.h"

#include <string>
#include <utility>

namespace talmeo {

namespace {

std::vector<std::pair<QString, QString>> PropertyTexts(double a, double b, double c) {
    std::vector<std::pair<QString, QString>> Texts;
    TriangleProperties P;
    if (!ComputeTriangleProperties(a, b, c, P))
        return Texts;
    const auto Lengths = P.Lengths();
    for (std::size_t k = 0; k < Lengths.size(); ++k)
        Texts.emplace_back(QString::fromLatin1(LengthPropertyKeys[k].data(),
                                               static_cast<qsizetype>(LengthPropertyKeys[k].size())),
                           QString::fromStdString(NumberText(Lengths[k])));
    const std::string Kind =
        std::string(SidesKindItalian(P.Sides)) + ", " + std::string(AnglesKindItalian(P.Angles));
    Texts.emplace_back(QStringLiteral("tipo"), QString::fromStdString(Kind));
    return Texts;
}

} // namespace

frmDocument::ShownSolution frmDocument::Solution() {
    ShownSolution Result;
    Result.Status = OutcomeStatus; // not a red field's reason shown there for the moment
    const TriangleProblem& Shown = GetProblem();
    const Outcome Found = Shown.LastOutcome();
    for (const ResultSet Set : ReportedSets(Found)) {
        std::array<QString, 9> Texts;
        for (const ElementId Id : AllElements) {
            const std::size_t Index = ElementIndex(Id);
            // The triangle on screen as its fields show it; the other one in the window's unit.
            Texts[Index] = Set == Shown.ShownSet() ? Text1[Index]->text()
                                                   : QString::fromStdString(Shown.ShownText(Set, Id));
        }
        Result.Triangles.push_back(Texts);
        Result.Properties.push_back(PropertyTexts(
            Shown.Value(Set, ElementId::a), Shown.Value(Set, ElementId::b), Shown.Value(Set, ElementId::c)));
    }
    return Result;
}

DrawingScene frmDocument::Drawing() const {
    return Picture1->Scene();
}

} // namespace talmeo
