/*
 * A QAbstractButton check box that reports to callbacks and comes in two looks. Every change of
 * the value, whether from the user or from SetValue, passes through Qt's toggled signal to
 * OnClick, while focus and key events go to OnGotFocus and OnKeyPress. The Standard look uses the
 * style's own check box, with the caption as the button text. The Toggle look keeps its caption in
 * ToggleCaption, draws its own bevel, and is sized like a push button.
 */
#include "document/FormsCheckBox.h"

#include "document/FormsEvents.h"
#include "trig/Check.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace talmeo {

FormsCheckBox::FormsCheckBox(QWidget* Parent, Look NewStyle) : QAbstractButton(Parent), Style(NewStyle) {
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    // toggled comes for a user toggle and for every change of the value made by the program.
    connect(this, &QAbstractButton::toggled, this, [this] {
        if (OnClick)
            OnClick();
    });
}

void FormsCheckBox::SetValue(int NewValue) {
    // Any value other than 0 or 1 fails the check before the state is touched.
    TALMEO_CHECK(NewValue == 0 || NewValue == 1, "a check box value is 0 or 1");
    // Qt emits toggled only when the checked state actually changes, so setting the current value
    // again does not call OnClick.
    setChecked(NewValue == 1);
}

QString FormsCheckBox::Caption() const {
    return Style == Look::Toggle ? ToggleCaption : text();
}

void FormsCheckBox::SetCaption(const QString& NewCaption) {
    if (Style == Look::Standard) {
        setText(NewCaption);
        return;
    }
    // The same caption changes nothing, so the relayout and repaint are skipped.
    if (ToggleCaption == NewCaption)
        return;
    ToggleCaption = NewCaption;
    // sizeHint depends on the caption, so the layout must be told that it may have changed.
    updateGeometry();
    update();
}

QSize FormsCheckBox::sizeHint() const {
    QStyleOptionButton Option;
    Option.initFrom(this);
    Option.text = Caption();
    // The caption's size, with its mnemonic taken into account, is what the style pads into a
    // push-button or check-box size, depending on the look.
    const QSize Text = fontMetrics().size(Qt::TextShowMnemonic, Caption());
    return style()->sizeFromContents(Style == Look::Toggle ? QStyle::CT_PushButton : QStyle::CT_CheckBox,
                                     &Option, Text, this);
}

void FormsCheckBox::paintEvent(QPaintEvent* /*Event*/) {
    QPainter Painter(this);
    QStyleOptionButton Option;
    Option.initFrom(this);
    Option.text = Caption();
    Option.state |= isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (isDown())
        Option.state |= QStyle::State_Sunken;
    if (Style == Look::Standard) {
        style()->drawControl(QStyle::CE_CheckBox, &Option, &Painter, this);
        return;
    }
    // Toggle button: a bevel pressed in while checked, the caption centred, a dotted focus frame.
    if (isChecked() || isDown())
        Option.state |= QStyle::State_Sunken;
    else
        Option.state |= QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &Option, &Painter, this);
    if (isChecked()) // a pressed-in toggle shows a lighter face, as the classic graphical check box does
        Painter.fillRect(rect().adjusted(2, 2, -2, -2), palette().color(QPalette::Light));
    Painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // While checked, the caption moves one pixel right and one down, in step with the pressed-in
    // bevel.
    const QRect Inside = rect().adjusted(1, 1, -1, -1).translated(isChecked() ? 1 : 0, isChecked() ? 1 : 0);
    Painter.drawText(Inside, Qt::AlignCenter, Caption());
    if (hasFocus()) {
        Painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        // The dotted focus frame sits three pixels in from the top and left edges and four from
        // the bottom and right.
        Painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

void FormsCheckBox::focusInEvent(QFocusEvent* Event) {
    QAbstractButton::focusInEvent(Event);
    update();
    // The repaint shows or hides the focus frame; OnGotFocus is called only for the reasons
    // IsControlFocusReason accepts.
    if (IsControlFocusReason(Event->reason()) && OnGotFocus)
        OnGotFocus();
}

void FormsCheckBox::keyPressEvent(QKeyEvent* Event) {
    // A key with no KeyAscii value skips the handler. The handler may set KeyAscii to 0 to swallow
    // the key; otherwise the button's own key handling runs, so the space bar still toggles it.
    int KeyAscii = KeyAsciiOf(Event);
    if (KeyAscii != 0 && OnKeyPress) {
        OnKeyPress(KeyAscii);
        if (KeyAscii == 0)
            return;
    }
    QAbstractButton::keyPressEvent(Event);
}

} // namespace talmeo
