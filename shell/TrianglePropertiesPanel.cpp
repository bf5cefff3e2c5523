/*
 * Builds a dock panel that shows the measured properties of the document window last activated in
 * the main window, in a 23-row table of captions and values, and adds its own entries to the main
 * window's Visualizza menu. Follow is fed by the main window's activations and keeps one
 * connection to the followed document's ResultsShown, so Refresh reruns whenever that document
 * shows new results. The overlay and label entries push their state into every document window,
 * and into a newly followed one. The panel opens floating beside the main window; when docked it
 * widens itself and, when the screen has room, the main window too.
 */
#include <talmeo/shell/TrianglePropertiesPanel.h>

#include <talmeo/document/frmDocument.h>
#include <talmeo/shell/StringTable.h>
#include <talmeo/shell/frmMain.h>
#include <talmeo/solver/TriangleProperties.h>
#include <talmeo/trig/NumberText.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <string_view>

namespace talmeo {
namespace {

// String-table numbers of the panel's texts.
constexpr std::int16_t CaptionTitle = 2005;
// The table's header captions; like the others here, these are string-table numbers read through
// Text.
constexpr std::int16_t CaptionProperty = 2006;
constexpr std::int16_t CaptionValue = 2007;
constexpr std::int16_t CaptionNoTriangle = 2008;
constexpr std::int16_t CaptionCopy = 2009;
// Each row's caption is CaptionFirstRow plus the row index, so the 23 rows read 2010 to 2032 in
// turn, and the row order in Refresh must follow the table's numbering.
constexpr std::int16_t CaptionFirstRow = 2010; // rows: 15 lengths, 3 vertices, 4 centres, the kind
constexpr std::int16_t CaptionSecondTriangle = 2033;
// The first 15 rows hold the lengths, filled from TriangleProperties::Lengths by index.
constexpr int LengthRows = 15;
// 15 lengths, 3 vertices, 4 centres and the kind: 23 rows.
constexpr int RowCount = LengthRows + 3 + 4 + 1;

// A number missing from the string table shows as its own digits, so 2099 would show "2099" rather
// than an empty caption.
QString Text(std::int16_t Number) {
    return LoadResString(Number).value_or(QString::number(Number));
}

// Every number in the panel goes through the shared NumberText formatting, so it reads as it does
// in the document windows.
QString NumberQText(double Value) {
    return QString::fromStdString(NumberText(Value));
}

// The kind names are UTF-8 views and may hold accented letters, so they are not read as Latin-1.
QString FromView(std::string_view Text) {
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

QString PointText(const PuntoCls& Point) {
    // The number text has a decimal comma: a semicolon parts the coordinates.
    return QStringLiteral("(%1; %2)").arg(NumberQText(Point.X), NumberQText(Point.Y));
}

// The labels' choice in the settings store, beside the window's placement.
constexpr const char* LabelsKey = "DrawingLabels";

// Only a stored "1", after trimming, turns the labels on; an absent key reads as an empty string
// and leaves them off.
bool StoredLabels() {
    QSettings Store(QStringLiteral("TALMEO"), QStringLiteral("TALMEO"));
    Store.beginGroup(QStringLiteral("Settings"));
    return Store.value(QLatin1String(LabelsKey)).toString().trimmed() == QLatin1String("1");
}

// Written as "1" or "0" text, the form StoredLabels compares against.
void StoreLabels(bool On) {
    QSettings Store(QStringLiteral("TALMEO"), QStringLiteral("TALMEO"));
    Store.beginGroup(QStringLiteral("Settings"));
    Store.setValue(QLatin1String(LabelsKey), On ? QStringLiteral("1") : QStringLiteral("0"));
}

// The caption is the string-table number in text form, and the object name lets the entry be found
// by name.
QAction* AddEntry(QMenu* Menu, const char* Name, const char* DesignCaption, bool Checkable) {
    QAction* Entry = Menu->addAction(QString::fromLatin1(DesignCaption));
    Entry->setObjectName(QString::fromLatin1(Name));
    Entry->setCheckable(Checkable);
    return Entry;
}

} // namespace

// Builds the table, the empty-state note and the menu entries; the panel then starts floating and
// hidden, and Refresh fills it for whatever is followed, which at first is nothing.
TrianglePropertiesPanel::TrianglePropertiesPanel(frmMain* Main) : QDockWidget(Main), Main_(Main) {
    setObjectName(QStringLiteral("TrianglePropertiesPanel"));
    setWindowTitle(Text(CaptionTitle));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);

