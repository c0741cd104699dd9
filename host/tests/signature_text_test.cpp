#include "host/update/signature_text.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include "host/tests/temp_dir.h"
#include "host/update/built_in_settings.h"

namespace brambix::host::update {
namespace {

using testing::TempDir;
using testing::writeText;

std::string base64(const std::string& bytes) {
  std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  out.pop_back();
  return out;
}

std::string errorOf(const auto& parsed) {
  const auto* error = std::get_if<std::string>(&parsed);
  return error ? *error : "(accepted)";
}

struct Signed {
  TempDir dir;
  SecretKey key = generateSecretKey();
  std::string publicKey = writePublicKey(publicKeyOf(key));
  std::string file = dir / "brambix.tar.gz";

  Signed() { writeText(file, "the archive's bytes"); }
  std::string sign(SignedData algorithm = SignedData::FileHash) {
    auto signature = signFile(file, key, "timestamp:1\tfile:brambix.tar.gz", algorithm);
    return writeSignature(std::get<Signature>(signature));
  }
};

TEST(SignatureText, VerifiesBothAlgorithmsAndRejectsAnyChange) {
  Signed s;
  for (const auto algorithm : {SignedData::FileHash, SignedData::File}) {
    const std::string signature = s.sign(algorithm);
    EXPECT_EQ(verifyFile(s.file, signature, s.publicKey), std::nullopt);
    // Surrounding blank space and line breaks are read past.
    EXPECT_EQ(verifyFile(s.file, "\n " + signature + "\r\n", s.publicKey + "\n"), std::nullopt);
  }
  const std::string signature = s.sign();

  // Another key with the same key id: the signature itself does not match.
  SecretKey impostor = generateSecretKey();
  impostor.keyId = s.key.keyId;
  EXPECT_EQ(verifyFile(s.file, signature, writePublicKey(publicKeyOf(impostor))),
            "The update's signature does not match the application's key.");
  // Another key id.
  EXPECT_EQ(verifyFile(s.file, signature, writePublicKey(publicKeyOf(generateSecretKey()))),
            "The update's signature was made with another key than the application's.");

  // An edited trusted comment breaks the global signature only.
  Signature edited = std::get<Signature>(readSignature(signature));
  edited.trustedComment = "timestamp:2\tfile:brambix.tar.gz";
  EXPECT_EQ(verifyFile(s.file, writeSignature(edited), s.publicKey),
            "The update's signature does not match the application's key.");

  // One changed byte of the file.
  writeText(s.file, "the archive's byteS");
  EXPECT_EQ(verifyFile(s.file, signature, s.publicKey), "The update's signature does not match the application's key.");
  EXPECT_EQ(verifyFile(s.dir / "missing.tar.gz", signature, s.publicKey), "The update archive could not be opened.");
}

TEST(SignatureText, RefusesMalformedSignatureTexts) {
  Signed s;
  const Signature good = std::get<Signature>(readSignature(s.sign()));
  const std::string packed = "ED" + std::string(8, 'k') + std::string(64, 's');
  const std::string global = base64(std::string(64, 'g'));
  const auto document = [&](const std::string& signatureLine, const std::string& globalLine) {
    return base64("untrusted comment: x\n" + signatureLine + "\ntrusted comment: t\n" + globalLine + "\n");
  };
  const std::pair<std::string, std::string> cases[] = {
      {"", "The update's signature is not valid Base64."},
      {"not base64!", "The update's signature is not valid Base64."},
      {base64("just one line"), "The update's signature is not a signature document."},
      {base64("comment: x\n" + base64(packed) + "\ntrusted comment: t\n" + global + "\n"),
       "The update's signature is not a signature document."},
      {document("%%%", global), "The update's signature is not valid Base64."},
      {document(base64(packed.substr(0, 73)), global), "The update's signature has the wrong length."},
      {document(base64(packed), base64(std::string(63, 'g'))), "The update's signature has the wrong length."},
      {document(base64("Ex" + packed.substr(2)), global), "The update's signature uses an unknown algorithm."},
      {document(base64(packed), global), "(accepted)"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(errorOf(readSignature(text)), expected) << text;
  }
  // What is written reads back the same.
  const Signature again = std::get<Signature>(readSignature(writeSignature(good)));
  EXPECT_EQ(again.keyId, good.keyId);
  EXPECT_EQ(again.signature, good.signature);
  EXPECT_EQ(again.trustedComment, "timestamp:1\tfile:brambix.tar.gz");
  EXPECT_EQ(again.globalSignature, good.globalSignature);
}

TEST(SignatureText, RefusesMalformedPublicKeys) {
  const std::string packed = "Ed" + std::string(8, 'k') + std::string(32, 'p');
  const auto document = [](const std::string& keyLine) {
    return base64("untrusted comment: brambix public key\n" + keyLine + "\n");
  };
  const std::pair<std::string, std::string> cases[] = {
      {"", "The update public key is not valid Base64."},
      {"@@@@", "The update public key is not valid Base64."},
      {base64(base64(packed)), "The update public key is not a public-key document."},
      {document("***"), "The update public key is not valid Base64."},
      {document(base64(packed + "x")), "The update public key has the wrong length."},
      {document(base64(packed.substr(1))), "The update public key has the wrong length."},
      {document(base64("RS" + packed.substr(2))), "The update public key is not an Ed25519 key."},
      {document(base64(packed)), "(accepted)"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(errorOf(readPublicKey(text)), expected) << text;
  }
  Signed s;
  EXPECT_EQ(verifyFile(s.file, s.sign(), "@@@@"), "The update public key is not valid Base64.");
}

TEST(SignatureText, TheBuiltInKeyIsA152CharacterPublicKeyText) {
  const std::string key = builtInPublicKey();
  EXPECT_EQ(key.size(), 152u);
  EXPECT_EQ(errorOf(readPublicKey(key)), "(accepted)");
}

TEST(SignatureText, SecretKeyFilesAreEncryptedUnderTheirPassphrase) {
  Signed s;
  std::string file;
  ASSERT_EQ(writeSecretKey(s.key, "a passphrase", file), std::nullopt);

  const auto read = readSecretKey(file, "a passphrase");
  ASSERT_EQ(errorOf(read), "(accepted)");
  EXPECT_EQ(std::get<SecretKey>(read).keyId, s.key.keyId);
  EXPECT_EQ(std::get<SecretKey>(read).key, s.key.key);
  EXPECT_EQ(writePublicKey(publicKeyOf(std::get<SecretKey>(read))), s.publicKey);

  EXPECT_EQ(errorOf(readSecretKey(file, "a passphrasE")), kWrongPassphrase);
  // One changed character inside the encrypted box.
  std::string damaged = file;
  char& inBox = damaged[file.find('\n') + 1 + 100];
  inBox = inBox == 'A' ? 'B' : 'A';
  EXPECT_EQ(errorOf(readSecretKey(damaged, "a passphrase")), kWrongPassphrase);

  // A fresh salt and nonce each time: the same key never encrypts the same way twice.
  std::string again;
  ASSERT_EQ(writeSecretKey(s.key, "a passphrase", again), std::nullopt);
  EXPECT_NE(again, file);
  EXPECT_EQ(writeSecretKey(s.key, "", again), "An empty passphrase is not accepted.");
}

TEST(SignatureText, RefusesSecretKeyFilesBeforeAskingForThePassphrase) {
  Signed s;
  const std::string clear = "Ed" + std::string(8, 'k') + std::string(64, 's');
  const std::string encrypted = "BXE1" + std::string(16 + 24 + 16 + 72, 'e');
  const auto document = [](const std::string& keyLine) {
    return "untrusted comment: brambix secret key\n" + keyLine + "\n";
  };
  const std::pair<std::string, std::string> cases[] = {
      {document(base64(clear)), kUnencryptedSecretKey},
      {s.publicKey, "The secret key file is not a secret-key document."},
      {document("AAAA"), "The secret key file is damaged."},
      {document("%%%"), "The secret key file is damaged."},
      {document(base64(encrypted.substr(1))), "The secret key file is damaged."},
      {document(base64("BXE2" + encrypted.substr(4))), "The secret key file is damaged."},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(secretKeyFileProblem(text).value_or("(accepted)"), expected) << text;
    EXPECT_EQ(errorOf(readSecretKey(text, "a passphrase")), expected) << text;
  }
  EXPECT_EQ(secretKeyFileProblem(document(base64(encrypted))), std::nullopt);
}

}  // namespace
}  // namespace brambix::host::update
