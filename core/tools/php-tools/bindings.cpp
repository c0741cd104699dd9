// PHP Tools' readers and writers as the interface calls them (ui/tools/php-tools/phpCore.ts).
//
//   phpSerializedToJson(utf8, length) -> bytes: the repair count (a little-endian
//                                        32-bit word), then the JSON as UTF-8
//   phpJsonToSerialized(utf8, length) -> the serialized text as UTF-8 bytes
//   phpArrayToJson(utf8, length)      -> the JSON of a PHP array literal as UTF-8 bytes
//   phpJsonToArray(utf8, length, longSyntax) -> the PHP array literal as UTF-8 bytes
// Both answer the reader's message on a failure, and the JSON and array writers
// stop with a message at the page's output limit (page_output.h).
#include <cstdint>
#include <string>
#include <string_view>

#include <emscripten/bind.h>

#include "core/tools/php-tools/json_reader.h"
#include "core/tools/php-tools/json_writer.h"
#include "core/tools/php-tools/page_output.h"
#include "core/tools/php-tools/php_array.h"
#include "core/tools/php-tools/serialized_reader.h"
#include "core/tools/php-tools/serialized_writer.h"
#include "core/wasm/boundary.h"

namespace brambix::wasm {
namespace {

std::string_view utf8Argument(Pointer data, std::uint32_t length) {
  return {reinterpret_cast<const char*>(data), length};
}

Pointer phpSerializedToJson(Pointer utf8, std::uint32_t length) {
  auto read = php_tools::readSerialized(utf8Argument(utf8, length));
  if (!read) return errorResult(read.error());
  const auto repairs = static_cast<std::uint32_t>(read.value().repairs);
  std::string out(4, '\0');
  for (std::size_t i = 0; i < 4; ++i) out[i] = static_cast<char>((repairs >> (8 * i)) & 0xFF);
  auto written =
      php_tools::pageOutput([&](json::TextSink& sink) { return php_tools::writePhpJson(read.value().document, sink); });
  if (!written) return errorResult(written.error());
  out += written.value();
  return bytesResult(std::move(out));
}

Pointer phpJsonToSerialized(Pointer utf8, std::uint32_t length) {
  auto read = php_tools::readPhpJson(utf8Argument(utf8, length));
  if (!read) return errorResult(read.error());
  return bytesResult(php_tools::writeSerialized(read.value()));
}

Pointer phpArrayToJson(Pointer utf8, std::uint32_t length) {
  auto read = php_tools::readPhpArray(utf8Argument(utf8, length));
  if (!read) return errorResult(read.error());
  auto written =
      php_tools::pageOutput([&](json::TextSink& sink) { return php_tools::writePhpJson(read.value(), sink); });
  if (!written) return errorResult(written.error());
  return bytesResult(std::move(written.value()));
}

Pointer phpJsonToArray(Pointer utf8, std::uint32_t length, std::uint32_t longSyntax) {
  auto read = php_tools::readPhpJson(utf8Argument(utf8, length));
  if (!read) return errorResult(read.error());
  auto written = php_tools::pageOutput(
      [&](json::TextSink& sink) { return php_tools::writePhpArray(read.value(), longSyntax != 0, sink); });
  if (!written) return errorResult(written.error());
  return bytesResult(std::move(written.value()));
}

EMSCRIPTEN_BINDINGS(brambix_php_tools) {
  emscripten::function("phpArrayToJson", &phpArrayToJson);
  emscripten::function("phpJsonToArray", &phpJsonToArray);
  emscripten::function("phpSerializedToJson", &phpSerializedToJson);
  emscripten::function("phpJsonToSerialized", &phpJsonToSerialized);
}

}  // namespace
}  // namespace brambix::wasm
