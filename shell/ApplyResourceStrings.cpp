#include <talmeo/shell/ApplyResourceStrings.h>

#include <talmeo/shell/StringTable.h>

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QToolBar>
#include <QTreeWidget>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace talmeo {
namespace {

constexpr const char* TagProperty = "Tag";

// A whole text that names a 16-bit integer: blanks around an optional sign and decimal digits.
std::optional<std::int16_t> TextToInt16(const QString& Text) {
    const std::string Trimmed = Text.trimmed().toStdString();
    std::string_view Digits(Trimmed);
    if (!Digits.empty() && Digits.front() == '+')
        Digits.remove_prefix(1);
    if (Digits.empty())
        return std::nullopt;
    int Value = 0;
    const auto [End, Error] = std::from_chars(Digits.data(), Digits.data() + Digits.size(), Value);
    if (Error != std::errc{} || End != Digits.data() + Digits.size())
        return std::nullopt;
    if (Value < std::numeric_limits<std::int16_t>::min() || Value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(Value);
}

// The numeric value of the number that opens Text (blanks skipped, optional sign, digits and a decimal
// point), 0 when there is none.
double LeadingNumber(const QString& Text) {
    std::string Number;
    const std::string Utf8 = Text.toStdString();
    std::size_t At = Utf8.find_first_not_of(" \t\r\n");
    if (At == std::string::npos)
        return 0;
    if (Utf8[At] == '+' || Utf8[At] == '-')
        Number += Utf8[At++];
    bool SeenPoint = false;
    for (; At < Utf8.size(); ++At) {
        const char Ch = Utf8[At];
        if (Ch >= '0' && Ch <= '9') {
            Number += Ch;
        } else if (Ch == '.' && !SeenPoint) {
            SeenPoint = true;
            Number += Ch;
        } else {
            break;
        }
    }
    if (!Number.empty() && Number.front() == '+')
        Number.erase(0, 1);
    double Value = 0;
    const auto Result = std::from_chars(Number.data(), Number.data() + Number.size(), Value);
    return Result.ec == std::errc{} ? Value : 0;
}

std::optional<QString> TableTextFromText(const QString& NumberText) {
    const auto Number = TextToInt16(NumberText);
    if (!Number)
        return std::nullopt;
    return LoadResString(*Number);
}

// The table text for a positive leading number (rounded half to even, as a 16-bit integer).
std::optional<QString> TableTextFromLeadingNumber(const QString& Text) {
    const double Number = LeadingNumber(Text);
    if (!(Number > 0) || Number >= 32767.5)
        return std::nullopt;
    return LoadResString(static_cast<std::int16_t>(std::nearbyint(Number)));
}

QString TagOf(const QObject* Control) {
    return Control->property(TagProperty).toString();
}

void ApplyToMenuEntries(const QList<QAction*>& Entries) {
    for (QAction* Entry : Entries) {
        if (!Entry->isSeparator()) {
            if (const auto Text = TableTextFromText(Entry->text()))
                Entry->setText(*Text);
        }
        if (QMenu* Submenu = Entry->menu())
            ApplyToMenuEntries(Submenu->actions());
    }
}

void ApplyToTabs(QTabBar* Tabs) {
    for (int Index = 0; Index < Tabs->count(); ++Index) {
        if (const auto Text = TableTextFromText(Tabs->tabData(Index).toString()))
            Tabs->setTabText(Index, *Text);
        if (const auto Tip = TableTextFromText(Tabs->tabToolTip(Index)))
            Tabs->setTabToolTip(Index, *Tip);
    }
}

void ApplyToToolbar(QToolBar* Toolbar) {
    for (QAction* Button : Toolbar->actions()) {
        if (const auto Tip = TableTextFromText(Button->toolTip()))
            Button->setToolTip(*Tip);
    }
}

void ApplyToListView(QTreeWidget* List) {
    QTreeWidgetItem* Header = List->headerItem();
    for (int Column = 0; Column < List->columnCount(); ++Column) {
        if (const auto Text = TableTextFromText(Header->data(Column, Qt::UserRole).toString()))
            Header->setText(Column, *Text);
    }
}

void ApplyToOtherControl(QWidget* Control) {
    if (const auto Caption = TableTextFromLeadingNumber(TagOf(Control))) {
        if (auto* Button = qobject_cast<QAbstractButton*>(Control))
            Button->setText(*Caption);
        else if (auto* Frame = qobject_cast<QGroupBox*>(Control))
            Frame->setTitle(*Caption);
        // Any other control has no caption: the step fails and is skipped.
    }
    if (const auto Tip = TableTextFromLeadingNumber(Control->toolTip()))
        Control->setToolTip(*Tip);
}

// Returns whether the control's own children are controls of the window too (containers) rather than
// parts of one control.
bool ApplyToControl(QWidget* Control, const QFont& FormFont) {
    Control->setFont(FormFont);
    if (auto* Caption = qobject_cast<QLabel*>(Control)) {
        if (const auto Text = TableTextFromText(TagOf(Caption)))
            Caption->setText(*Text);
        return false;
    }
    if (auto* Tabs = qobject_cast<QTabBar*>(Control)) {
        ApplyToTabs(Tabs);
        return false;
    }
    if (auto* Toolbar = qobject_cast<QToolBar*>(Control)) {
        ApplyToToolbar(Toolbar);
        return false;
    }
    if (auto* List = qobject_cast<QTreeWidget*>(Control)) {
        ApplyToListView(List);
        return false;
    }
    ApplyToOtherControl(Control);
    // Buttons are single controls; the MDI area holds document windows, which keep their own texts.
    return qobject_cast<QAbstractButton*>(Control) == nullptr && qobject_cast<QMdiArea*>(Control) == nullptr;
}

void ApplyToChildren(QWidget* Parent, const QFont& FormFont) {
    for (QObject* Child : Parent->children()) {
        auto* Control = qobject_cast<QWidget*>(Child);
        if (Control == nullptr || Control->isWindow())
            continue;
        if (auto* Bar = qobject_cast<QMenuBar*>(Control)) {
            ApplyToMenuEntries(Bar->actions());
            continue;
        }
        if (ApplyToControl(Control, FormFont))
            ApplyToChildren(Control, FormFont);
    }
}

} // namespace

void ApplyResourceStrings(QWidget* Form) {
    if (Form == nullptr)
        return;
    if (const auto Caption = TableTextFromText(TagOf(Form)))
        Form->setWindowTitle(*Caption);
    // The window's font would come from table texts 20 and 21; the table holds neither, so the designed
    // font stays and every control shares it.
    const QFont FormFont = Form->font();
    ApplyToChildren(Form, FormFont);
}

} // namespace talmeo