    auto* Body = new QWidget(this);
    auto* Layout = new QVBoxLayout(Body);
    DocumentCaption = new QLabel(Body);
    DocumentCaption->setObjectName(QStringLiteral("DocumentCaption"));
    Layout->addWidget(DocumentCaption);
    // RowCount rows and two columns: caption and value.
    Table = new QTableWidget(RowCount, 2, Body);
    Table->setObjectName(QStringLiteral("PropertiesTable"));
    Table->setHorizontalHeaderLabels({Text(CaptionProperty), Text(CaptionValue)});
    Table->verticalHeader()->hide();
    Table->horizontalHeader()->setStretchLastSection(true);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Table->setWordWrap(false);
    // Row height is the font's line height plus 6 pixels; PlaceBesideMain uses this same height to
    // size the floating panel.
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 6);
    for (int Row = 0; Row < RowCount; ++Row) {
        auto* Caption = new QTableWidgetItem(Text(static_cast<std::int16_t>(CaptionFirstRow + Row)));
        Table->setItem(Row, 0, Caption);
        // Each value cell gets an empty item here, so SetRow and WidthForBothColumns can always
        // use item(Row, 1) without a null check.
        Table->setItem(Row, 1, new QTableWidgetItem);
    }
    Table->resizeColumnToContents(0);
    Layout->addWidget(Table, 1);
    // Takes the table's place, through Refresh, when the followed document shows no triangle.
    EmptyNote = new QLabel(Text(CaptionNoTriangle), Body);
    EmptyNote->setObjectName(QStringLiteral("EmptyNote"));
    EmptyNote->setWordWrap(true);
    EmptyNote->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    Layout->addWidget(EmptyNote, 1);
    setWidget(Body);

    CopyCommand = new QAction(Text(CaptionCopy), Table);
    CopyCommand->setObjectName(QStringLiteral("CopyCommand"));
    CopyCommand->setShortcut(QKeySequence::Copy);
    // With this context, Ctrl+C copies only while the focus is in the table or one of its
    // children.
    CopyCommand->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    Table->addAction(CopyCommand);
    Table->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(CopyCommand, &QAction::triggered, this, &TrianglePropertiesPanel::CopyRows);

    QMenu* View = Main->ViewMenu();
    View->addSeparator();
    mnuViewProperties = AddEntry(View, "mnuViewProperties", "2000", true);
    mnuViewHeights = AddEntry(View, "mnuViewHeights", "2001", true);
    mnuViewMedians = AddEntry(View, "mnuViewMedians", "2002", true);
    mnuViewBisectors = AddEntry(View, "mnuViewBisectors", "2003", true);
    mnuViewIncircle = AddEntry(View, "mnuViewIncircle", "2004", true);
    mnuViewCircumcircle = AddEntry(View, "mnuViewCircumcircle", "2141", true);
    mnuViewOverlayValues = AddEntry(View, "mnuViewOverlayValues", "2142", true);
    mnuViewLabels = AddEntry(View, "mnuViewLabels", "2140", true);
    // The labels entry starts with the stored choice, so it carries over from one run to the next.
    mnuViewLabels->setChecked(StoredLabels());

