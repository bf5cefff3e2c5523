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
#include <QTimer>

#include <cmath>
#include <utility>

namespace talmeo {
namespace {

QAction* AddEntry(QMenu* Menu, const char* Name, const char* DesignCaption) {
    QAction* Entry = Menu->addAction(QString::fromLatin1(DesignCaption));
    Entry->setObjectName(QString::fromLatin1(Name));
    return Entry;
}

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

void RemoveSizingCommands(QMdiSubWindow* Child) {
    QMenu* SystemMenu = Child->systemMenu();
    if (SystemMenu == nullptr)
        return;
    // The entries are known by their captions, which Qt's catalogue has translated.
    for (QAction* Command : SystemMenu->actions()) {
        for (const char* Source : {"Ma&ximize", "&Size"})
            if (Command->text() == QCoreApplication::translate("QMdiSubWindow", Source))
                SystemMenu->removeAction(Command);
    }
}

} // namespace

frmMain::frmMain(QWidget* Parent) : QMainWindow(Parent) {
    InstallFormsAccessibility(); // before the menus: a reader names their entries without trailing blanks
    BuildControls();
    BuildMenus();
    new TrianglePropertiesPanel(this); // Visualizza -> Proprietà del triangolo, overlays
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
    connect(MdiArea, &QMdiArea::subWindowActivated, this, &frmMain::FollowActiveDocument);
    connect(mnuWindowNewWindow, &QAction::triggered, this, &frmMain::mnuWindowNewWindow_Click);
    connect(mnuWindowCascade, &QAction::triggered, this, &frmMain::mnuWindowCascade_Click);
    connect(mnuWindowTileVertical, &QAction::triggered, this, &frmMain::mnuWindowTileVertical_Click);
    connect(mnuWindowArrangeIcons, &QAction::triggered, this, &frmMain::mnuWindowArrangeIcons_Click);
    connect(mnuHelpAbout, &QAction::triggered, this, &frmMain::mnuHelpAbout_Click);
    connect(mnuWindow, &QMenu::aboutToShow, this, &frmMain::RebuildWindowList);
    BuildTakeAwayMenus();
}

void frmMain::Form_Load() {
    ApplyResourceStrings(this);
    ApplyPlacement();
    OpenNewDocument();
}

void frmMain::ApplyPlacement() {
    QList<QRect> ScreenAreas;
    for (const QScreen* Screen : QGuiApplication::screens())
        ScreenAreas << Screen->availableGeometry();
    const MainWindowState Stored = ReadMainWindowState();
    MainWindowPlacement Placement = Stored.Maximized ? Stored.Normal : ReadMainWindowPlacement();
    Placement = KeepOnScreen(Placement, ScreenAreas, TwipsPerPixel());
    // A window larger than its screen would put its status bar out of reach: it fits the available area
    // of the screen that shows most of it.
    const QRect Wanted(TwipsToPixels(Placement.Left), TwipsToPixels(Placement.Top),
                       TwipsToPixels(Placement.Width), TwipsToPixels(Placement.Height));
    QRect Available;
    int Shown = -1;
    for (const QRect& Area : std::as_const(ScreenAreas)) {
        const QRect Common = Area.intersected(Wanted);
        const int CommonArea = Common.isEmpty() ? 0 : Common.width() * Common.height();
        if (CommonArea > Shown) {
            Shown = CommonArea;
            Available = Area;
        }
    }
    Placement_ = FitToScreen(Placement, Available, TwipsPerPixel());
    FittedToScreen_ = Placement_.Width != Placement.Width || Placement_.Height != Placement.Height;
    PlacedOuter_ = QRect(TwipsToPixels(Placement_.Left), TwipsToPixels(Placement_.Top),
                         TwipsToPixels(Placement_.Width), TwipsToPixels(Placement_.Height));
    NormalOuter_ = PlacedOuter_;
    NormalOuterSettle_ = new QTimer(this);
    NormalOuterSettle_->setSingleShot(true);
    NormalOuterSettle_->setInterval(300);
    connect(NormalOuterSettle_, &QTimer::timeout, this, [this] {
        if (windowState() == Qt::WindowNoState && !OuterPending_)
            NormalOuter_ = frameGeometry();
    });
    // The stored values are the outer edges. Until the window manager has framed the window its frame is
    // unknown: the outer size is given to the inside for now, and ApplyOuterSize takes the frame off once
    // it is known (the position is the frame's already).
    move(PlacedOuter_.topLeft());
    resize(PlacedOuter_.size());
    OuterPending_ = true;
    if (Stored.Maximized) {
        RestoreNormalOnce_ = true;
        setWindowState(Qt::WindowMaximized);
    }
}

void frmMain::showEvent(QShowEvent* Event) {
    QMainWindow::showEvent(Event);
    PlacementMayHaveChanged();
}

void frmMain::moveEvent(QMoveEvent* Event) {
    QMainWindow::moveEvent(Event);
    PlacementMayHaveChanged();
}

void frmMain::resizeEvent(QResizeEvent* Event) {
    QMainWindow::resizeEvent(Event);
    PlacementMayHaveChanged();
}

void frmMain::changeEvent(QEvent* Event) {
    QMainWindow::changeEvent(Event);
    if (Event->type() == QEvent::WindowStateChange)
        PlacementMayHaveChanged();
}

void frmMain::PlacementMayHaveChanged() {
    if (!isVisible())
        return;
    // A window manager moves and resizes a window it maximises a moment before it says so: the normal
    // edges are taken only once the window has kept still in the normal state for a while.
    if (windowState() == Qt::WindowNoState)
        NormalOuterSettle_->start();
    if (!OuterPending_)
        return;
    // The window manager frames the window after it is mapped, and after a restored maximised window is
    // first un-maximised: look once the events of the moment have run.
    if (!std::exchange(OuterCheckQueued_, true))
        QTimer::singleShot(0, this, &frmMain::ApplyOuterSize);
}

void frmMain::ApplyOuterSize() {
    OuterCheckQueued_ = false;
    if (!OuterPending_ || windowState() != Qt::WindowNoState)
        return;
    // The frame is the window manager's: while it is still answering an earlier resize (a loaded machine),
    // the frame read can be smaller than the inside or absurdly large. Such a frame is taken as not known
    // yet: applying it would grow or shrink the window by its error, again at every look.
    const QRect Outer = frameGeometry();
    const QRect Inside = geometry();
    const QMargins Margins(Inside.left() - Outer.left(), Inside.top() - Outer.top(),
                           Outer.right() - Inside.right(), Outer.bottom() - Inside.bottom());
    // A pixel short at a fractional scale factor is rounding, not an unanswered resize.
    constexpr int MinMargin = -2;
    constexpr int MaxMargin = 200;
    const auto Within = [](int Margin) { return Margin >= MinMargin && Margin <= MaxMargin; };
    const bool Plausible = Within(Margins.left()) && Within(Margins.top()) && Within(Margins.right()) &&
                           Within(Margins.bottom());
    QSize Frame = Plausible ? Outer.size() - Inside.size() : QSize();
    // At a fractional scale factor the frame's size in logical pixels is rounded and can fall short by
    // one: a window cut down to its screen keeps that pixel, so that no part of it leaves the screen.
    const qreal Ratio = devicePixelRatio();
    if (FittedToScreen_ && !Frame.isNull() && Ratio != std::round(Ratio))
        Frame += QSize(1, 1);
    if (std::exchange(RestoreNormalOnce_, false)) {
        // Started maximised: the first un-maximising gives back the stored normal edges, whatever the
        // platform remembered from before the window was shown.
        resize(PlacedOuter_.size() - Frame);
        move(PlacedOuter_.topLeft());
    }
    // A window manager frames a window, and changes its frame when it is un-maximised, without a move or
    // resize the window would hear of, and its answer to a resize comes later: the edges are looked at
    // again shortly, until they are the stored ones (or, with no window manager at all, for ten seconds:
    // then the outer size stays the inside's).
    constexpr int MaxLooks = 200; // 10 s of looks while no frame is known
    if (++OuterLooks_ > MaxLooks) {
        OuterPending_ = false;
        if (!OuterFramed_)
            resize(PlacedOuter_.size()); // no frame came: the outer size stays the inside's
        return;
    }
    // The X11 platform keeps a frame it read before the window manager framed the window (none) until the
    // window hears of a change of its own, which on a loaded machine may never come: every second without
    // a frame, the size is made one pixel taller, then given back, so that the frame is read again.
    if (Frame.isNull() && !OuterFramed_ && OuterLooks_ % 20 == 0 &&
        QGuiApplication::platformName() == QLatin1String("xcb"))
        resize(PlacedOuter_.size() + QSize(0, (OuterLooks_ / 20) % 2));
    if (!Frame.isNull()) {
        // Done once the stored edges have held for three looks in a row: a window manager slow to
        // answer can still move the frame after one look found it right.
        if (OuterFramed_ && frameGeometry() == PlacedOuter_) {
            if (++OuterHeld_ >= 3) {
                OuterPending_ = false;
                NormalOuter_ = PlacedOuter_;
                return;
            }
            OuterCheckQueued_ = true;
            QTimer::singleShot(200, this, &frmMain::ApplyOuterSize);
            return;
        }
        OuterHeld_ = 0;
        OuterFramed_ = true;
        resize(PlacedOuter_.size() - Frame);
        if (frameGeometry().topLeft() != PlacedOuter_.topLeft())
            move(PlacedOuter_.topLeft());
        NormalOuter_ = PlacedOuter_;
    }
    OuterCheckQueued_ = true;
    QTimer::singleShot(Frame.isNull() ? 50 : 200, this, &frmMain::ApplyOuterSize);
}

void frmMain::closeEvent(QCloseEvent* Event) {
    // Closing the main window closes every document window first; one that refuses keeps everything open.
    for (QMdiSubWindow* Child : MdiArea->subWindowList()) {
        if (!Child->close()) {
            Event->ignore();
            return;
        }
    }
    Form_Unload();
    Event->accept();
}

void frmMain::Form_Unload() {
    if (isMinimized())
        return;
    // Edges still where the stored values put them are written back as they were read, so that values
    // between two pixels survive a run unchanged.
    const auto InTwips = [this](const QRect& Outer) {
        if (Outer == PlacedOuter_)
            return Placement_;
        return MainWindowPlacement{PixelsToTwips(Outer.x()), PixelsToTwips(Outer.y()),
                                   PixelsToTwips(Outer.width()), PixelsToTwips(Outer.height())};
    };
    SaveMainWindowPlacement(InTwips(frameGeometry()));
    MainWindowState State;
    State.Maximized = isMaximized();
    if (State.Maximized)
        State.Normal = InTwips(NormalOuter_);
    SaveMainWindowState(State);
}

void frmMain::OpenNewDocument() {
    ++DocCounter;
    auto* Document = new frmDocument(nullptr);
    Document->setWindowTitle(QStringLiteral("Talmeo  ") + QString::number(DocCounter));

    auto* Child = new QMdiSubWindow(MdiArea);
    Child->setAttribute(Qt::WA_DeleteOnClose);
    Child->setWidget(Document);
    MdiArea->addSubWindow(Child, DocumentFrameFlags);
    RemoveSizingCommands(Child);
    Child->setFixedSize(Child->sizeHint());
    connect(Child, &QObject::destroyed, this, &frmMain::DocumentReleased);
    Child->show();
}

QList<QMdiSubWindow*> frmMain::OpenDocuments() const {
    QList<QMdiSubWindow*> Open;
    for (QMdiSubWindow* Child : MdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (!Child->isHidden())
            Open << Child;
    }
    return Open;
}

QMdiSubWindow* frmMain::ActiveDocument() const {
    QMdiSubWindow* Current = MdiArea->currentSubWindow();
    return Current != nullptr && !Current->isHidden() ? Current : nullptr;
}

void frmMain::DocumentReleased(const QObject* Released) {
    // Another open document window becomes the active one, so none is active only when none is left.
    for (const QMdiSubWindow* Child : OpenDocuments()) {
        if (Child != Released)
            return;
    }
    mnuFileClose->setEnabled(false);
    EnableDocumentCommands(false);
}

void frmMain::RebuildWindowList() {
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
        const QString Mnemonic =
            Number <= 9 ? QStringLiteral("&%1 ").arg(Number) : QStringLiteral("%1 ").arg(Number);
        QAction* Entry = mnuWindow->addAction(Mnemonic + Child->windowTitle());
        // Only the active window's entry bears a mark; the others show no empty box.
        Entry->setCheckable(Child == Active);
        Entry->setChecked(Child == Active);
        connect(Entry, &QAction::triggered, this, [this, Child] {
            if (MdiArea->subWindowList().contains(Child))
                MdiArea->setActiveSubWindow(Child);
        });
        WindowListEntries_ << Entry;
    }
}

} // namespace talmeo
