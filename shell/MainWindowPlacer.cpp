#include <talmeo/shell/MainWindowPlacer.h>

#include <talmeo/document/FormsTwips.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <utility>

namespace talmeo {

MainWindowPlacer::MainWindowPlacer(QWidget* Window) : QObject(Window), Window_(Window) {
    NormalOuterSettle_ = new QTimer(this);
    NormalOuterSettle_->setSingleShot(true);
    NormalOuterSettle_->setInterval(300);
    connect(NormalOuterSettle_, &QTimer::timeout, this, [this] {
        if (Window_->windowState() == Qt::WindowNoState && !OuterPending_)
            NormalOuter_ = Window_->frameGeometry();
    });
}

void MainWindowPlacer::Restore() {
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
    // The stored values are the outer edges. Until the window manager has framed the window its frame is
    // unknown: the outer size is given to the inside for now, and ApplyOuterSize takes the frame off once
    // it is known (the position is the frame's already).
    Window_->move(PlacedOuter_.topLeft());
    Window_->resize(PlacedOuter_.size());
    OuterPending_ = true;
    if (Stored.Maximized) {
        RestoreNormalOnce_ = true;
        Window_->setWindowState(Qt::WindowMaximized);
    }
}

void MainWindowPlacer::WindowChanged() {
    if (!Window_->isVisible())
        return;
    // A window manager moves and resizes a window it maximises a moment before it says so: the normal
    // edges are taken only once the window has kept still in the normal state for a while.
    if (Window_->windowState() == Qt::WindowNoState)
        NormalOuterSettle_->start();
    if (!OuterPending_)
        return;
    // The window manager frames the window after it is mapped, and after a restored maximised window is
    // first un-maximised: look once the events of the moment have run.
    if (!std::exchange(OuterCheckQueued_, true))
        QTimer::singleShot(0, this, &MainWindowPlacer::ApplyOuterSize);
}

std::optional<QSize> MainWindowPlacer::FrameOf(const QRect& Outer, const QRect& Inside) {
    const QMargins Margins(Inside.left() - Outer.left(), Inside.top() - Outer.top(),
                           Outer.right() - Inside.right(), Outer.bottom() - Inside.bottom());
    // A pixel short at a fractional scale factor is rounding, not an unanswered resize.
    constexpr int MinMargin = -2;
    constexpr int MaxMargin = 200;
    const auto Within = [](int Margin) { return Margin >= MinMargin && Margin <= MaxMargin; };
    const bool Plausible = Within(Margins.left()) && Within(Margins.top()) && Within(Margins.right()) &&
                           Within(Margins.bottom());
    if (!Plausible)
        return std::nullopt;
    return Outer.size() - Inside.size();
}

void MainWindowPlacer::ApplyOuterSize() {
    OuterCheckQueued_ = false;
    if (!OuterPending_ || Window_->windowState() != Qt::WindowNoState)
        return;
    // The frame is the window manager's: while it is still answering an earlier resize (a loaded machine),
    // the frame read can be smaller than the inside or absurdly large. Such a frame is taken as not known
    // yet: applying it would grow or shrink the window by its error, again at every look.
    QSize Frame = FrameOf(Window_->frameGeometry(), Window_->geometry()).value_or(QSize());
    // At a fractional scale factor the frame's size in logical pixels is rounded and can fall short by
    // one: a window cut down to its screen keeps that pixel, so that no part of it leaves the screen.
    const qreal Ratio = Window_->devicePixelRatio();
    if (FittedToScreen_ && !Frame.isNull() && Ratio != std::round(Ratio))
        Frame += QSize(1, 1);
    if (std::exchange(RestoreNormalOnce_, false)) {
        // Started maximised: the first un-maximising gives back the stored normal edges, whatever the
        // platform remembered from before the window was shown.
        Window_->resize(PlacedOuter_.size() - Frame);
        Window_->move(PlacedOuter_.topLeft());
    }
    // A window manager frames a window, and changes its frame when it is un-maximised, without a move or
    // resize the window would hear of, and its answer to a resize comes later: the edges are looked at
    // again shortly, until they are the stored ones (or, with no window manager at all, for ten seconds:
    // then the outer size stays the inside's).
    constexpr int MaxLooks = 200; // 10 s of looks while no frame is known
    if (++OuterLooks_ > MaxLooks) {
        OuterPending_ = false;
        if (!OuterFramed_)
            Window_->resize(PlacedOuter_.size()); // no frame came: the outer size stays the inside's
        return;
    }
    // The X11 platform keeps a frame it read before the window manager framed the window (none) until the
    // window hears of a change of its own, which on a loaded machine may never come: every second without
    // a frame, the size is made one pixel taller, then given back, so that the frame is read again.
    if (Frame.isNull() && !OuterFramed_ && OuterLooks_ % 20 == 0 &&
        QGuiApplication::platformName() == QLatin1String("xcb"))
        Window_->resize(PlacedOuter_.size() + QSize(0, (OuterLooks_ / 20) % 2));
    if (!Frame.isNull()) {
        // Done once the stored edges have held for three looks in a row: a window manager slow to
        // answer can still move the frame after one look found it right.
        if (OuterFramed_ && Window_->frameGeometry() == PlacedOuter_) {
            if (++OuterHeld_ >= 3) {
                OuterPending_ = false;
                NormalOuter_ = PlacedOuter_;
                return;
            }
            OuterCheckQueued_ = true;
            QTimer::singleShot(200, this, &MainWindowPlacer::ApplyOuterSize);
            return;
        }
        OuterHeld_ = 0;
        OuterFramed_ = true;
        Window_->resize(PlacedOuter_.size() - Frame);
        if (Window_->frameGeometry().topLeft() != PlacedOuter_.topLeft())
            Window_->move(PlacedOuter_.topLeft());
        NormalOuter_ = PlacedOuter_;
    }
    OuterCheckQueued_ = true;
    QTimer::singleShot(Frame.isNull() ? 50 : 200, this, &MainWindowPlacer::ApplyOuterSize);
}

MainWindowPlacement MainWindowPlacer::InTwips(const QRect& Outer) const {
    // Values between two pixels survive a run unchanged.
    if (Outer == PlacedOuter_)
        return Placement_;
    return MainWindowPlacement{PixelsToTwips(Outer.x()), PixelsToTwips(Outer.y()),
                               PixelsToTwips(Outer.width()), PixelsToTwips(Outer.height())};
}

void MainWindowPlacer::Save() const {
    if (Window_->isMinimized())
        return;
    SaveMainWindowPlacement(InTwips(Window_->frameGeometry()));
    MainWindowState State;
    State.Maximized = Window_->isMaximized();
    if (State.Maximized)
        State.Normal = InTwips(NormalOuter_);
    SaveMainWindowState(State);
}

} // namespace talmeo
