// frmMain: taking the results away. The Modifica menu copies the active document's solution (plain text
// and an HTML table) or its drawing (an image) to the clipboard; File → Esporta disegno... saves the
// drawing as PNG or SVG at a chosen size; File → Stampa... prints the solution and the drawing on one page
// after a print preview. The folder of the last export is kept in the settings store ("ExportFolder").
#include <talmeo/document/SolutionReport.h>
#include <talmeo/document/frmDocument.h>
#include <talmeo/shell/MainWindowSettings.h>
#include <talmeo/shell/StringTable.h>
#include <talmeo/shell/frmMain.h>

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPageLayout>
#include <QPainter>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include <algorithm>
#include <utility>

namespace talmeo {
namespace {

constexpr const char* ExportFolderKey = "ExportFolder";
constexpr int DefaultExportSide = 600;

QString TableText(std::int16_t Number) {
    return LoadResString(Number).value_or(QString::number(Number));
}

QString StoredExportFolder() {
    QSettings Store(SettingsApplication, SettingsApplication);
    Store.beginGroup(SettingsSection);
    const QString Folder = Store.value(QLatin1String(ExportFolderKey)).toString();
    return !Folder.isEmpty() && QFileInfo(Folder).isDir() ? Folder : QDir::homePath();
}

void StoreExportFolder(const QString& Folder) {
    QSettings Store(SettingsApplication, SettingsApplication);
    Store.beginGroup(SettingsSection);
    Store.setValue(QLatin1String(ExportFolderKey), Folder);
}

// A file name from the window's caption ("Talmeo  1" gives "Talmeo 1").
QString SuggestedName(const QString& Caption) {
    QString Name = Caption.simplified();
    Name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return Name.isEmpty() ? QStringLiteral("Talmeo") : Name;
}

// Margins of a printed or PDF page: the page's text and drawing keep clear of the edges that printers
// cannot reach and that a reader holds.
constexpr double PageMarginMillimetres = 15.0;

// A zoom factor in per cent, written the Italian way: "38,8%".
QString ZoomText(double Percent) {
    QString Text = QString::number(Percent, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
    if (Text.endsWith(QStringLiteral(",0")))
        Text.chop(2);
    return Text + QLatin1Char('%');
}

// The zoom typed or chosen ("50", "37,5%", "37.5 %"), in per cent within Qt's range; false when it is no
// number.
bool ReadZoom(QString Text, double& RetPercent) {
    Text.remove(QLatin1Char('%'));
    Text = Text.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    bool Ok = false;
    const double Percent = Text.toDouble(&Ok);
    if (!Ok)
        return false;
    RetPercent = std::clamp(Percent, 1.0, 1000.0);
    return true;
}

// The page set-up of a print: margins, and the name the print dialog offers for a PDF file.
void PreparePrinter(QPrinter& Printer, const QString& Caption) {
    // The document's name gives the print dialog's file name: "Talmeo 1.pdf", as the export's "Talmeo 1.png".
    Printer.setDocName(SuggestedName(Caption));
    Printer.setPageMargins(
        QMarginsF(PageMarginMillimetres, PageMarginMillimetres, PageMarginMillimetres, PageMarginMillimetres),
        QPageLayout::Millimeter);
}

// Tab and Shift+Tab among a fixed list of widgets, skipping those disabled or hidden at the moment (the
// page buttons are enabled and disabled as the pages turn, and a chain of setTabOrder breaks at a
// widget that cannot take the focus).
class TabCycle : public QObject {
public:
    TabCycle(QList<QWidget*> NewOrder, QObject* Parent) : QObject(Parent), Order(std::move(NewOrder)) {}

    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() != QEvent::KeyPress)
            return false;
        const auto* Key = static_cast<QKeyEvent*>(Event);
        if (Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        int Step = 0;
        if (Key->key() == Qt::Key_Backtab ||
            (Key->key() == Qt::Key_Tab && (Key->modifiers() & Qt::ShiftModifier)))
            Step = -1;
        else if (Key->key() == Qt::Key_Tab)
            Step = 1;
        if (Step == 0)
            return false;
        qsizetype At = -1;
        for (qsizetype Index = 0; Index < Order.size(); ++Index)
            if (Order[Index] == Watched || Order[Index]->focusProxy() == Watched)
                At = Index;
        if (At < 0)
            return false;
        const qsizetype Count = Order.size();
        for (qsizetype Move = 1; Move < Count; ++Move) {
            QWidget* Next = Order[((At + Step * Move) % Count + Count) % Count];
            if (Next->isEnabled() && Next->isVisible()) {
                Next->setFocus(Step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return true;
            }
        }
        return true;
    }

private:
    QList<QWidget*> Order;
};

// Qt's print preview writes its zoom with a decimal point and reads it back the same way only; its tool
// buttons take no keyboard focus, so Tab reaches the zoom box and the page field but never Stampa. Here
// the zoom box speaks Italian (shown, listed and typed with a decimal comma) and Tab goes through every
// tool button, the zoom box and the page field in the order the tool bar shows them, then the pages.
void ItalianKeyboardPreview(QPrintPreviewDialog& Preview) {
    auto* View = Preview.findChild<QPrintPreviewWidget*>();
    auto* Bar = Preview.findChild<QToolBar*>();
    auto* Zoom = Bar != nullptr ? Bar->findChild<QComboBox*>() : nullptr;
    if (View == nullptr || Zoom == nullptr || Zoom->lineEdit() == nullptr)
        return;
    QLineEdit* ZoomEdit = Zoom->lineEdit();
    QAction* FitWidth = Preview.findChild<QAction*>(QStringLiteral("fitWidthAction"));

    const QSignalBlocker Quiet(Zoom);
    for (int Index = 0; Index < Zoom->count(); ++Index) {
        double Percent = 0;
        if (ReadZoom(Zoom->itemText(Index), Percent))
            Zoom->setItemText(Index, ZoomText(Percent));
    }
    ZoomEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,4}([.,]\\d?)?\\s?%?")), ZoomEdit));
    // Qt's own handlers read only a decimal point: ours replace them.
    QObject::disconnect(Zoom, nullptr, &Preview, nullptr);
    QObject::disconnect(ZoomEdit, nullptr, &Preview, nullptr);
    const auto ApplyTyped = [View, Zoom, ZoomEdit, FitWidth] {
        double Percent = 0;
        if (!ReadZoom(ZoomEdit->text(), Percent))
            return;
        View->setZoomFactor(Percent / 100.0);
        Zoom->setEditText(ZoomText(Percent));
        // A chosen zoom ends "fit width" or "fit page", as Qt's own handler does.
        if (QActionGroup* Fit = FitWidth != nullptr ? FitWidth->actionGroup() : nullptr;
            Fit != nullptr && Fit->isExclusive()) {
            Fit->setExclusive(false);
            for (QAction* Entry : Fit->actions())
                Entry->setChecked(false);
        }
    };
    QObject::connect(ZoomEdit, &QLineEdit::editingFinished, &Preview, ApplyTyped);
    QObject::connect(Zoom, &QComboBox::currentIndexChanged, &Preview, ApplyTyped);
    // Qt writes the zoom with a point after every change of the view and on the zoom buttons: it is
    // written again, the Italian way (these run after Qt's own).
    const auto ShowZoom = [View, ZoomEdit] { ZoomEdit->setText(ZoomText(View->zoomFactor() * 100.0)); };
    QObject::connect(View, &QPrintPreviewWidget::previewChanged, &Preview, ShowZoom);

    QList<QWidget*> Order;
    for (QAction* Entry : Bar->actions()) {
        QWidget* Shown = Bar->widgetForAction(Entry);
        if (Shown == nullptr)
            continue;
        if (auto* Button = qobject_cast<QToolButton*>(Shown)) {
            Button->setFocusPolicy(Qt::TabFocus);
            QObject::connect(Button, &QToolButton::clicked, &Preview, ShowZoom);
            Order << Button;
        } else if (Shown->focusPolicy() & Qt::TabFocus) {
            Order << Shown;
        } else {
            // The page field sits inside a holder of its own.
            for (auto* Inner : Shown->findChildren<QWidget*>())
                if (Inner->focusPolicy() & Qt::TabFocus)
                    Order << Inner;
        }
    }
    // Wide enough for the whole tool bar: a button pushed into its overflow menu is out of Tab's reach.
    const int BarWidth =
        Bar->sizeHint().width() + 2 * Bar->style()->pixelMetric(QStyle::PM_ToolBarExtensionExtent);
    Preview.setMinimumWidth(BarWidth);
    if (auto* Pages = View->findChild<QGraphicsView*>())
        Order << Pages;
    else
        Order << View;
    auto* Cycle = new TabCycle(Order, &Preview);
    for (QWidget* Stop : Order) {
        Stop->installEventFilter(Cycle);
        if (Stop->focusProxy() != nullptr)
            Stop->focusProxy()->installEventFilter(Cycle);
    }
    ShowZoom();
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
    QGuiApplication::clipboard()->setImage(SceneImage(Document->LabelledDrawing(), WindowDrawingSide));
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
    const SaveOutcome Saved =
        SaveScene(Document->LabelledDrawing(), FileName, Format, Side, Document->windowTitle());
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
    PaintSolutionPage(Painter, Page, Document->windowTitle(), Document->Solution(),
                      Document->LabelledDrawing());
    return Painter.end();
}

void frmMain::mnuFilePrint_Click() {
    frmDocument* Document = ActiveFrmDocument();
    if (Document == nullptr)
        return;
    QPrinter Printer(QPrinter::HighResolution);
    PreparePrinter(Printer, Document->windowTitle());
    QPrintPreviewDialog Preview(&Printer, this);
    Preview.setObjectName(QStringLiteral("PrintPreview"));
    Preview.setWindowTitle(TableText(2120));
    ItalianKeyboardPreview(Preview);
    connect(&Preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* Target) {
        if (Target != nullptr)
            PrintDocument(*Target);
    });
    Preview.exec();
}

} // namespace talmeo
