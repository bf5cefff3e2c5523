// talmeo-cli solve: the problem model as the document window drives it. Each NAME=VALUE is given to one
// fresh TriangleProblem in the order given, which reads it as the window's field commits it; the results
// are written as the window shows them, in the number text of the unit.
#include "cli/Commands.h"
#include "cli/Explain.h"

#include "solver/ElementId.h"
#include "solver/Outcome.h"
#include "solver/TriangleProblem.h"
#include "trig/AngleUnit.h"
#include "trig/Check.h"
#include "trig/NumberText.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace talmeo::cli {

namespace {

// The problems a batch solves, one at a time; the outcome and the shown values of the reported sets.
struct Solution {
    Outcome Result = Outcome::InsufficientData;
    std::array<std::array<double, 9>, 2> Triangles{}; // index = element id; Count of them in use
    std::size_t Count = 0;
};

// The result sets that an outcome reports, in order.
Solution Collect(const TriangleProblem& Problem) {
    Solution s;
    s.Result = Problem.LastOutcome();
    const auto Add = [&](ResultSet Set) {
        auto& Values = s.Triangles[s.Count++];
        for (ElementId Id : AllElements)
            Values[ElementIndex(Id)] = Problem.ShownValue(Set, Id);
    };
    if (ShowsFirstSet(s.Result))
        Add(ResultSet::First);
    if (ShowsSecondSet(s.Result))
        Add(ResultSet::Second);
    return s;
}

// The command-line names of the angle units, in code order.
std::vector<std::string> UnitCliNames() {
    std::vector<std::string> Names;
    for (const AngleUnitName& u : AngleUnitNames)
        Names.emplace_back(u.CliName);
    return Names;
}

// Gives one NAME=VALUE token to Problem as the window's field would commit it, or explains why not.
bool GiveToken(TriangleProblem& Problem, std::string_view Token, std::string& Why) {
    const auto Equals = Token.find('=');
    if (Equals == std::string_view::npos) {
        Why = "'" + std::string(Token) + "' is not NAME=VALUE";
        return false;
    }
    const auto Id = ElementIdFromCliName(Token.substr(0, Equals));
    if (!Id) {
        Why = "'" + std::string(Token) +
              "': unknown element (a, b, c, alfa, beta, gamma, area or superficie, perimeter or perimetro)";
        return false;
    }
    if (!Problem.Give(*Id, Token.substr(Equals + 1))) {
        Why = "'" + std::string(Token) + "': " +
              (IsAngle(*Id) ? "not a positive angle below a half turn in unit " +
                                  std::string(AngleUnitCliName(Problem.Unit()))
                            : std::string("not a positive number"));
        return false;
    }
    return true;
}

// The JSON object of one problem, appended to Out. The shape is fixed, so it is written straight into
// the output buffer (the batch mode writes hundreds of thousands of them): the constant texts are
// rendered once by the JSON library, the number texts (digits, ",", "E", signs, or "Inf") need no
// escaping, and each value is written in the shortest form that reads back as the same double.
void AppendJson(std::string& Out, const Solution& s, AngleUnit Unit) {
    static const auto Quoted = [](std::string_view Text) { return nlohmann::json(std::string(Text)).dump(); };
    static const std::array<std::string, 5> Statuses = [] {
        std::array<std::string, 5> Texts;
        for (std::size_t k = 0; k < Texts.size(); ++k)
            Texts[k] = Quoted(OutcomeStatusTexts[k]);
        return Texts;
    }();
    static const std::array<std::string, 4> Units = [] {
        std::array<std::string, 4> Names;
        for (const AngleUnitName& u : AngleUnitNames)
            Names[AngleUnitIndex(u.Unit)] = Quoted(u.CliName);
        return Names;
    }();
    Out += "{\"outcome\":";
    Out += std::to_string(OutcomeCode(s.Result));
    Out += ",\"status\":";
    Out += Statuses[static_cast<std::size_t>(OutcomeCode(s.Result) + 1)];
    Out += ",\"unit\":";
    Out += Units[AngleUnitIndex(Unit)];
    Out += ",\"triangles\":[";
    for (std::size_t t = 0; t < s.Count; ++t) {
        Out += t == 0 ? "{" : ",{";
        for (std::size_t k = 1; k <= 8; ++k) {
            if (k > 1)
                Out += ',';
            Out += '"';
            Out += ElementNames[k - 1].JsonKey;
            Out += "\":{\"text\":\"";
            const double Value = s.Triangles[t][k];
            const std::string Text = NumberText(Value);
            TALMEO_CHECK(std::none_of(Text.begin(), Text.end(),
                                      [](char Ch) {
                                          return Ch == '"' || Ch == '\\' ||
                                                 static_cast<unsigned char>(Ch) < 0x20;
                                      }),
                         "number text with characters that JSON must escape");
            Out += Text;
            Out += "\",\"value\":";
            if (std::isfinite(Value)) {
                char Buffer[32];
                const auto End = std::to_chars(Buffer, Buffer + sizeof Buffer, Value).ptr;
                const std::string_view Digits(Buffer, static_cast<std::size_t>(End - Buffer));
                Out += Digits;
                if (Digits.find_first_of(".e") == std::string_view::npos)
                    Out +=
                        ".0"; // a JSON number that reads as a floating value, as the JSON library writes it
            } else {
                Out += "null"; // JSON has no infinity
            }
            Out += '}';
        }
        Out += '}';
    }
    Out += "]}";
}

void WritePlain(const Solution& s) {
    std::string Out(OutcomeStatusText(s.Result));
    Out += '\n';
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
    }
    std::fwrite(Out.data(), 1, Out.size(), stdout);
}

