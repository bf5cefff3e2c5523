#pragma once
// The main window's placement kept between runs: left, top, width and height in twips, stored as texts of
// numbers under application "TALMEO", section "Settings" (QSettings("TALMEO", "TALMEO"), which on Linux
// writes ~/.config/TALMEO/TALMEO.conf).
//
//   settings texts --ReadMainWindowPlacement--> twips --KeepOnScreen--> frmMain's Load
//   frmMain's Unload --> twips --SaveMainWindowPlacement--> settings texts

#include <QList>
#include <QRect>

namespace talmeo {

struct MainWindowPlacement {
    double Left = 1500;
    double Top = 200;
    double Width = 7000;
    double Height = 10500;
};

// The stored placement. A value that is missing, is not a number, or cannot be a window's coordinate
// (a width or height not above 0, a magnitude beyond a million twips) gives its default.
MainWindowPlacement ReadMainWindowPlacement();

// Writes the four values as number texts ("1500"), replacing what was stored.
void SaveMainWindowPlacement(const MainWindowPlacement& Placement);

// Placement with left and top put back to their defaults when the window, at the stored position, would
// show no usable part (a strip of its top edge) on any of ScreenAreas (pixels, TwipsPerPixel twips each).
MainWindowPlacement KeepOnScreen(MainWindowPlacement Placement, const QList<QRect>& ScreenAreas,
                                 double TwipsPerPixel);

} // namespace talmeo
