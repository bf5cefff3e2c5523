#pragma once
// MainWindowPlacer: the main window's outer edges on screen, from the settings store at start-up back to
// the settings store at exit.
//
//   Restore (before the window is shown): stored placement (MainWindowSettings) --> kept on a screen,
//       fitted to the screen that shows most of it --> given to the window (outer size to the inside for
//       now), maximised when it closed maximised
//   WindowChanged (after every show, move, resize and state change of the window): while the window
//       manager's frame is unknown, the edges are looked at again shortly (ApplyOuterSize) until the
//       frame is known and the stored outer edges hold; in the normal state the normal edges are noted
//       once the window keeps still
//   Save (at exit, unless minimised): outer edges, maximised state and normal edges --> settings store
//
// The window's frame belongs to the window manager: it frames a window after it is mapped, and changes
// the frame when a maximised window is un-maximised, without a move or resize the window hears of, and it
// answers a resize later (much later on a loaded machine). Hence the looking again.

#include <talmeo/shell/MainWindowSettings.h>

#include <QObject>
#include <QRect>
#include <QSize>

#include <optional>

class QTimer;
class QWidget;

namespace talmeo {

class MainWindowPlacer : public QObject {
    Q_OBJECT
public:
    // Places Window, which owns the placer. Nothing happens before Restore.
    explicit MainWindowPlacer(QWidget* Window);

    // Reads the stored placement and gives it to the window, which is not yet shown.
    void Restore();
    // To be called after each show, move, resize and window-state change of the window has been handled.
    void WindowChanged();
    // Writes the window's placement to the settings store; nothing while the window is minimised. Edges
    // still where the stored values put them are written as they were read.
    void Save() const;

    // True while the outer edges still wait for the window manager's frame (or for the stored edges to
    // hold).
    bool OuterPending() const { return OuterPending_; }
    // The outer edges, in pixels, that the stored placement gave the window (after fitting).
    QRect PlacedOuter() const { return PlacedOuter_; }

    // The size of the frame around Inside (the window's inside) in Outer (its outer edges); nothing when
    // the two do not make a frame that a window manager would draw (a margin more than 2 pixels below the
    // inside or over 200 pixels wide): that is a frame read while the window manager is still answering a
    // resize. No frame at all is a frame of size 0 x 0.
    static std::optional<QSize> FrameOf(const QRect& Outer, const QRect& Inside);

private:
    void ApplyOuterSize();
    MainWindowPlacement InTwips(const QRect& Outer) const;

    QWidget* Window_;
    MainWindowPlacement Placement_; // the stored placement as applied (checked, fitted to the screen)
    QRect PlacedOuter_;             // the same in pixels: the outer edges the window was given
    bool OuterPending_ = false;     // the outer size still waits for the window manager's frame
    bool FittedToScreen_ = false;   // the stored size was larger than the screen's available area
    bool OuterCheckQueued_ = false;
    bool RestoreNormalOnce_ = false; // started maximised: un-maximising restores PlacedOuter_
    bool OuterFramed_ = false;       // the outer size was applied once with a known frame
    int OuterLooks_ = 0;             // how often the outer edges were looked at while pending
    int OuterHeld_ = 0;              // looks in a row that found the stored outer edges
    QRect NormalOuter_;              // the outer edges in the normal (neither maximised nor minimised) state
    QTimer* NormalOuterSettle_ = nullptr;
};

} // namespace talmeo
