/*
 * Encodes bytes as RFC 4648 Base32 and decodes it back. Each 5 bytes are packed into a 40-bit
 * integer, and eight 5-bit indexes are read from its top. Decoding strips white space and trailing
 * "=", then checks every character and the length before shifting 5 bits at a time into bytes, so
 * a failure returns before any output is built.
 */
#include "core/lib/codec/base32.h"

#include <array>

#include "core/lib/js/whitespace.h"
#include "core/lib/text/utf16.h"

namespace brambix::codec {

namespace {

constexpr std::string_view kStandard = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
constexpr std::string_view kHex = "0123456789ABCDEFGHIJKLMNOPQRSTUV";

std::string_view alphabetOf(Base32Alphabet alphabet) { return alphabet == Base32Alphabet::Hex ? kHex : kStandard; }

using ValueTable = std::array<std::int8_t, 128>;

// Character to value, either case; -1 outside the alphabet.
constexpr ValueTable makeValues(std::string_view alphabet) {
  ValueTable table{};
  for (auto& value : table) value = -1;
  for (std::size_t i = 0; i < alphabet.size(); ++i) {
    const auto c = static_cast<unsigned char>(alphabet[i]);
    table[c] = static_cast<std::int8_t>(i);
    if (c >= 'A' && c <= 'Z') table[c - 'A' + 'a'] = static_cast<std::int8_t>(i);
  }
  return table;
}

constexpr ValueTable kStandardValues = makeValues(kStandard);
constexpr ValueTable kHexValues = makeValues(kHex);

std::string invalidCharacter(std::u16string_view character, std::size_t position) {
  return "Invalid Base32 character \"" + text::utf16ToUtf8(character) + "\" at position " + std::to_string(position) +
         ".";
}

}  // namespace

char* encodeBase32Into(std::span<const std::uint8_t> bytes, Base32Alphabet alphabet, bool padding, char* out) {
  const std::string_view letters = alphabetOf(alphabet);
  const std::uint8_t* in = bytes.data();
  const std::uint8_t* const end = in + bytes.size();
  while (end - in >= 5) {
    const std::uint64_t group = (std::uint64_t{in[0]} << 32) | (std::uint64_t{in[1]} << 24) |
                                (std::uint64_t{in[2]} << 16) | (std::uint64_t{in[3]} << 8) | in[4];
    // Index 0 takes bits 39-35, the first five bits of in[0], and index 7 takes bits 4-0.
    for (int i = 0; i < 8; ++i) *out++ = letters[(group >> (35 - 5 * i)) & 31];
    in += 5;
  }
  const auto rest = static_cast<std::size_t>(end - in);
  if (rest == 0) return out;
  std::uint64_t group = 0;
  // The short group is laid out as if the missing bytes were zero, so the same shifts as for full
  // groups apply.
  for (std::size_t i = 0; i < rest; ++i) group |= std::uint64_t{in[i]} << (32 - 8 * i);
  // Worked: 1 byte gives 2 characters, 2 bytes give 4, 3 give 5 and 4 give 7; padding then fills
  // the group to 8.
  const std::size_t characters = (rest * 8 + 4) / 5;  // the last one filled with zero bits
  for (std::size_t i = 0; i < characters; ++i) *out++ = letters[(group >> (35 - 5 * i)) & 31];
  if (padding)
    for (std::size_t i = characters; i < 8; ++i) *out++ = '=';
  return out;
}

std::string encodeBase32(std::span<const std::uint8_t> bytes, Base32Alphabet alphabet, bool padding) {
  std::string text(base32EncodedLength(bytes.size(), padding), '\0');
  encodeBase32Into(bytes, alphabet, padding, text.data());
  return text;
}

Result<std::vector<std::uint8_t>> decodeBase32(std::u16string_view text, Base32Alphabet alphabet) {
  std::u16string compact;
  compact.reserve(text.size());
  for (const char16_t unit : text)
    if (!js::isJsWhitespace(unit)) compact.push_back(unit);
  // Emptiness is tested before "=" is dropped, so a text of only "=" passes here and decodes to no
  // bytes.
  if (compact.empty()) return makeError(std::string(kBase32EmptyMessage));
  while (!compact.empty() && compact.back() == u'=') compact.pop_back();

  const ValueTable& values = alphabet == Base32Alphabet::Hex ? kHexValues : kStandardValues;
  for (std::size_t i = 0; i < compact.size(); ++i) {
    const char16_t unit = compact[i];
    // The test below 0x80 keeps the index inside the 128-entry table.
    if (unit < 0x80 && values[unit] >= 0) continue;
    // A surrogate pair is quoted whole, so the message shows the character as it was typed.
    const bool pair = text::isHighSurrogate(unit) && i + 1 < compact.size() && text::isLowSurrogate(compact[i + 1]);
    return makeError(invalidCharacter(std::u16string_view(compact).substr(i, pair ? 2 : 1), i + 1));
  }
  const std::size_t remainder = compact.size() % 8;
  // Remainders of 1, 3 and 6 never come from a byte count, because 1 to 4 bytes leave 2, 4, 5 or 7
  // characters.
  if (remainder == 1 || remainder == 3 || remainder == 6) return makeError(std::string(kBase32LengthMessage));

  std::vector<std::uint8_t> bytes;
  bytes.reserve(compact.size() * 5 / 8);
  std::uint32_t buffer = 0;
  int bits = 0;
  for (const char16_t unit : compact) {
    // Bits stays below 8 after each step, so the high bits that shift out of the 32-bit buffer are
    // never read.
    buffer = (buffer << 5) | static_cast<std::uint32_t>(values[unit]);
    bits += 5;
    if (bits >= 8) {
      bits -= 8;
      // Worked: after two characters bits is 10, so buffer >> 2 yields the first byte and 2 bits
      // wait for the next character.
      bytes.push_back(static_cast<std::uint8_t>(buffer >> bits));
    }
  }
  return bytes;
}

Result<std::vector<std::uint8_t>> decodeBase32(std::string_view utf8, Base32Alphabet alphabet) {
  return decodeBase32(std::u16string_view(text::utf8ToUtf16(utf8)), alphabet);
}

}  // namespace brambix::codec
