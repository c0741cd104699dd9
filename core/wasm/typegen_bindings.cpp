// JSON to Code's generation as the interface calls it: the JSON to Code tool and
// the JSON Schema Validator's "Generate from data" both use it.
//
//   libGenerateCode(utf8, length, target, flags, root, rootLength)
//       target 0..6 as typegen::Target; flags 1 type aliases, 2 readonly, 4 pydantic;
//       root as UTF-16 -> text {"output","typeCount"}, or "Invalid JSON. …" at its position
#include <cstdint>
#include <string>

#include <emscripten/bind.h>

#include "core/lib/json/surrogate_utf8.h"
#include "core/lib/typegen/generate.h"
#include "core/wasm/boundary.h"
#include "core/wasm/reply_writer.h"

namespace brambix::wasm {
namespace {

Pointer generateCode(Pointer utf8, std::uint32_t length, int target, int flags, Pointer root,
                     std::uint32_t rootLength) {
  if (target < 0 || target > static_cast<int>(typegen::Target::JsonSchema))
    return errorResult(makeError("Unknown target."));
  typegen::GenerateOptions options;
  options.rootName = json::utf16ToSurrogateUtf8(textArgument(root, rootLength));
  options.emit.typeAliases = (flags & 1) != 0;
  options.emit.readonly = (flags & 2) != 0;
  options.emit.pydantic = (flags & 4) != 0;
  auto result = typegen::generateCode({reinterpret_cast<const char*>(utf8), length},
                                      static_cast<typegen::Target>(target), options);
  if (!result) return errorResult(result.error());
  ReplyWriter reply;
  reply.beginObject()
      .key("output")
      .string(result.value().output)
      .key("typeCount")
      .number(static_cast<std::uint64_t>(result.value().typeCount))
      .endObject();
  return textResult(reply.text());
}

EMSCRIPTEN_BINDINGS(brambix_typegen) { emscripten::function("libGenerateCode", &generateCode); }

}  // namespace
}  // namespace brambix::wasm
