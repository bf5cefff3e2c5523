/*
 * Runs talmeo-cli solve over a stream of problems. RunBatchPipeline splits the input into chunks,
 * and SolveJsonLines or SolveCsvRows solves each chunk into its own output, marking it failed when
 * any record is refused. JSON lines give one answer or {"error":...} record per line with words.
 * For CSV, the header is read first on the calling thread; it fixes the columns and the output
 * header, and each row becomes NAME=VALUE tokens for SolveTokens. The run returns 0 when the
 * pipeline reports success, else 1.
 */
#include <talmeo/cli/SolveBatch.h>

#include <talmeo/cli/BatchPipeline.h>
#include <talmeo/cli/Commands.h>
#include <talmeo/cli/Csv.h>
#include <talmeo/cli/InputBytes.h>
#include <talmeo/trig/NumberText.h>

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <vector>

namespace talmeo::cli {

namespace {

// ---- JSON lines ----------------------------------------------------------------------------------

bool IsBlank(char Ch) {
    // '\n' is not listed here; the word loops test for it on their own.
    return Ch == ' ' || Ch == '\t' || Ch == '\r';
}

// Whether every byte of Text is below 0x80, eight at a time: then no record in it needs the UTF-8 check,
// which is the common case and costs a fraction of a byte's work.
bool IsAscii(std::string_view Text) {
    // memcpy reads eight bytes without any alignment demand. Since every byte of the mask has its
    // high bit set, byte order does not matter to the final test.
    constexpr std::uint64_t HighBits = 0x8080808080808080u;
    std::uint64_t any = 0;
    std::size_t i = 0;
    for (; i + 8 <= Text.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, Text.data() + i, 8);
        any |= word;
    }
    for (; i < Text.size(); ++i)
        any |= static_cast<unsigned char>(Text[i]);
    return (any & HighBits) == 0;
}

// The error record of JSON lines, {"error":"..."}. Why is valid UTF-8 (input bytes reach it escaped when
// their line is not); the replacing dump only guards against a fault there turning into an abort.
void AppendJsonError(std::string& Out, const std::string& Why) {
    Out +=
        nlohmann::ordered_json{{"error", Why}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// One problem per line: NAME=VALUE words split at blanks; blank lines and # lines are skipped.
void SolveJsonLines(const BatchChunk& Chunk, AngleUnit Unit, bool WithReason, bool WithProperties,
                    BatchChunkOutput& Output) {
    const std::string_view input = Chunk.Input;
    std::vector<std::string_view> tokens;
    std::string why;
    BatchAnswer answer;
    Output.Out.reserve(input.size() * 20); // a JSON answer is about 16 times its problem
    // One scan of the whole chunk lets every line skip its own UTF-8 check when the chunk holds no
    // byte of 0x80 or above.
    const bool ascii = IsAscii(input);
    std::size_t from = 0;
    while (from < input.size()) {
        std::size_t end = LineEnd(input, from);
        if (end == std::string_view::npos)
            end = input.size();
        // The line may end with its '\n', which the word loop below skips like a blank.
        const std::string_view line = input.substr(from, end - from);
        from = end;
        tokens.clear();
        why.clear();
        bool any = false;
        bool comment = false;
        // Splits at spaces, tabs, CR and LF. "  a=3 b=4\tgamma=90\n" gives three words.
        for (std::size_t i = 0; i < line.size();) {
            while (i < line.size() && (IsBlank(line[i]) || line[i] == '\n'))
                ++i;
            const std::size_t start = i;
            while (i < line.size() && !IsBlank(line[i]) && line[i] != '\n')
                ++i;
            if (i == start)
                continue;
            // Only a first word starting with '#' makes a comment. In "a=1 #x", "#x" is an
            // ordinary word that SolveTokens will judge.
            if (!any && line[start] == '#') {
                comment = true;
                break;
            }
            any = true;
            tokens.push_back(line.substr(start, i - start));
        }
        // Blank and comment lines write nothing, so output records do not line up one to one with
        // input lines.
        if (!any || comment)
            continue;
        // A line with broken bytes is refused before its words are read, so that its record names the
        // bytes (escaped) instead of an element name or value no one typed.
        bool solved = false;
        // The size before this line's answer lets a failed answer be cut back to nothing.
        const std::size_t before = Output.Out.size();
        if (!ascii && !IsValidUtf8(line)) {
            why = InvalidUtf8Message("the line", line);
        } else {
            try {
                solved = SolveTokens(tokens, Unit, WithReason, answer, why, WithProperties);
                if (solved)
                    AppendJsonAnswer(Output.Out, answer, Unit);
            } catch (const std::exception& Error) { // out of memory: this line fails, the batch goes on
                // Drops any part of the answer already written, so the error record stands alone
                // on its line.
                Output.Out.resize(before);
                why = std::string("the line could not be solved: ") + EscapedBytes(Error.what());
                solved = false;
            }
        }
        if (!solved) {
            AppendJsonError(Output.Out, why);
            Output.Failed = true;
        }
        // Every record, answer or error, ends with '\n'.
        Output.Out += '\n';
    }
}

// ---- CSV -----------------------------------------------------------------------------------------

// Records end with CR LF, as RFC 4180 prescribes.
constexpr std::string_view CsvHeader = "row,outcome,triangle,a,b,c,alfa,beta,gamma,area,perimeter,error\r\n";
// When the header names an element beyond the eight: every triangle's 22 elements.
constexpr std::string_view CsvHeaderGeneral =
    "row,outcome,triangle,a,b,c,alfa,beta,gamma,area,perimeter,ha,hb,hc,"
    "ma,mb,mc,ta,tb,tc,r,R,ra,rb,rc,error\r\n";

// Only spaces and tabs are trimmed.
std::string_view Trimmed(std::string_view Text) {
    while (!Text.empty() && (Text.front() == ' ' || Text.front() == '\t'))
        Text.remove_prefix(1);
    while (!Text.empty() && (Text.back() == ' ' || Text.back() == '\t'))
        Text.remove_suffix(1);
    return Text;
}

struct CsvColumns {
    std::vector<std::string> Names; // as the header gives them, trimmed
    bool General = false;           // one of them is beyond the eight: 22 columns per triangle
};

// Reads the header record: every field must name an element.
CsvColumns ReadCsvHeader(std::string_view Record) {
    // The bytes are checked before CSV parsing, so the message quotes the header escaped rather
    // than some parsed field.
    if (!IsValidUtf8(Record))
        throw UsageError{"solve --batch --format csv: the header " + InvalidUtf8Message("row", Record)};
    std::vector<std::string> fields;
    std::string why;
    if (!ReadCsvRecord(Record, fields, why))
        throw UsageError{"solve --batch --format csv: the header row is not CSV: " + why};
    CsvColumns columns;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const std::string_view name = Trimmed(fields[k]);
        // An element beyond the eight is accepted and switches the output to 22 columns; any other
        // name must be one of the eight. Repeated names are not refused here.
        if (IsFurtherElementName(name)) {
            columns.General = true;
            columns.Names.emplace_back(name);
            continue;
        }
        if (!IsGivenElementName(name))
            throw UsageError{"solve --batch --format csv: header field " + std::to_string(k + 1) + " '" +
                             std::string(name) +
                             "' is not an element (a, b, c, alfa, beta, gamma, area or superficie, perimeter "
                             "or perimetro)"};
        columns.Names.emplace_back(name);
    }
    return columns;
}

// A 64-bit value has at most 20 digits, so 24 chars always suffice.
void AppendNumber(std::string& Out, std::size_t Number) {
    char buffer[24];
    Out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, Number).ptr);
}

