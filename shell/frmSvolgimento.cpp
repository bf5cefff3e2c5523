/*
 * Shows the worked solution of one followed document window as styled text beside a small drawing
 * of its solved triangle, in a top-level window. Follow ties the window to a document's
 * SolutionChanged signal, and each signal runs Refresh. Refresh redraws the figure and stores the
 * worked text in Plain. It rewrites the view only when that text differs. CopyAll, PrintTo and
 * SaveTo all work from Plain, so they give what Refresh last stored, not what is on screen.
 */
#include "shell/frmSvolgimento.h"

#include "document/frmDocument.h"
#include "drawing/DrawingScene.h"
#include "shell/StringTable.h"
#include "solver/WorkedSolution.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace talmeo {
namespace {

constexpr int FigureSide = 180;

// A number missing from the string table gives an empty text, so captions and messages fall back
// to blank instead of failing.
QString Text(std::int16_t Number) {
    return LoadResString(Number).value_or(QString());
}

// Turns the plain worked lines into the markup that WorkedSolutionHtml builds, for the view, the
// printout and the PDF alike.
QString Html(const QString& Plain) {
    return QString::fromStdString(WorkedSolutionHtml(Plain.toStdString()));
}

// A serif face for the formulas: the Greek letters, the root sign and the minus of the text.
QFont FormulaFont() {
    QFont Font(QStringLiteral("DejaVu Serif"));
    Font.setStyleHint(QFont::Serif);
    return Font;
}

} // namespace

