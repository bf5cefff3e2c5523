#pragma once
// The batch's pipeline: the input is cut into chunks of whole records, each chunk is worked on by one
// of Jobs worker threads, and the chunks' outputs are written in input order, so that what is written
// does not depend on the number of jobs.
//
//   reader (calling thread) --chunk k--> queue --> worker threads --output k--> slots
//   slots --k = 0, 1, 2, ... in order--> writer (calling thread) --> Out, Err
//
// At most twice as many chunks as there are jobs are in flight, so memory stays bounded on any input.

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace talmeo::cli {

struct BatchChunk {
    std::string Input;           // whole records, each with its line break (the last may lack it)
    std::size_t FirstRecord = 1; // the number of the chunk's first record in the input, from 1
};

struct BatchChunkOutput {
    std::string Out;     // for standard output
    std::string Err;     // for standard error
    bool Failed = false; // a record was refused: the batch ends with exit status 1
};

// Where the record that starts at From ends (just past its line break), or npos when Text ends first.
using RecordEndFunction = std::size_t (*)(std::string_view Text, std::size_t From);

// Works on one chunk; called on worker threads, several at a time, so it must share no mutable state.
using ChunkWorker = std::function<void(const BatchChunk& Chunk, BatchChunkOutput& Output)>;

struct BatchPipelineOptions {
    unsigned Jobs = 1;                // worker threads; 1 works on the calling thread
    std::size_t ChunkBytes = 1 << 14; // a chunk ends at the first record end at or past this size
    std::size_t ReadBytes = 1 << 18;  // bytes asked of the input at a time
    RecordEndFunction RecordEnd = nullptr;
};

// Where a line that starts at From ends (just past its '\n'), or npos.
std::size_t LineEnd(std::string_view Text, std::size_t From);

// Reads In to its end and works on it chunk by chunk. Pending holds bytes already taken from In (they
// come first). Returns false when a chunk reported Failed.
bool RunBatchPipeline(std::FILE* In, std::string Pending, std::FILE* Out, std::FILE* Err,
                      const BatchPipelineOptions& Options, const ChunkWorker& Work);

// The default number of jobs: the number of processors, at least 1.
unsigned DefaultBatchJobs();

} // namespace talmeo::cli
