/*
 * Reads, writes, creates and checks the signing material of updates: public keys, detached
 * signatures and passphrase-protected secret keys, all kept in line-based text documents.
 * Public-key and signature documents are Base64 of the whole text, whose lines again carry Base64
 * fields. A signature document holds a signature over the file or over its hash, plus a global
 * signature over those signature bytes followed by the trusted comment. signFile and verifyFile
 * both get the covered bytes from withSignedBytes, so the tag read from a signature decides
 * whether the raw file or its hash is checked. libsodium is initialised once, on first use,
 * through initSodium.
 */
#include "host/update/signature_text.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace brambix::host::update {
namespace {

constexpr std::string_view kUntrusted = "untrusted comment: ";
constexpr std::string_view kTrusted = "trusted comment: ";

// call_once makes concurrent first callers wait for a single sodium_init.
void initSodium() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (sodium_init() < 0) std::abort();  // no usable random source: nothing is safe
  });
}

// Strips spaces, tabs, CR and LF at both ends only; whitespace inside is kept and left to the
// decoder.
std::string trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::optional<std::string> fromBase64(std::string_view text) {
  initSodium();
  const std::string input = trimmed(text);
  // Each 4 characters decode to at most 3 bytes, and the extra 3 cover a final group without
  // padding. Example: 10 characters get a 9-byte buffer and decode to at most 7 bytes.
  std::string out(input.size() / 4 * 3 + 3, '\0');
  std::size_t length = 0;
  // Empty input is refused outright, so an empty field never decodes to an empty value. With no
  // ignore set and no end pointer, any character outside the alphabet fails the decode.
  if (input.empty() ||
      sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), input.data(), input.size(), nullptr,
                        &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
    return std::nullopt;
  }
  out.resize(length);
  return out;
}

std::string toBase64(std::string_view bytes) {
  initSodium();
  // The length counts the trailing NUL that sodium_bin2base64 writes, so the buffer holds the
  // whole encoding.
  std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  out.pop_back();  // the terminating zero
  return out;
}

// Splits on LF and drops a CR before it. Empty lines at the end are removed, so a document ending
// in a newline gains no empty last line and the exact line counts the readers check still hold.
// Empty lines in between are kept.
std::vector<std::string> lines(std::string_view text) {
  std::vector<std::string> out;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string line(text.substr(0, end));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(std::move(line));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  while (!out.empty() && out.back().empty()) out.pop_back();
  return out;
}

std::string bytesOf(const unsigned char* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

template <std::size_t N>
void copyInto(std::array<unsigned char, N>& target, std::string_view bytes) {
  std::copy(bytes.begin(), bytes.begin() + N, target.begin());
}

// Two uppercase hex digits per byte, high half first; for example, a byte 0x3A becomes "3A".
std::string hexOf(const KeyId& id) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char byte : id) {
    out.push_back(kDigits[byte >> 4]);
    out.push_back(kDigits[byte & 15]);
  }
  return out;
}

// Newlines become spaces because the trusted comment must fit on one line of the signature
// document; a newline would change its line count, and readSignature would refuse the document.
std::string oneLine(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return out;
}

// The global signature covers the file signature followed by the trusted comment, so changing the
// comment or swapping the signature makes verification fail.
std::string globalSignedData(const Signature& signature) {
  return bytesOf(signature.signature.data(), signature.signature.size()) + signature.trustedComment;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Hands `use` the bytes the signature covers: the file's BLAKE2b-512 hash, read
// in chunks, or the file itself, mapped rather than read into memory so that a
// large archive costs no more memory than a small one.
std::optional<std::string> withSignedBytes(const std::string& path, SignedData algorithm,
                                           const std::function<void(const unsigned char*, std::size_t)>& use) {
  if (algorithm == SignedData::File) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::string("The update archive could not be opened.");
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
      ::close(fd);
      return std::string("The update archive could not be read.");
    }
    // A size of 0 skips mmap, which refuses zero-length mappings, and hands use a null pointer
    // with size 0.
    const auto size = static_cast<std::size_t>(info.st_size);
    if (size == 0) {
      ::close(fd);
      use(nullptr, 0);
      return std::nullopt;
    }
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (mapped == MAP_FAILED) return std::string("The update archive could not be read.");
    use(static_cast<const unsigned char*>(mapped), size);
    ::munmap(mapped, size);
    return std::nullopt;
  }
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::string("The update archive could not be opened.");
  crypto_generichash_state state;
  // An unkeyed hash of the largest output size; its 64 bytes are what an "ED" signature covers.
  crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES_MAX);
  std::vector<unsigned char> chunk(1 << 16);
  for (;;) {
    const std::size_t n = std::fread(chunk.data(), 1, chunk.size(), file.get());
    // fread returns 0 both at end of file and on error; the ferror check below tells the two
    // apart.
    if (n == 0) break;
    crypto_generichash_update(&state, chunk.data(), n);
  }
  if (std::ferror(file.get())) return std::string("The update archive could not be read.");
  std::array<unsigned char, crypto_generichash_BYTES_MAX> hash{};
  crypto_generichash_final(&state, hash.data(), hash.size());
  use(hash.data(), hash.size());
  return std::nullopt;
}

