// Any text gets a line index that a plain walk of its line feeds agrees with:
// the text kept as it was, zero padding, every line's start in order, the
// longest line and the length in the trailer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/tools/json-viewer/line_index.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string indexed(text);
  brambix::json::appendLineIndex(indexed);

  std::uint32_t trailer[3];
  check(indexed.size() >= sizeof trailer);
  std::memcpy(trailer, indexed.data() + indexed.size() - sizeof trailer, sizeof trailer);
  check(trailer[2] == size && indexed.compare(0, size, text) == 0);
  const std::size_t startsAt = (size + 3) / 4 * 4;
  check(indexed.size() == startsAt + (trailer[0] + 3) * 4);
  check(std::all_of(indexed.begin() + static_cast<std::ptrdiff_t>(size),
                    indexed.begin() + static_cast<std::ptrdiff_t>(startsAt), [](char c) { return c == 0; }));

  const auto startAt = [&](std::size_t i) {
    std::uint32_t start;
    std::memcpy(&start, indexed.data() + startsAt + i * 4, 4);
    return start;
  };
  check(trailer[0] >= 1 && startAt(0) == 0);
  std::size_t next = 1;
  std::size_t lineStart = 0;
  std::size_t widest = 0;
  for (std::size_t at = 0; at < size; ++at) {
    if (text[at] != '\n') continue;
    check(next < trailer[0] && startAt(next) == at + 1);
    widest = std::max(widest, at - lineStart);
    lineStart = at + 1;
    ++next;
  }
  check(next == trailer[0] && trailer[1] == std::max(widest, size - lineStart));
  return 0;
}
