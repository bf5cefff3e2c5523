// frmDocument: editing, validation and the keyboard cycle among the marks and the fields.
#include "document/ElementColors.h"
#include "document/frmDocument.h"
#include "trig/NumberText.h"

namespace talmeo {

namespace {
constexpr std::uint32_t InvalidColor = 0x0000FF; // pure red
constexpr int KeyBackspace = 8;
constexpr int KeyEnter = 13;
} // namespace

bool frmDocument::ReadValidValue(std::int16_t Id, double& TextValue) {
    return Problem().ReadEntry(ElementOfCode(Id), Text1[Id]->text().toStdString(), TextValue);
}

void frmDocument::Text1_Change(std::int16_t Index) {
    if (!ChangeOn || Unloading)
        return;
    const QString Text = Text1[Index]->text();
    if (Text == QStringLiteral(",") || Text == QStringLiteral(".")) {
        SetTextQuiet(Index, QStringLiteral("0,"));
        Text1[Index]->setCursorPosition(static_cast<int>(Text1[Index]->text().size()));
    }
    if (Index < 1 || Index > 8)
        return;
    double TextValue = 0;
    if (ReadValidValue(Index, TextValue))
        MarkValid(Index);
    else
        MarkInvalid(Index);
}

void frmDocument::Text1_Validate(std::int16_t Index, bool& Cancel) {
    if (Unloading)
        return;
    double TextValue = 0;
    if (ReadValidValue(Index, TextValue)) {
        SetTextQuiet(Index, QString::fromStdString(NumberText(TextValue)));
        MarkValid(Index);
    } else {
        Cancel = true;
    }
}

void frmDocument::Text1_LostFocus(std::int16_t Index) {
    CommitElement(Index);
}

void frmDocument::Text1_GotFocus(std::int16_t Index) {
    FocusKind = FocusKindType::Text1;
    FocusIndex = Index;
}

void frmDocument::Text1_KeyPress(std::int16_t /*Index*/, int& KeyAscii) {
    if (KeyAscii == KeyEnter)
        FocusNextMark();
}

void frmDocument::Check1_GotFocus(std::int16_t Index) {
    FocusKind = FocusKindType::Check1;
    FocusIndex = Index;
}

void frmDocument::Check1_KeyPress(std::int16_t Index, int& KeyAscii) {
    FocusKind = FocusKindType::Check1;
    FocusIndex = Index;
    if (KeyAscii == KeyBackspace) {
        FocusPrevMark();
    } else if (KeyAscii == KeyEnter) {
        Text1[Index]->setFocus();
        Text1[Index]->SetSelection(0, static_cast<int>(Text1[Index]->text().size()));
    }
}

void frmDocument::Option1_KeyPress(int /*Index*/, int& KeyAscii) {
    if (KeyAscii == KeyBackspace)
        FocusPrevMark();
    else if (KeyAscii == KeyEnter)
        FocusNextMark();
}

void frmDocument::MarkInvalid(std::int16_t Id) {
    if (Text1[Id]->BackColor() != InvalidColor)
        Text1[Id]->SetBackColor(InvalidColor);
    DescribeField(Id);
}

void frmDocument::MarkValid(std::int16_t Id) {
    if (Text1[Id]->BackColor() == InvalidColor)
        Text1[Id]->SetBackColor(ElementColors[Id]);
    DescribeField(Id);
}

void frmDocument::FocusPrevMark() {
    if (FocusKind != FocusKindType::Check1 && FocusKind != FocusKindType::Text1)
        return;
    FocusIndex = static_cast<std::int16_t>(FocusIndex - 1);
    if (FocusIndex == 0)
        FocusIndex = 8;
    Check1[FocusIndex]->setFocus();
}

void frmDocument::FocusNextMark() {
    if (FocusKind != FocusKindType::Check1 && FocusKind != FocusKindType::Text1)
        return;
    FocusIndex = FocusIndex == 8 ? std::int16_t{1} : static_cast<std::int16_t>(FocusIndex + 1);
    Check1[FocusIndex]->setFocus();
}

} // namespace talmeo