frmSvolgimento::frmSvolgimento(QWidget* Parent) : QWidget(Parent, Qt::Window) {
    setObjectName(QStringLiteral("frmSvolgimento"));
    setWindowTitle(Text(2051));
    Text1 = new QTextBrowser(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    // Links are not followed, so a click never replaces the worked solution with another page.
    Text1->setOpenLinks(false);
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text1->setLineWrapMode(QTextEdit::WidgetWidth); // long sentences stay in view
    Text1->document()->setDefaultStyleSheet(QString::fromStdString(WorkedSolutionStyle()));
    Text1->document()->setDefaultFont(FormulaFont());

    cmdCopy = new QPushButton(Text(2053), this);
    cmdCopy->setObjectName(QStringLiteral("cmdCopy"));
    cmdCopy->setToolTip(Text(2061));
    cmdPrint = new QPushButton(Text(2054), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdSave = new QPushButton(Text(2055), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    for (QPushButton* Button : {cmdCopy, cmdPrint, cmdSave})
        Button->setAutoDefault(false);
    connect(cmdCopy, &QPushButton::clicked, this, &frmSvolgimento::CopyAll);
    connect(cmdPrint, &QPushButton::clicked, this, &frmSvolgimento::PrintPreview);
    connect(cmdSave, &QPushButton::clicked, this, &frmSvolgimento::SaveAs);

    auto* Buttons = new QHBoxLayout;
    Buttons->setContentsMargins(6, 6, 6, 0);
    Buttons->addWidget(cmdCopy);
    Buttons->addWidget(cmdPrint);
    Buttons->addWidget(cmdSave);
    Buttons->addStretch(1);
    Figure = new QLabel(this);
    Figure->setObjectName(QStringLiteral("Figure"));
    Figure->setFixedSize(FigureSide, FigureSide);
    Figure->setAlignment(Qt::AlignCenter);
    auto* Body = new QHBoxLayout;
    Body->setContentsMargins(0, 0, 0, 0);
    Body->addWidget(Text1, 1);
    Body->addWidget(Figure, 0, Qt::AlignTop);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addLayout(Buttons);
    Layout->addLayout(Body, 1);

    // A window of its own that closes as a dialog does.
    for (const QKeySequence& Keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* Shortcut = new QShortcut(Keys, this);
        Shortcut->setContext(Qt::WindowShortcut);
        connect(Shortcut, &QShortcut::activated, this, &QWidget::close);
    }
    resize(940, 600);
}

void frmSvolgimento::Follow(frmDocument* Document) {
    // Following the same document again keeps the existing connection, so the signal is never
    // connected twice and Refresh never runs twice per change.
    if (Document != Followed) {
        disconnect(Listening);
        Followed = Document;
        if (Document != nullptr)
            Listening = connect(Document, &frmDocument::SolutionChanged, this, &frmSvolgimento::Refresh);
    }
    // Refresh runs even for the same document, so calling Follow always brings the view up to
    // date.
    Refresh();
}

void frmSvolgimento::DrawFigure() {
    // With no followed document (none given, or a QPointer already cleared), the figure is left
    // empty.
    if (!Followed) {
        Figure->clear();
        return;
    }
    const TriangleProblem& Problem = Followed->GetProblem();
    TriangCalcCls Calc = Problem.Solver();
    const TrigCls Trig;
    const DrawingScene Scene =
        SolvedScene(Calc, Trig, OutcomeCode(Problem.LastOutcome()), static_cast<int>(Problem.ShownSet()),
                    palette().color(QPalette::Base));
    Figure->setPixmap(QPixmap::fromImage(SceneImage(Scene, FigureSide)));
}

void frmSvolgimento::Refresh() {
    DrawFigure();
    const QString Worked =
        Followed ? QString::fromStdString(WorkedSolutionLines(Followed->GetProblem())) : Text(2052);
    // Unchanged text on a filled view returns early. A recalculation that gives the same lines
    // leaves the selection and scroll as they were.
    if (Worked == Plain && !Text1->document()->isEmpty())
        return; // keeps the reader's place and selection
    Plain = Worked;
    // setHtml moves the view back to the top, so the scroll value is read first and put back
    // afterwards.
    const int Scrolled = Text1->verticalScrollBar()->value();
    // Without a document, Plain holds a string-table sentence, which is escaped as plain text
    // rather than formatted as a worked solution.
    Text1->setHtml(Followed ? Html(Plain) : Plain.toHtmlEscaped());
    Text1->verticalScrollBar()->setValue(Scrolled);
}

QString frmSvolgimento::HtmlPage() const {
    // The page is built from Plain with the window's title, for the clipboard's HTML and for .html
    // files.
    return QString::fromStdString(WorkedSolutionPage(Text(2051).toStdString(), {}, Plain.toStdString()));
}

void frmSvolgimento::CopyAll() {
    // The clipboard takes ownership of the MIME data. Pasting gives either the plain lines or the
    // formatted page, as the target accepts.
    auto* Data = new QMimeData;
    Data->setText(Plain);
    Data->setHtml(HtmlPage());
    QApplication::clipboard()->setMimeData(Data);
}

// Gives a separate document the same style, font and markup as the view, so printing and PDF match
// the screen without touching Text1.
void frmSvolgimento::Typeset(QTextDocument& Document) const {
    Document.setDefaultStyleSheet(QString::fromStdString(WorkedSolutionStyle()));
    Document.setDefaultFont(FormulaFont());
    Document.setHtml(Followed ? Html(Plain) : Plain.toHtmlEscaped());
}

void frmSvolgimento::PrintTo(QPrinter* Printer) const {
    QTextDocument Document;
    Typeset(Document);
    Document.print(Printer);
}

void frmSvolgimento::PrintPreview() {
    auto* Preview = new QPrintPreviewDialog(this);
    Preview->setObjectName(QStringLiteral("Preview"));
    // The preview deletes itself on close, so each Print press makes a fresh dialog and none pile
    // up.
    Preview->setAttribute(Qt::WA_DeleteOnClose);
    Preview->setWindowTitle(Text(2062));
    connect(Preview, &QPrintPreviewDialog::paintRequested, this, &frmSvolgimento::PrintTo);
    Preview->open();
}

bool frmSvolgimento::SaveTo(const QString& Path) const {
    // The format comes only from the extension, ignoring case: "Out.HTM" is written as HTML.
    const QString Ending = QFileInfo(Path).suffix().toLower();
    if (Ending == QLatin1String("html") || Ending == QLatin1String("htm")) {
        // QSaveFile writes to a temporary file, and only commit puts it at Path. A short write
        // returns before commit and leaves any old file as it was.
        QSaveFile File(Path);
        if (!File.open(QIODevice::WriteOnly))
            return false;
        const QByteArray Page = HtmlPage().toUtf8();
        if (File.write(Page) != Page.size())
            return false;
        return File.commit();
    }
    if (Ending != QLatin1String("pdf"))
        return false;
    // Written in full to a file beside it first, so that a failed write leaves nothing half done.
    const QString Partial = Path + QStringLiteral(".part");
    {
        QPdfWriter Writer(Partial);
        Writer.setTitle(Text(2051));
        Writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        QTextDocument Document;
        Typeset(Document);
        Document.print(&Writer);
    }
    // A missing or empty partial file counts as a failed print and is deleted.
    if (!QFileInfo(Partial).isFile() || QFileInfo(Partial).size() == 0) {
        QFile::remove(Partial);
        return false;
    }
    // QFile::rename does not replace an existing file, so the old one is removed first.
    QFile::remove(Path);
    if (!QFile::rename(Partial, Path)) {
        QFile::remove(Partial);
        return false;
    }
    return true;
}

void frmSvolgimento::SaveAs() {
    // Filter starts as the HTML entry, so the dialog opens with that filter chosen.
    QString Filter = Text(2057);
    const QString Path =
        QFileDialog::getSaveFileName(this, Text(2056), QStringLiteral("svolgimento.html"),
                                     Text(2057) + QStringLiteral(";;") + Text(2058), &Filter);
    if (Path.isEmpty())
        return;
    const QString Ending = QFileInfo(Path).suffix().toLower();
    // A name with any other extension is refused with its own message before SaveTo is tried, so
    // the failure message is kept for write errors.
    if (Ending != QLatin1String("html") && Ending != QLatin1String("htm") && Ending != QLatin1String("pdf")) {
        QMessageBox::warning(this, Text(2051), Text(2060));
        return;
    }
    if (!SaveTo(Path))
        QMessageBox::warning(this, Text(2051), Text(2059).arg(Path));
}

} // namespace talmeo
