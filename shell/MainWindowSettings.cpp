/*
 * Reads and writes the main window's edges, in twips, and its maximised state through QSettings,
 * and corrects a placement for the screens it will show on. Each value is parsed from trimmed
 * text, and one that is unreadable or out of range gives a default. The normal edges of a
 * maximised window are read all-or-nothing. KeepOnScreen sends an unreachable window back to the
 * default position, and FitToScreen then shrinks and shifts it into one screen's available area.
 */
#include <talmeo/shell/MainWindowSettings.h>

#include <talmeo/trig/NumberText.h>

#include <QSettings>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace talmeo {
namespace {

constexpr double LargestCoordinate = 1'000'000; // twips; keeps every pixel conversion inside int

// The stored number under Key, or Default when the text is missing, unreadable or out of range.
double ReadValue(const QSettings& Store, const char* Key, double Default, bool MustBePositive) {
    // A missing key gives Default at once. An unparsable text, a non-finite value, a magnitude
    // above LargestCoordinate or, with MustBePositive, a width such as 0 or -5 also gives Default.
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

// The four values under Prefix + "Left" ..., or false when any is missing or unreadable.
bool ReadFour(const QSettings& Store, const char* Prefix, MainWindowPlacement& Placement) {
    // ReadValue only returns values within a million twips or this default, so finding it means
    // that key failed, and one failure makes the whole set unusable.
    constexpr double Missing = -2'000'000; // outside every readable value
    const QString Start = QString::fromLatin1(Prefix);
    const auto Key = [&Start](const char* Edge) { return (Start + QLatin1String(Edge)).toLatin1(); };
    Placement.Left = ReadValue(Store, Key("Left").constData(), Missing, false);
    Placement.Top = ReadValue(Store, Key("Top").constData(), Missing, false);
    Placement.Width = ReadValue(Store, Key("Width").constData(), Missing, true);
    Placement.Height = ReadValue(Store, Key("Height").constData(), Missing, true);
    return Placement.Left != Missing && Placement.Top != Missing && Placement.Width != Missing &&
           Placement.Height != Missing;
}

} // namespace

MainWindowPlacement ReadMainWindowPlacement() {
    const MainWindowPlacement Defaults;
    QSettings Store(SettingsApplication, SettingsApplication);
    Store.beginGroup(SettingsSection);
    MainWindowPlacement Placement;
    // Unlike ReadFour, each value falls back on its own: a bad width keeps the stored left, top
    // and height.
    Placement.Left = ReadValue(Store, "MainLeft", Defaults.Left, false);
    Placement.Top = ReadValue(Store, "MainTop", Defaults.Top, false);
    Placement.Width = ReadValue(Store, "MainWidth", Defaults.Width, true);
    Placement.Height = ReadValue(Store, "MainHeight", Defaults.Height, true);
    return Placement;
}

void SaveMainWindowPlacement(const MainWindowPlacement& Placement) {
    QSettings Store(SettingsApplication, SettingsApplication);
    Store.beginGroup(SettingsSection);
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
    // Example at 15 twips per pixel: Left -6300 is pixel -420 and Width 7000 is 467 pixels, so
    // only 47 columns show on a screen starting at x 0. That is fewer than 64, so left and top go
    // back to their defaults while width and height stay. A window narrower than 64 pixels needs
    // only its own width.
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

MainWindowPlacement FitToScreen(MainWindowPlacement Placement, const QRect& Available, double TwipsPerPixel) {
    // An empty area or a non-positive ratio leaves the placement untouched.
    if (Available.isEmpty() || !(TwipsPerPixel > 0))
        return Placement;
    const double AreaLeft = Available.x() * TwipsPerPixel;
    const double AreaTop = Available.y() * TwipsPerPixel;
    const double AreaWidth = Available.width() * TwipsPerPixel;
    const double AreaHeight = Available.height() * TwipsPerPixel;
    // Size is cut to the area first, so the shifts below can bring both edges inside it.
    if (Placement.Width > AreaWidth)
        Placement.Width = AreaWidth;
    if (Placement.Height > AreaHeight)
        Placement.Height = AreaHeight;
    // Compared in whole pixels, as the window is placed: a stored value between two pixels stays as stored.
    const auto Pixels = [TwipsPerPixel](double Twips) { return std::lround(Twips / TwipsPerPixel); };
    // Example: area (0, 0, 1920, 1040) at 15 twips per pixel is 15600 twips high. A height of
    // 18000 becomes 15600; then top 200 (pixel 13) plus 1040 pixels passes 1040, so top becomes 0.
    if (Pixels(Placement.Left) + Pixels(Placement.Width) > Available.x() + Available.width())
        Placement.Left = AreaLeft + AreaWidth - Placement.Width;
    if (Pixels(Placement.Top) + Pixels(Placement.Height) > Available.y() + Available.height())
        Placement.Top = AreaTop + AreaHeight - Placement.Height;
    if (Placement.Left < AreaLeft)
        Placement.Left = AreaLeft;
    if (Placement.Top < AreaTop)
        Placement.Top = AreaTop;
    return Placement;
}

MainWindowState ReadMainWindowState() {
    QSettings Store(SettingsApplication, SettingsApplication);
    Store.beginGroup(SettingsSection);
    MainWindowState State;
    // Only the trimmed text "1" counts as maximised; anything else, or no key, returns the
    // default-constructed state.
    if (Store.value("MainMaximized").toString().trimmed() != QLatin1String("1"))
        return State;
    // A maximised window with any normal edge missing is read as not maximised, with its normal
    // edges reset to the struct's defaults.
    State.Maximized = ReadFour(Store, "MainNormal", State.Normal);
    if (!State.Maximized)
        State.Normal = MainWindowPlacement{};
    return State;
}

void SaveMainWindowState(const MainWindowState& State) {
    QSettings Store(SettingsApplication, SettingsApplication);
    Store.beginGroup(SettingsSection);
    Store.setValue("MainMaximized", State.Maximized ? QStringLiteral("1") : QStringLiteral("0"));
    static constexpr std::array<const char*, 4> NormalKeys{"MainNormalLeft", "MainNormalTop",
                                                           "MainNormalWidth", "MainNormalHeight"};
    // When the window is not maximised, the normal edges are removed rather than left stale.
    if (!State.Maximized) {
        for (const char* Key : NormalKeys)
            Store.remove(Key);
        return;
    }
    const std::array<double, 4> Values{State.Normal.Left, State.Normal.Top, State.Normal.Width,
                                       State.Normal.Height};
    // Values follows the order of NormalKeys, so each index pairs Left with "MainNormalLeft" and
    // so on.
    for (std::size_t Index = 0; Index < NormalKeys.size(); ++Index)
        Store.setValue(NormalKeys[Index], QString::fromStdString(NumberText(Values[Index])));
}

} // namespace talmeo
