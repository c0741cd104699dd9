/*
 * Tests writeCsvAsJson through convert, which collects output in a CollectingSink and expects
 * success, and compact, which builds minified options. The cases cover column naming and padding,
 * type detection, the indentation of nested JSON cells, dot-key nesting with list collapsing, very
 * deep keys, and sameDecimalValue.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/tools/csv-json/cell_types.h"
#include "core/tools/csv-json/csv_to_json.h"

namespace brambix::csv_json {
namespace {

struct Converted {
  std::string json;
  TableCounts counts;
};

Converted convert(std::string_view csv, CsvToJsonOptions options = {}) {
  json::CollectingSink sink;
  TableCounts counts;
  EXPECT_TRUE(writeCsvAsJson(csv, options, sink, counts));
  return {sink.text, counts};
}

// The arguments map in order to typed, nest and hasHeader, with pretty always off.
CsvToJsonOptions compact(bool typed = false, bool nest = false, bool header = true) {
  CsvToJsonOptions options;
  options.pretty = false;
  options.typed = typed;
  options.nest = nest;
  options.hasHeader = header;
  return options;
}

// Without type detection, numbers stay strings; pretty output indents two spaces per level.
TEST(CsvToJson, WritesRecordsPrettyWithCounts) {
  const Converted out = convert("name,age,city\nJohn,30,NYC\nJane,25,LA");
  EXPECT_EQ(out.json,
            "[\n  {\n    \"name\": \"John\",\n    \"age\": \"30\",\n    \"city\": \"NYC\"\n  },\n"
            "  {\n    \"name\": \"Jane\",\n    \"age\": \"25\",\n    \"city\": \"LA\"\n  }\n]");
  EXPECT_EQ(out.counts.rows, 2u);
  EXPECT_EQ(out.counts.columns, 3u);
}

TEST(CsvToJson, NamesColumnsAndFillsShortRows) {
  struct Case {
    std::string csv;
    bool header;
    std::string json;
  };
  for (const Case& c : {
           // A header with no data rows gives "[]", just like empty text.
           Case{"", true, "[]"},
           Case{"a,b", true, "[]"},
           // The longest row sets the width; unnamed columns are column{n}; key order is column order.
           Case{"b,,a\n1\n1,2,3,4", true,
                R"([{"b":"1","column2":"","a":"","column4":""},{"b":"1","column2":"2","a":"3","column4":"4"}])"},
           Case{"x,y\n1", false, R"([{"column1":"x","column2":"y"},{"column1":"1","column2":""}])"},
           // A repeated name keeps its first place and takes the last value.
           Case{"a,b,a\n1,2,3", true, R"([{"a":"3","b":"2"}])"},
           // Integer-like names stay in column order.
           Case{"b,1\nx,y", true, R"([{"b":"x","1":"y"}])"},
           Case{"a\n\"\"", true, R"([{"a":""}])"},
       }) {
    EXPECT_EQ(convert(c.csv, compact(false, false, c.header)).json, c.json) << c.csv;
  }
}

TEST(CsvToJson, DetectsTypesOnlyWhereTheValueSurvives) {
  struct Case {
    std::string cell;
    std::string json;
  };
  for (const Case& c : {
           // A cell becomes a number only when its JSON form compares equal. Leading zeros, a plus
           // sign, a trailing dot, out-of-range exponents and the long integers and decimals here
           // all stay strings. Literals match case-insensitively, and a quoted JSON cell is parsed
           // and minified.
           Case{"30", "30"},
           Case{"-0.5", "-0.5"},
           Case{"1.50", "1.5"},
           Case{"1e3", "1000"},
           Case{"1E-7", "1e-7"},
           Case{"0", "0"},
           Case{"-0", "0"},
           Case{"9007199254740991", "9007199254740991"},
           Case{"007", "\"007\""},
           Case{"9007199254740993", "\"9007199254740993\""},
           Case{"9007199254740992", "\"9007199254740992\""},
           Case{"1e400", "\"1e400\""},
           Case{"1e-400", "\"1e-400\""},
           Case{"0.1000000000000000000001", "\"0.1000000000000000000001\""},
           Case{"1.", "\"1.\""},
           Case{"+1", "\"+1\""},
           Case{"TRUE", "true"},
           Case{"False", "false"},
           Case{"nUll", "null"},
           Case{"nil", "\"nil\""},
           Case{"\"[1, {\"\"b\"\":2}]\"", "[1,{\"b\":2}]"},
           Case{"{bad}", "\"{bad}\""},
       }) {
    EXPECT_EQ(convert("v\n" + c.cell, compact(true)).json, "[{\"v\":" + c.json + "}]") << c.cell;
  }
}

// The cell value sits at depth 2, so every inner line gains four spaces on top of formatJson's own
// indentation.
TEST(CsvToJson, IndentsNestedJsonCellsAtTheirDepth) {
  CsvToJsonOptions options;
  options.typed = true;
  EXPECT_EQ(convert("v\n\"{\"\"a\"\":[1]}\"", options).json,
            "[\n  {\n    \"v\": {\n      \"a\": [\n        1\n      ]\n    }\n  }\n]");
}

TEST(CsvToJson, NestsDotKeysAndCollapsesIndexObjects) {
  struct Case {
    std::string csv;
    std::string json;
    std::size_t columns;
  };
  for (const Case& c : {
           Case{"user.name,tags.0,tags.1\nAnn,a,b", R"([{"user":{"name":"Ann"},"tags":["a","b"]}])", 2},
           // An empty cell under an index is dropped, so the list is shorter.
           Case{"user.name,tags.0,tags.1\nAnn,a,", R"([{"user":{"name":"Ann"},"tags":["a"]}])", 2},
           // Lists follow the index order, not the column order; gaps close up.
           Case{"l.10,l.2,l.0\nx,y,z", R"([{"l":["z","y","x"]}])", 1},
           // A key with an empty segment stays flat; a non-object in the way is replaced.
           Case{"a..b,.c,x,x.y\n1,2,3,4", R"([{"a..b":"1",".c":"2","x":{"y":"4"}}])", 3},
           // "07" is no index, so that object stays an object.
           Case{"o.07,o.1\np,q", R"([{"o":{"07":"p","1":"q"}}])", 1},
           // A record whose keys are all indexes becomes a list itself.
           Case{"1,0\nb,a", R"([["a","b"]])", 2},
       }) {
    const Converted out = convert(c.csv, compact(false, true));
    EXPECT_EQ(out.json, c.json) << c.csv;
    // The column count is the number of keys at the nested root, not the CSV width.
    EXPECT_EQ(out.counts.columns, c.columns) << c.csv;
  }
}

TEST(CsvToJson, NestsPrettyAndTyped) {
  CsvToJsonOptions options;
  options.nest = true;
  options.typed = true;
  EXPECT_EQ(convert("a.b,a.c.0\n1,true", options).json,
            "[\n  {\n    \"a\": {\n      \"b\": 1,\n      \"c\": [\n        true\n      ]\n    }\n  }\n]");
}

TEST(CsvToJson, NestingManySegmentsDoesNotExhaustTheStack) {
  std::string key = "k";
  // The key has 200001 segments, so the output nests that many objects; only its ends are checked.
  for (int i = 0; i < 200000; ++i) key += ".k";
  const Converted out = convert(key + "\nv", compact(false, true));
  EXPECT_EQ(out.json.substr(0, 12), "[{\"k\":{\"k\":{");
  EXPECT_NE(out.json.find("{\"k\":\"v\"}}}"), std::string::npos);
  EXPECT_EQ(out.json.substr(out.json.size() - 3), "}}]");
}

// Values compare equal across trailing zeros, exponent forms and signed zero, but not across sign
// or scale.
TEST(CellTypes, ComparesDecimalValues) {
  EXPECT_TRUE(sameDecimalValue("1.50", "1.5"));
  EXPECT_TRUE(sameDecimalValue("1e3", "1000"));
  EXPECT_TRUE(sameDecimalValue("0.00012", "1.2e-4"));
  EXPECT_TRUE(sameDecimalValue("-0", "0"));
  EXPECT_FALSE(sameDecimalValue("-1", "1"));
  EXPECT_FALSE(sameDecimalValue("12", "1.2"));
}

}  // namespace
}  // namespace brambix::csv_json