    Main->addDockWidget(Qt::RightDockWidgetArea, this);
    // The document windows have a fixed size and the main window opens just wide enough for one: the
    // panel starts as a tool window beside the main window; it docks at its right edge when dragged
    // there (or double-clicked).
    setFloating(true);
    hide();
    // The first time the panel is shown it is placed beside the main window; after that it keeps
    // wherever the user left it.
    connect(mnuViewProperties, &QAction::triggered, this, [this](bool Checked) {
        if (Checked && !Placed_)
            PlaceBesideMain();
        setVisible(Checked);
        if (Checked)
            Refresh();
    });
    // Docked, it takes the width that shows both columns without scrolling sideways.
    connect(this, &QDockWidget::topLevelChanged, this, [this](bool Floating) {
        // The width is measured on the next turn of the event loop, after this signal has been
        // handled.
        if (!Floating)
            QTimer::singleShot(0, this, &TrianglePropertiesPanel::WidenWhenDocked);
    });
    connect(this, &QDockWidget::visibilityChanged, this, [this] {
        // Hidden by its own close button or shown again: the menu mark follows (a panel tabbed away
        // behind another stays marked).
        mnuViewProperties->setChecked(!isHidden());
    });
    // Each overlay entry sends the whole set of flags to all documents again, not just its own
    // change.
    for (QAction* Entry : {mnuViewHeights, mnuViewMedians, mnuViewBisectors, mnuViewIncircle,
                           mnuViewCircumcircle, mnuViewOverlayValues})
        connect(Entry, &QAction::triggered, this, &TrianglePropertiesPanel::ApplyOverlays);
    // The choice is stored before it is applied, so it is kept even with no document open.
    connect(mnuViewLabels, &QAction::triggered, this, [this](bool Checked) {
        StoreLabels(Checked);
        ApplyLabels();
    });
    // The main window stops reporting activations before its MDI area is torn down.
    connect(Main, &frmMain::DocumentActivated, this, [this](QMdiSubWindow* Child) { Follow(Child); });
    // Fills the panel in its empty state, with no caption and the note showing.
    Refresh();
}

frmDocument* TrianglePropertiesPanel::FollowedDocument() const {
    return Followed_;
}

// Builds the overlay mask from the menu marks. The line-lengths flag joins only when some overlay
// is drawn: with only its entry checked the mask is 0.
unsigned TrianglePropertiesPanel::OverlayFlags() const {
    unsigned Flags = 0;
    if (mnuViewHeights->isChecked())
        Flags |= frmDocument::OverlayHeights;
    if (mnuViewMedians->isChecked())
        Flags |= frmDocument::OverlayMedians;
    if (mnuViewBisectors->isChecked())
        Flags |= frmDocument::OverlayBisectors;
    if (mnuViewIncircle->isChecked())
        Flags |= frmDocument::OverlayIncircle;
    if (mnuViewCircumcircle->isChecked())
        Flags |= frmDocument::OverlayCircumcircle;
    if (Flags != 0 && mnuViewOverlayValues->isChecked())
        Flags |= frmDocument::OverlayValues;
    return Flags;
}

void TrianglePropertiesPanel::ApplyLabels() {
    // Every document window, not just the followed one, gets the same setting.
    for (frmDocument* Document : Main_->DocumentWindows())
        Document->SetLabels(mnuViewLabels->isChecked());
}

void TrianglePropertiesPanel::ApplyOverlays() {
    for (frmDocument* Document : Main_->DocumentWindows())
        Document->SetOverlays(OverlayFlags());
}

// Switches the panel to the document shown in Child, or to none when Child holds no frmDocument.
void TrianglePropertiesPanel::Follow(QMdiSubWindow* Child) {
    // An activation with no child (the main window itself losing activation) keeps the last document.
    frmDocument* Document = Child != nullptr ? qobject_cast<frmDocument*>(Child->widget()) : nullptr;
    // Activating the document already followed changes nothing; this also covers a child that is
    // not a frmDocument while nothing is followed.
    if (Child != nullptr && Document == Followed_)
        return;
    // A null child while the area still has a current window is only a loss of focus, so the panel
    // keeps its document. A null child with no current window means the last one closed, and the
    // panel empties.
    if (Child == nullptr && Main_->CurrentSubWindow() != nullptr)
        return;
    // Dropping the old connection first keeps the panel refreshing from only one document at a
    // time.
    disconnect(FollowedResults_);
    Followed_ = Document;
    if (Document != nullptr) {
        // A newly followed document takes on the current menu state, even if it opened after the
        // entries were last changed.
        Document->SetOverlays(OverlayFlags());
        Document->SetLabels(mnuViewLabels->isChecked());
        FollowedResults_ =
            connect(Document, &frmDocument::ResultsShown, this, &TrianglePropertiesPanel::Refresh);
    }
    Refresh();
}

