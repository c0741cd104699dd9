// Compressed RTF on arbitrary bytes: no crash or hang, a message on failure, and
// never more output than the header's raw size.
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/tools/email-reader/lzfu.h"

namespace {

void check(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  auto rtf = brambix::email_reader::decompressRtf(bytes);
  if (!rtf) {
    check(!rtf.error().message.empty());
    return 0;
  }
  check(size >= 16);
  const std::uint32_t rawSize = data[4] | data[5] << 8 | data[6] << 16 | static_cast<std::uint32_t>(data[7]) << 24;
  check(rtf.value().size() <= rawSize);
  return 0;
}
