// frmDocument: why there is no triangle, beside the status text, and the worked solution of the problem.
// Both come from the solver library (TriangleReasons, WorkedSolution); the window only shows them.
#include "document/frmDocument.h"

#include "solver/TriangleReasons.h"
#include "solver/WorkedSolution.h"

namespace talmeo {

void frmDocument::ShowReason() {
    if (GetProblem().LastOutcome() != Outcome::None) {
        Status->SetPanelText(2, QString());
        Status->SetPanelToolTip(1, QString());
        Status->SetPanelToolTip(2, QString());
        return;
    }
    const NoTriangleReason Reason = ReasonForNoTriangle(GetProblem().Solver(), GetAngleUnit());
    const QString Sentence = QString::fromStdString(Reason.Text);
    Status->SetPanelText(2, QString::fromStdString(ReasonSummary(Reason)));
    Status->SetPanelToolTip(1, Sentence);
    Status->SetPanelToolTip(2, Sentence);
}

QString frmDocument::WorkedText() const {
    const std::string Text = WorkedSolution(GetProblem().Solver(), GetAngleUnit());
    if (Text.empty())
        return QString::fromUtf8("Dati insufficienti: servono tre elementi diversi.\n");
    QString Lines = QString::fromStdString(Text);
    Lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return Lines;
}

} // namespace talmeo
