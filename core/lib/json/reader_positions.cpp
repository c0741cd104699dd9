#include "core/lib/json/reader_positions.h"

#include <cstdint>

namespace brambix::json {

namespace {

// Code units of the UTF-8 bytes [from, to): one per lead byte, two for a four-byte lead.
long long codeUnits(std::string_view text, std::size_t from, std::size_t to) {
  long long units = 0;
  for (std::size_t i = from; i < to; ++i) {
    const auto byte = static_cast<std::uint8_t>(text[i]);
    if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
  }
  return units;
}

}  // namespace

Position positionAt(std::string_view text, std::size_t byteOffset) {
  if (byteOffset > text.size()) byteOffset = text.size();
  int line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < byteOffset; ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  const long long before = codeUnits(text, 0, lineStart);
  const long long column = codeUnits(text, lineStart, byteOffset);
  return Position{line, static_cast<int>(column + 1), before + column};
}

}  // namespace brambix::json
