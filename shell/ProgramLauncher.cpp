/*
 * Gives the program one launcher for checking and starting executables. It is the desktop one,
 * backed by QFileInfo and QProcess, unless ReplaceSystemLauncher has set an unowned replacement;
 * passing nullptr restores the desktop one.
 */
#include <talmeo/shell/ProgramLauncher.h>

#include <QFileInfo>
#include <QProcess>

namespace talmeo {
namespace {

class DesktopLauncher final : public ProgramLauncher {
public:
    bool FileExists(const QString& Path) override {
        const QFileInfo File(Path);
        return File.exists() && File.isFile();
    }
    bool StartProgram(const QString& Path) override {
        if (Path.isEmpty())
            return false;
        return QProcess::startDetached(Path, {});
    }
};

ProgramLauncher* Replaced = nullptr;

} // namespace

ProgramLauncher& SystemLauncher() {
    static DesktopLauncher Desktop;
    return Replaced != nullptr ? *Replaced : Desktop;
}

void ReplaceSystemLauncher(ProgramLauncher* Replacement) {
    Replaced = Replacement;
}

} // namespace talmeo
