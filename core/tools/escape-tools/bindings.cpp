// The Escape Tools' codecs as the interface calls them (ui/tools/escape-tools/escapeCore.ts).
//
//   escapeToolsEncode(text, length, format, options) -> text
//       format 0 html, 1 backslash, 2 unicode, 3 hex; options bits: 1 non-ASCII as
//       entities, 2 \u{…}, 4 escape ASCII too, 8 space between bytes, 16 upper case
//   escapeToolsDecode(text, length, format) -> text, or the message (with its column)
#include <cstdint>

#include <emscripten/bind.h>

#include "core/tools/escape-tools/escapes.h"
#include "core/wasm/boundary.h"

namespace brambix::wasm {
namespace {

namespace et = escape_tools;

Pointer escapeToolsEncode(Pointer text, std::uint32_t length, std::uint32_t format, std::uint32_t options) {
  const auto input = textArgument(text, length);
  switch (format) {
    case 0: return textResult(et::encodeHtml(input, (options & 1U) != 0));
    case 1: return textResult(et::encodeBackslash(input));
    case 2: return textResult(et::encodeUnicode(input, {(options & 2U) != 0, (options & 4U) != 0}));
    default: return textResult(et::encodeHexBytes(input, {(options & 8U) != 0, (options & 16U) != 0}));
  }
}

Pointer escapeToolsDecode(Pointer text, std::uint32_t length, std::uint32_t format) {
  const auto input = textArgument(text, length);
  if (format == 0) return textResult(et::decodeHtml(input));
  auto result = format == 1   ? et::decodeBackslash(input)
                : format == 2 ? et::decodeUnicode(input)
                              : et::decodeHexBytes(input);
  if (!result) return errorResult(result.error());
  return textResult(result.value());
}

EMSCRIPTEN_BINDINGS(brambix_escape_tools) {
  emscripten::function("escapeToolsEncode", &escapeToolsEncode);
  emscripten::function("escapeToolsDecode", &escapeToolsDecode);
}

}  // namespace
}  // namespace brambix::wasm
