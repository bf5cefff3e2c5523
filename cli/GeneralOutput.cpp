// talmeo-cli solve with givens beyond the eight: reading the tokens, and the plain, JSON and worked outputs.
#include <talmeo/cli/GeneralOutput.h>

#include <talmeo/cli/PropertiesOutput.h>
#include <talmeo/solver/Outcome.h>
#include <talmeo/solver/TriangleProblem.h>
#include <talmeo/solver/TriangleProperties.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace talmeo::cli {

namespace {

// Takes the text before the first '=' as the element's name, so a value that itself holds '='
// stays whole. A token without '=' gives nullopt; otherwise the result is whatever
// GeneralElementFromCliName makes of that name.
std::optional<GeneralElement> ElementOfToken(std::string_view Token) {
    const auto Equals = Token.find('=');
    if (Equals == std::string_view::npos)
        return std::nullopt;
    return GeneralElementFromCliName(Token.substr(0, Equals));
}

// The last three different elements of the tokens, most recent first (as the window's queue holds them).
std::vector<std::size_t> LastThree(std::span<const std::string_view> Tokens) {
    std::vector<std::size_t> Picked;
    std::vector<GeneralElement> Seen;
    // Walks backwards so the latest token of each element wins. For a=1 b=2 a=3 c=4 the picks are
    // indices 3 (c), 2 (a) and 1 (b); a=1 is dropped as a repeat. Tokens without a known name are
    // passed over. Fewer than three distinct elements give a shorter vector.
    for (std::size_t i = Tokens.size(); i-- > 0 && Picked.size() < 3;) {
        const auto Id = ElementOfToken(Tokens[i]);
        if (!Id)
            continue;
        bool Again = false;
        for (GeneralElement s : Seen)
            Again = Again || s == *Id;
        if (Again)
            continue;
        Seen.push_back(*Id);
        Picked.push_back(i);
    }
    return Picked;
}

// An answer that never reached the solver, because there were fewer than three distinct elements,
// counts as insufficient data.
Outcome OutcomeOf(const GeneralAnswer& a) {
    return a.Solved ? GeneralOutcome(a.Solution) : Outcome::InsufficientData;
}

std::string StatusOf(const GeneralAnswer& a) {
    return a.Solved ? GeneralStatusText(a.Solution)
                    : std::string(OutcomeStatusText(Outcome::InsufficientData));
}

// A reason appears only when the solution carries one. Then it shows either on request or,
// unasked, when the status is Undetermined.
bool ShowsReason(const GeneralAnswer& a, bool WithReason) {
    if (!a.Solution.Reason)
        return false;
    return WithReason || a.Solution.Status == GeneralStatus::Undetermined;
}

// The properties use only the three sides and three angles of the general triangle; its other
// elements play no part.
TriangleProperties PropertiesOf(const GeneralTriangle& t) {
    TriangleProperties p;
    ComputeTriangleProperties(t[GeneralElement::a], t[GeneralElement::b], t[GeneralElement::c],
                              t[GeneralElement::Alfa], t[GeneralElement::Beta], t[GeneralElement::Gamma], p);
    return p;
}

// Angles are held in radians and converted to Unit for display; every other element passes through
// unchanged.
double ShownValue(GeneralElement Id, double Value, AngleUnit Unit) {
    return IsGeneralAngle(Id) ? TrigCls().Angle1ToAngle2(AngleUnit::Rad, Unit, Value) : Value;
}

} // namespace

// True as soon as one token names an element beyond the eight. Tokens without '=' or with unknown
// names are ignored here; SolveGeneralTokens is where they are refused.
bool NamesFurtherElement(std::span<const std::string_view> Tokens) {
    for (std::string_view t : Tokens)
        if (const auto Id = ElementOfToken(t); Id && !IsOneOfTheEight(*Id))
            return true;
    return false;
}

// Only the tokens LastThree picks decide, so an element beyond the eight that was later repeated
// does not count. The dereference holds because LastThree keeps only tokens whose name was
// recognised. An empty token list gives true.
bool LastThreeAreOfTheEight(std::span<const std::string_view> Tokens) {
    for (std::size_t i : LastThree(Tokens))
        if (!IsOneOfTheEight(*ElementOfToken(Tokens[i])))
            return false;
    return true;
}

