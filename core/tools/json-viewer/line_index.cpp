#include "core/tools/json-viewer/line_index.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/lib/json/byte_scan.h"

namespace brambix::json {

void appendLineIndex(std::string& text) {
  const std::size_t length = text.size();
  const std::size_t startsAt = (length + 3) & ~std::size_t{3};
  // The starts are written straight behind the text, in room for one line per 16
  // bytes (formatted JSON runs about 20), grown when a text has shorter lines.
  std::size_t room = length / 16 + 64;
  text.resize(startsAt + room * 4);  // the padding comes as zero bytes
  const char* data = text.data();
  char* slots = text.data() + startsAt;
  std::size_t count = 0;
  const auto put = [&](std::size_t start) {
    const auto word = static_cast<std::uint32_t>(start);
    std::memcpy(slots + count++ * 4, &word, 4);
  };
  const auto makeRoom = [&](std::size_t more) {
    if (count + more <= room) return;
    room = std::max(room * 2, count + more);
    text.resize(startsAt + room * 4);
    data = text.data();
    slots = text.data() + startsAt;
  };
  put(0);
  std::size_t at = 0;
  for (; at + 64 <= length; at += 64) {
    makeRoom(64);
    for (std::uint64_t feeds = scan::lineFeeds64(data + at); feeds != 0; feeds &= feeds - 1)
      put(at + static_cast<std::size_t>(std::countr_zero(feeds)) + 1);
  }
  makeRoom(64);
  for (; at < length; ++at)
    if (data[at] == '\n') put(at + 1);

  // The longest line, from the starts: a tight loop over far fewer words than bytes.
  std::uint32_t widest = 0;
  std::uint32_t previous = 0;
  for (std::size_t i = 1; i < count; ++i) {
    std::uint32_t start;
    std::memcpy(&start, slots + i * 4, 4);
    widest = std::max(widest, start - 1 - previous);
    previous = start;
  }
  widest = std::max(widest, static_cast<std::uint32_t>(length) - previous);

  const std::uint32_t trailer[3] = {static_cast<std::uint32_t>(count), widest, static_cast<std::uint32_t>(length)};
  text.resize(startsAt + count * 4 + sizeof trailer);
  std::memcpy(text.data() + startsAt + count * 4, trailer, sizeof trailer);
}

}  // namespace brambix::json
