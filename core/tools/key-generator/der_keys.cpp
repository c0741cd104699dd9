/*
 * Reads DER SubjectPublicKeyInfo and PKCS#8 keys. parse finds the algorithm and the key bytes.
 * recogniseKeyAlgorithm answers those as kty and crv, and jwkFromDer turns them into a JWK. RSA
 * key bytes are a PKCS#1 structure read by rsaJwk. An EC public key is the raw point, and a
 * private one is a SEC1 structure read by ecPrivateJwk. Ed25519 bytes are the raw 32-byte key or a
 * nested seed. Broken structures answer notDer or notValid.
 */
#include "core/tools/key-generator/der_keys.h"

#include <algorithm>
#include <vector>

#include "core/lib/keys/base64url.h"
#include "core/lib/keys/oids.h"
#include "core/tools/key-generator/ssh_wire.h"

namespace brambix::keygen {
namespace {

using keys::DerElement;

const Error& notDer() {
  static const Error error = makeError("The key is not valid DER data.");
  return error;
}

const Error& notValid() {
  static const Error error = makeError("The key data is not valid.");
  return error;
}

bool equals(ByteView a, ByteView b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

// Answers the children of an outer SEQUENCE. A different outer tag or unreadable children both
// answer notDer, and callers reading inner structures swap that for notValid.
Result<std::vector<DerElement>> sequenceFields(ByteView der) {
  auto outer = keys::readDerElement(der);
  if (!outer || outer.value().tag != keys::kDerSequence) return notDer();
  auto fields = keys::readDerChildren(outer.value().content);
  if (!fields) return notDer();
  return fields;
}

struct Parsed {
  KeyAlgorithm algorithm;
  ByteView key;  // the BIT STRING's bytes after the unused-bits count, or the OCTET STRING's
};

Result<Parsed> parse(ByteView der, bool isPrivate) {
  auto fields = sequenceFields(der);
  if (!fields) return fields.error();
  const auto& list = fields.value();
  // SPKI is SEQUENCE { AlgorithmIdentifier, BIT STRING }. PKCS#8 puts a version first and holds an
  // OCTET STRING, so its fields start one later. The version's tag is not checked.
  const std::size_t at = isPrivate ? 1 : 0;
  if (list.size() < at + 2 || list[at].tag != keys::kDerSequence) return notDer();
  const DerElement& keyField = list[at + 1];
  if (keyField.tag != (isPrivate ? keys::kDerOctetString : keys::kDerBitString)) return notDer();
  auto identifier = keys::readDerChildren(list[at].content);
  if (!identifier || identifier.value().empty()) return notDer();
  const ByteView oidElement = identifier.value()[0].whole;
  Parsed parsed;
  // A BIT STRING's first byte is its unused-bits count, dropped here. An empty one stays empty,
  // and later size checks reject it.
  parsed.key = isPrivate ? keyField.content : keyField.content.empty() ? keyField.content : keyField.content.subspan(1);
  if (equals(oidElement, keys::oid::kRsaEncryption)) {
    parsed.algorithm = {"RSA", ""};
  } else if (equals(oidElement, keys::oid::kEd25519)) {
    parsed.algorithm = {"OKP", "Ed25519"};
  } else if (equals(oidElement, keys::oid::kEcPublicKey)) {
    // The curve is the AlgorithmIdentifier's parameters. With none, the empty view matches no
    // curve and gives the unsupported-curve message.
    const ByteView curve = identifier.value().size() > 1 ? identifier.value()[1].whole : ByteView();
    std::string crv;
    if (equals(curve, keys::oid::kP256)) crv = "P-256";
    if (equals(curve, keys::oid::kP384)) crv = "P-384";
    if (equals(curve, keys::oid::kP521)) crv = "P-521";
    if (crv.empty()) return makeError("The EC key uses an unsupported curve. Use P-256, P-384 or P-521.");
    parsed.algorithm = {"EC", crv};
  } else {
    return makeError("The key type is not supported. Use RSA, ECDSA (P-256, P-384, P-521) or Ed25519.");
  }
  return parsed;
}

// DER keeps a number with its top bit set positive by adding a leading zero byte. JWK numbers are
// unsigned, so leading zeros are stripped before Base64url.
std::string integer(const DerElement& element) { return keys::encodeBase64Url(withoutLeadingZeros(element.content)); }

Result<Jwk> rsaJwk(ByteView pkcs1, bool isPrivate) {
  auto fields = sequenceFields(pkcs1);
  if (!fields) return notValid();
  const auto& f = fields.value();
  // RSAPrivateKey begins with a version INTEGER, so its 9 fields are the version and the eight
  // numbers; RSAPublicKey holds only n and e. Only the first `needed` fields must be INTEGERs.
  const std::size_t needed = isPrivate ? 9 : 2;
  if (f.size() < needed ||
      std::any_of(f.begin(), f.begin() + needed, [](const DerElement& e) { return e.tag != keys::kDerInteger; }))
    return notValid();
  Jwk jwk;
  jwk.kty = "RSA";
  if (!isPrivate) {
    jwk.n = integer(f[0]);
    jwk.e = integer(f[1]);
    return jwk;
  }
  std::optional<std::string>* members[] = {&jwk.n, &jwk.e, &jwk.d, &jwk.p, &jwk.q, &jwk.dp, &jwk.dq, &jwk.qi};
  for (std::size_t i = 0; i < 8; ++i) *members[i] = integer(f[i + 1]);
  return jwk;
}

// 0x04, x, y of the curve's size.
Result<bool> setPoint(Jwk& jwk, ByteView point) {
  const std::size_t size = curveSize(*jwk.crv);
  // For P-256 the point must be 1 + 2 × 32 = 65 bytes: x is bytes 1 to 32 and y is bytes 33 to 64.
  if (point.size() != 1 + 2 * size || point[0] != 0x04) return notValid();
  jwk.x = keys::encodeBase64Url(point.subspan(1, size));
  jwk.y = keys::encodeBase64Url(point.subspan(1 + size, size));
  return true;
}

Result<Jwk> ecPrivateJwk(ByteView sec1, Jwk jwk) {
  auto fields = sequenceFields(sec1);
  if (!fields || fields.value().size() < 2 || fields.value()[1].tag != keys::kDerOctetString) return notValid();
  // SEC1 ECPrivateKey is { version, privateKey OCTET STRING, [0] parameters, [1] publicKey }. The
  // scalar is brought to the curve size, e.g. 66 bytes for P-521. If padLeft answers nothing, the
  // key fails as not valid.
  const auto padded = padLeft(fields.value()[1].content, curveSize(*jwk.crv));
  if (!padded) return notValid();
  jwk.d = keys::encodeBase64Url(*padded);
  // The first [1] field decides: its BIT STRING's unused-bits byte is dropped and the rest must be
  // the curve point. With no [1] field the key fails, since it carries no x and y.
  for (const DerElement& field : fields.value()) {
    if (field.tag != 0xA1) continue;  // [1] publicKey
    auto bits = keys::readDerElement(field.content);
    if (!bits || bits.value().tag != keys::kDerBitString || bits.value().content.empty()) return notValid();
    if (auto point = setPoint(jwk, bits.value().content.subspan(1)); !point) return point.error();
    return jwk;
  }
  return notValid();
}

}  // namespace

Result<KeyAlgorithm> recogniseKeyAlgorithm(ByteView der, bool isPrivate) {
  auto parsed = parse(der, isPrivate);
  if (!parsed) return parsed.error();
  return parsed.value().algorithm;
}

Result<Jwk> jwkFromDer(ByteView der, bool isPrivate) {
  auto parsed = parse(der, isPrivate);
  if (!parsed) return parsed.error();
  const KeyAlgorithm& algorithm = parsed.value().algorithm;
  if (algorithm.kty == "RSA") return rsaJwk(parsed.value().key, isPrivate);
  Jwk jwk;
  jwk.kty = algorithm.kty;
  jwk.crv = algorithm.crv;
  if (algorithm.kty == "EC") {
    if (isPrivate) return ecPrivateJwk(parsed.value().key, std::move(jwk));
    if (auto point = setPoint(jwk, parsed.value().key); !point) return point.error();
    return jwk;
  }
  if (!isPrivate) {
    if (parsed.value().key.size() != 32) return notValid();
    jwk.x = keys::encodeBase64Url(parsed.value().key);
    return jwk;
  }
  // PKCS#8 Ed25519: OCTET STRING { OCTET STRING { the 32-byte seed } }
  auto seed = keys::readDerElement(parsed.value().key);
  if (!seed || seed.value().tag != keys::kDerOctetString || seed.value().content.size() != 32) return notValid();
  jwk.d = keys::encodeBase64Url(seed.value().content);
  return jwk;
}

}  // namespace brambix::keygen
