/*
 * Builds one reply through ReplyWriter's chained calls and checks its text in both layouts.
 * Containers are closed in the reverse order they were opened, and text() is read only after the
 * outer object ends.
 */
#include "core/lib/json/reply_writer.h"

#include <gtest/gtest.h>

namespace brambix::json {
namespace {

// One reply written both ways: nested containers, empty ones, every kind of value.
std::string written(ReplyWriter::Layout layout) {
  ReplyWriter reply(layout);
  // In the readable layout, containers opened with Lines put each entry on its own line. Those
  // opened without it, like each row, stay on one line with ", " between entries, as the expected
  // text shows.
  reply.beginObject(ReplyWriter::Lines).key("name").string("a \"b\"\n").key("count").number(3);
  // An empty string given to stringOrNull is written as null.
  reply.key("ok").boolean(true).key("none").stringOrNull("").key("empty").beginArray(ReplyWriter::Lines).endArray();
  reply.key("rows").beginArray(ReplyWriter::Lines);
  reply.beginObject().key("index").number(1).key("tags").beginArray().string("x").string("y").endArray().endObject();
  reply.beginObject().endObject();
  reply.endArray().key("last").null().endObject();
  return reply.text();
}

TEST(ReplyWriter, WritesCompactForTheInterfaceAndReadableForPeople) {
  EXPECT_EQ(written(ReplyWriter::Layout::Compact), R"({"name":"a \"b\"\n","count":3,"ok":true,"none":null,"empty":[],)"
                                                   R"("rows":[{"index":1,"tags":["x","y"]},{}],"last":null})");
  EXPECT_EQ(written(ReplyWriter::Layout::Readable),
            "{\n"
            "  \"name\": \"a \\\"b\\\"\\n\",\n"
            "  \"count\": 3,\n"
            "  \"ok\": true,\n"
            "  \"none\": null,\n"
            "  \"empty\": [],\n"
            "  \"rows\": [\n"
            "    {\"index\": 1, \"tags\": [\"x\", \"y\"]},\n"
            "    {}\n"
            "  ],\n"
            "  \"last\": null\n"
            "}");
}

}  // namespace
}  // namespace brambix::json
