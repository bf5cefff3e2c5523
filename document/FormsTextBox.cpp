/*
 * A line edit with form-style events. OnChange runs on every text change, and OnGotFocus runs on
 * focus moves within the window. OnKeyPress receives a character code that a handler can set to 0,
 * and OnValidate and OnLostFocus run when the focus leaves. FormsFocusGuard, an application-wide
 * event filter, sees each box's FocusOut before the box does and asks OnValidate. If validation
 * passes, the guard lets the focus go and sets PendingLostFocus, so focusOutEvent fires
 * OnLostFocus. If it is cancelled, the guard takes the focus back and swallows the click that
 * moved it.
 */
#include <talmeo/document/FormsTextBox.h>

#include <talmeo/document/FormsColor.h>
#include <talmeo/document/FormsEvents.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QPointer>
#include <QTimer>

namespace talmeo {

// The application-wide filter behind Validate with cancel (see FormsTextBox.h).
class FormsFocusGuard : public QObject {
public:
    // One guard per application object: it is the application's child, so it goes with it, and a later
    // application object in the same process (tests make several) gets a guard of its own.
    static void Install() {
        // The QPointer turns null when the guard is deleted with its application, which makes the
        // next call build a new guard.
        static QPointer<FormsFocusGuard> Guard;
        if (Guard.isNull() || Guard->parent() != qApp) {
            Guard = new FormsFocusGuard(qApp);
            qApp->installEventFilter(Guard);
        }
    }

protected:
    bool eventFilter(QObject* Object, QEvent* Event) override {
        switch (Event->type()) {
        case QEvent::FocusOut:
            return FocusOut(Object, static_cast<QFocusEvent*>(Event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // A swallowed press hands its target on to SwallowRelease, so the matching release is
            // swallowed as well and the target sees neither half of the click.
            if (Swallows(SwallowPress, Object)) {
                SwallowRelease = SwallowPress;
                SwallowPress = nullptr;
                return true;
            }
            return false;
        case QEvent::MouseButtonRelease:
            if (Swallows(SwallowRelease, Object)) {
                SwallowRelease = nullptr;
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    using QObject::QObject;

    // The guard's own setFocus uses NoFocusReason. The FocusOut that this causes on the target is
    // therefore never validated, and neither is a focus loss from window activation or a popup.
    static bool ValidatingReason(Qt::FocusReason Reason) {
        return Reason == Qt::TabFocusReason || Reason == Qt::BacktabFocusReason ||
               Reason == Qt::MouseFocusReason || Reason == Qt::ShortcutFocusReason ||
               Reason == Qt::OtherFocusReason;
    }

    static bool Swallows(const QPointer<QWidget>& Target, QObject* Object) {
        auto* Widget = qobject_cast<QWidget*>(Object);
        // A press on any child of the target is swallowed too.
        return Target != nullptr && Widget != nullptr && (Widget == Target || Target->isAncestorOf(Widget));
    }

    bool FocusOut(QObject* Object, QFocusEvent* Event) {
        auto* Box = qobject_cast<FormsTextBox*>(Object);
        if (Box == nullptr)
            return false;
        // Cleared first, so OnLostFocus fires only after a FocusOut whose validation passed.
        Box->PendingLostFocus = false;
        if (!ValidatingReason(Event->reason()))
            return false;
        // Qt has already moved the focus: the focus widget is where it is going.
        QWidget* Target = QApplication::focusWidget();
        // There is no validation when the focus went nowhere, stayed on the box, left a hidden
        // box, or moved to another form or window.
        if (Target == nullptr || Target == Box || !Box->isVisible() || FormOf(Target) != FormOf(Box))
            return false;
        bool Cancel = false;
        if (Box->OnValidate)
            Box->OnValidate(Cancel);
        if (!Cancel) {
            Box->PendingLostFocus = true;
            return false;
        }
        if (Event->reason() == Qt::MouseFocusReason) {
            // The press that moved the focus is delivered right after this event: keep it from the target.
            SwallowPress = Target;
            // The zero timer clears SwallowPress once pending events are handled, so a press that
            // never arrives cannot swallow a later, unrelated click.
            QTimer::singleShot(0, this, [this] { SwallowPress = nullptr; });
        }
        // Swallowing the FocusOut and taking the focus back makes Qt skip the target's FocusIn.
        Box->setFocus(Qt::NoFocusReason);
        // Filtered out, the FocusOut never reaches the box, so neither focusOutEvent nor
        // OnLostFocus runs.
        return true;
    }

    QPointer<QWidget> SwallowPress;
    QPointer<QWidget> SwallowRelease;
};

FormsTextBox::FormsTextBox(QWidget* Parent) : QLineEdit(Parent) {
    FormsFocusGuard::Install();
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            OnChange();
    });
}

void FormsTextBox::SetBackColor(std::uint32_t Bgr) {
    BackColorValue = Bgr;
    QPalette Colors = palette();
    Colors.setColor(QPalette::Base, ColorFromBgr(Bgr));
    setPalette(Colors);
}

// The early return skips setPalette when nothing changes. Dimming borrows the standard palette's
// disabled text colour for the active and inactive groups, so the text looks disabled while the
// box stays editable; undimming restores the standard colours.
void FormsTextBox::SetDimmed(bool Dimmed) {
    if (Dimmed == DimmedValue)
        return;
    DimmedValue = Dimmed;
    QPalette Colors = palette();
    const QPalette Standard = QApplication::palette(this);
    Colors.setColor(QPalette::Active, QPalette::Text,
                    Standard.color(Dimmed ? QPalette::Disabled : QPalette::Active, QPalette::Text));
    Colors.setColor(QPalette::Inactive, QPalette::Text,
                    Standard.color(Dimmed ? QPalette::Disabled : QPalette::Inactive, QPalette::Text));
    setPalette(Colors);
}

void FormsTextBox::SetSelection(int Start, int Length) {
    setSelection(Start, Length);
}

void FormsTextBox::focusInEvent(QFocusEvent* Event) {
    QLineEdit::focusInEvent(Event);
    // The guard takes the focus back with NoFocusReason, so a cancelled validation does not fire
    // OnGotFocus again, and neither does reactivating the window.
    if (IsControlFocusReason(Event->reason()) && OnGotFocus)
        OnGotFocus();
}

void FormsTextBox::focusOutEvent(QFocusEvent* Event) {
    QLineEdit::focusOutEvent(Event);
    if (PendingLostFocus) {
        PendingLostFocus = false;
        if (OnLostFocus)
            OnLostFocus();
    }
}

void FormsTextBox::keyPressEvent(QKeyEvent* Event) {
    // The line edit still handles the key unless KeyAscii is 0 after OnKeyPress has run.
    int KeyAscii = KeyAsciiOf(Event);
    if (KeyAscii != 0 && OnKeyPress) {
        OnKeyPress(KeyAscii);
        if (KeyAscii == 0)
            return;
    }
    QLineEdit::keyPressEvent(Event);
}

} // namespace talmeo