// With Texts, the value is written as the library's number text, passed through AppendCsvField;
// without it, as to_chars' shortest round-trip form.
void AppendValue(std::string& Out, double Value, bool Texts) {
    char buffer[NumberTextCapacity];
    if (Texts) {
        const std::size_t length = WriteNumberText(Value, buffer);
        AppendCsvField(Out, std::string_view(buffer, length));
    } else {
        Out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, Value).ptr);
    }
}

void SolveCsvRows(const BatchChunk& Chunk, const CsvColumns& Columns, const BatchSettings& Settings,
                  BatchChunkOutput& Output) {
    const std::string_view input = Chunk.Input;
    std::vector<std::string> fields;
    std::vector<std::string> given;
    std::vector<std::string_view> tokens;
    std::string why;
    BatchAnswer answer;
    const bool ascii = IsAscii(input);
    // Row numbers count every record from the chunk's first, blank ones included, so they match
    // the input's record numbers.
    std::size_t row = Chunk.FirstRecord;
    for (std::size_t from = 0; from < input.size(); ++row) {
        std::size_t end = CsvRecordEnd(input, from);
        if (end == std::string_view::npos)
            end = input.size();
        const std::string_view record = input.substr(from, end - from);
        from = end;
        if (IsBlankCsvRecord(record))
            continue;
        given.clear();
        tokens.clear();
        why.clear();
        // The first failure sets why: broken bytes, then a record that is not CSV (ReadCsvRecord
        // fills why), then a field count unlike the header's.
        if (!ascii && !IsValidUtf8(record))
            why = InvalidUtf8Message("the row", record);
        else if (ReadCsvRecord(record, fields, why) && fields.size() != Columns.Names.size())
            why = "the row has " + std::to_string(fields.size()) + " fields, the header " +
                  std::to_string(Columns.Names.size());
        // An empty field means the element is not given. With header a,b,alfa, the row "3,,30"
        // gives a=3 and alfa=30.
        for (std::size_t k = 0; why.empty() && k < fields.size(); ++k) {
            const std::string_view value = Trimmed(fields[k]);
            if (value.empty())
                continue; // not given in this row
            given.push_back(Columns.Names[k] + "=" + std::string(value));
        }
        // The tokens view the strings in given, so they are taken only once given is complete; a
        // later push_back could move those strings.
        for (const std::string& token : given)
            tokens.push_back(token);
        bool solved = false;
        if (why.empty()) {
            try {
                solved = SolveTokens(tokens, Settings.Unit, false, answer, why);
            } catch (const std::exception& Error) { // out of memory: this row fails, the batch goes on
                why = std::string("the row could not be solved: ") + EscapedBytes(Error.what());
            }
        }
        // A refused row keeps the full column count: the row number, empty fields up to the error
        // column, and the message. A copy of the message also goes to Err.
        if (!solved) {
            AppendNumber(Output.Out, row);
            Output.Out += Columns.General ? std::string_view(",,,,,,,,,,,,,,,,,,,,,,,,,")
                                          : std::string_view(",,,,,,,,,,,");
            AppendCsvField(Output.Out, why);
            Output.Out += "\r\n";
            Output.Err += "talmeo-cli: row " + std::to_string(row) + ": " + why + "\n";
            Output.Failed = true;
            continue;
        }
        if (answer.GeneralJson) { // givens beyond the eight: every triangle, 22 elements each
            // With no triangle, a single row carries the outcome, with the triangle and element
            // columns empty.
            if (answer.GeneralTriangles.empty()) {
                AppendNumber(Output.Out, row);
                Output.Out += ',' + std::to_string(answer.GeneralOutcome) + ",,,,,,,,,,,,,,,,,,,,,,,,\r\n";
                continue;
            }
            for (std::size_t t = 0; t < answer.GeneralTriangles.size(); ++t) {
                AppendNumber(Output.Out, row);
                Output.Out += ',' + std::to_string(answer.GeneralOutcome) + ',';
                AppendNumber(Output.Out, t + 1);
                // The general triangle's values are written in order and must follow the 22
                // element columns of CsvHeaderGeneral.
                for (double v : answer.GeneralTriangles[t]) {
                    Output.Out += ',';
                    AppendValue(Output.Out, v, Settings.Texts);
                }
                Output.Out += ",\r\n";
            }
            continue;
        }
        // An answer from the eight-element solver under a general header is padded with 14 empty
        // fields for ha to rc.
        const std::string_view MoreEmpty = Columns.General ? ",,,,,,,,,,,,,," : "";
        if (answer.Count == 0) {
            AppendNumber(Output.Out, row);
            Output.Out += ',';
            Output.Out += std::to_string(OutcomeCode(answer.Result));
            Output.Out += ",,,,,,,,,,";
            Output.Out += MoreEmpty;
            Output.Out += "\r\n";
            continue;
        }
        for (std::size_t t = 0; t < answer.Count; ++t) {
            AppendNumber(Output.Out, row);
            Output.Out += ',';
            Output.Out += std::to_string(OutcomeCode(answer.Result));
            Output.Out += ',';
            AppendNumber(Output.Out, t + 1);
            // The eight elements sit at indices 1 to 8 of each triangle; index 0 is not written.
            for (std::size_t k = 1; k <= 8; ++k) {
                Output.Out += ',';
                AppendValue(Output.Out, answer.Triangles[t][k], Settings.Texts);
            }
            Output.Out += MoreEmpty;
            Output.Out += ",\r\n";
        }
    }
}

} // namespace

