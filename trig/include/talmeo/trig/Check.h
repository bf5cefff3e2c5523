#pragma once
// The always-on check: a call that no input can cause (a unit code outside 0..3, a queue slot outside
// 1..3, an unknown case key, a broken precondition) stops the program in every build type, with a
// message saying what failed. It never compiles away, so such a call never turns into undefined behaviour.

#include <talmeo/trig/Export.h>

namespace talmeo::detail {
[[noreturn]] TALMEO_TRIG_EXPORT void CheckFailed(const char* condition, const char* message, const char* file,
                                                 int line);
}

// Stops the program with message when condition is false, in every build type.
#define TALMEO_CHECK(condition, message)                                                                     \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            ::talmeo::detail::CheckFailed(#condition, (message), __FILE__, __LINE__);                        \
    } while (false)
