#pragma once
// The application's own data: its title and its version numbers (major, minor, revision), the latter taken
// from the build's project version (TALMEO_VERSION_TEXT, "major.minor.patch").

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace talmeo {

// The application's title; also the settings store's application name.
inline constexpr const char* ApplicationTitle = "TALMEO";

// "major.minor.revision", each part as decimal text without leading zeros ("2.1.1").
QString ApplicationVersionText();

// The program's picture, a triangle inscribed in a circle, Size pixels square.
QPixmap ApplicationPicture(int Size);

// The program's icon, in the usual sizes.
QIcon ApplicationIcon();

} // namespace talmeo
