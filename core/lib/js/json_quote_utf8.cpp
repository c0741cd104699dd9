/*
 * Quotes UTF-8 text for JSON in one pass. Eight bytes at a time are skipped when none can need
 * work; otherwise a per-byte table picks out control bytes, quote, backslash and 0xED, and each of
 * those either stays in the pending unescaped run or ends it with an escape. Byte 0xED leads both
 * ordinary characters U+D000 to U+D7FF and the three-byte form of surrogates, so surrogateAt tells
 * them apart, and a high surrogate followed by a low one is rewritten as one four-byte character.
 */
#include "core/lib/js/json_quote_utf8.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace brambix::js {

namespace {

// 1: the byte needs a look (a control, '"', '\\', or 0xED, the lead byte of surrogates).
constexpr std::array<std::uint8_t, 256> kAttention = [] {
  std::array<std::uint8_t, 256> table{};
  for (int b = 0; b < 0x20; ++b) table[b] = 1;
  table['"'] = 1;
  table['\\'] = 1;
  table[0xED] = 1;
  return table;
}();

constexpr char kHex[] = "0123456789abcdef";

// Whether any of eight bytes needs a look: below 0x20, '"', '\\' or 0xED.
// Plain text is scanned a word at a time.
inline bool wordNeedsLook(std::uint64_t word) {
  constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
  auto hasZero = [](std::uint64_t v) { return (v - ones) & ~v & highs; };
  // Per byte, (x - 0x20) & ~x & 0x80 sets the high bit of a byte below 0x20, and XOR with a
  // repeated byte turns a match into a zero byte that hasZero finds; a true result only sends the
  // bytes on to the per-byte check.
  const std::uint64_t below20 = (word - ones * 0x20) & ~word & highs;
  return (below20 | hasZero(word ^ (ones * '"')) | hasZero(word ^ (ones * '\\')) | hasZero(word ^ (ones * 0xED))) != 0;
}

void appendUnitEscape(std::string& out, unsigned unit) {
  const char escape[6] = {
      '\\', 'u', kHex[(unit >> 12) & 0xF], kHex[(unit >> 8) & 0xF], kHex[(unit >> 4) & 0xF], kHex[unit & 0xF]};
  out.append(escape, 6);
}

// The surrogate a three-byte sequence at `p` encodes, or 0 when it is none.
unsigned surrogateAt(const unsigned char* p, std::size_t available) {
  // A second byte from 0xA0 to 0xBF means U+D800 to U+DFFF; anything lower is an ordinary
  // character, and a short or malformed tail also answers 0.
  if (available < 3 || p[0] != 0xED || p[1] < 0xA0 || p[1] > 0xBF || (p[2] & 0xC0) != 0x80) return 0;
  // Example: ED A0 80 gives 0xD000 | (0x20 << 6) | 0 = 0xD800.
  return 0xD000u | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
}

}  // namespace

void appendJsonQuotedUtf8(std::string& out, std::string_view utf8) {
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const std::size_t size = utf8.size();
  out.push_back('"');
  std::size_t runStart = 0;
  std::size_t i = 0;
  while (i < size) {
    // The word test runs only while eight bytes remain; the tail is checked byte by byte.
    if (i + 8 <= size) {
      std::uint64_t word;
      // memcpy reads the eight bytes with no alignment requirement.
      std::memcpy(&word, p + i, 8);
      if (!wordNeedsLook(word)) {
        i += 8;
        continue;
      }
    }
    if (!kAttention[p[i]]) {
      ++i;
      continue;
    }
    const unsigned char byte = p[i];
    if (byte == 0xED) {
      const unsigned unit = surrogateAt(p + i, size - i);
      // This also covers a cut-short or malformed sequence after 0xED; the byte stays in the run.
      if (unit == 0) {  // an ordinary character from U+D000 to U+D7FF
        ++i;
        continue;
      }
      out.append(utf8.data() + runStart, i - runStart);
      // Only a high surrogate looks for a partner; a nonzero unit means three bytes were there, so
      // size - i - 3 cannot underflow.
      const unsigned next = unit < 0xDC00 ? surrogateAt(p + i + 3, size - i - 3) : 0;
      if (next >= 0xDC00) {
        // Example: 0xD83D then 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        const char32_t cp = 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00);
        const char joined[4] = {static_cast<char>(0xF0 | (cp >> 18)), static_cast<char>(0x80 | ((cp >> 12) & 0x3F)),
                                static_cast<char>(0x80 | ((cp >> 6) & 0x3F)), static_cast<char>(0x80 | (cp & 0x3F))};
        out.append(joined, 4);
        // Both three-byte sequences are consumed.
        i += 6;
      } else {
        appendUnitEscape(out, unit);
        i += 3;
      }
      runStart = i;
      continue;
    }
    out.append(utf8.data() + runStart, i - runStart);
    switch (byte) {
      case '\b': out.append("\\b", 2); break;
      case '\t': out.append("\\t", 2); break;
      case '\n': out.append("\\n", 2); break;
      case '\f': out.append("\\f", 2); break;
      case '\r': out.append("\\r", 2); break;
      case '"': out.append("\\\"", 2); break;
      case '\\': out.append("\\\\", 2); break;
      default: appendUnitEscape(out, byte); break;
    }
    runStart = ++i;
  }
  out.append(utf8.data() + runStart, size - runStart);
  out.push_back('"');
}

std::string quoteJsonStringUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size() + 2);
  appendJsonQuotedUtf8(out, utf8);
  return out;
}

}  // namespace brambix::js
