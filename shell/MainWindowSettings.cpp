#include "shell/MainWindowSettings.h"

#include "trig/NumberText.h"

#include <QSettings>

#include <algorithm>
#include <cmath>
#include <string>

namespace talmeo {
namespace {

constexpr const char* ApplicationName = "TALMEO";
constexpr const char* SectionName = "Settings";
constexpr double LargestCoordinate = 1'000'000; // twips; keeps every pixel conversion inside int

// The stored number under Key, or Default when the text is missing, unreadable or out of range.
double ReadValue(const QSettings& Store, const char* Key, double Default, bool MustBePositive) {
    const QVariant Stored = Store.value(Key);
    if (!Stored.isValid())
        return Default;
    double Value = 0;
    if (!ReadNumberText(Stored.toString().trimmed().toStdString(), Value))
        return Default;
    if (!std::isfinite(Value) || std::fabs(Value) > LargestCoordinate || (MustBePositive && !(Value > 0)))
        return Default;
    return Value;
}

} // namespace

MainWindowPlacement ReadMainWindowPlacement() {
    const MainWindowPlacement Defaults;
    QSettings Store(ApplicationName, ApplicationName);
    Store.beginGroup(SectionName);
    MainWindowPlacement Placement;
    Placement.Left = ReadValue(Store, "MainLeft", Defaults.Left, false);
    Placement.Top = ReadValue(Store, "MainTop", Defaults.Top, false);
    Placement.Width = ReadValue(Store, "MainWidth", Defaults.Width, true);
    Placement.Height = ReadValue(Store, "MainHeight", Defaults.Height, true);
    return Placement;
}

void SaveMainWindowPlacement(const MainWindowPlacement& Placement) {
    QSettings Store(ApplicationName, ApplicationName);
    Store.beginGroup(SectionName);
    Store.setValue("MainLeft", QString::fromStdString(NumberText(Placement.Left)));
    Store.setValue("MainTop", QString::fromStdString(NumberText(Placement.Top)));
    Store.setValue("MainWidth", QString::fromStdString(NumberText(Placement.Width)));
    Store.setValue("MainHeight", QString::fromStdString(NumberText(Placement.Height)));
}

MainWindowPlacement KeepOnScreen(MainWindowPlacement Placement, const QList<QRect>& ScreenAreas,
                                 double TwipsPerPixel) {
    if (ScreenAreas.isEmpty() || !(TwipsPerPixel > 0))
        return Placement;
    const auto Pixels = [TwipsPerPixel](double Twips) {
        return static_cast<int>(std::lround(Twips / TwipsPerPixel));
    };
    // The part of the window that the user needs to grab it: at least 64 pixels (or the whole width) and
    // 8 pixels of the 16-pixel strip along its top edge on one screen.
    const QRect Window(Pixels(Placement.Left), Pixels(Placement.Top), std::max(1, Pixels(Placement.Width)),
                       std::max(1, Pixels(Placement.Height)));
    const int NeededWidth = std::min(64, Window.width());
    const int NeededHeight = std::min(8, Window.height());
    const QRect TopEdge(Window.left(), Window.top(), Window.width(), std::min(16, Window.height()));
    const bool Visible = std::any_of(ScreenAreas.begin(), ScreenAreas.end(), [&](const QRect& Screen) {
        const QRect Shown = Screen.intersected(TopEdge);
        return Shown.width() >= NeededWidth && Shown.height() >= NeededHeight;
    });
    if (!Visible) {
        const MainWindowPlacement Defaults;
        Placement.Left = Defaults.Left;
        Placement.Top = Defaults.Top;
    }
    return Placement;
}

} // namespace talmeo
