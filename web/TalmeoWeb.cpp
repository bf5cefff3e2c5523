// The browser edition's binding: one triangle document, held by the same problem model that the desktop's
// document window drives (TriangleProblem), for the page's script (web/site/app.js) to show.
//
// How data flows through it: the page forwards each event of a field to the model as the window does:
// a keystroke (Edit), Esc (Revert), the focus entering (Examine) and leaving it or a click on its mark
// (Commit), the unit (SetUnit) and "2° Triangolo" (ChooseSecond). The model checks the text, says why
// it refuses one (EntryErrorText, the desktop's words), normalises and gives it and solves; the page then
// reads back from the model every field's entry (its text, red or not, and why), the given marks, the
// status, the drawing (drawing/FigureScene, the window's own scene code, written as SVG text with the
// labels placed by the window's code measuring DejaVu Sans from a table), the properties
// (PropertiesOf), the reason for no triangle and the worked solution (WorkedSolutionLines). Nothing here
// checks, solves or words anything itself: it is the binding, and returns texts and numbers.
//
// A vertex drag (drawing/VertexDrag) shows a live copy of the problem with the dragged sides given, read
// through the same functions; on release the sides are given to the problem itself. Every change of the
// givens (a commit, a drag) goes through the document's ProblemHistory, for undo and redo.

#include <talmeo/drawing/DejaVuLabelMetrics.h>
#include <talmeo/drawing/FigureScene.h>
#include <talmeo/drawing/FigureSvg.h>
#include <talmeo/drawing/TriangleFigure.h>
#include <talmeo/drawing/VertexDrag.h>
#include <talmeo/solver/ElementId.h>
#include <talmeo/solver/Outcome.h>
#include <talmeo/solver/ProblemHistory.h>
#include <talmeo/solver/TriangleProblem.h>
#include <talmeo/solver/TriangleProperties.h>
#include <talmeo/solver/TriangleReasons.h>
#include <talmeo/solver/WorkedSolution.h>
#include <talmeo/trig/AngleUnit.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>
#include <talmeo/web/SolveLoop.h>
#include <talmeo/web/SolveTexts.h>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace talmeo {
namespace {

// The properties panel's row captions, as the desktop's string table has them (15 lengths, 3 vertices,
// 4 centres, the kind).
constexpr std::array<const char*, 23> PropertyCaptions = {"Altezza relativa ad a",
                                                          "Altezza relativa a b",
                                                          "Altezza relativa a c",
                                                          "Mediana relativa ad a",
                                                          "Mediana relativa a b",
                                                          "Mediana relativa a c",
                                                          "Bisettrice dell'angolo Alfa",
                                                          "Bisettrice dell'angolo Beta",
                                                          "Bisettrice dell'angolo Gamma",
                                                          "Raggio del cerchio inscritto",
                                                          "Raggio del cerchio circoscritto",
                                                          "Raggio del cerchio exinscritto relativo ad a",
                                                          "Raggio del cerchio exinscritto relativo a b",
                                                          "Raggio del cerchio exinscritto relativo a c",
                                                          "Semiperimetro",
                                                          "Vertice A",
                                                          "Vertice B",
                                                          "Vertice C",
                                                          "Baricentro",
                                                          "Incentro",
                                                          "Circocentro",
                                                          "Ortocentro",
                                                          "Tipo"};

std::string PointText(const PuntoCls& Point) {
    // The number text has a decimal comma: a semicolon parts the coordinates.
    return "(" + NumberText(Point.X) + "; " + NumberText(Point.Y) + ")";
}

class WebDocument {
public:
    // A new document as the desktop opens one: unit Grad, then the sides 100, 100 and 100 typed and
    // committed in turn.
    WebDocument() : Problem(AngleUnit::Grad) {
        for (const ElementId Id : {ElementId::a, ElementId::b, ElementId::c}) {
            Problem.Edit(Id, "100");
            Problem.Commit(Id);
        }
    }

