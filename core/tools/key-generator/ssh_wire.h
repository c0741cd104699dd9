// The SSH wire format (RFC 4251): uint32 big-endian, strings with a uint32
// length before their bytes, and mpints (big-endian two's complement, minimal).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/lib/keys/der.h"

namespace brambix::keygen {

using keys::Bytes;
using keys::ByteView;

inline constexpr std::string_view kSshTruncatedMessage = "The SSH key data is truncated.";

class SshWriter {
 public:
  void uint32(std::uint32_t value);
  void string(ByteView bytes);
  void string(std::string_view text);
  // A non-negative value: leading zero bytes dropped, one zero byte added when
  // the first byte's high bit is set.
  void mpint(ByteView bigEndian);
  void raw(ByteView bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
  const Bytes& bytes() const { return bytes_; }

 private:
  Bytes bytes_;
};

// Reads fields in order; running past the end fails with kSshTruncatedMessage.
class SshReader {
 public:
  explicit SshReader(ByteView bytes) : bytes_(bytes) {}
  Result<std::uint32_t> uint32();
  Result<ByteView> string();
  Result<std::string_view> text();  // a string read as text
  bool atEnd() const { return at_ == bytes_.size(); }

 private:
  ByteView bytes_;
  std::size_t at_ = 0;
};

// The bytes without leading zeros (an mpint's or a JWK number's magnitude).
ByteView withoutLeadingZeros(ByteView bytes);

// Left-padded with zeros to `size`; nothing when the value is longer.
std::optional<Bytes> padLeft(ByteView bytes, std::size_t size);

}  // namespace brambix::keygen