bool SolveGeneralTokens(std::span<const std::string_view> Tokens, AngleUnit Unit, GeneralAnswer& Answer,
                        std::string& Why) {
    // Reader parses each value with the rules of the eight fields in Unit; Trig later turns the
    // picked angles into radians.
    const TriangleProblem Reader(Unit);
    const TrigCls Trig;
    // Every token must be an element's valid value, as the window's fields accept it.
    for (std::string_view Token : Tokens) {
        const auto Id = ElementOfToken(Token);
        double Value = 0;
        // ReadEntry takes one of the eight field ids, so an element beyond the eight is read with
        // side a's rules, as a positive number. An unknown name also falls back to a, but the !Id
        // test below refuses it first.
        const ElementId Field = !Id ? ElementId::a : (IsOneOfTheEight(*Id) ? AsElementId(*Id) : ElementId::a);
        // Every token is checked, including earlier repeats that LastThree will drop, so one bad
        // value anywhere refuses the whole command.
        if (!Id || !Reader.ReadEntry(Field, Token.substr(Token.find('=') + 1), Value)) {
            // The message follows the first failing test in order: no '=', then an unknown name,
            // then a value the field rejects.
            if (Token.find('=') == std::string_view::npos)
                Why = std::string("'").append(Token) + "' is not NAME=VALUE";
            else if (!Id)
                Why = std::string("'").append(Token) +
                      "': unknown element (a, b, c, alfa, beta, gamma, area, perimeter, ha, hb, hc, ma, mb, "
                      "mc, ta, "
                      "tb, tc, r, R, ra, rb, rc)";
            else
                Why = std::string("'").append(Token) + "': " +
                      (IsGeneralAngle(*Id) ? "not a positive angle below a half turn in unit " +
                                                 std::string(AngleUnitCliName(Unit))
                                           : std::string("not a positive number"));
            // Only Why is set on this path; Answer keeps whatever it held.
            return false;
        }
    }
    const auto Picked = LastThree(Tokens);
    Answer = GeneralAnswer{};
    // Fewer than three distinct elements is not an error. Answer stays unsolved, which every
    // output reports as insufficient data.
    if (Picked.size() < 3)
        return true;
    std::array<GeneralGiven, 3> Given;
    for (std::size_t k = 0; k < 3; ++k) {
        const std::string_view Token = Tokens[Picked[k]];
        const GeneralElement Id = *ElementOfToken(Token);
        double Value = 0;
        // The value already passed ReadEntry in the loop above, so its result need not be checked
        // again.
        Reader.ReadEntry(IsOneOfTheEight(Id) ? AsElementId(Id) : ElementId::a,
                         Token.substr(Token.find('=') + 1), Value);
        Value = NumberTextRounded(Value); // the value its number text shows, as a field commits it
        // The rounding happens in Unit, before an angle is converted to radians, matching what a
        // committed field would hold.
        Given[k] = {Id, IsGeneralAngle(Id) ? Trig.Angle1ToAngle2(Unit, AngleUnit::Rad, Value) : Value};
    }
    GeneralOptions Options;
    Options.Unit = Unit;
    Answer.Solved = true;
    Answer.Solution = SolveGeneral(Given, Options);
    return true;
}

// Writes the status line, then the reason if ShowsReason allows it, then a note only on request.
// Then comes each triangle with a "[k]" header when there are several, one "name = text" line per
// element and, optionally, the properties.
std::string GeneralPlainText(const GeneralAnswer& a, AngleUnit Unit, bool WithReason, bool WithProperties) {
    std::string Out = StatusOf(a) + "\n";
    if (ShowsReason(a, WithReason))
        Out += a.Solution.Reason->Text + "\n";
    if (const auto Note = WithReason ? GeneralNote(a.Solution) : std::nullopt)
        Out += Note->Text + "\n";
    const auto& Triangles = a.Solution.Triangles;
    for (std::size_t t = 0; t < Triangles.size(); ++t) {
        if (Triangles.size() > 1)
            Out.append("[").append(std::to_string(t + 1)).append("]\n");
        for (const GeneralElementName& n : GeneralElementNames())
            Out += std::string(n.CliName) + " = " + GeneralValueText(n.Id, Triangles[t][n.Id], Unit) + "\n";
        if (WithProperties)
            AppendPropertiesPlain(Out, PropertiesOf(Triangles[t]));
    }
    return Out;
}

