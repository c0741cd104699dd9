/*
 * Checks that writeJsonAsCsv turns parsed JSON into CSV text and reports row and column counts.
 * Each test parses its input strictly into a json::Document through toCsv, writes it into a
 * CollectingSink and compares the text. The tests cover flattening of nested values, cell quoting
 * under different delimiters, and a round trip through writeCsvAsJson.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/lib/json/strict_reader.h"
#include "core/tools/csv-json/csv_to_json.h"
#include "core/tools/csv-json/json_to_csv.h"

namespace brambix::csv_json {
namespace {

// Holds the CSV text and the row and column counts from one conversion, so each test can check all
// three.
struct Converted {
  std::string csv;
  TableCounts counts;
};

// Parses strictly first because the writer takes a parsed Document. EXPECT_TRUE rather than ASSERT
// lets a failed step still return, so the caller's comparison reports which input broke.
Converted toCsv(std::string json, JsonToCsvOptions options = {}) {
  json::Document document;
  document.adoptInput(std::move(json));
  std::uint32_t exact = 0;
  EXPECT_TRUE(json::readStrictJson(document, exact));
  json::CollectingSink sink;
  TableCounts counts;
  EXPECT_TRUE(writeJsonAsCsv(document, options, sink, counts));
  return {sink.text, counts};
}

TEST(JsonToCsv, WritesRowsColumnsAndCounts) {
  struct Case {
    std::string json;
    std::string csv;
    std::size_t rows;
    std::size_t columns;
  };
  // Each case is input, expected CSV, rows and columns. In the first case, "[[1,2],[3]]" gets
  // headers column1 and column2, and the short row [3] ends with an empty cell, giving "3,".
  for (const Case& c : {
           Case{"[[1,2],[3]]", "column1,column2\n1,2\n3,", 2, 2},
           Case{R"([{"name":"John","age":30},{"name":"Jane","city":"LA"}])", "name,age,city\nJohn,30,\nJane,,LA", 2, 3},
           Case{"[]", "", 0, 0},
           Case{"5", "value\n5", 1, 1},
           Case{R"(["a",null,true])", "value\na\n\ntrue", 2, 1},  // the blank line reads back as no row
           // Key order is the engine's: index keys first.
           Case{R"([{"b":1,"2":3}])", "2,b\n3,1", 1, 2},
           // Digits past 2^53 are kept; other numbers print as JavaScript prints them.
           Case{R"([{"n":12345678901234567890,"f":1.50,"e":1e21}])", "n,f,e\n12345678901234567890,1.5,1e+21", 1, 3},
           Case{R"({"a":{"b":1},"t":[1,[2]],"e":{},"l":[]})", "a.b,t.0,t.1.0,e,l\n1,1,2,{},[]", 1, 5},
           Case{R"([{"a.b":1,"a":{"b":2}}])", "a.b\n2", 1, 1},
       }) {
    const Converted out = toCsv(c.json);
    // Streaming the JSON text names the failing case in the test output.
    EXPECT_EQ(out.csv, c.csv) << c.json;
    EXPECT_EQ(out.counts.rows, c.rows) << c.json;
    EXPECT_EQ(out.counts.columns, c.columns) << c.json;
  }
}

// With flatten off, {"b":1} becomes one cell holding JSON text, so its quotes are doubled and the
// cell is quoted. Under the comma delimiter "semi;" stays bare, while a comma, a leading space, a
// quote or a newline forces quoting.
TEST(JsonToCsv, QuotesCellsThatNeedIt) {
  JsonToCsvOptions options;
  options.flatten = false;
  EXPECT_EQ(toCsv(R"({"a":{"b":1}})", options).csv, "a\n\"{\"\"b\"\":1}\"");
  EXPECT_EQ(toCsv(R"([{"x":"a,b","y":" pad","z":"q\"t","w":"l\nb","v":"semi;"}])").csv,
            "x,y,z,w,v\n\"a,b\",\" pad\",\"q\"\"t\",\"l\nb\",semi;");
  // flatten is still false here. With ';' as the delimiter the roles swap: "semi;" is quoted and
  // "a,b" stays bare, and hasHeader false drops the header line.
  options.delimiter = ';';
  options.hasHeader = false;
  EXPECT_EQ(toCsv(R"([{"v":"semi;","c":"a,b"}])", options).csv, "\"semi;\";a,b");
}

// The field holds a comma, doubled quotes and a line break. Turning it into compact JSON and back
// must give the same CSV byte for byte.
TEST(JsonToCsv, RoundTripsQuotedFieldsThroughCsvToJson) {
  const std::string csv = "a,b\n\"x, \"\"q\"\"\nline\",2";
  json::CollectingSink sink;
  TableCounts counts;
  CsvToJsonOptions options;
  options.pretty = false;
  ASSERT_TRUE(writeCsvAsJson(csv, options, sink, counts));
  EXPECT_EQ(toCsv(sink.text).csv, csv);
}

}  // namespace
}  // namespace brambix::csv_json
