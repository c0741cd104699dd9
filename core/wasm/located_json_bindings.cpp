// The locating JSON reader as the interface calls it. A read document and its
// locations stay in a table inside the module, named by a handle, so that only
// the ranges of the one pointer asked about cross to JavaScript.
//
//   libJsonReadLocated(utf8, length)   -> text {"doc"}, or the bare reason at its position
//   libJsonLocate(doc, pointer, length) pointer as UTF-16
//                                      -> text {"exact","start","end","keyStart","keyEnd"} (key -1 when
//                                         none), or an error when the document is unknown
//   libJsonReleaseLocated(doc)         frees the document
#include <cstdint>
#include <memory>
#include <unordered_map>

#include <emscripten/bind.h>

#include "core/lib/json/locating_reader.h"
#include "core/lib/json/surrogate_utf8.h"
#include "core/wasm/boundary.h"
#include "core/wasm/reply_writer.h"

namespace brambix::wasm {
namespace {

struct LocatedDocument {
  json::Document document;
  json::Locations locations;
};

std::unordered_map<std::uint32_t, std::unique_ptr<LocatedDocument>>& documents() {
  static std::unordered_map<std::uint32_t, std::unique_ptr<LocatedDocument>> table;
  return table;
}

Pointer readLocated(Pointer utf8, std::uint32_t length) {
  auto located = std::make_unique<LocatedDocument>();
  auto root =
      json::readLocatedJson({reinterpret_cast<const char*>(utf8), length}, located->document, &located->locations);
  if (!root) return errorResult(root.error());
  static std::uint32_t lastHandle = 0;
  const std::uint32_t handle = ++lastHandle;
  documents().emplace(handle, std::move(located));
  ReplyWriter reply;
  reply.beginObject().key("doc").number(handle).endObject();
  return textResult(reply.text());
}

Pointer locate(std::uint32_t handle, Pointer pointer, std::uint32_t length) {
  const auto found = documents().find(handle);
  if (found == documents().end()) return errorResult(makeError("The document is no longer open."));
  const LocatedDocument& located = *found->second;
  const auto target = json::resolvePointer(located.document, json::utf16ToSurrogateUtf8(textArgument(pointer, length)));
  if (!target) return errorResult(makeError("The document is empty."));
  const json::TextSpan value = located.locations.value[target->value];
  const bool hasKey = located.locations.hasKey[target->value];
  const json::TextSpan key = located.locations.key[target->value];
  ReplyWriter reply;
  reply.beginObject()
      .key("exact")
      .number(target->exact ? 1 : 0)
      .key("start")
      .number(value.start)
      .key("end")
      .number(value.end);
  if (hasKey) {
    reply.key("keyStart").number(key.start).key("keyEnd").number(key.end);
  } else {
    reply.key("keyStart").null().key("keyEnd").null();
  }
  reply.endObject();
  return textResult(reply.text());
}

void release(std::uint32_t handle) { documents().erase(handle); }

EMSCRIPTEN_BINDINGS(brambix_located_json) {
  emscripten::function("libJsonReadLocated", &readLocated);
  emscripten::function("libJsonLocate", &locate);
  emscripten::function("libJsonReleaseLocated", &release);
}

}  // namespace
}  // namespace brambix::wasm
