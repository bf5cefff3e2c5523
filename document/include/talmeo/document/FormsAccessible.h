#pragma once
// What assistive technology (a screen reader, through AT-SPI on Linux) receives from the forms layer.
//
// Qt describes most controls well by itself; InstallFormsAccessibility adds what it cannot know:
//   a focus trap        is not exposed: it leaves its form's list of children, has no role and shows as
//                       invisible (it only passes the focus on, a reader has nothing to say about it)
//   a picture box       is an image: its accessible name and description say what it shows
//   a menu entry        is named by its caption without the mnemonic and without blanks around it (a
//                       caption may end in a blank; a reader would spell it out)
// The names and descriptions of a form's controls are the form's own business (setAccessibleName and
// setAccessibleDescription). A status bar panel is a label named by its text: Qt announces each new text
// as a name change.

class QWidget;

namespace talmeo {

// Installs the accessibility factory of the forms layer; the first call does it, later calls do nothing.
// Forms call it when they are built.
void InstallFormsAccessibility();

} // namespace talmeo