// The secret key file's encrypted form; the magic names its version.
constexpr std::string_view kEncryptedMagic = "BXE1";
constexpr std::size_t kSecretPlainSize = 8 + 64;  // key id, secret key
// Layout of the decoded secret-key field: magic, Argon2 salt, secretbox nonce, then the box, which
// is the MAC followed by the encrypted key id and key. readSecretKey and writeSecretKey walk it
// with the same offsets.
constexpr std::size_t kEncryptedSize = kEncryptedMagic.size() + crypto_pwhash_SALTBYTES + crypto_secretbox_NONCEBYTES +
                                       crypto_secretbox_MACBYTES + kSecretPlainSize;
constexpr char kNoMemoryForKey[] = "There is not enough memory to turn the passphrase into a key.";

// Bytes that are wiped when they go out of scope.
template <std::size_t N>
struct Wiped {
  std::array<unsigned char, N> bytes{};
  Wiped() = default;
  // Copying is deleted, so no second, unwiped copy of the secret can be made from it.
  Wiped(const Wiped&) = delete;
  Wiped& operator=(const Wiped&) = delete;
  ~Wiped() { sodium_memzero(bytes.data(), bytes.size()); }
};

// Argon2id with libsodium's "moderate" limits (256 MiB): 0.5 s on two cores,
// 1.5 s while they are busy; paid once per use of the key.
bool deriveBoxKey(std::string_view passphrase, const unsigned char* salt, unsigned char* boxKey) {
  // Returns false when libsodium cannot finish the derivation, which the callers report as lack of
  // memory.
  return crypto_pwhash(boxKey, crypto_secretbox_KEYBYTES, passphrase.data(), passphrase.size(), salt,
                       crypto_pwhash_OPSLIMIT_MODERATE, crypto_pwhash_MEMLIMIT_MODERATE,
                       crypto_pwhash_ALG_ARGON2ID13) == 0;
}

// The encrypted bytes of a secret key file into `out`, or why the file is refused.
std::optional<std::string> encryptedSecretKeyBytes(std::string_view fileText, std::string& out) {
  auto parts = lines(fileText);
  // Unlike the public-key and signature documents, the secret key file has no outer Base64 layer:
  // it is an untrusted comment line and one Base64 line.
  if (parts.size() != 2 || parts[0].rfind(kUntrusted, 0) != 0) {
    return std::string("The secret key file is not a secret-key document.");
  }
  auto packed = fromBase64(parts[1]);
  // 74 decoded bytes beginning with "Ed" are the clear form: the tag, an 8-byte id and a 64-byte
  // key.
  if (packed && packed->size() == 2 + 8 + 64 && packed->compare(0, 2, "Ed") == 0) {
    // The old form holds the key in the clear: no copy of it is left behind.
    sodium_memzero(packed->data(), packed->size());
    sodium_memzero(parts[1].data(), parts[1].size());
    return std::string(kUnencryptedSecretKey);
  }
  // Anything else must be exactly kEncryptedSize bytes and start with the magic; any other length
  // or magic is reported as damage.
  if (!packed || packed->size() != kEncryptedSize || packed->compare(0, kEncryptedMagic.size(), kEncryptedMagic) != 0) {
    return std::string("The secret key file is damaged.");
  }
  out = std::move(*packed);
  return std::nullopt;
}

}  // namespace

// Decodes the outer Base64, expects exactly two lines, then unpacks the second: a two-byte "Ed"
// tag, then the key id, then the key. The length is checked before the tag, so a short field
// reports its length.
Parsed<PublicKey> readPublicKey(std::string_view text) {
  const auto document = fromBase64(text);
  if (!document) return std::string("The update public key is not valid Base64.");
  const auto parts = lines(*document);
  if (parts.size() != 2 || parts[0].rfind(kUntrusted, 0) != 0) {
    return std::string("The update public key is not a public-key document.");
  }
  const auto packed = fromBase64(parts[1]);
  if (!packed) return std::string("The update public key is not valid Base64.");
  if (packed->size() != 2 + 8 + 32) return std::string("The update public key has the wrong length.");
  if (packed->compare(0, 2, "Ed") != 0) return std::string("The update public key is not an Ed25519 key.");
  PublicKey key;
  copyInto(key.keyId, std::string_view(*packed).substr(2));
  copyInto(key.key, std::string_view(*packed).substr(10));
  return key;
}

