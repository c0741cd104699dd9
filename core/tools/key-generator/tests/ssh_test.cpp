#include <gtest/gtest.h>

#include <string>

#include "core/lib/codec/base64.h"
#include "core/lib/keys/key_material.h"
#include "core/lib/keys/pem.h"
#include "core/tools/key-generator/der_keys.h"
#include "core/tools/key-generator/key_outputs.h"
#include "core/tools/key-generator/native_digests.h"
#include "core/tools/key-generator/openssh_private.h"
#include "core/tools/key-generator/ssh_public.h"
#include "core/tools/key-generator/ssh_wire.h"
#include "core/tools/key-generator/tests/ssh_fixtures.h"

namespace brambix::keygen {
namespace {

ReadKey readPrivate(std::string_view text) {
  auto key = readOpenSshPrivateKey(text);
  EXPECT_TRUE(key) << (key ? "" : key.error().message);
  return key ? key.value() : ReadKey{};
}

// The check integer ssh-keygen chose at random, read back out of its file.
std::uint32_t checkOf(std::string_view file) {
  const Bytes bytes = codec::decodeBase64(keys::findPemBlock(file)->body).value();
  SshReader reader(ByteView(bytes).subspan(15));
  for (int i = 0; i < 3; ++i) (void)reader.string();
  (void)reader.uint32();
  (void)reader.string();
  auto section = reader.string();
  return SshReader(section.value()).uint32().value();
}

TEST(OpenSshPrivateKey, WritesSshKeygensFilesByteForByteGivenTheirCheckIntegers) {
  for (const char* file : {fixtures::kEd25519Private, fixtures::kEcdsaP384Private, fixtures::kRsa1024Private}) {
    const ReadKey key = readPrivate(file);
    ASSERT_TRUE(validateJwk(key.jwk)) << file;
    auto written = writeOpenSshPrivateKey(key.jwk, key.hints.comment, checkOf(file));
    ASSERT_TRUE(written);
    EXPECT_EQ(written.value(), file);
  }
}

TEST(OpenSshPrivateKey, ReadsTheSameNumbersAsThePemFormOfTheKey) {
  // OpenSSH files carry no dp and dq: they are computed, and must equal the PEM's.
  struct Case {
    const char* openSsh;
    const char* pem;
  };
  for (const Case& c : {Case{fixtures::kRsa1024Private, fixtures::kRsa1024Pkcs1},
                        Case{fixtures::kEcdsaP384Private, fixtures::kEcdsaP384Pkcs8}}) {
    const Jwk fromOpenSsh = readPrivate(c.openSsh).jwk;
    auto material = keys::readKeyMaterial(std::string_view(c.pem));
    ASSERT_TRUE(material);
    auto fromPem = jwkFromDer(material.value().der, true);
    ASSERT_TRUE(fromPem) << fromPem.error().message;
    const JwkExtras none;
    EXPECT_EQ(writeJwk(fromOpenSsh, true, none), writeJwk(fromPem.value(), true, none));
  }
}

TEST(SshPublicLine, OutputsMatchSshKeygen) {
  struct Case {
    const char* privateKey;
    const char* publicLine;
    const char* fingerprint;
  };
  const Case cases[] = {
      {fixtures::kEd25519Private, fixtures::kEd25519Public, "SHA256:UzsQMI5DOiolx85am2f5/dsAD15DMCVKASKIhK3aOYE"},
      {fixtures::kEcdsaP384Private, fixtures::kEcdsaP384Public, "SHA256:ghSvxCTGM60f9CyrrQ6DRlXkTd0JIvzHtpqkwPvLuQs"},
      {fixtures::kRsa1024Private, fixtures::kRsa1024Public, "SHA256:E1L3dEOruCF5gDWxdDWJiNlG17uanuCXpzi0Ebzgc2I"},
  };
  for (const Case& c : cases) {
    // The private key's public half, and the public line read on its own.
    for (const ReadKey& key : {readPrivate(c.privateKey), readSshPublicLine(c.publicLine).value()}) {
      auto inputs = digestInputs(key.jwk);
      ASSERT_TRUE(inputs);
      const std::string& thumbprintText = inputs.value().thumbprintInput;
      const Bytes thumbprint =
          sha256(ByteView(reinterpret_cast<const std::uint8_t*>(thumbprintText.data()), thumbprintText.size()));
      auto outputs = keyOutputs(key, {}, thumbprint, sha256(inputs.value().sshBlob));
      ASSERT_TRUE(outputs);
      EXPECT_EQ(outputs.value().fingerprint, c.fingerprint);
      EXPECT_EQ(outputs.value().sshPublicLine, c.publicLine);
    }
  }
}

TEST(SshPublicLine, FindsTheFirstKeyAndItsCommentInSurroundingText) {
  const std::string text = std::string("from=\"10.0.0.1\" ") + fixtures::kEd25519Public + "\nnext line";
  auto key = readSshPublicLine(text);
  ASSERT_TRUE(key);
  EXPECT_EQ(key.value().hints.comment, "me@box");
  EXPECT_EQ(sshPublicLine("ssh-ed25519", Bytes{1}, "  a\r\nb  "), "ssh-ed25519 AQ== a  b");
}

TEST(SshReaders, EveryMessage) {
  const std::string ed = fixtures::kEd25519Public;
  const std::string blob = ed.substr(12, ed.find(' ', 12) - 12);
  SshWriter dss;
  dss.string(std::string_view("ssh-dss"));
  SshWriter wrongCurve;
  wrongCurve.string(std::string_view("ecdsa-sha2-nistp256"));
  wrongCurve.string(std::string_view("nistp384"));
  SshWriter badPoint;
  badPoint.string(std::string_view("ecdsa-sha2-nistp256"));
  badPoint.string(std::string_view("nistp256"));
  badPoint.string(Bytes(65, 0x05));
  SshWriter shortEd;
  shortEd.string(std::string_view("ssh-ed25519"));
  shortEd.string(Bytes(31, 0));
  const auto line = [](std::string_view type, const SshWriter& w) {
    return std::string(type) + " " + codec::encodeBase64(w.bytes());
  };
  struct Case {
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"no key here", "The text is not a key. Paste a PEM, JWK, or OpenSSH key."},
      {"ssh-ed25519 AAAA$$", "The SSH public key is not valid Base64."},
      {"ssh-rsa " + blob, "The key data is \"ssh-ed25519\", but the line says \"ssh-rsa\"."},
      {line("ssh-dss", dss),
       "The SSH key type \"ssh-dss\" is not supported. Use ssh-ed25519, ecdsa-sha2-nistp256/384/521 or ssh-rsa."},
      {line("ecdsa-sha2-nistp256", wrongCurve), "The SSH key type \"ecdsa-sha2-nistp256\" is not supported."},
      {line("ecdsa-sha2-nistp256", badPoint), "The ECDSA public key point is not valid."},
      {line("ssh-ed25519", shortEd), "The Ed25519 public key must be 32 bytes."},
      {"ssh-ed25519 " + blob.substr(0, 40), "The SSH key data is truncated."},
  };
  for (const Case& c : cases) {
    auto key = readSshPublicLine(c.text);
    ASSERT_FALSE(key) << c.text;
    EXPECT_EQ(key.error().message, c.message) << c.text;
  }

