// frmDocument: why there is no triangle, beside the status text, and the worked solution of the problem.
// Both come from the solver library (TriangleReasons, WorkedSolution); the window only shows them.
#include "document/frmDocument.h"

#include "solver/TriangleReasons.h"
#include "solver/WorkedSolution.h"

namespace talmeo {

void frmDocument::ShowReason() {
    const std::optional<NoTriangleReason> Reason = ReasonForOutcome(GetProblem());
    if (!Reason) {
        StatusBar1->SetPanelText(2, QString());
        StatusBar1->SetPanelToolTip(1, QString());
        StatusBar1->SetPanelToolTip(2, QString());
        return;
    }
    const QString Sentence = QString::fromStdString(Reason->Text);
    StatusBar1->SetPanelText(2, QString::fromStdString(ReasonSummary(*Reason)));
    StatusBar1->SetPanelToolTip(1, Sentence);
    StatusBar1->SetPanelToolTip(2, Sentence);
}

QString frmDocument::WorkedText() {
    return QString::fromStdString(WorkedSolutionLines(GetProblem()));
}

} // namespace talmeo