// Width the panel needs so both columns show without a sideways scroll: the caption column as
// sized to its contents, plus the widest value, at least as wide as the sample coordinate pair,
// plus padding, frame, scroll bar and layout margins.
int TrianglePropertiesPanel::WidthForBothColumns() const {
    Table->resizeColumnToContents(0);
    int Values =
        Table->fontMetrics().horizontalAdvance(QStringLiteral("(2,73333333333333; 0,73333333333333)"));
    for (int Row = 0; Row < RowCount; ++Row)
        Values = std::max(Values, Table->fontMetrics().horizontalAdvance(Table->item(Row, 1)->text()));
    // Padding is the caption column's width minus its first caption's text, and never less than
    // 12: a column 180 wide holding a caption 170 wide gives 10, so 12 is used.
    const QMargins Around = widget()->layout()->contentsMargins();
    // Cell padding on the value column as on the caption column; the vertical scroll bar may show.
    const int Padding =
        Table->columnWidth(0) - Table->fontMetrics().horizontalAdvance(Table->item(0, 0)->text());
    return Table->columnWidth(0) + Values + std::max(Padding, 12) + 2 * Table->frameWidth() +
           Table->verticalScrollBar()->sizeHint().width() + Around.left() + Around.right();
}

// Sizes and places the floating panel against the main window's outer frame, keeping it on the
// main window's screen.
void TrianglePropertiesPanel::PlaceBesideMain() {
    Placed_ = true;
    const int Width = WidthForBothColumns();
    // Rows plus one for the header, then the caption label and 60 pixels more: with rows 20 high
    // and a 20-pixel caption, 20 × 24 + 20 + 60 = 560.
    const int Height = Table->verticalHeader()->defaultSectionSize() * (RowCount + 1) +
                       DocumentCaption->sizeHint().height() + 60;
    const QRect Outer = Main_->frameGeometry();
    const QRect Inner = Main_->geometry();
    // The panel's own frame is not known before it is shown: the main window's stands in for it.
    const QMargins Frame(Inner.left() - Outer.left(), Inner.top() - Outer.top(),
                         Outer.right() - Inner.right(), Outer.bottom() - Inner.bottom());
    // Starts just right of the main window's outer frame: with its right edge at 999, the panel's
    // frame begins at 1000.
    QRect Wanted(QPoint(Outer.right() + 1, Outer.top()), QSize(Width, Height).grownBy(Frame));
    if (const QScreen* Screen = Main_->screen()) {
        const QRect Available = Screen->availableGeometry();
        // The size is first cut to the available area, then the rectangle is pulled up and down to
        // fit.
        Wanted.setSize(Wanted.size().boundedTo(Available.size()));
        if (Wanted.bottom() > Available.bottom())
            Wanted.moveBottom(Available.bottom());
        Wanted.moveTop(std::max(Wanted.top(), Available.top()));
        if (!Available.contains(Wanted)) {
            // No room on the right: on the left, if it fits there; otherwise at the screen's right edge
            // but below the main window's title bar, whose buttons it must not cover.
            QRect Left = Wanted;
            // On the left, the panel's right edge meets the main window's left frame edge.
            Left.moveRight(Outer.left() - 1);
            if (Available.contains(Left)) {
                Wanted = Left;
            } else {
                Wanted.moveRight(Available.right());
                // Kept below the main window's client top, so the panel never lies over the title
                // bar.
                Wanted.moveTop(std::max(Wanted.top(), Inner.top()));
            }
        }
        if (Wanted.bottom() > Available.bottom())
            Wanted.setBottom(Available.bottom());
        // These clamps run after every choice above, so the top-left corner always stays inside
        // the available area.
        Wanted.moveLeft(std::max(Wanted.left(), Available.left()));
        Wanted.moveTop(std::max(Wanted.top(), Available.top()));
    }
    // Frame is taken off again because setGeometry places the panel's client area, not its frame.
    setGeometry(Wanted.marginsRemoved(Frame));
}

