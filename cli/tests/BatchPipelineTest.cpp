// The pipeline's output must not depend on the number of jobs, the chunk size or how the input arrives.
#include "cli/BatchPipeline.h"
#include "cli/Csv.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <new>
#include <string>

namespace talmeo::cli {
namespace {

// What one pipeline run wrote to standard output and standard error, and the value
// RunBatchPipeline returned.
struct Captured {
    std::string Out;
    std::string Err;
    bool Succeeded = false;
};

// The rewind is needed because the pipeline leaves the position at the end of what it wrote;
// blocks of 4096 bytes are appended until fread returns 0.
std::string ReadAll(std::FILE* File) {
    std::rewind(File);
    std::string text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, File)) > 0;)
        text.append(buffer, got);
    return text;
}

// The input is written to a temporary file and rewound so that the pipeline reads it from the
// start, with Pending passed in ahead of it; both outputs are read back before the files are
// closed, since tmpfile files are deleted on close.
Captured RunPipeline(const std::string& Input, std::string Pending, const BatchPipelineOptions& Options,
                     const ChunkWorker& Work) {
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    std::fwrite(Input.data(), 1, Input.size(), in);
    std::rewind(in);
    Captured result;
    result.Succeeded = RunBatchPipeline(in, std::move(Pending), out, err, Options, Work);
    result.Out = ReadAll(out);
    result.Err = ReadAll(err);
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
    return result;
}

// Numbers each record and reverses it; a record "bad" fails.
void NumberRecords(const BatchChunk& Chunk, BatchChunkOutput& Output) {
    // Numbering starts at the chunk's FirstRecord, so the numbers are global and the joined output
    // is the same however the input is cut into chunks.
    std::size_t number = Chunk.FirstRecord;
    std::size_t from = 0;
    while (from < Chunk.Input.size()) {
        std::size_t end = CsvRecordEnd(Chunk.Input, from);
        // A record with no end runs to the end of the chunk, as happens with the final record that
        // has no line break.
        if (end == std::string::npos)
            end = Chunk.Input.size();
        std::string record = Chunk.Input.substr(from, end - from);
        if (!record.empty() && record.back() == '\n')
            record.pop_back();
        // A bad record is still written to Out, reversed; it only adds an Err line and marks the
        // chunk failed.
        if (record == "bad") {
            Output.Err += "record " + std::to_string(number) + " is bad\n";
            Output.Failed = true;
        }
        // Reversing makes the output depend on every byte of the record. For "0,\"quoted\nline
        // break\"\r\n", only the '\n' is popped, so the line starts with "\r\"kaerb
        // enil\ndetouq\",0".
        Output.Out += std::to_string(number) + ":" + std::string(record.rbegin(), record.rend()) + "\n";
        from = end;
        ++number;
    }
}

// Builds 1000 records: the value is i*7919%1000 (i=1 gives 919), every 11th record gets a quoted
// field with a line break, and every 5th ends in CRLF. A last record with no line break makes 1001
// in all.
std::string ManyRecords() {
    std::string text;
    for (int i = 0; i < 1000; ++i) {
        text += std::to_string(i * 7919 % 1000);
        if (i % 11 == 0)
            text += ",\"quoted\nline break\"";
        text += i % 5 == 0 ? "\r\n" : "\n";
    }
    return text + "no line break at the end";
}

