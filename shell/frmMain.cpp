/*
 * Builds the main window: a workspace area holding fixed-size document windows, a status bar and
 * the menus, then opens the first document. The constructor's order matters: the placer is made
 * before any window event, the menus come after the area they connect to, and Form_Load runs last.
 * Each document window is deleted on close and reports its destruction to DocumentReleased, which
 * disables the commands once no open window is left. Show, move, resize and state changes report
 * to the placer, which restores the placement on load and saves it on close. The Window menu's
 * list of documents is rebuilt each time that menu opens.
 */
#include <talmeo/shell/frmMain.h>

#include <talmeo/document/FormsAccessible.h>
#include <talmeo/document/FormsTwips.h>
#include <talmeo/document/frmDocument.h>
#include <talmeo/shell/ApplicationInfo.h>
#include <talmeo/shell/ApplyResourceStrings.h>
#include <talmeo/shell/StringTable.h>
#include <talmeo/shell/TrianglePropertiesPanel.h>
#include <talmeo/shell/frmSvolgimento.h>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QSizeGrip>
#include <QStatusBar>

#include <algorithm>
#include <utility>

namespace talmeo {
namespace {

// The caption is the design-time text, here a number; the object name is what lets the entry be
// found by name.
QAction* AddEntry(QMenu* Menu, const char* Name, const char* DesignCaption) {
    QAction* Entry = Menu->addAction(QString::fromLatin1(DesignCaption));
    Entry->setObjectName(QString::fromLatin1(Name));
    return Entry;
}

// Both the menu and its menu action carry the name, so either can be looked up by it.
QMenu* AddMenu(QMenuBar* Bar, const char* Name, const char* DesignCaption) {
    QMenu* Menu = Bar->addMenu(QString::fromLatin1(DesignCaption));
    Menu->setObjectName(QString::fromLatin1(Name));
    Menu->menuAction()->setObjectName(QString::fromLatin1(Name));
    return Menu;
}

// A document window's frame: title, system menu, minimise and close, and no resizing or maximising, since
// the document window has a fixed size.
constexpr Qt::WindowFlags DocumentFrameFlags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                               Qt::WindowCloseButtonHint;

// Removes Maximise and Size from a document window's system menu, matching the fixed frame.
void RemoveSizingCommands(QMdiSubWindow* Child) {
    QMenu* SystemMenu = Child->systemMenu();
    if (SystemMenu == nullptr)
        return;
    // The entries are known by their captions, which Qt's catalogue has translated.
    for (QAction* Command : SystemMenu->actions()) {
        // Each command is compared with both translated captions; one whose text matches neither
        // stays in the menu.
        for (const char* Source : {"Ma&ximize", "&Size"})
            if (Command->text() == QCoreApplication::translate("QMdiSubWindow", Source))
                SystemMenu->removeAction(Command);
    }
}

} // namespace

frmMain::frmMain(QWidget* Parent) : QMainWindow(Parent) {
    InstallFormsAccessibility(); // before the menus: a reader names their entries without trailing blanks
    // Before any event of the window's own: its move, resize and show events report to the placer.
    Placer_ = new MainWindowPlacer(this);
    // BuildControls must run first: BuildMenus connects to MdiArea's signals.
    BuildControls();
    BuildMenus();
    new TrianglePropertiesPanel(this); // Visualizza -> Proprietà del triangolo, overlays
    // Form_Load comes after the panel, so the strings are applied to every menu built so far, and
    // the placement is restored before the first document opens.
    Form_Load();
}

frmMain::~frmMain() {
    // The MDI area reports activations and releases while it is being torn down, after this window's own
    // members are gone: stop listening first.
    // Closed document windows waiting for their deferred deletion are no longer in the area's list but
    // still report their destruction: every child window counts.
    MdiArea->disconnect(this);
    for (QMdiSubWindow* Child : MdiArea->findChildren<QMdiSubWindow*>())
        Child->disconnect(this);
}

void frmMain::BuildControls() {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromLatin1(ApplicationTitle));
    setWindowIcon(ApplicationIcon());

    MdiArea = new QMdiArea(this);
    MdiArea->setObjectName(QStringLiteral("MdiArea"));
    MdiArea->setBackground(palette().brush(QPalette::Dark)); // the application workspace colour
    MdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    MdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(MdiArea);

    sbStatusBar = new QStatusBar(this);
    sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    StatusPanel = new QLabel(QString::fromLatin1(ApplicationTitle), sbStatusBar);
    StatusPanel->setObjectName(QStringLiteral("sbStatusBarPanel1"));
    sbStatusBar->addWidget(StatusPanel, 1);
    setStatusBar(sbStatusBar);
    // The status bar's size grip: a reader would announce it without a name.
    if (auto* Grip = sbStatusBar->findChild<QSizeGrip*>()) {
        // A missing string leaves the name and description empty.
        Grip->setAccessibleName(LoadResString(2130).value_or(QString()));
        Grip->setAccessibleDescription(LoadResString(2131).value_or(QString()));
    }
}

