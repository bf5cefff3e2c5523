#pragma once
// Export.h: what a shared Talmeo library exports. The libraries are compiled with hidden visibility, so
// only their public classes and functions, marked TALMEO_EXPORT, leave a shared object (and calls inside
// a library bind directly). On ELF platforms the same attribute serves building and using a library, and
// it is harmless in a static library, so this header needs no configuration.

#if defined(_WIN32)
#define TALMEO_EXPORT
#else
// Marks a class or function that a shared Talmeo library exports.
#define TALMEO_EXPORT __attribute__((visibility("default")))
#endif
