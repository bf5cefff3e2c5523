#pragma once
// FormsTextBox: a single-line text box with the classic events.
//
//   typing / SetText ──► OnChange
//   focus about to leave for another control of the same form ──► OnValidate(Cancel)
//        Cancel set: the focus stays (a click on the target is swallowed: no click, no toggle)
//        otherwise ──► the focus leaves ──► OnLostFocus
//   focus arrives ──► OnGotFocus;   key typed ──► OnKeyPress(KeyAscii) (0 swallows the key)
//
// Validation is done by one application-wide event filter (FormsFocusGuard in the .cpp) on the box's
// FocusOut: it is the one place that sees every way the focus can leave (Tab, Shift+Tab, a click, a
// mnemonic, a program's setFocus). Popup menus and changes of the active window validate nothing.

#include <QLineEdit>

#include <cstdint>
#include <functional>

namespace talmeo {

class FormsTextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit FormsTextBox(QWidget* Parent);

    std::function<void()> OnChange;
    std::function<void(bool& Cancel)> OnValidate;
    std::function<void()> OnLostFocus;
    std::function<void()> OnGotFocus;
    std::function<void(int& KeyAscii)> OnKeyPress;

    // Background colour, 0xBBGGRR (SystemWindowBackground allowed).
    std::uint32_t BackColor() const { return BackColorValue; }
    void SetBackColor(std::uint32_t Bgr);

    // Draws the text in the dimmed (disabled-looking) colour, or in the ordinary one again.
    void SetDimmed(bool Dimmed);
    bool IsDimmed() const { return DimmedValue; }

    // Selects Length characters from Start (the classic SelStart / SelLength).
    void SetSelection(int Start, int Length);

protected:
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    friend class FormsFocusGuard;
    std::uint32_t BackColorValue = 0xFFFFFFu;
    bool DimmedValue = false;
    bool PendingLostFocus = false; // set by the guard after an uncancelled validation
};

} // namespace talmeo
