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

// Where the program keeps its settings: QSettings(SettingsApplication, SettingsApplication), group
// SettingsSection. Every setting (the placement here, the export folder) is kept there.
inline constexpr const char* SettingsApplication = "TALMEO";
inline constexpr const char* SettingsSection = "Settings";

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

// Placement made to fit inside Available (pixels, TwipsPerPixel twips each, normally the available area
// of the screen the window opens on): a width or height larger than the area becomes the area's, then
// the window is moved the least that brings it inside. A placement that fits is returned unchanged.
MainWindowPlacement FitToScreen(MainWindowPlacement Placement, const QRect& Available, double TwipsPerPixel);

// Beside the four keys, which always hold the outer edges the window had when it closed (maximised or
// not), "MainMaximized" ("1" or "0") says whether it closed maximised, and "MainNormalLeft", "MainNormalTop",
// "MainNormalWidth", "MainNormalHeight" keep its outer edges for un-maximising.
struct MainWindowState {
    bool Maximized = false;
    MainWindowPlacement Normal; // meaningful only when Maximized
};

// The stored state; a missing or unreadable "MainMaximized", or any unreadable normal edge, reads as not
// maximised.
MainWindowState ReadMainWindowState();

// Writes "MainMaximized" and, when maximised, the normal edges (removing them otherwise).
void SaveMainWindowState(const MainWindowState& State);

} // namespace talmeo
