#pragma once
// Qt's own texts in Italian: the standard buttons, the file, print and page set-up dialogs, the print
// preview's tool tips, the text fields' context menu, the dock widgets' buttons. They come from Qt's
// translation catalogue (qtbase_it.qm, Debian's qt6-translations-l10n), loaded at start-up whatever the
// system's locale, so that the program speaks one language like its own texts do.
//
//   StartApplication --> InstallQtTranslations(QLibraryInfo's translations folder)
//       --> QTranslator with qtbase_it.qm --> QCoreApplication::installTranslator
//       --> QLocale's default becomes Italian (numbers and dates inside Qt's dialogs)
//   catalogue missing --> the program starts anyway; Qt's dialogs stay in English

#include <QString>

namespace talmeo {

// The folder Qt's catalogues are installed in (QLibraryInfo::TranslationsPath).
QString QtTranslationsFolder();

// Needs a QCoreApplication. Loads Qt's Italian catalogue from Folder and installs it for the whole
// application in place of one an earlier call installed, and makes Italian QLocale's default. False,
// with one line on the standard error, when the catalogue cannot be loaded there: whatever was
// installed stays, and the locale becomes Italian all the same.
bool InstallQtTranslations(const QString& Folder);

} // namespace talmeo
