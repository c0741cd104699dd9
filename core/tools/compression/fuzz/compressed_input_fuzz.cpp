// Reading pasted text on arbitrary input: no crash, and a text read as hex or
// Base64 gives back bytes of a size its length allows.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/tools/compression/input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto read = brambix::compression::readCompressedText(text);
  if (read && read.value().bytes.size() > size) __builtin_trap();
  return 0;
}