void frmMain::BuildMenus() {
    QMenuBar* Bar = menuBar();
    mnuFile = AddMenu(Bar, "mnuFile", "1000");
    mnuFileNew = AddEntry(mnuFile, "mnuFileNew", "1001");
    mnuFileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuFileClose = AddEntry(mnuFile, "mnuFileClose", "1003");
    mnuFile->addSeparator();
    mnuFileExit = AddEntry(mnuFile, "mnuFileExit", "1012");

    mnuView = AddMenu(Bar, "mnuView", "1019");
    mnuViewStatusBar = AddEntry(mnuView, "mnuViewStatusBar", "1021");
    mnuViewStatusBar->setCheckable(true);
    mnuViewStatusBar->setChecked(true);
    mnuViewSvolgimento = AddEntry(mnuView, "mnuViewSvolgimento", "2050");

    mnuWindow = AddMenu(Bar, "mnuWindow", "1025");
    mnuWindowNewWindow = AddEntry(mnuWindow, "mnuWindowNewWindow", "1026");
    mnuWindow->addSeparator();
    mnuWindowCascade = AddEntry(mnuWindow, "mnuWindowCascade", "1027");
    mnuWindowTileVertical = AddEntry(mnuWindow, "mnuWindowTileVertical", "1029");
    mnuWindowArrangeIcons = AddEntry(mnuWindow, "mnuWindowArrangeIcons", "1030");

    mnuHelp = AddMenu(Bar, "mnuHelp", "1031");
    mnuHelpAbout = AddEntry(mnuHelp, "mnuHelpAbout", "1034");

    connect(mnuFileNew, &QAction::triggered, this, &frmMain::mnuFileNew_Click);
    connect(mnuFileClose, &QAction::triggered, this, &frmMain::mnuFileClose_Click);
    connect(mnuFileExit, &QAction::triggered, this, &frmMain::mnuFileExit_Click);
    connect(mnuViewStatusBar, &QAction::triggered, this, &frmMain::mnuViewStatusBar_Click);
    connect(mnuViewSvolgimento, &QAction::triggered, this, &frmMain::mnuViewSvolgimento_Click);
    // Slots run in connection order: FollowActiveDocument, then DocumentActivated, then the one
    // BuildTakeAwayMenus connects.
    connect(MdiArea, &QMdiArea::subWindowActivated, this, &frmMain::FollowActiveDocument);
    connect(MdiArea, &QMdiArea::subWindowActivated, this, &frmMain::DocumentActivated);
    connect(mnuWindowNewWindow, &QAction::triggered, this, &frmMain::mnuWindowNewWindow_Click);
    connect(mnuWindowCascade, &QAction::triggered, this, &frmMain::mnuWindowCascade_Click);
    connect(mnuWindowTileVertical, &QAction::triggered, this, &frmMain::mnuWindowTileVertical_Click);
    connect(mnuWindowArrangeIcons, &QAction::triggered, this, &frmMain::mnuWindowArrangeIcons_Click);
    connect(mnuHelpAbout, &QAction::triggered, this, &frmMain::mnuHelpAbout_Click);
    connect(mnuWindow, &QMenu::aboutToShow, this, &frmMain::RebuildWindowList);
    // BuildTakeAwayMenus inserts before mnuFileExit and mnuView, so both must already exist.
    BuildTakeAwayMenus();
    BuildHistoryMenus();
}

void frmMain::Form_Load() {
    ApplyResourceStrings(this);
    Placer_->Restore();
    OpenNewDocument();
}

void frmMain::showEvent(QShowEvent* Event) {
    QMainWindow::showEvent(Event);
    Placer_->WindowChanged();
}

void frmMain::moveEvent(QMoveEvent* Event) {
    QMainWindow::moveEvent(Event);
    Placer_->WindowChanged();
}

void frmMain::resizeEvent(QResizeEvent* Event) {
    QMainWindow::resizeEvent(Event);
    Placer_->WindowChanged();
}

void frmMain::changeEvent(QEvent* Event) {
    QMainWindow::changeEvent(Event);
    if (Event->type() == QEvent::WindowStateChange)
        Placer_->WindowChanged();
}

void frmMain::closeEvent(QCloseEvent* Event) {
    // Closing the main window closes every document window first; one that refuses keeps everything open.
    for (QMdiSubWindow* Child : MdiArea->subWindowList()) {
        // close() returns false when the window refuses; windows closed before it stay closed.
        if (!Child->close()) {
            Event->ignore();
            return;
        }
    }
    Form_Unload();
    Event->accept();
}

void frmMain::Form_Unload() {
    Placer_->Save();
}

