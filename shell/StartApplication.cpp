#include <talmeo/shell/StartApplication.h>

#include <talmeo/shell/ApplicationInfo.h>
#include <talmeo/shell/frmMain.h>

#include <QGuiApplication>

namespace talmeo {

frmMain* StartApplication() {
    QGuiApplication::setWindowIcon(ApplicationIcon());
    auto* Main = new frmMain;
    Main->setAttribute(Qt::WA_DeleteOnClose);
    Main->show();
    return Main;
}

} // namespace talmeo
