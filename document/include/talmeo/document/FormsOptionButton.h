#pragma once
// FormsOptionButton and FormsOptionGroup: option buttons of which exactly one is selected.
//
//   a button becomes the selected one (user click, arrow keys, or SetSelected) ──► group OnClick(Index)
//   key typed on a button ──► group OnKeyPress(Index, KeyAscii) (0 swallows the key)
//
// Tab stops once at the group: only the selected button takes the focus from the keyboard; the others
// take it from a click only.

#include <QButtonGroup>
#include <QRadioButton>

#include <functional>
#include <vector>

namespace talmeo {

class FormsOptionGroup;

class FormsOptionButton : public QRadioButton {
    Q_OBJECT
public:
    FormsOptionButton(QWidget* Parent, FormsOptionGroup* Group, int Index);
    int Index() const { return IndexValue; }

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    FormsOptionGroup* Group;
    int IndexValue;
};

class FormsOptionGroup : public QObject {
    Q_OBJECT
public:
    explicit FormsOptionGroup(QObject* Parent);

    std::function<void(int Index)> OnClick;
    std::function<void(int Index, int& KeyAscii)> OnKeyPress;

    // Adds a new button with the next index (0, 1, ...), a child of Parent.
    FormsOptionButton* AddButton(QWidget* Parent);
    FormsOptionButton* Button(int Index) const;
    int Count() const { return static_cast<int>(Buttons.size()); }

private:
    void Selected(int Index);
    QButtonGroup* Exclusive;
    std::vector<FormsOptionButton*> Buttons;
};

} // namespace talmeo
