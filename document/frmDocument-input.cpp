// frmDocument: editing, validation and the keyboard cycle among the marks and the fields. What a field
// holds and whether it can be committed is the model's field entry; the window forwards each event to it
// and shows the entry.
#include <talmeo/document/ElementColors.h>
#include <talmeo/document/frmDocument.h>
#include <talmeo/trig/Check.h>

namespace talmeo {

namespace {
constexpr std::uint32_t InvalidColor = 0x0000FF; // pure red
constexpr int KeyBackspace = 8;
constexpr int KeyEnter = 13;
constexpr int KeyEscape = 27;
} // namespace

void frmDocument::Text1_Change(ElementId Index) {
    if (!ChangeOn || Unloading)
        return;
    Problem().Edit(Index, Text1(Index)->text().toStdString());
    const QString Text = QString::fromStdString(Problem().Entry(Index).Text);
    if (Text1(Index)->text() != Text) {
        // A lone separator became "0,": the caret goes to its end.
        const FlagOffStretch Quiet(ChangeOn);
        Text1(Index)->setText(Text);
        Text1(Index)->setCursorPosition(static_cast<int>(Text.size()));
    }
    ShowEntryState(Index);
}

void frmDocument::Text1_Validate(ElementId Index, bool& Cancel) {
    if (Unloading)
        return;
    if (Problem().Normalize(Index))
        SetTextQuiet(Index, QString::fromStdString(Problem().Entry(Index).Text));
    else
        Cancel = true;
    ShowEntryState(Index);
}

void frmDocument::Text1_LostFocus(ElementId Index) {
    CommitElement(Index);
}

void frmDocument::Text1_GotFocus(ElementId Index) {
    FocusKind = FocusKindType::Text1;
    FocusIndex = Index;
    // A text the focus cannot leave says so at once (the window writes such texts only after a failure).
    Problem().Examine(Index);
    ShowEntryState(Index);
}

void frmDocument::Text1_KeyPress(ElementId Index, int& KeyAscii) {
    if (KeyAscii == KeyEnter) {
        FocusNextMark();
    } else if (KeyAscii == KeyEscape) {
        const FieldEntry& Entry = Problem().Entry(Index);
        if (!Entry.Edited && !Entry.Refused)
            return;
        // Esc gives the field back its last committed text, all of it, and commits nothing; the focus
        // stays.
        KeyAscii = 0;
        Problem().Revert(Index);
        SetTextQuiet(Index, QString::fromStdString(Problem().Entry(Index).Text));
        ShowEntryState(Index);
    }
}

void frmDocument::Check1_GotFocus(ElementId Index) {
    FocusKind = FocusKindType::Check1;
    FocusIndex = Index;
}

void frmDocument::Check1_KeyPress(ElementId Index, int& KeyAscii) {
    FocusKind = FocusKindType::Check1;
    FocusIndex = Index;
    if (KeyAscii == KeyBackspace) {
        FocusPrevMark();
    } else if (KeyAscii == KeyEnter) {
        Text1(Index)->setFocus();
        Text1(Index)->SetSelection(0, static_cast<int>(Text1(Index)->text().size()));
    }
}

void frmDocument::Option1_KeyPress(AngleUnit /*Index*/, int& KeyAscii) {
    if (KeyAscii == KeyBackspace)
        FocusPrevMark();
    else if (KeyAscii == KeyEnter)
        FocusNextMark();
}

void frmDocument::ShowEntryState(ElementId Id) {
    const bool Refused = Problem().Entry(Id).Refused;
    FormsTextBox* Field = Text1(Id);
    const std::uint32_t Colour = Refused ? InvalidColor : ElementColors[ElementIndex(Id)];
    if (Field->BackColor() != Colour)
        Field->SetBackColor(Colour);
    // The reason follows the text as it changes: the tooltip, the status bar and the description a
    // screen reader reads all say the same.
    const QString Reason = InvalidReason(Id);
    if (Field->toolTip() != Reason)
        Field->setToolTip(Reason);
    Status->SetPanelText(1, Refused ? Reason : OutcomeStatus);
    DescribeField(Id);
}

QString frmDocument::InvalidReason(ElementId Id) const {
    const FieldEntry& Entry = GetProblem().Entry(Id);
    if (!Entry.Refused)
        return {};
    return QString::fromStdString(EntryErrorText(Entry.Check));
}

void frmDocument::FocusPrevMark() {
    if (FocusKind != FocusKindType::Check1 && FocusKind != FocusKindType::Text1)
        return;
    const int Previous = ElementCode(FocusIndex) == 1 ? 8 : ElementCode(FocusIndex) - 1;
    FocusIndex = ElementOfCode(Previous);
    Check1(FocusIndex)->setFocus();
}

void frmDocument::FocusNextMark() {
    if (FocusKind != FocusKindType::Check1 && FocusKind != FocusKindType::Text1)
        return;
    const int Next = ElementCode(FocusIndex) == 8 ? 1 : ElementCode(FocusIndex) + 1;
    FocusIndex = ElementOfCode(Next);
    Check1(FocusIndex)->setFocus();
}

} // namespace talmeo
