// frmDocument: the solution and the drawing as they are shown, for the clipboard, files and printing.
#include "document/frmDocument.h"

namespace talmeo {

frmDocument::ShownSolution frmDocument::Solution() {
    ShownSolution Result;
    Result.Status = StatusBar1->PanelText(1);
    const TriangleProblem& Shown = GetProblem();
    const Outcome Found = Shown.LastOutcome();
    std::vector<ResultSet> Sets;
    if (ShowsFirstSet(Found))
        Sets.push_back(ResultSet::First);
    if (ShowsSecondSet(Found))
        Sets.push_back(ResultSet::Second);
    for (const ResultSet Set : Sets) {
        std::array<QString, 9> Texts;
        for (const ElementId Id : AllElements) {
            const std::size_t Index = ElementIndex(Id);
            // The triangle on screen as its fields show it; the other one in the window's unit.
            Texts[Index] = Set == Shown.ShownSet() ? Text1[Index]->text()
                                                   : QString::fromStdString(Shown.ShownText(Set, Id));
        }
        Result.Triangles.push_back(Texts);
    }
    return Result;
}

DrawingScene frmDocument::Drawing() const {
    return Picture1->Scene();
}

} // namespace talmeo