std::string writePublicKey(const PublicKey& key) {
  const std::string packed =
      "Ed" + bytesOf(key.keyId.data(), key.keyId.size()) + bytesOf(key.key.data(), key.key.size());
  // The key field is Base64 inside the document, and the whole document is Base64 again, matching
  // the two decoding steps of readPublicKey.
  return toBase64(std::string(kUntrusted) + "brambix public key " + hexOf(key.keyId) + "\n" + toBase64(packed) + "\n");
}

// Expects four lines: untrusted comment, packed signature, trusted comment, global signature. The
// tag picks what was signed, "Ed" for the whole file and "ED" for its hash; any other tag is
// refused only after the lengths pass.
Parsed<Signature> readSignature(std::string_view text) {
  const auto document = fromBase64(text);
  if (!document) return std::string("The update's signature is not valid Base64.");
  const auto parts = lines(*document);
  if (parts.size() != 4 || parts[0].rfind(kUntrusted, 0) != 0 || parts[2].rfind(kTrusted, 0) != 0) {
    return std::string("The update's signature is not a signature document.");
  }
  const auto packed = fromBase64(parts[1]);
  const auto global = fromBase64(parts[3]);
  if (!packed || !global) return std::string("The update's signature is not valid Base64.");
  if (packed->size() != 2 + 8 + 64 || global->size() != 64) {
    return std::string("The update's signature has the wrong length.");
  }
  Signature signature;
  const std::string algorithm = packed->substr(0, 2);
  if (algorithm == "Ed") {
    signature.algorithm = SignedData::File;
  } else if (algorithm == "ED") {
    signature.algorithm = SignedData::FileHash;
  } else {
    return std::string("The update's signature uses an unknown algorithm.");
  }
  copyInto(signature.keyId, std::string_view(*packed).substr(2));
  copyInto(signature.signature, std::string_view(*packed).substr(10));
  // The trusted comment is the rest of its line after the prefix, kept exactly as written because
  // the global signature covers it.
  signature.trustedComment = parts[2].substr(kTrusted.size());
  copyInto(signature.globalSignature, *global);
  return signature;
}

std::string writeSignature(const Signature& signature) {
  const std::string packed = std::string(signature.algorithm == SignedData::File ? "Ed" : "ED") +
                             bytesOf(signature.keyId.data(), signature.keyId.size()) +
                             bytesOf(signature.signature.data(), signature.signature.size());
  return toBase64(std::string(kUntrusted) + "signature from brambix secret key\n" + toBase64(packed) + "\n" +
                  std::string(kTrusted) + signature.trustedComment + "\n" +
                  toBase64(bytesOf(signature.globalSignature.data(), signature.globalSignature.size())) + "\n");
}

// Zeroes the key bytes when each SecretKey is destroyed.
SecretKey::~SecretKey() { sodium_memzero(key.data(), key.size()); }

// Checks the form of a secret key file without a passphrase and without the costly key derivation.
std::optional<std::string> secretKeyFileProblem(std::string_view fileText) {
  std::string packed;
  return encryptedSecretKeyBytes(fileText, packed);
}

// Derives the box key from the passphrase and the stored salt, then opens the box. A wrong
// passphrase and a changed box both fail the MAC check and give kWrongPassphrase. The opened
// plaintext holds the key id first, then the key.
Parsed<SecretKey> readSecretKey(std::string_view fileText, std::string_view passphrase) {
  initSodium();
  std::string packed;
  if (auto problem = encryptedSecretKeyBytes(fileText, packed)) return *problem;
  const auto* salt = reinterpret_cast<const unsigned char*>(packed.data()) + kEncryptedMagic.size();
  const unsigned char* nonce = salt + crypto_pwhash_SALTBYTES;
  const unsigned char* box = nonce + crypto_secretbox_NONCEBYTES;
  Wiped<crypto_secretbox_KEYBYTES> boxKey;
  if (!deriveBoxKey(passphrase, salt, boxKey.bytes.data())) return std::string(kNoMemoryForKey);
  Wiped<kSecretPlainSize> plain;
  if (crypto_secretbox_open_easy(plain.bytes.data(), box, crypto_secretbox_MACBYTES + kSecretPlainSize, nonce,
                                 boxKey.bytes.data()) != 0) {
    return std::string(kWrongPassphrase);
  }
  SecretKey key;
  std::copy_n(plain.bytes.begin(), key.keyId.size(), key.keyId.begin());
  std::copy_n(plain.bytes.begin() + key.keyId.size(), key.key.size(), key.key.begin());
  return key;
}

