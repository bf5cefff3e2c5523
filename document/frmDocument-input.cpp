// frmDocument: editing, validation and the keyboard cycle among the marks and the fields.
#include <talmeo/document/ElementColors.h>
#include <talmeo/document/frmDocument.h>
#include <talmeo/trig/Check.h>
#include <talmeo/trig/NumberText.h>

#include <array>

namespace talmeo {

namespace {
constexpr std::uint32_t InvalidColor = 0x0000FF; // pure red
constexpr int KeyBackspace = 8;
constexpr int KeyEnter = 13;
constexpr int KeyEscape = 27;

bool IsAngleField(std::int16_t Id) {
    return Id >= 4 && Id <= 6;
}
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
    if (ReadValidValue(Index, TextValue)) {
        LastValidText[Index] = Text1[Index]->text();
        MarkValid(Index);
    } else {
        MarkInvalid(Index);
    }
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
    // A text the focus cannot leave says so at once (the window writes such texts only after a failure).
    double TextValue = 0;
    if (!ReadValidValue(Index, TextValue))
        MarkInvalid(Index);
}

void frmDocument::Text1_KeyPress(std::int16_t Index, int& KeyAscii) {
    if (KeyAscii == KeyEnter) {
        FocusNextMark();
    } else if (KeyAscii == KeyEscape && Text1[Index]->BackColor() == InvalidColor) {
        // Esc gives a red field back its last valid text (and colour); the focus stays.
        KeyAscii = 0;
        SetTextQuiet(Index, LastValidText[Index]);
        double TextValue = 0;
        if (ReadValidValue(Index, TextValue))
            MarkValid(Index);
        else
            MarkInvalid(Index);
    }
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
    // The reason follows the text as it changes (not a number, not above zero, not below a flat angle):
    // the tooltip, the status bar and the description a screen reader reads all say the same.
    const QString Reason = InvalidReason(Id);
    Text1[Id]->setToolTip(Reason);
    StatusBar1->SetPanelText(1, Reason);
    DescribeField(Id);
}

void frmDocument::MarkValid(std::int16_t Id) {
    if (Text1[Id]->BackColor() == InvalidColor) {
        Text1[Id]->SetBackColor(ElementColors[Id]);
        Text1[Id]->setToolTip(QString());
        StatusBar1->SetPanelText(1, OutcomeStatus);
    }
    DescribeField(Id);
}

QString frmDocument::InvalidReason(std::int16_t Id) const {
    TALMEO_CHECK(Id >= 1 && Id <= 8, "a field index outside 1..8");
    if (Text1[Id]->BackColor() != InvalidColor)
        return {};
    const std::string Text = Text1[Id]->text().toStdString();
    const TrigCls Reader;
    double Value = 0;
    if (!Reader.TextToDouble(Text, Value))
        return QString::fromUtf8("Numero non valido");
    if (!(Value > 0))
        return QString::fromUtf8("Il valore deve essere maggiore di zero");
    if (IsAngleField(Id)) {
        double Radians = 0;
        if (!Reader.TextToAngle(Text, GetAngleUnit(), Value, Radians)) {
            // Beyond the flat angle in the unit (Dms is read as degrees here), or a d.mmss text whose
            // minutes or seconds are not below 60.
            static constexpr std::array<double, 4> FlatAngle{180, 180, 200, 3.14159265358979};
            if (Value >= FlatAngle[static_cast<std::size_t>(GetAngleUnit())])
                return QString::fromUtf8("L'angolo deve essere minore dell'angolo piatto");
            return QString::fromUtf8("Angolo non valido");
        }
    }
    // A text the reader takes that the window still could not commit.
    return QString::fromUtf8(IsAngleField(Id) ? "Angolo non valido" : "Numero non valido");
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
