#pragma once
// The three decimal conversions of doubles that the number text is built on (trig/NumberText.cpp).
//
//   double --WriteGeneral15 / WriteShortestScientific / WriteShortest--> "1.5e+20" / "1.5e+20" / "1.5e+20"
//   "1.5e+20" --ReadDecimal--> double
//
// Each writes exactly what std::to_chars writes (general format with 15 digits; the shortest scientific
// form; the plain shortest form) and reads exactly what std::from_chars reads. Where the standard library
// has no floating-point std::to_chars/from_chars (the libc++ of the browser build), the same texts come
// from the C library's correctly rounded snprintf and strtod, which in a page have no locale to follow.
// Both routes are compiled where both exist, so that tests can hold one against the other.

#include <charconv>
#include <cstddef>

// Set to 0 on the command line to build the C library's route alone (as the browser build has it).
#ifndef TALMEO_HAS_FLOAT_CHARCONV
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define TALMEO_HAS_FLOAT_CHARCONV 1
#else
#define TALMEO_HAS_FLOAT_CHARCONV 0
#endif
#endif

namespace talmeo::chars {

// Room for every text written here ("-2.2250738585072014e-308", or a whole number of up to 309 digits).
inline constexpr std::size_t WriteCapacity = 330;

// What ReadDecimal found.
enum class ReadStatus { Read, NotANumber, OutOfRange };

// ---- The C library's route (always compiled) --------------------------------------------------------
// As std::to_chars(Buffer, ..., Value, std::chars_format::general, 15); returns the length.
std::size_t CWriteGeneral15(double Value, char* Buffer);
// As std::to_chars(Buffer, ..., Value, std::chars_format::scientific), for a finite nonzero Value.
std::size_t CWriteShortestScientific(double Value, char* Buffer);
// As std::to_chars(Buffer, ..., Value).
std::size_t CWriteShortest(double Value, char* Buffer);
// As std::from_chars(First, Last, Value, std::chars_format::general) where the whole text is consumed:
// Read (Value set), NotANumber (the text is not one decimal number from end to end, or is "inf" or
// "nan"), OutOfRange (overflow, or a nonzero number that rounds to zero; Value untouched).
ReadStatus CReadDecimal(const char* First, const char* Last, double& Value);

#if TALMEO_HAS_FLOAT_CHARCONV
// ---- The standard library's route --------------------------------------------------------------------
std::size_t StdWriteGeneral15(double Value, char* Buffer);
std::size_t StdWriteShortestScientific(double Value, char* Buffer);
std::size_t StdWriteShortest(double Value, char* Buffer);
ReadStatus StdReadDecimal(const char* First, const char* Last, double& Value);
#endif

// ---- The route this build uses ----------------------------------------------------------------------
// @{
inline std::size_t WriteGeneral15(double Value, char* Buffer) {
#if TALMEO_HAS_FLOAT_CHARCONV
    return StdWriteGeneral15(Value, Buffer);
#else
    return CWriteGeneral15(Value, Buffer);
#endif
}
inline std::size_t WriteShortestScientific(double Value, char* Buffer) {
#if TALMEO_HAS_FLOAT_CHARCONV
    return StdWriteShortestScientific(Value, Buffer);
#else
    return CWriteShortestScientific(Value, Buffer);
#endif
}
inline std::size_t WriteShortest(double Value, char* Buffer) {
#if TALMEO_HAS_FLOAT_CHARCONV
    return StdWriteShortest(Value, Buffer);
#else
    return CWriteShortest(Value, Buffer);
#endif
}
inline ReadStatus ReadDecimal(const char* First, const char* Last, double& Value) {
#if TALMEO_HAS_FLOAT_CHARCONV
    return StdReadDecimal(First, Last, Value);
#else
    return CReadDecimal(First, Last, Value);
#endif
}
// @}

} // namespace talmeo::chars