int RunSolveBatch(const BatchSettings& Settings, std::FILE* In, std::FILE* Out, std::FILE* Err) {
    BatchPipelineOptions options;
    options.Jobs = Settings.Jobs;
    options.ChunkBytes = Settings.ChunkBytes;
    options.ReadBytes = Settings.ReadBytes;
    // JSON lines need no header, so the pipeline starts with nothing pending and the lambda
    // captures the settings by value.
    if (Settings.Format == BatchFormat::JsonLines) {
        options.RecordEnd = LineEnd;
        const AngleUnit unit = Settings.Unit;
        const bool reason = Settings.Reason;
        const bool properties = Settings.Properties;
        return RunBatchPipeline(
                   In, "", Out, Err, options,
                   [unit, reason, properties](const BatchChunk& Chunk, BatchChunkOutput& Output) {
                       SolveJsonLines(Chunk, unit, reason, properties, Output);
                   })
                   ? 0
                   : 1;
    }
    // CSV: the header first, on this thread; the rows in chunks.
    options.RecordEnd = CsvRecordEnd;
    std::string pending;
    std::size_t headerEnd = std::string::npos;
    char buffer[4096];
    // Reads 4096-byte blocks until the header record's end is found or the input ends. Bytes past
    // the header stay in pending and are handed to the pipeline first, so no row is lost.
    while ((headerEnd = CsvRecordEnd(pending, 0)) == std::string::npos) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, In);
        if (got == 0)
            break;
        pending.append(buffer, got);
    }
    // Without a record end, the whole input read so far is the header.
    if (headerEnd == std::string::npos)
        headerEnd = pending.size();
    // An empty or blank first record is a usage error, raised before anything is written to Out.
    if (IsBlankCsvRecord(std::string_view(pending).substr(0, headerEnd)))
        throw UsageError{"solve --batch --format csv: the input has no header row naming the given elements "
                         "(for example a,b,alfa)"};
    const CsvColumns columns = ReadCsvHeader(std::string_view(pending).substr(0, headerEnd));
    pending.erase(0, headerEnd);
    const std::string_view Header = columns.General ? CsvHeaderGeneral : CsvHeader;
    // The output header is written directly, before the pipeline writes any chunk's output.
    std::fwrite(Header.data(), 1, Header.size(), Out);
    // columns and Settings are captured by reference; both are alive for the whole call.
    return RunBatchPipeline(In, std::move(pending), Out, Err, options,
                            [&columns, &Settings](const BatchChunk& Chunk, BatchChunkOutput& Output) {
                                SolveCsvRows(Chunk, columns, Settings, Output);
                            })
               ? 0
               : 1;
}

// Runs the batch on the process's standard streams.
int RunSolveBatch(const BatchSettings& Settings) {
    return RunSolveBatch(Settings, stdin, stdout, stderr);
}

} // namespace talmeo::cli
