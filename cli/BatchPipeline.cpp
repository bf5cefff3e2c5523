#include "cli/BatchPipeline.h"

#include "trig/Check.h"

#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace talmeo::cli {

namespace {

// Cuts the input into chunks of whole records, reading more as needed. The unread bytes are
// Buffer[Start, Buffer.size()): a chunk taken moves Start on, and the bytes left are moved to the front
// only when more must be read, so that each input byte is moved at most once on its way.
class ChunkReader {
public:
    ChunkReader(std::FILE* NewIn, std::string Pending, const BatchPipelineOptions& NewOptions)
        : In(NewIn), Buffer(std::move(Pending)), Options(NewOptions) {}

    // The next chunk, false when the input is used up.
    bool Next(BatchChunk& Chunk) {
        std::size_t end = 0; // from Start
        std::size_t records = 0;
        while (end < Options.ChunkBytes) {
            const std::string_view unread = std::string_view(Buffer).substr(Start);
            std::size_t recordEnd = Options.RecordEnd(unread, end);
            if (recordEnd == std::string_view::npos) {
                if (!AtEnd) {
                    Fill();
                    continue;
                }
                if (end == unread.size())
                    break;
                recordEnd = unread.size(); // the last record, without a line break
            }
            end = recordEnd;
            ++records;
        }
        if (end == 0)
            return false;
        Chunk.Input.assign(Buffer, Start, end);
        Start += end;
        Chunk.FirstRecord = NextRecord;
        NextRecord += records;
        return true;
    }

private:
    void Fill() {
        const std::size_t kept = Buffer.size() - Start;
        std::memmove(Buffer.data(), Buffer.data() + Start, kept);
        Start = 0;
        Buffer.resize(kept + Options.ReadBytes);
        const std::size_t got = std::fread(Buffer.data() + kept, 1, Options.ReadBytes, In);
        Buffer.resize(kept + got);
        if (got == 0)
            AtEnd = true;
    }

    std::FILE* In;
    std::string Buffer;
    std::size_t Start = 0;
    const BatchPipelineOptions& Options;
    bool AtEnd = false;
    std::size_t NextRecord = 1;
};

// Each chunk's output leaves the process as soon as it is written: whatever happens to the process later,
// the answers given so far are not lost in a buffer.
void Write(const BatchChunkOutput& Output, std::FILE* Out, std::FILE* Err) {
    std::fwrite(Output.Out.data(), 1, Output.Out.size(), Out);
    std::fflush(Out);
    if (!Output.Err.empty()) {
        std::fwrite(Output.Err.data(), 1, Output.Err.size(), Err);
        std::fflush(Err);
    }
}

// Works on one chunk. A worker is expected to answer every record itself; should one still throw (out of
// memory), the chunk is reported as failed on standard error instead of ending the process.
void WorkSafely(const ChunkWorker& Work, const BatchChunk& Chunk, BatchChunkOutput& Output) {
    try {
        Work(Chunk, Output);
    } catch (const std::exception& Error) {
        Output.Err += "talmeo-cli: the records of the chunk that starts at record " +
                      std::to_string(Chunk.FirstRecord) + " could not be answered: " + Error.what() + "\n";
        Output.Failed = true;
    }
}

struct Slot {
    BatchChunk Chunk;
    BatchChunkOutput Output;
    bool Done = false;
};

// Empties an output for the next chunk, keeping its buffers: fresh megabytes for every chunk would cost
// a page fault per page.
void Reset(BatchChunkOutput& Output) {
    Output.Out.clear();
    Output.Err.clear();
    Output.Failed = false;
}

} // namespace

std::size_t LineEnd(std::string_view Text, std::size_t From) {
    if (From >= Text.size())
        return std::string_view::npos;
    const void* found = std::memchr(Text.data() + From, '\n', Text.size() - From);
    return found == nullptr ? std::string_view::npos
                            : static_cast<std::size_t>(static_cast<const char*>(found) - Text.data()) + 1;
}

unsigned DefaultBatchJobs() {
    const unsigned processors = std::thread::hardware_concurrency();
    return processors > 0 ? processors : 1;
}

bool RunBatchPipeline(std::FILE* In, std::string Pending, std::FILE* Out, std::FILE* Err,
                      const BatchPipelineOptions& Options, const ChunkWorker& Work) {
    TALMEO_CHECK(Options.Jobs >= 1 && Options.RecordEnd != nullptr && Options.ChunkBytes > 0 &&
                     Options.ReadBytes > 0,
                 "batch pipeline options out of range");
    ChunkReader reader(In, std::move(Pending), Options);
    bool failed = false;

    if (Options.Jobs == 1) {
        Slot slot;
        while (reader.Next(slot.Chunk)) {
            Reset(slot.Output);
            WorkSafely(Work, slot.Chunk, slot.Output);
            Write(slot.Output, Out, Err);
            failed = failed || slot.Output.Failed;
        }
        std::fflush(Out);
        return !failed;
    }

    // Chunk k lives in slots[k % size] from its reading to its writing.
    std::vector<Slot> slots(2 * static_cast<std::size_t>(Options.Jobs));
    std::mutex lock;
    std::condition_variable workReady;
    std::condition_variable workDone;
    std::deque<Slot*> queue;
    bool stopping = false;

    std::vector<std::thread> workers;
    for (unsigned j = 0; j < Options.Jobs; ++j) {
        workers.emplace_back([&] {
            while (true) {
                Slot* slot = nullptr;
                {
                    std::unique_lock<std::mutex> guard(lock);
                    workReady.wait(guard, [&] { return stopping || !queue.empty(); });
                    if (queue.empty())
                        return;
                    slot = queue.front();
                    queue.pop_front();
                }
                WorkSafely(Work, slot->Chunk, slot->Output);
                {
                    const std::lock_guard<std::mutex> guard(lock);
                    slot->Done = true;
                }
                workDone.notify_all();
            }
        });
    }

    std::size_t read = 0;
    std::size_t written = 0;
    auto writeOldest = [&] {
        Slot& slot = slots[written % slots.size()];
        {
            std::unique_lock<std::mutex> guard(lock);
            workDone.wait(guard, [&] { return slot.Done; });
        }
        Write(slot.Output, Out, Err);
        failed = failed || slot.Output.Failed;
        ++written;
    };
    while (true) {
        if (read - written == slots.size())
            writeOldest();
        Slot& slot = slots[read % slots.size()];
        if (!reader.Next(slot.Chunk))
            break;
        Reset(slot.Output);
        {
            const std::lock_guard<std::mutex> guard(lock);
            slot.Done = false;
            queue.push_back(&slot);
        }
        workReady.notify_one();
        ++read;
    }
    while (written < read)
        writeOldest();
    {
        const std::lock_guard<std::mutex> guard(lock);
        stopping = true;
    }
    workReady.notify_all();
    for (std::thread& worker : workers)
        worker.join();
    std::fflush(Out);
    return !failed;
}

} // namespace talmeo::cli
