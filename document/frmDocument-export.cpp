// frmDocument: the solution and the drawing as they are shown, for the clipboard, files and printing.
#include <talmeo/document/frmDocument.h>
#include <talmeo/drawing/FigureOverlays.h>
#include <talmeo/solver/TriangleProperties.h>
#include <talmeo/solver/TriangleReasons.h>
#include <talmeo/trig/NumberText.h>

#include <string>
#include <utility>

namespace talmeo {

namespace {

QString Latin(std::string_view Text) {
    return QString::fromLatin1(Text.data(), static_cast<qsizetype>(Text.size()));
}

// The properties of result set Set, from its sides and angles (exact for needle-like triangles too).
std::vector<std::pair<QString, QString>> PropertyTexts(const TriangleProblem& Shown, ResultSet Set) {
    std::vector<std::pair<QString, QString>> Texts;
    const std::optional<TriangleProperties> Found = PropertiesOf(Shown, Set);
    if (!Found)
        return Texts;
    const TriangleProperties& P = *Found;
    const auto Lengths = P.Lengths();
    for (std::size_t k = 0; k < Lengths.size(); ++k)
        Texts.emplace_back(QString::fromLatin1(LengthPropertyKeys[k].data(),
                                               static_cast<qsizetype>(LengthPropertyKeys[k].size())),
                           QString::fromStdString(NumberText(Lengths[k])));
    const std::string Kind =
        std::string(SidesKindItalian(P.Sides)) + ", " + std::string(AnglesKindItalian(P.Angles));
    Texts.emplace_back(QStringLiteral("tipo"), QString::fromStdString(Kind));
    return Texts;
}

} // namespace

frmDocument::ShownSolution frmDocument::Solution() const {
    // Everything comes from the model: the results as solved, never a text that is being typed.
    const TriangleProblem& Shown = GetProblem();
    const Outcome Found = Shown.LastOutcome();
    ShownSolution Result;
    Result.Status = Latin(OutcomeStatusText(Found));
    Result.Unit = QString::fromUtf8("Unità angolare: ") + Latin(AngleUnitCaption(Shown.Unit()));

    // The given elements in the order they were given (the oldest first).
    QStringList Given;
    for (std::int16_t Slot = 3; Slot >= 1; --Slot) {
        const ElementId Id = Shown.GivenId(Slot);
        if (Id != ElementId::Empty)
            Given << Latin(ElementCaption(Id)) + QStringLiteral(" = ") +
                         QString::fromStdString(NumberText(Shown.GivenValue(Slot)));
    }
    Result.Given = QStringLiteral("Elementi dati: ") +
                   (Given.isEmpty() ? QStringLiteral("nessuno") : Given.join(QStringLiteral("; ")));

    if (const std::optional<NoTriangleReason> Why = ReasonForOutcome(Shown))
        Result.Reason = QStringLiteral("Motivo: ") + QString::fromStdString(Why->Text);
    else if (Found == Outcome::InsufficientData)
        Result.Reason = QStringLiteral("Motivo: servono tre elementi diversi");

    // A field whose text is not the one the results were solved from is named, with why it is not used.
    for (const ElementId Id : AllElements) {
        const FieldEntry& Entry = Shown.Entry(Id);
        if (!Entry.Refused && (!Entry.Edited || Entry.Text == Entry.CommittedText))
            continue;
        const QString Typed =
            Latin(ElementCaption(Id)) + QStringLiteral(" = ") + QString::fromStdString(Entry.Text);
        Result.NotUsed << (Entry.Check.Valid
                               ? QStringLiteral("Non ancora usato: ") + Typed
                               : QString::fromUtf8("Non valido, non usato: ") + Typed + QStringLiteral(" (") +
                                     QString::fromStdString(EntryErrorText(Entry.Check)) +
                                     QStringLiteral(")"));
    }

    for (const ResultSet Set : ReportedSets(Found)) {
        std::array<QString, 9> Texts;
        for (const ElementId Id : AllElements)
            Texts[ElementIndex(Id)] = QString::fromStdString(Shown.ShownText(Set, Id));
        Result.Triangles.push_back(Texts);
        Result.Properties.push_back(PropertyTexts(Shown, Set));
    }
    return Result;
}

DrawingScene frmDocument::Drawing() const {
    return Picture->Scene();
}

DrawingScene frmDocument::LabelledDrawing() const {
    DrawingScene Scene = Picture->Scene();
    const std::optional<ResultSet> Shown = ShownSet();
    if (LabelsOn || !Shown)
        return Scene;
    // The window shows the drawing as specified: the labels are laid out for the copy alone, around the
    // overlays it shows.
    const TriangleFigure Figure = MakeTriangleFigure(GetProblem().Solver(), TrigCls(), *Shown);
    TriangleProperties P;
    FigureOverlays Overlays;
    if (OverlayFlags != 0 && ShownProperties(P))
        Overlays = MakeFigureOverlays(Figure, P, OverlayFlags, (OverlayFlags & OverlayValues) != 0);
    Scene.Leaders.clear();
    Scene.Labels.clear();
    LayOutLabels(Figure, *Shown, Overlays, true, Scene.Leaders, Scene.Labels);
    return Scene;
}

} // namespace talmeo
