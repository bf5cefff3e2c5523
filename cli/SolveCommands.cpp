// talmeo-cli solve: the solver as the document window drives it. Each NAME=VALUE is read as the window
// reads a field (TextToDouble, or TextToAngle in the unit; the value must be positive), normalised to its
// number text and handed to one fresh solver in the order given; the results are written as the window
// shows them, in the number text of the unit.
#include "cli/Commands.h"
#include "cli/Explain.h"

#include "solver/TriangCalcCls.h"
#include "trig/Check.h"
#include "trig/NumberText.h"
#include "trig/TrigCls.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talmeo::cli {

namespace {

struct ElementName {
    std::string_view Name;
    std::int16_t Id;
};

// Accepted names, lower case; the first name of each element is the one written out.
constexpr std::array<ElementName, 10> ElementNames = {{{"a", 1},
                                                       {"b", 2},
                                                       {"c", 3},
                                                       {"alfa", 4},
                                                       {"beta", 5},
                                                       {"gamma", 6},
                                                       {"area", 7},
                                                       {"perimeter", 8},
                                                       {"superficie", 7},
                                                       {"perimetro", 8}}};

constexpr std::array<std::string_view, 9> OutputNames = {"",     "a",     "b",    "c",        "alfa",
                                                         "beta", "gamma", "area", "perimeter"};

constexpr std::array<std::string_view, 4> UnitNames = {"deg", "dms", "grad", "rad"};

std::string_view StatusText(std::int16_t Outcome) {
    switch (Outcome) {
    case 0:
        return "Impossibile costruire triangoli";
    case 1:
    case 2:
        return "E' possibile costruire un solo triangolo";
    case 3:
        return "E' possibile costruire due triangoli";
    default:
        return "Dati insufficienti";
    }
}

std::string Lower(std::string_view Text) {
    std::string Out(Text);
    for (char& Ch : Out)
        Ch = static_cast<char>(std::tolower(static_cast<unsigned char>(Ch)));
    return Out;
}

std::int16_t ElementId(std::string_view Name) {
    const std::string Key = Lower(Name);
    for (const ElementName& e : ElementNames)
        if (e.Name == Key)
            return e.Id;
    return 0;
}

// Reads one NAME=VALUE token into an element record (value in radians for angles), or explains why not.
std::optional<TrigItemCls> ReadElement(const TrigCls& Trig, std::string_view Token, std::int16_t Unit,
                                       std::string& Why) {
    const auto Equals = Token.find('=');
    if (Equals == std::string_view::npos) {
        Why = "'" + std::string(Token) + "' is not NAME=VALUE";
        return std::nullopt;
    }
    const std::int16_t Id = ElementId(Token.substr(0, Equals));
    if (Id == 0) {
        Why = "'" + std::string(Token) +
              "': unknown element (a, b, c, alfa, beta, gamma, area or superficie, perimeter or perimetro)";
        return std::nullopt;
    }
    const std::string_view Text = Token.substr(Equals + 1);
    double TextValue = 0;
    double Radians = 0;
    const bool IsAngle = Id >= 4 && Id <= 6;
    const bool Read =
        IsAngle ? Trig.TextToAngle(Text, Unit, TextValue, Radians) : Trig.TextToDouble(Text, TextValue);
    if (!Read || !(TextValue > 0)) {
        Why = "'" + std::string(Token) + "': " +
              (IsAngle ? "not a positive angle below a half turn in unit " + std::string(UnitNames[Unit])
                       : std::string("not a positive number"));
        return std::nullopt;
    }
    // The window writes the normalised text back into the field and reads the field: the value used is
    // the 15-digit value shown.
    const double Shown = NumberTextValue(NumberText(TextValue));
    TrigItemCls Item;
    Item.Id = Id;
    Item.Misura = IsAngle ? Trig.Angle1ToAngle2(Unit, AngleRad, Shown) : Shown;
    return Item;
}

// One result set as the window shows it: value in the unit for each element 1..8.
std::array<double, 9> ShownValues(const TrigCls& Trig, TriangCalcCls& Calc, bool Second, std::int16_t Unit) {
    std::array<double, 9> Values{};
    for (std::int16_t k = 1; k <= 6; ++k) {
        const double Misura = Second ? Calc.GetItemB(k).Misura : Calc.GetItem(k).Misura;
        Values[static_cast<std::size_t>(k)] = k >= 4 ? Trig.Angle1ToAngle2(AngleRad, Unit, Misura) : Misura;
    }
    Values[7] = Second ? Calc.GetSuperfB() : Calc.GetSuperf();
    Values[8] = Second ? Calc.GetPerimB() : Calc.GetPerim();
    return Values;
}

// The result sets that an outcome reports, in order: false for the first set, true for the second.
std::vector<bool> ReportedSets(std::int16_t Outcome) {
    switch (Outcome) {
    case 1:
        return {false};
    case 2:
        return {true};
    case 3:
        return {false, true};
    default:
        return {};
    }
}

struct Solution {
    std::int16_t Outcome = -1;
    std::vector<std::array<double, 9>> Triangles;
};

Solution SolveElements(const TrigCls& Trig, const std::vector<TrigItemCls>& Elements, std::int16_t Unit) {
    TriangCalcCls Calc;
    Solution Result;
    for (const TrigItemCls& e : Elements)
        Result.Outcome = Calc.CalcWithThis(e, Unit);
    for (bool Second : ReportedSets(Result.Outcome))
        Result.Triangles.push_back(ShownValues(Trig, Calc, Second, Unit));
    return Result;
}

// The JSON object of one problem, appended to Out. The shape is fixed, so it is written straight into
// the output buffer (the batch mode writes hundreds of thousands of them): the constant texts are
// rendered once by the JSON library, the number texts (digits, ",", "E", signs, or "Inf") need no
// escaping, and each value is written in the shortest form that reads back as the same double.
void AppendJson(std::string& Out, const Solution& s, std::int16_t Unit) {
    static const auto Quoted = [](std::string_view Text) { return nlohmann::json(std::string(Text)).dump(); };
    static const std::array<std::string, 5> Statuses = {Quoted(StatusText(-1)), Quoted(StatusText(0)),
                                                        Quoted(StatusText(1)), Quoted(StatusText(2)),
                                                        Quoted(StatusText(3))};
    static const std::array<std::string, 4> Units = {Quoted(UnitNames[0]), Quoted(UnitNames[1]),
                                                     Quoted(UnitNames[2]), Quoted(UnitNames[3])};
    Out += "{\"outcome\":";
    Out += std::to_string(s.Outcome);
    Out += ",\"status\":";
    Out += Statuses[static_cast<std::size_t>(s.Outcome + 1)];
    Out += ",\"unit\":";
    Out += Units[static_cast<std::size_t>(Unit)];
    Out += ",\"triangles\":[";
    for (std::size_t t = 0; t < s.Triangles.size(); ++t) {
        Out += t == 0 ? "{" : ",{";
        for (std::size_t k = 1; k <= 8; ++k) {
            if (k > 1)
                Out += ',';
            Out += '"';
            Out += OutputNames[k];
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
    std::string Out(StatusText(s.Outcome));
    Out += '\n';
    const bool Numbered = s.Triangles.size() > 1;
    for (std::size_t t = 0; t < s.Triangles.size(); ++t) {
        if (Numbered)
            Out += "[" + std::to_string(t + 1) + "]\n";
        for (std::size_t k = 1; k <= 8; ++k) {
            Out += OutputNames[k];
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
int RunBatch(const TrigCls& Trig, std::int16_t Unit) {
    std::ios::sync_with_stdio(false);
    std::string Line;
    std::string Out;
    int Status = 0;
    std::vector<TrigItemCls> Elements;
    while (std::getline(std::cin, Line)) {
        const auto Parts = Tokens(Line);
        if (Parts.empty() || Parts.front().front() == '#')
            continue;
        Elements.clear();
        std::string Why;
        for (std::string_view Token : Parts) {
            auto Item = ReadElement(Trig, Token, Unit, Why);
            if (!Item)
                break;
            Elements.push_back(*Item);
        }
        if (!Why.empty()) {
            Out += nlohmann::ordered_json{{"error", Why}}.dump();
            Status = 1;
        } else {
            AppendJson(Out, SolveElements(Trig, Elements, Unit), Unit);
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
        ->check(CLI::IsMember({"deg", "dms", "grad", "rad"}, CLI::ignore_case));
    Solve->add_flag("--json", Options->Json, "Write the result as one JSON object");
    Solve->add_flag("--batch", Options->Batch,
                    "Read one problem per line from standard input, write JSON lines");
    Solve->add_flag("--explain", Options->Explain, "Also write the worked solution (plain output only)")
        ->excludes(Solve->get_option("--json"))
        ->excludes(Solve->get_option("--batch"));
    Solve->add_option("elements", Options->Pairs, "The given elements, NAME=VALUE");
    Solve->callback([Options, &State]() {
        const TrigCls Trig;
        std::int16_t Unit = 0;
        const std::string UnitName = Lower(Options->Unit);
        for (std::size_t u = 0; u < UnitNames.size(); ++u)
            if (UnitNames[u] == UnitName)
                Unit = static_cast<std::int16_t>(u);
        if (Options->Batch) {
            if (!Options->Pairs.empty())
                throw UsageError{"solve --batch reads its problems from standard input, not from '" +
                                 Options->Pairs.front() + "'"};
            State.ExitCode = RunBatch(Trig, Unit);
            return;
        }
        if (Options->Pairs.empty())
            throw UsageError{"solve: give the elements as NAME=VALUE (for example a=3 b=4 c=5), or --batch"};
        std::vector<TrigItemCls> Elements;
        for (const std::string& Pair : Options->Pairs) {
            std::string Why;
            auto Item = ReadElement(Trig, Pair, Unit, Why);
            if (!Item)
                throw UsageError{"solve: " + Why};
            Elements.push_back(*Item);
        }
        const Solution Result = SolveElements(Trig, Elements, Unit);
        if (Options->Json) {
            std::string Text;
            AppendJson(Text, Result, Unit);
            Text += '\n';
            std::fwrite(Text.data(), 1, Text.size(), stdout);
        } else {
            WritePlain(Result);
        }
        if (Options->Explain) {
            TriangCalcCls Calc; // the same elements once more, for the queue of the three that count
            for (const TrigItemCls& e : Elements)
                Calc.CalcWithThis(e, Unit);
            const std::string Text = "\n" + ExplainSolution(Calc, Unit);
            std::fwrite(Text.data(), 1, Text.size(), stdout);
        }
        State.ExitCode = 0;
    });
}

} // namespace talmeo::cli
