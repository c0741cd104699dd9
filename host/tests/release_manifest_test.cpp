#include "host/update/release_manifest.h"

#include <gtest/gtest.h>

namespace brambix::host::update {
namespace {

using nlohmann::json;

const json kEntry = {{"url", "https://example.test/brambix.tar.gz"}, {"signature", "c2ln"}};

std::string manifest(json changes) {
  json out = {{"version", "v2.12.0"},
              {"notes", "Faster JSON viewer."},
              {"pub_date", "2026-11-02T09:30:00Z"},
              {"platforms", {{"linux-x86_64", kEntry}}}};
  for (auto& [key, value] : changes.items()) {
    if (value.is_null()) {
      out.erase(key);
    } else {
      out[key] = value;
    }
  }
  return out.dump();
}

std::string failureOf(const CheckResult& result) {
  const auto* failure = std::get_if<CheckFailure>(&result);
  return failure ? failure->message : "(no failure)";
}

TEST(ReleaseManifest, OffersANewerVersionWithItsEntry) {
  const auto result = readReleaseManifest(manifest(json::object()), "2.11.0", "linux-x86_64");
  ASSERT_TRUE(std::holds_alternative<UpdateOffer>(result)) << failureOf(result);
  const auto& offer = std::get<UpdateOffer>(result);
  EXPECT_EQ(offer.version, "2.12.0");
  EXPECT_EQ(offer.currentVersion, "2.11.0");
  EXPECT_EQ(offer.date, "2026-11-02T09:30:00Z");
  EXPECT_EQ(offer.body, "Faster JSON viewer.");
  EXPECT_EQ(offer.url, "https://example.test/brambix.tar.gz");
  EXPECT_EQ(offer.signature, "c2ln");

  const auto bare =
      readReleaseManifest(manifest({{"notes", nullptr}, {"pub_date", nullptr}}), "2.11.0", "linux-x86_64");
  ASSERT_TRUE(std::holds_alternative<UpdateOffer>(bare));
  EXPECT_FALSE(std::get<UpdateOffer>(bare).date);
  EXPECT_FALSE(std::get<UpdateOffer>(bare).body);
}

TEST(ReleaseManifest, OffersNothingForTheSameOrAnOlderVersion) {
  for (const char* version : {"2.11.0", "v2.11.0", "2.10.9", "2.11.0-rc.1", "2.11.0+build.7"}) {
    // The entry is not needed when there is nothing to offer.
    const auto result =
        readReleaseManifest(manifest({{"version", version}, {"platforms", nullptr}}), "2.11.0", "linux-x86_64");
    EXPECT_TRUE(std::holds_alternative<NoUpdate>(result)) << version << ": " << failureOf(result);
  }
}

TEST(ReleaseManifest, FailsWithTheTextOfEachFault) {
  const std::string invalid = "Could not fetch a valid release JSON from the remote";
  const std::string noUrl = "the `url` field was not set on the updater response";
  const std::string noSignature = "the `signature` field was not set on the updater response";
  const std::pair<std::string, std::string> cases[] = {
      {"not json", invalid},
      {"[]", invalid},
      {manifest({{"version", nullptr}}), invalid},
      {manifest({{"version", 3}}), invalid},
      {manifest({{"version", "2.12"}}), invalid},
      {manifest({{"platforms", "linux"}}), invalid},
      {manifest({{"platforms", nullptr}}), noUrl},
      {manifest({{"platforms", {{"darwin-x86_64", kEntry}}}}), noUrl},
      {manifest({{"platforms", {{"linux-x86_64", {{"signature", "c2ln"}}}}}}), noUrl},
      {manifest({{"platforms", {{"linux-x86_64", {{"url", ""}, {"signature", "c2ln"}}}}}}), noUrl},
      {manifest({{"platforms", {{"linux-x86_64", {{"url", "https://x.test/a"}}}}}}), noSignature},
      {manifest({{"platforms", {{"linux-x86_64", {{"url", "https://x.test/a"}, {"signature", 7}}}}}}), noSignature},
      {manifest({{"pub_date", "yesterday"}}),
       "invalid value for `pub_date`: expected a date and time such as 2024-05-01T12:30:00Z"},
      {manifest({{"pub_date", 20261102}}), "invalid value for `pub_date`: expected a text"},
      // A bad date fails the check even when there is nothing newer.
      {manifest({{"version", "1.0.0"}, {"pub_date", "2026-02-30T00:00:00Z"}}),
       "invalid value for `pub_date`: the day is out of range"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(failureOf(readReleaseManifest(text, "2.11.0", "linux-x86_64")), expected) << text;
  }
}

TEST(ReleaseManifest, ReadsRfc3339Dates) {
  const std::pair<const char*, const char*> cases[] = {
      {"2026-11-02T09:30:00Z", nullptr},
      {"2026-11-02t09:30:00.123456z", nullptr},
      {"2024-02-29T23:59:60+14:00", nullptr},
      {"2026-11-02T09:30:00-05:30", nullptr},
      {"2026-11-02 09:30:00Z", "expected a date and time such as 2024-05-01T12:30:00Z"},
      {"2026-11-02T09:30Z", "expected a date and time such as 2024-05-01T12:30:00Z"},
      {"2026-11-02T09:30:00", "expected a time zone offset (Z, +hh:mm or -hh:mm)"},
      {"2026-11-02T09:30:00+0100", "expected a time zone offset (Z, +hh:mm or -hh:mm)"},
      {"2026-11-02T09:30:00.Z", "expected digits after the decimal point"},
      {"2026-11-02T09:30:00Zjunk", "unexpected text after the date and time"},
      {"2026-13-02T09:30:00Z", "the month is out of range"},
      {"2023-02-29T09:30:00Z", "the day is out of range"},
      {"2026-11-02T24:00:00Z", "the hour is out of range"},
      {"2026-11-02T09:60:00Z", "the minute is out of range"},
      {"2026-11-02T09:30:61Z", "the second is out of range"},
      {"2026-11-02T09:30:00+24:00", "the time zone offset is out of range"},
  };
  for (const auto& [date, problem] : cases) {
    const auto result = readReleaseManifest(manifest({{"pub_date", date}}), "2.11.0", "linux-x86_64");
    if (problem) {
      EXPECT_EQ(failureOf(result), std::string("invalid value for `pub_date`: ") + problem) << date;
    } else {
      EXPECT_TRUE(std::holds_alternative<UpdateOffer>(result)) << date << ": " << failureOf(result);
    }
  }
}

TEST(ReleaseManifest, ChoosesTheBundleTypeEntryBeforeThePlainOne) {
  const json tarball = {{"url", "https://x.test/tarball"}, {"signature", "s"}};
  const json plain = {{"url", "https://x.test/plain"}, {"signature", "s"}};
  const json other = {{"url", "https://x.test/deb"}, {"signature", "s"}};
  const auto chosen = [](const json& platforms) -> std::string {
    const json* entry = choosePlatformEntry(platforms, "linux-x86_64");
    return entry ? (*entry)["url"].get<std::string>() : "(none)";
  };
  EXPECT_EQ(chosen({{"linux-x86_64", plain}, {"linux-x86_64-tarball", tarball}}), "https://x.test/tarball");
  EXPECT_EQ(chosen({{"linux-x86_64", plain}, {"linux-x86_64-deb", other}}), "https://x.test/plain");
  // Another bundle type is not one this host can install.
  EXPECT_EQ(chosen({{"linux-x86_64-deb", other}, {"linux-aarch64", plain}}), "(none)");
  EXPECT_EQ(chosen(json::array()), "(none)");
#if defined(__x86_64__)
  EXPECT_EQ(currentTarget(), "linux-x86_64");
#endif
}

}  // namespace
}  // namespace brambix::host::update
