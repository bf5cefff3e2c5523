#pragma once
// The simplest controls of the forms layer: the focus trap and the status bar.
//
// A focus trap is a push button that takes the focus from Tab but shows nothing (it lies outside the
// visible area of its container); OnGotFocus passes the focus on. The status bar shows texts in panels.

#include <QPushButton>
#include <QStatusBar>

#include <functional>

class QLabel;

namespace talmeo {

class FormsFocusTrap : public QPushButton {
    Q_OBJECT
public:
    explicit FormsFocusTrap(QWidget* Parent);
    std::function<void()> OnGotFocus;

protected:
    void focusInEvent(QFocusEvent* Event) override;
};

class FormsStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit FormsStatusBar(QWidget* Parent);
    // The text of panel Index, 1 or 2 (any other index stops the program). Panel 1 fills the bar while
    // panel 2 is empty; a panel 2 with text is shown beside panel 1, which then keeps its own width.
    QString PanelText(int Index) const;
    void SetPanelText(int Index, const QString& Text);
    // The tooltip of panel Index, 1 or 2.
    QString PanelToolTip(int Index) const;
    void SetPanelToolTip(int Index, const QString& Text);
    // Has a screen reader say Text politely, as the first panel's new name, without showing it; the next
    // SetPanelText of that panel names it by its text again. An empty Text says nothing.
    void Announce(const QString& Text);
    // What the first panel is named now: the last announcement, or empty when it is named by its text.
    QString Announcement() const;

private:
    QLabel* Panel(int Index) const;
    QLabel* Panel1;
    QLabel* Panel2;
};

} // namespace talmeo
