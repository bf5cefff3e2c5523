/*
 * Tests the CSV helpers. ReadCsvRecord splits one record into fields or says why it cannot,
 * CsvRecordEnd finds where a record ends while skipping line breaks inside quotes, AppendCsvField
 * quotes a field only when it must, and IsBlankCsvRecord spots empty records. A round trip checks
 * that fields written by AppendCsvField are found as one record and read back unchanged.
 */
#include <talmeo/cli/Csv.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace talmeo::cli {
namespace {

// One reading case: a name for failure messages, the raw record, and the fields it must give.
struct RecordCase {
    const char* Name;
    std::string Record;
    std::vector<std::string> Fields;
};

TEST(Csv, ReadsWellFormedRecords) {
    const std::vector<RecordCase> cases = {
        {"plain", "a,b,alfa\n", {"a", "b", "alfa"}},
        {"crlf", "3,4,5\r\n", {"3", "4", "5"}},
        {"no line break", "3,4,5", {"3", "4", "5"}},
        {"quoted comma", "\"3,5\",4,\"12,25\"\n", {"3,5", "4", "12,25"}},
        {"doubled quote", "\"say \"\"ciao\"\"\",x\n", {"say \"ciao\"", "x"}},
        {"line break inside quotes", "\"one\ntwo\",3\r\n", {"one\ntwo", "3"}},
        {"empty fields", ",,7,\n", {"", "", "7", ""}},
        {"one empty field", "\n", {""}},
        {"quoted empty", "\"\",1\n", {"", "1"}},
        {"blanks kept", " 3 , 4\n", {" 3 ", " 4"}},
    };
    for (const auto& c : cases) {
        // Starting with a stale field shows that ReadCsvRecord replaces the vector's contents
        // rather than appending to them.
        std::vector<std::string> fields = {"left over"};
        std::string why;
        EXPECT_TRUE(ReadCsvRecord(c.Record, fields, why)) << c.Name << ": " << why;
        EXPECT_EQ(fields, c.Fields) << c.Name;
    }
}

TEST(Csv, RefusesMalformedRecords) {
    // The messages number fields from 1, so the stray text after "3" is reported in field 1 and
    // the quote in "4\"5" in field 2.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\"3,4\n", "a quoted field is not closed"},
        {"\"3\"x,4\n", "text after the closing quote of field 1"},
        {"3,4\"5\n", "a quote inside the unquoted field 2"},
    };
    for (const auto& [record, message] : cases) {
        std::vector<std::string> fields;
        std::string why;
        EXPECT_FALSE(ReadCsvRecord(record, fields, why)) << record;
        EXPECT_EQ(why, message) << record;
    }
}

TEST(Csv, FindsRecordEndsOutsideQuotes) {
    // The second record is a quoted "x\ny", then a quoted field holding a doubled quote and a line
    // break; neither inner line break ends it, only the final "\r\n" does.
    const std::string text = "a,b\n\"x\ny\",\"\"\"\n\"\r\nlast";
    std::vector<std::string> records;
    std::size_t from = 0;
    // Each end is the offset just past the record's line break, which becomes the start of the
    // next search; the loop stops at the first npos.
    for (std::size_t end; (end = CsvRecordEnd(text, from)) != std::string::npos; from = end)
        records.push_back(text.substr(from, end - from));
    EXPECT_EQ(records, (std::vector<std::string>{"a,b\n", "\"x\ny\",\"\"\"\n\"\r\n"}));
    EXPECT_EQ(text.substr(from), "last") << "the unfinished record is left to the caller";
    // A quote that is never closed means no end is found, even though a line break follows it.
    EXPECT_EQ(CsvRecordEnd("\"open\n", 0), std::string::npos);
}

TEST(Csv, QuotesOnlyWhatNeedsIt) {
    std::string out;
    // The empty field is written as nothing at all, not as "", which gives the closing "||".
    for (const char* field : {"3", "12,5", "say \"ciao\"", "two\nlines", ""}) {
        AppendCsvField(out, field);
        out += '|';
    }
    EXPECT_EQ(out, "3|\"12,5\"|\"say \"\"ciao\"\"\"|\"two\nlines\"||");
}

TEST(Csv, WrittenFieldsReadBack) {
    // These cover a comma, a lone quote, an empty field and an embedded CRLF, which AppendCsvField
    // must quote so that they survive the trip back.
    const std::vector<std::string> fields = {"1,5E+20", "\"", "", "a\r\nb", "plain"};
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            record += ',';
        AppendCsvField(record, fields[i]);
    }
    record += "\r\n";
    // The CRLF inside the quoted fourth field must not end the record, so the only end is the
    // final "\r\n" at the string's length.
    EXPECT_EQ(CsvRecordEnd(record, 0), record.size());
    std::vector<std::string> back;
    std::string why;
    ASSERT_TRUE(ReadCsvRecord(record, back, why)) << why;
    EXPECT_EQ(back, fields);
}

// Blank means nothing but an optional line break; a lone comma (two empty fields) or a space
// counts as content.
TEST(Csv, BlankRecords) {
    EXPECT_TRUE(IsBlankCsvRecord("\n"));
    EXPECT_TRUE(IsBlankCsvRecord("\r\n"));
    EXPECT_TRUE(IsBlankCsvRecord(""));
    EXPECT_FALSE(IsBlankCsvRecord(",\n"));
    EXPECT_FALSE(IsBlankCsvRecord(" \n"));
}

} // namespace
} // namespace talmeo::cli
