// frmDocument: writing a result set back into the fields, and the law-of-sines ratios.
#include <talmeo/document/frmDocument.h>
#include <talmeo/trig/NumberText.h>

#include <cmath>

namespace talmeo {

void frmDocument::OutItems() {
    OutSet(ResultSet::First);
}

void frmDocument::OutItemsB() {
    OutSet(ResultSet::Second);
}

void frmDocument::OutSet(ResultSet Set) {
    // The model's entries show its shown set; each field shows its entry, and a red field that now
    // holds a result gets its colour back.
    for (const ElementId Id : AllElements)
        ShowEntry(Id);
    if (Set == ResultSet::Second)
        VisTriang2();
    else
        VisTriang1();
    ReportsOf(Set);
    emit ResultsShown();
}

void frmDocument::Reports() {
    ReportsOf(ResultSet::First);
}

void frmDocument::ReportsB() {
    ReportsOf(ResultSet::Second);
}

void frmDocument::ReportsOf(ResultSet Set) {
    for (const ElementId Side : {ElementId::a, ElementId::b, ElementId::c}) {
        const double Lato = GetProblem().Value(Set, Side);
        const double Ang = GetProblem().Value(Set, OppositeAngle(Side));
        // Rounded once through its text form, as it is shown.
        const double Ratio = NumberTextValue(NumberText(Lato / std::sin(Ang)));
        Text3(Side)->setText(QString::fromStdString(NumberText(Ratio)));
    }
}

} // namespace talmeo
