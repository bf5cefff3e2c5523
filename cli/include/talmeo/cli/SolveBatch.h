#pragma once
// talmeo-cli solve --batch: many problems from standard input, solved on every processor.
//
//   stdin --BatchPipeline (chunks of whole lines or CSV records)--> worker threads:
//     each problem: its NAME=VALUE texts --SolveTokens (the problem model)--> BatchAnswer
//                   --AppendJsonAnswer / CSV row--> the chunk's output
//   --in input order--> stdout (refused problems also on stderr)
//
// The solve command supplies the road from typed text to shown values (SolveTokens, AppendJsonAnswer,
// IsGivenElementName), so that a batch answers exactly as `talmeo-cli solve` does.

#include <talmeo/solver/Outcome.h>
#include <talmeo/solver/TriangleProperties.h>
#include <talmeo/solver/TriangleReasons.h>
#include <talmeo/trig/AngleUnit.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace talmeo::cli {

// One problem's answer: its outcome and the shown values (in the unit) of the result sets it reports.
struct BatchAnswer {
    Outcome Result = Outcome::InsufficientData;
    std::array<std::array<double, 9>, 2> Triangles{}; // index = element id; Count of them in use
    std::size_t Count = 0;
    std::array<TriangleProperties, 2> Properties{}; // of each triangle, when WithProperties
    bool WithProperties = false;
    std::optional<NoTriangleReason> Reason; // no triangle, when the reason was asked for
    std::optional<ResultNote> Note;         // a remark on the triangles found, when the reason was asked for
    std::optional<std::string> GeneralJson; // givens beyond the eight: the whole JSON object (JSON lines)
    // Givens beyond the eight: the outcome code and every triangle's 22 elements (angles in the unit).
    std::int16_t GeneralOutcome = 0;
    std::vector<std::array<double, 22>> GeneralTriangles;
};

// ---- Supplied by the solve command (SolveCommands.cpp) ----------------------------------------------
// True for a name of an element (a, b, c, alfa, beta, gamma, area or superficie, perimeter or
// perimetro, in any case).
bool IsGivenElementName(std::string_view Name);
// True for a name of an element beyond the eight (ha, ..., r, R, ra, rb, rc: GeneralSolve.h).
bool IsFurtherElementName(std::string_view Name);
// Gives the NAME=VALUE tokens in order to one fresh problem, as the window's fields commit them, and
// collects its answer (with the reason for no triangle when WithReason, and each triangle's properties
// when WithProperties); false, with Why filled in, at the first token that is not an element's value.
bool SolveTokens(std::span<const std::string_view> Tokens, AngleUnit Unit, bool WithReason,
                 BatchAnswer& Answer, std::string& Why, bool WithProperties = false);
// Appends the answer's JSON object (the form of solve --json, without a line break) to Out.
void AppendJsonAnswer(std::string& Out, const BatchAnswer& Answer, AngleUnit Unit);

// ---- The batch ----------------------------------------------------------------------------------------
enum class BatchFormat : std::int16_t { JsonLines, Csv };

struct BatchSettings {
    AngleUnit Unit = AngleUnit::Deg;
    BatchFormat Format = BatchFormat::JsonLines;
    bool Texts = false;      // CSV: number texts instead of values
    bool Properties = false; // JSON lines: each triangle's properties too (CSV rows ignore it)
    bool Reason = false;     // JSON lines: the reason for no triangle
    unsigned Jobs = 1;
    std::size_t ChunkBytes = 1 << 14; // the pipeline's chunk and read sizes (tests make them small)
    std::size_t ReadBytes = 1 << 18;
};

// Solves every problem of standard input and writes the answers to standard output in input order.
// Returns the exit status: 0, or 1 when a problem was refused. Every record gets its answer, in order,
// whatever its bytes: a line or row that is not valid UTF-8 is refused with its bytes escaped (\xHH).
// Each chunk's answers are flushed as soon as they are written. A CSV header that names no elements, an
// unknown one, or is not valid UTF-8 is a usage error (UsageError).
int RunSolveBatch(const BatchSettings& Settings);

// The same on given streams (for the tests).
int RunSolveBatch(const BatchSettings& Settings, std::FILE* In, std::FILE* Out, std::FILE* Err);

} // namespace talmeo::cli
