#pragma once
// Start-up: the main window is created (its Load opens the first,
// solved document window) and shown.
//
//   main() --> QApplication --> StartApplication --> Qt's Italian catalogue (QtTranslations.h)
//       --> new frmMain (Load) --> show

namespace talmeo {

class frmMain;

// Needs a QApplication. Returns the shown main window; it deletes itself when closed, and closing it
// ends the program.
frmMain* StartApplication();

} // namespace talmeo
