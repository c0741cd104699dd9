// DER tag-length-value elements: a bounds-checked reader that looks at one level
// at a time (callers walk nested structures with a loop, so no input depth can
// exhaust the stack) and a writer with the short and long length forms.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/lib/result.h"

namespace brambix::keys {

inline constexpr std::string_view kDerTruncatedMessage = "Truncated DER data";
inline constexpr std::string_view kDerLengthMessage = "Unsupported DER length";

inline constexpr std::uint8_t kDerInteger = 0x02;
inline constexpr std::uint8_t kDerBitString = 0x03;
inline constexpr std::uint8_t kDerOctetString = 0x04;
inline constexpr std::uint8_t kDerNull = 0x05;
inline constexpr std::uint8_t kDerOid = 0x06;
inline constexpr std::uint8_t kDerSequence = 0x30;
inline constexpr std::uint8_t kDerContext0 = 0xA0;  // explicit [0], as a certificate's version

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// One element's identifier and length octets, read without looking at the value.
struct DerHeader {
  std::uint8_t tagClass = 0;  // the identifier's top two bits: 0 universal ... 3 private
  bool constructed = false;
  std::uint32_t tagNumber = 0;  // up to 2^31 - 1, from the high-tag-number form too
  std::size_t headerLength = 0;
  std::uint64_t length = 0;  // the value's length as stated, not yet checked against anything
};

// What stopped a header from being read, and the offset of the byte concerned:
// the first byte missing for Truncated, else the byte that carries the fault.
enum class DerHeaderFault { Truncated, Indefinite, LengthTooLong, TagTooLarge };
struct DerHeaderProblem {
  DerHeaderFault fault;
  std::size_t offset;
};

struct DerHeaderRead {
  DerHeader header;
  std::optional<DerHeaderProblem> problem;  // set: `header` is not valid
};

// The header at `offset` in `bytes` (a container's range): the identifier (a tag number of 31
// continues in base-128 bytes), then the length in the short form or the long form
// with 1 to 4 bytes. Each caller words its own messages from the fault.
DerHeaderRead readDerHeader(ByteView bytes, std::size_t offset);

struct DerElement {
  std::uint8_t tag = 0;
  ByteView content;  // the value bytes
  ByteView whole;    // tag, length and value
};

// The element that starts at `offset`. Lengths take the short form or the long
// form with 1 to 4 length bytes; the indefinite form and longer ones fail with
// kDerLengthMessage, an element running past the end with kDerTruncatedMessage.
Result<DerElement> readDerElement(ByteView bytes, std::size_t offset = 0);

// The elements that fill `content` back to back (a SEQUENCE's members).
Result<std::vector<DerElement>> readDerChildren(ByteView content);

// Appends a length: below 128 in one byte, else 0x80 plus the count of length
// bytes, then the length big-endian.
void appendDerLength(Bytes& out, std::size_t length);

// tag, length, then the parts one after another.
Bytes derElement(std::uint8_t tag, std::initializer_list<ByteView> parts);

}  // namespace brambix::keys
