// Detached Ed25519 signatures of update archives in their text form, and the
// public-key text the host is built with.
//
// Public key: Base64 of a two-line document, "untrusted comment: <text>" and
// Base64 of ["Ed"][8-byte key id][32-byte Ed25519 public key].
// Signature: Base64 of a four-line document, "untrusted comment: <text>",
// Base64 of [algorithm][8-byte key id][64-byte signature], "trusted comment:
// <text>" and Base64 of a 64-byte global signature over (signature || trusted
// comment). Algorithm "Ed" signs the file itself, "ED" its BLAKE2b-512 hash.
// Secret key file (ours, written by the release tool): "untrusted comment:
// <text>" and Base64 of ["Ed"][key id][64-byte libsodium secret key].
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace brambix::host::update {

using KeyId = std::array<unsigned char, 8>;

struct PublicKey {
  KeyId keyId{};
  std::array<unsigned char, 32> key{};
};

struct SecretKey {
  KeyId keyId{};
  std::array<unsigned char, 64> key{};  // libsodium's form: seed, then the public key
};

enum class SignedData { File, FileHash };  // "Ed", "ED"

struct Signature {
  SignedData algorithm = SignedData::FileHash;
  KeyId keyId{};
  std::array<unsigned char, 64> signature{};
  std::string trustedComment;
  std::array<unsigned char, 64> globalSignature{};
};

// A value, or the reason the text was refused.
template <class T>
using Parsed = std::variant<T, std::string>;

Parsed<PublicKey> readPublicKey(std::string_view text);
std::string writePublicKey(const PublicKey& key);

Parsed<Signature> readSignature(std::string_view text);
std::string writeSignature(const Signature& signature);

Parsed<SecretKey> readSecretKey(std::string_view fileText);
std::string writeSecretKey(const SecretKey& key);

// A new key pair with a random key id.
SecretKey generateSecretKey();
PublicKey publicKeyOf(const SecretKey& key);

// Signs the file's BLAKE2b-512 hash ("ED", the default) or the file itself
// ("Ed"); the trusted comment is kept on one line.
Parsed<Signature> signFile(const std::string& path, const SecretKey& key,
                           std::string_view trustedComment,
                           SignedData algorithm = SignedData::FileHash);

// Nothing when `signatureText` is a signature of the file by `publicKeyText`,
// else why not. Both key id and both signatures must match.
std::optional<std::string> verifyFile(const std::string& path, std::string_view signatureText,
                                      std::string_view publicKeyText);

inline constexpr char kSignatureMismatch[] =
    "The update's signature does not match the application's key.";

}  // namespace brambix::host::update
