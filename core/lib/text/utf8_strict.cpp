/*
 * Checks and decodes UTF-8 under the strict well-formedness rules. utf8SequenceLength gives a
 * sequence's length from its lead byte, and decodeUtf8Sequence validates and decodes exactly one
 * sequence. decodeUtf8Strict and isUtf8Strict both walk the input one sequence at a time using
 * those two, and stop at the first failure.
 */
#include "core/lib/text/utf8_strict.h"

#include "core/lib/text/utf16.h"

namespace brambix::text {

int utf8SequenceLength(std::uint8_t lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

std::optional<char32_t> decodeUtf8Sequence(std::span<const std::uint8_t> sequence) {
  if (sequence.empty()) return std::nullopt;
  const std::uint8_t lead = sequence[0];
  const int length = utf8SequenceLength(lead);
  if (length == 0 || static_cast<std::size_t>(length) != sequence.size()) return std::nullopt;
  if (length == 1) return lead;
  // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
  std::uint8_t lower = 0x80, upper = 0xBF;
  // In numbers: E0 followed by 80..9F would encode below U+0800, ED A0..BF would be U+D800..DFFF,
  // F0 80..8F would be below U+10000 and F4 90..BF would be above U+10FFFF.
  if (lead == 0xE0) lower = 0xA0;
  if (lead == 0xED) upper = 0x9F;
  if (lead == 0xF0) lower = 0x90;
  if (lead == 0xF4) upper = 0x8F;
  if (sequence[1] < lower || sequence[1] > upper) return std::nullopt;
  // Keeps the lead byte's payload bits: the mask is 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. For
  // E2 82 AC the value goes 0x2, then 0x82, then 0x20AC.
  char32_t value = lead & (0xFF >> (length + 1));
  for (int i = 1; i < length; ++i) {
    if ((sequence[i] & 0xC0) != 0x80) return std::nullopt;
    value = (value << 6) | (sequence[i] & 0x3F);
  }
  return value;
}

std::optional<std::u16string> decodeUtf8Strict(std::span<const std::uint8_t> bytes, std::size_t* failedAt) {
  std::u16string out;
  // The byte count bounds the UTF-16 length, since one to three bytes give one unit and four bytes
  // give a surrogate pair.
  out.reserve(bytes.size());
  std::size_t at = 0;
  while (at < bytes.size()) {
    const auto length = static_cast<std::size_t>(utf8SequenceLength(bytes[at]));
    const auto value =
        length == 0 || at + length > bytes.size() ? std::nullopt : decodeUtf8Sequence(bytes.subspan(at, length));
    if (!value) {
      if (failedAt) *failedAt = at;
      return std::nullopt;
    }
    appendUtf16(out, *value);
    at += length;
  }
  return out;
}

bool isUtf8Strict(std::span<const std::uint8_t> bytes) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    // ASCII bytes skip the length lookup and the decoder.
    if (bytes[at] < 0x80) {
      ++at;
      continue;
    }
    const auto length = static_cast<std::size_t>(utf8SequenceLength(bytes[at]));
    if (length == 0 || at + length > bytes.size() || !decodeUtf8Sequence(bytes.subspan(at, length))) return false;
    at += length;
  }
  return true;
}

}  // namespace brambix::text
