// PHP serialize() output (and session files of name|value pairs) read over
// bytes. Every error ends with " at byte {offset}" (offsets into the trimmed
// input). A string whose stated length does not match its text is repaired
// when the real end can be found.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/lib/result.h"
#include "core/tools/php-tools/php_value.h"

namespace brambix::php_tools {

struct SerializedRead {
  PhpDocument document;
  std::size_t repairs = 0;
};

Result<SerializedRead> readSerialized(std::string_view text);

// "Repaired {n} string length(s) that did not match the text. …", or "" for none.
std::string repairNotice(std::size_t repairs);

}  // namespace brambix::php_tools