    // ---- Events of a field, forwarded to the model ----------------------------------------------
    // The user typed: field Id now holds Text (a lone separator becomes "0,": read FieldText back).
    void Edit(int Id, const std::string& Text) { Problem.Edit(ElementOfCode(Id), Text); }
    // Esc: the field gets back its last committed text; nothing is committed.
    void Revert(int Id) { Problem.Revert(ElementOfCode(Id)); }
    // The focus entered field Id.
    void Examine(int Id) { Problem.Examine(ElementOfCode(Id)); }
    // The focus left field Id, or its mark was clicked: its text is committed and the triangle solved
    // again. False, with nothing committed and the field red with its reason, when the text is refused.
    bool Commit(int Id) {
        // A commit that changes the givens is a step of the history (Ctrl+Z).
        bool Taken = true;
        History.Apply(Problem, [&] { Taken = Problem.Commit(ElementOfCode(Id)); });
        return Taken;
    }
    // Shows angles in unit Unit (0 Deg, 1 Dms, 2 Grad, 3 Rad).
    void SetUnit(int Unit) { Problem.SetUnit(AngleUnitOfCode(Unit)); }
    // Checks or unchecks "2° Triangolo" (only a problem with two triangles has a second to choose).
    void ChooseSecond(bool Second) { Problem.ChooseSecond(Second); }

    // ---- What the page shows --------------------------------------------------------------------
    int Unit() const { return static_cast<int>(View().Unit()); }
    int OutcomeCode() const { return talmeo::OutcomeCode(View().LastOutcome()); }
    std::string Status() const { return std::string(View().StatusText()); }
    // Field Id's text: a result, a committed text, or what is being typed (also a refused text).
    std::string FieldText(int Id) const { return View().Entry(ElementOfCode(Id)).Text; }
    // Whether field Id is red (its text cannot be committed).
    bool FieldRefused(int Id) const { return View().Entry(ElementOfCode(Id)).Refused; }
    // Why field Id is red, as the window says it ("I minuti devono essere minori di 60"); "" when not.
    std::string FieldReason(int Id) const {
        const FieldEntry& Entry = View().Entry(ElementOfCode(Id));
        return Entry.Refused ? EntryErrorText(Entry.Check) : std::string();
    }
    // After a failure the fields that were not given keep the last triangle's values, shown dimmed.
    bool FieldDimmed(int Id) const {
        const Outcome Found = View().LastOutcome();
        return !ShowsFirstSet(Found) && !ShowsSecondSet(Found) && GivenMark(Id).empty();
    }
    // "1" for the most recently given element, "2", "3", or "" for one not given (while a vertex is
    // dragged, the givens before the drag: the dragged sides are given on release).
    std::string GivenMark(int Id) const {
        for (std::int16_t Slot = 1; Slot <= 3; ++Slot)
            if (Problem.GivenId(Slot) == ElementOfCode(Id))
                return std::to_string(Slot);
        return {};
    }
    bool SecondEnabled() const { return View().LastOutcome() == Outcome::BothSets; }
    bool SecondChecked() const { return View().SecondChosen(); }

    // The drawing as a complete SVG image of Side pixels (the window's scene: outcome circle, arcs,
    // sides, and with Labels the vertex letters, the sides' and angles' values, the given ones bold);
    // while a vertex is dragged, the live triangle where the drag put it.
    std::string Svg(int Side, bool Labels) const {
        SceneExtras Extras;
        Extras.Labels = Labels;
        if (Step)
            Extras.DragVertices = Step->Vertices;
        return FigureSvgText(BuildFigureScene(View(), 0xFFFFFF, Extras, Metrics), Side, "Talmeo");
    }

    // The drawn vertices A', B', C' in user units, [ax, ay, bx, by, cx, cy] (while dragged, where the drag
    // put them); empty when no triangle is shown.
    emscripten::val Vertices() const {
        emscripten::val Out = emscripten::val::array();
        const std::optional<ResultSet> Set = Shown();
        if (!Set)
            return Out;
        const TrigCls Trig;
        for (const PuntoCls& V :
             Step ? Step->Vertices : FigureVertices(MakeTriangleFigure(View().Solver(), Trig, *Set))) {
            Out.call<void>("push", V.X);
            Out.call<void>("push", V.Y);
        }
        return Out;
    }

