// Unit Converter's routines as the interface calls them (ui/tools/unit-converter/unitConverterCore.ts).
//
//   unitConverterTable()                          -> JSON [{key, name, units: [{key, name, symbol}]}]
//   unitConverterConvert(value, length, from, length, to, length)
//     UTF-8 value text and unit keys -> JSON {result, summary}, or the message
#include <cstdint>
#include <string>
#include <string_view>

#include <emscripten/bind.h>

#include "core/tools/unit-converter/units.h"
#include "core/wasm/boundary.h"
#include "core/wasm/reply_writer.h"

namespace brambix::wasm {
namespace {

// Walks the category table in order and writes each category with its units nested as a JSON
// array, handing the text back through textResult.
Pointer unitConverterTable() {
  ReplyWriter reply;
  reply.beginArray();
  for (const units::Category& category : units::categories()) {
    reply.beginObject().key("key").string(category.key).key("name").string(category.name).key("units").beginArray();
    for (const units::Unit& unit : category.units)
      reply.beginObject()
          .key("key")
          .string(unit.key)
          .key("name")
          .string(unit.name)
          .key("symbol")
          .string(unit.symbol)
          .endObject();
    reply.endArray().endObject();
  }
  reply.endArray();
  return textResult(reply.text());
}

// Views the caller's bytes without copying; the pointer and length must stay valid for the call.
std::string_view utf8Argument(Pointer text, std::uint32_t length) {
  return {reinterpret_cast<const char*>(text), length};
}

Pointer unitConverterConvert(Pointer value, std::uint32_t length, Pointer fromKey, std::uint32_t fromLength,
                             Pointer toKey, std::uint32_t toLength) {
  // findUnit accepts a key in any case or an exact symbol.
  const units::Unit* from = units::findUnit(utf8Argument(fromKey, fromLength));
  const units::Unit* to = units::findUnit(utf8Argument(toKey, toLength));
  // Either unit missing gives the same message, naming neither unit.
  if (!from || !to) return errorResult(makeError("Failed to find the units of the conversion."));
  const std::string_view text = utf8Argument(value, length);
  // An empty or non-numeric value succeeds with an empty result, so a summary is still written,
  // with an empty number in it.
  const auto result = units::convertText(text, *from, *to);
  if (!result) return errorResult(result.error());
  ReplyWriter reply;
  reply.beginObject()
      .key("result")
      .string(result.value())
      .key("summary")
      .string(units::summaryLine(text, *from, result.value(), *to))
      .endObject();
  return textResult(reply.text());
}

// Registers both routines under the names the interface calls.
EMSCRIPTEN_BINDINGS(brambix_unit_converter) {
  emscripten::function("unitConverterTable", &unitConverterTable);
  emscripten::function("unitConverterConvert", &unitConverterConvert);
}

}  // namespace
}  // namespace brambix::wasm