void frmMain::OpenNewDocument() {
    // The counter only grows, so a closed document's number is never reused.
    ++DocCounter_;
    // Made without a parent: setWidget below makes the sub-window its parent.
    auto* Document = new frmDocument(nullptr);
    // Two spaces, as in "Talmeo  3" for the third document; SuggestedName turns it into "Talmeo 3"
    // for exports.
    Document->setWindowTitle(QStringLiteral("Talmeo  ") + QString::number(DocCounter_));

    auto* Child = new QMdiSubWindow(MdiArea);
    Child->setAttribute(Qt::WA_DeleteOnClose);
    Child->setWidget(Document);
    MdiArea->addSubWindow(Child, DocumentFrameFlags);
    RemoveSizingCommands(Child);
    // Fixed to the size hint taken after the widget is set, so the frame around the document is
    // counted.
    Child->setFixedSize(Child->sizeHint());
    // DocumentReleased receives the dying sub-window as a plain QObject and compares it only by
    // address.
    connect(Child, &QObject::destroyed, this, &frmMain::DocumentReleased);
    Child->show();
}

QList<QMdiSubWindow*> frmMain::OpenDocuments() const {
    QList<QMdiSubWindow*> Open;
    // Creation order, so the Window menu numbers documents in the order they were opened; hidden
    // ones are left out.
    for (QMdiSubWindow* Child : MdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (!Child->isHidden())
            Open << Child;
    }
    return Open;
}

QMdiSubWindow* frmMain::ActiveDocument() const {
    // The current window, not the active one: it stays set while the main window is inactive, so
    // the commands keep working then.
    QMdiSubWindow* Current = MdiArea->currentSubWindow();
    return Current != nullptr && !Current->isHidden() ? Current : nullptr;
}

// The width the area needs to show every visible, non-minimised window whole: for a window whose
// right edge is at 499 and a frame width of 2, 499 + 1 + 4 gives 504, unless the area's own
// minimum is larger.
int frmMain::DocumentAreaWidthNeeded() const {
    int Needed = MdiArea->minimumSizeHint().width();
    for (const QMdiSubWindow* Child : MdiArea->subWindowList())
        if (Child->isVisible() && !Child->isMinimized())
            Needed = std::max(Needed, Child->geometry().right() + 1 + 2 * MdiArea->frameWidth());
    return Needed;
}

int frmMain::DocumentAreaWidth() const {
    return MdiArea->width();
}

QMdiSubWindow* frmMain::CurrentSubWindow() const {
    return MdiArea->currentSubWindow();
}

QList<frmDocument*> frmMain::DocumentWindows() const {
    QList<frmDocument*> Documents;
    for (QMdiSubWindow* Child : MdiArea->subWindowList()) {
        if (auto* Document = qobject_cast<frmDocument*>(Child->widget()))
            Documents << Document;
    }
    return Documents;
}

// Called while the sub-window is being destroyed, when it may still appear in OpenDocuments.
void frmMain::DocumentReleased(const QObject* Released) {
    // Another open document window becomes the active one, so none is active only when none is left.
    for (const QMdiSubWindow* Child : OpenDocuments()) {
        // Any other open window means one remains, and nothing changes.
        if (Child != Released)
            return;
    }
    mnuFileClose->setEnabled(false);
    EnableDocumentCommands(false);
    // Reached when the list is empty or holds only the released window.
    FollowHistory();
}

void frmMain::RebuildWindowList() {
    // The previous opening's separator and entries are removed and deleted, so entries never pile
    // up.
    for (QAction* Entry : std::as_const(WindowListEntries_)) {
        mnuWindow->removeAction(Entry);
        delete Entry;
    }
    WindowListEntries_.clear();
    const QList<QMdiSubWindow*> Documents = OpenDocuments();
    if (Documents.isEmpty())
        return;
    WindowListEntries_ << mnuWindow->addSeparator();
    const QMdiSubWindow* Active = ActiveDocument();
    int Number = 0;
    for (QMdiSubWindow* Child : Documents) {
        ++Number;
        // Only the first nine get a keyboard mnemonic: "&3 Talmeo  3" underlines 3, while the
        // tenth reads plainly "10 Talmeo  10".
        const QString Mnemonic =
            Number <= 9 ? QStringLiteral("&%1 ").arg(Number) : QStringLiteral("%1 ").arg(Number);
        QAction* Entry = mnuWindow->addAction(Mnemonic + Child->windowTitle());
        // Only the active window's entry bears a mark; the others show no empty box.
        Entry->setCheckable(Child == Active);
        Entry->setChecked(Child == Active);
        // The captured pointer is not tracked, so the window is activated only while the area
        // still lists it.
        connect(Entry, &QAction::triggered, this, [this, Child] {
            if (MdiArea->subWindowList().contains(Child))
                MdiArea->setActiveSubWindow(Child);
        });
        WindowListEntries_ << Entry;
    }
}

} // namespace talmeo
