/*
 * Splits CSV text into records, reads one record into its fields, and writes a field back out with
 * quotes only where they are needed. CsvRecordEnd keeps quote state across the text, so a line
 * break inside a quoted field stays within the record. ReadCsvRecord then parses the record it
 * delimited, and AppendCsvField produces text that ReadCsvRecord reads back to the same field.
 */
#include <talmeo/cli/Csv.h>

namespace talmeo::cli {

// Returns the index just past the record's unquoted line break, or npos when the text from From
// holds none. For a"b\nc"\nd, the first line break is inside quotes, so the result is the index
// after the second one.
std::size_t CsvRecordEnd(std::string_view Text, std::size_t From) {
    bool quoted = false;
    for (std::size_t i = From; i < Text.size(); ++i) {
        const char ch = Text[i];
        if (ch == '"')
            quoted = !quoted; // a doubled quote toggles twice
        else if (ch == '\n' && !quoted)
            return i + 1;
    }
    return std::string_view::npos;
}

bool IsBlankCsvRecord(std::string_view Record) {
    // Only an empty record or a bare line ending counts as blank; a record holding just a comma
    // does not.
    return Record.empty() || Record == "\n" || Record == "\r\n";
}

bool ReadCsvRecord(std::string_view Record, std::vector<std::string>& Fields, std::string& Why) {
    // Strips exactly one line ending, so that the last field does not keep a trailing carriage
    // return.
    if (Record.ends_with("\r\n"))
        Record.remove_suffix(2);
    else if (Record.ends_with('\n'))
        Record.remove_suffix(1);
    Fields.clear();
    std::size_t i = 0;
    while (true) {
        std::string& field = Fields.emplace_back();
        if (i < Record.size() && Record[i] == '"') {
            ++i;
            while (true) {
                if (i >= Record.size()) {
                    Why = "a quoted field is not closed";
                    return false;
                }
                if (Record[i] == '"') {
                    if (i + 1 < Record.size() && Record[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += Record[i++];
            }
            // A closing quote must be followed by a comma or the end of the record.
            if (i < Record.size() && Record[i] != ',') {
                Why = "text after the closing quote of field " + std::to_string(Fields.size());
                return false;
            }
        } else {
            const std::size_t start = i;
            while (i < Record.size() && Record[i] != ',') {
                if (Record[i] == '"') {
                    Why = "a quote inside the unquoted field " + std::to_string(Fields.size());
                    return false;
                }
                ++i;
            }
            field.assign(Record.substr(start, i - start));
        }
        // A trailing comma loops once more and adds an empty last field: "x," reads as x and an
        // empty field, and an empty record reads as one empty field.
        if (i >= Record.size())
            return true;
        ++i; // the comma: another field follows, perhaps an empty one
    }
}

void AppendCsvField(std::string& Out, std::string_view Field) {
    // Quoted only if the field contains a comma, quote or line break; inner quotes are doubled, so
    // a"b is written as "a""b".
    if (Field.find_first_of(",\"\r\n") == std::string_view::npos) {
        Out += Field;
        return;
    }
    Out += '"';
    for (char ch : Field) {
        if (ch == '"')
            Out += '"';
        Out += ch;
    }
    Out += '"';
}

} // namespace talmeo::cli
