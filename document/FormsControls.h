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
    // The text of panel Index; only panel 1 exists (any other index stops the program).
    QString PanelText(int Index) const;
    void SetPanelText(int Index, const QString& Text);

private:
    QLabel* Panel1;
};

} // namespace talmeo
