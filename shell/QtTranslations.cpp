#include "shell/QtTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <cstdio>

namespace talmeo {
namespace {

constexpr const char* CatalogueName = "qtbase_it";

// The installed translator; it belongs to the application object and goes with it.
QPointer<QTranslator> Installed;

} // namespace

QString QtTranslationsFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool InstallQtTranslations(const QString& Folder) {
    // Numbers and dates inside Qt's dialogs (file sizes and dates, page margins) the Italian way, and
    // millimetres in the page set-up.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    auto* Translator = new QTranslator(QCoreApplication::instance());
    if (!Translator->load(QString::fromLatin1(CatalogueName), Folder)) {
        delete Translator;
        const QString Path =
            QDir(Folder).filePath(QString::fromLatin1(CatalogueName) + QStringLiteral(".qm"));
        std::fprintf(stderr,
                     "talmeo: traduzione italiana di Qt non trovata (%s): le finestre di dialogo di Qt "
                     "restano in inglese.\n",
                     qUtf8Printable(QDir::toNativeSeparators(Path)));
        return false;
    }
    // One catalogue at a time: a second start-up in the same process replaces the first.
    if (!Installed.isNull()) {
        QCoreApplication::removeTranslator(Installed);
        delete Installed.data();
    }
    QCoreApplication::installTranslator(Translator);
    Installed = Translator;
    return true;
}

} // namespace talmeo
