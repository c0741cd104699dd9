// The PHP array reader on arbitrary bytes, deep nesting included: no crash, and
// what it reads writes as a literal that reads back; without zero bytes (the writer
// drops private and protected markers from keys) it also writes the same again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/tools/php-tools/php_array.h"

using namespace brambix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto read = php_tools::readPhpArray(text);
  if (!read) return 0;
  const bool longSyntax = size % 2 == 0;
  const std::string literal = php_tools::writePhpArray(read.value(), longSyntax);
  auto again = php_tools::readPhpArray(literal);
  if (!again) __builtin_trap();
  if (text.find('\0') == std::string_view::npos && php_tools::writePhpArray(again.value(), longSyntax) != literal)
    __builtin_trap();
  return 0;
}
