/*
 * Maps each DigestType to a nettle hash descriptor, the SHA-3 and Keccak ones coming from
 * keccak.h. Each is driven through nettle's generic init, update and digest calls, or through its
 * HMAC helpers. A Hasher owns one zeroed buffer holding one context, or three for HMAC, laid out
 * at a fixed stride. The factories set it up, update feeds pieces, and finishHex turns the result
 * into hex. The name tables map names to types by exact comparison.
 */
#include "core/lib/digest/digest.h"

#include <nettle/hmac.h>
#include <nettle/nettle-meta.h>

#include <vector>

#include "core/lib/codec/hex.h"
#include "core/lib/digest/keccak.h"

namespace brambix::digest {
namespace {

const nettle_hash* algorithmOf(DigestType type) {
  switch (type) {
    case DigestType::Md5: return &nettle_md5;
    case DigestType::Sha1: return &nettle_sha1;
    case DigestType::Sha256: return &nettle_sha256;
    case DigestType::Sha384: return &nettle_sha384;
    case DigestType::Sha512: return &nettle_sha512;
    case DigestType::Sha3_256: return &sha3_256Hash;
    case DigestType::Sha3_512: return &sha3_512Hash;
    case DigestType::Keccak256: return &keccak256Hash;
  }
  // Reached only for a value outside the enumerators, which then hashes as SHA-256.
  return &nettle_sha256;
}

}  // namespace

const std::array<DigestInfo, 8>& digestTable() {
  // Built once on the first call. The lookups below walk it in order and compare bytes exactly, so
  // "SHA256" finds nothing.
  static const std::array<DigestInfo, 8> table{{
      {DigestType::Md5, "md5", "MD5"},
      {DigestType::Sha1, "sha1", "SHA-1"},
      {DigestType::Sha256, "sha256", "SHA-256"},
      {DigestType::Sha384, "sha384", "SHA-384"},
      {DigestType::Sha512, "sha512", "SHA-512"},
      {DigestType::Sha3_256, "sha3-256", "SHA-3-256"},
      {DigestType::Sha3_512, "sha3-512", "SHA-3-512"},
      {DigestType::Keccak256, "keccak256", "Keccak-256"},
  }};
  return table;
}

const std::array<HmacInfo, 3>& hmacTable() {
  static const std::array<HmacInfo, 3> table{{
      {DigestType::Sha256, "hmac-sha256", "HMAC-SHA256"},
      {DigestType::Sha384, "hmac-sha384", "HMAC-SHA384"},
      {DigestType::Sha512, "hmac-sha512", "HMAC-SHA512"},
  }};
  return table;
}

std::optional<DigestType> digestFromName(std::string_view name) {
  for (const DigestInfo& info : digestTable())
    if (info.name == name) return info.type;
  return std::nullopt;
}

// Returns the underlying SHA-2 type; the caller gets an HMAC by passing it to Hasher::hmac.
std::optional<DigestType> hmacFromName(std::string_view name) {
  for (const HmacInfo& info : hmacTable())
    if (info.name == name) return info.type;
  return std::nullopt;
}

Hasher::Hasher(const nettle_hash* algorithm, bool keyed)
    : algorithm_(algorithm),
      keyed_(keyed),
      stride_((algorithm->context_size + 15) / 16 * 16),
      contexts_(new unsigned char[stride_ * (keyed ? 3 : 1)]()) {}

Hasher Hasher::digest(DigestType type) {
  Hasher hasher(algorithmOf(type), false);
  hasher.algorithm_->init(hasher.contexts_.get());
  return hasher;
}

Hasher Hasher::hmac(DigestType type, std::string_view key) {
  Hasher hasher(algorithmOf(type), true);
  unsigned char* base = hasher.contexts_.get();
  // nettle's order is outer, inner, then running context; hmac_set_key fills all three from the
  // key, so no init call is needed.
  hmac_set_key(base, base + hasher.stride_, base + 2 * hasher.stride_, hasher.algorithm_, key.size(),
               reinterpret_cast<const std::uint8_t*>(key.data()));
  return hasher;
}

void Hasher::update(const unsigned char* data, std::size_t length) {
  unsigned char* base = contexts_.get();
  if (keyed_) {
    // Only the running context takes data; the outer and inner contexts keep the keyed start
    // states for finishing.
    hmac_update(base + 2 * stride_, algorithm_, length, data);
  } else {
    algorithm_->update(base, length, data);
  }
}

std::string Hasher::finishHex() {
  std::vector<unsigned char> result(algorithm_->digest_size);
  unsigned char* base = contexts_.get();
  if (keyed_) {
    // hmac_digest finishes through the outer context and then resets the running one from the
    // inner, so the hasher starts over with the same key.
    hmac_digest(base, base + stride_, base + 2 * stride_, algorithm_, result.size(), result.data());
  } else {
    algorithm_->digest(base, result.size(), result.data());
  }
  return codec::encodeHex(result);
}

std::string digestHex(DigestType type, std::string_view bytes) {
  Hasher hasher = Hasher::digest(type);
  hasher.update(bytes);
  return hasher.finishHex();
}

std::string hmacHex(DigestType type, std::string_view key, std::string_view bytes) {
  Hasher hasher = Hasher::hmac(type, key);
  hasher.update(bytes);
  return hasher.finishHex();
}

}  // namespace brambix::digest
