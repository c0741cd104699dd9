/*
 * Tests the JSON and serialized converters against each other. It covers JSON to serialize() text
 * for every value kind and marker object, and JSON reader errors with their positions. It checks
 * that serialized data survives a trip through JSON unchanged, that repaired lengths are written
 * correctly, and that very deep nesting works. It also checks that the streaming writers hand
 * output to a sink in bounded chunks, and that pageOutput enforces its size limit.
 */
#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/tools/php-tools/json_reader.h"
#include "core/tools/php-tools/json_writer.h"
#include "core/tools/php-tools/page_output.h"
#include "core/tools/php-tools/php_array.h"
#include "core/tools/php-tools/serialized_reader.h"
#include "core/tools/php-tools/serialized_writer.h"

namespace brambix::php_tools {
namespace {

// Returns either the serialized text or the error message, so one string comparison checks both
// outcomes.
std::string toSerialized(std::string_view json) {
  auto read = readPhpJson(json);
  return read ? writeSerialized(read.value()) : read.error().message;
}

TEST(JsonToSerialized, WritesEveryKind) {
  struct Case {
    std::string json;
    std::string serialized;
  };
  for (const Case& c : {
           Case{R"({"name": "Alice", "tags": ["php"]})",
                R"(a:2:{s:4:"name";s:5:"Alice";s:4:"tags";a:1:{i:0;s:3:"php";}})"},
           Case{R"({"1": "x", "a": 2, "-3": 0, "01": 1})", R"(a:4:{i:1;s:1:"x";s:1:"a";i:2;i:-3;i:0;s:2:"01";i:1;})"},
           Case{"9223372036854775807", "i:9223372036854775807;"},
           Case{"9223372036854775808", "d:9223372036854775808;"},
           Case{"-0", "i:0;"},
           Case{"1.0", "d:1;"},
           Case{"1.5e3", "d:1.5e3;"},
           Case{R"({"__float": "-INF"})", "d:-INF;"},
           Case{R"({"__float": "huge"})", R"(a:1:{s:7:"__float";s:4:"huge";})"},
           Case{R"("h\u00e9llo \ud83d\ude00")", "s:11:\"h\xC3\xA9llo \xF0\x9F\x98\x80\";"},
           Case{R"({"__class": "stdClass", "a": 1})", R"(O:8:"stdClass":1:{s:1:"a";i:1;})"},
           Case{R"({"a": 1, "__class": "P", "7": 2})", R"(O:1:"P":2:{s:1:"a";i:1;s:1:"7";i:2;})"},
           Case{R"({"__class": "Foo", "__serialized": "x:1;y"})", R"(C:3:"Foo":5:{x:1;y})"},
           Case{R"({"__enum": "Suit:Hearts"})", R"(E:11:"Suit:Hearts";)"},
           Case{R"([{"__ref": 1}, {"__ref": "1"}])", R"(a:2:{i:0;R:1;i:1;a:1:{s:5:"__ref";s:1:"1";}})"},
           Case{"[true, false, null, {}, []]", "a:5:{i:0;b:1;i:1;b:0;i:2;N;i:3;a:0:{}i:4;a:0:{}}"},
           Case{R"({"a": 1, "a": 2})", R"(a:1:{s:1:"a";i:2;})"},
       }) {
    EXPECT_EQ(toSerialized(c.json), c.serialized) << c.json;
  }
}

TEST(JsonToSerialized, ReportsEveryMessageWithItsPosition) {
  struct Case {
    std::string json;
    std::string message;
  };
  // Positions count a two-byte UTF-8 character once and a four-byte one twice, so "@" after the
  // emoji is at 7. [01] fails at 2 because a leading zero ends the number, and a trailing comma
  // fails at the "]".
  for (const Case& c : {
           Case{"", "Unexpected end of JSON"},
           Case{"[1, 2", "Unexpected end of JSON"},
           Case{R"({"a": tru)", "Unexpected end of JSON"},
           Case{"\"ab\x01\"", "Invalid string at position 0"},
           Case{R"(["\q"])", "Invalid string at position 1"},
           Case{R"(["\u12G4"])", "Invalid string at position 1"},
           Case{"[1 2]", "Expected \",\" or \"]\" at position 3"},
           Case{"{1: 2}", "Expected a property name at position 1"},
           Case{R"({"a" 1})", "Expected \":\" at position 5"},
           Case{R"({"a": 1 "b")", "Expected \",\" or \"}\" at position 8"},
           Case{"[01]", "Expected \",\" or \"]\" at position 2"},
           Case{"[-x]", "Unexpected character \"x\" at position 2"},
           Case{"\"\xC3\xA9\" \xC3\xA9", "Unexpected text after the JSON value at position 4"},
           Case{"[\"\xF0\x9F\x98\x80\", @]", "Unexpected character \"@\" at position 7"},
           Case{"[1,]", "Unexpected character \"]\" at position 3"},
       }) {
    auto read = readPhpJson(c.json);
    ASSERT_FALSE(read.ok()) << c.json;
    EXPECT_EQ(read.error().message, c.message) << c.json;
  }
}

TEST(PhpJsonRoundTrip, SerializedThroughJsonAndBackIsUnchanged) {
  using namespace std::string_literals;
  // The s suffix keeps the embedded "\0" bytes of the last case, which a plain literal would cut
  // off. Each text is read, written as JSON and serialized again, and must come back byte for
  // byte, including INF, NAN, the int64 minimum, mixed keys, enums, C: payloads and R: references.
  for (const std::string& serialized : {
           R"(a:2:{s:4:"name";s:5:"Alice";s:4:"tags";a:1:{i:0;s:3:"php";}})"s,
           "d:1;"s,
           "d:-INF;"s,
           "d:NAN;"s,
           "d:0.1;"s,
           "i:-9223372036854775808;"s,
           R"(a:3:{i:5;s:1:"a";i:6;s:1:"b";s:1:"k";O:8:"stdClass":1:{s:1:"x";E:6:"S:Case";}})"s,
           R"(C:3:"Foo":5:{x:1;y})"s,
           "O:3:\"Foo\":1:{s:6:\"\0*\0bar\";R:1;}"s,
       }) {
    auto read = readSerialized(serialized);
    ASSERT_TRUE(read.ok()) << serialized;
    const std::string json = writePhpJson(read.value().document);
    EXPECT_EQ(toSerialized(json), serialized) << json;
  }
}

TEST(PhpJsonRoundTrip, RepairedLengthsAreWrittenCorrectly) {
  // The declared 5 is repaired to the true 6 bytes. The writer counts bytes itself, so it writes
  // 6.
  auto read = readSerialized("s:5:\"h\xC3\xA9llo\";");
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.value().repairs, 1u);
  EXPECT_EQ(writeSerialized(read.value().document), "s:6:\"h\xC3\xA9llo\";");
}

TEST(PhpJsonRoundTrip, DeepNestingNeitherCrashesTheReadersNorTheWriter) {
  // 200,000 levels check that neither the reader nor the writer recurses per level, and the output
  // must equal the input exactly.
  const std::size_t depth = 200000;
  std::string serialized;
  for (std::size_t i = 1; i < depth; ++i) serialized += "a:1:{i:0;";
  // The innermost value is an empty array, followed by depth - 1 closing braces for the wrappers.
  serialized += "a:0:{}" + std::string(depth - 1, '}');
  auto read = readSerialized(serialized);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(writeSerialized(read.value().document), serialized);
}

TEST(JsonToSerialized, NestsAsDeepAsAnArrayLiteralMay) {
  // The JSON reader stops where the PHP array reader does, at the bracket that
  // opens one level too many, objects and arrays alike.
  const auto nested = [](std::size_t depth) {
    std::string json;
    // Even levels are "[" (1 character) and odd levels are {"k": (5 characters). For 1001 levels,
    // the bracket opening level 1001 follows 500 of each, so it sits at 500 + 2500 = 3000, or 3001
    // after the leading space.
    for (std::size_t i = 0; i < depth; ++i) json += i % 2 ? "{\"k\":" : "[";
    json += "0";
    for (std::size_t i = depth; i-- > 0;) json += i % 2 ? "}" : "]";
    return json;
  };
  auto deepest = readPhpJson(nested(1000));
  ASSERT_TRUE(deepest.ok());
  // The outer array gets key 0, and the object inside, which has no __class, is written as an
  // array with a string key.
  EXPECT_EQ(writeSerialized(deepest.value()).substr(0, 18), "a:1:{i:0;a:1:{s:1:");
  // (Cut short, so that a failure does not print a megabyte of output.)
  EXPECT_EQ(toSerialized(nested(1001)).substr(0, 80), "The JSON nests more than 1,000 levels deep at position 3000");
  // A 100,000-level input stops at the same bracket, so reading ends at the limit rather than
  // scanning the rest.
  EXPECT_EQ(toSerialized(" " + nested(100000)).substr(0, 80),
            "The JSON nests more than 1,000 levels deep at position 3001");
}

// Hands on each chunk as a stream would, remembering how many and the largest.
class ChunkSink final : public json::TextSink {
 public:
  ChunkSink() : TextSink(4096) {}
  // Passes on whatever text is still held after the writer ends.
  bool finish() override { return spill(); }
  std::string all;
  std::size_t chunks = 0;
  std::size_t largest = 0;

