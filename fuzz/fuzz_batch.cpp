// talmeo-cli solve --batch on arbitrary bytes, JSON lines and CSV, with one job and with two: it never
// stops the program, answers every problem in order with valid UTF-8 (JSON lines that parse, CSV records
// of twelve fields ending in CR LF), fails exactly when a problem was refused, and writes the same bytes
// whatever the number of jobs.
//
// The first byte chooses the settings (format, unit, reason, properties, texts) and the second the
// pipeline's chunk size, so that short inputs still cross chunk boundaries; the rest is standard input.
#include "cli/Commands.h"
#include "cli/Csv.h"
#include "cli/InputBytes.h"
#include "cli/SolveBatch.h"
#include "fuzz/FuzzCheck.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace talmeo;
using namespace talmeo::cli;

struct Run {
    int Status = 0;
    std::string Out;
    std::string Err;
};

Run RunBatch(const BatchSettings& Settings, std::string_view Input) {
    std::string copy(Input);
    std::FILE* in = copy.empty() ? std::fopen("/dev/null", "rb") : fmemopen(copy.data(), copy.size(), "rb");
    FUZZ_EXPECT(in != nullptr);
    char* outData = nullptr;
    std::size_t outSize = 0;
    char* errData = nullptr;
    std::size_t errSize = 0;
    std::FILE* out = open_memstream(&outData, &outSize);
    std::FILE* err = open_memstream(&errData, &errSize);
    FUZZ_EXPECT(out != nullptr && err != nullptr);
    Run run;
    try {
        run.Status = RunSolveBatch(Settings, in, out, err);
    } catch (const UsageError&) {
        run.Status = 2; // a CSV header that is not one
    }
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
    run.Out.assign(outData, outSize);
    run.Err.assign(errData, errSize);
    std::free(outData);
    std::free(errData);
    return run;
}

bool IsBlankByte(char Ch) {
    return Ch == ' ' || Ch == '\t' || Ch == '\r';
}

// The problems of JSON-lines input, counted independently of the batch's own reader.
std::size_t ProblemLines(std::string_view Input) {
    std::size_t count = 0;
    while (!Input.empty()) {
        const std::size_t end = Input.find('\n');
        const std::string_view line = Input.substr(0, end);
        Input.remove_prefix(end == std::string_view::npos ? Input.size() : end + 1);
        std::size_t k = 0;
        while (k < line.size() && IsBlankByte(line[k]))
            ++k;
        if (k < line.size() && line[k] != '#')
            ++count;
    }
    return count;
}

void CheckJsonLines(const Run& Result, std::string_view Input) {
    FUZZ_EXPECT(Result.Status == 0 || Result.Status == 1);
    std::size_t lines = 0;
    bool anyError = false;
    std::string_view out = Result.Out;
    while (!out.empty()) {
        const std::size_t end = out.find('\n');
        FUZZ_EXPECT(end != std::string_view::npos); // every record ends with its line break
        const std::string_view line = out.substr(0, end);
        out.remove_prefix(end + 1);
        const auto record = nlohmann::json::parse(line, nullptr, false);
        FUZZ_EXPECT(!record.is_discarded() && record.is_object());
        if (record.contains("error")) {
            FUZZ_EXPECT(record["error"].is_string() && !record["error"].get<std::string>().empty());
            anyError = true;
        } else {
            FUZZ_EXPECT(record.contains("outcome") && record["triangles"].is_array());
        }
        ++lines;
    }
    FUZZ_EXPECT(lines == ProblemLines(Input));
    FUZZ_EXPECT(Result.Status == (anyError ? 1 : 0));
}

void CheckCsv(const Run& Result) {
    if (Result.Status == 2) {
        FUZZ_EXPECT(Result.Out.empty()); // a header refused before anything was written
        return;
    }
    FUZZ_EXPECT(Result.Status == 0 || Result.Status == 1);
    std::string_view out = Result.Out;
    std::vector<std::string> fields;
    std::string why;
    bool header = true;
    bool anyError = false;
    while (!out.empty()) {
        const std::size_t end = CsvRecordEnd(out, 0);
        FUZZ_EXPECT(end != std::string_view::npos && end >= 2 && out.substr(end - 2, 2) == "\r\n");
        FUZZ_EXPECT(ReadCsvRecord(out.substr(0, end), fields, why));
        FUZZ_EXPECT(fields.size() == 12);
        if (!header && !fields[11].empty())
            anyError = true;
        header = false;
        out.remove_prefix(end);
    }
    FUZZ_EXPECT(!header); // the header row is always written
    FUZZ_EXPECT(Result.Status == (anyError ? 1 : 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size < 2)
        return 0;
    const std::uint8_t choice = Data[0];
    BatchSettings settings;
    settings.Format = (choice & 1) != 0 ? BatchFormat::Csv : BatchFormat::JsonLines;
    settings.Unit = static_cast<AngleUnit>((choice >> 1) & 3);
    settings.Reason = (choice & 8) != 0;
    settings.Properties = (choice & 16) != 0;
    settings.Texts = settings.Format == BatchFormat::Csv && (choice & 32) != 0;
    settings.ChunkBytes = 1 + Data[1] % 64;
    settings.ReadBytes = 1 + Data[1] / 64 * 7;
    const std::string_view input(reinterpret_cast<const char*>(Data + 2), Size - 2);

    settings.Jobs = 1;
    const Run one = RunBatch(settings, input);
    settings.Jobs = 2;
    const Run two = RunBatch(settings, input);
    FUZZ_EXPECT(one.Status == two.Status && one.Out == two.Out && one.Err == two.Err);
    FUZZ_EXPECT(IsValidUtf8(one.Out) && IsValidUtf8(one.Err));
    if (settings.Format == BatchFormat::JsonLines)
        CheckJsonLines(one, input);
    else
        CheckCsv(one);
    return 0;
}
