#include "core/lib/keys/key_material.h"

#include <gtest/gtest.h>

#include <string>

#include "core/lib/codec/base64.h"
#include "core/lib/keys/pem.h"
#include "core/lib/keys/tests/key_fixtures.h"

namespace brambix::keys {
namespace {

Bytes derOf(std::string_view pem) {
  const auto block = findPemBlock(pem);
  return codec::decodeBase64(block->body).value();
}

KeyMaterial read(std::string_view text) {
  auto material = readKeyMaterial(text);
  EXPECT_TRUE(material) << (material ? "" : material.error().message);
  return material ? material.value() : KeyMaterial{};
}

TEST(ReadKeyMaterial, WrapsPkcs1AndSec1KeysExactlyAsOpensslConvertsThem) {
  struct Case {
    std::string given;
    std::string openssl;
    KeyKind kind;
  };
  const Case cases[] = {
      {fixtures::key("rsa-pkcs1-public.pem"), fixtures::key("rsa-spki.pem"), KeyKind::Spki},
      {fixtures::key("rsa-pkcs1-private.pem"), fixtures::key("rsa-pkcs8-private.pem"), KeyKind::Pkcs8},
      {fixtures::key("ec-sec1-private.pem"), fixtures::key("ec-pkcs8-private.pem"), KeyKind::Pkcs8},
      {fixtures::key("ec-certificate.pem"), fixtures::key("ec-spki.pem"), KeyKind::Spki},
      {fixtures::key("rsa-spki.pem"), fixtures::key("rsa-spki.pem"), KeyKind::Spki},
      {fixtures::key("rsa-pkcs8-private.pem"), fixtures::key("rsa-pkcs8-private.pem"), KeyKind::Pkcs8},
  };
  for (const Case& c : cases) {
    const KeyMaterial material = read(c.given);
    EXPECT_EQ(material.kind, c.kind) << c.given;
    EXPECT_EQ(material.der, derOf(c.openssl)) << c.given;
  }
}

TEST(ReadKeyMaterial, TakesTheCurveOfASec1KeyFromItsLength) {
  // openssl's own SEC1 form names the curve in [0] as well; the length decides.
  const KeyMaterial material = read(fixtures::key("ec-sec1-private-with-curve.pem"));
  ASSERT_EQ(material.kind, KeyKind::Pkcs8);
  const Bytes p384 = {0x06, 0x05, 0x2B, 0x81, 0x04, 0x00, 0x22};
  EXPECT_NE(std::search(material.der.begin(), material.der.end(), p384.begin(), p384.end()), material.der.end());
}

TEST(ReadKeyMaterial, ToldKindsForJsonAndPlainText) {
  struct Case {
    const char* text;
    KeyKind kind;
  };
  const Case cases[] = {
      {R"(  {"kty":"OKP","crv":"Ed25519","x":"AA"} )", KeyKind::Jwk},
      {R"({"keys":[]})", KeyKind::Jwks},
      {"my-256-bit-secret", KeyKind::Secret},
      {"-----BEGIN PUBLIC KEY-----\nAA==", KeyKind::Secret},  // no END line: not a block
      {"", KeyKind::Secret},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.text).kind, c.kind) << c.text;
}

TEST(ReadKeyMaterial, EveryKeyMessage) {
  const std::string sec1Short = pemWrap("EC PRIVATE KEY", Bytes{0x30, 0x07, 0x02, 0x01, 0x01, 0x04, 0x02, 0x01, 0x02});
  const std::string tbsTooShort = pemWrap("CERTIFICATE", Bytes{0x30, 0x05, 0x30, 0x03, 0x02, 0x01, 0x01});
  struct Case {
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"{not json", "The key is not valid JSON."},
      {R"({"kty":1})", "The JSON is not a JWK or a JWKS. A JWK needs a \"kty\" field."},
      {R"({"keys":{}})", "The JSON is not a JWK or a JWKS. A JWK needs a \"kty\" field."},
      {"-----BEGIN PUBLIC KEY-----\n$$$\n-----END PUBLIC KEY-----", "The PEM body is not valid Base64."},
      {"-----BEGIN ENCRYPTED PRIVATE KEY-----\nAA==\n-----END ENCRYPTED PRIVATE KEY-----",
       "The private key is encrypted. Decrypt it first, for example with openssl pkcs8."},
      {"-----BEGIN DSA PRIVATE KEY-----\nAA==\n-----END DSA PRIVATE KEY-----",
       "PEM type \"DSA PRIVATE KEY\" is not supported."},
      {pemWrap("CERTIFICATE", Bytes{0x30, 0x05, 0x01}), "The certificate is not valid DER data."},
      {pemWrap("RSA PRIVATE KEY", Bytes{0x02, 0x01, 0x00}), "The rsa private key is not valid DER data."},
      {pemWrap("RSA PUBLIC KEY", Bytes{0x30, 0x00, 0x00}), "The rsa public key is not valid DER data."},
      {pemWrap("EC PRIVATE KEY", Bytes{0x30, 0x81}), "The ec private key is not valid DER data."},
      {sec1Short, "The EC private key uses an unsupported curve."},
      {tbsTooShort, "No public key in the certificate"},
  };
  for (const Case& c : cases) {
    auto material = readKeyMaterial(c.text);
    ASSERT_FALSE(material) << c.text;
    EXPECT_EQ(material.error().message, c.message) << c.text;
  }
}

}  // namespace
}  // namespace brambix::keys
