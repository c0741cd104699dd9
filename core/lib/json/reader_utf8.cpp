/*
 * Brings any bytes into the reader's text form. toReaderUtf8 skips ASCII runs quickly and checks
 * each other sequence with sequenceAt. It starts building a copy only at the first byte it must
 * change, so text already in form returns nothing and is never copied. A high-then-low surrogate
 * pair, found by the two surrogate tests, is joined into one four-byte sequence.
 * fromUtf16WithByteOrderMark collects UTF-16 code units and hands them to utf16ToSurrogateUtf8.
 */
#include "core/lib/json/reader_utf8.h"

#include <cstring>

#include "core/lib/json/byte_scan.h"
#include "core/lib/json/surrogate_utf8.h"

namespace brambix::json {

namespace {

// The length of the well-formed sequence at `at`, or 0 with `bad` set to the
// length of the maximal subpart to replace. Surrogates (ED A0..BF) are accepted.
std::size_t sequenceAt(const std::uint8_t* s, std::size_t size, std::size_t at, std::size_t& bad) {
  const std::uint8_t lead = s[at];
  int needed;
  std::uint8_t lower = 0x80, upper = 0xBF;
  // Continuation bytes 80..BF, C0, C1 and F5..FF cannot start a sequence, so they fall to the
  // final branch as one bad byte.
  if (lead >= 0xC2 && lead <= 0xDF) {
    needed = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    needed = 2;
    // After E0 the second byte must be A0..BF, which excludes overlong forms; ED keeps the full
    // 80..BF, so surrogates pass.
    if (lead == 0xE0) lower = 0xA0;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    needed = 3;
    // A second byte of 90 or more after F0 excludes overlong forms; at most 8F after F4 keeps the
    // code point at or below U+10FFFF.
    if (lead == 0xF0) lower = 0x90;
    if (lead == 0xF4) upper = 0x8F;
  } else {
    bad = 1;
    return 0;
  }
  std::size_t j = at + 1;
  for (int k = 0; k < needed; ++k, ++j) {
    if (j >= size || s[j] < lower || s[j] > upper) {
      // The bad run is the lead plus the valid continuation bytes before the failure. For E2 82 41
      // the loop stops at the third byte, so bad is 2: E2 82 becomes one U+FFFD and 41 is read
      // again.
      bad = j - at;
      return 0;
    }
    // Only the first continuation byte has a narrowed range; later ones are always 80..BF.
    lower = 0x80;
    upper = 0xBF;
  }
  return j - at;
}

// ED A0..AF encodes U+D800..DBFF and ED B0..BF encodes U+DC00..DFFF; the size test matters for the
// low check, which looks three bytes further on.
bool isHighSurrogateAt(const std::uint8_t* s, std::size_t size, std::size_t at) {
  return at + 3 <= size && s[at] == 0xED && s[at + 1] >= 0xA0 && s[at + 1] <= 0xAF;
}
bool isLowSurrogateAt(const std::uint8_t* s, std::size_t size, std::size_t at) {
  return at + 3 <= size && s[at] == 0xED && s[at + 1] >= 0xB0 && s[at + 1] <= 0xBF;
}

}  // namespace

std::optional<std::string> toReaderUtf8(std::string_view text, std::size_t* replacedBytes) {
  const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
  const std::size_t size = text.size();
  std::string out;
  bool rewriting = false;
  std::size_t copiedUpTo = 0;  // bytes before this are in `out` when rewriting
  std::size_t i = 0;
  // Appends the untouched bytes since copiedUpTo. The 16 spare bytes allow for growth, since one
  // bad byte becomes three.
  auto startRewriting = [&](std::size_t upTo) {
    if (!rewriting) {
      rewriting = true;
      out.reserve(size + 16);
    }
    out.append(text.data() + copiedUpTo, upTo - copiedUpTo);
  };
  while (i < size) {
    // Plain ASCII in runs: the common case by far.
    i = static_cast<std::size_t>(scan::skipAscii(text.data() + i, text.data() + size) - text.data());
    if (i == size) break;
    std::size_t bad = 0;
    const std::size_t length = sequenceAt(s, size, i, bad);
    if (length == 0) {
      startRewriting(i);
      out.append("\xEF\xBF\xBD");
      if (replacedBytes) *replacedBytes += bad;
      // bad is at least 1, so the loop always advances.
      i += bad;
      copiedUpTo = i;
      continue;
    }
    if (isHighSurrogateAt(s, size, i) && isLowSurrogateAt(s, size, i + 3)) {
      // Each surrogate carries 10 bits. ED A0 80 ED B0 80 gives high 0 and low 0, so cp is
      // U+10000; ED AF BF ED BF BF gives 0x3FF twice, so cp is U+10FFFF.
      const char32_t high = ((s[i + 1] & 0x0F) << 6) | (s[i + 2] & 0x3F);
      const char32_t low = ((s[i + 4] & 0x0F) << 6) | (s[i + 5] & 0x3F);
      const char32_t cp = 0x10000 + (high << 10) + low;
      startRewriting(i);
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
      i += 6;
      copiedUpTo = i;
      continue;
    }
    // A lone surrogate, or any other well-formed sequence, stays as it is.
    i += length;
  }
  if (!rewriting) return std::nullopt;
  out.append(text.data() + copiedUpTo, size - copiedUpTo);
  return out;
}

std::optional<std::string> fromUtf16WithByteOrderMark(std::string_view bytes) {
  // Fewer than two bytes cannot hold a byte-order mark.
  if (bytes.size() < 2) return std::nullopt;
  const auto* s = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const bool little = s[0] == 0xFF && s[1] == 0xFE;
  const bool big = s[0] == 0xFE && s[1] == 0xFF;
  if (!little && !big) return std::nullopt;
  std::u16string units;
  units.reserve(bytes.size() / 2);
  std::size_t i = 2;
  for (; i + 1 < bytes.size(); i += 2) {
    units.push_back(static_cast<char16_t>(little ? s[i] | (s[i + 1] << 8) : (s[i] << 8) | s[i + 1]));
  }
  // A last odd byte cannot form a code unit.
  if (i < bytes.size()) units.push_back(u'\uFFFD');
  return utf16ToSurrogateUtf8(units);
}

}  // namespace brambix::json
