// The PHP JSON reader on arbitrary bytes, deep nesting included: no crash, and
// what it reads writes as serialized data that reads back to the same JSON.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/tools/php-tools/json_reader.h"
#include "core/tools/php-tools/json_writer.h"
#include "core/tools/php-tools/serialized_reader.h"
#include "core/tools/php-tools/serialized_writer.h"

using namespace brambix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto read = php_tools::readPhpJson(text);
  if (!read) return 0;
  const std::string json = php_tools::writePhpJson(read.value());
  auto again = php_tools::readSerialized(php_tools::writeSerialized(read.value()));
  if (!again || php_tools::writePhpJson(again.value().document) != json) __builtin_trap();
  return 0;
}
