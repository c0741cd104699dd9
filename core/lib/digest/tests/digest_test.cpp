/*
 * Checks the digest set against published vectors and a reference table at block and padding
 * boundaries. It also feeds input in two pieces at every cut and byte by byte, and checks the
 * order of names and labels. HMAC gets RFC cases, a reference table of key lengths fed in two
 * pieces, and the rule that a long key acts as its digest.
 */
#include "core/lib/digest/digest.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lib/digest/tests/table_support.h"

namespace brambix::digest {
namespace {

// One expected result: the algorithm, the message fed whole, and the lower-case hex it must
// produce.
struct Vector {
  DigestType type;
  std::string message;
  std::string hex;
};

// 56 characters: with the pad byte and 8-byte length it needs 65 bytes, so SHA-1 and SHA-256 must
// spill into a second 64-byte block.
const std::string k448 = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
// 112 characters: with the pad byte and 16-byte length, SHA-384 and SHA-512 spill past one
// 128-byte block.
const std::string k896 =
    "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu";

// The examples published with each standard: RFC 1321's suite, FIPS 180-4's and
// FIPS 202's examples, and the Keccak submission's values that Ethereum quotes.
TEST(Digest, PublishedVectors) {
  // The million-'a' messages go through a single update call covering thousands of full blocks.
  const std::vector<Vector> vectors = {
      {DigestType::Md5, "", "d41d8cd98f00b204e9800998ecf8427e"},
      {DigestType::Md5, "a", "0cc175b9c0f1b6a831c399e269772661"},
      {DigestType::Md5, "abc", "900150983cd24fb0d6963f7d28e17f72"},
      {DigestType::Md5, "message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {DigestType::Md5, "abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {DigestType::Md5, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {DigestType::Md5, "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
      {DigestType::Sha1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {DigestType::Sha1, k448, "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
      {DigestType::Sha1, std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
      {DigestType::Sha256, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {DigestType::Sha256, k448, "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {DigestType::Sha256, std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
      {DigestType::Sha384, "abc",
       "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7"},
      {DigestType::Sha384, k896,
       "09330c33f71147e83d192fc782cd1b4753111b173b3b05d22fa08086e3b0f712fcc7c71a557e2db966c3e9fa91746039"},
      {DigestType::Sha512, "abc",
       "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4423643ce80"
       "e2a9ac94fa54ca49f"},
      {DigestType::Sha512, k896,
       "8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018501d289e4900f7e4331b99dec4b5433ac7d329eeb6dd265"
       "45e96e55b874be909"},
      {DigestType::Sha3_256, "", "a7ffc6f8bf1ed76651c14756a061d662f580ff4de43b49fa82d80a4b80f8434a"},
      {DigestType::Sha3_256, "abc", "3a985da74fe225b2045c172d6bd390bd855f086e3e9d525b46bfe24511431532"},
      {DigestType::Sha3_512, "",
       "a69f73cca23a9ac5c8b567dc185a756e97c982164fe25859e0d1dcc1475c80a615b2123af1f5f94c11e3e9402c3ac558f500199d95b6d3e"
       "301758586281dcd26"},
      {DigestType::Sha3_512, "abc",
       "b751850b1a57168a5693cd924b6b096e08f621827444f70d884f5d0240d2712e10e116e9192af3c91a7ec57647e3934057340b4cf408d5a"
       "56592f8274eec53f0"},
      {DigestType::Keccak256, "", "c5d2460186f7233c927e7db2dcc703c0e500b653ca82273b7bfad8045d85a470"},
      {DigestType::Keccak256, "abc", "4e03657aea45a94fc7d47ba826c8d667c0d1e6e33a64a036ec44f58fa12d6c45"},
  };
  // The message is cut to 20 characters in the failure text, so a million-byte message does not
  // flood the log.
  for (const Vector& vector : vectors) {
    EXPECT_EQ(digestHex(vector.type, vector.message), vector.hex)
        << static_cast<int>(vector.type) << " of " << vector.message.substr(0, 20);
  }
}

// Every digest at the lengths around its block and padding boundaries, against
// values that an independent implementation wrote.
TEST(Digest, BlockAndPaddingBoundariesMatchTheReference) {
  const auto table = testing::digestTables().part("digests");
  // Keeps an empty or truncated table from passing without checking anything.
  ASSERT_GT(table.size(), 20u);
  table.forEach([](const auto& row) {
    // Each row stores only a length, and every digest in digestTable needs a column under its
    // name.
    const std::string message = testing::tableMessage(row["length"].template get<std::size_t>());
    for (const DigestInfo& info : digestTable())
      EXPECT_EQ(digestHex(info.type, message), row[std::string(info.name)].template get<std::string>()) << info.name;
  });
}

// A message cut into pieces at every place, or fed a byte at a time, gives the
// digest of the whole, for every algorithm (the rates' partial-block paths).
TEST(Digest, PiecesGiveTheDigestOfTheWhole) {
  // 300 bytes is more than two blocks of every algorithm here, the largest being the 136-byte
  // SHA3-256 and Keccak rate. The cuts therefore land both inside and at the ends of blocks.
  const std::string message = testing::tableMessage(300);
  for (const DigestInfo& info : digestTable()) {
    const std::string whole = digestHex(info.type, message);
    // Cut runs from 0 to the full length, so an empty first or an empty second piece is included.
    for (std::size_t cut = 0; cut <= message.size(); ++cut) {
      Hasher hasher = Hasher::digest(info.type);
      hasher.update(std::string_view(message).substr(0, cut));
      hasher.update(std::string_view(message).substr(cut));
      // An assertion, so one broken algorithm stops the loop instead of reporting up to 301
      // failures.
      ASSERT_EQ(hasher.finishHex(), whole) << info.name << " cut at " << cut;
    }
    Hasher bytewise = Hasher::digest(info.type);
    for (char byte : message) bytewise.update(std::string_view(&byte, 1));
    EXPECT_EQ(bytewise.finishHex(), whole) << info.name;
    // After finishing, a hasher starts over.
    EXPECT_EQ(bytewise.finishHex(), digestHex(info.type, "")) << info.name;
  }
}

TEST(Digest, KeccakDiffersFromSha3OnlyByPadding) {
  // Only checks that the results differ and that Keccak-256 gives 32 bytes as 64 digits; the
  // published vectors pin down each value.
  EXPECT_NE(digestHex(DigestType::Keccak256, "abc"), digestHex(DigestType::Sha3_256, "abc"));
  EXPECT_EQ(digestHex(DigestType::Keccak256, "abc").size(), 64u);
}

TEST(Digest, NamesAndLabelsInDisplayOrder) {
  std::string names, labels;
  for (const DigestInfo& info : digestTable()) {
    names += std::string(info.name) + " ";
    labels += std::string(info.label) + " ";
    // Each name must lead back to its own type through digestFromName.
    EXPECT_EQ(digestFromName(info.name), info.type);
  }
  EXPECT_EQ(names, "md5 sha1 sha256 sha384 sha512 sha3-256 sha3-512 keccak256 ");
  EXPECT_EQ(labels, "MD5 SHA-1 SHA-256 SHA-384 SHA-512 SHA-3-256 SHA-3-512 Keccak-256 ");
  EXPECT_EQ(hmacFromName("hmac-sha384"), DigestType::Sha384);
  // MD5 is a digest but has no HMAC entry.
  EXPECT_EQ(hmacFromName("hmac-md5"), std::nullopt);
  // Names are case-sensitive, so the label-style spelling is not found.
  EXPECT_EQ(digestFromName("SHA256"), std::nullopt);
}

// One key and message with the expected SHA-256, SHA-384 and SHA-512 HMACs.
struct HmacVector {
  std::string key;
  std::string message;
  std::string sha256, sha384, sha512;
};

// RFC 4231's cases 1, 2 and 6: keys below the block size and one above it.
TEST(Hmac, Rfc4231) {
  // The first two keys are shorter than SHA-256's 64-byte block. The 131-byte key exceeds even the
  // 128-byte SHA-384 and SHA-512 block, so every HMAC hashes it first.
  const std::vector<HmacVector> vectors = {
      {std::string(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7",
       "afd03944d84895626b0825f4ab46907f15f9dadbe4101ec682aa034c7cebc59cfaea9ea9076ede7f4af152e8b2fa9cb6",
       "87aa7cdea5ef619d4ff0b4241a1d6cb02379f4e2ce4ec2787ad0b30545e17cdedaa833b7d6b8a702038b274eaea3f4e4be9d914eeb61f17"
       "02e696c203a126854"},
      {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843",
       "af45d2e376484031617f78d2b58a6b1b9c7ef464f5a01b47e42ec3736322445e8e2240ca5e69e2c78b3239ecfab21649",
       "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea2505549758bf75c05a994a6d034f65f8f0e6fdcaeab1a34d4a6b4"
       "b636e070a38bce737"},
      {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
       "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54",
       "4ece084485813e9088d2c63a041bc5b44f9ef1012a2b588f3cd11f05033ac4c60c2ef6ab4030fe8296248df163f44952",
       "80b24263c7c1a3ebb71493c1dd7be8b49b46d1f41b4aeec1121b013783f8f3526b56d037e05f2598bd0fd2215d6a1e5295e64f73f63f0ae"
       "c8b915a985d786598"},
  };
  for (const HmacVector& vector : vectors) {
    EXPECT_EQ(hmacHex(DigestType::Sha256, vector.key, vector.message), vector.sha256) << vector.message;
    EXPECT_EQ(hmacHex(DigestType::Sha384, vector.key, vector.message), vector.sha384) << vector.message;
    EXPECT_EQ(hmacHex(DigestType::Sha512, vector.key, vector.message), vector.sha512) << vector.message;
  }
}

// Empty keys and keys just below, at and above 64 and 128 bytes, against the reference.
TEST(Hmac, KeysAroundTheBlockSize) {
  const auto table = testing::digestTables().part("hmacs");
  // Guards against the table loading with too few rows to cover every key length.
  ASSERT_GE(table.size(), 8u);
  table.forEach([](const auto& row) {
    const std::string key = testing::tableKey(row["keyLength"].template get<std::size_t>());
    const std::string message = testing::tableMessage(row["messageLength"].template get<std::size_t>());
    for (const HmacInfo& info : hmacTable()) {
      Hasher hasher = Hasher::hmac(info.type, key);
      // The message is split at 77 bytes, past one 64-byte block, so the running context carries a
      // partial block between calls.
      hasher.update(std::string_view(message).substr(0, 77));  // fed in two pieces
      hasher.update(std::string_view(message).substr(77));
      EXPECT_EQ(hasher.finishHex(), row[std::string(info.name)].template get<std::string>()) << info.name;
    }
  });
}

TEST(Hmac, LongKeyEqualsItsDigestAsKey) {
  // 100 bytes is longer than SHA-256's 64-byte block, so HMAC must replace the key with its
  // 32-byte digest.
  const std::string key(100, 'k');
  std::string digest;
  const std::string hex = digestHex(DigestType::Sha256, key);
  // Turns each pair of hex digits back into one raw byte, giving the 32-byte digest to use
  // directly as a key.
  for (std::size_t i = 0; i < hex.size(); i += 2)
    digest.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  EXPECT_EQ(hmacHex(DigestType::Sha256, key, "message"), hmacHex(DigestType::Sha256, digest, "message"));
}

}  // namespace
}  // namespace brambix::digest