    // ---- Dragging a vertex (drawing/VertexDrag) ----------------------------------------------------
    // Starts dragging a vertex of the shown triangle; false when none is shown. Until EndDrag every text
    // above is the live triangle's.
    bool StartDrag() {
        Drag = StartVertexDrag(Problem);
        Step.reset();
        Live.reset();
        return Drag.has_value();
    }
    // Vertex (0 A, 1 B, 2 C) moved towards (X, Y), user units: the live triangle has the sides it makes,
    // given as if typed to a copy of the problem (nothing is committed).
    void MoveDragged(int Vertex, double X, double Y) {
        if (!Drag || Vertex < 0 || Vertex > 2)
            return;
        PuntoCls Target;
        Target.X = X;
        Target.Y = Y;
        Step = MoveVertex(*Drag, static_cast<FigureVertex>(Vertex), Target);
        Live = Problem;
        CommitDraggedSides(*Live, *Step);
    }
    // Why the dragged vertex stopped short of the pointer (Italian), or "".
    std::string DragStopReason() const {
        return Drag && Step ? DragStopText(Step->Stop, *Drag) : std::string();
    }
    // The drag ends: the sides become the givens, as if typed (one step of the history). Whether the givens
    // changed.
    bool EndDrag() {
        bool Changed = false;
        if (Drag && Step)
            Changed = History.Apply(Problem, [&] { CommitDraggedSides(Problem, *Step); });
        CancelDrag();
        return Changed;
    }
    // The drag ends without a change.
    void CancelDrag() {
        Drag.reset();
        Step.reset();
        Live.reset();
    }

    // ---- Undo -------------------------------------------------------------------------------------
    // The givens before the last change, typed or dragged (the unit stays); false when there is none.
    bool Undo() { return !Drag && MoveInHistory(&ProblemHistory::Undo); }
    // The last undone change again; false when there is none.
    bool Redo() { return !Drag && MoveInHistory(&ProblemHistory::Redo); }
    // Whether there is a change to undo, or (CanRedo) an undone one to redo.
    bool CanUndo() const { return History.CanUndo(); }
    bool CanRedo() const { return History.CanRedo(); }

    // The properties of the triangle on show (PropertiesOf, as every front end), as [caption, text]
    // rows; empty when none is shown.
    emscripten::val Properties() const {
        using emscripten::val;
        val Rows = val::array();
        const std::optional<ResultSet> Set = Shown();
        const std::optional<TriangleProperties> Found = Set ? PropertiesOf(View(), *Set) : std::nullopt;
        if (!Found)
            return Rows;
        const TriangleProperties& P = *Found;
        std::vector<std::string> Texts;
        for (const double Length : P.Lengths())
            Texts.push_back(NumberText(Length));
        for (const PuntoCls* Point :
             {&P.A, &P.B, &P.C, &P.Centroid, &P.Incenter, &P.Circumcenter, &P.Orthocenter})
            Texts.push_back(PointText(*Point));
        Texts.push_back(std::string(SidesKindItalian(P.Sides)) + ", " +
                        std::string(AnglesKindItalian(P.Angles)));
        for (std::size_t Row = 0; Row < Texts.size(); ++Row) {
            val Pair = val::array();
            Pair.call<void>("push", std::string(PropertyCaptions[Row]));
            Pair.call<void>("push", Texts[Row]);
            Rows.call<void>("push", Pair);
        }
        return Rows;
    }

    // Why there is no triangle (one Italian sentence), or "" when there is one or too few elements; for a
    // triangle so flat that its rounded sides look aligned, the note that says so, as the window shows it.
    std::string Reason() const {
        if (const std::optional<NoTriangleReason> Why = ReasonForOutcome(View()))
            return Why->Text;
        const std::optional<ResultNote> Note = NoteForOutcome(View());
        return Note ? Note->Text : std::string();
    }
    // The reason's (or the note's) short form, as the status bar's second panel shows it.
    std::string ReasonSummary_() const {
        if (const std::optional<NoTriangleReason> Why = ReasonForOutcome(View()))
            return ReasonSummary(*Why);
        const std::optional<ResultNote> Note = NoteForOutcome(View());
        return Note ? Note->Summary : std::string();
    }

    // The worked solution, lines ending in "\n", as the window's worked-solution view has it.
    std::string Worked() const { return WorkedSolutionLines(View()); }

private:
    // The set on show, or nothing when no triangle is.
    std::optional<ResultSet> Shown() const {
        const Outcome Found = View().LastOutcome();
        if (!ShowsFirstSet(Found) && !ShowsSecondSet(Found))
            return std::nullopt;
        return View().ShownSet();
    }

