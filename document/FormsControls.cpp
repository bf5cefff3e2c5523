#include "document/FormsControls.h"

#include "trig/Check.h"

#include <QFocusEvent>
#include <QLabel>

namespace talmeo {

FormsFocusTrap::FormsFocusTrap(QWidget* Parent) : QPushButton(Parent) {
    // Tab reaches it; a hidden widget would be skipped by Tab, so it stays visible but out of sight.
    setFocusPolicy(Qt::TabFocus);
    setGeometry(-100, -100, 10, 10);
}

void FormsFocusTrap::focusInEvent(QFocusEvent* Event) {
    QPushButton::focusInEvent(Event);
    if (OnGotFocus)
        OnGotFocus();
}

FormsStatusBar::FormsStatusBar(QWidget* Parent) : QStatusBar(Parent), Panel1(new QLabel(this)) {
    setSizeGripEnabled(false);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    addWidget(Panel1, 1);
}

QString FormsStatusBar::PanelText(int Index) const {
    TALMEO_CHECK(Index == 1, "the status bar has one panel");
    return Panel1->text();
}

void FormsStatusBar::SetPanelText(int Index, const QString& Text) {
    TALMEO_CHECK(Index == 1, "the status bar has one panel");
    Panel1->setText(Text);
}

} // namespace talmeo
