// frmDocument: why there is no triangle, beside the status text, and the worked solution of the problem.
// Both come from the solver library (TriangleReasons, WorkedSolution); the window only shows them.
#include <talmeo/document/frmDocument.h>

#include <talmeo/solver/TriangleReasons.h>
#include <talmeo/solver/WorkedSolution.h>

namespace talmeo {

void frmDocument::ShowReason() {
    const std::optional<NoTriangleReason> Reason = ReasonForOutcome(GetProblem());
    if (!Reason) {
        // A triangle so flat that its rounded sides look aligned: the note stands where a reason would.
        if (const std::optional<ResultNote> Note = NoteForOutcome(GetProblem())) {
            const QString Sentence = QString::fromStdString(Note->Text);
            Status->SetPanelText(2, QString::fromStdString(Note->Summary));
            Status->SetPanelToolTip(1, Sentence);
            Status->SetPanelToolTip(2, Sentence);
            return;
        }
        Status->SetPanelText(2, QString());
        Status->SetPanelToolTip(1, QString());
        Status->SetPanelToolTip(2, QString());
        return;
    }
    const QString Sentence = QString::fromStdString(Reason->Text);
    Status->SetPanelText(2, QString::fromStdString(ReasonSummary(*Reason)));
    Status->SetPanelToolTip(1, Sentence);
    Status->SetPanelToolTip(2, Sentence);
}

QString frmDocument::WorkedText() const {
    return QString::fromStdString(WorkedSolutionLines(GetProblem()));
}

} // namespace talmeo