 private:
  // Appends the held text to all, records its size and the chunk count, and clears it so no text
  // is passed on twice.
  bool spill() override {
    all += text;
    largest = std::max(largest, text.size());
    ++chunks;
    text.clear();
    return true;
  }
};

TEST(PhpWriters, WriteDeepOutputAsItIsProducedAndThePageStopsAtItsLimit) {
  // Pretty output of deep nesting is mostly indentation, far larger than its input.
  std::string serialized;
  for (int i = 0; i < 3000; ++i) serialized += "a:1:{i:0;";
  serialized += "N;" + std::string(3000, '}');
  auto fromSerialized = readSerialized(serialized);
  ASSERT_TRUE(fromSerialized.ok());
  const PhpDocument& deep = fromSerialized.value().document;
  // 1000 brackets is the deepest array the JSON reader accepts.
  auto fromJson = readPhpJson(std::string(1000, '[') + std::string(1000, ']'));
  ASSERT_TRUE(fromJson.ok());

  // Each streaming writer is paired by index with its whole-string form in whole.
  const std::function<bool(json::TextSink&)> writers[] = {
      [&](json::TextSink& sink) { return writePhpJson(deep, sink); },
      [&](json::TextSink& sink) { return writePhpArray(fromJson.value(), false, sink); },
  };
  const std::string whole[] = {writePhpJson(deep), writePhpArray(fromJson.value(), false)};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    ChunkSink sink;
    ASSERT_TRUE(writers[i](sink));
    ASSERT_TRUE(sink.finish());
    EXPECT_EQ(sink.all, whole[i]);
    // Never more than a chunk and one line held at once.
    EXPECT_GT(sink.chunks, whole[i].size() / 8192);
    EXPECT_LT(sink.largest, 4096u + 8192u);

    // A limit one byte under the full size fails with kOutputTooLarge, while exactly the full size
    // succeeds with identical text, so the limit is inclusive.
    auto page = pageOutput(writers[i], whole[i].size() - 1);
    ASSERT_FALSE(page.ok());
    EXPECT_EQ(page.error().message, kOutputTooLarge);
    auto fits = pageOutput(writers[i], whole[i].size());
    ASSERT_TRUE(fits.ok());
    EXPECT_EQ(fits.value(), whole[i]);
  }
}

}  // namespace
}  // namespace brambix::php_tools
