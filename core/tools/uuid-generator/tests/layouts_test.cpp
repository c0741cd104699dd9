/*
 * Drives the layout functions with fixed byte sources and checks them against RFC 9562's example
 * ids. Name-based versions 3 and 5 are checked against known results for each named namespace and
 * for a namespace given as UUID text. generateBatch is checked for its count and time limits.
 * Finally, for every time-based kind, what generateBatch writes is fed back through inspectId, so
 * both ends must agree on the time at zero, at the RFC time and at the latest allowed time.
 */
#include "core/tools/uuid-generator/layouts.h"

#include <gtest/gtest.h>

#include "core/lib/js/iso_time.h"
#include "core/tools/uuid-generator/generate.h"
#include "core/tools/uuid-generator/inspect.h"
#include "core/tools/uuid-generator/name_based.h"

namespace brambix::uuid_generator {
namespace {

// RFC 9562's examples: Tuesday, February 22, 2022 2:22:22 PM GMT-05:00.
constexpr long long kRfcTime = 1'645'557'742'000;

// Wraps a byte list as a deterministic random source. The expected outputs below show that a
// one-byte list supplies every random byte a layout asks for.
random::FixedBytes bytes(std::vector<std::uint8_t> given) { return random::FixedBytes(std::move(given)); }

TEST(UuidLayouts, TimeBasedLayoutsMatchTheRfcExamples) {
  // The first two bytes are the clock sequence: 0x33C8 has its top two bits replaced by the
  // variant 10 and prints as b3c8. The other six bytes are the node, 9f6bdeced846.
  auto clockAndNode = bytes({0x33, 0xC8, 0x9F, 0x6B, 0xDE, 0xCE, 0xD8, 0x46});
  EXPECT_EQ(uuidV1(kRfcTime, clockAndNode), "c232ab00-9414-11ec-b3c8-9f6bdeced846");
  EXPECT_EQ(uuidV6(kRfcTime, clockAndNode), "1ec9414c-232a-6b00-b3c8-9f6bdeced846");
  // The version nibble replaces the top nibble of 0x0CC3, giving 7cc3. The variant replaces the
  // top two bits of 0x18C4, giving 98c4. The remaining eight bytes appear unchanged.
  auto random = bytes({0x0C, 0xC3, 0x18, 0xC4, 0xDC, 0x0C, 0x0C, 0x07, 0x39, 0x8F});
  EXPECT_EQ(uuidV7(kRfcTime, random), "017f22e2-79b0-7cc3-98c4-dc0c0c07398f");
}

TEST(UuidLayouts, VersionVariantAndMulticastBitsOverrideTheRandomBytes) {
  auto zeros = bytes({0x00});
  auto ones = bytes({0xFF});
  EXPECT_EQ(uuidV4(zeros), "00000000-0000-4000-8000-000000000000");
  EXPECT_EQ(uuidV4(ones), "ffffffff-ffff-4fff-bfff-ffffffffffff");
  // The clock sequence keeps 14 random bits under the variant; the node's first byte gets its low bit.
  EXPECT_EQ(uuidV1(0, zeros), "13814000-1dd2-11b2-8000-010000000000");
  // Version 6 writes the same count from the most significant bits down, giving 1b21dd21-3814,
  // with the version digit before the low 12 bits (6000).
  EXPECT_EQ(uuidV6(0, ones), "1b21dd21-3814-6000-bfff-ffffffffffff");
  // kMaxTime fills all 48 time bits, which is why the first twelve digits are f.
  EXPECT_EQ(uuidV7(kMaxTime, zeros), "ffffffff-ffff-7000-8000-000000000000");
}

// The first ten characters carry the 48-bit millisecond time, 1469918176385 giving 01ARYZ6S41. The
// last sixteen carry the ten random bytes.
TEST(UuidLayouts, UlidWritesTimeAndEightyRandomBitsInCrockfordBase32) {
  auto random = bytes({0xD6, 0x76, 0x4C, 0x61, 0xEF, 0xB9, 0x93, 0x02, 0xBD, 0x5B});
  EXPECT_EQ(ulid(1'469'918'176'385, random), "01ARYZ6S41TSV4RRFFQ69G5FAV");
  auto ones = bytes({0xFF});
  EXPECT_EQ(ulid(kMaxTime, ones), "7ZZZZZZZZZZZZZZZZZZZZZZZZZ");
}

// Namespaces are given by the names DNS, URL, OID and X500, or as UUID text. The X500 name carries
// UTF-8 bytes, and the last case uses an empty name.
TEST(UuidLayouts, NameBasedUuidsMatchTheRfcAndPythonsUuidModule) {
  struct Case {
    const char* space;
    const char* name;
    const char* v3;
    const char* v5;
  };
  for (const Case& c : {
           Case{"DNS", "www.example.com", "5df41881-3aed-3515-88a7-2f4a814cf09e",
                "2ed6657d-e927-568b-95e1-2665a8aea6a2"},
           Case{"DNS", "hello", "0bacede4-4014-3f9d-b720-173f68a1c933", "9342d47a-1bab-5709-9869-c840b2eac501"},
           Case{"URL", "https://example.com/a?b=1", "2b21ea5b-95eb-3b8f-a305-a905c75f0f12",
                "c0c04f10-f8d2-5af0-8144-36577bf29414"},
           Case{"OID", "1.3.6.1", "dd1a1cef-13d5-368a-ad82-eca71acd4cd1", "1447fa61-5277-5fef-a9b3-fbc6e44f4af3"},
           Case{"X500", "cn=Zo\xC3\xAB", "b8cc8eb3-3efd-35f6-96c3-b1f34ea34370",
                "8433fac9-8b51-5796-a875-91990d6c31f2"},
           Case{"12345678-1234-5678-1234-567812345678", "", "b7af73c0-8586-32d2-94e3-411f61121ac0",
                "d687edb1-27fb-5c25-bf30-1b2242e53884"},
       }) {
    const auto space = namespaceFromText(c.space);
    ASSERT_TRUE(space) << c.space;
    EXPECT_EQ(nameBasedUuid(3, *space, c.name), c.v3) << c.name;
    EXPECT_EQ(nameBasedUuid(5, *space, c.name), c.v5) << c.name;
  }
  // Namespace names are case-sensitive, while UUID text for a namespace is accepted in upper case.
  // A 35-digit text and a text with a character in place of a dash are both refused.
  EXPECT_FALSE(namespaceFromText("dns"));
  EXPECT_FALSE(namespaceFromText("6ba7b810-9dad-11d1-80b4-00c04fd430c"));
  EXPECT_FALSE(namespaceFromText("6ba7b810x9dad-11d1-80b4-00c04fd430c8"));
  EXPECT_TRUE(namespaceFromText("6BA7B810-9DAD-11D1-80B4-00C04FD430C8"));
}

// The batch of 1000 version-7 ids is 36 characters each, joined by one separator, so it is 1000 ×
// 37 − 1 = 36999 characters long.
TEST(UuidBatch, CountRulesAndLimits) {
  random::SystemRandom system;
  const auto batch = generateBatch(Kind::V7, 1000, kRfcTime, system);
  ASSERT_TRUE(batch.ok());
  EXPECT_EQ(batch.value().size(), 1000 * 37 - 1);
  // A count of 0, 1001 or −3 is refused with the same message, while 1000 was accepted above.
  for (long long count : {0LL, 1001LL, -3LL}) {
    const auto refused = generateBatch(Kind::V4, count, kRfcTime, system);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().message, kCountMessage);
  }
  for (Kind kind : {Kind::Ulid, Kind::V1}) {
    // One millisecond past latestTime(kind) must be refused with that kind's own time message.
    const auto late = generateBatch(kind, 1, latestTime(kind) + 1, system);
    ASSERT_FALSE(late.ok());
    EXPECT_EQ(late.error().message, timeMessage(kind));
  }
  // 2^60 − 1 hundred-nanosecond intervals are 115292150460684 ms after 1582. Subtracting the
  // 12219292800000 ms between 1582 and 1970 leaves 103072857660684 ms.
  EXPECT_EQ(timeMessage(Kind::V6), "Time must be between 0 and 103072857660684 milliseconds");
}

// What a layout writes, the inspector reads back, at both ends of each time field.
TEST(UuidLayouts, TheInspectorReadsBackTheTimeOfEveryTimeBasedKind) {
  random::SystemRandom source;
  for (Kind kind : {Kind::V1, Kind::V6, Kind::V7, Kind::Ulid}) {
    // Time 0 and latestTime test both ends of each kind's time field, and kRfcTime tests a value
    // in between.
    for (long long time : {0LL, kRfcTime, latestTime(kind)}) {
      const auto id = generateBatch(kind, 1, time, source);
      ASSERT_TRUE(id.ok());
      const auto inspection = inspectId(id.value());
      ASSERT_TRUE(inspection) << id.value();
      // js::isoTimeText is compared as an optional against the inspected timestamp, so a missing
      // timestamp also fails the test.
      EXPECT_EQ(inspection->timestamp, js::isoTimeText(time)) << id.value();
    }
  }
}

}  // namespace
}  // namespace brambix::uuid_generator
