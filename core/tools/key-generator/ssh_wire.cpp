#include "core/tools/key-generator/ssh_wire.h"

#include <string>

namespace brambix::keygen {

void SshWriter::uint32(std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
}

void SshWriter::string(ByteView bytes) {
  uint32(static_cast<std::uint32_t>(bytes.size()));
  raw(bytes);
}

void SshWriter::string(std::string_view text) {
  string(ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void SshWriter::mpint(ByteView bigEndian) {
  const ByteView value = withoutLeadingZeros(bigEndian);
  const bool pad = !value.empty() && (value[0] & 0x80) != 0;
  uint32(static_cast<std::uint32_t>(value.size() + (pad ? 1 : 0)));
  if (pad) bytes_.push_back(0);
  raw(value);
}

Result<std::uint32_t> SshReader::uint32() {
  if (bytes_.size() - at_ < 4) return makeError(std::string(kSshTruncatedMessage));
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = value << 8 | bytes_[at_++];
  return value;
}

Result<ByteView> SshReader::string() {
  auto length = uint32();
  if (!length) return length.error();
  if (bytes_.size() - at_ < length.value()) return makeError(std::string(kSshTruncatedMessage));
  const ByteView value = bytes_.subspan(at_, length.value());
  at_ += length.value();
  return value;
}

Result<std::string_view> SshReader::text() {
  auto bytes = string();
  if (!bytes) return bytes.error();
  return std::string_view(reinterpret_cast<const char*>(bytes.value().data()), bytes.value().size());
}

ByteView withoutLeadingZeros(ByteView bytes) {
  std::size_t first = 0;
  while (first < bytes.size() && bytes[first] == 0) ++first;
  return bytes.subspan(first);
}

std::optional<Bytes> padLeft(ByteView bytes, std::size_t size) {
  const ByteView value = bytes.size() > size ? withoutLeadingZeros(bytes) : bytes;
  if (value.size() > size) return std::nullopt;
  Bytes out(size - value.size(), 0);
  out.insert(out.end(), value.begin(), value.end());
  return out;
}

}  // namespace brambix::keygen
