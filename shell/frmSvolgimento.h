#pragma once
// frmSvolgimento: the worked solution of the active document window, in a window of its own.
//
//   Visualizza > Svolgimento --> frmMain shows this window (not modal) and tells it which document is
//   active (Follow) --> the text is that document's WorkedText --> every SolutionChanged of the document
//   (recalculation, switch between the two triangles, change of unit) writes the text again.
//
// The text is read only but can be selected and copied; it is written in a fixed-width font.

#include <QPointer>
#include <QWidget>

class QPlainTextEdit;

namespace talmeo {

class frmDocument;

class frmSvolgimento : public QWidget {
    Q_OBJECT
public:
    // A top-level window that stays over Parent (the main window), not yet shown.
    explicit frmSvolgimento(QWidget* Parent);

    // Shows the worked solution of Document from now on (none when it is null).
    void Follow(frmDocument* Document);
    // Writes the followed document's worked solution again.
    void Refresh();

private:
    QPlainTextEdit* Text1 = nullptr; // the text; its objectName is "Text1"
    QPointer<frmDocument> Followed;
    QMetaObject::Connection Listening;
};

} // namespace talmeo
