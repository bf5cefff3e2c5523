/*
 * Gives screen readers a view of the document forms by installing a Qt accessibility factory,
 * once, through InstallFormsAccessibility. FormsFactory turns focus traps into invisible nodes
 * with no role, which forms then leave out of their children. Picture boxes and vertex handles
 * become graphics. Actions owned by a menu or a menu bar become menu entries, named by their
 * caption with the mnemonic marks removed. Plain-widget forms get FormInterface. For any other
 * object it returns nullptr.
 */
#include <talmeo/document/FormsAccessible.h>

#include <talmeo/document/FormsControls.h>
#include <talmeo/document/FormsEvents.h>
#include <talmeo/document/FormsPictureBox.h>
#include <talmeo/document/FormsVertexHandle.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QWindow>

namespace talmeo {

namespace {

// A caption as it is read: mnemonic marks dropped ("&&" is a plain "&"), no blanks around it.
QString ReadCaption(const QString& Caption) {
    // Each '&' is skipped and the character after it is kept, so "Save &As" reads "Save As" and "A
    // && B" reads "A & B"; a trailing lone '&' is dropped by the break.
    QString Out;
    Out.reserve(Caption.size());
    for (qsizetype At = 0; At < Caption.size(); ++At) {
        if (Caption[At] == QLatin1Char('&')) {
            ++At;
            if (At == Caption.size())
                break;
        }
        Out += Caption[At];
    }
    return Out.trimmed();
}

// A form (a plain widget marked as a form): its focus traps are left out of its children.
class FormInterface : public QAccessibleWidget {
public:
    explicit FormInterface(QWidget* Form) : QAccessibleWidget(Form) {}

    // All three methods rebuild the filtered list on every call, so a count and the indexes taken
    // from it agree as long as the widget's children do not change between calls.
    int childCount() const override { return static_cast<int>(Shown().size()); }
    QAccessibleInterface* child(int Index) const override { return Shown().value(Index); }
    int indexOfChild(const QAccessibleInterface* Child) const override {
        return static_cast<int>(Shown().indexOf(const_cast<QAccessibleInterface*>(Child)));
    }

private:
    QList<QAccessibleInterface*> Shown() const {
        QList<QAccessibleInterface*> Children;
        // The base class's own children are walked and any whose object is a FormsFocusTrap is
        // dropped; null children are dropped as well.
        const int Count = QAccessibleWidget::childCount();
        for (int Index = 0; Index < Count; ++Index) {
            QAccessibleInterface* Child = QAccessibleWidget::child(Index);
            if (Child != nullptr && qobject_cast<FormsFocusTrap*>(Child->object()) == nullptr)
                Children.append(Child);
        }
        return Children;
    }
};

// A focus trap: no role, invisible, not focusable; no name, no action.
class FocusTrapInterface : public QAccessibleWidget {
public:
    // Only invisible and offscreen are set in the state, so a reader neither lists nor focuses the
    // trap.
    explicit FocusTrapInterface(QWidget* Trap) : QAccessibleWidget(Trap, QAccessible::NoRole) {}

    QAccessible::State state() const override {
        QAccessible::State State;
        State.invisible = true;
        State.offscreen = true;
        return State;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QStringList actionNames() const override { return {}; }
};

// A menu entry of a menu or of the menu bar, named by its caption as it is read.
class MenuEntryInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // Owner and Action are QPointers, so once either object is destroyed isValid turns false and
    // text, rect, state and the actions give empty results instead of dereferencing it.
    MenuEntryInterface(QWidget* NewOwner, QAction* NewAction) : Owner(NewOwner), Action(NewAction) {}

    bool isValid() const override { return !Owner.isNull() && !Action.isNull(); }
    QObject* object() const override { return Action; }
    QWindow* window() const override { return Owner ? Owner->window()->windowHandle() : nullptr; }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Owner); }
    // An entry has a single child, the sub-menu its action opens, or no child at all.
    int childCount() const override { return SubMenu() != nullptr ? 1 : 0; }
    QAccessibleInterface* child(int Index) const override {
        return Index == 0 && SubMenu() != nullptr ? QAccessible::queryAccessibleInterface(SubMenu())
                                                  : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* Child) const override {
        return Child != nullptr && SubMenu() != nullptr && Child->object() == SubMenu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text Kind) const override {
        if (!isValid())
            return {};
        switch (Kind) {
        case QAccessible::Name:
            return ReadCaption(Action->text());
        case QAccessible::Accelerator:
            return Accelerator();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid())
            return {};
        QRect Local;
        // actionGeometry is in the owner's coordinates, so it is mapped to global coordinates. An
        // owner that is neither kind leaves an empty rectangle placed at the owner's origin.
        if (auto* Menu = qobject_cast<QMenu*>(Owner.data()))
            Local = Menu->actionGeometry(Action);
        else if (auto* Bar = qobject_cast<QMenuBar*>(Owner.data()))
            Local = Bar->actionGeometry(Action);
        return QRect(Owner->mapToGlobal(Local.topLeft()), Local.size());
    }

