#pragma once
// Starting another program, as the About box's System Information button does, behind an interface that
// tests replace.
//
//   frmAbout::StartSysInfo --> SystemLauncher().FileExists / StartProgram --> QFileInfo / QProcess

#include <QString>

namespace talmeo {

class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // True when a file exists at Path.
    virtual bool FileExists(const QString& Path) = 0;
    // Starts the program at Path on its own, with no arguments and no shell; false when it cannot start.
    virtual bool StartProgram(const QString& Path) = 0;
};

// The launcher in use: the system's own, or the one put in place by ReplaceSystemLauncher.
ProgramLauncher& SystemLauncher();

// Puts Replacement in place of the system's launcher (nullptr restores it); the caller keeps it alive.
void ReplaceSystemLauncher(ProgramLauncher* Replacement);

} // namespace talmeo
