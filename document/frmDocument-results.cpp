// frmDocument: writing a result set back into the fields, and the law-of-sines ratios.
#include <talmeo/document/frmDocument.h>
#include <talmeo/trig/NumberText.h>

#include <cmath>

namespace talmeo {

namespace {
QString TextOf(double Value) {
    return QString::fromStdString(NumberText(Value));
}
QString TextOf(const std::string& Text) {
    return QString::fromStdString(Text);
}
} // namespace

void frmDocument::OutItems() {
    OutSet(false);
}

void frmDocument::OutItemsB() {
    OutSet(true);
}

void frmDocument::OutSet(bool SetB) {
    const ResultSet Set = SetB ? ResultSet::Second : ResultSet::First;
    for (std::int16_t Id = 1; Id <= 3; ++Id)
        ShowValue(Id, Set);
    WriteAngleFields(SetB);
    // Ordinary edits: their Change handling gives a red area or perimeter field its colour back.
    for (std::int16_t Id = 7; Id <= 8; ++Id) {
        Text1[Id]->setText(TextOf(Problem().ShownText(Set, ElementOfCode(Id))));
        Text1[Id]->setCursorPosition(0);
        RememberShown(Id, Set);
    }
    ShownSetNumber = SetB ? 2 : 1;
    if (SetB)
        VisTriang2();
    else
        VisTriang1();
    ReportsOf(SetB);
    emit ResultsShown();
}

void frmDocument::Reports() {
    ReportsOf(false);
}

void frmDocument::ReportsB() {
    ReportsOf(true);
}

void frmDocument::ReportsOf(bool SetB) {
    const ResultSet Set = SetB ? ResultSet::Second : ResultSet::First;
    for (std::int16_t Side = 1; Side <= 3; ++Side) {
        const double Lato = Problem().Value(Set, ElementOfCode(Side));
        const double Ang = Problem().Value(Set, OppositeAngle(ElementOfCode(Side)));
        // Rounded once through its text form, as it is shown.
        const double Ratio = NumberTextValue(NumberText(Lato / std::sin(Ang)));
        Text3[Side]->setText(TextOf(Ratio));
    }
}

} // namespace talmeo
