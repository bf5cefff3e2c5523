/*
 * Reports a failed programming check on stderr, with its message, condition and source place, then
 * aborts the process.
 */
#include <talmeo/trig/Check.h>

#include <cstdio>
#include <cstdlib>

namespace talmeo::detail {
void CheckFailed(const char* condition, const char* message, const char* file, int line) {
    std::fprintf(stderr, "Talmeo: programming error: %s (%s) at %s:%d\n", message, condition, file, line);
    // Flushed first, because std::abort is not required to flush open streams.
    std::fflush(stderr);
    std::abort();
}
} // namespace talmeo::detail
