/*
 * Helpers the forms controls share. A dynamic property marks a widget as a form, and FormOf finds
 * the form or window that a widget lies in. KeyAsciiOf turns a key event into one character code.
 * IsControlFocusReason separates focus moves made inside the window from those made by window
 * activation, popups or no reason.
 */
#include <talmeo/document/FormsEvents.h>

#include <QKeyEvent>

namespace talmeo {

namespace {
constexpr const char* FormProperty = "talmeoForm";
}

void MarkAsForm(QWidget* Widget) {
    Widget->setProperty(FormProperty, true);
}

bool IsForm(const QWidget* Widget) {
    return Widget->property(FormProperty).toBool();
}

// The walk starts at Widget itself, so a marked form or a window returns itself; a null Widget
// gives null.
QWidget* FormOf(QWidget* Widget) {
    for (QWidget* W = Widget; W != nullptr; W = W->parentWidget()) {
        if (W->property(FormProperty).toBool() || W->isWindow())
            return W;
    }
    return nullptr;
}

// Backspace, Enter, Tab and Escape give their ASCII control codes whatever text the event carries.
// Other keys give the first UTF-16 unit of their text, and keys with no text, such as arrows, give
// 0, which callers treat as no key.
int KeyAsciiOf(const QKeyEvent* Event) {
    switch (Event->key()) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    const QString Text = Event->text();
    return Text.isEmpty() ? 0 : static_cast<int>(Text.at(0).unicode());
}

bool IsControlFocusReason(Qt::FocusReason Reason) {
    return Reason != Qt::ActiveWindowFocusReason && Reason != Qt::PopupFocusReason &&
           Reason != Qt::NoFocusReason;
}

} // namespace talmeo
