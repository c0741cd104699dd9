// Checksum's routines as the interface calls them (ui/tools/checksum/checksumCore.ts).
// A preset is its index in the catalogue order.
//
//   checksumCrcBytes(bytes, length, preset) -> the CRC as upper-case hex
//   checksumCrcHex(text, length, preset)    UTF-16 hex pairs -> the CRC, or the hex-pairs message
//   checksumLuhnValidate(utf8, length)      -> "Valid Luhn checksum" / "Invalid ...", or the message
//   checksumLuhnAppend(utf8, length)        -> the digits and their check digit, or the message
//   checksumPresets()                       -> JSON [{name, width, parameters}]
#include <cstdint>
#include <string_view>

#include <emscripten/bind.h>

#include "core/lib/checksum/crc.h"
#include "core/lib/checksum/hex_bytes.h"
#include "core/tools/checksum/luhn_text.h"
#include "core/tools/checksum/presets_text.h"
#include "core/wasm/boundary.h"
#include "core/wasm/reply_writer.h"

namespace brambix::wasm {
namespace {

const checksum::CrcPreset& presetAt(std::uint32_t index) {
  const auto presets = checksum::crcPresets();
  return index < presets.size() ? presets[index] : *checksum::findCrcPreset(checksum::kDefaultCrcPreset);
}

Pointer checksumCrcBytes(Pointer bytes, std::uint32_t length, std::uint32_t preset) {
  return textResult(checksum::crcHex(presetAt(preset), bytesArgument(bytes, length)));
}

Pointer checksumCrcHex(Pointer text, std::uint32_t length, std::uint32_t preset) {
  const auto bytes = checksum::readHexBytes(textArgument(text, length));
  if (!bytes) return errorResult(bytes.error());
  return textResult(checksum::crcHex(presetAt(preset), bytes.value()));
}

Pointer textOrError(const Result<std::string>& result) {
  return result ? textResult(result.value()) : errorResult(result.error());
}

std::string_view utf8Argument(Pointer utf8, std::uint32_t length) {
  return {reinterpret_cast<const char*>(utf8), length};
}

Pointer checksumLuhnValidate(Pointer utf8, std::uint32_t length) {
  return textOrError(checksum::luhnValidationText(utf8Argument(utf8, length)));
}

Pointer checksumLuhnAppend(Pointer utf8, std::uint32_t length) {
  return textOrError(checksum::luhnAppendedText(utf8Argument(utf8, length)));
}

Pointer checksumPresets() {
  ReplyWriter reply;
  reply.beginArray();
  for (const auto& preset : checksum::crcPresets()) {
    reply.beginObject()
        .key("name")
        .string(preset.name)
        .key("width")
        .number(static_cast<std::uint64_t>(preset.width))
        .key("parameters")
        .string(checksum::presetParameters(preset))
        .endObject();
  }
  reply.endArray();
  return textResult(reply.text());
}

EMSCRIPTEN_BINDINGS(brambix_checksum) {
  emscripten::function("checksumCrcBytes", &checksumCrcBytes);
  emscripten::function("checksumCrcHex", &checksumCrcHex);
  emscripten::function("checksumLuhnValidate", &checksumLuhnValidate);
  emscripten::function("checksumLuhnAppend", &checksumLuhnAppend);
  emscripten::function("checksumPresets", &checksumPresets);
}

}  // namespace
}  // namespace brambix::wasm