  const std::string good = fixtures::kEd25519Private;
  const auto withBody = [](const Bytes& body) { return keys::pemWrap(kOpenSshLabel, body, 70); };
  const Bytes decoded = codec::decodeBase64(keys::findPemBlock(good)->body).value();
  Bytes twoKeys = decoded;
  twoKeys[15 + 4 + 4 + 4 + 4 + 4 + 3] = 2;  // the key count after "none", "none", ""
  const Case privateCases[] = {
      {"-----BEGIN OPENSSH PRIVATE KEY-----\n$$\n-----END OPENSSH PRIVATE KEY-----",
       "The OpenSSH private key is not valid Base64."},
      {withBody(Bytes{'o', 'p', 'e', 'n'}), "The OpenSSH private key has an unknown format."},
      {fixtures::kEd25519PassphrasePrivate,
       "The OpenSSH private key has a passphrase. Remove it first with ssh-keygen -p, or paste the public key."},
      {withBody(twoKeys), "The file holds more than one key. Paste one key."},
      {withBody(Bytes(decoded.begin(), decoded.begin() + 60)), "The SSH key data is truncated."},
  };
  for (const Case& c : privateCases) {
    auto key = readOpenSshPrivateKey(c.text);
    ASSERT_FALSE(key) << c.text;
    EXPECT_EQ(key.error().message, c.message) << c.text;
  }
}

}  // namespace
}  // namespace brambix::keygen
