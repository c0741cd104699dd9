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
// <text>" and Base64 of ["BXE1"][16-byte salt][24-byte nonce][secretbox of
// (8-byte key id || 64-byte libsodium secret key)], the box key derived from
// the passphrase with Argon2id (libsodium's "moderate" limits).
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
  ~SecretKey();                         // wipes the key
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

// Why `fileText` cannot be an encrypted secret key file, without asking for
// its passphrase (an old unencrypted file is refused here); nothing when it
// can.
std::optional<std::string> secretKeyFileProblem(std::string_view fileText);
// Decrypts the file; a wrong passphrase and a damaged box are one error,
// kWrongPassphrase, as the two cannot be told apart.
Parsed<SecretKey> readSecretKey(std::string_view fileText, std::string_view passphrase);
// Puts in `fileText` the key encrypted under a non-empty passphrase; else
// says why it could not.
std::optional<std::string> writeSecretKey(const SecretKey& key, std::string_view passphrase, std::string& fileText);

// A new key pair with a random key id.
SecretKey generateSecretKey();
PublicKey publicKeyOf(const SecretKey& key);

// Signs the file's BLAKE2b-512 hash ("ED", the default) or the file itself
// ("Ed"); the trusted comment is kept on one line.
Parsed<Signature> signFile(const std::string& path, const SecretKey& key, std::string_view trustedComment,
                           SignedData algorithm = SignedData::FileHash);

// Nothing when `signatureText` is a signature of the file by `publicKeyText`,
// else why not. Both key id and both signatures must match.
std::optional<std::string> verifyFile(const std::string& path, std::string_view signatureText,
                                      std::string_view publicKeyText);

inline constexpr char kSignatureMismatch[] = "The update's signature does not match the application's key.";
inline constexpr char kWrongPassphrase[] = "Wrong passphrase, or the secret key file is damaged.";
inline constexpr char kUnencryptedSecretKey[] =
    "The secret key file is not encrypted, and unencrypted keys are no longer accepted. Make a new "
    "key pair with `brambix-release-key generate` and build with its public key "
    "(BRAMBIX_UPDATE_PUBLIC_KEY).";

}  // namespace brambix::host::update
