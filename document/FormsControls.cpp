#include <talmeo/document/FormsControls.h>

#include <talmeo/trig/Check.h>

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

FormsStatusBar::FormsStatusBar(QWidget* Parent)
    : QStatusBar(Parent), Panel1(new QLabel(this)), Panel2(new QLabel(this)) {
    setSizeGripEnabled(false);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel2->setObjectName(QStringLiteral("StatusBar1Panel2"));
    Panel2->hide(); // joins the bar when it gets a text
    addWidget(Panel1, 1);
}

QLabel* FormsStatusBar::Panel(int Index) const {
    TALMEO_CHECK(Index == 1 || Index == 2, "the status bar has two panels");
    return Index == 1 ? Panel1 : Panel2;
}

QString FormsStatusBar::PanelText(int Index) const {
    return Panel(Index)->text();
}

void FormsStatusBar::SetPanelText(int Index, const QString& Text) {
    if (Panel(Index)->text() != Text) {
        Panel(Index)->setText(Text);
        // A panel named by an announcement is named by its new text again (a reader hears that change
        // once); the same text again keeps the announcement.
        if (!Panel(Index)->accessibleName().isEmpty())
            Panel(Index)->setAccessibleName(QString());
    }
    if (Index != 2)
        return;
    // Panel 1 fills the bar alone; beside a second panel it keeps the width of its text.
    const bool Second = !Text.isEmpty();
    if (Second == Panel2->isVisibleTo(this))
        return;
    removeWidget(Panel1);
    removeWidget(Panel2);
    addWidget(Panel1, Second ? 0 : 1);
    Panel1->show();
    if (Second) {
        addWidget(Panel2, 1);
        Panel2->show();
    } else {
        Panel2->hide();
    }
}

QString FormsStatusBar::PanelToolTip(int Index) const {
    return Panel(Index)->toolTip();
}

void FormsStatusBar::Announce(const QString& Text) {
    // The label's new name is a name change event, which a reader speaks without taking the focus.
    if (!Text.isEmpty() && Panel1->accessibleName() != Text)
        Panel1->setAccessibleName(Text);
}

QString FormsStatusBar::Announcement() const {
    return Panel1->accessibleName();
}

void FormsStatusBar::SetPanelToolTip(int Index, const QString& Text) {
    Panel(Index)->setToolTip(Text);
}

} // namespace talmeo
