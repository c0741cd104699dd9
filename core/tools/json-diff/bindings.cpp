// JSON Diff's routines as the interface calls them (ui/tools/json-diff/jsonDiffCore.ts).
// A comparison's result stays here behind a handle: the view fetches at most a page
// of rows of a filter, and full texts only when they are copied.
//
//   jsonDiffCompare(original, length, modified, length, byKey, matchKey, length, ignoreOrder, ignoreWhitespace)
//     -> JSON {handle, counts: [added, removed, changed, type], keyFallbacks, notice}, or a side's error:
//        "Original: …" / "Modified: …" (texts are JSON; YAML arrives as JSON text from the view)
//   jsonDiffRows(handle, kindMask, limit) -> JSON {total, rows: [{kind, path, old, oldType, new, newType}]}
//   jsonDiffChangesText(handle, kindMask) -> text;  jsonDiffPatchText(handle) -> text
//   jsonDiffRelease(handle)
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <emscripten/bind.h>

#include "core/lib/json/json_writer.h"
#include "core/lib/json/reader.h"
#include "core/tools/json-diff/json_diff.h"
#include "core/tools/json-diff/read_sides.h"
#include "core/wasm/boundary.h"
#include "core/wasm/reply_writer.h"

namespace brambix::wasm {
namespace {

using namespace json_diff;

struct Session {
  json::ReadSuccess original, modified;
  DiffResult result;
  Sides sides() const { return {original.document, modified.document}; }
};

std::map<std::uint32_t, std::unique_ptr<Session>>& sessions() {
  static std::map<std::uint32_t, std::unique_ptr<Session>> all;
  return all;
}
std::uint32_t nextHandle = 1;

std::string_view utf8Argument(Pointer data, std::uint32_t length) {
  return {reinterpret_cast<const char*>(data), length};
}

// A value for the list: compact JSON, cut to 119 UTF-16 code units and "…" past 120.
std::string shown(const json::Document& document, ValueId value) {
  std::string text = json::formatJson(document, value, 0);
  std::size_t units = 0, at = 0, cut = 0;
  while (at < text.size()) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    units += length == 4 ? 2 : 1;
    at += length;
    if (units <= 119) cut = at;
  }
  if (units <= 120) return text;
  text.resize(cut);
  return text + "…";
}

Pointer jsonDiffCompare(Pointer original, std::uint32_t originalLength, Pointer modified, std::uint32_t modifiedLength,
                        std::uint32_t byKey, Pointer matchKey, std::uint32_t matchKeyLength, std::uint32_t ignoreOrder,
                        std::uint32_t ignoreWhitespace) {
  auto a = json::readLenientJson(utf8Argument(original, originalLength));
  if (!a) return errorResult(makeError("Original: " + describeError(a.error())));
  auto b = json::readLenientJson(utf8Argument(modified, modifiedLength));
  if (!b) return errorResult(makeError("Modified: " + describeError(b.error())));
  auto session = std::make_unique<Session>(Session{std::move(a.value()), std::move(b.value()), {}});
  DiffOptions options;
  options.byKey = byKey != 0;
  options.matchKey = std::string(utf8Argument(matchKey, matchKeyLength));
  options.ignoreOrder = ignoreOrder != 0;
  options.ignoreWhitespace = ignoreWhitespace != 0;
  session->result = diffValues(session->sides(), options);
  ReplyWriter reply;
  reply.beginObject().key("handle").number(nextHandle).key("counts").beginArray();
  for (std::uint64_t count : session->result.counts) reply.number(count);
  reply.endArray().key("keyFallbacks").number(session->result.keyFallbacks);
  reply.key("notices").beginArray();
  for (const std::string& notice :
       notices(session->original.notice, session->modified.notice, session->result, options))
    reply.string(notice);
  reply.endArray().endObject();
  sessions()[nextHandle++] = std::move(session);
  return textResult(reply.text());
}

const Session* find(std::uint32_t handle) {
  const auto it = sessions().find(handle);
  return it == sessions().end() ? nullptr : it->second.get();
}

Pointer jsonDiffRows(std::uint32_t handle, std::uint32_t kindMask, std::uint32_t limit) {
  const Session* session = find(handle);
  if (!session) return errorResult(makeError("Failed to find the comparison"));
  ReplyWriter reply;
  reply.beginObject().key("rows").beginArray();
  std::uint64_t total = 0;
  for (const Change& c : session->result.changes) {
    if ((kindMask & (1U << static_cast<unsigned>(c.kind))) == 0) continue;
    if (total++ >= limit) continue;
    reply.beginObject().key("kind").number(static_cast<std::uint64_t>(c.kind)).key("path").string(c.path);
    if (c.oldValue != kNoValue)
      reply.key("old")
          .string(shown(session->original.document, c.oldValue))
          .key("oldType")
          .string(typeName(session->original.document, c.oldValue));
    if (c.newValue != kNoValue)
      reply.key("new")
          .string(shown(session->modified.document, c.newValue))
          .key("newType")
          .string(typeName(session->modified.document, c.newValue));
    reply.endObject();
  }
  reply.endArray().key("total").number(total).endObject();
  return textResult(reply.text());
}

Pointer jsonDiffChangesText(std::uint32_t handle, std::uint32_t kindMask) {
  const Session* session = find(handle);
  if (!session) return errorResult(makeError("Failed to find the comparison"));
  std::string text = changesText(session->sides(), session->result, kindMask);
  if (!text.empty()) text.pop_back();  // lines joined by line feeds
  return textResult(text);
}

Pointer jsonDiffPatchText(std::uint32_t handle) {
  const Session* session = find(handle);
  if (!session) return errorResult(makeError("Failed to find the comparison"));
  return textResult(patchText(session->modified.document, session->result));
}

void jsonDiffRelease(std::uint32_t handle) { sessions().erase(handle); }

EMSCRIPTEN_BINDINGS(brambix_json_diff) {
  emscripten::function("jsonDiffCompare", &jsonDiffCompare);
  emscripten::function("jsonDiffRows", &jsonDiffRows);
  emscripten::function("jsonDiffChangesText", &jsonDiffChangesText);
  emscripten::function("jsonDiffPatchText", &jsonDiffPatchText);
  emscripten::function("jsonDiffRelease", &jsonDiffRelease);
}

}  // namespace
}  // namespace brambix::wasm