std::optional<std::string> writeSecretKey(const SecretKey& key, std::string_view passphrase, std::string& fileText) {
  initSodium();
  if (passphrase.empty()) return std::string("An empty passphrase is not accepted.");
  Wiped<kSecretPlainSize> plain;
  std::copy(key.keyId.begin(), key.keyId.end(), plain.bytes.begin());
  std::copy(key.key.begin(), key.key.end(), plain.bytes.begin() + key.keyId.size());

  std::string packed(kEncryptedSize, '\0');
  std::copy(kEncryptedMagic.begin(), kEncryptedMagic.end(), packed.begin());
  auto* salt = reinterpret_cast<unsigned char*>(packed.data()) + kEncryptedMagic.size();
  unsigned char* nonce = salt + crypto_pwhash_SALTBYTES;
  unsigned char* box = nonce + crypto_secretbox_NONCEBYTES;
  // A fresh salt and nonce on each write make two files of the same key and passphrase differ, and
  // keep each box key from being used twice with one nonce.
  randombytes_buf(salt, crypto_pwhash_SALTBYTES);
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  Wiped<crypto_secretbox_KEYBYTES> boxKey;
  if (!deriveBoxKey(passphrase, salt, boxKey.bytes.data())) return std::string(kNoMemoryForKey);
  crypto_secretbox_easy(box, plain.bytes.data(), plain.bytes.size(), nonce, boxKey.bytes.data());
  fileText =
      std::string(kUntrusted) + "brambix encrypted secret key " + hexOf(key.keyId) + "\n" + toBase64(packed) + "\n";
  return std::nullopt;
}

// crypto_sign_keypair fills the 64-byte secret key, which also carries the public half. The
// separate public key is dropped here because publicKeyOf derives it again. The key id is random,
// not derived from the key.
SecretKey generateSecretKey() {
  initSodium();
  SecretKey key;
  std::array<unsigned char, 32> publicKey{};
  crypto_sign_keypair(publicKey.data(), key.key.data());
  randombytes_buf(key.keyId.data(), key.keyId.size());
  return key;
}

PublicKey publicKeyOf(const SecretKey& key) {
  initSodium();
  PublicKey out;
  out.keyId = key.keyId;
  crypto_sign_ed25519_sk_to_pk(out.key.data(), key.key.data());
  return out;
}

// Signs the covered bytes first, then the global data built from that signature and the one-line
// trusted comment. The order matters because the global signature covers the first signature.
Parsed<Signature> signFile(const std::string& path, const SecretKey& key, std::string_view trustedComment,
                           SignedData algorithm) {
  initSodium();
  Signature signature;
  signature.algorithm = algorithm;
  signature.keyId = key.keyId;
  signature.trustedComment = oneLine(trustedComment);
  if (auto error = withSignedBytes(path, signature.algorithm, [&](const unsigned char* bytes, std::size_t size) {
        crypto_sign_detached(signature.signature.data(), nullptr, bytes, size, key.key.data());
      })) {
    return *error;
  }
  const std::string global = globalSignedData(signature);
  crypto_sign_detached(signature.globalSignature.data(), nullptr, reinterpret_cast<const unsigned char*>(global.data()),
                       global.size(), key.key.data());
  return signature;
}

// Checks in order that both documents parse, that the key ids match, that the file signature
// holds, and then that the global signature holds. Returns the message of the first failure, or
// nothing on success.
std::optional<std::string> verifyFile(const std::string& path, std::string_view signatureText,
                                      std::string_view publicKeyText) {
  initSodium();
  const auto key = readPublicKey(publicKeyText);
  if (const auto* error = std::get_if<std::string>(&key)) return *error;
  const auto signature = readSignature(signatureText);
  if (const auto* error = std::get_if<std::string>(&signature)) return *error;
  const PublicKey& publicKey = std::get<PublicKey>(key);
  const Signature& sig = std::get<Signature>(signature);
  // The key ids are compared before the file is read, so a signature from another key fails
  // without hashing or mapping the archive.
  if (sig.keyId != publicKey.keyId) {
    return std::string("The update's signature was made with another key than the application's.");
  }
  bool matches = false;
  if (auto error = withSignedBytes(path, sig.algorithm, [&](const unsigned char* bytes, std::size_t size) {
        matches = crypto_sign_verify_detached(sig.signature.data(), bytes, size, publicKey.key.data()) == 0;
      })) {
    return error;
  }
  if (!matches) return std::string(kSignatureMismatch);
  const std::string global = globalSignedData(sig);
  if (crypto_sign_verify_detached(sig.globalSignature.data(), reinterpret_cast<const unsigned char*>(global.data()),
                                  global.size(), publicKey.key.data()) != 0) {
    return std::string(kSignatureMismatch);
  }
  return std::nullopt;
}

}  // namespace brambix::host::update
