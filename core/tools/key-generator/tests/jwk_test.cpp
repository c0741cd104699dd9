#include "core/tools/key-generator/jwk.h"

#include <gtest/gtest.h>

#include <string>

#include "core/lib/keys/base64url.h"
#include "core/tools/key-generator/key_info.h"
#include "core/tools/key-generator/native_digests.h"

namespace brambix::keygen {
namespace {

// RFC 7638's example key, with its published thumbprint input.
constexpr const char* kRfcKey =
    R"({"kty":"RSA","n":"0vx7agoebGcQSuuPiLJXZptN9nndrQmbXEps2aiAFbWhM78LhWx4cbbfAAtVT86zwu1RK7aPFFxuhDR1L6tSoc_BJECPebWKRXjBZCiFV4n3oknjhMstn64tZ_2W-5JsGY4Hc5n9yBXArwl93lqt7_RN5w6Cf0h4QyQ5v-65YGjQR0_FDW2QvzqY368QQMicAtaSqzs8KJZgnYb9c7d0zgdAZHzu6qMQvRL5hajrn1n91CbOpbISD08qNLyrdkt-bFTWhAI4vMQFh6WeZu0fM4lFd2NcRwr3XPksINHaQ-G_xBniIqbw0Ls1jF44-csFCur-kEgU8awapJzKnqDKgw","e":"AQAB","alg":"RS256","kid":"2011-04-29"})";

Jwk read(const std::string& json) {
  auto key = readJwkJson(json);
  EXPECT_TRUE(key) << json;
  return key ? key.value().jwk : Jwk{};
}

TEST(Jwk, ThumbprintInputIsTheRfcs) {
  const Jwk jwk = read(kRfcKey);
  EXPECT_EQ(thumbprintInput(jwk).substr(0, 31), R"({"e":"AQAB","kty":"RSA","n":"0v)");
  const std::string input = thumbprintInput(jwk);
  const Bytes digest = sha256(ByteView(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()));
  EXPECT_EQ(keys::encodeBase64Url(digest), "NzbLsXh8uDCcd-6MNwXF4W_7noWXFZAfHkxZsRGC9Xs");
  EXPECT_EQ(thumbprintInput(read(R"({"y":"Y","x":"X","kty":"EC","crv":"P-256","d":"D"})")),
            R"({"crv":"P-256","kty":"EC","x":"X","y":"Y"})");
}

TEST(Jwk, WritesTheMemberOrderOfTheDataModelAndKeepsHints) {
  auto key = readJwkJson(R"({"keys":[{"d":"AA","x":"AQ","crv":"Ed25519","kty":"OKP","kid":"abc","use":"sig"}]})");
  ASSERT_TRUE(key);
  EXPECT_EQ(key.value().hints.kid, "abc");
  EXPECT_EQ(writeJwk(key.value().jwk, true, {"abc", "sig", "EdDSA"}),
            "{\n  \"kty\": \"OKP\",\n  \"crv\": \"Ed25519\",\n  \"x\": \"AQ\",\n  \"d\": \"AA\",\n"
            "  \"kid\": \"abc\",\n  \"use\": \"sig\",\n  \"alg\": \"EdDSA\"\n}");
  EXPECT_EQ(writeJwks(key.value().jwk, {"k", "", ""}),
            "{\n  \"keys\": [\n    {\n      \"kty\": \"OKP\",\n      \"crv\": \"Ed25519\",\n      \"x\": \"AQ\",\n"
            "      \"kid\": \"k\"\n    }\n  ]\n}");
  auto two = readJwkJson(R"({"keys":[{"kty":"EC"},{"kty":"EC"}]})");
  ASSERT_FALSE(two);
  EXPECT_EQ(two.error().message, "The JWKS has 2 keys. Paste one key.");
}

TEST(Jwk, EveryValidationMessage) {
  const std::string x32(43, 'A');  // 32 bytes
  const std::string x31(42, 'A');
  const std::string p256 = std::string(R"({"kty":"EC","crv":"P-256","x":")") + x32 + R"(","y":")";
  struct Case {
    std::string json;
    std::string message;  // empty: valid
  };
  const Case cases[] = {
      {R"({"kty":"RSA","n":"AQAB","e":"AQAB"})", ""},
      {R"({"kty":"RSA","n":"AQAB"})", "The JWK has no \"e\" field."},
      {R"({"kty":"RSA","n":"AQAB","e":"A$"})", "The JWK \"e\" field is not valid Base64URL."},
      {R"({"kty":"RSA","n":"AQAB","e":"AQAB","d":"AQ","p":"AQ","q":"AQ","dp":"AQ","dq":"AQ"})",
       "The JWK has no \"qi\" field."},
      {R"({"kty":"EC","crv":"P-192","x":"AA","y":"AA"})",
       "The EC curve \"P-192\" is not supported. Use P-256, P-384 or P-521."},
      {p256 + x32 + "\"}", ""},
      {p256 + x31 + "\"}", "The JWK \"y\" field has the wrong length for P-256."},
      {p256 + x32 + R"(","d":")" + x31 + "\"}", "The JWK \"d\" field has the wrong length for P-256."},
      {R"({"kty":"OKP","crv":"X25519","x":"AA"})", "The OKP curve \"X25519\" is not supported. Use Ed25519."},
      {R"({"kty":"OKP","crv":"Ed25519","x":")" + x31 + "\"}", "The JWK \"x\" field must be 32 bytes for Ed25519."},
      {R"({"kty":"OKP","crv":"Ed25519","x":")" + x32 + "\"}", ""},
      {R"({"kty":"oct","k":"AA"})", "The key type \"oct\" is not supported. Use RSA, EC or OKP (Ed25519)."},
  };
  for (const Case& c : cases) {
    auto valid = validateJwk(read(c.json));
    EXPECT_EQ(valid ? "" : valid.error().message, c.message) << c.json;
  }
}

TEST(KeyInfo, LabelsAndOfferedAlgorithms) {
  const Jwk rsa = read(kRfcKey);
  EXPECT_EQ(typeRow(keyInfo(rsa)), "RSA 2048-bit \u00B7 public key");
  EXPECT_EQ(offeredAlgs(rsa, "sig").front(), "RS256");
  EXPECT_EQ(offeredAlgs(rsa, "enc").front(), "RSA-OAEP");
  EXPECT_EQ(offeredAlgs(rsa, "").size(), 8u);
  const Jwk ed = read(R"({"kty":"OKP","crv":"Ed25519","x":"AA","d":"AA"})");
  EXPECT_EQ(typeRow(keyInfo(ed)), "Ed25519 \u00B7 private key");
  EXPECT_EQ(offeredAlgs(ed, "enc"), (std::vector<std::string>{"EdDSA", "Ed25519"}));  // enc counts as sig
  const Jwk p521 = read(R"({"kty":"EC","crv":"P-521","x":"AA","y":"AA"})");
  EXPECT_EQ(keyInfo(p521).bits, 521);
  EXPECT_EQ(offeredAlgs(p521, "sig"), std::vector<std::string>{"ES512"});
  EXPECT_EQ(effectiveAlg({"ES512"}, "RS256", false), "ES512");
  EXPECT_EQ(effectiveAlg({"ES512"}, "RS256", true), "");
}

}  // namespace
}  // namespace brambix::keygen
