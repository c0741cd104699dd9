// The digest set: MD5, SHA-1, SHA-2, SHA-3 and Keccak-256, and HMAC over the
// SHA-2 digests. Input is fed in pieces of any size, so a large input is never
// held whole; results are lower-case hexadecimal.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct nettle_hash;

namespace brambix::digest {

enum class DigestType { Md5, Sha1, Sha256, Sha384, Sha512, Sha3_256, Sha3_512, Keccak256 };

struct DigestInfo {
  DigestType type;
  std::string_view name;   // "sha3-256"
  std::string_view label;  // "SHA-3-256"
};

// Every digest, in display order.
const std::array<DigestInfo, 8>& digestTable();

struct HmacInfo {
  DigestType type;
  std::string_view name;   // "hmac-sha256"
  std::string_view label;  // "HMAC-SHA256"
};

// The HMACs offered, in display order.
const std::array<HmacInfo, 3>& hmacTable();

std::optional<DigestType> digestFromName(std::string_view name);
std::optional<DigestType> hmacFromName(std::string_view name);

// One running digest or HMAC.
class Hasher {
 public:
  static Hasher digest(DigestType type);
  // The key may be empty; a key longer than the digest's block is hashed first.
  static Hasher hmac(DigestType type, std::string_view key);

  void update(const unsigned char* data, std::size_t length);
  void update(std::string_view bytes) { update(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()); }
  // The result of everything fed so far; the hasher starts over afterwards.
  std::string finishHex();

 private:
  Hasher(const nettle_hash* algorithm, bool keyed);

  const nettle_hash* algorithm_;
  bool keyed_;
  std::size_t stride_;  // one context's size, rounded up for alignment
  // One context for a digest; outer, inner and running contexts for an HMAC.
  std::unique_ptr<unsigned char[]> contexts_;
};

// The digest of one whole input.
std::string digestHex(DigestType type, std::string_view bytes);
std::string hmacHex(DigestType type, std::string_view key, std::string_view bytes);

}  // namespace brambix::digest
