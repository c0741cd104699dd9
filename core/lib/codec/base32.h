// Base32 (RFC 4648): the base32 and the base32hex alphabet, with or without "="
// padding. Decoding ignores whitespace, case and missing padding, and names the
// first character it cannot read.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/lib/result.h"

namespace brambix::codec {

enum class Base32Alphabet { Standard, Hex };  // "A"-"Z" "2"-"7", or "0"-"9" "A"-"V"

inline constexpr std::string_view kBase32EmptyMessage = "Please enter Base32 to decode.";
inline constexpr std::string_view kBase32LengthMessage =
    "Invalid Base32 length. Check for missing or extra characters.";

constexpr std::size_t base32EncodedLength(std::size_t bytes, bool padding) {
  return padding ? (bytes + 4) / 5 * 8 : (bytes * 8 + 4) / 5;
}

// Writes the Base32 of `bytes` at `out` (room for base32EncodedLength) and returns
// the end. Only the last slice of a larger input may have a length that is not a
// multiple of 5.
char* encodeBase32Into(std::span<const std::uint8_t> bytes, Base32Alphabet alphabet, bool padding, char* out);

std::string encodeBase32(std::span<const std::uint8_t> bytes, Base32Alphabet alphabet, bool padding = true);

// Whitespace (the JavaScript set) is removed first and trailing "=" dropped; letters
// are read in either case (ASCII only: a non-ASCII letter is never read as a Latin
// one). The first character outside the alphabet fails with
//   Invalid Base32 character "{char}" at position {n}.
// where {char} is the whole character as typed and {n} its 1-based place in the text
// without whitespace. Every character before it is ASCII, so {n} is the same whether
// counted in characters or in UTF-16 code units. Lengths of 1, 3 or 6 modulo 8 fail
// with kBase32LengthMessage; leftover bits at the end are dropped unchecked.
Result<std::vector<std::uint8_t>> decodeBase32(std::u16string_view text, Base32Alphabet alphabet);
Result<std::vector<std::uint8_t>> decodeBase32(std::string_view utf8, Base32Alphabet alphabet);

}  // namespace brambix::codec
