// Strict JSON read and written again must come out as JSON.stringify writes it,
// whichever shortcut the reader and the writer take: strings copied without a
// second look, integers summed while they are scanned, objects that repeat a
// shape, output handed on in blocks.
#include <string>

#include <gtest/gtest.h>

#include "core/lib/json/json_writer.h"
#include "core/lib/json/reader.h"
#include "core/lib/json/tests/reader_test_support.h"

namespace brambix::json {
namespace {

using testing::readOutcome;

TEST(StrictRoundTrip, WritesWhatJsonStringifyWrites) {
  struct Case {
    std::string input;
    std::string expected;
  };
  const Case cases[] = {
      // Lone surrogates, in keys and values, before and after sixteen plain bytes.
      {"{\"\xED\xA0\x80\":1}", R"({"\ud800":1})"},
      {"[\"0123456789abcdefghij\xED\xB0\x80\"]", R"(["0123456789abcdefghij\udc00"])"},
      {"{\"0123456789abcdefghij\xED\xB0\x80\":\"\xED\xA0\x80x\"}", R"({"0123456789abcdefghij\udc00":"\ud800x"})"},
      // U+D7FF shares the surrogates' lead byte and is ordinary text.
      {"[\"0123456789abcdefghij\xED\x9F\xBF\"]", "[\"0123456789abcdefghij\xED\x9F\xBF\"]"},
      {R"(["a\u0001b\"c\\", "\/"])", R"(["a\u0001b\"c\\","/"])"},
      // Integers up to fifteen digits are summed while scanned; longer ones are not.
      {"[123456789012345,-123456789012345,1234567890123456,-0,0,0.5,1e2,-12]",
       "[123456789012345,-123456789012345,1234567890123456,0,0,0.5,100,-12]"},
      // Objects repeating a shape, then the same keys in another order or repeated.
      {R"([{"a":1,"b":2},{"a":3,"b":4},{"b":5,"a":6},{"a":7,"b":8,"a":9},{"a":1,"b":2}])",
       R"([{"a":1,"b":2},{"a":3,"b":4},{"b":5,"a":6},{"a":9,"b":8},{"a":1,"b":2}])"},
      {R"([{"x":1,"2":0,"1":0},{"x":1,"2":0,"1":0}])", R"([{"1":0,"2":0,"x":1},{"1":0,"2":0,"x":1}])"},
  };
  for (const Case& c : cases) {
    const auto outcome = readOutcome(c.input);
    EXPECT_TRUE(outcome.ok) << c.input;
    EXPECT_EQ(outcome.json, c.expected) << c.input;
    EXPECT_EQ(outcome.notice, "") << c.input;
  }
  EXPECT_EQ(readOutcome("[9007199254740993, 9007199254740991]").largeNumbers, 1u);
}

TEST(StrictRoundTrip, KeepsOutputWholeAcrossBlocksAndLongStrings) {
  // Many small values and strings far longer than the writer's block, one with
  // an escape at its very end.
  const std::string longPlain(100'000, 'p');
  const std::string longEscaped = std::string(70'000, 'e') + "\\n";
  std::string input = "{\"long\":\"" + longPlain + "\",\"escaped\":\"" + longEscaped + "\",\"items\":[";
  std::string expected =
      "{\n  \"long\": \"" + longPlain + "\",\n  \"escaped\": \"" + longEscaped + "\",\n  \"items\": [";
  for (int i = 0; i < 20'000; ++i) {
    const std::string item = "{\"id\":" + std::to_string(i) + ",\"name\":\"item " + std::to_string(i) + "\"}";
    input += (i ? "," : "") + item;
    expected += std::string(i ? "," : "") + "\n    {\n      \"id\": " + std::to_string(i) +
                ",\n      \"name\": \"item " + std::to_string(i) + "\"\n    }";
  }
  input += "]}";
  expected += "\n  ]\n}";
  const Result<ReadSuccess> read = readLenientJson(input);
  ASSERT_TRUE(read.ok());
  const Document& document = read.value().document;
  EXPECT_EQ(formatJson(document, document.root(), "  "), expected);
}

}  // namespace
}  // namespace brambix::json
