#pragma once
// FormsCheckBox: a check box with the classic events.
//
//   a user toggle (click, space bar) or SetValue that changes the value ──► OnClick
//   focus arrives ──► OnGotFocus;   key typed ──► OnKeyPress(KeyAscii) (0 swallows the key)
//
// It is drawn either as a standard check box or as a small toggle button (pressed in when checked) that
// shows its caption in the middle.

#include <QAbstractButton>

#include <functional>

namespace talmeo {

class FormsCheckBox : public QAbstractButton {
    Q_OBJECT
public:
    enum class Look { Standard, Toggle };

    FormsCheckBox(QWidget* Parent, Look Style);

    std::function<void()> OnClick;
    std::function<void()> OnGotFocus;
    std::function<void(int& KeyAscii)> OnKeyPress;

    // 0 unchecked, 1 checked.
    int Value() const { return isChecked() ? 1 : 0; }
    // Sets the value; OnClick follows when it changes. Values other than 0 and 1 stop the program.
    void SetValue(int NewValue);

    // The caption drawn on the control. A standard check box's caption is its text, which is also what
    // a screen reader reads. A toggle's caption is only drawn: the form names a toggle for readers
    // itself, and Qt announces every change of a button's text as a new name, so a toggle whose
    // caption is rewritten would be read out again at every change, even when its name stays.
    QString Caption() const;
    void SetCaption(const QString& NewCaption);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    Look Style;
    QString ToggleCaption; // the toggle's caption (a standard check box keeps it as its text)
};

} // namespace talmeo