// Writes one JSON object in this order: outcome code, status, unit, count, and the triangles keyed
// by CLI name with text and value. Reason, relation and note follow only when present and, for
// reason and note, when requested.
void AppendGeneralJson(std::string& Out, const GeneralAnswer& a, AngleUnit Unit, bool WithReason,
                       bool WithProperties) {
    // The JSON library's dump of a string gives a quoted, escaped JSON literal.
    const auto Quoted = [](std::string_view Text) { return nlohmann::json(std::string(Text)).dump(); };
    Out += "{\"outcome\":" + std::to_string(OutcomeCode(OutcomeOf(a))) +
           ",\"status\":" + Quoted(StatusOf(a)) + ",\"unit\":" + Quoted(AngleUnitCliName(Unit)) +
           ",\"count\":" + std::to_string(a.Solution.Triangles.size()) + ",\"triangles\":[";
    for (std::size_t t = 0; t < a.Solution.Triangles.size(); ++t) {
        if (t > 0)
            Out += ',';
        Out += '{';
        bool First = true;
        for (const GeneralElementName& n : GeneralElementNames()) {
            if (!First)
                Out += ',';
            First = false;
            // Stored values are in radians for angles. The text comes from GeneralValueText, while
            // "value" goes through ShownValue so it is in the same unit as the text.
            const double v = a.Solution.Triangles[t][n.Id];
            Out +=
                Quoted(n.CliName) + ":{\"text\":" + Quoted(GeneralValueText(n.Id, v, Unit)) + ",\"value\":";
            AppendJsonNumber(Out, ShownValue(n.Id, v, Unit));
            Out += '}';
        }
        if (WithProperties)
            AppendPropertiesJson(Out, PropertiesOf(a.Solution.Triangles[t]));
        Out += '}';
    }
    Out += ']';
    if (ShowsReason(a, WithReason)) {
        const NoTriangleReason& r = *a.Solution.Reason;
        Out += ",\"reason\":{\"code\":" + Quoted(ReasonCodeName(r.Code)) + ",\"text\":" + Quoted(r.Text);
        // The limit carries both the number text and the raw value, matching the element entries.
        if (r.HasLimit) {
            Out += ",\"limit\":{\"text\":" + Quoted(NumberText(r.Limit)) + ",\"value\":";
            AppendJsonNumber(Out, r.Limit);
            Out += '}';
        }
        Out += '}';
    }
    if (!a.Solution.Relation.empty())
        Out += ",\"relation\":" + Quoted(a.Solution.Relation);
    if (const auto Note = WithReason ? GeneralNote(a.Solution) : std::nullopt) {
        // Only a search that left boxes undecided says so: every other answer is certified.
        Out += ",\"certified\":false,\"note\":{\"code\":" + Quoted(NoteCodeName(Note->Code)) +
               ",\"text\":" + Quoted(Note->Text) + '}';
    }
    Out += '}';
}

std::int16_t GeneralOutcomeCode(const GeneralAnswer& Answer) {
    return OutcomeCode(OutcomeOf(Answer));
}

double GeneralShownValue(GeneralElement Id, double Value, AngleUnit Unit) {
    return ShownValue(Id, Value, Unit);
}

// An unsolved answer gets a fixed one-line message instead of a worked solution.
std::string GeneralExplain(const GeneralAnswer& a, AngleUnit Unit) {
    if (!a.Solved)
        return "Soluzione commentata non disponibile: servono tre elementi diversi.\n";
    return GeneralWorkedSolution(a.Solution, Unit);
}

} // namespace talmeo::cli