    // Undo or redo. The problem kept for it may hold the text that was being typed when it was kept (the
    // edit that the change committed): the fields keep what they hold now instead, a text being typed
    // (left red) as it is, any other as the restored problem shows it.
    bool MoveInHistory(bool (ProblemHistory::*Move)(TriangleProblem&)) {
        const TriangleProblem Now = Problem;
        if (!(History.*Move)(Problem))
            return false;
        for (int Code = 1; Code <= 8; ++Code) {
            const ElementId Id = ElementOfCode(Code);
            if (Now.Entry(Id).Edited)
                Problem.Edit(Id, Now.Entry(Id).Text);
            else if (Problem.Entry(Id).Edited)
                Problem.Revert(Id);
        }
        return true;
    }

    // The problem on show: the live one while a vertex is dragged.
    const TriangleProblem& View() const { return Live ? *Live : Problem; }

    TriangleProblem Problem;
    ProblemHistory History;
    std::optional<VertexDrag> Drag;      // while a vertex is dragged
    std::optional<VertexDragStep> Step;  // its last move
    std::optional<TriangleProblem> Live; // the problem with the move's sides given
    DejaVuLabelMetrics Metrics;
};

// The number text of Value, and Value's bits as 16 hexadecimal digits read back (for tests that hold
// the browser build's number text against the desktop's).
std::string NumberTextOfBits(const std::string& Hex) {
    std::uint64_t Bits = 0;
    for (const char Ch : Hex)
        Bits = Bits * 16 + static_cast<std::uint64_t>(Ch <= '9' ? Ch - '0' : (Ch | 0x20) - 'a' + 10);
    double Value = 0;
    static_assert(sizeof Value == sizeof Bits);
    __builtin_memcpy(&Value, &Bits, sizeof Value);
    return NumberText(Value);
}

// The answer lines of problem lines (talmeo/web/SolveTexts.h), for the comparison of this module with the
// desktop build (web/compare/compare-builds.mjs, under Node).
std::string SolveProblemLinesText(const std::string& Text) {
    return SolveProblemLines(Text);
}

} // namespace
} // namespace talmeo

EMSCRIPTEN_BINDINGS(talmeo_web) {
    using namespace emscripten;
    using talmeo::WebDocument;
    class_<WebDocument>("Document")
        .constructor<>()
        .function("edit", &WebDocument::Edit)
        .function("revert", &WebDocument::Revert)
        .function("examine", &WebDocument::Examine)
        .function("commit", &WebDocument::Commit)
        .function("setUnit", &WebDocument::SetUnit)
        .function("chooseSecond", &WebDocument::ChooseSecond)
        .function("unit", &WebDocument::Unit)
        .function("outcome", &WebDocument::OutcomeCode)
        .function("status", &WebDocument::Status)
        .function("fieldText", &WebDocument::FieldText)
        .function("fieldRefused", &WebDocument::FieldRefused)
        .function("fieldReason", &WebDocument::FieldReason)
        .function("fieldDimmed", &WebDocument::FieldDimmed)
        .function("givenMark", &WebDocument::GivenMark)
        .function("secondEnabled", &WebDocument::SecondEnabled)
        .function("secondChecked", &WebDocument::SecondChecked)
        .function("svg", &WebDocument::Svg)
        .function("vertices", &WebDocument::Vertices)
        .function("startDrag", &WebDocument::StartDrag)
        .function("moveVertex", &WebDocument::MoveDragged)
        .function("dragStop", &WebDocument::DragStopReason)
        .function("endDrag", &WebDocument::EndDrag)
        .function("cancelDrag", &WebDocument::CancelDrag)
        .function("undo", &WebDocument::Undo)
        .function("redo", &WebDocument::Redo)
        .function("canUndo", &WebDocument::CanUndo)
        .function("canRedo", &WebDocument::CanRedo)
        .function("properties", &WebDocument::Properties)
        .function("reason", &WebDocument::Reason)
        .function("reasonSummary", &WebDocument::ReasonSummary_)
        .function("worked", &WebDocument::Worked);
    function("solveMany", &talmeo::SolveMany);
    function("numberTextOfBits", &talmeo::NumberTextOfBits);
    function("solveProblemLines", &talmeo::SolveProblemLinesText);
}
