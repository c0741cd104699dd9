#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lib/json/json_writer.h"
#include "core/lib/json/lenient_reader.h"
#include "core/lib/json/reader.h"
#include "core/lib/json/stats.h"
#include "core/lib/json/strict_reader.h"
#include "core/lib/json/tests/reader_test_support.h"

namespace brambix::json {
namespace {

using testing::readOutcome;

// Both readers on the same text, each on its own document.
struct BothReads {
  bool strictOk;
  std::string strictJson;
  std::uint32_t strictLarge = 0;
  std::string lenientJson;
  std::string lenientNotice;
  std::uint32_t lenientLarge = 0;
};

BothReads readBoth(const std::string& text) {
  BothReads both{};
  Document strict;
  strict.adoptInput(text);
  both.strictOk = readStrictJson(strict, both.strictLarge);
  if (both.strictOk) both.strictJson = formatJson(strict, strict.root(), "");
  Document lenient;
  lenient.adoptInput(text);
  const Result<ReadSuccess> result = readLenientText(std::move(lenient));
  if (result.ok()) {
    both.lenientJson = formatJson(result.value().document, result.value().document.root(), "");
    both.lenientNotice = result.value().notice;
    both.lenientLarge = result.value().largeNumbers;
  }
  return both;
}

TEST(ReadLenientJson, BothReadersGiveTheSameDocumentForStrictJson) {
  const std::string documents[] = {
      R"({"b":1,"10":2,"a":3,"2":4,"01":5,"4294967295":6,"4294967294":7,"b":8})",
      R"([0,-0,1.5,-2.5e-3,1E+2,123456789012345678901234,1e400,-1e-400,0.1234567890123456789])",
      R"({"s":"a\"b\\c\/\b\f\n\r\t\u0041\u00e9\ud83d\ude00\udc00x","t":"plain é 😀","e":""})",
      " \t\r\n{ \"nested\" : [ [ ] , { } , [ null , true , false ] ] } \n",
      // More members than the small-object path handles, with a repeated key.
      R"({"k1":1,"k2":2,"k3":3,"k4":4,"k5":5,"k6":6,"k7":7,"k8":8,"k9":9,"k10":10,"k11":11,"k12":12,)"
      R"("k13":13,"k14":14,"k15":15,"k16":16,"k17":17,"k1":"again","5":"five"})",
      R"("top-level string")",
  };
  for (const std::string& text : documents) {
    const BothReads both = readBoth(text);
    ASSERT_TRUE(both.strictOk) << text;
    EXPECT_EQ(both.strictJson, both.lenientJson) << text;
    EXPECT_EQ(both.strictLarge, both.lenientLarge) << text;
    EXPECT_EQ(both.lenientNotice, "") << text;
  }
}

TEST(ReadLenientJson, OrdersIndexKeysFirstAndKeepsTheFirstPlaceOfARepeatedKey) {
  const char* expected = R"({"2":4,"10":2,"4294967294":7,"b":8,"a":3,"01":5,"4294967295":6})";
  const char* strict = R"({"b":1,"10":2,"a":3,"2":4,"01":5,"4294967295":6,"4294967294":7,"b":8})";
  EXPECT_EQ(readOutcome(strict).json, expected);
  // The lenient reader orders keys the same way, unquoted and numeric keys included.
  EXPECT_EQ(readOutcome("{b:1, 10:2, a:3, 2:4, '01':5, 4294967295:6, 4294967294:7, b:8}").json, expected);
  // A number used as a key is written in JSON form.
  EXPECT_EQ(readOutcome("{0x1F: 1, 1_0: 2}").json, R"({"10":2,"31":1})");
}

TEST(ReadLenientJson, RefusesStrictJsonVariantsTheFastPathMustNotAccept) {
  // Each is read by the lenient reader only, which names what it repaired.
  const char* inputs[] = {
      "[1,]",        "{'a':1}",         "[01]",     "[1.]",     "[.5]",         "[\"a\tb\"]", "[+1]",
      "[\"\\x41\"]", "\xEF\xBB\xBF[1]", "[1] // c", "[1]\n[2]", "{\"a\" : 1 ,}"};
  for (const char* input : inputs) {
    const BothReads both = readBoth(input);
    EXPECT_FALSE(both.strictOk) << input;
  }
}

// Walks the first item or member of each container down to a scalar.
int depthOf(const Document& document) {
  int depth = 0;
  for (ValueId id = document.root();; ++depth) {
    if (document.kind(id) == Kind::Array && !document.items(id).empty()) {
      id = document.items(id)[0];
    } else if (document.kind(id) == Kind::Object && !document.members(id).empty()) {
      id = document.members(id)[0].value;
    } else {
      return depth;
    }
  }
}

TEST(ReadLenientJson, ReadsAHundredThousandLevelsOfNesting) {
  constexpr int kLevels = 100000;
  const std::string arrays = std::string(kLevels, '[') + "1" + std::string(kLevels, ']');
  std::string objects;
  for (int i = 0; i < kLevels; ++i) objects += "{\"a\":";
  objects += "null" + std::string(kLevels, '}');
  std::string tuples;  // lenient only: ((1,),)
  for (int i = 0; i < kLevels; ++i) tuples += "(";
  tuples += "1";
  for (int i = 0; i < kLevels; ++i) tuples += ",)";
  for (const std::string* text : std::vector<const std::string*>{&arrays, &objects, &tuples}) {
    const Result<ReadSuccess> result = readLenientJson(*text);
    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_EQ(depthOf(result.value().document), kLevels);
  }
  // A deep document that ends too soon fails with a position, not a crash.
  const auto outcome = readOutcome(std::string(kLevels, '['));
  EXPECT_EQ(outcome.message, "Expected a value, but the input ended.");
  EXPECT_EQ(outcome.offset, kLevels);
}