TEST(BatchPipeline, SameOutputForEveryJobCountAndChunkSize) {
    const std::string input = ManyRecords();
    BatchPipelineOptions options;
    options.RecordEnd = CsvRecordEnd;
    // The reference run uses the default options; every other combination must match its output
    // byte for byte.
    const Captured reference = RunPipeline(input, "", options, NumberRecords);
    EXPECT_TRUE(reference.Succeeded);
    EXPECT_TRUE(reference.Err.empty());
    EXPECT_EQ(reference.Out.substr(0, 31), "1:\r\"kaerb enil\ndetouq\",0\n2:919\n");
    // The unterminated tail must still be processed and numbered 1001.
    EXPECT_NE(reference.Out.find("1001:dne eht ta kaerb enil on\n"), std::string::npos);
    for (unsigned jobs : {1u, 2u, 3u, 8u}) {
        for (std::size_t chunk : {std::size_t{1}, std::size_t{100}, std::size_t{1} << 18}) {
            // Three-byte reads cut records, and quoted fields, across reads; the 1 MiB read takes
            // the whole input at once.
            for (std::size_t readBytes : {std::size_t{3}, std::size_t{1} << 20}) {
                options.Jobs = jobs;
                options.ChunkBytes = chunk;
                options.ReadBytes = readBytes;
                const Captured got = RunPipeline(input, "", options, NumberRecords);
                // Only Out is compared here; the reference run has already been checked for
                // success and an empty Err.
                EXPECT_EQ(got.Out, reference.Out)
                    << jobs << " jobs, chunks of " << chunk << " bytes, reads of " << readBytes;
            }
        }
    }
}

TEST(BatchPipeline, PendingBytesComeFirst) {
    BatchPipelineOptions options;
    options.RecordEnd = LineEnd;
    options.Jobs = 2;
    options.ChunkBytes = 2;
    // The stream is "a\nb" followed by "c\nd", so the records are "a\n", "bc\n" and "d", and the
    // second one reverses to "cb".
    const Captured got = RunPipeline("c\nd", "a\nb", options, NumberRecords);
    EXPECT_EQ(got.Out, "1:a\n2:cb\n3:d\n") << "the pending bytes and the input form one stream";
}

TEST(BatchPipeline, AFailedRecordFailsTheRunButNotTheRest) {
    BatchPipelineOptions options;
    options.RecordEnd = LineEnd;
    options.ChunkBytes = 1;
    for (unsigned jobs : {1u, 2u}) {
        options.Jobs = jobs;
        // Records 2 and 4 fail, yet all four are written, and the Err lines come out in record
        // order for both job counts.
        const Captured got = RunPipeline("x\nbad\ny\nbad\n", "", options, NumberRecords);
        EXPECT_FALSE(got.Succeeded);
        EXPECT_EQ(got.Out, "1:x\n2:dab\n3:y\n4:dab\n");
        EXPECT_EQ(got.Err, "record 2 is bad\nrecord 4 is bad\n");
    }
}

// A worker that throws (out of memory) fails its chunk, reported on standard error, and the chunks
// before and after it are still written, in order: the process does not end.
TEST(BatchPipeline, AWorkerThatThrowsFailsItsChunkNotTheProcess) {
    BatchPipelineOptions options;
    options.RecordEnd = LineEnd;
    options.ChunkBytes = 1;
    // With one-byte chunks, the chunk equals "boom\n" only when it holds that record alone, so
    // only record 2 throws.
    const auto ThrowOnBoom = [](const BatchChunk& Chunk, BatchChunkOutput& Output) {
        if (Chunk.Input == "boom\n")
            throw std::bad_alloc();
        NumberRecords(Chunk, Output);
    };
    for (unsigned jobs : {1u, 2u}) {
        options.Jobs = jobs;
        const Captured got = RunPipeline("x\nboom\ny\n", "", options, ThrowOnBoom);
        EXPECT_FALSE(got.Succeeded) << jobs << " jobs";
        // Record 2 leaves no output line, while "y" keeps the number 3 because FirstRecord counts
        // the input's records, not the lines written.
        EXPECT_EQ(got.Out, "1:x\n3:y\n") << jobs << " jobs";
        EXPECT_EQ(got.Err, "talmeo-cli: the records of the chunk that starts at record 2 could not be "
                           "answered: std::bad_alloc\n")
            << jobs << " jobs";
    }
}

TEST(BatchPipeline, EmptyInput) {
    BatchPipelineOptions options;
    options.RecordEnd = LineEnd;
    options.Jobs = 2;
    int calls = 0;
    // With no pending bytes and no input, the worker must never be called, and the run succeeds
    // with nothing written.
    const Captured got =
        RunPipeline("", "", options, [&calls](const BatchChunk&, BatchChunkOutput&) { ++calls; });
    EXPECT_TRUE(got.Succeeded);
    EXPECT_EQ(got.Out, "");
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace talmeo::cli
