#pragma once
// frmSvolgimento: the worked solution of the active document window, in a window of its own.
//
//   Visualizza > Svolgimento --> frmMain shows this window (not modal) and tells it which document is
//   active (Follow) --> the text is the worked solution of that document's problem (WorkedSolution, the
//   same text as talmeo-cli solve --explain and Python's explain()) --> every SolutionChanged of the
//   document (recalculation, switch between the two triangles, change of unit) writes it again.
//
// The text is shown typeset (the library's HTML of it) and can be selected; the window's buttons copy the
// whole worked solution (plain text and HTML), print it with a preview, and save it as an HTML page or a
// PDF. A small figure of the triangle the document shows stands beside the steps, its sides and angles in
// the elements' colours. Esc and Ctrl+W close the window.

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QPrinter;
class QPushButton;
class QTextBrowser;
class QTextDocument;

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

    // The worked solution shown, as plain text ("\n" lines), and as one self-contained HTML page.
    QString PlainText() const { return Plain; }
    QString HtmlPage() const;

    // Puts the worked solution on the clipboard as plain text and as HTML.
    void CopyAll();
    // Opens the print preview (not modal); printing goes from there.
    void PrintPreview();
    // Prints the typeset worked solution on Printer.
    void PrintTo(QPrinter* Printer) const;
    // Writes the worked solution to Path: an HTML page for .html or .htm, a PDF for .pdf. False (and
    // nothing left behind) when the name has another ending or the file cannot be written.
    bool SaveTo(const QString& Path) const;
    // Asks for a file name and saves there, saying why when it could not.
    void SaveAs();

private:
    // The window's controls, found by these object names from outside.
    QTextBrowser* Text1 = nullptr;
    QLabel* Figure = nullptr; // the triangle shown in the document, small, beside the steps
    QPushButton* cmdCopy = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdSave = nullptr;

    // Draws the document's triangle (or its failure picture) beside the steps.
    void DrawFigure();
    // The typeset worked solution as a document laid out for paper.
    void Typeset(QTextDocument& Document) const;

    QPointer<frmDocument> Followed;
    QMetaObject::Connection Listening;
    QString Plain;
};

} // namespace talmeo
