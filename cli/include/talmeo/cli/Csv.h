#pragma once
// CSV as RFC 4180 writes it, for talmeo-cli's batch mode: records of fields separated by commas, a
// field in double quotes when it holds a comma, a quote or a line break (a quote inside doubled).
//
//   input bytes --CsvRecordEnd--> whole records (chunks for the worker threads)
//               --ReadCsvRecord--> fields --(the solver)--> AppendCsvField --> output bytes
//
// Line breaks may be CRLF or LF; a line break inside quotes belongs to the field.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace talmeo::cli {

// Where the record that starts at From ends: the position just past its line break (outside quotes),
// or std::string_view::npos when the text ends first (the record is not complete, or it is the last
// one and has no line break).
std::size_t CsvRecordEnd(std::string_view Text, std::size_t From);

// Splits one record (its line break, if any, included or not) into Fields. False, with Why filled in,
// when the record is not well formed: a quote inside an unquoted field, text after a closing quote,
// or a quote left open.
bool ReadCsvRecord(std::string_view Record, std::vector<std::string>& Fields, std::string& Why);

// True when the record is an empty line (no characters before its line break).
bool IsBlankCsvRecord(std::string_view Record);

// Appends Field to Out, quoted when it has to be.
void AppendCsvField(std::string& Out, std::string_view Field);

} // namespace talmeo::cli