    QAccessible::Role role() const override {
        return Action && Action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override {
        QAccessible::State State;
        if (!isValid())
            return State;
        if (!Owner->isVisible() || !Action->isVisible())
            State.invisible = true;
        // An entry is focused when it is the active action of its owning menu or menu bar.
        if (auto* Menu = qobject_cast<QMenu*>(Owner.data());
            Menu != nullptr && Menu->activeAction() == Action)
            State.focused = true;
        if (auto* Bar = qobject_cast<QMenuBar*>(Owner.data());
            Bar != nullptr && Bar->activeAction() == Action)
            State.focused = true;
        if (Owner->style()->styleHint(QStyle::SH_Menu_MouseTracking))
            State.hotTracked = true;
        // Separators are reported as disabled, as well as actions that are turned off.
        if (Action->isSeparator() || !Action->isEnabled())
            State.disabled = true;
        State.checkable = Action->isCheckable();
        State.checked = Action->isChecked();
        return State;
    }

    void* interface_cast(QAccessible::InterfaceType Type) override {
        return Type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        if (!isValid() || !Action->isEnabled() || Action->isSeparator())
            return {};
        // Exactly one action is offered: showing the menu for an entry that opens a sub-menu,
        // pressing for any other.
        return {SubMenu() != nullptr ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& Name) override {
        if (!isValid() || !Action->isEnabled())
            return;
        if (Name == pressAction()) {
            Action->trigger();
        } else if (Name == showMenuAction()) {
            if (SubMenu() != nullptr && SubMenu()->isVisible())
                SubMenu()->hide();
            else if (auto* Bar = qobject_cast<QMenuBar*>(Owner.data()))
                Bar->setActiveAction(Action);
            else if (auto* Menu = qobject_cast<QMenu*>(Owner.data()))
                Menu->setActiveAction(Action);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QMenu* SubMenu() const { return Action ? Action->menu() : nullptr; }

    // The shortcut, or else Alt with the caption's mnemonic letter.
    QString Accelerator() const {
        if (!Action->shortcut().isEmpty())
            return Action->shortcut().toString(QKeySequence::NativeText);
        const QString Caption = Action->text();
        for (qsizetype At = 0; At + 1 < Caption.size(); ++At) {
            if (Caption[At] != QLatin1Char('&'))
                continue;
            if (Caption[At + 1] != QLatin1Char('&'))
                return QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + Caption[At + 1];
            ++At; // "&&" is a plain "&"
        }
        return {};
    }

    QPointer<QWidget> Owner;
    QPointer<QAction> Action;
};

// The first associated object that is a QMenu or a QMenuBar owns the entry; an action with neither
// kind of owner gets no interface from the factory.
QWidget* MenuOwnerOf(QAction* Action) {
    const auto Owners = Action->associatedObjects();
    for (QObject* Owner : Owners) {
        if (qobject_cast<QMenu*>(Owner) != nullptr || qobject_cast<QMenuBar*>(Owner) != nullptr)
            return static_cast<QWidget*>(Owner);
    }
    return nullptr;
}

QAccessibleInterface* FormsFactory(const QString& Key, QObject* Object) {
    if (Object == nullptr || Key != QLatin1String(Object->metaObject()->className()))
        return nullptr; // answer for the object's own class only, once
    if (auto* Trap = qobject_cast<FormsFocusTrap*>(Object))
        return new FocusTrapInterface(Trap);
    if (auto* Picture = qobject_cast<FormsPictureBox*>(Object))
        return new QAccessibleWidget(Picture, QAccessible::Graphic);
    // A vertex of the drawing that the arrow keys move: a focusable part of the picture.
    if (auto* Handle = qobject_cast<FormsVertexHandle*>(Object))
        return new QAccessibleWidget(Handle, QAccessible::Graphic);
    // An action that belongs to no menu or menu bar gets nullptr here.
    if (auto* Action = qobject_cast<QAction*>(Object)) {
        QWidget* Owner = MenuOwnerOf(Action);
        return Owner != nullptr ? new MenuEntryInterface(Owner, Action) : nullptr;
    }
    // Only widgets whose class derives directly from QWidget and that IsForm accepts get
    // FormInterface; subclasses are left alone even when they are marked as forms.
    if (auto* Widget = qobject_cast<QWidget*>(Object);
        Widget != nullptr && IsForm(Widget) &&
        Widget->metaObject()->superClass() == &QWidget::staticMetaObject)
        return new FormInterface(Widget);
    return nullptr;
}

} // namespace

void InstallFormsAccessibility() {
    // The function-local static runs the lambda on the first call only, so calling this again
    // never registers the factory a second time.
    static const bool Installed = [] {
        QAccessible::installFactory(FormsFactory);
        return true;
    }();
    (void)Installed;
}

} // namespace talmeo