TEST(ReadLenientJson, RefusesNestingBeyondTheDepthLimitWhereItStarts) {
  // At the limit both readers still read; one level more fails at that bracket,
  // whichever reader (strict JSON or a lenient form) meets it.
  const std::size_t limit = kMaxDepth;
  const std::string atLimit = std::string(limit, '[') + std::string(limit, ']');
  ASSERT_TRUE(readLenientJson(atLimit).ok());
  for (const std::string& beyond : {std::string(limit + 1, '[') + std::string(limit + 1, ']'),
                                    "// deep\n" + std::string(limit + 5, '('), std::string(limit + 1, '[') + "]"}) {
    const auto outcome = readOutcome(beyond);
    EXPECT_EQ(outcome.message, "The value nests deeper than 1,000,000 levels.");
    EXPECT_EQ(outcome.offset, static_cast<long long>(beyond.find_first_of("[(") + limit));
  }
}

TEST(ReadLenientJson, BringsAnyBytesIntoWellFormedText) {
  // Malformed UTF-8 reads as U+FFFD, one per maximal subpart, as TextDecoder does,
  // and the notice counts the bytes replaced.
  const auto malformed = readOutcome(
      "[\"a\xFF"
      "b\xE2\x82\"]");
  EXPECT_EQ(malformed.json,
            "[\"a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD\"]");
  EXPECT_EQ(malformed.notice, "Repaired: replaced 3 bytes that are not UTF-8.");
  EXPECT_EQ(readOutcome("{a: '\xFF'}").notice,
            "Repaired: replaced 1 byte that is not UTF-8; quoted 1 key; converted 1 single-quoted string.");
  // UTF-16 with a byte-order mark, either order, a lone surrogate kept.
  const std::string little("\xFF\xFE[\0\"\0\xE9\0=\xD8\0\xDE\x00\xD8\"\0]\0", 18);
  const std::string big("\xFE\xFF\0[\0\"\0\xE9\xD8=\xDE\0\xD8\0\0\"\0]", 18);
  for (const std::string& text : {little, big}) {
    const auto outcome = readOutcome(text);
    EXPECT_EQ(outcome.json, "[\"é😀\\ud800\"]");
    EXPECT_EQ(outcome.notice, "Repaired: read the text as UTF-16.");
  }
  // A surrogate pair written as two three-byte sequences is one character.
  EXPECT_EQ(readOutcome("\"\xED\xA0\xBD\xED\xB8\x80\"").json, "\"😀\"");
  // A lone surrogate stays one, and an escape joins a raw neighbour into a pair.
  EXPECT_EQ(readOutcome("\"\xED\xA0\xBD\"").json, R"("\ud83d")");
  EXPECT_EQ(readOutcome("\"\\ud83d\xED\xB8\x80\"").json, "\"😀\"");
  EXPECT_EQ(readOutcome("['\xED\xA0\xBD\\u{DE00}']").json, "[\"😀\"]");
}

TEST(ReadLenientJson, CountsTheStatusFiguresAsAWalkOfTheDocumentDoes) {
  const char* texts[] = {
      "1",
      "[]",
      "{}",
      R"([[],{}])",
      R"({"a":{"b":[1,{"c":2}]},"d":[]})",
      R"([{"a":1},{"a":2,"b":[[3]]}])",
      // Repeated keys: the dropped values, however deep, no longer count.
      R"({"a":[[[1]]],"a":1})",
      R"({"a":1,"b":2,"a":{"c":3}})",
      // The lenient reader's way in.
      "{a: [1, {b: 2}], c: 3,}",
      "[1, 2] // note",
  };
  for (const char* text : texts) {
    const auto read = readLenientJson(text);
    ASSERT_TRUE(read.ok()) << text;
    const ValueStats walked = valueStats(read.value().document, read.value().document.root());
    EXPECT_EQ(read.value().stats.type, walked.type) << text;
    EXPECT_EQ(read.value().stats.keys, walked.keys) << text;
    EXPECT_EQ(read.value().stats.depth, walked.depth) << text;
  }
}

TEST(ReadLenientJson, FindsMalformedBytesAnywhereInLongAsciiRuns) {
  // Around the steps of the scan that skips ASCII many bytes at a time.
  for (const std::size_t at : {0, 7, 8, 15, 16, 31, 32, 33, 63, 64, 70}) {
    const std::string before(at, 'a');
    const std::string after(80 - at, 'z');
    EXPECT_EQ(readOutcome("\"" + before + "\xFF" + after + "\"").json, "\"" + before + "\xEF\xBF\xBD" + after + "\"")
        << at;
    EXPECT_EQ(readOutcome("\"" + before + "é\xE2\x82" + after + "\"").json,
              "\"" + before + "é\xEF\xBF\xBD" + after + "\"")
        << at;
  }
}

}  // namespace
}  // namespace brambix::json
