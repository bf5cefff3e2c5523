/*
 * Turns a shown solution into a report in three forms: plain text, an HTML table, and a page
 * painted with the drawing below the values. All three follow the same order: the status, the
 * header lines, then every element in AllElements order for each triangle. A numbered heading for
 * each triangle appears only when there are two or more. Properties appear in the text and HTML
 * forms but not on the painted page.
 */
#include <talmeo/document/SolutionReport.h>

#include <talmeo/solver/ElementId.h>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <array>

namespace talmeo {

namespace {

// Counts from 1, so index 0 gives "1° Triangolo".
QString TriangleHeading(std::size_t Index) {
    return QString::fromUtf8("%1° Triangolo").arg(Index + 1);
}

// The lines under the status: the reason when there is no triangle, the unit, the given elements and the
// fields whose text is not used.
QStringList HeaderLines(const frmDocument::ShownSolution& Solution) {
    QStringList Lines;
    if (!Solution.Reason.isEmpty())
        Lines << Solution.Reason;
    Lines << Solution.Unit << Solution.Given;
    Lines << Solution.NotUsed;
    // Drops every empty line, so a missing unit, given or not-used text leaves no blank line.
    Lines.removeAll(QString());
    return Lines;
}

} // namespace

QString ReportElementName(ElementId Id) {
    const std::string_view Caption = ElementCaption(Id); // stops on an id outside 1..8
    // The caption's bytes are read as Latin-1.
    return QString::fromLatin1(Caption.data(), static_cast<qsizetype>(Caption.size()));
}

QString SolutionPlainText(const frmDocument::ShownSolution& Solution) {
    QString Text = Solution.Status + QLatin1Char('\n');
    for (const QString& Line : HeaderLines(Solution))
        Text += Line + QLatin1Char('\n');
    // With a single triangle no heading is written, only its name = value lines.
    const bool Numbered = Solution.Triangles.size() > 1;
    for (std::size_t t = 0; t < Solution.Triangles.size(); ++t) {
        if (Numbered)
            Text += TriangleHeading(t) + QLatin1Char('\n');
        for (const ElementId Id : AllElements)
            Text += ReportElementName(Id) + QLatin1String(" = ") + Solution.Triangles[t][ElementIndex(Id)] +
                    QLatin1Char('\n');
        // A triangle's properties are written only if Properties has an entry at its index.
        if (t < Solution.Properties.size())
            for (const auto& [Name, Value] : Solution.Properties[t])
                Text += Name + QLatin1String(" = ") + Value + QLatin1Char('\n');
    }
    return Text;
}

QString SolutionHtml(const frmDocument::ShownSolution& Solution, const QString& Title) {
    QString Html = QStringLiteral("<html><head><meta charset=\"utf-8\"><title>") + Title.toHtmlEscaped() +
                   QStringLiteral("</title></head><body>\n<p>") + Solution.Status.toHtmlEscaped() +
                   QStringLiteral("</p>\n");
    for (const QString& Line : HeaderLines(Solution))
        Html += QStringLiteral("<p>") + Line.toHtmlEscaped() + QStringLiteral("</p>\n");
    if (!Solution.Triangles.empty()) {
        Html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n");
        // The heading row exists only for two or more triangles, so a single triangle gives a
        // table of two columns, names and values.
        if (Solution.Triangles.size() > 1) {
            Html += QStringLiteral("<tr><th></th>");
            for (std::size_t t = 0; t < Solution.Triangles.size(); ++t)
                Html += QStringLiteral("<th>") + TriangleHeading(t).toHtmlEscaped() + QStringLiteral("</th>");
            Html += QStringLiteral("</tr>\n");
        }
        for (const ElementId Id : AllElements) {
            Html +=
                QStringLiteral("<tr><th align=\"left\">") + ReportElementName(Id) + QStringLiteral("</th>");
            for (const auto& Triangle : Solution.Triangles)
                Html += QStringLiteral("<td align=\"right\">") + Triangle[ElementIndex(Id)].toHtmlEscaped() +
                        QStringLiteral("</td>");
            Html += QStringLiteral("</tr>\n");
        }
        // The properties' rows: every triangle has the same names in the same order.
        const std::size_t Rows = Solution.Properties.empty() ? 0 : Solution.Properties.front().size();
        for (std::size_t Row = 0; Row < Rows; ++Row) {
            Html += QStringLiteral("<tr><th align=\"left\">") +
                    Solution.Properties.front()[Row].first.toHtmlEscaped() + QStringLiteral("</th>");
            for (const auto& Properties : Solution.Properties)
                Html += QStringLiteral("<td align=\"right\">") +
                        (Row < Properties.size() ? Properties[Row].second.toHtmlEscaped() : QString()) +
                        QStringLiteral("</td>");
            Html += QStringLiteral("</tr>\n");
        }
        Html += QStringLiteral("</table>\n");
    }
    Html += QStringLiteral("</body></html>\n");
    return Html;
}

void PaintSolutionPage(QPainter& Painter, const QRectF& Page, const QString& Title,
                       const frmDocument::ShownSolution& Solution, const DrawingScene& Drawing) {
    // The painter's state is saved and restored, so fonts and pens set here do not leak to the
    // caller.
    Painter.save();
    // Sizes follow the page: a printer's pixels are far smaller than the screen's.
    const double Unit = Page.width() / 100; // one hundredth of the printable width
    QFont TitleFont(QStringLiteral("DejaVu Sans"));
    TitleFont.setPixelSize(std::max(1, static_cast<int>(Unit * 4)));
    TitleFont.setBold(true);
    QFont TextFont(QStringLiteral("DejaVu Sans"));
    TextFont.setPixelSize(std::max(1, static_cast<int>(Unit * 2.4)));
    Painter.setPen(Qt::black);

    double Top = Page.top();
    Painter.setFont(TitleFont);
    const double TitleHeight = QFontMetricsF(TitleFont, Painter.device()).lineSpacing();
    Painter.drawText(QRectF(Page.left(), Top, Page.width(), TitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     Title);
    // Leaves half a title line of space under the title.
    Top += TitleHeight * 1.5;

    Painter.setFont(TextFont);
    const double Line = QFontMetricsF(TextFont, Painter.device()).lineSpacing();
    Painter.drawText(QRectF(Page.left(), Top, Page.width(), Line), Qt::AlignLeft | Qt::AlignVCenter,
                     Solution.Status);
    Top += Line;
    for (const QString& Header : HeaderLines(Solution)) {
        Painter.drawText(QRectF(Page.left(), Top, Page.width(), Line), Qt::AlignLeft | Qt::AlignVCenter,
                         Header);
        Top += Line;
    }
    Top += Line * 0.5;

    if (!Solution.Triangles.empty()) {
        // Names take 22 hundredths of the width and each triangle 36, so two triangles reach 22 +
        // 72 = 94 of the 100.
        const double NameWidth = Unit * 22;
        const double ColumnWidth = Unit * 36;
        if (Solution.Triangles.size() > 1) {
            for (std::size_t t = 0; t < Solution.Triangles.size(); ++t)
                Painter.drawText(QRectF(Page.left() + NameWidth + static_cast<double>(t) * ColumnWidth, Top,
                                        ColumnWidth, Line),
                                 Qt::AlignLeft | Qt::AlignVCenter, TriangleHeading(t));
            Top += Line;
        }
        for (const ElementId Id : AllElements) {
            Painter.drawText(QRectF(Page.left(), Top, NameWidth, Line), Qt::AlignLeft | Qt::AlignVCenter,
                             ReportElementName(Id));
            for (std::size_t t = 0; t < Solution.Triangles.size(); ++t)
                Painter.drawText(QRectF(Page.left() + NameWidth + static_cast<double>(t) * ColumnWidth, Top,
                                        ColumnWidth, Line),
                                 Qt::AlignLeft | Qt::AlignVCenter, Solution.Triangles[t][ElementIndex(Id)]);
            Top += Line;
        }
        Top += Line;
    }

    // The drawing is a square whose side is the page width or the height left, whichever is
    // smaller, centred across the page. A page of 2000×2800 with text ending at 1200 gives a side
    // of 1600 at x 0. When no height is left, nothing is drawn.
    const double Side = std::min(Page.width(), Page.bottom() - Top);
    if (Side > 0) {
        const QRectF Target(Page.left() + (Page.width() - Side) / 2, Top, Side, Side);
        PaintScene(Painter, Target, Drawing);
    }
    Painter.restore();
}

} // namespace talmeo
