#pragma once
// SolveTexts: one problem solved through the problem model and answered as texts, the same code in the
// page's WebAssembly module (web/TalmeoWeb.cpp) and natively (web/compare/CompareNative.cpp), so that
// the two builds can be held against each other text for text (web/compare/compare-builds.mjs).
//
// A problem line: "<unit code 0..3> <element code>=<text> ..." (the texts as typed, decimal comma).
// Its answer line: "<outcome code>", then for each reported set " | <route> <cause>" and the eight
// element texts, then the fifteen property lengths (PropertiesOf), each text after a space. A text the
// model refuses answers "refused".

#include <talmeo/solver/ElementId.h>
#include <talmeo/solver/Outcome.h>
#include <talmeo/solver/TriangleProblem.h>
#include <talmeo/solver/TriangleProperties.h>
#include <talmeo/trig/AngleUnit.h>
#include <talmeo/trig/NumberText.h>

#include <optional>
#include <string>
#include <string_view>

namespace talmeo {

// The answer line of one problem line (see above).
inline std::string SolveProblemLine(std::string_view Line) {
    const auto Next = [&Line]() {
        while (!Line.empty() && Line.front() == ' ')
            Line.remove_prefix(1);
        const std::size_t End = Line.find(' ');
        const std::string_view Word = Line.substr(0, End);
        Line.remove_prefix(End == std::string_view::npos ? Line.size() : End);
        return Word;
    };
    const std::string_view UnitWord = Next();
    if (UnitWord.size() != 1 || UnitWord[0] < '0' || UnitWord[0] > '3')
        return "bad line";
    TriangleProblem Problem(AngleUnitOfCode(UnitWord[0] - '0'));
    for (std::string_view Word = Next(); !Word.empty(); Word = Next()) {
        const std::size_t Equals = Word.find('=');
        if (Equals != 1 || Word[0] < '1' || Word[0] > '8')
            return "bad line";
        if (!Problem.Give(ElementOfCode(Word[0] - '0'), Word.substr(2)))
            return "refused";
    }
    std::string Answer = std::to_string(OutcomeCode(Problem.LastOutcome()));
    for (const ResultSet Set : ReportedSets(Problem.LastOutcome())) {
        const RouteNote Note = Problem.Route(Set);
        Answer += " | " + std::to_string(static_cast<int>(Note.Route)) + " " +
                  std::to_string(static_cast<int>(Note.Cause));
        for (const ElementId Id : AllElements)
            Answer += " " + Problem.ShownText(Set, Id);
        const std::optional<TriangleProperties> Found = PropertiesOf(Problem, Set);
        if (!Found) {
            Answer += " noproperties";
            continue;
        }
        for (const double Length : Found->Lengths())
            Answer += " " + NumberText(Length);
    }
    return Answer;
}

// The answer lines of problem lines, one for each line of Text ("\n" after each).
inline std::string SolveProblemLines(std::string_view Text) {
    std::string Answers;
    while (!Text.empty()) {
        const std::size_t End = Text.find('\n');
        Answers += SolveProblemLine(Text.substr(0, End));
        Answers += '\n';
        Text.remove_prefix(End == std::string_view::npos ? Text.size() : End + 1);
    }
    return Answers;
}

} // namespace talmeo
