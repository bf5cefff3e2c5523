// The browser edition's binding: one triangle document, held by the same problem model that the desktop's
// document window drives (TriangleProblem), for the page's script (web/site/app.js) to show.
//
// How data flows through it: the page forwards each event of a field to the model as the window does:
// a keystroke (Edit), Esc (Revert), the focus entering (Examine) and leaving it or a click on its mark
// (Commit), the unit (SetUnit) and "2° Triangolo" (ChooseSecond). The model checks the text, says why
// it refuses one (EntryErrorText, the desktop's words), normalises and gives it and solves; the page then
// reads back from the model every field's entry (its text, red or not, and why), the given marks, the
// status, the figure (drawing/TriangleFigure, the window's own figure code), the properties
// (PropertiesOf), the reason for no triangle and the worked solution (WorkedSolutionLines). Nothing here
// checks, solves or words anything itself: it is the binding, and returns texts and numbers.

#include <talmeo/drawing/TriangleFigure.h>
#include <talmeo/solver/ElementId.h>
#include <talmeo/solver/Outcome.h>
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

std::string ColorText(std::uint32_t Bgr) {
    // 0xBBGGRR as CSS's #rrggbb.
    static constexpr char Hex[] = "0123456789abcdef";
    std::string Css = "#";
    for (const unsigned Shift : {0u, 8u, 16u}) {
        const unsigned Byte = (Bgr >> Shift) & 0xFFu;
        Css += Hex[Byte >> 4];
        Css += Hex[Byte & 0xFu];
    }
    return Css;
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
    bool Commit(int Id) { return Problem.Commit(ElementOfCode(Id)); }
    // Shows angles in unit Unit (0 Deg, 1 Dms, 2 Grad, 3 Rad).
    void SetUnit(int Unit) { Problem.SetUnit(AngleUnitOfCode(Unit)); }
    // Checks or unchecks "2° Triangolo" (only a problem with two triangles has a second to choose).
    void ChooseSecond(bool Second) { Problem.ChooseSecond(Second); }

    // ---- What the page shows --------------------------------------------------------------------
    int Unit() const { return static_cast<int>(Problem.Unit()); }
    int OutcomeCode() const { return talmeo::OutcomeCode(Problem.LastOutcome()); }
    std::string Status() const { return std::string(Problem.StatusText()); }
    // Field Id's text: a result, a committed text, or what is being typed (also a refused text).
    std::string FieldText(int Id) const { return Problem.Entry(ElementOfCode(Id)).Text; }
    // Whether field Id is red (its text cannot be committed).
    bool FieldRefused(int Id) const { return Problem.Entry(ElementOfCode(Id)).Refused; }
    // Why field Id is red, as the window says it ("I minuti devono essere minori di 60"); "" when not.
    std::string FieldReason(int Id) const {
        const FieldEntry& Entry = Problem.Entry(ElementOfCode(Id));
        return Entry.Refused ? EntryErrorText(Entry.Check) : std::string();
    }
    // After a failure the fields that were not given keep the last triangle's values, shown dimmed.
    bool FieldDimmed(int Id) const {
        const Outcome Found = Problem.LastOutcome();
        return !ShowsFirstSet(Found) && !ShowsSecondSet(Found) && GivenMark(Id).empty();
    }
    // "1" for the most recently given element, "2", "3", or "" for one not given.
    std::string GivenMark(int Id) const {
        for (std::int16_t Slot = 1; Slot <= 3; ++Slot)
            if (Problem.GivenId(Slot) == ElementOfCode(Id))
                return std::to_string(Slot);
        return {};
    }
    bool SecondEnabled() const { return Problem.LastOutcome() == Outcome::BothSets; }
    bool SecondChecked() const { return Problem.SecondChosen(); }

    // The drawing: {circle: {color, width}, failure, sides: [[x1, y1, x2, y2] x3], arcs: [{x, y, r,
    // color, start, end} x3]} in the drawing area's user units (y upwards, circle radius 45000).
    emscripten::val Figure() const {
        using emscripten::val;
        const std::optional<ResultSet> Set = Shown();
        const OutcomeCircle Circle = OutcomeCircleOf(Problem.LastOutcome(), Problem.ShownSet());
        // The window's figure code, which only reads the solver.
        const TriangleFigure Drawn =
            Set ? MakeTriangleFigure(Problem.Solver(), Trig, *Set) : TriangleFigure{};
        val Out = val::object();
        val CircleOut = val::object();
        CircleOut.set("color", ColorText(Circle.Color));
        CircleOut.set("width", Circle.Width);
        Out.set("circle", CircleOut);
        Out.set("radius", OutcomeCircleRadius);
        Out.set("failure", !Set);
        val Sides = val::array();
        val Arcs = val::array();
        for (std::size_t k = 0; k < 3; ++k) {
            const FigureSegment& S = Set ? Drawn.Sides[k] : FailureSides[k];
            val Side = val::object();
            Side.set("x1", S.From.X);
            Side.set("y1", S.From.Y);
            Side.set("x2", S.To.X);
            Side.set("y2", S.To.Y);
            Side.set("color", ColorText(SideColors[k + 1]));
            Side.set("width", SideWidth);
            Sides.call<void>("push", Side);
            if (Set) {
                const FigureArc& A = Drawn.Arcs[k];
                val Arc = val::object();
                Arc.set("x", A.Centre.X);
                Arc.set("y", A.Centre.Y);
                Arc.set("r", A.Radius);
                Arc.set("color", ColorText(A.Color));
                Arc.set("start", A.StartAngle);
                Arc.set("end", A.EndAngle);
                Arc.set("width", ArcWidth);
                Arcs.call<void>("push", Arc);
            }
        }
        Out.set("sides", Sides);
        Out.set("arcs", Arcs);
        return Out;
    }

    // The properties of the triangle on show (PropertiesOf, as every front end), as [caption, text]
    // rows; empty when none is shown.
    emscripten::val Properties() const {
        using emscripten::val;
        val Rows = val::array();
        const std::optional<ResultSet> Set = Shown();
        const std::optional<TriangleProperties> Found = Set ? PropertiesOf(Problem, *Set) : std::nullopt;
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
        if (const std::optional<NoTriangleReason> Why = ReasonForOutcome(Problem))
            return Why->Text;
        const std::optional<ResultNote> Note = NoteForOutcome(Problem);
        return Note ? Note->Text : std::string();
    }
    // The reason's (or the note's) short form, as the status bar's second panel shows it.
    std::string ReasonSummary_() const {
        if (const std::optional<NoTriangleReason> Why = ReasonForOutcome(Problem))
            return ReasonSummary(*Why);
        const std::optional<ResultNote> Note = NoteForOutcome(Problem);
        return Note ? Note->Summary : std::string();
    }

    // The worked solution, lines ending in "\n", as the window's worked-solution view has it.
    std::string Worked() const { return WorkedSolutionLines(Problem); }

private:
    // The set on show, or nothing when no triangle is.
    std::optional<ResultSet> Shown() const {
        const Outcome Found = Problem.LastOutcome();
        if (!ShowsFirstSet(Found) && !ShowsSecondSet(Found))
            return std::nullopt;
        return Problem.ShownSet();
    }

    TriangleProblem Problem;
    TrigCls Trig;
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
        .function("figure", &WebDocument::Figure)
        .function("properties", &WebDocument::Properties)
        .function("reason", &WebDocument::Reason)
        .function("reasonSummary", &WebDocument::ReasonSummary_)
        .function("worked", &WebDocument::Worked);
    function("solveMany", &talmeo::SolveMany);
    function("numberTextOfBits", &talmeo::NumberTextOfBits);
    function("solveProblemLines", &talmeo::SolveProblemLinesText);
}
