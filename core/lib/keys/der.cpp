#include "core/lib/keys/der.h"

#include <string>

namespace brambix::keys {

Result<DerElement> readDerElement(ByteView bytes, std::size_t offset) {
  if (offset + 2 > bytes.size()) return makeError(std::string(kDerTruncatedMessage));
  const std::uint8_t tag = bytes[offset];
  std::size_t at = offset + 1;
  const std::uint8_t first = bytes[at++];
  std::size_t length = first;
  if (first & 0x80) {
    const std::size_t count = first & 0x7F;
    if (count == 0 || count > 4) return makeError(std::string(kDerLengthMessage));
    if (at + count > bytes.size()) return makeError(std::string(kDerTruncatedMessage));
    length = 0;
    for (std::size_t i = 0; i < count; ++i) length = length << 8 | bytes[at++];
  }
  if (length > bytes.size() - at) return makeError(std::string(kDerTruncatedMessage));
  return DerElement{tag, bytes.subspan(at, length), bytes.subspan(offset, at + length - offset)};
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
