#include "core/lib/keys/der.h"

#include <string>

namespace brambix::keys {

DerHeaderRead readDerHeader(ByteView bytes, std::size_t offset) {
  DerHeaderRead read;
  const auto fail = [&read](DerHeaderFault fault, std::size_t at) {
    read.problem = DerHeaderProblem{fault, at};
    return read;
  };
  std::size_t at = offset;
  if (at >= bytes.size()) return fail(DerHeaderFault::Truncated, at);
  const std::uint8_t identifier = bytes[at++];
  DerHeader& header = read.header;
  header.tagClass = static_cast<std::uint8_t>(identifier >> 6);
  header.constructed = (identifier & 0x20) != 0;
  header.tagNumber = identifier & 0x1F;
  if (header.tagNumber == 0x1F) {
    std::uint32_t number = 0;
    for (;;) {
      if (at >= bytes.size()) return fail(DerHeaderFault::Truncated, at);
      const std::uint8_t part = bytes[at];
      if (number > (0x7FFFFFFFU >> 7)) return fail(DerHeaderFault::TagTooLarge, at);
      number = number << 7 | (part & 0x7FU);
      ++at;
      if (!(part & 0x80)) break;
    }
    header.tagNumber = number;
  }
  if (at >= bytes.size()) return fail(DerHeaderFault::Truncated, at);
  const std::size_t lengthAt = at;
  const std::uint8_t first = bytes[at++];
  header.length = first;
  if (first == 0x80) return fail(DerHeaderFault::Indefinite, lengthAt);
  if (first & 0x80) {
    const std::size_t count = first & 0x7F;
    if (count > 4) return fail(DerHeaderFault::LengthTooLong, lengthAt);
    header.length = 0;
    for (std::size_t i = 0; i < count; ++i) {
      if (at >= bytes.size()) return fail(DerHeaderFault::Truncated, at);
      header.length = header.length << 8 | bytes[at++];
    }
  }
  header.headerLength = at - offset;
  return read;
}

Result<DerElement> readDerElement(ByteView bytes, std::size_t offset) {
  const DerHeaderRead read = readDerHeader(bytes, offset);
  if (read.problem)
    return makeError(
        std::string(read.problem->fault == DerHeaderFault::Truncated ? kDerTruncatedMessage : kDerLengthMessage));
  const DerHeader& header = read.header;
  const std::size_t at = offset + header.headerLength;
  if (header.length > bytes.size() - at) return makeError(std::string(kDerTruncatedMessage));
  const auto length = static_cast<std::size_t>(header.length);
  return DerElement{bytes[offset], bytes.subspan(at, length), bytes.subspan(offset, at + length - offset)};
}

Result<std::vector<DerElement>> readDerChildren(ByteView content) {
  std::vector<DerElement> children;
  for (std::size_t at = 0; at < content.size();) {
    auto element = readDerElement(content, at);
    if (!element) return element.error();
    at += element.value().whole.size();
    children.push_back(element.value());
  }
  return children;
}

void appendDerLength(Bytes& out, std::size_t length) {
  if (length < 0x80) {
    out.push_back(static_cast<std::uint8_t>(length));
    return;
  }
  int count = 0;
  for (std::size_t rest = length; rest != 0; rest >>= 8) ++count;
  out.push_back(static_cast<std::uint8_t>(0x80 | count));
  for (int shift = (count - 1) * 8; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(length >> shift));
}

Bytes derElement(std::uint8_t tag, std::initializer_list<ByteView> parts) {
  std::size_t length = 0;
  for (const ByteView part : parts) length += part.size();
  Bytes out{tag};
  appendDerLength(out, length);
  for (const ByteView part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

}  // namespace brambix::keys
