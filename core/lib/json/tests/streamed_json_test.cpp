// Strict JSON written straight from its text must come out byte for byte as the
// reader's document written by writeJson, and every text whose document would
// differ from a plain walk (merged or reordered keys, repaired bytes, anything
// lenient) must be left to the reader.
#include "core/lib/json/streamed_json.h"

#include <string>

#include <gtest/gtest.h>

#include "core/lib/json/json_writer.h"
#include "core/lib/json/reader.h"

namespace brambix::json {
namespace {

std::string streamed(std::string_view text, std::string_view indent) {
  CollectingSink sink;
  EXPECT_TRUE(writeStreamedJson(text, indent, sink)) << text;
  sink.finish();
  return sink.text;
}

// An object with `count` distinct keys, past the point where keys go into a set.
std::string manyKeys(int count, const std::string& last = "") {
  std::string text = "{";
  for (int i = 0; i < count; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  text += last.empty() ? "\"end\":true}" : last + "}";
  return text;
}

TEST(StreamedJson, WritesWhatTheDocumentsWriterWrites) {
  const std::string inputs[] = {
      R"({"a":1,"b":[1,2.50,{"c":"x\u00e9\ud83d\ude00"}],"d":{},"e":[],"f":[[],{}]})",
      // Numbers: summed integers, exact large ones, fractions, exponents, -0, out of range.
      "[123456789012345,-1234567890123456,9007199254740993,12345678901234567890,-0,0.1,1.0,1e2,5e-7,1E21,"
      "1e400,-1e400,0.000001,123.456e-2]",
      // Numbers copied as written, and their neighbours that are not.
      "[0,-0.5,100,1.5,1.50,0.0,-0.0,123456789012345,1234567890123456,12345678901234.5,1234567890123.45,"
      "0.000001234,0.0000001234,0.123456789012345,0.1234567890123456,0.000012345678901234,"
      "18.377011364898863,999999999999999,-884.0022]",
      // Escapes, joined surrogate escapes, a lone one, a raw lone surrogate, U+D7FF, U+2028.
      R"(["a\u0001b\"c\\","\/","\ud83d\ude00","\ud800x","\b\f\n\r\t"])",
      "[\"\xED\xA0\x80\",\"0123456789abcdefghij\xED\xB0\x80\",\"\xED\x9F\xBF\",\"\xE2\x80\xA8\",\"z\xC3\xBCrich\"]",
      // Space of every kind around every token, and scalars at the top.
      " \t\r\n{ \"a\" :\n[ 1 ,\t2 ] , \"b\" : { } }\n ",
      "\"top\"",
      "-12.5e+3",
      "true",
      "null",
      manyKeys(40),
      "[" + manyKeys(33) + "," + manyKeys(33) + "]",
      std::string(300, '[') + std::string(300, ']'),
  };
  for (const std::string& input : inputs) {
    ASSERT_TRUE(streamableJson(input)) << input;
    auto read = readLenientJson(input);
    ASSERT_TRUE(read) << input;
    const Document& document = read.value().document;
    for (const std::string_view indent : {"", "  ", "\t"})
      EXPECT_EQ(streamed(input, indent), formatJson(document, document.root(), indent)) << input;
  }
}

TEST(StreamedJson, CountsTheLargeNumbersAsTheReaderDoes) {
  const std::string input = "[9007199254740991,9007199254740992,-99999999999999999999,1e308,1e309,1.5e-400,0.5]";
  auto read = readLenientJson(input);
  ASSERT_TRUE(read);
  EXPECT_EQ(streamableJson(input), read.value().largeNumbers);
  EXPECT_EQ(read.value().largeNumbers, 3u);
}

TEST(StreamedJson, LeavesToTheReaderWhatAWalkWouldWriteDifferently) {
  const std::string inputs[] = {
      R"({"a":1,"a":2})",            // a repeated key keeps its first place and its last value
      manyKeys(40, R"("k3":0)"),     // the same among keys held in a set
      R"([{"b":1},{"b":1,"1":2}])",  // array-index keys come first
      R"({"4294967294":0})",         //
      R"({"\u0061":1,"a":2})",       // keys are compared by their decoded text
      "{\"\xED\xA0\x80\":1}",        // a key that may hold a surrogate
      "[1,2,]",                      // anything lenient
      "{'a':1}",
      "[1] // note",
      "[NaN]",
      "[01]",
      "[1,2",
      "",
      "\"tab\there\"",                   // a raw control character
      "[\"\xFF\"]",                      // bytes that are not UTF-8
      "[\"\xED\xA0\xBD\xED\xB8\x80\"]",  // surrogate halves the reader joins
      std::string("\xFF\xFE[\0]\0", 8),  // UTF-16 with its byte-order mark
      "\xEF\xBB\xBF[1]",                 // a UTF-8 byte-order mark
  };
  for (const std::string& input : inputs) EXPECT_FALSE(streamableJson(input)) << input;
}

TEST(StreamedJson, StopsWhenTheSinkDoes) {
  std::string input = "[";
  for (int i = 0; i < 100000; ++i) input += "\"some text\",";
  input += "0]";
  CollectingSink sink(1000);
  EXPECT_FALSE(writeStreamedJson(input, "  ", sink));
  EXPECT_TRUE(sink.exceeded());
}

}  // namespace
}  // namespace brambix::json
