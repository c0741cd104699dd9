// Text out of metadata bytes, which carry no reliable encoding: UTF-8 when the
// bytes are valid UTF-8, Latin-1 otherwise, and the printable ASCII of blocks
// that are not text at all.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace brambix::metadata {

using Bytes = std::span<const std::uint8_t>;

std::string latin1ToUtf8(Bytes bytes);
std::string utf8OrLatin1(Bytes bytes);
// The characters 0x20 to 0x7E, in order, the rest left out.
std::string printableAscii(Bytes bytes);
// Trailing zero bytes removed.
Bytes withoutTrailingZeros(Bytes bytes);
// Trimmed of JavaScript whitespace.
std::string trimmed(std::string_view utf8);
inline std::string_view asChars(Bytes bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
inline Bytes asBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace brambix::metadata
