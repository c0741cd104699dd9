// The serialized reader and the JSON writer on arbitrary bytes, deep nesting
// included: no crash, and a read always writes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/tools/php-tools/json_writer.h"
#include "core/tools/php-tools/serialized_reader.h"

using namespace brambix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto read = php_tools::readSerialized(text)) {
    if (php_tools::writePhpJson(read.value().document).empty()) __builtin_trap();
  }
  return 0;
}
