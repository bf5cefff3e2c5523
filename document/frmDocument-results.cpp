// frmDocument: writing a result set back into the fields, and the law-of-sines ratios.
#include "document/frmDocument.h"
#include "trig/NumberText.h"

#include <cmath>

namespace talmeo {

namespace {
QString TextOf(double Value) {
    return QString::fromStdString(NumberText(Value));
}
} // namespace

void frmDocument::OutItems() {
    OutSet(false);
}

void frmDocument::OutItemsB() {
    OutSet(true);
}

void frmDocument::OutSet(bool SetB) {
    auto Item = [this, SetB](std::int16_t Id) -> TrigItemCls& {
        return SetB ? Calc().GetItemB(Id) : Calc().GetItem(Id);
    };
    for (std::int16_t Id = 1; Id <= 3; ++Id)
        SetTextQuiet(Id, TextOf(Item(Id).Misura));
    WriteAngleFields(SetB);
    // Ordinary edits: their Change handling gives a red area or perimeter field its colour back.
    Text1[7]->setText(TextOf(SetB ? Calc().GetSuperfB() : Calc().GetSuperf()));
    Text1[8]->setText(TextOf(SetB ? Calc().GetPerimB() : Calc().GetPerim()));
    if (SetB)
        VisTriang2();
    else
        VisTriang1();
    ReportsOf(SetB);
}

void frmDocument::Reports() {
    ReportsOf(false);
}

void frmDocument::ReportsB() {
    ReportsOf(true);
}

void frmDocument::ReportsOf(bool SetB) {
    for (std::int16_t Side = 1; Side <= 3; ++Side) {
        const auto Angle = static_cast<std::int16_t>(Side + 3);
        const double Lato = SetB ? Calc().GetItemB(Side).Misura : Calc().GetItem(Side).Misura;
        const double Ang = SetB ? Calc().GetItemB(Angle).Misura : Calc().GetItem(Angle).Misura;
        // Rounded once through its text form, as it is shown.
        const double Ratio = NumberTextValue(NumberText(Lato / std::sin(Ang)));
        Text3[Side]->setText(TextOf(Ratio));
    }
}

} // namespace talmeo
