// The JSON Viewer's routines as the interface calls them. A read document stays
// in a table inside the module, named by a handle, until jsonRelease, so that a
// change of mode, indentation or query renders again without reading again.
//
//   jsonRead(bytes, byteLength)        UTF-8 input -> text {"doc","notice","largeNumbers","stats"} or the read error
//   jsonRender(doc, mode, indent, indentLength, query, queryLength)
//                                      mode 0 format, 1 minify, 2 sort, 3 yaml, 4 xml, 5 query; indent and
//                                      query as UTF-16 (indent "2", "4", a count, "tab" or the string itself)
//                                      -> the output as UTF-8 bytes followed by its line index
//                                      (laid out as line_index.h says), or the message
//   jsonPaths(doc, limit)              -> text: a JSON array of the first `limit` query paths
//   jsonRelease(doc)                   frees the document
//   jsonErrorContext(text, length, offset, width)
//                                      UTF-16 input -> text {"text","caret"}: the error's line, cut to a window
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include <emscripten/bind.h>

#include "core/lib/json/json_writer.h"
#include "core/lib/json/paths.h"
#include "core/lib/json/reader.h"
#include "core/lib/json/stats.h"
#include "core/lib/json/surrogate_utf8.h"
#include "core/tools/json-viewer/error_context.h"
#include "core/tools/json-viewer/line_index.h"
#include "core/tools/json-viewer/render.h"
#include "core/wasm/boundary.h"
#include "core/wasm/reply_writer.h"

namespace brambix::wasm {
namespace {

// Beyond this the output could not become one JavaScript string (about 2^29 code units).
constexpr std::size_t kOutputLimit = std::size_t{500} << 20;

std::unordered_map<std::uint32_t, std::unique_ptr<json::ReadSuccess>>& documents() {
  static std::unordered_map<std::uint32_t, std::unique_ptr<json::ReadSuccess>> table;
  return table;
}

const json::ReadSuccess* findDocument(std::uint32_t handle) {
  const auto found = documents().find(handle);
  return found == documents().end() ? nullptr : found->second.get();
}

std::string_view bytesText(Pointer bytes, std::uint32_t length) {
  return {reinterpret_cast<const char*>(bytes), length};
}

Pointer jsonRead(Pointer bytes, std::uint32_t length) {
  auto read = json::readLenientJson(bytesText(bytes, length));
  if (!read) return errorResult(read.error());
  static std::uint32_t lastHandle = 0;
  const std::uint32_t handle = ++lastHandle;
  auto success = std::make_unique<json::ReadSuccess>(std::move(read.value()));
  const json::ValueStats& stats = success->stats;
  ReplyWriter reply;
  reply.beginObject()
      .key("doc")
      .number(handle)
      .key("notice")
      .stringOrNull(success->notice)
      .key("largeNumbers")
      .number(success->largeNumbers)
      .key("stats")
      .beginObject()
      .key("type")
      .string(stats.type)
      .key("keys")
      .number(stats.keys)
      .key("depth")
      .number(stats.depth)
      .endObject()
      .endObject();
  documents().emplace(handle, std::move(success));
  return textResult(reply.text());
}

Pointer jsonRender(std::uint32_t handle, std::uint32_t mode, Pointer indent, std::uint32_t indentLength, Pointer query,
                   std::uint32_t queryLength) {
  const json::ReadSuccess* read = findDocument(handle);
  if (!read) return errorResult(makeError("Failed to find the read document."));
  if (mode > static_cast<std::uint32_t>(json::OutputMode::Query)) return errorResult(makeError("Unknown output mode."));
  const std::string indentText =
      json::indentFromSetting(json::utf16ToSurrogateUtf8(textArgument(indent, indentLength)));
  const std::string queryText = json::utf16ToSurrogateUtf8(textArgument(query, queryLength));
  const json::Document& document = read->document;
  json::CollectingSink sink(kOutputLimit);
  // One allocation serves most outputs, line index included: indented text with its
  // index is rarely twice its input, and the index first takes room for a line per 16
  // bytes (a quarter more) before it shrinks to its lines. Pages reserved but never
  // written cost no memory.
  const std::size_t input = document.input().size();
  const bool compact = mode == static_cast<std::uint32_t>(json::OutputMode::Minify);
  if (mode != static_cast<std::uint32_t>(json::OutputMode::Query))
    sink.text.reserve(std::min(kOutputLimit, (compact ? input + input / 4 : 2 * input) + 256));
  auto kind =
      json::renderOutput(document, document.root(), static_cast<json::OutputMode>(mode), indentText, queryText, sink);
  if (!kind) return errorResult(kind.error());
  json::appendLineIndex(sink.text);
  return bytesResult(std::move(sink.text));  // handed over, not copied
}

Pointer jsonPaths(std::uint32_t handle, std::uint32_t limit) {
  const json::ReadSuccess* read = findDocument(handle);
  if (!read) return errorResult(makeError("Failed to find the read document."));
  ReplyWriter reply;
  reply.beginArray();
  for (const std::string& path : json::listPaths(read->document, read->document.root(), limit)) reply.string(path);
  reply.endArray();
  return textResult(reply.text());
}

void jsonRelease(std::uint32_t handle) { documents().erase(handle); }

Pointer jsonErrorContext(Pointer text, std::uint32_t length, std::uint32_t offset, std::uint32_t width) {
  const json::ErrorContext context = json::errorContext(textArgument(text, length), offset, width);
  ReplyWriter reply;
  reply.beginObject()
      .key("text")
      .string(json::utf16ToSurrogateUtf8(context.text))
      .key("caret")
      .number(context.caret)
      .endObject();
  return textResult(reply.text());
}

EMSCRIPTEN_BINDINGS(brambix_json_viewer) {
  emscripten::function("jsonRead", &jsonRead);
  emscripten::function("jsonRender", &jsonRender);
  emscripten::function("jsonPaths", &jsonPaths);
  emscripten::function("jsonRelease", &jsonRelease);
  emscripten::function("jsonErrorContext", &jsonErrorContext);
}

}  // namespace
}  // namespace brambix::wasm
