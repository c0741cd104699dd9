#include "core/tools/json-viewer/line_index.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/lib/json/byte_scan.h"

namespace brambix::json {

namespace {

constexpr std::size_t kTrailerBytes = 12;
// The starts are made room for in steps of this many (a quarter of a megabyte), so
// that room reserved but not needed is never written.
constexpr std::size_t kStep = std::size_t{1} << 16;

std::size_t countLineFeeds(const char* data, std::size_t length) {
  std::size_t count = 0;
  std::size_t at = 0;
  for (; at + 64 <= length; at += 64) count += static_cast<std::size_t>(std::popcount(scan::lineFeeds64(data + at)));
  for (; at < length; ++at) count += data[at] == '\n' ? 1 : 0;
  return count;
}

}  // namespace

void appendLineIndex(std::string& text) {
  const std::size_t length = text.size();
  const std::size_t startsAt = (length + 3) & ~std::size_t{3};
  // The starts are written straight behind the text, in the room its block was
  // reserved with. Growing the block copies the whole output, and growing it by
  // doubling leaves up to as much again reserved for good (a module's memory is
  // never given back), so when the room runs out the rest of the lines are counted
  // and the block grows once, to the size the index needs.
  const std::size_t capacity = text.capacity();
  std::size_t limit = capacity >= startsAt + kTrailerBytes ? (capacity - startsAt - kTrailerBytes) / 4 : 0;
  bool counted = false;
  std::size_t room = 0;
  std::size_t count = 0;
  const char* data = text.data();
  char* slots = nullptr;
  const auto resizeFor = [&](std::size_t starts) {
    text.resize(startsAt + starts * 4);  // the padding comes as zero bytes
    room = starts;
    data = text.data();
    slots = text.data() + startsAt;
  };
  const auto put = [&](std::size_t start) {
    const auto word = static_cast<std::uint32_t>(start);
    std::memcpy(slots + count++ * 4, &word, 4);
  };
  // Room for `more` starts; the ones still to come are the first line's (until it is
  // put) and one after each line feed from byte `at` on.
  const auto makeRoom = [&](std::size_t at, std::size_t more) {
    if (counted || count + more <= room) return;
    if (count + more > limit) {
      limit = count + (count == 0 ? 1 : 0) + countLineFeeds(data + at, length - at);
      counted = true;
      const std::size_t needed = startsAt + limit * 4 + kTrailerBytes;
      if (needed > text.capacity()) {
        // A fresh block of the exact size: reserve() on the text itself may round up
        // to twice its room (as libstdc++ does).
        std::string grown;
        grown.reserve(needed);
        grown.append(text, 0, startsAt + count * 4);
        text.swap(grown);
      }
      resizeFor(limit);
      return;
    }
    resizeFor(std::min(limit, std::max(count + more, room + kStep)));
  };
  makeRoom(0, 1);
  put(0);
  std::size_t at = 0;
  for (; at + 64 <= length; at += 64) {
    makeRoom(at, 64);
    for (std::uint64_t feeds = scan::lineFeeds64(data + at); feeds != 0; feeds &= feeds - 1)
      put(at + static_cast<std::size_t>(std::countr_zero(feeds)) + 1);
  }
  makeRoom(at, length - at);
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