// Runs only while docked and shown; a panel floated again before the deferred call arrives is left
// alone.
void TrianglePropertiesPanel::WidenWhenDocked() {
    if (isFloating() || !isVisible())
        return;
    const int Wanted = WidthForBothColumns();
    // The document windows keep their room: the area in the middle stays as wide as they reach.
    const int Central = Main_->DocumentAreaWidthNeeded();
    const int Separator = Main_->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, Main_);
    // Around is the width the main window uses outside the document area, the panel and the
    // separator, never below 0.
    const int Around = std::max(0, Main_->width() - Main_->DocumentAreaWidth() - width() - Separator);
    // For example, a central area needing 600, a 4-pixel separator, a panel wanting 300 and 10
    // around gives 914; a main window 800 wide then grows by 114.
    const int MainWanted = Central + Separator + Wanted + Around;
    if (Main_->width() < MainWanted && !Main_->isMaximized() && !Main_->isFullScreen()) {
        // The growth is capped at the free room right of the main window's frame on its screen,
        // and skipped when the window is maximised or full screen.
        int Grow = MainWanted - Main_->width();
        if (const QScreen* Screen = Main_->screen())
            Grow = std::min(
                Grow, std::max(0, Screen->availableGeometry().right() - Main_->frameGeometry().right()));
        if (Grow > 0)
            Main_->resize(Main_->width() + Grow, Main_->height());
    }
    if (width() < Wanted)
        Main_->resizeDocks({this}, {Wanted}, Qt::Horizontal);
}

// Writes the value column of an existing row; the row must be below RowCount.
void TrianglePropertiesPanel::SetRow(int Row, const QString& Value) {
    Table->item(Row, 1)->setText(Value);
}

void TrianglePropertiesPanel::Refresh() {
    TriangleProperties P;
    // The table shows only when a document is followed and ShownProperties fills P; otherwise the
    // note shows instead.
    const bool Shown = Followed_ != nullptr && Followed_->ShownProperties(P);
    QString Caption = Followed_ != nullptr ? Followed_->windowTitle().simplified() : QString();
    // When the followed document shows its second solution, the caption adds the second-triangle
    // text after the window title.
    if (Shown && Followed_->ShownSet() == ResultSet::Second)
        Caption += QStringLiteral(", ") + Text(CaptionSecondTriangle);
    DocumentCaption->setText(Caption);
    DocumentCaption->setVisible(!Caption.isEmpty());
    Table->setVisible(Shown);
    EmptyNote->setVisible(!Shown);
    if (!Shown) {
        // The old values are wiped so that a copy, or a later width measure, never reads a
        // previous triangle.
        for (int Row = 0; Row < RowCount; ++Row)
            SetRow(Row, QString());
        return;
    }
    const auto Lengths = P.Lengths();
    for (int k = 0; k < LengthRows; ++k)
        SetRow(k, NumberQText(Lengths[static_cast<std::size_t>(k)]));
    int Row = LengthRows;
    // Rows 15 to 21 take the three vertices and the four centres, in the same order as their
    // captions 2025 to 2031.
    for (const PuntoCls* Point :
         {&P.A, &P.B, &P.C, &P.Centroid, &P.Incenter, &P.Circumcenter, &P.Orthocenter})
        SetRow(Row++, PointText(*Point));
    // The last row, 22, joins the side kind and the angle kind.
    SetRow(Row, FromView(SidesKindItalian(P.Sides)) + QStringLiteral(", ") +
                    FromView(AnglesKindItalian(P.Angles)));
}

// Copies the selected rows, or every row when none is selected, as tab-separated caption and value
// lines, each ending in a newline.
void TrianglePropertiesPanel::CopyRows() const {
    QList<int> Rows;
    for (const QModelIndex& Index : Table->selectionModel()->selectedRows())
        Rows << Index.row();
    if (Rows.isEmpty())
        for (int Row = 0; Row < RowCount; ++Row)
            Rows << Row;
    // Sorting puts the lines in table order, whatever order the rows were selected in.
    std::sort(Rows.begin(), Rows.end());
    QString Lines;
    for (int Row : Rows)
        Lines +=
            Table->item(Row, 0)->text() + QLatin1Char('\t') + Table->item(Row, 1)->text() + QLatin1Char('\n');
    QApplication::clipboard()->setText(Lines);
}

} // namespace talmeo
