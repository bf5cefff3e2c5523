#include "shell/StartApplication.h"

#include "shell/ApplicationInfo.h"
#include "shell/QtTranslations.h"
#include "shell/frmMain.h"

#include <QGuiApplication>

namespace talmeo {

frmMain* StartApplication() {
    // Before the first window: Qt's own texts (standard buttons, dialogs, context menus) in Italian.
    InstallQtTranslations(QtTranslationsFolder());
    QGuiApplication::setWindowIcon(ApplicationIcon());
    auto* Main = new frmMain;
    Main->setAttribute(Qt::WA_DeleteOnClose);
    Main->show();
    return Main;
}

} // namespace talmeo