// Splits a batch line at blanks and tabs.
std::vector<std::string_view> Tokens(std::string_view Line) {
    std::vector<std::string_view> Out;
    std::size_t i = 0;
    while (i < Line.size()) {
        while (i < Line.size() && (Line[i] == ' ' || Line[i] == '\t' || Line[i] == '\r'))
            ++i;
        const std::size_t Start = i;
        while (i < Line.size() && Line[i] != ' ' && Line[i] != '\t' && Line[i] != '\r')
            ++i;
        if (i > Start)
            Out.push_back(Line.substr(Start, i - Start));
    }
    return Out;
}

// Solves one problem per line of standard input, one JSON line out each. Returns the exit status.
int RunBatch(AngleUnit Unit) {
    std::ios::sync_with_stdio(false);
    std::string Line;
    std::string Out;
    int Status = 0;
    while (std::getline(std::cin, Line)) {
        const auto Parts = Tokens(Line);
        if (Parts.empty() || Parts.front().front() == '#')
            continue;
        TriangleProblem Problem(Unit);
        std::string Why;
        for (std::string_view Token : Parts)
            if (!GiveToken(Problem, Token, Why))
                break;
        if (!Why.empty()) {
            Out += nlohmann::ordered_json{{"error", Why}}.dump();
            Status = 1;
        } else {
            AppendJson(Out, Collect(Problem), Unit);
        }
        Out += '\n';
        if (Out.size() > (1 << 16)) {
            std::fwrite(Out.data(), 1, Out.size(), stdout);
            Out.clear();
        }
    }
    std::fwrite(Out.data(), 1, Out.size(), stdout);
    std::fflush(stdout);
    return Status;
}

struct SolveOptions {
    std::string Unit = "deg";
    bool Json = false;
    bool Batch = false;
    bool Explain = false;
    std::vector<std::string> Pairs;
};

} // namespace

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
        "Exit status: 0 when every problem was well formed, 1 when a batch line was malformed, 2 for a\n"
        "usage error.\n"
        "--explain adds, after the solution, its worked solution (in Italian) for three sides, two sides\n"
        "with the angle between them, or a side with two angles; other cases get one line saying so.");
    Solve->add_option("--unit", Options->Unit, "Angle unit: deg, dms, grad or rad (default deg)")
        ->check(CLI::IsMember(UnitCliNames(), CLI::ignore_case));
    Solve->add_flag("--json", Options->Json, "Write the result as one JSON object");
    Solve->add_flag("--batch", Options->Batch,
                    "Read one problem per line from standard input, write JSON lines");
    Solve->add_flag("--explain", Options->Explain, "Also write the worked solution (plain output only)")
        ->excludes(Solve->get_option("--json"))
        ->excludes(Solve->get_option("--batch"));
    Solve->add_option("elements", Options->Pairs, "The given elements, NAME=VALUE");
    Solve->callback([Options, &State]() {
        const AngleUnit Unit = AngleUnitFromName(Options->Unit).value_or(AngleUnit::Deg);
        if (Options->Batch) {
            if (!Options->Pairs.empty())
                throw UsageError{"solve --batch reads its problems from standard input, not from '" +
                                 Options->Pairs.front() + "'"};
            State.ExitCode = RunBatch(Unit);
            return;
        }
        if (Options->Pairs.empty())
            throw UsageError{"solve: give the elements as NAME=VALUE (for example a=3 b=4 c=5), or --batch"};
        TriangleProblem Problem(Unit);
        for (const std::string& Pair : Options->Pairs) {
            std::string Why;
            if (!GiveToken(Problem, Pair, Why))
                throw UsageError{"solve: " + Why};
        }
        const Solution Result = Collect(Problem);
        if (Options->Json) {
            std::string Text;
            AppendJson(Text, Result, Unit);
            Text += '\n';
            std::fwrite(Text.data(), 1, Text.size(), stdout);
        } else {
            WritePlain(Result);
        }
        if (Options->Explain) {
            const std::string Text = "\n" + ExplainSolution(Problem.Solver(), Unit);
            std::fwrite(Text.data(), 1, Text.size(), stdout);
        }
        State.ExitCode = 0;
    });
}

} // namespace talmeo::cli
