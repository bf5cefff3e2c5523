// frmDocument: what assistive technology reads. Every control is named after what it holds (a field after
// its element, a mark after its element and its place in the queue, a unit button after its unit); an
// angle field's description gives the unit and a red field's description gives the reason; the drawing's
// description says what it shows. The status text needs nothing: a label named by its text, it is
// announced as a name change whenever it changes.
#include <talmeo/document/TriangleWords.h>
#include <talmeo/document/frmDocument.h>

#include <QLabel>

#include <array>

namespace talmeo {

namespace {

// The units as a reader says them, in code order.
constexpr std::array<const char*, 4> UnitReaderNames{
    "Gradi sessagesimali (Deg)", "Gradi, primi, secondi (Dms)", "Gradi centesimali (Grad)", "Radianti (Rad)"};

QString Text(const char* Utf8) {
    return QString::fromUtf8(Utf8);
}

QString Text(std::string_view Utf8) {
    return QString::fromUtf8(Utf8.data(), static_cast<qsizetype>(Utf8.size()));
}

// An element as a reader says it: "Lato a", "Angolo Alfa", "Superficie".
QString ReaderName(ElementId Element) {
    const QString Caption = Text(ElementCaption(Element));
    if (IsSide(Element))
        return Text("Lato ") + Caption;
    if (IsAngle(Element))
        return Text("Angolo ") + Caption;
    return Caption;
}

QString UnitReaderName(AngleUnit Unit) {
    return Text(UnitReaderNames[AngleUnitIndex(Unit)]);
}

// Sets a name or description only when it changes: each change is an event a reader may speak.
void SetName(QWidget* Widget, const QString& Name) {
    if (Widget->accessibleName() != Name)
        Widget->setAccessibleName(Name);
}

void SetDescription(QWidget* Widget, const QString& Description) {
    if (Widget->accessibleDescription() != Description)
        Widget->setAccessibleDescription(Description);
}

} // namespace

void frmDocument::DescribeControls() {
    for (const ElementId Id : AllElements)
        SetName(Text1(Id), ReaderName(Id));
    AreaPerimeterCaptions[0]->setBuddy(Text1(ElementId::Area));
    AreaPerimeterCaptions[1]->setBuddy(Text1(ElementId::Perimeter));
    for (int Code = 0; Code <= 3; ++Code) {
        const AngleUnit Unit = AngleUnitOfCode(Code);
        SetName(Option1(Unit), UnitReaderName(Unit));
        Label3(Unit)->setBuddy(Option1(Unit));
    }
    SetName(Picture, Text("Disegno del triangolo"));
    DescribeMarks();
    for (const ElementId Id : AllElements)
        DescribeField(Id);
    DescribeOutcome();
}

void frmDocument::DescribeMarks() {
    for (const ElementId Id : AllElements) {
        const QString Element = ReaderName(Id);
        SetName(Check1(Id), Check1(Id)->Value() == 1
                                ? Element + Text(": dato, posizione ") + Check1(Id)->Caption()
                                : Element + Text(": non dato"));
    }
}

void frmDocument::DescribeField(ElementId Id) {
    QStringList Parts;
    if (IsAngle(Id))
        Parts << Text("Unità di misura: ") + UnitReaderName(Problem().Unit());
    if (Problem().Entry(Id).Refused)
        Parts << InvalidReason(Id);
    SetDescription(Text1(Id), Parts.join(Text("; ")));
}

void frmDocument::DescribeOutcome() {
    const TriangleProblem& Shown = Problem();
    QString Drawing;
    switch (Shown.LastOutcome()) {
    case Outcome::FirstSet:
    case Outcome::SecondSetOnly:
    case Outcome::BothSets: {
        const ResultSet Set = Shown.ShownSet();
        Drawing = Text("Triangolo ") +
                  QString::fromStdString(TriangleKindText(Shown.Value(Set, ElementId::a),
                                                          Shown.Value(Set, ElementId::b),
                                                          Shown.Value(Set, ElementId::c))) +
                  Text(" inscritto in un cerchio");
        if (Shown.LastOutcome() == Outcome::BothSets)
            Drawing += Set == ResultSet::Second ? Text(" (il secondo dei due triangoli)")
                                                : Text(" (il primo dei due triangoli)");
        if (LabelsOn) {
            // What the labels write, in their order; the given elements said to be given.
            const FigureLabelTexts Texts = LabelTextsOf(Shown, Set);
            QStringList Named;
            for (std::size_t k = 0; k < 3; ++k)
                Named << QString::fromStdString(Texts.Sides[k]) +
                             (Texts.SideGiven[k] ? Text(" (dato)") : QString());
            for (std::size_t k = 0; k < 3; ++k)
                Named << QString::fromStdString(Texts.Angles[k]) +
                             (Texts.AngleGiven[k] ? Text(" (dato)") : QString());
            for (const std::string& Note : {Texts.Area, Texts.Perimeter})
                if (!Note.empty())
                    Named << QString::fromStdString(Note) + Text(" (dato)");
            Drawing += Text("; etichette: vertici A, B, C; ") + Named.join(Text("; "));
        }
        break;
    }
    case Outcome::None:
        Drawing = Text("Nessun triangolo: impossibile costruire triangoli con questi dati");
        break;
    case Outcome::InsufficientData:
        Drawing = Text("Nessun triangolo: dati insufficienti");
        break;
    }
    SetDescription(Picture, Drawing);
}

} // namespace talmeo
