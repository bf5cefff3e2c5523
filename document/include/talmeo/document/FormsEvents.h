#pragma once
// Small pieces of the classic forms event model shared by the forms controls.
//
// A form is the widget that holds a set of controls (a document window). Qt's window() would be the
// main window when the form lives inside a multiple-document area, so forms mark themselves with
// MarkAsForm and the controls find their form with FormOf.

#include <QWidget>

class QKeyEvent;

namespace talmeo {

// Marks Widget as a form: the focus moving between two of its controls is validated.
void MarkAsForm(QWidget* Widget);
// True when Widget was marked as a form.
bool IsForm(const QWidget* Widget);
// The form that holds Widget: the nearest ancestor marked as a form, or else its top-level window.
QWidget* FormOf(QWidget* Widget);

// The key code of a key press as the classic KeyPress gives it: 8 Backspace, 13 Enter, 9 Tab,
// 27 Escape, else the Unicode value of the typed character; 0 for keys that type nothing.
int KeyAsciiOf(const QKeyEvent* Event);

// True for the focus reasons that the classic GotFocus and LostFocus follow: a change of the active
// window or a popup menu moves no focus between the controls of a form, and the forms layer uses
// NoFocusReason for taking the focus back after a cancelled validation.
bool IsControlFocusReason(Qt::FocusReason Reason);

} // namespace talmeo
