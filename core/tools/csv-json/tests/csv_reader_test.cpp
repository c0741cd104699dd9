#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/tools/csv-json/csv_reader.h"
#include "core/tools/csv-json/delimiter.h"

namespace brambix::csv_json {
namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows readAll(std::string_view text, char delimiter = ',') {
  CsvReader reader(text, delimiter);
  std::vector<std::string_view> fields;
  Rows rows;
  while (reader.next(fields)) rows.emplace_back(fields.begin(), fields.end());
  return rows;
}

TEST(CsvReader, ReadsFieldsQuotesAndLineEnds) {
  struct Case {
    std::string text;
    Rows rows;
  };
  for (const Case& c : {
           Case{"a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
           Case{"a,b\r\n1,2\r3,4\n", {{"a", "b"}, {"1", "2"}, {"3", "4"}}},
           // Quotes hold delimiters, line breaks and doubled quotes; they may open mid-field.
           Case{"\"x, \"\"y\"\"\nz\",2", {{"x, \"y\"\nz", "2"}}},
           Case{"ab\"c,d\"e,f", {{"abc,de", "f"}}},
           // Trimming takes JavaScript whitespace, quoted content included.
           Case{"  a \t, \" b \" ,\xC2\xA0"
                "c\xE3\x80\x80",
                {{"a", "b", "c"}}},
           // Blank lines are skipped; a line holding "" is a row with one empty field.
           Case{"a\n\n   \n\"\"\nb", {{"a"}, {""}, {"b"}}},
           Case{"a,\n,", {{"a", ""}, {"", ""}}},
           // An unclosed quote runs to the end of the text.
           Case{"a,\"b\nc", {{"a", "b\nc"}}},
           Case{"", {}},
           Case{"\n\r\n", {}},
       }) {
    EXPECT_EQ(readAll(c.text), c.rows) << c.text;
  }
}

TEST(CsvReader, UsesTheGivenDelimiter) {
  EXPECT_EQ(readAll("a;b,c\n1;2", ';'), (Rows{{"a", "b,c"}, {"1", "2"}}));
  EXPECT_EQ(readAll("a\tb|c", '\t'), (Rows{{"a", "b|c"}}));
}

TEST(Delimiter, DetectsTheMostFrequentOnTheFirstLineOutsideQuotes) {
  struct Case {
    std::string text;
    Delimiter expected;
  };
  for (const Case& c : {
           Case{"a;b;c\n1,2,3,4", Delimiter::Semicolon},
           Case{"a,b;c;d", Delimiter::Semicolon},
           Case{"a,b;c", Delimiter::Comma},  // tie: the earlier one
           Case{"\"x;y;z\",a\tb\tc", Delimiter::Tab},
           Case{"\"a\"\";;;\",b", Delimiter::Comma},
           Case{"a|b\r\nc;d;e", Delimiter::Pipe},
           Case{"plain", Delimiter::Comma},
           // An unclosed quote takes nothing out.
           Case{"\"a;b;c", Delimiter::Semicolon},
       }) {
    EXPECT_EQ(detectDelimiter(c.text), c.expected) << c.text;
  }
  EXPECT_EQ(delimiterLabel(Delimiter::Semicolon), "Semicolon (;)");
  EXPECT_EQ(delimiterLabel(Delimiter::Tab), "Tab");
}

}  // namespace
}  // namespace brambix::csv_json
