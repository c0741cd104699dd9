#include "core/tools/key-generator/openssh_private.h"

#include <cstring>

#include "core/lib/bigint/bigint.h"
#include "core/lib/codec/base64.h"
#include "core/lib/keys/base64url.h"
#include "core/lib/keys/pem.h"
#include "core/tools/key-generator/ssh_public.h"
#include "core/tools/key-generator/ssh_wire.h"

namespace brambix::keygen {
namespace {

constexpr char kMagic[] = "openssh-key-v1";  // followed by its zero byte
constexpr std::size_t kMagicSize = sizeof kMagic;

std::string url(ByteView bytes) { return keys::encodeBase64Url(withoutLeadingZeros(bytes)); }

// d mod (prime - 1), as big-endian bytes: the CRT exponents OpenSSH leaves out.
std::string crtExponent(ByteView d, ByteView prime) {
  using bigint::BigInt;
  const BigInt divisor = BigInt::fromBigEndian(prime) - 1;
  if (divisor.sign() <= 0) return "";
  return keys::encodeBase64Url(BigInt::divide(BigInt::fromBigEndian(d), divisor).remainder.toBigEndian());
}

Result<bool> readPrivateFields(std::string_view type, SshReader& reader, Jwk& jwk) {
  if (type == "ssh-rsa") {
    ByteView n, e, d, iqmp, p, q;
    for (ByteView* field : {&n, &e, &d, &iqmp, &p, &q}) {
      auto value = reader.string();
      if (!value) return value.error();
      *field = value.value();
    }
    jwk =
        Jwk{"RSA",     std::nullopt, url(n),      url(e), url(d), url(p), url(q), crtExponent(d, p), crtExponent(d, q),
            url(iqmp), std::nullopt, std::nullopt};
    return true;
  }
  if (type.starts_with("ecdsa-sha2-")) {
    auto fields = readSshPublicFields(type, reader);
    if (!fields) return fields.error();
    auto d = reader.string();
    if (!d) return d.error();
    jwk = std::move(fields.value());
    const auto padded = padLeft(d.value(), curveSize(*jwk.crv));
    if (!padded) return makeError("A key value is too long for its curve.");
    jwk.d = keys::encodeBase64Url(*padded);
    return true;
  }
  if (type == "ssh-ed25519") {
    auto fields = readSshPublicFields(type, reader);
    if (!fields) return fields.error();
    auto secret = reader.string();
    if (!secret) return secret.error();
    if (secret.value().size() != 64) return makeError("The Ed25519 private key must be 64 bytes.");
    jwk = std::move(fields.value());
    jwk.d = keys::encodeBase64Url(secret.value().first(32));
    return true;
  }
  return makeError("The SSH key type \"" + std::string(type) + "\" is not supported.");
}

}  // namespace

Result<ReadKey> readOpenSshPrivateKey(std::string_view text) {
  const std::size_t begin = text.find("-----BEGIN OPENSSH PRIVATE KEY-----");
  const auto block = keys::findPemBlock(begin == std::string_view::npos ? text : text.substr(begin));
  const Error notBase64 = makeError("The OpenSSH private key is not valid Base64.");
  if (!block || block->label != kOpenSshLabel) return notBase64;
  auto decoded = codec::decodeBase64(block->body);
  if (!decoded) return notBase64;
  const Bytes& bytes = decoded.value();
  if (bytes.size() < kMagicSize || std::memcmp(bytes.data(), kMagic, kMagicSize) != 0)
    return makeError("The OpenSSH private key has an unknown format.");

  SshReader reader(ByteView(bytes).subspan(kMagicSize));
  auto cipher = reader.text();
  if (!cipher) return cipher.error();
  for (int skipped = 0; skipped < 2; ++skipped)  // kdfname, kdfoptions
    if (auto field = reader.string(); !field) return field.error();
  if (cipher.value() != "none")
    return makeError(
        "The OpenSSH private key has a passphrase. Remove it first with ssh-keygen -p, or paste the public key.");
  auto count = reader.uint32();
  if (!count) return count.error();
  if (count.value() != 1) return makeError("The file holds more than one key. Paste one key.");
  if (auto publicBlob = reader.string(); !publicBlob) return publicBlob.error();
  auto section = reader.string();
  if (!section) return section.error();

  SshReader inner(section.value());
  auto check1 = inner.uint32();
  if (!check1) return check1.error();
  auto check2 = inner.uint32();
  if (!check2) return check2.error();
  if (check1.value() != check2.value())
    return makeError("The OpenSSH private key is damaged: the check values differ.");
  auto type = inner.text();
  if (!type) return type.error();
  ReadKey key;
  if (auto fields = readPrivateFields(type.value(), inner, key.jwk); !fields) return fields.error();
  auto comment = inner.text();
  if (!comment) return comment.error();
  key.hints.comment = std::string(comment.value());
  return key;
}

Result<std::string> writeOpenSshPrivateKey(const Jwk& jwk, std::string_view comment, std::uint32_t check) {
  auto blob = sshPublicBlob(jwk);
  if (!blob) return blob.error();
  SshWriter section;
  section.uint32(check);
  section.uint32(check);
  section.string(sshKeyType(jwk));
  if (jwk.kty == "RSA") {
    for (const auto* member : {&jwk.n, &jwk.e, &jwk.d, &jwk.qi, &jwk.p, &jwk.q}) section.mpint(jwkBytes(*member));
  } else if (jwk.kty == "EC") {
    if (auto written = writeEcPublic(section, jwk); !written) return written.error();
    section.mpint(jwkBytes(jwk.d));
  } else {
    const Bytes x = jwkBytes(jwk.x);
    Bytes secret = jwkBytes(jwk.d);
    secret.insert(secret.end(), x.begin(), x.end());
    section.string(x);
    section.string(secret);
  }
  section.string(comment);
  for (std::uint8_t pad = 1; section.bytes().size() % 8 != 0; ++pad) section.raw(ByteView(&pad, 1));

  SshWriter file;
  file.raw(ByteView(reinterpret_cast<const std::uint8_t*>(kMagic), kMagicSize));
  file.string(std::string_view("none"));
  file.string(std::string_view("none"));
  file.string(std::string_view());
  file.uint32(1);
  file.string(blob.value());
  file.string(section.bytes());
  return keys::pemWrap(kOpenSshLabel, file.bytes(), 70) + "\n";
}

}  // namespace brambix::keygen
