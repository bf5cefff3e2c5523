// talmeo-cli solve: the problem model as the document window drives it. Each NAME=VALUE is given to one
// fresh TriangleProblem in the order given, which reads it as the window's field commits it; the results
// are written as the window shows them, in the number text of the unit.
#include <talmeo/cli/BatchPipeline.h>
#include <talmeo/cli/Commands.h>
#include <talmeo/cli/Explain.h>
#include <talmeo/cli/GeneralOutput.h>
#include <talmeo/cli/InputBytes.h>
#include <talmeo/cli/PropertiesOutput.h>
#include <talmeo/cli/SolveBatch.h>
#include <talmeo/solver/WorkedSolution.h>

#include <talmeo/solver/ElementId.h>
#include <talmeo/solver/Outcome.h>
#include <talmeo/solver/TriangleProblem.h>
#include <talmeo/solver/TriangleReasons.h>
#include <talmeo/trig/AngleUnit.h>
#include <talmeo/trig/Check.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace talmeo::cli {

namespace {

// The outcome and the shown values of the reported sets, and their properties (cli/SolveBatch.h).
using Solution = BatchAnswer;

// The properties of each reported triangle (collected from Problem), as every front end has them.
void AddProperties(Solution& s, const TriangleProblem& Problem) {
    s.WithProperties = true;
    std::size_t t = 0;
    for (const ResultSet Set : ReportedSets(s.Result)) {
        const std::optional<TriangleProperties> Found = PropertiesOf(Problem, Set);
        TALMEO_CHECK(Found.has_value(), "an accepted result set whose sides form no triangle");
        s.Properties[t++] = *Found;
    }
}

// The result sets that an outcome reports, in order.
Solution Collect(const TriangleProblem& Problem, bool WithReason = false) {
    Solution s;
    s.Result = Problem.LastOutcome();
    if (WithReason) {
        s.Reason = ReasonForOutcome(Problem);
        s.Note = NoteForOutcome(Problem);
    }
    const auto Add = [&](ResultSet Set) {
        auto& Values = s.Triangles[s.Count++];
        for (ElementId Id : AllElements)
            Values[ElementIndex(Id)] = Problem.ShownValue(Set, Id);
    };
    for (const ResultSet Set : ReportedSets(s.Result))
        Add(Set);
    return s;
}

// The command-line names of the angle units, in code order.
std::vector<std::string> UnitCliNames() {
    std::vector<std::string> Names;
    for (const AngleUnitName& u : AngleUnitNames)
        Names.emplace_back(u.CliName);
    return Names;
}

// A JSON number that reads back as the same double (null for a value JSON cannot hold).
void AppendJsonNumber(std::string& Out, double Value) {
    if (!std::isfinite(Value)) {
        Out += "null"; // JSON has no infinity
        return;
    }
    char Buffer[32];
    const auto End = std::to_chars(Buffer, Buffer + sizeof Buffer, Value).ptr;
    const std::string_view Digits(Buffer, static_cast<std::size_t>(End - Buffer));
    Out += Digits;
    if (Digits.find_first_of(".e") == std::string_view::npos)
        Out += ".0"; // a JSON number that reads as a floating value, as the JSON library writes it
}

// ,"reason":{"code":"...","text":"...","limit":{"text":"...","value":...}} (limit only where one exists).
void AppendJsonReason(std::string& Out, const NoTriangleReason& Reason) {
    Out += ",\"reason\":{\"code\":";
    Out += nlohmann::json(std::string(ReasonCodeName(Reason.Code))).dump();
    Out += ",\"text\":";
    Out += nlohmann::json(Reason.Text).dump();
    if (Reason.HasLimit) {
        Out += ",\"limit\":{\"text\":";
        Out += nlohmann::json(NumberText(Reason.Limit)).dump();
        Out += ",\"value\":";
        AppendJsonNumber(Out, Reason.Limit);
        Out += '}';
    }
    Out += '}';
}

// The JSON object of one problem, appended to Out. The shape is fixed, so it is written straight into
// the output buffer (the batch mode writes hundreds of thousands of them): the constant texts are
// rendered once by the JSON library, the number texts (digits, ",", "E", signs, or "Inf") need no
// escaping, and each value is written in the shortest form that reads back as the same double.
void AppendJson(std::string& Out, const Solution& s, AngleUnit Unit) {
    static const auto Quoted = [](std::string_view Text) { return nlohmann::json(std::string(Text)).dump(); };
    // Everything before the triangles, for each outcome and unit.
    static const std::array<std::array<std::string, 4>, 5> Heads = [] {
        std::array<std::array<std::string, 4>, 5> heads;
        for (std::size_t k = 0; k < heads.size(); ++k)
            for (const AngleUnitName& u : AngleUnitNames)
                heads[k][AngleUnitIndex(u.Unit)] = "{\"outcome\":" + std::to_string(static_cast<int>(k) - 1) +
                                                   ",\"status\":" + Quoted(OutcomeStatusTexts[k]) +
                                                   ",\"unit\":" + Quoted(u.CliName) + ",\"triangles\":[";
        return heads;
    }();
    // The opening of each element's object, "a":{"text":", kept in a block copied whole.
    struct KeyText {
        std::array<char, 32> Chars{};
        std::size_t Size = 0;
    };
    static const std::array<KeyText, 9> Keys = [] {
        std::array<KeyText, 9> keys;
        for (std::size_t k = 1; k <= 8; ++k) {
            const std::string key = "\"" + std::string(ElementNames[k - 1].JsonKey) + "\":{\"text\":\"";
            TALMEO_CHECK(key.size() <= keys[k].Chars.size(), "an element key longer than its block");
            key.copy(keys[k].Chars.data(), key.size());
            keys[k].Size = key.size();
        }
        return keys;
    }();
    // Written into a buffer of fixed size first: two triangles of eight elements fit many times over,
    // with room for the blocks copied whole past the end of what is written.
    std::array<char, 4096> Buffer;
    char* p = Buffer.data();
    auto put = [&p](std::string_view Text) {
        std::memcpy(p, Text.data(), Text.size());
        p += Text.size();
    };
    put(Heads[static_cast<std::size_t>(OutcomeCode(s.Result) + 1)][AngleUnitIndex(Unit)]);
    for (std::size_t t = 0; t < s.Count; ++t) {
        if (t > 0)
            *p++ = ',';
        *p++ = '{';
        for (std::size_t k = 1; k <= 8; ++k) {
            if (k > 1)
                *p++ = ',';
            std::memcpy(p, Keys[k].Chars.data(), Keys[k].Chars.size());
            p += Keys[k].Size;
            // The number text goes straight into place; it holds digits, ",", "E", signs, "Inf" or "NaN"
            // only, so nothing in it needs escaping.
            const double Value = s.Triangles[t][k];
            char Digits[NumberTextCapacity];
            const NumberTextLengths Lengths = WriteNumberTextAndRoundTrip(Value, p, Digits);
            p += Lengths.Text;
            put("\",\"value\":");
            if (std::isfinite(Value)) {
                std::memcpy(p, Digits, 32); // the longest round-trip form has 24 characters
                p += Lengths.RoundTrip;
                // A JSON number that reads as a floating value, as the JSON library writes it.
                std::memcpy(p, ".0", 2);
                p += Lengths.RoundTripIsWhole ? 2 : 0;
            } else {
                put("null"); // JSON has no infinity
            }
            *p++ = '}';
        }
        if (s.WithProperties) {
            // The properties go straight to Out: flush what the buffer holds first.
            Out.append(Buffer.data(), static_cast<std::size_t>(p - Buffer.data()));
            p = Buffer.data();
            AppendPropertiesJson(Out, s.Properties[t]);
        }
        *p++ = '}';
    }
    put("]");
    Out.append(Buffer.data(), static_cast<std::size_t>(p - Buffer.data()));
    if (s.Reason)
        AppendJsonReason(Out, *s.Reason);
    if (s.Note) {
        Out += ",\"note\":{\"code\":";
        Out += Quoted(NoteCodeName(s.Note->Code));
        Out += ",\"text\":";
        Out += Quoted(s.Note->Text);
        Out += '}';
    }
    Out += '}';
}

std::string PlainText(const Solution& s) {
    std::string Out(OutcomeStatusText(s.Result));
    Out += '\n';
    if (s.Reason) {
        Out += s.Reason->Text;
        Out += '\n';
    }
    if (s.Note) {
        Out += s.Note->Text;
        Out += '\n';
    }
    const bool Numbered = s.Count > 1;
    for (std::size_t t = 0; t < s.Count; ++t) {
        if (Numbered)
            Out += "[" + std::to_string(t + 1) + "]\n";
        for (std::size_t k = 1; k <= 8; ++k) {
            Out += ElementNames[k - 1].CliName;
            Out += " = ";
            Out += NumberText(s.Triangles[t][k]);
            Out += '\n';
        }
        if (s.WithProperties)
            AppendPropertiesPlain(Out, s.Properties[t]);
    }
    return Out;
}

void WritePlain(const Solution& s) {
    const std::string Out = PlainText(s);
    std::fwrite(Out.data(), 1, Out.size(), stdout);
}

struct SolveOptions {
    std::string Unit = "deg";
    bool Json = false;
    bool Batch = false;
    std::string Format = "json";
    bool Texts = false;
    unsigned Jobs = 0; // 0: one per processor
    bool Explain = false;
    bool Properties = false;
    std::vector<std::string> Vertices;
    bool Reason = false;
    std::vector<std::string> Pairs;
};

constexpr std::array<const char*, 6> CoordinateNames = {"X1", "Y1", "X2", "Y2", "X3", "Y3"};

// The sides a, b, c of --vertices. Collinear tells whether the points lie on one line (then the sides
// are not used).
std::array<double, 3> VertexSides(const std::vector<std::string>& Texts, bool& Collinear) {
    const TrigCls Trig;
    std::array<double, 6> Coordinates{};
    for (std::size_t k = 0; k < Coordinates.size(); ++k)
        if (!Trig.TextToDouble(Texts[k], Coordinates[k]))
            throw UsageError{std::string("solve --vertices: ") + CoordinateNames[k] + " '" +
                             QuotedInput(Texts[k]) + "' is not a number"};
    std::array<double, 3> Sides{};
    Collinear = !SidesFromVertices(Coordinates, Sides);
    return Sides;
}

// The tokens as views, and those left for the problem model when the last three different elements are
// all among the eight (tokens naming further elements, older, drop out as the queue would drop them).
std::vector<std::string_view> Views(const std::vector<std::string>& Pairs) {
    return {Pairs.begin(), Pairs.end()};
}
std::vector<std::string_view> OfTheEight(std::span<const std::string_view> Tokens) {
    std::vector<std::string_view> Kept;
    for (std::string_view t : Tokens) {
        const auto Equals = t.find('=');
        const auto Id =
            Equals == std::string_view::npos ? std::nullopt : GeneralElementFromCliName(t.substr(0, Equals));
        if (!Id || IsOneOfTheEight(*Id))
            Kept.push_back(t);
    }
    return Kept;
}

} // namespace

