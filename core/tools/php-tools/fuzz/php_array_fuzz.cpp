// The PHP array reader on arbitrary bytes, deep nesting included: no crash, and
// what it reads writes as a literal that reads back to the same values.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/tools/php-tools/json_writer.h"
#include "core/tools/php-tools/php_array.h"

using namespace brambix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto read = php_tools::readPhpArray(text);
  if (!read) return 0;
  const std::string json = php_tools::writePhpJson(read.value());
  auto again = php_tools::readPhpArray(php_tools::writePhpArray(read.value(), size % 2 == 0));
  if (!again || php_tools::writePhpJson(again.value()) != json) __builtin_trap();
  return 0;
}
