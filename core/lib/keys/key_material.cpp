#include "core/lib/keys/key_material.h"

#include <cctype>
#include <cstdint>
#include <string>

#include "core/lib/codec/base64.h"
#include "core/lib/js/whitespace.h"
#include "core/lib/json/strict_reader.h"
#include "core/lib/keys/oids.h"
#include "core/lib/keys/pem.h"
#include "core/lib/text/utf16.h"

namespace brambix::keys {
namespace {

Error keyError(std::string message) { return makeError(std::move(message)); }

Result<KeyMaterial> readJson(std::string utf8) {
  json::Document document;
  document.adoptInput(std::move(utf8));
  std::uint32_t exactNumbers = 0;
  if (!json::readStrictJson(document, exactNumbers)) return keyError("The key is not valid JSON.");
  const json::ValueId root = document.root();
  if (document.kind(root) == json::Kind::Object) {
    for (const json::Member& member : document.members(root)) {
      const std::string_view name = document.text(member.key);
      if (name == "keys" && document.kind(member.value) == json::Kind::Array) return KeyMaterial{KeyKind::Jwks, {}};
      if (name == "kty" && document.kind(member.value) == json::Kind::String) return KeyMaterial{KeyKind::Jwk, {}};
    }
  }
  return keyError("The JSON is not a JWK or a JWKS. A JWK needs a \"kty\" field.");
}

std::string lowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// SEQUENCE { SEQUENCE { OID rsaEncryption, NULL }, BIT STRING { 0, the PKCS#1 key } }
Bytes rsaPublicToSpki(ByteView pkcs1) {
  const Bytes algorithm = derElement(kDerSequence, {oid::kRsaEncryption, oid::kNull});
  const std::uint8_t unusedBits = 0;
  const Bytes key = derElement(kDerBitString, {ByteView(&unusedBits, 1), pkcs1});
  return derElement(kDerSequence, {algorithm, key});
}

// SEQUENCE { INTEGER 0, algorithm, OCTET STRING { the inner key } }
Bytes privateToPkcs8(ByteView algorithm, ByteView inner) {
  static constexpr std::uint8_t kVersion0[] = {kDerInteger, 0x01, 0x00};
  const Bytes key = derElement(kDerOctetString, {inner});
  return derElement(kDerSequence, {kVersion0, algorithm, key});
}

// One whole SEQUENCE filling the data, as every structure here must be.
Result<DerElement> readWholeSequence(ByteView der) {
  auto element = readDerElement(der);
  if (!element) return element.error();
  if (element.value().tag != kDerSequence || element.value().whole.size() != der.size())
    return makeError("Not a single SEQUENCE");
  return element;
}

// `notDer` is the message for a structure that cannot be read.
Result<Bytes> certificateToSpki(ByteView der, const Error& notDer) {
  auto certificate = readWholeSequence(der);
  if (!certificate) return notDer;
  auto parts = readDerElement(certificate.value().content);
  if (!parts || parts.value().tag != kDerSequence) return notDer;
  auto fields = readDerChildren(parts.value().content);
  if (!fields) return notDer;
  const std::size_t at = !fields.value().empty() && fields.value()[0].tag == kDerContext0 ? 6 : 5;
  if (at >= fields.value().size() || fields.value()[at].tag != kDerSequence)
    return keyError("No public key in the certificate");
  const ByteView spki = fields.value()[at].whole;
  return Bytes(spki.begin(), spki.end());
}

Result<Bytes> ecPrivateToPkcs8(ByteView der, const Error& notDer) {
  auto key = readWholeSequence(der);
  if (!key) return notDer;
  auto fields = readDerChildren(key.value().content);
  if (!fields || fields.value().size() < 2 || fields.value()[1].tag != kDerOctetString) return notDer;
  ByteView curve;
  switch (fields.value()[1].content.size()) {
    case 32: curve = oid::kP256; break;
    case 48: curve = oid::kP384; break;
    case 66: curve = oid::kP521; break;
    default: return keyError("The EC private key uses an unsupported curve.");
  }
  return privateToPkcs8(derElement(kDerSequence, {oid::kEcPublicKey, curve}), der);
}

Result<KeyMaterial> fromPem(const PemBlock& block) {
  const std::string& label = block.label;
  if (label == "ENCRYPTED PRIVATE KEY")
    return keyError("The private key is encrypted. Decrypt it first, for example with openssl pkcs8.");
  const bool known = label == "PUBLIC KEY" || label == "RSA PUBLIC KEY" || label == "CERTIFICATE" ||
                     label == "PRIVATE KEY" || label == "RSA PRIVATE KEY" || label == "EC PRIVATE KEY";
  if (!known) return keyError("PEM type \"" + label + "\" is not supported.");

  auto decoded = codec::decodeBase64(block.body);  // the decoder skips all whitespace itself
  if (!decoded) return keyError("The PEM body is not valid Base64.");
  const Bytes& der = decoded.value();
  if (label == "PUBLIC KEY") return KeyMaterial{KeyKind::Spki, der};
  if (label == "PRIVATE KEY") return KeyMaterial{KeyKind::Pkcs8, der};

  // The other labels are read, so bad DER is reported here, named after the label.
  const Error notDer = keyError("The " + lowerCase(label) + " is not valid DER data.");
  if (label == "RSA PUBLIC KEY") {
    if (!readWholeSequence(der)) return notDer;
    return KeyMaterial{KeyKind::Spki, rsaPublicToSpki(der)};
  }
  if (label == "RSA PRIVATE KEY") {
    if (!readWholeSequence(der)) return notDer;
    return KeyMaterial{KeyKind::Pkcs8,
                       privateToPkcs8(derElement(kDerSequence, {oid::kRsaEncryption, oid::kNull}), der)};
  }
  auto converted = label == "CERTIFICATE" ? certificateToSpki(der, notDer) : ecPrivateToPkcs8(der, notDer);
  if (!converted) return converted.error();
  return KeyMaterial{label == "CERTIFICATE" ? KeyKind::Spki : KeyKind::Pkcs8, std::move(converted.value())};
}

}  // namespace

std::string_view keyKindName(KeyKind kind) {
  switch (kind) {
    case KeyKind::Spki: return "spki";
    case KeyKind::Pkcs8: return "pkcs8";
    case KeyKind::Jwk: return "jwk";
    case KeyKind::Jwks: return "jwks";
    case KeyKind::Secret: break;
  }
  return "secret";
}

Result<KeyMaterial> readKeyMaterial(std::u16string_view text) {
  const std::u16string_view trimmed = js::trimJs(text);
  std::string utf8 = text::utf16ToUtf8(trimmed);
  if (!utf8.empty() && utf8[0] == '{') return readJson(std::move(utf8));
  const auto block = findPemBlock(utf8);
  if (!block) return KeyMaterial{KeyKind::Secret, {}};
  return fromPem(*block);
}

Result<KeyMaterial> readKeyMaterial(std::string_view utf8) { return readKeyMaterial(text::utf8ToUtf16(utf8)); }

}  // namespace brambix::keys
