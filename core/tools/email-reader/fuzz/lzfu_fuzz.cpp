// Compressed RTF on arbitrary bytes: no crash or hang, a message on failure, and
// never more output than the header's raw size. Each input is also tried with
// its CRC put right, so that the decompressor itself sees the mutations.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/lib/metadata/byte_order.h"
#include "core/tools/email-reader/lzfu.h"

using namespace brambix::email_reader;

namespace {

void check(bool holds) {
  if (!holds) __builtin_trap();
}

void decompress(std::span<const std::uint8_t> bytes) {
  auto rtf = decompressRtf(bytes);
  if (!rtf) {
    check(!rtf.error().message.empty());
    return;
  }
  check(bytes.size() >= 16);
  check(rtf.value().size() <= brambix::metadata::le32(bytes, 4));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  decompress({data, size});
  if (size < 16) return 0;
  std::vector<std::uint8_t> fixed(data, data + size);
  const std::size_t end =
      std::min<std::size_t>(size, 4 + static_cast<std::size_t>(brambix::metadata::le32({data, size}, 0)));
  const std::uint32_t crc = lzfuCrc(std::span<const std::uint8_t>(fixed).subspan(16, end > 16 ? end - 16 : 0));
  for (int i = 0; i < 4; ++i) fixed[12 + i] = static_cast<std::uint8_t>(crc >> (8 * i));
  decompress(fixed);
  return 0;
}
