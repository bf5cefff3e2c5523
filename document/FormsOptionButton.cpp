/*
 * Option buttons that work as one numbered set. The group numbers each button in the order it is
 * added and keeps the buttons exclusive through a QButtonGroup. It reports the checked button to
 * OnClick and typed keys to OnKeyPress, both by index. Only the checked button takes the focus
 * from Tab; the others take it only from a click.
 */
#include <talmeo/document/FormsOptionButton.h>

#include <talmeo/document/FormsEvents.h>
#include <talmeo/trig/Check.h>

#include <QKeyEvent>

namespace talmeo {

FormsOptionButton::FormsOptionButton(QWidget* Parent, FormsOptionGroup* NewGroup, int NewIndex)
    : QRadioButton(Parent), Group(NewGroup), IndexValue(NewIndex) {
    setFocusPolicy(Qt::ClickFocus);
}

void FormsOptionButton::keyPressEvent(QKeyEvent* Event) {
    int KeyAscii = KeyAsciiOf(Event);
    // The radio button still handles the key unless KeyAscii is 0 after the handler has run.
    if (KeyAscii != 0 && Group->OnKeyPress) {
        Group->OnKeyPress(IndexValue, KeyAscii);
        if (KeyAscii == 0)
            return;
    }
    QRadioButton::keyPressEvent(Event);
}

FormsOptionGroup::FormsOptionGroup(QObject* Parent) : QObject(Parent), Exclusive(new QButtonGroup(this)) {
    Exclusive->setExclusive(true);
}

FormsOptionButton* FormsOptionGroup::AddButton(QWidget* Parent) {
    const int Index = Count();
    auto* Button = new FormsOptionButton(Parent, this, Index);
    Exclusive->addButton(Button, Index);
    Buttons.push_back(Button);
    // Unchecking a button is signalled too, which puts the old button back to click focus, so Tab
    // reaches only the checked one. Only a check reaches OnClick.
    connect(Button, &QAbstractButton::toggled, this, [this, Index](bool Checked) {
        Buttons[static_cast<std::size_t>(Index)]->setFocusPolicy(Checked ? Qt::StrongFocus : Qt::ClickFocus);
        if (Checked)
            Selected(Index);
    });
    return Button;
}

FormsOptionButton* FormsOptionGroup::Button(int Index) const {
    TALMEO_CHECK(Index >= 0 && Index < Count(), "option button index out of range");
    return Buttons[static_cast<std::size_t>(Index)];
}

void FormsOptionGroup::Selected(int Index) {
    if (OnClick)
        OnClick(Index);
}

} // namespace talmeo
