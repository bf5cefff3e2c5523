// The browser edition's binding: one triangle document as the desktop's document window holds it, for
// the page's script (web/site/talmeo.js) to show.
//
// How data flows through it: the page hands a field's typed text to Commit (on Enter or when the field
// loses the focus); the text is read as the window reads it (TriangleProblem::ReadEntry), normalised to
// its number text and given to the problem model, which solves; the document then holds, as the window
// does, the eight field texts, the given marks, the status, whether "2° Triangolo" may be chosen, the
// figure (drawing/TriangleFigure, the window's own figure code), the properties, the reason for no
// triangle and the worked solution. Nothing here knows of the page: it returns texts and numbers.

#include "drawing/TriangleFigure.h"
#include "solver/ElementId.h"
#include "solver/Outcome.h"
#include "solver/TriangleProblem.h"
#include "solver/TriangleProperties.h"
#include "solver/TriangleReasons.h"
#include "solver/WorkedSolution.h"
#include "trig/AngleUnit.h"
#include "trig/NumberText.h"
#include "trig/TrigCls.h"
#include "web/SolveLoop.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cmath>
#include <cstdint>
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
    // A new document as the desktop opens one: unit Grad, then the sides 100, 100 and 100 given in turn.
    WebDocument() : Problem(AngleUnit::Grad) {
        for (std::int16_t Id = 4; Id <= 6; ++Id)
            ShowValue(Id, ResultSet::First);
        for (std::int16_t Id = 1; Id <= 3; ++Id) {
            Field[static_cast<std::size_t>(Id)] = "100";
            CalcWithText(Id);
        }
    }

    // "" when Text is what field Id accepts, else why not ("Numero non valido", ...), as the window
    // says it beside a red field.
    std::string InvalidReason(int Id, const std::string& Text) const {
        const ElementId Element = ElementOfCode(Id);
        double Value = 0;
        if (Problem.ReadEntry(Element, Text, Value))
            return {};
        const TrigCls Reader;
        if (!Reader.TextToDouble(Text, Value))
            return "Numero non valido";
        if (!(Value > 0))
            return "Il valore deve essere maggiore di zero";
        if (IsAngle(Element)) {
            double Radians = 0;
            if (!Reader.TextToAngle(Text, Problem.Unit(), Value, Radians)) {
                static constexpr std::array<double, 4> FlatAngle{180, 180, 200, 3.14159265358979};
                if (Value >= FlatAngle[AngleUnitIndex(Problem.Unit())])
                    return "L'angolo deve essere minore dell'angolo piatto";
                return "Angolo non valido";
            }
        }
        return IsAngle(Element) ? "Angolo non valido" : "Numero non valido";
    }

    // Commits Text as field Id's value: false (nothing changes) when the field does not accept it;
    // otherwise the field shows the normalised text, the element becomes the most recent given one and
    // the triangle is solved again.
    bool Commit(int Id, const std::string& Text) {
        double Value = 0;
        if (!Problem.ReadEntry(ElementOfCode(Id), Text, Value))
            return false;
        Field[static_cast<std::size_t>(Id)] = NumberText(Value);
        CalcWithText(static_cast<std::int16_t>(Id));
        return true;
    }

    // Shows angles in unit Unit (0 Deg, 1 Dms, 2 Grad, 3 Rad): only the angle fields are written again.
    void SetUnit(int Unit) {
        Problem.SetUnit(AngleUnitOfCode(Unit));
        const bool SetB = SecondChecked || Problem.LastOutcome() == Outcome::SecondSetOnly;
        for (std::int16_t Id = 4; Id <= 6; ++Id)
            ShowValue(Id, SetB ? ResultSet::Second : ResultSet::First);
    }

    // Checks or unchecks "2° Triangolo" (only after two triangles were found).
    void ChooseSecond(bool Second) {
        if (!SecondEnabled)
            return;
        SecondChecked = Second;
        Problem.ChooseSecond(Second);
        OutSet(Second);
    }

    int Unit() const { return static_cast<int>(Problem.Unit()); }
    int OutcomeCode() const { return talmeo::OutcomeCode(Problem.LastOutcome()); }
    std::string Status() const { return std::string(Problem.StatusText()); }
    std::string FieldText(int Id) const { return Field[ElementIndex(ElementOfCode(Id))]; }
    // After a failure the fields that were not given keep the last triangle's values, shown dimmed.
    bool FieldDimmed(int Id) const { return Dimmed[ElementIndex(ElementOfCode(Id))]; }
    // "1" for the most recently given element, "2", "3", or "" for one not given.
    std::string GivenMark(int Id) const {
        for (std::int16_t Slot = 1; Slot <= 3; ++Slot)
            if (Problem.GivenId(Slot) == ElementOfCode(Id))
                return std::to_string(Slot);
        return {};
    }
    bool SecondEnabled_() const { return SecondEnabled; }
    bool SecondChecked_() const { return SecondChecked; }

    // The drawing: {circle: {color, width}, failure, sides: [[x1, y1, x2, y2] x3], arcs: [{x, y, r,
    // color, start, end} x3]} in the drawing area's user units (y upwards, circle radius 45000).
    emscripten::val Figure() const {
        using emscripten::val;
        val Out = val::object();
        val Circle = val::object();
        Circle.set("color", ColorText(CircleState.Color));
        Circle.set("width", CircleState.Width);
        Out.set("circle", Circle);
        Out.set("radius", OutcomeCircleRadius);
        Out.set("failure", ShownSetNumber == 0);
        val Sides = val::array();
        val Arcs = val::array();
        for (std::size_t k = 0; k < 3; ++k) {
            const FigureSegment& S = ShownSetNumber == 0 ? FailureSides[k] : Drawn.Sides[k];
            val Side = val::object();
            Side.set("x1", S.From.X);
            Side.set("y1", S.From.Y);
            Side.set("x2", S.To.X);
            Side.set("y2", S.To.Y);
            Side.set("color", ColorText(SideColors[k + 1]));
            Side.set("width", SideWidth);
            Sides.call<void>("push", Side);
            if (ShownSetNumber != 0) {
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

    // The properties of the triangle on show, as [caption, text] rows; empty when none is shown.
    emscripten::val Properties() const {
        using emscripten::val;
        val Rows = val::array();
        if (ShownSetNumber == 0)
            return Rows;
        const ResultSet Set = ShownSetNumber == 1 ? ResultSet::First : ResultSet::Second;
        TriangleProperties P;
        if (!ComputeTriangleProperties(Problem.Value(Set, ElementId::a), Problem.Value(Set, ElementId::b),
                                       Problem.Value(Set, ElementId::c), P))
            return Rows;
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

    // Why there is no triangle (one Italian sentence), or "" when the last outcome is not "none".
    std::string Reason() const {
        if (Problem.LastOutcome() != Outcome::None)
            return {};
        return ReasonForNoTriangle(Problem.Solver(), Problem.Unit()).Text;
    }
    // The reason's short form, as the status bar's second panel shows it.
    std::string ReasonSummary_() const {
        if (Problem.LastOutcome() != Outcome::None)
            return {};
        return ReasonSummary(ReasonForNoTriangle(Problem.Solver(), Problem.Unit()));
    }

    // The worked solution of the given elements, lines ending in "\n".
    std::string Worked() const {
        const std::string Text = WorkedSolution(Problem.Solver(), Problem.Unit());
        if (Text.empty())
            return "Dati insufficienti: servono tre elementi diversi.\n";
        std::string Lines;
        Lines.reserve(Text.size());
        for (const char Ch : Text)
            if (Ch != '\r')
                Lines += Ch;
        return Lines;
    }

private:
    void CalcWithText(std::int16_t Id) {
        const auto Index = static_cast<std::size_t>(Id);
        // A field untouched since it was written stands for the full-precision value behind its text.
        const bool Untouched = !ShownTexts[Index].empty() && Field[Index] == ShownTexts[Index];
        const double Value = Untouched ? ShownValues[Index] : NumberTextValue(Field[Index]);
        SecondEnabled = false;
        SecondChecked = false;
        const Outcome Result = Problem.GiveShownValue(ElementOfCode(Id), Value);
        switch (Result) {
        case Outcome::FirstSet:
        case Outcome::BothSets:
            OutSet(false);
            break;
        case Outcome::SecondSetOnly:
            OutSet(true);
            break;
        case Outcome::None:
        case Outcome::InsufficientData:
            ShownSetNumber = 0;
            CircleState = FailureCircle;
            break;
        }
        SecondEnabled = Result == Outcome::BothSets;
        const bool Failed = Result == Outcome::None || Result == Outcome::InsufficientData;
        std::array<bool, 9> Given{};
        for (std::int16_t Slot = 1; Slot <= 3; ++Slot)
            if (Problem.GivenId(Slot) != ElementId::Empty)
                Given[ElementIndex(Problem.GivenId(Slot))] = true;
        for (std::size_t k = 1; k <= 8; ++k)
            Dimmed[k] = Failed && !Given[k];
    }

    void ShowValue(std::int16_t Id, ResultSet Set) {
        const auto Index = static_cast<std::size_t>(Id);
        Field[Index] = Problem.ShownText(Set, ElementOfCode(Id));
        ShownTexts[Index] = Field[Index];
        ShownValues[Index] = Problem.ShownValue(Set, ElementOfCode(Id));
    }

    void OutSet(bool SetB) {
        const ResultSet Set = SetB ? ResultSet::Second : ResultSet::First;
        for (std::int16_t Id = 1; Id <= 8; ++Id)
            ShowValue(Id, Set);
        ShownSetNumber = SetB ? 2 : 1;
        CircleState = OutcomeCircleOf(talmeo::OutcomeCode(Problem.LastOutcome()), ShownSetNumber);
        // The window's figure code, on the solver's own records (a right angle at B rewrites Beta).
        Drawn = MakeTriangleFigure(Problem.Solver(), Trig, ShownSetNumber);
    }

    TriangleProblem Problem;
    TrigCls Trig;
    std::array<std::string, 9> Field{};
    std::array<std::string, 9> ShownTexts{};
    std::array<double, 9> ShownValues{};
    std::array<bool, 9> Dimmed{};
    bool SecondEnabled = false;
    bool SecondChecked = false;
    int ShownSetNumber = 0; // 0: the failure picture
    OutcomeCircle CircleState = FailureCircle;
    TriangleFigure Drawn{};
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

} // namespace
} // namespace talmeo

EMSCRIPTEN_BINDINGS(talmeo_web) {
    using namespace emscripten;
    using talmeo::WebDocument;
    class_<WebDocument>("Document")
        .constructor<>()
        .function("invalidReason", &WebDocument::InvalidReason)
        .function("commit", &WebDocument::Commit)
        .function("setUnit", &WebDocument::SetUnit)
        .function("chooseSecond", &WebDocument::ChooseSecond)
        .function("unit", &WebDocument::Unit)
        .function("outcome", &WebDocument::OutcomeCode)
        .function("status", &WebDocument::Status)
        .function("fieldText", &WebDocument::FieldText)
        .function("fieldDimmed", &WebDocument::FieldDimmed)
        .function("givenMark", &WebDocument::GivenMark)
        .function("secondEnabled", &WebDocument::SecondEnabled_)
        .function("secondChecked", &WebDocument::SecondChecked_)
        .function("figure", &WebDocument::Figure)
        .function("properties", &WebDocument::Properties)
        .function("reason", &WebDocument::Reason)
        .function("reasonSummary", &WebDocument::ReasonSummary_)
        .function("worked", &WebDocument::Worked);
    function("solveMany", &talmeo::SolveMany);
    function("numberTextOfBits", &talmeo::NumberTextOfBits);
}
