// Number Base's routines as the interface calls them (ui/tools/number-base/numberBaseCore.ts).
//
//   numberBaseRead(text, length, kind, base, customBase, width, group)
//       kind 0 Auto, 1 a fixed base `base`, 2 Roman; customBase 0 when invalid
//       -> JSON {sentence, source, rows: [{label, digits, shown}], fixed: null |
//          {rows, bits, setBits, byteSwapped: {label, digits, shown}}}, or the message
//   numberBaseFlip(text, length, kind, base, width, bit) -> JSON {text, switchedToAuto}, or the message
#include <cstdint>
#include <optional>

#include <emscripten/bind.h>

#include "core/tools/number-base/report.h"
#include "core/wasm/boundary.h"
#include "core/wasm/reply_writer.h"

namespace brambix::wasm {
namespace {

using number_base::InputBase;

// Maps the interface's kind code to an InputBase: 1 takes `base` as the fixed base, 2 is Roman,
// and 0 or any other code falls back to Auto. The 10 in the non-fixed cases only fills the base
// field.
InputBase inputBase(std::uint32_t kind, std::uint32_t base) {
  if (kind == 1) return {InputBase::Kind::Fixed, static_cast<int>(base)};
  return {kind == 2 ? InputBase::Kind::Roman : InputBase::Kind::Auto, 10};
}

// Writes one row as a {label, digits, shown} object. The same shape serves the plain rows, the
// fixed-width rows and byteSwapped.
void writeRow(ReplyWriter& reply, const number_base::Row& row) {
  reply.beginObject().key("label").string(row.label).key("digits").string(row.digits).key("shown").string(row.shown);
  reply.endObject();
}

// Literal, and any source value the switch does not name, falls through to "literal" after the
// switch.
const char* sourceName(number_base::Reading::Source source) {
  switch (source) {
    case number_base::Reading::Source::Expression: return "expression";
    case number_base::Reading::Source::Roman: return "roman";
    case number_base::Reading::Source::Literal: break;
  }
  return "literal";
}

Pointer numberBaseRead(Pointer text, std::uint32_t length, std::uint32_t kind, std::uint32_t base,
                       std::uint32_t customBase, std::uint32_t width, std::uint32_t group) {
  // A custom base outside 2 to 36 becomes nothing, which is how the interface's 0 for an invalid
  // base arrives. Any nonzero group turns grouping on.
  const number_base::ReportOptions options{
      inputBase(kind, base),
      customBase >= 2 && customBase <= 36 ? std::optional<int>(static_cast<int>(customBase)) : std::nullopt,
      static_cast<int>(width), group != 0};
  auto report = number_base::buildReport(textArgument(text, length), options);
  // On failure only the message goes back, and no JSON is written.
  if (!report) return errorResult(report.error());
  const auto& value = report.value();
  ReplyWriter reply;
  reply.beginObject().key("sentence").string(value.sentence).key("source").string(sourceName(value.reading.source));
  reply.key("rows").beginArray();
  for (const auto& row : value.rows) writeRow(reply, row);
  reply.endArray().key("fixed");
  // fixed is empty when the value has no pattern at the chosen width. The interface then gets a
  // JSON null in place of the object.
  if (!value.fixed) {
    reply.null();
  } else {
    reply.beginObject().key("rows").beginArray();
    for (const auto& row : value.fixedRows) writeRow(reply, row);
    reply.endArray().key("bits").string(value.fixed->binary()).key("setBits").string(value.fixed->setBitsSentence());
    reply.key("byteSwapped");
    writeRow(reply, value.byteSwapped);
    reply.endObject();
  }
  reply.endObject();
  return textResult(reply.text());
}

Pointer numberBaseFlip(Pointer text, std::uint32_t length, std::uint32_t kind, std::uint32_t base, std::uint32_t width,
                       std::uint32_t bit) {
  auto flipped = number_base::flipInputBit(textArgument(text, length), inputBase(kind, base), static_cast<int>(width),
                                           static_cast<int>(bit));
  if (!flipped) return errorResult(flipped.error());
  ReplyWriter reply;
  reply.beginObject().key("text").string(flipped.value().text);
  // switchedToAuto goes out as the number 1 or 0, not as a JSON boolean.
  reply.key("switchedToAuto").number(flipped.value().switchedToAuto ? 1 : 0).endObject();
  return textResult(reply.text());
}

// Exposes both routines to JavaScript under the names the interface calls.
EMSCRIPTEN_BINDINGS(brambix_number_base) {
  emscripten::function("numberBaseRead", &numberBaseRead);
  emscripten::function("numberBaseFlip", &numberBaseFlip);
}

}  // namespace
}  // namespace brambix::wasm
