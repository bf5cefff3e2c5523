#pragma once
// The solution of a document window as a report: plain text and an HTML table for the clipboard, and a
// printed page (title, status, the elements of each triangle, the drawing).
//
//   plain text:  status line; the reason when there is no triangle ("Motivo: ..."); the angle unit
//                ("Unità angolare: Deg"); the given elements ("Elementi dati: a = 3; b = 4; c = 5"); a
//                line for each field whose typed text is not used; then for each triangle ("1° Triangolo" /
//                "2° Triangolo" over each when two fit) one "name = text" line per element, a, b, c, Alfa,
//                Beta, Gamma, Superficie, Perimetro, in the window's unit, then its properties ("ha = 4" ...
//                "s = 6", "tipo = ...")
//   HTML:        the status and the lines under it in paragraphs, the elements and properties in a table (a
//   column per
//                triangle)
//   printed page: the status and the lines under it, the elements (no properties), so that the drawing
//                keeps most of the page

#include <talmeo/document/frmDocument.h>

#include <QString>

class QPainter;
class QRectF;

namespace talmeo {

// The element names of the report, index = element Id (index 0 unused).
QString ReportElementName(ElementId Id);

QString SolutionPlainText(const frmDocument::ShownSolution& Solution);
QString SolutionHtml(const frmDocument::ShownSolution& Solution, const QString& Title);

// One page: Title on top, the status, the elements (a column per triangle), and below them the drawing,
// as large a square as the rest of Page allows. Painter's device may be a printer, a PDF or an image.
void PaintSolutionPage(QPainter& Painter, const QRectF& Page, const QString& Title,
                       const frmDocument::ShownSolution& Solution, const DrawingScene& Drawing);

} // namespace talmeo
