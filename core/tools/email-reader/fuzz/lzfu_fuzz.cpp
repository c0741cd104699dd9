// Compressed RTF on arbitrary bytes: no crash or hang, a message on failure, and
// never more output than the header's raw size. Each input is also tried with
// its CRC put right, so that the decompressor itself sees the mutations.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/tools/email-reader/lzfu.h"

using namespace brambix::email_reader;

namespace {

void check(bool holds) {
  if (!holds) __builtin_trap();
}

std::uint32_t word(const std::uint8_t* at) {
  return at[0] | at[1] << 8 | at[2] << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

void decompress(std::span<const std::uint8_t> bytes) {
  auto rtf = decompressRtf(bytes);
  if (!rtf) {
    check(!rtf.error().message.empty());
    return;
  }
  check(bytes.size() >= 16);
  check(rtf.value().size() <= word(bytes.data() + 4));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  decompress({data, size});
  if (size < 16) return 0;
  std::vector<std::uint8_t> fixed(data, data + size);
  const std::size_t end = std::min<std::size_t>(size, 4 + static_cast<std::size_t>(word(data)));
  const std::uint32_t crc = lzfuCrc(std::span<const std::uint8_t>(fixed).subspan(16, end > 16 ? end - 16 : 0));
  for (int i = 0; i < 4; ++i) fixed[12 + i] = static_cast<std::uint8_t>(crc >> (8 * i));
  decompress(fixed);
  return 0;
}
