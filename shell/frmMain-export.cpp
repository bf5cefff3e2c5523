// frmMain: taking the results away. The Modifica menu copies the active document's solution (plain text
// and an HTML table) or its drawing (an image) to the clipboard; File → Esporta disegno... saves the
// drawing as PNG or SVG at a chosen size; File → Stampa... prints the solution and the drawing on one page
// after a print preview. The folder of the last export is kept in the settings store ("ExportFolder").
#include <talmeo/document/SolutionReport.h>
#include <talmeo/document/frmDocument.h>
#include <talmeo/shell/StringTable.h>
#include <talmeo/shell/frmMain.h>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSettings>
#include <QSpinBox>

namespace talmeo {
namespace {

constexpr const char* ExportFolderKey = "ExportFolder";
constexpr int DefaultExportSide = 600;

QString TableText(std::int16_t Number) {
    return LoadResString(Number).value_or(QString::number(Number));
}

QString StoredExportFolder() {
    QSettings Store(QStringLiteral("TALMEO"), QStringLiteral("TALMEO"));
    Store.beginGroup(QStringLiteral("Settings"));
    const QString Folder = Store.value(QLatin1String(ExportFolderKey)).toString();
    return !Folder.isEmpty() && QFileInfo(Folder).isDir() ? Folder : QDir::homePath();
}

void StoreExportFolder(const QString& Folder) {
    QSettings Store(QStringLiteral("TALMEO"), QStringLiteral("TALMEO"));
    Store.beginGroup(QStringLiteral("Settings"));
    Store.setValue(QLatin1String(ExportFolderKey), Folder);
}

// A file name from the window's caption ("Talmeo  1" gives "Talmeo 1").
QString SuggestedName(const QString& Caption) {
    QString Name = Caption.simplified();
    Name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return Name.isEmpty() ? QStringLiteral("Talmeo") : Name;
}

} // namespace

void frmMain::BuildTakeAwayMenus() {
    // File: the new entries go between Chiudi and Esci, in a group of their own.
    mnuFileExport = new QAction(QStringLiteral("2103"), mnuFile);
    mnuFileExport->setObjectName(QStringLiteral("mnuFileExport"));
    mnuFilePrint = new QAction(QStringLiteral("2104"), mnuFile);
    mnuFilePrint->setObjectName(QStringLiteral("mnuFilePrint"));
    mnuFilePrint->setShortcut(QKeySequence::Print);
    mnuFile->insertAction(mnuFileExit, mnuFileExport);
    mnuFile->insertAction(mnuFileExit, mnuFilePrint);
    mnuFile->insertSeparator(mnuFileExit);

    // Modifica between File and Visualizza.
    mnuEdit = new QMenu(QStringLiteral("2100"), menuBar());
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuEdit->menuAction()->setObjectName(QStringLiteral("mnuEdit"));
    menuBar()->insertMenu(mnuView->menuAction(), mnuEdit);
    mnuEditCopyResults = mnuEdit->addAction(QStringLiteral("2101"));
    mnuEditCopyResults->setObjectName(QStringLiteral("mnuEditCopyResults"));
    mnuEditCopyResults->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    mnuEditCopyDrawing = mnuEdit->addAction(QStringLiteral("2102"));
    mnuEditCopyDrawing->setObjectName(QStringLiteral("mnuEditCopyDrawing"));

    connect(mnuFileExport, &QAction::triggered, this, &frmMain::mnuFileExport_Click);
    connect(mnuFilePrint, &QAction::triggered, this, &frmMain::mnuFilePrint_Click);
    connect(mnuEditCopyResults, &QAction::triggered, this, &frmMain::mnuEditCopyResults_Click);
    connect(mnuEditCopyDrawing, &QAction::triggered, this, &frmMain::mnuEditCopyDrawing_Click);
    // A window that becomes active enables the commands; the last one closing disables them
    // (DocumentReleased). While the main window itself is inactive the area reports no active window,
    // but its current one stays.
    connect(MdiArea, &QMdiArea::subWindowActivated, this,
            [this] { EnableDocumentCommands(ActiveDocument() != nullptr); });
}

void frmMain::EnableDocumentCommands(bool Enabled) {
    for (QAction* Command : {mnuFileExport, mnuFilePrint, mnuEditCopyResults, mnuEditCopyDrawing})
        Command->setEnabled(Enabled);
}

frmDocument* frmMain::ActiveFrmDocument() const {
    QMdiSubWindow* Active = ActiveDocument();
    return Active != nullptr ? qobject_cast<frmDocument*>(Active->widget()) : nullptr;
}

void frmMain::mnuEditCopyResults_Click() {
    frmDocument* Document = ActiveFrmDocument();
    if (Document == nullptr)
        return;
    const frmDocument::ShownSolution Solution = Document->Solution();
    auto* Data = new QMimeData;
    Data->setText(SolutionPlainText(Solution));
    Data->setHtml(SolutionHtml(Solution, Document->windowTitle()));
    QGuiApplication::clipboard()->setMimeData(Data);
}

void frmMain::mnuEditCopyDrawing_Click() {
    const frmDocument* Document = ActiveFrmDocument();
    if (Document == nullptr)
        return;
    // The drawing as the window shows it, inside the area's frame, pixel for pixel.
    QGuiApplication::clipboard()->setImage(SceneImage(Document->Drawing(), WindowDrawingSide));
}

bool frmMain::ExportDrawing(const QString& FileName, int Side) {
    const frmDocument* Document = ActiveFrmDocument();
    if (Document == nullptr)
        return false;
    const QString Title = TableText(2110);
    const DrawingFormat Format = DrawingFormatOf(FileName);
    if (Format == DrawingFormat::Unknown) {
        QMessageBox::warning(this, Title, TableText(2114));
        return false;
    }
    const SaveOutcome Saved = SaveScene(Document->Drawing(), FileName, Format, Side, Document->windowTitle());
    if (!Saved.Saved) {
        QMessageBox Box(QMessageBox::Warning, Title,
                        TableText(Saved.OpenFailed ? 2115 : 2116).arg(QDir::toNativeSeparators(FileName)),
                        QMessageBox::Ok, this);
        Box.setInformativeText(TableText(2117).arg(Saved.Error));
        Box.exec();
        return false;
    }
    StoreExportFolder(QFileInfo(FileName).absolutePath());
    return true;
}

void frmMain::mnuFileExport_Click() {
    frmDocument* Document = ActiveFrmDocument();
    if (Document == nullptr)
        return;
    QFileDialog Dialog(this, TableText(2110));
    Dialog.setObjectName(QStringLiteral("ExportDialog"));
    // Qt's own dialog on every desktop: it takes the size field below.
    Dialog.setOption(QFileDialog::DontUseNativeDialog);
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList Filters{TableText(2111), TableText(2112)};
    Dialog.setNameFilters(Filters);
    Dialog.setDefaultSuffix(QStringLiteral("png"));
    Dialog.setDirectory(StoredExportFolder());
    Dialog.selectFile(SuggestedName(Document->windowTitle()) + QStringLiteral(".png"));
    connect(&Dialog, &QFileDialog::filterSelected, &Dialog, [&Dialog, Filters](const QString& Filter) {
        Dialog.setDefaultSuffix(Filter == Filters.value(1) ? QStringLiteral("svg") : QStringLiteral("png"));
    });

    auto* SizeLabel = new QLabel(TableText(2113), &Dialog);
    auto* SizeBox = new QSpinBox(&Dialog);
    SizeBox->setObjectName(QStringLiteral("ExportSide"));
    SizeBox->setRange(16, 10000);
    SizeBox->setValue(DefaultExportSide);
    SizeLabel->setBuddy(SizeBox);
    if (auto* Grid = qobject_cast<QGridLayout*>(Dialog.layout())) {
        const int Row = Grid->rowCount();
        Grid->addWidget(SizeLabel, Row, 0);
        Grid->addWidget(SizeBox, Row, 1);
    }

    const QPointer<frmDocument> Guard(Document);
    if (Dialog.exec() != QDialog::Accepted || Guard.isNull() || Dialog.selectedFiles().isEmpty())
        return;
    ExportDrawing(Dialog.selectedFiles().constFirst(), SizeBox->value());
}

bool frmMain::PrintDocument(QPrinter& Printer) {
    frmDocument* Document = ActiveFrmDocument();
    if (Document == nullptr)
        return false;
    QPainter Painter;
    if (!Painter.begin(&Printer)) {
        QMessageBox::warning(this, TableText(2120), TableText(2121));
        return false;
    }
    const QRectF Page(QPointF(0, 0), Printer.pageLayout().paintRectPixels(Printer.resolution()).size());
    PaintSolutionPage(Painter, Page, Document->windowTitle(), Document->Solution(), Document->Drawing());
    return Painter.end();
}

void frmMain::mnuFilePrint_Click() {
    frmDocument* Document = ActiveFrmDocument();
    if (Document == nullptr)
        return;
    QPrinter Printer(QPrinter::HighResolution);
    Printer.setDocName(Document->windowTitle());
    QPrintPreviewDialog Preview(&Printer, this);
    Preview.setObjectName(QStringLiteral("PrintPreview"));
    Preview.setWindowTitle(TableText(2120));
    connect(&Preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* Target) {
        if (Target != nullptr)
            PrintDocument(*Target);
    });
    Preview.exec();
}

} // namespace talmeo