// Gives one NAME=VALUE token to Problem as the window's field would commit it, or explains why not.
bool GiveToken(TriangleProblem& Problem, std::string_view Token, std::string& Why) {
    const auto Equals = Token.find('=');
    const auto Id =
        Equals == std::string_view::npos ? std::nullopt : ElementIdFromCliName(Token.substr(0, Equals));
    if (Id && Problem.Give(*Id, Token.substr(Equals + 1)))
        return true;
    // Refused. Names and numbers are ASCII, so a token with broken bytes always lands here, and only
    // here its bytes are checked (the batch gives hundreds of thousands of good tokens a second).
    if (!IsValidUtf8(Token))
        Why = InvalidUtf8Message("the element", Token);
    else if (Equals == std::string_view::npos)
        Why = "'" + std::string(Token) + "' is not NAME=VALUE";
    else if (!Id)
        Why = "'" + std::string(Token) +
              "': unknown element (a, b, c, alfa, beta, gamma, area or superficie, perimeter or perimetro)";
    else
        Why = "'" + std::string(Token) + "': " +
              (IsAngle(*Id) ? "not a positive angle below a half turn in unit " +
                                  std::string(AngleUnitCliName(Problem.Unit()))
                            : std::string("not a positive number"));
    return false;
}

void AddSolveCommands(CLI::App& App, CliState& State) {
    auto Options = std::make_shared<SolveOptions>();
    CLI::App* Solve = App.add_subcommand("solve", "Solve a plane triangle from three of its elements.");
    Solve->footer(
        "NAME is a, b, c, alfa, beta, gamma, area (or superficie) or perimeter (or perimetro), in any case.\n"
        "VALUE is read as the calculator window reads a field: decimal comma or point, greater than zero;\n"
        "angles in the unit chosen with --unit (dms: d.mmss), below a half turn.\n"
        "The elements go to one solver in the order given, as if typed one by one: the last three\n"
        "different elements count.\n"
        "Output: the status line, then one 'name = value' line per element of each triangle found\n"
        "([1] and [2] mark two triangles). --json writes one object:\n"
        "  {\"outcome\": N, \"status\": \"...\", \"unit\": \"deg\", \"triangles\": [{\"a\": {\"text\": "
        "\"3\", "
        "\"value\": 3}, ...}]}\n"
        "outcome: -1 too few elements, 0 no triangle, 1 one triangle, 2 one triangle (second set), 3 two.\n"
        "--batch reads one problem per line from standard input (blank lines and lines starting with # are\n"
        "skipped) and writes one JSON line per problem; a malformed line gives {\"error\": \"...\"}.\n"
        "--batch --format csv reads CSV whose header row names the given elements (a,b,alfa) and writes\n"
        "row,outcome,triangle,a,b,c,alfa,beta,gamma,area,perimeter,error: one row per triangle found, "
        "values\n"
        "in the shortest form that reads back (--texts: number texts); a malformed row gets its reason in "
        "the\n"
        "error column and on standard error. --jobs N solves with N threads; the output is the same for any "
        "N.\n"
        "Exit status: 0 when every problem was well formed, 1 when a batch line was malformed, 2 for a\n"
        "usage error.\n"
        "--properties adds, after each triangle's elements, its heights ha hb hc, medians ma mb mc, angle\n"
        "bisectors ta tb tc, radii r (inscribed), R (circumscribed), ra rb rc (escribed) and semiperimeter\n"
        "s, the vertices A, B, C (A at the origin, B on the positive x axis, C above it), the centroid,\n"
        "incenter, circumcenter and orthocenter as (x; y), and the kind ('tipo = scaleno, rettangolo').\n"
        "With --json each triangle gains \"properties\": {\"ha\": {\"text\": ..., \"value\": ...}, ...,\n"
        "\"vertices\": {\"A\": [x, y], ...}, \"centroid\": [x, y], ..., \"sides_kind\": \"scalene\",\n"
        "\"angles_kind\": \"right\"}; --batch JSON lines likewise (CSV rows keep their columns).\n"
        "--vertices X1 Y1 X2 Y2 X3 Y3 solves the triangle with vertices A, B, C from its sides a = |BC|,\n"
        "b = |CA|, c = |AB|; points on one line give no triangle.\n"
        "--explain adds, after the solution, its worked solution (in Italian), for every case: each step\n"
        "with the numbers the solver used; for the three cases solved by a search, the method and where it\n"
        "ended; when there is no triangle, the steps up to the failure and the reason. With --format html\n"
        "the solution and its worked solution are written as one self-contained HTML page instead.\n"
        "--reason adds, when there is no triangle (or only the three angles are given), the reason (in\n"
        "Italian) on the line after the status;\n"
        "with --json or --batch the object gains \"reason\": {\"code\": \"...\", \"text\": \"...\",\n"
        "\"limit\": {\"text\": \"...\", \"value\": ...}}, the limit only where the data have one. Codes:\n"
        "angles_too_large, triangle_inequality, side_too_short, area_too_large, perimeter_too_small,\n"
        "perimeter_too_large, out_of_range, angles_only (the three angles fix only the shape), other.\n"
        "Beyond the eight: ha hb hc (heights), ma mb mc (medians), ta tb tc (internal angle bisectors), r "
        "or\n"
        "inradius, R or circumradius, ra rb rc (exradii); r and R as written, the others in any case. With "
        "one\n"
        "of them among the last three, every triangle that fits is written ([1], [2], [3], ...; sorted by "
        "a,\n"
        "then b), each with all 22 elements; JSON gains \"count\", CSV rows the 14 further columns. "
        "Dependent\n"
        "data (a, alfa, R: a = 2 R sin alfa) give 'Dati insufficienti' and the relation, or no triangle and\n"
        "the broken relation. Further codes: dependent_data, relation_broken, element_limit, "
        "no_fitting_shape.\n"
        "When the search met its guards before deciding every shape, --reason adds a note line, and JSON\n"
        "gains \"certified\": false and \"note\": {\"code\": \"search_incomplete\", \"text\": \"...\"}.");
    Solve->add_option("--unit", Options->Unit, "Angle unit: deg, dms, grad or rad (default deg)")
        ->check(CLI::IsMember(UnitCliNames(), CLI::ignore_case));
    Solve->add_flag("--json", Options->Json, "Write the result as one JSON object");
    Solve->add_flag("--batch", Options->Batch,
                    "Read one problem per line from standard input, write JSON lines");
    CLI::Option* FormatOption =
        Solve
            ->add_option("--format", Options->Format,
                         "With --batch: json (JSON lines, the default) or csv; with --explain: html (one "
                         "HTML page instead of plain text)")
            ->check(CLI::IsMember({"json", "csv", "html"}, CLI::ignore_case));
    Solve->add_flag("--texts", Options->Texts, "With --batch --format csv: number texts instead of values")
        ->needs(Solve->get_option("--batch"));
    Solve
        ->add_option("--jobs", Options->Jobs,
                     "With --batch: solve with N threads, 1 to 4096 (default: one per processor)")
        ->type_name("N")
        ->check(CLI::Range(1u, 4096u).description(""))
        ->needs(Solve->get_option("--batch"));
    Solve
        ->add_flag("--explain", Options->Explain,
                   "Also write the worked solution (plain text; with --format html one HTML page)")
        ->excludes(Solve->get_option("--json"))
        ->excludes(Solve->get_option("--batch"));
    Solve->add_flag("--properties", Options->Properties,
                    "Also write heights, medians, bisectors, radii, vertices, centres and kind");
    Solve
        ->add_option("--vertices", Options->Vertices,
                     "Solve the triangle with vertices (X1, Y1), (X2, Y2), (X3, Y3) from its three sides")
        ->expected(6)
        ->allow_extra_args(false)
        ->excludes(Solve->get_option("--batch"));
    Solve->add_flag("--reason", Options->Reason,
                    "When there is no triangle, also write why (and the limit); for a triangle so flat that "
                    "its rounded sides look aligned, a note");
    Solve->add_option("elements", Options->Pairs, "The given elements, NAME=VALUE");
    Solve->callback([Options, &State, FormatOption]() {
        const AngleUnit Unit = AngleUnitFromName(Options->Unit).value_or(AngleUnit::Deg);
        std::string Format = Options->Format;
        for (char& Ch : Format)
            Ch = static_cast<char>(std::tolower(static_cast<unsigned char>(Ch)));
        const bool Html = Format == "html";
        if (FormatOption->count() > 0) {
            if (Html && !Options->Explain)
                throw UsageError{"solve: --format html goes with --explain"};
            if (!Html && !Options->Batch)
                throw UsageError{"--format requires --batch"};
            if (Html && Options->Batch)
                throw UsageError{"solve --batch --format: json or csv"};
        }
        if (Options->Batch) {
            if (!Options->Pairs.empty())
                throw UsageError{"solve --batch reads its problems from standard input, not from '" +
                                 QuotedInput(Options->Pairs.front()) + "'"};
            BatchSettings Settings;
            Settings.Unit = Unit;
            Settings.Format = Format == "csv" ? BatchFormat::Csv : BatchFormat::JsonLines;
            Settings.Texts = Options->Texts;
            if (Settings.Texts && Settings.Format != BatchFormat::Csv)
                throw UsageError{
                    "solve: --texts goes with --batch --format csv (JSON lines hold the texts already)"};
            Settings.Reason = Options->Reason;
            Settings.Jobs = Options->Jobs > 0 ? Options->Jobs : DefaultBatchJobs();
            Settings.Properties = Options->Properties; // JSON lines only: CSV rows keep their columns
            State.ExitCode = RunSolveBatch(Settings);
            return;
        }
        if (Options->Pairs.empty() && Options->Vertices.empty())
            throw UsageError{"solve: give the elements as NAME=VALUE (for example a=3 b=4 c=5), or --batch"};
        // Givens beyond the eight: the general solver (cli/GeneralOutput.h); the eight keep their road.
        std::vector<std::string> EightPairs;
        if (Options->Vertices.empty()) {
            const auto Tokens = Views(Options->Pairs);
            if (NamesFurtherElement(Tokens)) {
                GeneralAnswer General;
                std::string Why;
                if (!SolveGeneralTokens(Tokens, Unit, General, Why))
                    throw UsageError{"solve: " + Why};
                if (!LastThreeAreOfTheEight(Tokens)) {
                    const std::string Plain =
                        GeneralPlainText(General, Unit, Options->Reason, Options->Properties);
                    std::string Text;
                    if (Html) {
                        Text = WorkedSolutionPage("Svolgimento", Plain, GeneralExplain(General, Unit));
                    } else if (Options->Json) {
                        AppendGeneralJson(Text, General, Unit, Options->Reason, Options->Properties);
                        Text += '\n';
                    } else {
                        Text = Plain;
                        if (Options->Explain)
                            Text += "\n" + GeneralExplain(General, Unit);
                    }
                    std::fwrite(Text.data(), 1, Text.size(), stdout);
                    State.ExitCode = 0;
                    return;
                }
                for (std::string_view t : OfTheEight(Tokens))
                    EightPairs.emplace_back(t);
            }
        }
        const std::vector<std::string>& Pairs = EightPairs.empty() ? Options->Pairs : EightPairs;
        TriangleProblem Problem(Unit);
        bool Collinear = false;
        if (!Options->Vertices.empty()) {
            if (!Options->Pairs.empty())
                throw UsageError{"solve --vertices takes no elements: '" +
                                 QuotedInput(Options->Pairs.front()) + "'"};
            const auto Sides = VertexSides(Options->Vertices, Collinear);
            for (ElementId Id : {ElementId::a, ElementId::b, ElementId::c})
                Problem.GiveShownValue(Id, Sides[ElementIndex(Id) - 1]);
        }
        for (const std::string& Pair : Pairs) {
            std::string Why;
            if (!GiveToken(Problem, Pair, Why))
                throw UsageError{"solve: " + Why};
        }
        // Points on one line: no triangle, whatever the rounding of their distances would let through.
        Solution Result;
        if (Collinear) {
            Result.Result = Outcome::None;
            if (Options->Reason)
                Result.Reason = CollinearPointsReason();
        } else
            Result = Collect(Problem, Options->Reason);
        if (Options->Properties)
            AddProperties(Result, Problem);
        const std::string NoSteps =
            "Soluzione commentata non disponibile: i dati non formano un triangolo.\n";
        if (Html) {
            // One page holding the solution and its worked solution.
            const std::string Page = Collinear ? WorkedSolutionPage("Svolgimento", PlainText(Result), "")
                                               : ExplainProblemHtml(Problem, PlainText(Result));
            std::fwrite(Page.data(), 1, Page.size(), stdout);
            State.ExitCode = 0;
            return;
        }
        if (Options->Json) {
            std::string Text;
            AppendJson(Text, Result, Unit);
            Text += '\n';
            std::fwrite(Text.data(), 1, Text.size(), stdout);
        } else {
            WritePlain(Result);
        }
        if (Options->Explain) {
            const std::string Text = "\n" + (Collinear ? NoSteps : ExplainProblem(Problem));
            std::fwrite(Text.data(), 1, Text.size(), stdout);
        }
        State.ExitCode = 0;
    });
}

