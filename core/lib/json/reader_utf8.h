// The reader's text form: UTF-8 in which a lone surrogate may stand as its own
// three-byte sequence (that is how the interface hands over a JavaScript string
// that is not well formed). Bytes from files can be anything, so they are first
// brought into this form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brambix::json {

// The same text with every malformed sequence replaced by U+FFFD (one per
// maximal subpart, as TextDecoder does) and a three-byte high surrogate directly
// followed by a three-byte low surrogate joined into one four-byte sequence;
// nothing when the text is already in the reader's form. `replacedBytes`, when
// given, grows by the number of bytes that were not UTF-8.
std::optional<std::string> toReaderUtf8(std::string_view text, std::size_t* replacedBytes = nullptr);

// Text that starts with a UTF-16 byte-order mark (either byte order), in the
// reader's form without the mark; nothing for any other text. A lone surrogate
// is kept as its own three-byte sequence, a final odd byte becomes U+FFFD.
std::optional<std::string> fromUtf16WithByteOrderMark(std::string_view bytes);

// One code point of text in the reader's form, starting at a lead byte.
struct CodePoint {
  char32_t value;
  std::uint32_t length;  // bytes
};
inline CodePoint decodeAt(std::string_view text, std::size_t at) {
  const auto* s = reinterpret_cast<const std::uint8_t*>(text.data()) + at;
  const std::uint8_t lead = s[0];
  if (lead < 0x80) return {lead, 1};
  if (lead < 0xE0) return {static_cast<char32_t>(((lead & 0x1F) << 6) | (s[1] & 0x3F)), 2};
  if (lead < 0xF0) {
    return {static_cast<char32_t>(((lead & 0x0F) << 12) | ((s[1] & 0x3F) << 6) | (s[2] & 0x3F)), 3};
  }
  return {static_cast<char32_t>(((lead & 0x07) << 18) | ((s[1] & 0x3F) << 12) | ((s[2] & 0x3F) << 6) | (s[3] & 0x3F)),
          4};
}

}  // namespace brambix::json
