// UUID Generator's routines as the interface calls them (ui/tools/uuid-generator/uuidCore.ts).
//
//   uuidGenerate(kind utf8, length, count, unixMs)  -> the identifiers one per line, or the message
//   uuidNameBased(version, digest bytes, length)     -> the UUID laid out from the digest
//   uuidInspect(text utf8, length)                   -> {"type","version","variant","timestamp"}, or the message
#include <cstdint>
#include <string_view>

#include <emscripten/bind.h>

#include "core/tools/uuid-generator/generate.h"
#include "core/tools/uuid-generator/inspect.h"
#include "core/wasm/boundary.h"
#include "core/wasm/reply_writer.h"

namespace brambix::wasm {
namespace {

std::string_view utf8Argument(Pointer data, std::uint32_t length) {
  return {reinterpret_cast<const char*>(data), length};
}

Pointer uuidGenerate(Pointer kindUtf8, std::uint32_t kindLength, double count, double unixMs) {
  const auto kind = uuid_generator::kindFromName(utf8Argument(kindUtf8, kindLength));
  if (!kind) return errorResult(makeError("Unable to generate identifiers"));
  random::SystemRandom source;
  auto result =
      uuid_generator::generateBatch(*kind, static_cast<long long>(count), static_cast<long long>(unixMs), source);
  if (!result) return errorResult(result.error());
  return textResult(result.value());
}

Pointer uuidNameBased(int version, Pointer digest, std::uint32_t length) {
  return textResult(uuid_generator::nameBasedLayout(version, bytesArgument(digest, length)));
}

Pointer uuidInspect(Pointer utf8, std::uint32_t length) {
  const auto inspection = uuid_generator::inspectId(utf8Argument(utf8, length));
  if (!inspection) return errorResult(makeError(uuid_generator::kNotAnIdMessage));
  ReplyWriter reply;
  reply.beginObject();
  reply.key("type").string(inspection->ulid ? "ULID" : "UUID");
  reply.key("version").number(static_cast<std::uint64_t>(inspection->version));
  reply.key("variant").string(inspection->variant);
  reply.key("timestamp").stringOrNull(inspection->timestamp.value_or(""));
  reply.endObject();
  return textResult(reply.text());
}

EMSCRIPTEN_BINDINGS(brambix_uuid_generator) {
  emscripten::function("uuidGenerate", &uuidGenerate);
  emscripten::function("uuidNameBased", &uuidNameBased);
  emscripten::function("uuidInspect", &uuidInspect);
}

}  // namespace
}  // namespace brambix::wasm