// ---- The road from typed text to shown values, for the batch (cli/SolveBatch.h) ----------------------

bool IsGivenElementName(std::string_view Name) {
    return ElementIdFromCliName(Name).has_value();
}

bool IsFurtherElementName(std::string_view Name) {
    const auto Id = GeneralElementFromCliName(Name);
    return Id && !IsOneOfTheEight(*Id);
}

bool SolveTokens(std::span<const std::string_view> Tokens, AngleUnit Unit, bool WithReason,
                 BatchAnswer& Answer, std::string& Why, bool WithProperties) {
    std::vector<std::string_view> Eight;
    if (NamesFurtherElement(Tokens)) {
        GeneralAnswer General;
        if (!SolveGeneralTokens(Tokens, Unit, General, Why))
            return false;
        if (!LastThreeAreOfTheEight(Tokens)) {
            Answer = BatchAnswer{};
            Answer.GeneralJson.emplace();
            AppendGeneralJson(*Answer.GeneralJson, General, Unit, WithReason, WithProperties);
            Answer.GeneralOutcome = GeneralOutcomeCode(General);
            for (const GeneralTriangle& t : General.Solution.Triangles) {
                auto& Row = Answer.GeneralTriangles.emplace_back();
                for (const GeneralElementName& n : GeneralElementNames())
                    Row[GeneralIndex(n.Id)] = GeneralShownValue(n.Id, t[n.Id], Unit);
            }
            return true;
        }
        Eight = OfTheEight(Tokens);
        Tokens = Eight;
    }
    TriangleProblem Problem(Unit);
    for (std::string_view Token : Tokens)
        if (!GiveToken(Problem, Token, Why))
            return false;
    Answer = Collect(Problem, WithReason);
    if (WithProperties)
        AddProperties(Answer, Problem);
    return true;
}

void AppendJsonAnswer(std::string& Out, const BatchAnswer& Answer, AngleUnit Unit) {
    if (Answer.GeneralJson) {
        Out += *Answer.GeneralJson;
        return;
    }
    AppendJson(Out, Answer, Unit);
}

} // namespace talmeo::cli
